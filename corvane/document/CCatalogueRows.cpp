/*
 * Turns document records into the text cells of the tape and contents lists, and answers the
 * lookups those lists need. TapeCell and ContentsCell give one cell by column number, and
 * TapeCells and ContentsCells build whole rows from them. The Fill functions choose the tape order
 * and flag each tape in the found set. A content belongs to a tape when its stored manage number
 * equals the tape's, which is how ContentsOfTape collects them.
 */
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
    // Keeps one flag per tape index. Found entries outside 0 to the tape count minus one are
    // ignored.
    std::vector<char> marks(static_cast<std::size_t>(doc.GetTapeCount()), 0);
    for (int t : found)
        if (t >= 0 && t < doc.GetTapeCount()) marks[static_cast<std::size_t>(t)] = 1;
    return marks;
}

}  // namespace

CString CCatalogueRows::TapeCell(const CCorvaneDoc& doc, int i, int rowNumber, int column) {
    switch (column) {
    // This is the row number shown in the list, supplied by the caller, not the record index.
    case 0: return Number(rowNumber);
    case 1: return doc.arTapeManageNo.GetAt(i);
    case 2: return doc.arTapeTitle.GetAt(i);
    case 3: return doc.arTapeRating.GetAt(i);
    case 4: return doc.arTapeGenre.GetAt(i);
    case 5: return Number(doc.arTapeUseTime[i]);
    // Remaining minutes wrap like the 32-bit values they come from.
    case 6:
        // Example: 120 recorded and 150 used gives -30.
        return Number(static_cast<int>(static_cast<unsigned>(doc.arTapeRecTime[i]) -
                                       static_cast<unsigned>(doc.arTapeUseTime[i])));
    case 7: return Number(doc.arTapeRecTime[i]);
    case 8: return doc.arTapeRecMode.GetAt(i);
    case 9: return doc.arTapeKind.GetAt(i);
    case 10: return doc.arTapeGrade.GetAt(i);
    case 11: return doc.arTapeMaker.GetAt(i);
    case 12: return doc.arTapeProduct.GetAt(i);
    case 13: return doc.arTapeDate.GetAt(i);
    case 14: return doc.arTapeLabelFile.GetAt(i);
    case 15: return Number(doc.arTapeContentsCount[i]);
    case 16: return doc.arTapeRemarks.GetAt(i);
    default: return CString();
    }
}

// position is the content's place on its tape, shown in column 0.
CString CCatalogueRows::ContentsCell(const CCorvaneDoc& doc, int j, int position, int column) {
    switch (column) {
    case 0: return Number(position);
    case 1: return doc.arContentsName.GetAt(j);
    case 2: return doc.arContentsRating.GetAt(j);
    case 3: return doc.arContentsGenre.GetAt(j);
    case 4: return Number(doc.arContentsTime[j]);
    case 5: return doc.arContentsRecMode.GetAt(j);
    case 6: return doc.arContentsRecMode2.GetAt(j);
    case 7: return doc.arContentsSource.GetAt(j);
    case 8: return doc.arContentsAudio.GetAt(j);
    case 9: return doc.arContentsDate.GetAt(j);
    case 10: return doc.arContentsWatch.GetAt(j);
    case 11: return doc.arContentsCapture.GetAt(j);
    case 12: return doc.arContentsCaptureFile.GetAt(j);
    case 13: return doc.arContentsRemarks.GetAt(j);
    default: return CString();
    }
}

CListRow CCatalogueRows::TapeCells(const CCorvaneDoc& doc, int i, int rowNumber) {
    CListRow row;
    // Reserving kTapeColumns keeps the row from reallocating while its cells are added.
    row.vec().reserve(kTapeColumns);
    for (int c = 0; c < kTapeColumns; ++c) row.Add(TapeCell(doc, i, rowNumber, c));
    return row;
}

CListRow CCatalogueRows::ContentsCells(const CCorvaneDoc& doc, int j, int position) {
    CListRow row;
    row.vec().reserve(kContentsColumns);
    for (int c = 0; c < kContentsColumns; ++c) row.Add(ContentsCell(doc, j, position, c));
    return row;
}

namespace {

// 指定なし 0, 未 1, 済 2, -1 for any other text.
int StateIndex(std::string_view text) {
    // These are the texts compared with the stored watch and capture states; their positions are
    // the state numbers.
    static const CString states[] = {CString::FromUtf8("指定なし"), CString::FromUtf8("未"), CString::FromUtf8("済")};
    for (int i = 0; i < 3; ++i)
        if (text == states[i].view()) return i;
    return -1;
}

}  // namespace

int CCatalogueRows::ContentsImage(const CCorvaneDoc& doc, int j) {
    const int w = StateIndex(doc.arContentsWatch.View(j));
    const int k = StateIndex(doc.arContentsCapture.View(j));
    // There are nine images, one per pair of states: watch 未 with capture 済 gives 3 * 1 + 2 = 5.
    // An unrecognised state on either side gives -1.
    return w < 0 || k < 0 ? -1 : 3 * w + k;
}

CCatalogueRows::ContentsStatus CCatalogueRows::CountContents(const CCorvaneDoc& doc, const std::vector<int>& contents) {
    int notWatched = 0, notCaptured = 0;
    for (int j : contents) {
        const int w = StateIndex(doc.arContentsWatch.View(j));
        if (w == 1) ++notWatched;
        // A content counts as not captured only if its watch state is one of the three known
        // texts.
        if (w >= 0 && StateIndex(doc.arContentsCapture.View(j)) == 1) ++notCaptured;
    }
    ContentsStatus s;
    if (notWatched > 0)
        s.strNotWatched = CString::FromUtf8("未視聴コンテンツが ") + Number(notWatched) + CString::FromUtf8(" あります");
    else
        s.strNotWatched = CString::FromUtf8("未視聴コンテンツはありません");
    if (notCaptured > 0)
        s.strNotCaptured = CString::FromUtf8("未キャプチャーコンテンツが ") + Number(notCaptured) + CString::FromUtf8(" あります");
    else
        s.strNotCaptured = CString::FromUtf8("未キャプチャーコンテンツはありません");
    return s;
}

std::vector<CCatalogueRows::TapeRow> CCatalogueRows::FillTapeList(const CCorvaneDoc& doc, const CIntArray& arFindTape) {
    const std::vector<char> found = Marks(doc, arFindTape);
    std::vector<TapeRow> rows;
    rows.reserve(found.size());
    // Lists every tape in document order, flagged when it is in the found set.
    for (int i = 0; i < doc.GetTapeCount(); ++i) rows.push_back({i, found[static_cast<std::size_t>(i)] ? TRUE : FALSE});
    return rows;
}

std::vector<CCatalogueRows::TapeRow> CCatalogueRows::FillTapeListFoundFirst(const CCorvaneDoc& doc,
                                                                            const CIntArray& arFindTape) {
    const std::vector<char> found = Marks(doc, arFindTape);
    std::vector<TapeRow> rows;
    rows.reserve(found.size() + static_cast<std::size_t>(arFindTape.GetSize()));
    // Found tapes come first, in the order of the found set, then the rest in document order.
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
    // An unknown number falls back to tape 0; only an empty catalogue gives -1.
    return i < 0 ? 0 : i;
}

std::vector<int> CCatalogueRows::ContentsOfTape(const CCorvaneDoc& doc, int tape) {
    std::vector<int> out;
    // A negative tape index gives an empty list.
    if (tape < 0) return out;
    const std::string_view no = doc.arTapeManageNo.View(tape);
    // Collects each content whose stored manage number equals the tape's exactly.
    doc.arContentsManageNo.ForEachCell([&](int j, std::string_view link) {
        if (link == no) out.push_back(j);
    });
    return out;
}
