#pragma once
// The label editor's one document: the whole label sheet in parallel arrays addressed by index,
// one array per attribute and label kind (Title = spine labels, Contents = face labels). The
// panes and the sheet view read and write these members directly, call the operations below and
// then refresh all views. It never draws, shows a message or touches a window.

#include "platform/base/CArchive.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/ui/core/CCmdUI.h"
#include "platform/ui/core/CDocument.h"
#include "platform/ui/core/CSnapshotUndo.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/core/UndoableEdit.h"

// One element of the multi-selection: which rect array and which index in it. Indexes cannot
// dangle the way pointers into the arrays would; every operation that adds, removes, reorders or
// replaces rects empties the selection anyway.
struct SelRectRef {
    enum Kind : int { title = 0, contents = 1 };
    int nKind;
    int nIndex;
    friend bool operator==(const SelRectRef&, const SelRectRef&) = default;
};
using CSelRectArray = CArray<SelRectRef>;

class CTessalyDoc : public CDocument {
public:
    CTessalyDoc();
    ~CTessalyDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;

    void ResetLabelArrays();

    // Every change of the label sheet goes through here: the undo snapshot of the document as it
    // stands, the change, the other views told with lHint (0 refills them, 1 shows them the
    // selection only, kTellNobody tells none), the document modified. A change may end otherwise
    // by returning an EditEnd.
    static constexpr LPARAM kTellNobody = -1;
    template <class F>
    void EditSheet(CView* pSender, F&& change, LPARAM lHint = 0) {
        RunEdit(undo, *this, [&] { return RunChange(change, *this); }, [&] {
            if (lHint != kTellNobody) UpdateAllViews(pSender, lHint);
        });
    }

    // One-step undo and redo through snapshot files in strTmpFolder.
    void SaveUndoSnapshot();
    void SaveRedoSnapshot();
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);

    // Sheet, labels and printing.
    CRect rcSheet;
    CString strTemplateName;
    // The default layout counts: the edit-mode question sets them in all-label mode, on the
    // interface thread like every other member.
    int nColsTitle = 0, nColsContents = 0;
    int nRowsTitle = 0, nRowsContents = 0;
    int nCurLabelTitle = 0, nCurLabelContents = 0;
    int nMarginTopTitle = 10, nMarginBottomTitle = 10, nMarginLeftTitle = 10, nMarginRightTitle = 10;
    int nMarginTopContents = 10, nMarginBottomContents = 10, nMarginLeftContents = 10,
        nMarginRightContents = 10;
    int nPosX = 0, nPosY = 0;  // print offset, 0.1 mm, Y positive downwards
    BOOL bPrintFrameTitle = 0, bPrintFrameContents = 0;
    BOOL bRoundCornerTitle = 0, bRoundCornerContents = 0;
    BOOL bPrintKeisennTitle = 0, bPrintKeisennContents = 0;
    int nKeisennThicknessTitle = 1, nKeisennThicknessContents = 1;
    COLORREF clrKeisennTitle = 0, clrKeisennContents = 0;
    BOOL bVerticalTitle = 0, bVerticalContents = 0;
    BOOL bFixLayoutTitle = 0, bFixLayoutContents = 0;
    int nEditMode = 0;  // 0 standard, 1 all-label
    BOOL bUseTemplateTextRect = 0;
    int nEditLayer = 0;  // 0 all layers, 1 to 10 that layer only
    int nReserved = 1;

    // Per-area arrays: the twenty-four of a kind always have one element per text area.
    CStringArray arTextTitle, arTextContents;
    CLogFontArray arFontTitle, arFontContents;
    CColorArray arTextColorTitle, arTextColorContents;
    CIntArray arAlignTitle, arAlignContents;
    CIntArray arHuchidoriThicknessTitle, arHuchidoriThicknessContents;
    CColorArray arHuchidoriColorTitle, arHuchidoriColorContents;
    CColorArray arBGColorTitle, arBGColorContents;
    CIntArray arNoBGColorTitle, arNoBGColorContents;
    CStringArray arBGImageTitle, arBGImageContents;
    CFrameSideArray arFrameSideTitle, arFrameSideContents;
    CIntArray arFrameThicknessTitle, arFrameThicknessContents;
    CColorArray arFrameColorTitle, arFrameColorContents;
    CIntArray arLayerTitle, arLayerContents;
    CIntArray arLabelNoTitle, arLabelNoContents;
    CIntArray arReserved1Title, arReserved1Contents;
    CIntArray arBGImageAngleTitle, arBGImageAngleContents;
    CIntArray arReserved2Title, arReserved2Contents;
    CIntArray arReserved3Title, arReserved3Contents;
    CColorArray arTransparentColorTitle, arTransparentColorContents;
    CIntArray arUseTransparentColorTitle, arUseTransparentColorContents;
    CIntArray arReserved4Title, arReserved4Contents;
    CIntArray arTransparencyTitle, arTransparencyContents;
    CStringArray arReservedStrTitle, arReservedStrContents;
    CIntArray arReserved5Title, arReserved5Contents;

    // Placement of the text areas: area i is drawn in rect i.
    CRectArray arTextRectTitle, arTextRectContents;
    CIntArray arTextRectLabelNoTitle, arTextRectLabelNoContents;  // 0 = the placeholder
    CRectArray arWorkTextRectTitle, arWorkTextRectContents;       // replication's work list

    // Per-label arrays: label k is element k - 1.
    CRectArray arLabelRectTitle, arLabelRectContents;
    CIntArray arLabelRowsTitle, arLabelRowsContents;
    CIntArray arLabelColsTitle, arLabelColsContents;
    CColorArray arLabelBGColorTitle, arLabelBGColorContents;
    CStringArray arLabelBGImageTitle, arLabelBGImageContents;
    CIntArray arLabelBleedXTitle, arLabelBleedXContents;
    CIntArray arLabelBleedYTitle, arLabelBleedYContents;
    CIntArray arLabelFitAspectTitle, arLabelFitAspectContents;
    CIntArray arLabelBGImageAngleTitle, arLabelBGImageAngleContents;
    CIntArray arLabelReserved1Title, arLabelReserved1Contents;
    CIntArray arLabelTransparencyTitle, arLabelTransparencyContents;
    CStringArray arLabelReservedStrTitle, arLabelReservedStrContents;
    CIntArray arLabelReserved2Title, arLabelReserved2Contents;

    // Ruled lines: the same index in the start and end arrays is one line.
    CPointArray arStartPointTitle, arEndPointTitle;
    CPointArray arStartPointContents, arEndPointContents;

    // Saved, always empty, read by nothing.
    CRectArray arReservedRect1, arReservedRect2;
    CIntArray arReservedInt1;
    CRectArray arReservedRect3, arReservedRect4;
    CIntArray arReservedInt2;

    // Editing state, not saved. -1 = none.
    int nPickTitle = -1, nPickContents = -1;
    int nSelTitle = -1, nSelContents = -1;
    int nSelKeisennTitle = -1, nSelKeisennContents = -1;
    CSelRectArray arSelRect;  // Ctrl-click order; the last one is the reference
    // The snapshots are the label file's stream, read by the file's own reader; the undo keeps
    // the folder and the two flags.
    CSnapshotUndo undo{"\\KZRLUTmpFile.dat", "\\KZRLRTmpFile.dat", [this](CArchive& ar) { StoreStream(ar); },
                       [this](CArchive& ar) { LoadStream(ar); }};
    BOOL& bCanUndo = undo.bCanUndo;
    BOOL& bCanRedo = undo.bCanRedo;
    const std::filesystem::path& strTmpFolder = undo.Folder();  // set through undo.SetFolder
    BOOL bSerialized = 0;

    // The members of one label kind. Every algorithm over a kind runs on one of these, in the
    // document and in its drawing, so the Title and Contents twins cannot drift apart.
    struct Kind {
        bool bTitle;
        CStringArray& arText;
        CLogFontArray& arFont;
        CColorArray& arTextColor;
        CIntArray& arAlign;
        CIntArray& arHuchidoriThickness;
        CColorArray& arHuchidoriColor;
        CColorArray& arBGColor;
        CIntArray& arNoBGColor;
        CStringArray& arBGImage;
        CFrameSideArray& arFrameSide;
        CIntArray& arFrameThickness;
        CColorArray& arFrameColor;
        CIntArray& arLayer;
        CIntArray& arLabelNo;
        CIntArray& arReserved1;
        CIntArray& arBGImageAngle;
        CIntArray& arReserved2;
        CIntArray& arReserved3;
        CColorArray& arTransparentColor;
        CIntArray& arUseTransparentColor;
        CIntArray& arReserved4;
        CIntArray& arTransparency;
        CStringArray& arReservedStr;
        CIntArray& arReserved5;

        CRectArray& arTextRect;
        CIntArray& arTextRectLabelNo;
        CRectArray& arWorkTextRect;

        CRectArray& arLabelRect;
        CIntArray& arLabelRows;
        CIntArray& arLabelCols;
        CColorArray& arLabelBGColor;
        CStringArray& arLabelBGImage;
        CIntArray& arLabelBleedX;
        CIntArray& arLabelBleedY;
        CIntArray& arLabelFitAspect;
        CIntArray& arLabelBGImageAngle;
        CIntArray& arLabelReserved1;
        CIntArray& arLabelTransparency;
        CStringArray& arLabelReservedStr;
        CIntArray& arLabelReserved2;

        CPointArray& arStartPoint;
        CPointArray& arEndPoint;

        int& nRows;
        int& nCols;
        int& nCurLabel;
        int& nMarginTop;
        int& nMarginBottom;
        int& nMarginLeft;
        int& nMarginRight;
        BOOL& bVertical;
        int& nPick;
        int& nSel;
        BOOL& bPrintFrame;
        BOOL& bRoundCorner;
        BOOL& bPrintKeisenn;
        int& nKeisennThickness;
        COLORREF& clrKeisenn;
        int& nSelKeisenn;

        // Calls f(array, value of a new area) for each of the twenty-four per-area arrays.
        template <class F>
        void ForEachAreaArray(const CString& strText, const LOGFONT& lf, int nLabelNo, F&& f) {
            f(arText, strText);
            f(arFont, lf);
            f(arTextColor, COLORREF(0));
            f(arAlign, bTitle ? 1 : 0);
            f(arHuchidoriThickness, 0);
            f(arHuchidoriColor, COLORREF(0));
            f(arBGColor, COLORREF(0xFFFFFF));
            f(arNoBGColor, 1);
            f(arBGImage, CString());
            f(arFrameSide, FRAMESIDE{0, 0, 0, 0});
            f(arFrameThickness, 0);
            f(arFrameColor, COLORREF(0xFFFFFF));
            f(arLayer, 1);
            f(arLabelNo, nLabelNo);
            f(arReserved1, 0);
            f(arBGImageAngle, 0);
            f(arReserved2, 0);
            f(arReserved3, 0);
            f(arTransparentColor, COLORREF(0xFFFFFF));
            f(arUseTransparentColor, 0);
            f(arReserved4, 0);
            f(arTransparency, 0);
            f(arReservedStr, CString());
            f(arReserved5, 0);
        }
        template <class F>
        void ForEachAreaArray(F&& f) {
            static const LOGFONT none{};
            ForEachAreaArray(CString(), none, 0, [&](auto& ar, const auto&) { f(ar); });
        }

        // The twelve per-label arrays besides the rectangles, with the value of a new label.
        template <class F>
        void ForEachLabelArray(F&& f) {
            f(arLabelBGColor, COLORREF(0xFFFFFF));
            f(arLabelBGImage, CString());
            f(arLabelBleedX, 0);
            f(arLabelBleedY, 0);
            f(arLabelFitAspect, 0);
            f(arLabelBGImageAngle, 0);
            f(arLabelRows, nRows);
            f(arLabelCols, nCols);
            f(arLabelReserved1, 0);
            f(arLabelTransparency, 0);
            f(arLabelReservedStr, CString());
            f(arLabelReserved2, 0);
        }

        CRect InnerRect(int nLabelNo) const {
            const CRect& rc = arLabelRect[nLabelNo - 1];
            return CRect(rc.left + nMarginLeft, rc.top - nMarginTop, rc.right - nMarginRight,
                         rc.bottom + nMarginBottom);
        }
        // The font height of an area that Add makes: the content areas start smaller.
        LONG AddedAreaHeight() const { return bTitle ? -150 : -50; }
        bool HasLabel(int nLabelNo) const { return nLabelNo >= 1 && nLabelNo <= arLabelRect.GetSize(); }
        // The current label's number when it names a label, else 0.
        int CurLabel() const { return HasLabel(nCurLabel) ? nCurLabel : 0; }

        // What every reader of the document indexes by one index: the per-area arrays together, the
        // rects with their label numbers, the per-label arrays with the labels, and the two ends of
        // the ruled lines.
        bool Consistent() {
            const int nAreas = arText.GetSize();
            bool ok = true;
            ForEachAreaArray([&](auto& ar) { ok = ok && ar.GetSize() == nAreas; });
            const int nLabels = arLabelRect.GetSize();
            ForEachLabelArray([&](auto& ar, const auto&) { ok = ok && ar.GetSize() == nLabels; });
            return ok && arTextRect.GetSize() == arTextRectLabelNo.GetSize() &&
                   arStartPoint.GetSize() == arEndPoint.GetSize();
        }
    };
    Kind TitleKind();
    Kind ContentsKind();
    Kind KindOf(bool bTitle) { return bTitle ? TitleKind() : ContentsKind(); }

    // The operations on one kind's text areas. None of them refreshes the views; the callers do.
    // nCount areas at nAt with one text, a new font of lfHeight in faceCp932 (nullptr: the
    // document's face) and one label number, in one step per per-area array.
    void InsertAreas(Kind& k, int nAt, int nCount, int nLabelNo, const CString& strText, LONG lfHeight,
                     const char* faceCp932 = nullptr);
    void RemoveAreas(Kind& k, int nAt, int nCount);
    // An empty area at the end, in the font size Add gives the kind.
    void AddArea(Kind k, int nLabelNo);
    void InsertArea(Kind k, int nIndex, const CString& strText, int nLabelNo);
    void RemoveArea(Kind k, int nIndex);
    void LayoutTextRects(Kind k);
    void LayoutLabel(Kind k, int nLabelNo);
    // bReorder FALSE keeps the rects' order with vertical writing: they already stand in
    // reading order when the areas are fitted after a receive.
    void FitAreas(Kind k, BOOL bReorder = TRUE);
    void FitAreasOfLabel(Kind k, int nLabelNo);
    void ReplicateTextRects(Kind k, CRect rcFrom, CRect rcTo, int nLabelNo);
    // Label 1's rects copied into every label through the work list, which they then replace.
    void ReplicateToEveryLabel(Kind k);
    void ReorderTextRects(Kind k);
    void MoveTextRects(Kind k, CRect rcFrom, CRect rcTo, int nLabelNo);

private:
    // Items 1 to 5 of the label file, shared by the label file and the snapshots.
    void StoreStream(CArchive& ar);
    // Reads the stream into a separate document and takes it over only when it is whole and
    // keeps the arrays' lengths together; otherwise throws and leaves this document as it was.
    void LoadStream(CArchive& ar);
    // What Undo and Redo do once a snapshot file opened, whether or not it could be read.
    void AfterSnapshotRead();
    void EmptyContents();
    void ClearSelection();
    void ReadPrintOffset();
};
