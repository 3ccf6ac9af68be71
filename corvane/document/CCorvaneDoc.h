#pragma once
// The tape catalogue: every tape and every recording on a tape (a content) as parallel columns.
// A tape is one index across the tape columns, a content one index across the content columns;
// a content belongs to the tape whose management number equals its link text byte for byte.
// Text columns keep their bytes packed (CStringColumn); number columns are plain arrays.

#include <memory>
#include <tuple>

#include "corvane/document/CStringColumn.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArray.h"
#include "platform/ui/core/CDocument.h"

class CCorvaneDoc : public CDocument {
public:
    CCorvaneDoc() = default;
    ~CCorvaneDoc() override = default;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;

    int GetTapeCount() const { return arTapeManageNo.GetSize(); }
    int GetContentsCount() const { return arContentsManageNo.GetSize(); }

    // Calls f on each of the eighteen columns of one record kind (the reserved ones last), for
    // code that moves or removes whole records.
    template <class F> void ForEachTapeColumn(F&& f);
    template <class F> void ForEachContentsColumn(F&& f);

    // Tape columns.
    CStringColumn arTapeManageNo;
    CStringColumn arTapeTitle;
    CStringColumn arTapeRating;
    CStringColumn arTapeGenre;
    CStringColumn arTapeDate;
    CIntArray arTapeUseTime;   // minutes in the tape's own mode
    CIntArray arTapeRecTime;   // total minutes in the tape's own mode
    CStringColumn arTapeRemarks;
    CStringColumn arTapeRecMode;
    CStringColumn arTapeKind;
    CStringColumn arTapeGrade;
    CStringColumn arTapeMaker;
    CStringColumn arTapeProduct;
    CStringColumn arTapeLabelFile;
    CIntArray arTapeContentsCount;

    // Content columns.
    CStringColumn arContentsManageNo;  // the tape's management number
    CStringColumn arContentsName;
    CStringColumn arContentsRating;
    CStringColumn arContentsGenre;
    CStringColumn arContentsMemo;
    CIntArray arContentsTime;  // minutes in the content's own mode
    CStringColumn arContentsDate;
    CStringColumn arContentsRemarks;
    CStringColumn arContentsRecMode;
    CStringColumn arContentsRecMode2;
    CStringColumn arContentsSource;
    CStringColumn arContentsAudio;
    CStringColumn arContentsWatch;
    CStringColumn arContentsCapture;
    CStringColumn arContentsCaptureFile;

    // Kept empty, one element per record, and stored.
    CStringColumn arTapeReserve1;
    CStringColumn arTapeReserve2;
    CStringColumn arTapeReserve3;
    CStringColumn arContentsReserve1;
    CStringColumn arContentsReserve2;
    CStringColumn arContentsReserve3;

    int nVersion = 1;

private:
    // The thirty-six columns in the order of the catalogue file. The tape genre stands
    // thirteenth there, after the product, and must stay there.
    static constexpr auto kFileOrder = std::make_tuple(
        &CCorvaneDoc::arTapeManageNo, &CCorvaneDoc::arTapeTitle, &CCorvaneDoc::arTapeRating,
        &CCorvaneDoc::arTapeUseTime, &CCorvaneDoc::arTapeRecTime, &CCorvaneDoc::arTapeDate,
        &CCorvaneDoc::arTapeRemarks, &CCorvaneDoc::arTapeRecMode, &CCorvaneDoc::arTapeKind,
        &CCorvaneDoc::arTapeGrade, &CCorvaneDoc::arTapeMaker, &CCorvaneDoc::arTapeProduct,
        &CCorvaneDoc::arTapeGenre, &CCorvaneDoc::arTapeLabelFile, &CCorvaneDoc::arTapeContentsCount,
        &CCorvaneDoc::arContentsManageNo, &CCorvaneDoc::arContentsName, &CCorvaneDoc::arContentsRating,
        &CCorvaneDoc::arContentsGenre, &CCorvaneDoc::arContentsMemo, &CCorvaneDoc::arContentsTime,
        &CCorvaneDoc::arContentsDate, &CCorvaneDoc::arContentsRemarks, &CCorvaneDoc::arContentsRecMode,
        &CCorvaneDoc::arContentsRecMode2, &CCorvaneDoc::arContentsSource, &CCorvaneDoc::arContentsAudio,
        &CCorvaneDoc::arContentsWatch, &CCorvaneDoc::arContentsCapture, &CCorvaneDoc::arContentsCaptureFile,
        &CCorvaneDoc::arTapeReserve1, &CCorvaneDoc::arTapeReserve2, &CCorvaneDoc::arTapeReserve3,
        &CCorvaneDoc::arContentsReserve1, &CCorvaneDoc::arContentsReserve2, &CCorvaneDoc::arContentsReserve3);

    static constexpr auto kTapeColumns = std::make_tuple(
        &CCorvaneDoc::arTapeManageNo, &CCorvaneDoc::arTapeTitle, &CCorvaneDoc::arTapeRating,
        &CCorvaneDoc::arTapeGenre, &CCorvaneDoc::arTapeDate, &CCorvaneDoc::arTapeUseTime,
        &CCorvaneDoc::arTapeRecTime, &CCorvaneDoc::arTapeRemarks, &CCorvaneDoc::arTapeRecMode,
        &CCorvaneDoc::arTapeKind, &CCorvaneDoc::arTapeGrade, &CCorvaneDoc::arTapeMaker,
        &CCorvaneDoc::arTapeProduct, &CCorvaneDoc::arTapeLabelFile, &CCorvaneDoc::arTapeContentsCount,
        &CCorvaneDoc::arTapeReserve1, &CCorvaneDoc::arTapeReserve2, &CCorvaneDoc::arTapeReserve3);

    static constexpr auto kContentsColumns = std::make_tuple(
        &CCorvaneDoc::arContentsManageNo, &CCorvaneDoc::arContentsName, &CCorvaneDoc::arContentsRating,
        &CCorvaneDoc::arContentsGenre, &CCorvaneDoc::arContentsMemo, &CCorvaneDoc::arContentsTime,
        &CCorvaneDoc::arContentsDate, &CCorvaneDoc::arContentsRemarks, &CCorvaneDoc::arContentsRecMode,
        &CCorvaneDoc::arContentsRecMode2, &CCorvaneDoc::arContentsSource, &CCorvaneDoc::arContentsAudio,
        &CCorvaneDoc::arContentsWatch, &CCorvaneDoc::arContentsCapture, &CCorvaneDoc::arContentsCaptureFile,
        &CCorvaneDoc::arContentsReserve1, &CCorvaneDoc::arContentsReserve2, &CCorvaneDoc::arContentsReserve3);

    template <class Tuple, class F> void ForEachOf(const Tuple& members, F&& f) {
        std::apply([&](auto... m) { (f(this->*m), ...); }, members);
    }
    void Empty();
    // Reads a whole catalogue and takes it over; on a skimming archive it only checks the stream.
    // The text columns go into spare when nothing else holds it and it has room enough.
    void Load(CArchive& ar, std::shared_ptr<CColumnArena> spare = nullptr);
    // Whether every column of each record kind has the same length as the others of its kind.
    bool ColumnsAgree();
};

template <class F> void CCorvaneDoc::ForEachTapeColumn(F&& f) { ForEachOf(kTapeColumns, f); }
template <class F> void CCorvaneDoc::ForEachContentsColumn(F&& f) { ForEachOf(kContentsColumns, f); }
