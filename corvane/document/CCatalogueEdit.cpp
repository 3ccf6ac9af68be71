/*
 * Edits the catalogue document, which keeps each field as its own column, with a record at the
 * same index in every column of its kind. Each content is linked to its tape by storing the tape's
 * manage number in arContentsManageNo. Adds append an empty slot to every column and then fill it.
 * Deletes remove the index from every column and renumber any found sets passed in. Edits to a
 * tape's contents end with RecalcUseTime on that tape.
 */
#include "corvane/document/CCatalogueEdit.h"

#include <algorithm>

#include "corvane/document/CCatalogueRows.h"
#include "corvane/document/CRecordingTime.h"

namespace {

// Removes record i from every column of one kind.
struct RemoveRecord {
    int i;
    template <class Column> void operator()(Column& column) const { column.RemoveAt(i); }
};

// Writes every edited tape field at index i. The contents count and use time columns are not
// written here.
void SetTape(CCorvaneDoc& doc, int i, const CTapeFields& f) {
    doc.arTapeManageNo.SetAt(i, f.strManageNo);
    doc.arTapeTitle.SetAt(i, f.strTitle);
    doc.arTapeRating.SetAt(i, f.strRating);
    doc.arTapeRecTime.SetAt(i, f.nRecTime);
    doc.arTapeDate.SetAt(i, f.strDate);
    doc.arTapeRemarks.SetAt(i, f.strRemarks);
    doc.arTapeRecMode.SetAt(i, f.strRecMode);
    doc.arTapeKind.SetAt(i, f.strKind);
    doc.arTapeGrade.SetAt(i, f.strGrade);
    doc.arTapeMaker.SetAt(i, f.strMaker);
    doc.arTapeProduct.SetAt(i, f.strProduct);
    doc.arTapeGenre.SetAt(i, f.strGenre);
    doc.arTapeLabelFile.SetAt(i, f.strLabelFile);
}

// Writes every edited content field at j. The link to the tape in arContentsManageNo is set by the
// callers.
void SetContents(CCorvaneDoc& doc, int j, const CContentsFields& f) {
    doc.arContentsName.SetAt(j, f.strName);
    doc.arContentsRating.SetAt(j, f.strRating);
    doc.arContentsGenre.SetAt(j, f.strGenre);
    doc.arContentsTime.SetAt(j, f.nTime);
    doc.arContentsDate.SetAt(j, f.strDate);
    doc.arContentsRemarks.SetAt(j, f.strRemarks);
    doc.arContentsRecMode.SetAt(j, f.strRecMode);
    doc.arContentsMemo.SetAt(j, f.strMemo);
    doc.arContentsRecMode2.SetAt(j, f.strRecMode2);
    doc.arContentsSource.SetAt(j, f.strSource);
    doc.arContentsAudio.SetAt(j, f.strAudio);
    doc.arContentsWatch.SetAt(j, f.strWatch);
    doc.arContentsCapture.SetAt(j, f.strCapture);
    doc.arContentsCaptureFile.SetAt(j, f.strCaptureFile);
}

// One empty element more in every column of a kind: the new record's place.
struct AppendEmpty {
    void operator()(CStringColumn& column) const { column.Add(CString()); }
    void operator()(CIntArray& column) const { column.Add(0); }
};

}  // namespace

CTapeFields CCatalogueEdit::TapeFields(const CCorvaneDoc& doc, int i) {
    CTapeFields f;
    f.strManageNo = doc.arTapeManageNo.GetAt(i);
    f.strTitle = doc.arTapeTitle.GetAt(i);
    f.strRating = doc.arTapeRating.GetAt(i);
    f.strGenre = doc.arTapeGenre.GetAt(i);
    f.strDate = doc.arTapeDate.GetAt(i);
    f.strRemarks = doc.arTapeRemarks.GetAt(i);
    f.strRecMode = doc.arTapeRecMode.GetAt(i);
    f.strKind = doc.arTapeKind.GetAt(i);
    f.strGrade = doc.arTapeGrade.GetAt(i);
    f.strMaker = doc.arTapeMaker.GetAt(i);
    f.strProduct = doc.arTapeProduct.GetAt(i);
    f.strLabelFile = doc.arTapeLabelFile.GetAt(i);
    f.nRecTime = doc.arTapeRecTime[i];
    return f;
}

CContentsFields CCatalogueEdit::ContentsFields(const CCorvaneDoc& doc, int j) {
    CContentsFields f;
    f.strName = doc.arContentsName.GetAt(j);
    f.strRating = doc.arContentsRating.GetAt(j);
    f.strGenre = doc.arContentsGenre.GetAt(j);
    f.strDate = doc.arContentsDate.GetAt(j);
    f.strRemarks = doc.arContentsRemarks.GetAt(j);
    f.strRecMode = doc.arContentsRecMode.GetAt(j);
    f.strMemo = doc.arContentsMemo.GetAt(j);
    f.strRecMode2 = doc.arContentsRecMode2.GetAt(j);
    f.strSource = doc.arContentsSource.GetAt(j);
    f.strAudio = doc.arContentsAudio.GetAt(j);
    f.strWatch = doc.arContentsWatch.GetAt(j);
    f.strCapture = doc.arContentsCapture.GetAt(j);
    f.strCaptureFile = doc.arContentsCaptureFile.GetAt(j);
    f.nTime = doc.arContentsTime[j];
    return f;
}

// The new tape is the last index, since every tape column grew by one.
int CCatalogueEdit::AddTape(CCorvaneDoc& doc, const CTapeFields& f) {
    doc.ForEachTapeColumn([](auto& column) { AppendEmpty()(column); });
    const int i = doc.GetTapeCount() - 1;
    SetTape(doc, i, f);
    return i;
}

// contents are the indexes linked to the tape before the change. The caller has to find them under
// the old manage number, because once SetTape writes the new number they would no longer match it.
void CCatalogueEdit::ChangeTape(CCorvaneDoc& doc, int tape, const CTapeFields& f, const std::vector<int>& contents) {
    SetTape(doc, tape, f);
    for (int j : contents) doc.arContentsManageNo.SetAt(j, f.strManageNo);
    // The tape itself: a list row naming it still shows the old number at this point.
    CRecordingTime::RecalcUseTime(doc, tape);
}

// The tape's contents are collected first, while its number is still in place, and are then
// removed along with the tape.
void CCatalogueEdit::DeleteTape(CCorvaneDoc& doc, int tape, CFoundSets found) {
    const std::vector<int> contents = CCatalogueRows::ContentsOfTape(doc, tape);
    // From the back, so that each index still names its content when its turn comes.
    for (auto j = contents.rbegin(); j != contents.rend(); ++j) doc.ForEachContentsColumn(RemoveRecord{*j});
    doc.ForEachTapeColumn(RemoveRecord{tape});
    if (found.arFindContents) DropRemoved(*found.arFindContents, contents);
    if (found.arFindTape) DropRemoved(*found.arFindTape, {tape});
}

int CCatalogueEdit::AddContents(CCorvaneDoc& doc, int tape, const CContentsFields& f) {
    // Counts the new content against its tape, then appends a slot to every contents column and
    // links it by copying the tape's number.
    doc.arTapeContentsCount[tape] += 1;
    doc.ForEachContentsColumn([](auto& column) { AppendEmpty()(column); });
    const int j = doc.GetContentsCount() - 1;
    doc.arContentsManageNo.SetAt(j, doc.arTapeManageNo.View(tape));
    SetContents(doc, j, f);
    CRecordingTime::RecalcUseTime(doc, tape);
    return j;
}

void CCatalogueEdit::ChangeContents(CCorvaneDoc& doc, int tape, int content, const CContentsFields& f) {
    // Re-links the content to the given tape's number before writing the fields.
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

// Gives the content shown on the given row of the tape's contents, counted in the order
// ContentsOfTape returns them. It gives -1 for a negative tape or row, or for a row past the last
// content.
int CCatalogueEdit::ContentsOfRow(const CCorvaneDoc& doc, int tape, int row) {
    if (tape < 0 || row < 0) return -1;
    const std::vector<int> contents = CCatalogueRows::ContentsOfTape(doc, tape);
    return row < static_cast<int>(contents.size()) ? contents[static_cast<std::size_t>(row)] : -1;
}

// Drops every found index that was removed, and shifts each survivor down by the number of removed
// indexes below it. removed must be sorted ascending for lower_bound. Example: found {2, 5, 7}
// with removed {3, 5} keeps 2 as 2 and drops 5, while 7 has two removed below it and becomes 5.
void CCatalogueEdit::DropRemoved(CIntArray& found, const std::vector<int>& removed) {
    CIntArray kept;
    for (int v : found) {
        const auto below = std::lower_bound(removed.begin(), removed.end(), v);
        if (below != removed.end() && *below == v) continue;
        kept.Add(v - static_cast<int>(below - removed.begin()));
    }
    found = std::move(kept);
}
