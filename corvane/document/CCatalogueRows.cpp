#include "corvane/document/CCatalogueRows.h"

#include <string_view>

namespace {

CString Number(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

// Membership of tape indexes in a found set, without a search per tape.
std::vector<char> Marks(const CCorvaneDoc& doc, const CIntArray& found) {
    std::vector<char> marks(static_cast<std::size_t>(doc.GetTapeCount()), 0);
    for (int t : found)
        if (t >= 0 && t < doc.GetTapeCount()) marks[static_cast<std::size_t>(t)] = 1;
    return marks;
}

}  // namespace

CListRow CCatalogueRows::TapeCells(const CCorvaneDoc& doc, int i, int rowNumber) {
    CListRow row;
    row.vec().reserve(kTapeColumns);
    row.Add(Number(rowNumber));
    row.Add(doc.arTapeManageNo.GetAt(i));
    row.Add(doc.arTapeTitle.GetAt(i));
    row.Add(doc.arTapeRating.GetAt(i));
    row.Add(doc.arTapeGenre.GetAt(i));
    row.Add(Number(doc.arTapeUseTime[i]));
    // Remaining minutes wrap like the 32-bit values they come from.
    row.Add(Number(static_cast<int>(static_cast<unsigned>(doc.arTapeRecTime[i]) -
                                    static_cast<unsigned>(doc.arTapeUseTime[i]))));
    row.Add(Number(doc.arTapeRecTime[i]));
    row.Add(doc.arTapeRecMode.GetAt(i));
    row.Add(doc.arTapeKind.GetAt(i));
    row.Add(doc.arTapeGrade.GetAt(i));
    row.Add(doc.arTapeMaker.GetAt(i));
    row.Add(doc.arTapeProduct.GetAt(i));
    row.Add(doc.arTapeDate.GetAt(i));
    row.Add(doc.arTapeLabelFile.GetAt(i));
    row.Add(Number(doc.arTapeContentsCount[i]));
    row.Add(doc.arTapeRemarks.GetAt(i));
    return row;
}

CListRow CCatalogueRows::ContentsCells(const CCorvaneDoc& doc, int j, int position) {
    CListRow row;
    row.vec().reserve(kContentsColumns);
    row.Add(Number(position));
    row.Add(doc.arContentsName.GetAt(j));
    row.Add(doc.arContentsRating.GetAt(j));
    row.Add(doc.arContentsGenre.GetAt(j));
    row.Add(Number(doc.arContentsTime[j]));
    row.Add(doc.arContentsRecMode.GetAt(j));
    row.Add(doc.arContentsRecMode2.GetAt(j));
    row.Add(doc.arContentsSource.GetAt(j));
    row.Add(doc.arContentsAudio.GetAt(j));
    row.Add(doc.arContentsDate.GetAt(j));
    row.Add(doc.arContentsWatch.GetAt(j));
    row.Add(doc.arContentsCapture.GetAt(j));
    row.Add(doc.arContentsCaptureFile.GetAt(j));
    row.Add(doc.arContentsRemarks.GetAt(j));
    return row;
}

std::vector<CCatalogueRows::TapeRow> CCatalogueRows::FillTapeList(const CCorvaneDoc& doc, const CIntArray& arFindTape) {
    const std::vector<char> found = Marks(doc, arFindTape);
    std::vector<TapeRow> rows;
    rows.reserve(found.size());
    for (int i = 0; i < doc.GetTapeCount(); ++i) rows.push_back({i, found[static_cast<std::size_t>(i)] ? TRUE : FALSE});
    return rows;
}

std::vector<CCatalogueRows::TapeRow> CCatalogueRows::FillTapeListFoundFirst(const CCorvaneDoc& doc,
                                                                            const CIntArray& arFindTape) {
    const std::vector<char> found = Marks(doc, arFindTape);
    std::vector<TapeRow> rows;
    rows.reserve(found.size() + static_cast<std::size_t>(arFindTape.GetSize()));
    for (int t : arFindTape)
        if (t >= 0 && t < doc.GetTapeCount()) rows.push_back({t, TRUE});
    for (int i = 0; i < doc.GetTapeCount(); ++i)
        if (!found[static_cast<std::size_t>(i)]) rows.push_back({i, FALSE});
    return rows;
}

int CCatalogueRows::FindTape(const CCorvaneDoc& doc, const CString& manageNo) {
    for (int i = 0; i < doc.GetTapeCount(); ++i)
        if (doc.arTapeManageNo.View(i) == manageNo.view()) return i;
    return -1;
}

int CCatalogueRows::TapeOfRow(const CCorvaneDoc& doc, const CString& manageNo) {
    if (doc.GetTapeCount() == 0) return -1;
    const int i = FindTape(doc, manageNo);
    return i < 0 ? 0 : i;
}

std::vector<int> CCatalogueRows::ContentsOfTape(const CCorvaneDoc& doc, int tape) {
    std::vector<int> out;
    if (tape < 0) return out;
    const std::string_view no = doc.arTapeManageNo.View(tape);
    doc.arContentsManageNo.ForEachCell([&](int j, std::string_view link) {
        if (link == no) out.push_back(j);
    });
    return out;
}
