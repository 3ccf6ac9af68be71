#include "tessaly/view/CTessalyView.h"

#include <algorithm>

#include <cairo.h>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/CmdMap.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CSheetPainter.h"

namespace {

// Copies rc of the buffer onto a window's context, both in device pixels.
void Blit(cairo_t* cr, const CImageSurface& buffer, const CRect& rc) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, buffer.GetSurface(), 0, 0);
    cairo_rectangle(cr, rc.left, rc.top, rc.Width(), rc.Height());
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

CTessalyView::CTessalyView(wxWindow* parent) : CViewWnd<wxScrolledCanvas>(parent) {
    // The paint covers every pixel from the back buffer; an erase first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Arrows, Home and End are held to modify mouse presses; they must not scroll the sheet.
    DisableKeyboardScrolling();
    st.LoadZoom();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Invalidate();
        e.Skip();  // the scrolled window adjusts its bars
    });
    OnCommand(*this, ID_FILE_PRINT, this, &CTessalyView::OnFilePrint);
    OnCommand(*this, ID_FILE_PRINT_DIRECT, this, &CTessalyView::OnFilePrintDirect);
    OnCommand(*this, ID_FILE_PRINT_PREVIEW, this, &CTessalyView::OnFilePrintPreview);
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        OnUpdateCommand(*this, id, this, &CTessalyView::OnUpdateFilePrint);
}

CTessalyView::~CTessalyView() {
    // The document may already be gone when the program closes.
    if (CTessalyDoc* doc = GetDocument()) doc->arSelRect.RemoveAll();
    st.SaveZoom();
}

CTessalyDoc* CTessalyView::GetDocument() const { return static_cast<CTessalyDoc*>(CView::GetDocument()); }

void CTessalyView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    // A new or opened document has other rectangles: no reference may survive.
    doc->arSelRect.RemoveAll();
    const CFrameWnd* frame = GetParentFrame();
    const char* dir = frame ? frame->GetStartupDir() : nullptr;
    doc->strTmpFolder = dir ? CString(dir) : CString();
    Invalidate();
}

void CTessalyView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

void CTessalyView::Invalidate() {
    m_bStale = true;
    Refresh(false);
}

void CTessalyView::ScrollWindow(int, int, const wxRect*) {
    // The sheet is drawn again at the new position instead of moving the window's pixels.
    Invalidate();
}

const CImageSurface* CTessalyView::UpdateBackBuffer() {
    CTessalyDoc* doc = GetDocument();
    const wxSize client = GetClientSize();
    if (!doc || client.x <= 0 || client.y <= 0) return nullptr;
    if (!m_buffer || m_buffer->GetSize() != CSize(client.x, client.y)) {
        m_buffer = std::make_unique<CImageSurface>(client.x, client.y);
        m_bStale = true;
    }
    if (m_bStale) {
        st.sizeClient = CSize(client.x, client.y);
        int x = 0, y = 0;
        CalcUnscrolledPosition(0, 0, &x, &y);
        st.ptScrollPos = CPoint(x, y);
        SetScrollSizes(CSheetPainter::PaintScreen(m_buffer->GetContext(), *doc, st));
        m_bStale = false;
    }
    return m_buffer.get();
}

void CTessalyView::SetScrollSizes(CSize sizeTotal) {
    if (sizeTotal == m_sizeScroll) return;
    m_sizeScroll = sizeTotal;
    // Changing the bars may resize the client; not while a paint is running.
    CallAfter([this, sizeTotal] {
        // A line is a hundredth of the whole, a page the client, as scroll views step by default.
        SetScrollRate(std::max(1, static_cast<int>(sizeTotal.cx / 100)), std::max(1, static_cast<int>(sizeTotal.cy / 100)));
        SetVirtualSize(sizeTotal.cx, sizeTotal.cy);
    });
}

void CTessalyView::OnPaint(cairo_t* cr) {
    const CImageSurface* buffer = UpdateBackBuffer();
    if (!buffer) return;
    Blit(cr, *buffer, CRect(CPoint(0, 0), buffer->GetSize()));
}

void CTessalyView::WithClientDC(const std::function<void(CDC&)>& f) {
    const CImageSurface* buffer = UpdateBackBuffer();
    if (!buffer) return;
    CRect changed;
    bool bChanged = false;
    {
        auto dc = CSheetPainter::CreateClientDC(buffer->GetContext(), *GetDocument(), st, [&](const CRect& rc) {
            CRect r = rc;
            r.NormalizeRect();
            CRect u = r;
            if (bChanged) u.UnionRect(changed, r);
            changed = u;
            bChanged = true;
        });
        f(*dc);
    }
    if (!bChanged) return;
    CRect shown;
    if (!shown.IntersectRect(changed, CRect(CPoint(0, 0), buffer->GetSize()))) return;
    changed = shown;
    bool bShown = false;
    WithClientContext([&](cairo_t* cr) {
        Blit(cr, *buffer, changed);
        bShown = true;
    });
    // Without a client context (some displays give none) the next paint shows the buffer.
    if (!bShown) RefreshRect(wxRect(changed.left, changed.top, changed.Width(), changed.Height()), false);
}

// ---- Printing: always one page ----

BOOL CTessalyView::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    return TRUE;
}

void CTessalyView::OnPrintPage(cairo_t* cr, CPrintInfo* pInfo) {
    CTessalyDoc* doc = GetDocument();
    if (!doc) return;
    cairo_save(cr);
    CSheetPainter::PrintPage(cr, pInfo->m_rectDraw.Size(), pInfo->m_nDpiX, pInfo->m_nDpiY, *doc, st);
    cairo_restore(cr);
    // The test page leaves its flag set until the screen is drawn again.
    Invalidate();
}

CString CTessalyView::JobTitle() const { return GetDocument() ? GetDocument()->GetTitle() : CString(); }

void CTessalyView::OnFilePrint() { PrintTarget(*this, JobTitle(), FALSE); }

void CTessalyView::OnFilePrintDirect() { PrintTarget(*this, JobTitle(), TRUE); }

void CTessalyView::OnFilePrintPreview() { PreviewTarget(*this, GetParentFrame(), JobTitle()); }

void CTessalyView::OnUpdateFilePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
