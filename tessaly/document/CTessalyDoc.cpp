/*
 * Holds a label sheet of two kinds, title and contents, each stored as parallel arrays. Per-area
 * arrays are indexed by area, with arLabelNo naming each area's label. Per-label arrays are sized
 * to arLabelRect by ResetLabelArrays. Text rectangles come with their own label numbers. Kind
 * gathers one kind's members so every routine serves both kinds alike. The layout routines cut a
 * label into cells, then grow or shrink the areas through InsertAreas and RemoveAreas, which step
 * through every per-area array. Loading reads into a scratch document and swaps the result in only
 * after the length check.
 */
#include "tessaly/document/CTessalyDoc.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/CException.h"
#include "platform/base/CProfile.h"
#include "tessaly/document/NewArea.h"

namespace {

// "ＭＳ Ｐゴシック" in code page 932.
constexpr char kDefaultFace[] = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr char kDefaultTemplateName[] = "A4\x96\xb3\x92\x6e";  // "A4無地"
// A 50 x 10 mm rectangle at the sheet's origin (0.1 mm, y up), which LayoutTextRects gives in edit
// mode 0 to areas belonging to other labels.
const CRect kPlaceholderRect(0, 0, 500, -100);

// Rows by columns of equal cells in inner, numbered down the first column, then the next.
// Integer division truncates toward zero; the remainder stays empty at the right and bottom.
void AppendCells(const CRect& inner, int nRows, int nCols, CRectArray& out) {
    // A file may carry a layout of zero rows or columns; lay that out as one.
    const int r = std::max(nRows, 1);
    const int c = std::max(nCols, 1);
    // The row height is a positive step, because with y up bottom - top is negative. For example,
    // top -100, bottom -400 and r = 3 give h = 100, and each row's top is inner.top - row * h.
    const LONG h = -((inner.bottom - inner.top) / r);
    const LONG w = (inner.right - inner.left) / c;
    out.vec().reserve(out.vec().size() + static_cast<std::size_t>(r) * static_cast<std::size_t>(c));
    for (int o = 0; o < r * c; ++o) {
        // Cells are numbered column by column: with r = 2 and c = 3, o = 0..5 gives (col, row) =
        // (0,0), (0,1), (1,0), (1,1), (2,0), (2,1).
        const int col = o / r, row = o % r;
        out.Add(CRect(inner.left + col * w, inner.top - row * h, inner.left + (col + 1) * w,
                      inner.top - (row + 1) * h));
    }
}

// Puts the first rows x columns cells (column by column) into the reading order of vertical
// writing: rows from the top, and within a row columns from right to left. Rects beyond them
// keep their order after them.
void ReorderVertical(CRectArray& rects, int nRows, int nCols) {
    const int r = std::max(nRows, 1), c = std::max(nCols, 1);
    // With fewer rects than cells nothing moves, since col * r + row would index past the end.
    if (rects.GetSize() < r * c) return;
    std::vector<CRect> ordered;
    ordered.reserve(static_cast<std::size_t>(r * c));
    for (int row = 0; row < r; ++row)
        for (int col = c - 1; col >= 0; --col) ordered.push_back(rects[col * r + row]);
    // Only the first r * c entries are overwritten.
    std::copy(ordered.begin(), ordered.end(), rects.vec().begin());
}

// The mapping of replication and moving: widths and heights are scaled and added to the
// already truncated left and top.
struct RectMapping {
    RectMapping(const CRect& from, const CRect& to) : from_(from), to_(to) {
        // A source of zero size has no scale; map it by its offset alone.
        sx_ = from.Width() != 0 ? double(to.Width()) / double(from.Width()) : 1.0;
        sy_ = from.Height() != 0 ? double(to.Height()) / double(from.Height()) : 1.0;
    }
    CRect operator()(const CRect& rc) const {
        // Example: mapping from (0, 0, 100, -100) to (200, -300, 400, -500) gives scales 2 and 2.
        // The rect (10, -10, 60, -40) then becomes left 220, top -320, right 50 * 2 + 220 = 320
        // and bottom -30 * 2 - 320 = -380. The casts truncate toward zero.
        const LONG l1 = static_cast<LONG>(to_.left - (from_.left - rc.left) * sx_);
        const LONG t1 = static_cast<LONG>(to_.top - (from_.top - rc.top) * sy_);
        return CRect(l1, t1, static_cast<LONG>((rc.right - rc.left) * sx_ + l1),
                     static_cast<LONG>((rc.bottom - rc.top) * sy_ + t1));
    }
    CRect from_, to_;
    double sx_, sy_;
};

int CountLabel(const CIntArray& labelNos, int nLabelNo) {
    return static_cast<int>(std::count(labelNos.begin(), labelNos.end(), nLabelNo));
}

// Where the areas of a label are (all-label mode keeps them contiguous and in label order):
// the first one and their number; a label without areas goes one past the last area of the
// label before it, or first.
std::pair<int, int> FindLabelAreas(const CIntArray& labelNos, int nLabelNo) {
    const auto& v = labelNos.vec();
    const auto first = std::find(v.begin(), v.end(), nLabelNo);
    // When the label is found, the result is the index of its first area and the count of every
    // area with that number.
    if (first != v.end()) return {static_cast<int>(first - v.begin()), CountLabel(labelNos, nLabelNo)};
    const auto last = std::find(v.rbegin(), v.rend(), nLabelNo - 1);
    // When it is not found, reverse-iterator arithmetic gives the index just after the last area
    // of label nLabelNo - 1. For example, {1, 1, 3} with nLabelNo 2 gives {2, 0}.
    return {last != v.rend() ? static_cast<int>(v.rend() - last) : 0, 0};
}

}  // namespace

// The initialiser is positional, so the members must appear in the order of Kind's fields; each
// name is pasted together with the suffix K.
#define OSTRELA_KIND(K, isTitle)                                                                \
    Kind {                                                                                       \
        isTitle, arText##K, arFont##K, arTextColor##K, arAlign##K,     \
            arHuchidoriThickness##K, arHuchidoriColor##K, arBGColor##K, arNoBGColor##K,          \
            arBGImage##K, arFrameSide##K, arFrameThickness##K, arFrameColor##K, arLayer##K,      \
            arLabelNo##K, arReserved1##K, arBGImageAngle##K, arReserved2##K, arReserved3##K,     \
            arTransparentColor##K, arUseTransparentColor##K, arReserved4##K, arTransparency##K, \
            arReservedStr##K, arReserved5##K, arTextRect##K, arTextRectLabelNo##K,               \
            arWorkTextRect##K, arLabelRect##K, arLabelRows##K, arLabelCols##K,                   \
            arLabelBGColor##K, arLabelBGImage##K, arLabelBleedX##K, arLabelBleedY##K,            \
            arLabelFitAspect##K, arLabelBGImageAngle##K, arLabelReserved1##K,                    \
            arLabelTransparency##K, arLabelReservedStr##K, arLabelReserved2##K, arStartPoint##K, \
            arEndPoint##K, nRows##K, nCols##K, nCurLabel##K, nMarginTop##K, nMarginBottom##K,    \
            nMarginLeft##K, nMarginRight##K, bVertical##K, nPick##K, nSel##K, bPrintFrame##K,       \
            bRoundCorner##K, bPrintKeisenn##K, nKeisennThickness##K, clrKeisenn##K,               \
            nSelKeisenn##K                                                                       \
    }

CTessalyDoc::Kind CTessalyDoc::TitleKind() { return OSTRELA_KIND(Title, true); }
CTessalyDoc::Kind CTessalyDoc::ContentsKind() { return OSTRELA_KIND(Contents, false); }
#undef OSTRELA_KIND

namespace {

// Items 1 to 5 of the label file in their order: f(member of a, same member of b). One list
// serves storing, loading and taking a loaded document over.
template <class F>
void ForEachStreamMember(CTessalyDoc& a, CTessalyDoc& b, F&& f) {
// Each M passes the same member of both documents. The order of these lines is the order of the
// file's bytes, so moving or adding one changes the format for storing and loading alike.
#define M(x) f(a.x, b.x)
    M(nColsTitle); M(nColsContents); M(nRowsTitle); M(nRowsContents);
    M(nCurLabelTitle); M(nCurLabelContents);
    M(strTemplateName);
    M(rcSheet);
    M(bPrintFrameTitle); M(bPrintFrameContents); M(bFixLayoutTitle); M(bFixLayoutContents);
    M(nEditMode); M(bUseTemplateTextRect); M(bVerticalTitle); M(bVerticalContents);
    M(bRoundCornerTitle); M(bRoundCornerContents); M(bPrintKeisennTitle); M(bPrintKeisennContents);
    M(nKeisennThicknessTitle); M(nKeisennThicknessContents); M(clrKeisennTitle); M(clrKeisennContents);
    M(nReserved);
    M(arTextTitle); M(arTextContents); M(arLabelRectTitle); M(arLabelRectContents);
    M(arFontTitle); M(arFontContents); M(arTextColorTitle); M(arTextColorContents);
    M(arTextRectTitle); M(arTextRectContents); M(arAlignTitle); M(arAlignContents);
    M(arHuchidoriThicknessTitle); M(arHuchidoriThicknessContents);
    M(arHuchidoriColorTitle); M(arHuchidoriColorContents);
    M(arStartPointTitle); M(arEndPointTitle); M(arStartPointContents); M(arEndPointContents);
    M(arBGColorTitle); M(arBGColorContents); M(arNoBGColorTitle); M(arNoBGColorContents);
    M(arBGImageTitle); M(arBGImageContents); M(arFrameSideTitle); M(arFrameSideContents);
    M(arFrameThicknessTitle); M(arFrameThicknessContents); M(arFrameColorTitle); M(arFrameColorContents);
    M(arLayerTitle); M(arLayerContents); M(arLabelNoTitle); M(arLabelNoContents);
    M(arLabelBGColorTitle); M(arLabelBGColorContents); M(arLabelBGImageTitle); M(arLabelBGImageContents);
    M(arLabelBleedXTitle); M(arLabelBleedXContents); M(arLabelBleedYTitle); M(arLabelBleedYContents);
    M(arLabelFitAspectTitle); M(arLabelFitAspectContents); M(arReserved1Title); M(arReserved1Contents);
    M(arLabelBGImageAngleTitle); M(arLabelBGImageAngleContents);
    M(arBGImageAngleTitle); M(arBGImageAngleContents);
    M(arReserved2Title); M(arReserved2Contents); M(arReserved3Title); M(arReserved3Contents);
    M(arTransparentColorTitle); M(arTransparentColorContents);
    M(arUseTransparentColorTitle); M(arUseTransparentColorContents);
    M(arLabelRowsTitle); M(arLabelColsTitle); M(arLabelRowsContents); M(arLabelColsContents);
    M(arTextRectLabelNoTitle); M(arTextRectLabelNoContents);
    M(arLabelReserved1Title); M(arLabelTransparencyTitle); M(arLabelReservedStrTitle); M(arLabelReserved2Title);
    M(arLabelReserved1Contents); M(arLabelTransparencyContents); M(arLabelReservedStrContents);
    M(arLabelReserved2Contents);
    M(arReserved4Title); M(arTransparencyTitle); M(arReservedStrTitle); M(arReserved5Title);
    M(arReserved4Contents); M(arTransparencyContents); M(arReservedStrContents); M(arReserved5Contents);
    M(arReservedRect1); M(arReservedRect2); M(arReservedInt1);
    M(arReservedRect3); M(arReservedRect4); M(arReservedInt2);
#undef M
}

// ints go to the file as LONG and colours as DWORD, whatever the size of int, and the matching Get
// reverses each one.
void Put(CArchive& ar, int v) { ar << static_cast<LONG>(v); }
void Put(CArchive& ar, COLORREF v) { ar << static_cast<DWORD>(v); }
void Put(CArchive& ar, const CString& v) { ar << v; }
void Put(CArchive& ar, CRect& v) { ar.Write(&v, sizeof(RECT)); }  // one raw 16-byte block
template <class T>
void Put(CArchive& ar, CArray<T>& v) { v.Serialize(ar); }

void Get(CArchive& ar, int& v) { LONG x; ar >> x; v = x; }
void Get(CArchive& ar, COLORREF& v) { DWORD x; ar >> x; v = x; }
void Get(CArchive& ar, CString& v) { ar >> v; }
// Reads back the raw RECT bytes that Put wrote.
void Get(CArchive& ar, CRect& v) { ar.Read(&v, sizeof(RECT)); }
template <class T>
void Get(CArchive& ar, CArray<T>& v) { v.Serialize(ar); }

// Taking over swaps rather than copies, so the scratch document ends up holding the old contents.
template <class T>
void Take(T& mine, T& theirs) { std::swap(mine, theirs); }

}  // namespace

CTessalyDoc::CTessalyDoc() {
    ReadPrintOffset();
    // Registered as the undo object's put-back callback, so a restored snapshot clears the
    // selection and redraws the views.
    undo.onPutBack = [this] { AfterSnapshotRead(); };
}

CTessalyDoc::~CTessalyDoc() = default;

void CTessalyDoc::ReadPrintOffset() {
    // Taken from the application profile, with 0 when nothing is stored.
    nPosX = CProfile::App().GetProfileInt("QMOX", "PosX", 0);
    nPosY = CProfile::App().GetProfileInt("QMOX", "PosY", 0);
}

void CTessalyDoc::ClearSelection() {
    // -1 means that nothing is picked or selected in that kind.
    nPickTitle = nPickContents = -1;
    nSelTitle = nSelContents = -1;
    nSelKeisennTitle = nSelKeisennContents = -1;
}

void CTessalyDoc::EmptyContents() {
    for (Kind k : {TitleKind(), ContentsKind()}) {
        // Per-area and per-label arrays are both emptied, so their lengths all stay equal at zero.
        k.ForEachAreaArray([](auto& ar) { ar.RemoveAll(); });
        k.ForEachLabelArray([](auto& ar, const auto&) { ar.RemoveAll(); });
        k.arTextRect.RemoveAll();
        k.arTextRectLabelNo.RemoveAll();
        k.arLabelRect.RemoveAll();
        k.arStartPoint.RemoveAll();
        k.arEndPoint.RemoveAll();
    }
    arReservedRect1.RemoveAll();
    arReservedRect2.RemoveAll();
    arReservedInt1.RemoveAll();
    arReservedRect3.RemoveAll();
    arReservedRect4.RemoveAll();
    arReservedInt2.RemoveAll();
    nReserved = 1;
    ClearSelection();
    bVerticalTitle = bVerticalContents = 0;
    bRoundCornerTitle = bRoundCornerContents = 0;
    bPrintKeisennTitle = bPrintKeisennContents = 0;
    clrKeisennTitle = clrKeisennContents = 0;
    nKeisennThicknessTitle = nKeisennThicknessContents = 1;
}

void CTessalyDoc::DeleteContents() {
    EmptyContents();
    // The framework runs this before New and Open. The one document object serves every
    // document, so an Undo after them would load the previous document's snapshot into the new
    // one: no step survives them.
    undo.Reset();
}

BOOL CTessalyDoc::OnNewDocument() {
    // The base class runs DeleteContents first, so every array is empty before the defaults below
    // are added.
    if (!CDocument::OnNewDocument()) return FALSE;
    nReserved = 1;
    ClearSelection();
    arSelRect.RemoveAll();
    nEditLayer = 0;
    nColsTitle = 1;
    nColsContents = 1;
    nRowsTitle = 1;
    nRowsContents = 5;
    nCurLabelTitle = nCurLabelContents = 1;
    bFixLayoutTitle = bFixLayoutContents = 0;
    bVerticalTitle = bVerticalContents = 0;
    bRoundCornerTitle = bRoundCornerContents = 1;
    bPrintKeisennTitle = bPrintKeisennContents = 0;
    nKeisennThicknessTitle = nKeisennThicknessContents = 1;
    clrKeisennTitle = clrKeisennContents = 0;
    // A4 in 0.1 mm with y up: 210 x 297 mm, with the sheet's top at 0.
    rcSheet = CRect(0, 0, 2100, -2970);

    // Six 149 x 20 mm title labels down the sheet, then three rows of two 79 x 47 mm content labels.
    for (int k = 0; k < 6; ++k) arLabelRectTitle.Add(CRect(200, -80 - 220 * k, 1690, -280 - 220 * k));
    for (LONG top : {-1400, -1890, -2380}) {
        arLabelRectContents.Add(CRect(200, top, 990, top - 470));
        arLabelRectContents.Add(CRect(1110, top, 1900, top - 470));
    }

    nMarginTopTitle = nMarginBottomTitle = nMarginLeftTitle = nMarginRightTitle = 10;
    nMarginTopContents = nMarginBottomContents = nMarginLeftContents = nMarginRightContents = 10;

    // Label 1 of each kind gets its cells and one area per cell.
    Kind title = TitleKind();
    // The title label's 1 x 1 layout gives one cell and the contents label's 5 x 1 layout gives
    // five. Each cell gets label number 1 and one area, which keeps the rect, label-number and
    // area arrays the same length.
    AppendCells(title.InnerRect(1), nRowsTitle, nColsTitle, arTextRectTitle);
    for (int i = 0; i < arTextRectTitle.GetSize(); ++i) {
        arTextRectLabelNoTitle.Add(1);
        AddArea(title, 1);
    }
    Kind contents = ContentsKind();
    AppendCells(contents.InnerRect(1), nRowsContents, nColsContents, arTextRectContents);
    for (int i = 0; i < arTextRectContents.GetSize(); ++i) {
        arTextRectLabelNoContents.Add(1);
        AddArea(contents, 1);
    }

    arStartPointTitle.RemoveAll();
    arEndPointTitle.RemoveAll();
    arStartPointContents.RemoveAll();
    arEndPointContents.RemoveAll();
    strTemplateName = kDefaultTemplateName;
    ReadPrintOffset();
    bPrintFrameTitle = bPrintFrameContents = 1;
    nEditMode = 0;
    bSerialized = 0;
    // This comes last, once arLabelRect holds 6 title and 6 contents rects, so each per-label
    // array gets 6 default entries.
    ResetLabelArrays();
    return TRUE;
}

void CTessalyDoc::ResetLabelArrays() {
    for (Kind k : {TitleKind(), ContentsKind()}) {
        k.ForEachLabelArray([](auto& ar, const auto&) { ar.RemoveAll(); });
        const int nLabels = k.arLabelRect.GetSize();
        // Each per-label array is refilled with its default value v, once per label.
        k.ForEachLabelArray([&](auto& ar, const auto& v) { ar.InsertAt(0, v, nLabels); });
    }
}

// The one insert routine over the twenty-four per-area arrays of a kind: one step per array,
// so inserting many areas stays linear.
void CTessalyDoc::InsertAreas(Kind& k, int nAt, int nCount, int nLabelNo, const CString& strText,
                              LONG lfHeight, const char* faceCp932) {
    if (nCount <= 0) return;
    // A null face falls back to the default face.
    const LOGFONT lf = NewAreaFont(lfHeight, k.bVertical, faceCp932 ? faceCp932 : kDefaultFace);
    // Every per-area array receives nCount copies of its default at nAt, in one call each.
    k.ForEachAreaArray(strText, lf, nLabelNo, [&](auto& ar, const auto& v) { ar.InsertAt(nAt, v, nCount); });
}

void CTessalyDoc::RemoveAreas(Kind& k, int nAt, int nCount) {
    if (nCount <= 0) return;
    k.ForEachAreaArray([&](auto& ar) { ar.RemoveAt(nAt, nCount); });
}

void CTessalyDoc::AddArea(Kind k, int nLabelNo) {
    // Added at the end with the height the kind gives to added areas, not the -150 the layout
    // routines use.
    InsertAreas(k, k.arText.GetSize(), 1, nLabelNo, CString(), k.AddedAreaHeight());
}

void CTessalyDoc::InsertArea(Kind k, int nIndex, const CString& strText, int nLabelNo) {
    InsertAreas(k, nIndex, 1, nLabelNo, strText, -150);
}

void CTessalyDoc::RemoveArea(Kind k, int nIndex) { RemoveAreas(k, nIndex, 1); }

void CTessalyDoc::LayoutTextRects(Kind k) {
    // The area indexes change below, so nothing may stay picked.
    k.nPick = -1;
    // n counts the current label's areas before the layout; after that the text rects and
    // selection rects are rebuilt from nothing.
    const int n = CountLabel(k.arLabelNo, k.nCurLabel);
    k.arTextRect.RemoveAll();
    k.arTextRectLabelNo.RemoveAll();
    arSelRect.RemoveAll();
    // With no such label, the text rects stay empty.
    if (!k.HasLabel(k.nCurLabel)) return;

    AppendCells(k.InnerRect(k.nCurLabel), k.nRows, k.nCols, k.arTextRect);
    const int m = k.arTextRect.GetSize();
    k.arTextRectLabelNo.InsertAt(0, k.nCurLabel, m);
    // With too few areas, m - n are appended for the current label; with too many, n - m are
    // removed starting at index m.
    if (n < m) InsertAreas(k, k.arText.GetSize(), m - n, k.nCurLabel, CString(), -150);
    if (n > m) RemoveAreas(k, m, n - m);
    if (nEditMode == 0) {
        // Areas of the other labels are drawn in a placeholder at the sheet's top left.
        const int nExtra = k.arText.GetSize() - m;
        if (nExtra > 0) {
            k.arTextRect.InsertAt(m, kPlaceholderRect, nExtra);
            k.arTextRectLabelNo.InsertAt(m, 0, nExtra);
        }
    }
    if (k.bVertical) ReorderVertical(k.arTextRect, k.nRows, k.nCols);
    SetModifiedFlag();
}

void CTessalyDoc::LayoutLabel(Kind k, int nLabelNo) {
    // For an unknown label nothing changes, not even the modified flag.
    if (!k.HasLabel(nLabelNo)) return;
    {
        // Drop the label's rects, keeping rects and label numbers parallel.
        auto& rects = k.arTextRect.vec();
        auto& nos = k.arTextRectLabelNo.vec();
        std::size_t out = 0;
        for (std::size_t i = 0; i < nos.size(); ++i) {
            if (nos[i] == nLabelNo) continue;
            // arTextRectLabelNo may be longer than arTextRect. Rects past its end are not copied,
            // and both arrays are cut to what was kept.
            if (i < rects.size()) rects[out] = rects[i];
            nos[out++] = nos[i];
        }
        rects.resize(std::min(rects.size(), out));
        nos.resize(out);
    }
    arSelRect.RemoveAll();

    const auto [p, n] = FindLabelAreas(k.arLabelNo, nLabelNo);
    // A label with recorded rows and columns uses its own; otherwise the kind's nRows and nCols
    // apply.
    const int r = nLabelNo <= k.arLabelRows.GetSize() ? k.arLabelRows[nLabelNo - 1] : k.nRows;
    const int c = nLabelNo <= k.arLabelCols.GetSize() ? k.arLabelCols[nLabelNo - 1] : k.nCols;
    CRectArray cells;
    AppendCells(k.InnerRect(nLabelNo), r, c, cells);
    const int m = cells.GetSize();
    // Areas are added or removed at the end of the label's run, so the label ends up with m areas.
    if (n < m) InsertAreas(k, p + n, m - n, nLabelNo, CString(), -150);
    if (n > m) RemoveAreas(k, p + m, n - m);
    if (k.bVertical) ReorderVertical(cells, r, c);

    // The cells go in at the index of the label's first area, clamped to the current length so the
    // insertion stays within the array.
    const int at = std::min(p, k.arTextRect.GetSize());
    k.arTextRect.vec().insert(k.arTextRect.vec().begin() + at, cells.begin(), cells.end());
    k.arTextRectLabelNo.InsertAt(std::min(p, k.arTextRectLabelNo.GetSize()), nLabelNo, m);
    // Indexes have shifted, so the selected and picked areas are dropped.
    k.nSel = -1;
    k.nPick = -1;
    SetModifiedFlag();
}

void CTessalyDoc::FitAreas(Kind k, BOOL bReorder) {
    const int n = CountLabel(k.arLabelNo, k.nCurLabel);
    const int m = k.arTextRect.GetSize();
    // The current label's areas are matched to the m rects already laid out: missing ones are
    // appended at the end, and the excess is removed from index m on.
    if (n < m) InsertAreas(k, k.arText.GetSize(), m - n, k.nCurLabel, CString(), -150);
    if (n > m) RemoveAreas(k, m, n - m);
    // Rects are reordered only when the caller asks, and the selection rects are then dropped
    // because the order has changed.
    if (k.bVertical && bReorder) {
        ReorderVertical(k.arTextRect, k.nRows, k.nCols);
        arSelRect.RemoveAll();
    }
}

void CTessalyDoc::FitAreasOfLabel(Kind k, int nLabelNo) {
    // In edit mode 0, label number 0 marks the rects of other labels; it has no areas to fit.
    if (nLabelNo == 0) return;
    // m counts this label's rects and n its areas; the difference is added or removed at the end
    // of the label's run.
    const int m = CountLabel(k.arTextRectLabelNo, nLabelNo);
    const auto [p, n] = FindLabelAreas(k.arLabelNo, nLabelNo);
    if (n < m) InsertAreas(k, p + n, m - n, nLabelNo, CString(), -150);
    if (n > m) RemoveAreas(k, p + m, n - m);
}

void CTessalyDoc::ReplicateTextRects(Kind k, CRect rcFrom, CRect rcTo, int nLabelNo) {
    const RectMapping map(rcFrom, rcTo);
    const int nRects = k.arTextRect.GetSize();
    // Label numbers are appended only for labels after the first, as nRects copies of nLabelNo.
    if (nLabelNo > 1) k.arTextRectLabelNo.InsertAt(k.arTextRectLabelNo.GetSize(), nLabelNo, nRects);
    auto& work = k.arWorkTextRect.vec();
    work.reserve(work.size() + static_cast<std::size_t>(nRects));
    // Every current text rect is mapped from rcFrom to rcTo and appended to the work array, while
    // arTextRect itself stays unchanged.
    for (const CRect& rc : k.arTextRect) work.push_back(map(rc));
    SetModifiedFlag();
}

void CTessalyDoc::ReplicateToEveryLabel(Kind k) {
    k.arWorkTextRect.RemoveAll();
    // Label 1's frame is the source and each label's frame is a target. With 3 rects and 6 labels,
    // the work array ends with 18 rects, starting with label 1's own 3 mapped onto themselves.
    for (int i = 1; i <= k.arLabelRect.GetSize(); ++i) ReplicateTextRects(k, k.arLabelRect[0], k.arLabelRect[i - 1], i);
    // The rects are copied back only after every label is done, since each call must map the
    // original rects.
    k.arTextRect = k.arWorkTextRect;
}

void CTessalyDoc::MoveTextRects(Kind k, CRect rcFrom, CRect rcTo, int nLabelNo) {
    const RectMapping map(rcFrom, rcTo);
    for (CRect& rc : k.arTextRect) rc = map(rc);
    // Every area of the kind is given label number nLabelNo.
    std::fill(k.arLabelNo.begin(), k.arLabelNo.end(), nLabelNo);
    SetModifiedFlag();
}

void CTessalyDoc::ReorderTextRects(Kind k) {
    // Unlike FitAreas, this reorders without checking bVertical.
    ReorderVertical(k.arTextRect, k.nRows, k.nCols);
    arSelRect.RemoveAll();
}

void CTessalyDoc::StoreStream(CArchive& ar) {
    // Both arguments are this document, and only the first is written.
    ForEachStreamMember(*this, *this, [&](auto& m, auto&) { Put(ar, m); });
}

void CTessalyDoc::LoadStream(CArchive& ar) {
    // A scratch document receives the file, so a throw below leaves this document as it was.
    CTessalyDoc read;
    // The arrays that Consistent keeps together are the columns of one record each, so a count
    // is checked against the bytes of whole areas, labels, rects and lines.
    CArchiveRecords records(ar);
    for (Kind k : {read.TitleKind(), read.ContentsKind()}) {
        const std::size_t area = records.NewRecord();
        k.ForEachAreaArray([&](auto& column) { records.Column(area, column); });
        const std::size_t label = records.NewRecord();
        records.Column(label, k.arLabelRect);
        k.ForEachLabelArray([&](auto& column, const auto&) { records.Column(label, column); });
        records.Record(k.arTextRect, k.arTextRectLabelNo);
        records.Record(k.arStartPoint, k.arEndPoint);
    }
    // Members are read in the same order in which StoreStream wrote them.
    ForEachStreamMember(read, read, [&](auto& m, auto&) { Get(ar, m); });
    // Every file the program writes keeps these lengths together, and the drawing indexes the
    // arrays by one index: anything else is a damaged file.
    if (!read.TitleKind().Consistent() || !read.ContentsKind().Consistent())
        throw CArchiveException(CArchiveException::badIndex);
    // Only a document that passed the check is swapped in, member by member.
    ForEachStreamMember(*this, read, [](auto& mine, auto& theirs) { Take(mine, theirs); });
}

void CTessalyDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreStream(ar);
    } else {
        LoadStream(ar);
        // Selection rects from before the load are dropped.
        arSelRect.RemoveAll();
    }
    ClearSelection();
    // Storing and loading alike end with no selection and bSerialized set.
    bSerialized = 1;
}

void CTessalyDoc::AfterSnapshotRead() {
    // A restored snapshot may have different array lengths, so selections are cleared before the
    // views redraw.
    ClearSelection();
    arSelRect.RemoveAll();
    UpdateAllViews(nullptr);
}

void CTessalyDoc::SaveUndoSnapshot() { undo.SaveUndoSnapshot(); }
void CTessalyDoc::SaveRedoSnapshot() { undo.SaveRedoSnapshot(); }

void CTessalyDoc::OnEditUndo() {
    // Only an undo that succeeded clears the selection and redraws the views.
    if (undo.Undo()) AfterSnapshotRead();
}

void CTessalyDoc::OnEditRedo() {
    if (undo.Redo()) AfterSnapshotRead();
}

void CTessalyDoc::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(bCanUndo != 0); }
void CTessalyDoc::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(bCanRedo != 0); }
