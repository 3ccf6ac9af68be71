/*
 * Turns tape and content records of the document into the texts of list rows, and builds the tape
 * list's row order with its found marks. TapeCell and ContentsCell map one column index to one
 * document field, and TapeCells and ContentsCells call them for every column in turn. FillTapeList
 * and FillTapeListFoundFirst share the per-tape marks from Marks. FindTape, TapeOfRow and
 * ContentsOfTape lead from a row back to records by comparing management-number texts, never by a
 * stored index.
 */
#include "corvane/view/CCatalogueRows.h"

#include <string_view>

namespace {

// Membership of tape indexes in a found set, without a search per tape.
std::vector<char> Marks(const CCorvaneDoc& doc, const CIntArray& found) {
    // One flag per tape, so a membership test is a single index; indexes outside the catalogue are
    // ignored, and a repeated index only sets its flag again.
    std::vector<char> marks(static_cast<std::size_t>(doc.GetTapeCount()), 0);
    for (int t : found)
        if (t >= 0 && t < doc.GetTapeCount()) marks[static_cast<std::size_t>(t)] = 1;
    return marks;
}

}  // namespace

CString CCatalogueRows::TapeCell(const CCorvaneDoc& doc, int i, int rowNumber, int column) {
    switch (column) {
    case kRowNumberColumn: return CString::FromInt(rowNumber);
    case kManageNoColumn: return doc.arTapeManageNo.GetAt(i);
    case kTapeTitleColumn: return doc.arTapeTitle.GetAt(i);
    case kTapeRatingColumn: return doc.arTapeRating.GetAt(i);
    case kTapeGenreColumn: return doc.arTapeGenre.GetAt(i);
    case kUseTimeColumn: return CString::FromInt(doc.arTapeUseTime[i]);
    // Remaining minutes wrap like the 32-bit values they come from.
    case kRemainTimeColumn:
        // The subtraction is done on unsigned values so an overflow cannot occur; for example, 120
        // recorded and 150 used gives -30.
        return CString::FromInt(static_cast<int>(static_cast<unsigned>(doc.arTapeRecTime[i]) -
                                       static_cast<unsigned>(doc.arTapeUseTime[i])));
    case kRecTimeColumn: return CString::FromInt(doc.arTapeRecTime[i]);
    case kTapeRecModeColumn: return doc.arTapeRecMode.GetAt(i);
    case kTapeKindColumn: return doc.arTapeKind.GetAt(i);
    case kTapeGradeColumn: return doc.arTapeGrade.GetAt(i);
    case kTapeMakerColumn: return doc.arTapeMaker.GetAt(i);
    case kTapeProductColumn: return doc.arTapeProduct.GetAt(i);
    case kTapeDateColumn: return doc.arTapeDate.GetAt(i);
    case kLabelFileColumn: return doc.arTapeLabelFile.GetAt(i);
    case kContentsCountColumn: return CString::FromInt(doc.arTapeContentsCount[i]);
    case kTapeRemarksColumn: return doc.arTapeRemarks.GetAt(i);
    // A column outside the list's range yields an empty cell.
    default: return CString();
    }
}

CString CCatalogueRows::ContentsCell(const CCorvaneDoc& doc, int j, int position, int column) {
    switch (column) {
    case kPositionColumn: return CString::FromInt(position);
    case kContentsNameColumn: return doc.arContentsName.GetAt(j);
    case kContentsRatingColumn: return doc.arContentsRating.GetAt(j);
    case kContentsGenreColumn: return doc.arContentsGenre.GetAt(j);
    case kContentsTimeColumn: return CString::FromInt(doc.arContentsTime[j]);
    case kContentsRecModeColumn: return doc.arContentsRecMode.GetAt(j);
    case kContentsRecMode2Column: return doc.arContentsRecMode2.GetAt(j);
    case kContentsSourceColumn: return doc.arContentsSource.GetAt(j);
    case kContentsAudioColumn: return doc.arContentsAudio.GetAt(j);
    case kContentsDateColumn: return doc.arContentsDate.GetAt(j);
    case kContentsWatchColumn: return doc.arContentsWatch.GetAt(j);
    case kContentsCaptureColumn: return doc.arContentsCapture.GetAt(j);
    case kCaptureFileColumn: return doc.arContentsCaptureFile.GetAt(j);
    case kContentsRemarksColumn: return doc.arContentsRemarks.GetAt(j);
    default: return CString();
    }
}

CListRow CCatalogueRows::TapeCells(const CCorvaneDoc& doc, int i, int rowNumber) {
    CListRow row;
    // Reserving the full column count means the loop's additions never reallocate.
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
    // Built once on first use; each call then compares the text byte for byte with the three
    // stored strings.
    static const CString states[] = {CString::FromUtf8("指定なし"), CString::FromUtf8("未"), CString::FromUtf8("済")};
    for (int i = 0; i < 3; ++i)
        if (text == states[i].view()) return i;
    return -1;
}

}  // namespace

int CCatalogueRows::ContentsImage(const CCorvaneDoc& doc, int j) {
    const int w = StateIndex(doc.arContentsWatch.View(j));
    const int k = StateIndex(doc.arContentsCapture.View(j));
    // Worked example: watched 未 (1) and captured 済 (2) give 3 × 1 + 2 = 5, so known pairs fall in
    // 0 to 8.
    return w < 0 || k < 0 ? -1 : 3 * w + k;
}

CCatalogueRows::ContentsStatus CCatalogueRows::CountContents(const CCorvaneDoc& doc, const std::vector<int>& contents) {
    int notWatched = 0, notCaptured = 0;
    for (int j : contents) {
        const int w = StateIndex(doc.arContentsWatch.View(j));
        if (w == 1) ++notWatched;
        if (w >= 0 && StateIndex(doc.arContentsCapture.View(j)) == 1) ++notCaptured;
    }
    ContentsStatus s;
    if (notWatched > 0)
        s.strNotWatched = CString::FromUtf8("未視聴コンテンツが ") + CString::FromInt(notWatched) + CString::FromUtf8(" あります");
    else
        s.strNotWatched = CString::FromUtf8("未視聴コンテンツはありません");
    if (notCaptured > 0)
        s.strNotCaptured = CString::FromUtf8("未キャプチャーコンテンツが ") + CString::FromInt(notCaptured) + CString::FromUtf8(" あります");
    else
        s.strNotCaptured = CString::FromUtf8("未キャプチャーコンテンツはありません");
    return s;
}

std::vector<CCatalogueRows::TapeRow> CCatalogueRows::FillTapeList(const CCorvaneDoc& doc, const CIntArray& arFindTape) {
    const std::vector<char> found = Marks(doc, arFindTape);
    std::vector<TapeRow> rows;
    rows.reserve(found.size());
    // Row i is always tape i, and its flag is taken from the marks.
    for (int i = 0; i < doc.GetTapeCount(); ++i) rows.push_back({i, found[static_cast<std::size_t>(i)] ? TRUE : FALSE});
    return rows;
}

std::vector<CCatalogueRows::TapeRow> CCatalogueRows::FillTapeListFoundFirst(const CCorvaneDoc& doc,
                                                                            const CIntArray& arFindTape) {
    const std::vector<char> found = Marks(doc, arFindTape);
    std::vector<TapeRow> rows;
    // The found list can repeat a tape, and each occurrence adds its own row, so room is reserved
    // for the tape count plus the found count.
    rows.reserve(found.size() + static_cast<std::size_t>(arFindTape.GetSize()));
    // Found indexes outside the catalogue are skipped, as Marks also skips them.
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
    // A negative tape, such as the -1 of an empty catalogue, gives no contents.
    if (tape < 0) return out;
    const std::string_view no = doc.arTapeManageNo.View(tape);
    // Every content whose link cell equals the tape's management number is collected, so tapes
    // that share a number also share their contents.
    doc.arContentsManageNo.ForEachCell([&](int j, std::string_view link) {
        if (link == no) out.push_back(j);
    });
    return out;
}
