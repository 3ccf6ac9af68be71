#include "miravel/app/CTemplateEditorFormView.h"

#include <algorithm>

#include "miravel/document/CMiravelDoc.h"
#include "miravel/view/TemplatePageFields.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/miravel/MiravelIds.h"

using namespace miravel;

namespace {

// The text area page's frames and margins for its automatic grid: those of the template.
void SetAutoAddFrames(CTextRectPropPage& p, const CLabelSheetTemplate& t) {
    p.arLabelRectTitle.Copy(t.arLabelRectTitle);
    p.arLabelRectContents.Copy(t.arLabelRectContents);
    p.nMarginTopTitle = t.nMarginTopTitle;
    p.nMarginBottomTitle = t.nMarginBottomTitle;
    p.nMarginLeftTitle = t.nMarginLeftTitle;
    p.nMarginRightTitle = t.nMarginRightTitle;
    p.nMarginTopContents = t.nMarginTopContents;
    p.nMarginBottomContents = t.nMarginBottomContents;
    p.nMarginLeftContents = t.nMarginLeftContents;
    p.nMarginRightContents = t.nMarginRightContents;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

wxRect ToWxRect(const CRect& rc) { return wxRect(rc.left, rc.top, rc.Width(), rc.Height()); }

// The first child of the window, in window order, that takes the focus from the keyboard.
wxWindow* FirstTabStopChild(wxWindow& parent) {
    for (wxWindowList::compatibility_iterator it = parent.GetChildren().GetFirst(); it; it = it->GetNext())
        if (wxWindow* child = it->GetData(); child->IsShown() && child->IsEnabled() && child->AcceptsFocusFromKeyboard())
            return child;
    return nullptr;
}

}  // namespace

CTemplateEditorFormView::CTemplateEditorFormView(wxWindow* parent) : CFormView(IDD_TEMPLATE_FORM, parent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplyPages(); }, IDC_APPLY_PAGES);
}

CMiravelDoc* CTemplateEditorFormView::GetDocument() const { return dynamic_cast<CMiravelDoc*>(CView::GetDocument()); }

void CTemplateEditorFormView::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_SHEET_FRAME, wndSheetFrame); }

BOOL CTemplateEditorFormView::CreateSheet(wxWindow* pParent, CPropertySheet* pSheet, DWORD dwStyle, DWORD dwExStyle) {
    return pSheet->Create(pParent, dwStyle | WS_TABSTOP, dwExStyle | WS_EX_CONTROLPARENT);
}

void CTemplateEditorFormView::FitSheet(CControlHost* pHost, CPropertySheet* pSheet, int nID) {
    wxWindow* frame = pHost->GetDlgItem(nID);
    wxWindow* sheet = pSheet->GetSafeHwnd();
    if (!frame || !sheet) return;
    // The sheet's window is its tab control, so there is no margin between the two.
    sheet->SetSize(ToWxRect(GetItemRect(*pHost->GetHostWnd(), *frame)));
    // Each page fills its tab area by itself; a page is only activated here to have its window
    // made, so that Apply finds every page's fields. Activating made pages again on every resize
    // would read their fields and could stop at a message box while the user drags the splitter.
    const int nActive = pSheet->GetActiveIndex();
    bool made = false;
    for (int i = 0; i < pSheet->GetPageCount(); ++i)
        if (!pSheet->GetPage(i)->GetSafeHwnd()) {
            pSheet->SetActivePage(i);
            made = true;
        }
    if (made) pSheet->SetActivePage(nActive);
}

void CTemplateEditorFormView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CMiravelDoc* pDoc = GetDocument();
    propSheet.pageLabelSheet.pDoc = pDoc;
    propSheet.pageTextRect.pDoc = pDoc;
    propSheet.pageKeisenn.pDoc = pDoc;
    if (propSheet.GetSafeHwnd()) propSheet.DestroyWindow();
    CreateSheet(this, &propSheet, WS_CHILD | WS_VISIBLE, 0);
    FitSheet(this, &propSheet, IDC_SHEET_FRAME);
    OnUpdate(nullptr, 0, nullptr);
    // The sheet, which stands first, passes the focus on to the first field of its page.
    if (wxWindow* first = FirstTabStopChild(*this)) first->SetFocus();
    if (pDoc) pDoc->bFormReady = TRUE;
}

void CTemplateEditorFormView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    CLabelSheetPropPage& sheetPage = propSheet.pageLabelSheet;
    CTextRectPropPage& areaPage = propSheet.pageTextRect;
    CKeisennPropPage& linePage = propSheet.pageKeisenn;
    const bool keep = lHint == 1;
    sheetPage.bKeepSelection = areaPage.bKeepSelection = linePage.bKeepSelection = keep;
    CMiravelDoc* pDoc = GetDocument();
    if (!keep && pDoc) {
        CLabelSheetTemplate& t = pDoc->labelTemplate;
        sheetPage.nSheetHeight = -t.rcSheet.bottom;
        sheetPage.nSheetWidth = t.rcSheet.right;
        TemplatePageFields(propSheet, t, kShowOnPages);
        SetAutoAddFrames(areaPage, t);
    }
    UpdateData(FALSE);
    if (!propSheet.GetSafeHwnd()) return;
    // Every made page shows the values, not only the active one: Apply reads all four pages, and
    // a page still showing the template before an undo would bring it back.
    if (!keep)
        for (int i = 0; i < propSheet.GetPageCount(); ++i)
            if (CPropertyPage* page = propSheet.GetPage(i); page->GetSafeHwnd() && page != propSheet.GetActivePage())
                page->UpdateData(FALSE);
    if (CPropertyPage* active = propSheet.GetActivePage()) {
        active->UpdateData(FALSE);
        propSheet.SetActivePage(propSheet.GetActiveIndex());
    }
}

void CTemplateEditorFormView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    wxWindow* frame = GetDlgItem(IDC_SHEET_FRAME);
    if (!frame) return;
    if (wxWindow* button = GetDlgItem(IDC_APPLY_PAGES)) {
        CRect rcFrame = GetItemRect(*this, *frame);
        CRect rcButton = GetItemRect(*this, *button);
        rcFrame.bottom = std::max<LONG>(rcFrame.top, cy - 35);  // a pane squeezed to nothing early on
        const int height = rcButton.Height();
        rcButton.top = rcFrame.bottom + 5;
        rcButton.bottom = rcButton.top + height;
        frame->SetSize(ToWxRect(rcFrame));
        button->SetSize(ToWxRect(rcButton));
    }
    FitSheet(this, &propSheet, IDC_SHEET_FRAME);
}

void CTemplateEditorFormView::OnApplyPages() {
    CMiravelDoc* pDoc = GetDocument();
    if (!pDoc) return;
    CLabelSheetPropPage& s = propSheet.pageLabelSheet;
    CTextRectPropPage& a = propSheet.pageTextRect;
    CKeisennPropPage& k = propSheet.pageKeisenn;
    CETCPropPage& e = propSheet.pageETC;
    // A field that holds no whole number shows its message and keeps its value; Apply goes on.
    s.UpdateData(TRUE);
    a.UpdateData(TRUE);
    k.UpdateData(TRUE);
    e.UpdateData(TRUE);
    if (!InRange(s.nSheetHeight, 300, 2970) || !InRange(s.nSheetWidth, 300, 2100)) {
        AfxMessageBox(CString::FromUtf8("ラベルシートサイズの設定をやりなおしてください。"), MB_OK);
        return;
    }
    auto marginsOk = [](std::initializer_list<int> margins) {
        for (int m : margins)
            if (!InRange(m, 0, 500)) return false;
        return true;
    };
    if (!marginsOk({s.nMarginTopTitle, s.nMarginBottomTitle, s.nMarginLeftTitle, s.nMarginRightTitle})) {
        AfxMessageBox(CString::FromUtf8("タイトルラベルの余白の設定をやりなおしてください。"), MB_OK);
        return;
    }
    if (!marginsOk({s.nMarginTopContents, s.nMarginBottomContents, s.nMarginLeftContents, s.nMarginRightContents})) {
        AfxMessageBox(CString::FromUtf8("コンテンツラベルの余白の設定をやりなおしてください。"), MB_OK);
        return;
    }
    pDoc->EditTemplate(this, [&](CLabelSheetTemplate& t) {
        t.rcSheet = CRect(0, 0, s.nSheetWidth, -s.nSheetHeight);
        TemplatePageFields(propSheet, t, kTakeFromPages);
        // The arrays the selection named are replaced.
        pDoc->ClearSelection();
    });
    SetAutoAddFrames(a, pDoc->labelTemplate);
}
