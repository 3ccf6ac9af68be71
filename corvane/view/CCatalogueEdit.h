#pragma once
// The catalogue's record edits behind the view's add, change, delete and mark commands: whole
// records in and out of all eighteen columns of their kind, contents relinked when their tape's
// management number changes, the tape's used minutes recomputed, and the marks of the last search
// kept on the records they found when records before them go away.

#include <vector>

#include "corvane/document/CCorvaneDoc.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

// A tape as the tape dialog edits it: every tape column but the used minutes and the contents
// count, which follow from the tape's contents.
struct CTapeFields {
    CString strManageNo, strTitle, strRating, strGenre, strDate, strRemarks, strRecMode;
    CString strKind, strGrade, strMaker, strProduct, strLabelFile;
    int nRecTime = 0;
};

// Each field of a tape but its date beside the member of the same name in b (a dialog keeps
// them so); the date is a text here and a day in a dialog.
template <class Fields, class B, class Visit> void ForEachTapeFieldButDate(Fields& f, B& b, Visit visit) {
    visit(f.strManageNo, b.strManageNo);
    visit(f.strTitle, b.strTitle);
    visit(f.strRating, b.strRating);
    visit(f.nRecTime, b.nRecTime);
    visit(f.strRemarks, b.strRemarks);
    visit(f.strRecMode, b.strRecMode);
    visit(f.strKind, b.strKind);
    visit(f.strGrade, b.strGrade);
    visit(f.strMaker, b.strMaker);
    visit(f.strProduct, b.strProduct);
    visit(f.strGenre, b.strGenre);
    visit(f.strLabelFile, b.strLabelFile);
}

// A content as the content dialog edits it: every content column but its link.
struct CContentsFields {
    CString strName, strRating, strGenre, strDate, strRemarks, strRecMode, strMemo;
    CString strRecMode2, strSource, strAudio, strWatch, strCapture, strCaptureFile;
    int nTime = 0;
};

template <class Fields, class B, class Visit> void ForEachContentsFieldButDate(Fields& f, B& b, Visit visit) {
    visit(f.strName, b.strName);
    visit(f.strRating, b.strRating);
    visit(f.strGenre, b.strGenre);
    visit(f.nTime, b.nTime);
    visit(f.strRecMode, b.strRecMode);
    visit(f.strRemarks, b.strRemarks);
    visit(f.strMemo, b.strMemo);
    visit(f.strRecMode2, b.strRecMode2);
    visit(f.strSource, b.strSource);
    visit(f.strAudio, b.strAudio);
    visit(f.strWatch, b.strWatch);
    visit(f.strCapture, b.strCapture);
    visit(f.strCaptureFile, b.strCaptureFile);
}

// The view's found sets of the last search, as document indexes; either may be null.
struct CFoundSets {
    CIntArray* arFindTape = nullptr;
    CIntArray* arFindContents = nullptr;
};

class CCatalogueEdit {
public:
    static CTapeFields TapeFields(const CCorvaneDoc& doc, int tape);
    static CContentsFields ContentsFields(const CCorvaneDoc& doc, int content);

    // A new tape at the end, with no contents and 0 used minutes; its index.
    static int AddTape(CCorvaneDoc& doc, const CTapeFields& f);
    // Sets the tape's columns, moves the contents it had before (contents, collected before the
    // dialog ran) to its new management number and recomputes its used minutes in its new mode.
    static void ChangeTape(CCorvaneDoc& doc, int tape, const CTapeFields& f, const std::vector<int>& contents);
    // Removes the tape and every content linked to it.
    static void DeleteTape(CCorvaneDoc& doc, int tape, CFoundSets found = {});

    // A new content at the end of the tape's contents; the tape counts one more and its used
    // minutes are recomputed. The content's index.
    static int AddContents(CCorvaneDoc& doc, int tape, const CContentsFields& f);
    // Sets the content's columns (its link stays the tape's number) and recomputes the tape.
    static void ChangeContents(CCorvaneDoc& doc, int tape, int content, const CContentsFields& f);
    // Removes the content; the tape counts one less and its used minutes are recomputed.
    static void DeleteContents(CCorvaneDoc& doc, int tape, int content, CFoundSets found = {});

    // The content of contents-list row k of the tape (its k-th content, from 0); -1 when the tape
    // has fewer.
    static int ContentsOfRow(const CCorvaneDoc& doc, int tape, int row);

    // Drops the removed indexes (ascending) from a found set and moves the later ones down.
    static void DropRemoved(CIntArray& found, const std::vector<int>& removed);
};
