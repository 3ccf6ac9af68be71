/*
 * Reads and writes whole tape and content records across the document's parallel columns, where
 * each record sits at the same index in every column. TapeColumns and ContentsColumns pair each
 * column with its field once, so ReadAt and WriteAt walk the same list. Adds append an empty
 * element to every column, then write the fields at the last index. Deletes remove the index from
 * every column and renumber the found sets through DropRemoved. Each content edit ends by
 * recomputing its tape's used minutes.
 */
#include "corvane/view/CCatalogueEdit.h"

#include <algorithm>

#include "corvane/document/CRecordingTime.h"
#include "corvane/view/CCatalogueRows.h"

namespace {

// Removes record i from every column of one kind.
struct RemoveRecord {
    int i;
    // RemoveAt moves later elements down, so after the call every index past i names a different
    // record.
    template <class Column> void operator()(Column& column) const { column.RemoveAt(i); }
};

// Each field of a record beside its column: the one list that reading a record and writing it
// both walk.
template <class Doc, class Fields, class Visit> void TapeColumns(Doc& doc, Fields& f, Visit visit) {
    // The used minutes and contents count are absent from this list: writes leave them to
    // AddTape's empty elements and to RecalcUseTime.
    visit(doc.arTapeManageNo, f.strManageNo);
    visit(doc.arTapeTitle, f.strTitle);
    visit(doc.arTapeRating, f.strRating);
    visit(doc.arTapeRecTime, f.nRecTime);
    visit(doc.arTapeDate, f.strDate);
    visit(doc.arTapeRemarks, f.strRemarks);
    visit(doc.arTapeRecMode, f.strRecMode);
    visit(doc.arTapeKind, f.strKind);
    visit(doc.arTapeGrade, f.strGrade);
    visit(doc.arTapeMaker, f.strMaker);
    visit(doc.arTapeProduct, f.strProduct);
    visit(doc.arTapeGenre, f.strGenre);
    visit(doc.arTapeLabelFile, f.strLabelFile);
}

template <class Doc, class Fields, class Visit> void ContentsColumns(Doc& doc, Fields& f, Visit visit) {
    // arContentsManageNo is absent from this list: AddContents and ChangeContents set the link
    // from the tape, never from the fields.
    visit(doc.arContentsName, f.strName);
    visit(doc.arContentsRating, f.strRating);
    visit(doc.arContentsGenre, f.strGenre);
    visit(doc.arContentsTime, f.nTime);
    visit(doc.arContentsDate, f.strDate);
    visit(doc.arContentsRemarks, f.strRemarks);
    visit(doc.arContentsRecMode, f.strRecMode);
    visit(doc.arContentsMemo, f.strMemo);
    visit(doc.arContentsRecMode2, f.strRecMode2);
    visit(doc.arContentsSource, f.strSource);
    visit(doc.arContentsAudio, f.strAudio);
    visit(doc.arContentsWatch, f.strWatch);
    visit(doc.arContentsCapture, f.strCapture);
    visit(doc.arContentsCaptureFile, f.strCaptureFile);
}

struct ReadAt {
    int i;
    template <class Column, class Field> void operator()(const Column& column, Field& field) const {
        field = column.GetAt(i);
    }
};

struct WriteAt {
    int i;
    template <class Column, class Field> void operator()(Column& column, const Field& field) const {
        column.SetAt(i, field);
    }
};

void SetTape(CCorvaneDoc& doc, int i, const CTapeFields& f) { TapeColumns(doc, f, WriteAt{i}); }
void SetContents(CCorvaneDoc& doc, int j, const CContentsFields& f) { ContentsColumns(doc, f, WriteAt{j}); }

// One empty element more in every column of a kind: the new record's place.
struct AppendEmpty {
    // The overload is chosen by column type: a string column gets an empty string and an int
    // column gets 0.
    void operator()(CStringColumn& column) const { column.Add(CString()); }
    void operator()(CIntArray& column) const { column.Add(0); }
};

}  // namespace

CTapeFields CCatalogueEdit::TapeFields(const CCorvaneDoc& doc, int i) {
    CTapeFields f;
    TapeColumns(doc, f, ReadAt{i});
    return f;
}

CContentsFields CCatalogueEdit::ContentsFields(const CCorvaneDoc& doc, int j) {
    CContentsFields f;
    ContentsColumns(doc, f, ReadAt{j});
    return f;
}

int CCatalogueEdit::AddTape(CCorvaneDoc& doc, const CTapeFields& f) {
    doc.ForEachTapeColumn([](auto& column) { AppendEmpty()(column); });
    // The appended elements sit at the last index. For example, with 10 tapes before the call, the
    // new tape's index is 10.
    const int i = doc.GetTapeCount() - 1;
    SetTape(doc, i, f);
    return i;
}

void CCatalogueEdit::ChangeTape(CCorvaneDoc& doc, int tape, const CTapeFields& f, const std::vector<int>& contents) {
    SetTape(doc, tape, f);
    // Every content collected before the edit is relinked to the tape's new management number, so
    // the links follow a changed number.
    for (int j : contents) doc.arContentsManageNo.SetAt(j, f.strManageNo);
    // The tape itself: a list row naming it still shows the old number at this point.
    CRecordingTime::RecalcUseTime(doc, tape);
}

void CCatalogueEdit::DeleteTape(CCorvaneDoc& doc, int tape, CFoundSets found) {
    // Collected before anything is removed, while the tape still has its index.
    const std::vector<int> contents = CCatalogueRows::ContentsOfTape(doc, tape);
    // From the back, so that each index still names its content when its turn comes.
    for (auto j = contents.rbegin(); j != contents.rend(); ++j) doc.ForEachContentsColumn(RemoveRecord{*j});
    doc.ForEachTapeColumn(RemoveRecord{tape});
    // The found sets are renumbered after the columns shrink, so their indexes match the document
    // again.
    if (found.arFindContents) DropRemoved(*found.arFindContents, contents);
    if (found.arFindTape) DropRemoved(*found.arFindTape, {tape});
}

int CCatalogueEdit::AddContents(CCorvaneDoc& doc, int tape, const CContentsFields& f) {
    doc.arTapeContentsCount[tape] += 1;
    doc.ForEachContentsColumn([](auto& column) { AppendEmpty()(column); });
    const int j = doc.GetContentsCount() - 1;
    // The link is copied from the tape's current number, which makes the new content one of that
    // tape's contents.
    doc.arContentsManageNo.SetAt(j, doc.arTapeManageNo.View(tape));
    SetContents(doc, j, f);
    CRecordingTime::RecalcUseTime(doc, tape);
    return j;
}

void CCatalogueEdit::ChangeContents(CCorvaneDoc& doc, int tape, int content, const CContentsFields& f) {
    doc.arContentsManageNo.SetAt(content, doc.arTapeManageNo.View(tape));
    SetContents(doc, content, f);
    CRecordingTime::RecalcUseTime(doc, tape);
}

void CCatalogueEdit::DeleteContents(CCorvaneDoc& doc, int tape, int content, CFoundSets found) {
    doc.ForEachContentsColumn(RemoveRecord{content});
    doc.arTapeContentsCount[tape] -= 1;
    if (found.arFindContents) DropRemoved(*found.arFindContents, {content});
    CRecordingTime::RecalcUseTime(doc, tape);
}

int CCatalogueEdit::ContentsOfRow(const CCorvaneDoc& doc, int tape, int row) {
    // A negative tape or row means nothing is selected, and gives -1 without any lookup.
    if (tape < 0 || row < 0) return -1;
    const std::vector<int> contents = CCatalogueRows::ContentsOfTape(doc, tape);
    return row < static_cast<int>(contents.size()) ? contents[static_cast<std::size_t>(row)] : -1;
}

void CCatalogueEdit::DropRemoved(CIntArray& found, const std::vector<int>& removed) {
    CIntArray kept;
    for (int v : found) {
        // lower_bound over the ascending removed list both tests whether v was removed and counts
        // the removed indexes below it. For example, removed {2, 5} and found {1, 2, 4, 7} give
        // {1, 3, 5}.
        const auto below = std::lower_bound(removed.begin(), removed.end(), v);
        if (below != removed.end() && *below == v) continue;
        kept.Add(v - static_cast<int>(below - removed.begin()));
    }
    found = std::move(kept);
}
