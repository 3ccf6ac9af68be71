/*
 * Reads and writes a label sheet template as a fixed sequence with no header: the sheet's raw
 * bytes, then integers, then arrays. Serialize stores through Transfer directly. On loading, it
 * first skims the whole layout with a throwaway template, then reads into a local template, checks
 * that each kind has matching ruled-line start and end counts, and only then moves the result over
 * this one. Read wraps Serialize around a file and turns any archive exception into FALSE.
 * TitleKind and ContentsKind bind references to one kind's members, so shared code can address
 * either kind.
 */
#include "shared/CLabelSheetTemplate.h"

#include <tuple>
#include <utility>

#include "platform/base/CException.h"

namespace {

// Each int crosses the file as a LONG, so its width in the file is LONG's; on loading, the LONG is
// assigned back to the int.
void Transfer(CArchive& ar, int& v) {
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(v);
    } else {
        LONG x;
        ar >> x;
        v = x;
    }
}

}  // namespace

CLabelSheetTemplate::~CLabelSheetTemplate() = default;

// The file: the sheet as one 16-byte block, twenty-one integers, thirty-two arrays. No class
// name or version: every reader and writer calls Serialize on the archive directly.
void CLabelSheetTemplate::Transfer(CArchive& ar) {
    // The sheet rectangle goes as raw bytes, so the file holds RECT's memory layout.
    if (ar.IsStoring())
        ar.Write(&rcSheet, sizeof(RECT));
    else
        ar.Read(&rcSheet, sizeof(RECT));
    // The 21 integers in this exact order, reserved ones included; moving one would shift every
    // later value in existing files.
    for (int* v : {&nMarginTopTitle, &nMarginBottomTitle, &nMarginLeftTitle, &nMarginRightTitle,
                   &nMarginTopContents, &nMarginBottomContents, &nMarginLeftContents,
                   &nMarginRightContents, &bVerticalTitle, &bVerticalContents, &bPrintFrameTitle,
                   &bPrintFrameContents, &bRoundCornerTitle, &bRoundCornerContents,
                   &bPrintKeisennTitle, &bPrintKeisennContents, &nReserved1, &nReserved2,
                   &nReserved3, &nReserved4, &nReserved5})
        ::Transfer(ar, *v);
    // Each array carries its own count, so the arrays may differ in length; only the ruled-line
    // pairs are checked after the read.
    arLabelRectTitle.Serialize(ar);
    arLabelRectContents.Serialize(ar);
    arTextRectTitle.Serialize(ar);
    arTextRectContents.Serialize(ar);
    arStartPointTitle.Serialize(ar);
    arEndPointTitle.Serialize(ar);
    arStartPointContents.Serialize(ar);
    arEndPointContents.Serialize(ar);
    // The reserved arrays go triple by triple, A, B, then strings, not all A arrays first; the
    // bindings copy the pointers.
    for (auto [a, b, str] : {std::tuple{&arReserved1A, &arReserved1B, &arReserved1Str},
                             std::tuple{&arReserved2A, &arReserved2B, &arReserved2Str},
                             std::tuple{&arReserved3A, &arReserved3B, &arReserved3Str},
                             std::tuple{&arReserved4A, &arReserved4B, &arReserved4Str},
                             std::tuple{&arReserved5A, &arReserved5B, &arReserved5Str},
                             std::tuple{&arReserved6A, &arReserved6B, &arReserved6Str},
                             std::tuple{&arReserved7A, &arReserved7B, &arReserved7Str},
                             std::tuple{&arReserved8A, &arReserved8B, &arReserved8Str}}) {
        // The same three calls serve storing and loading, so every triple has the same shape in
        // the file.
        a->Serialize(ar);
        b->Serialize(ar);
        str->Serialize(ar);
    }
}

// Builds a BasicKind aggregate positionally, so the order here must match BasicKind's member
// order; the references point into this template and live as long as it does.
#define OSTRELA_KIND(K, isTitle)                                                                      \
    {                                                                                                  \
        isTitle, arLabelRect##K, arTextRect##K, arStartPoint##K, arEndPoint##K, nMarginTop##K,        \
            nMarginBottom##K, nMarginLeft##K, nMarginRight##K, bVertical##K, bPrintFrame##K,           \
            bRoundCorner##K, bPrintKeisenn##K                                                          \
    }
CLabelSheetTemplate::Kind CLabelSheetTemplate::TitleKind() { return OSTRELA_KIND(Title, true); }
CLabelSheetTemplate::Kind CLabelSheetTemplate::ContentsKind() { return OSTRELA_KIND(Contents, false); }
CLabelSheetTemplate::ConstKind CLabelSheetTemplate::TitleKind() const { return OSTRELA_KIND(Title, true); }
CLabelSheetTemplate::ConstKind CLabelSheetTemplate::ContentsKind() const { return OSTRELA_KIND(Contents, false); }
#undef OSTRELA_KIND

void CLabelSheetTemplate::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        Transfer(ar);
        return;
    }
    // Its arrays are not parallel columns: only a skim over the whole file bounds their counts.
    if (!ar.IsSkimming()) ar.SkimAhead([](CArchive& ahead) { CLabelSheetTemplate().Transfer(ahead); });
    CLabelSheetTemplate read;
    read.Transfer(ar);
    // Within a skim only the layout is walked, so the values are neither checked nor kept.
    if (ar.IsSkimming()) return;
    // A ruled line is the start and the end at one index: a start without its end is no
    // template, whoever reads it (the label editor's opening, its preview, the template editor).
    if (read.arStartPointTitle.GetSize() != read.arEndPointTitle.GetSize() ||
        read.arStartPointContents.GetSize() != read.arEndPointContents.GetSize())
        throw CArchiveException(CArchiveException::badIndex);
    *this = std::move(read);
}

// Any CException, from opening the archive through to the count check, gives FALSE; the template
// changes only once Serialize reaches its final move.
BOOL CLabelSheetTemplate::Read(CFile& file) {
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    } catch (const CException&) {
        return FALSE;
    }
    return TRUE;
}
