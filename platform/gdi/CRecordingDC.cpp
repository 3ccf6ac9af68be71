/*
 * Records each drawing call instead of drawing it: every override builds a CDrawCall through Call,
 * which snapshots the selected pen and brush, the background mode and colour and the ROP2, then
 * sets the fields that call needs and appends it to calls. Two records also change state the way
 * drawing would: LineTo moves the current position and FillSolidRect sets the background colour.
 * Text is measured by the installed measure for a chosen font, and otherwise by CDC on a 1 × 1
 * surface that is never shown.
 */
#include "platform/gdi/CRecordingDC.h"

#include <cairo.h>

#include "platform/gdi/CPicture.h"

CMeasuringSurface::CMeasuringSurface()
    : m_measureSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)), m_measureCr(cairo_create(m_measureSurface)) {}

CMeasuringSurface::~CMeasuringSurface() {
    cairo_destroy(m_measureCr);
    cairo_surface_destroy(m_measureSurface);
}

// CMeasuringSurface is the first base, so m_measureCr already exists when CDC receives it; the one
// dpi serves both axes.
CRecordingDC::CRecordingDC(BOOL bPrinting, CSize sizeDevice, double dpi)
    : CDC(m_measureCr, sizeDevice, dpi, dpi, bPrinting) {}

CRecordingDC::~CRecordingDC() = default;

// A filtered copy, so a test can index the calls of one kind while calls stays whole.
std::vector<CDrawCall> CRecordingDC::Calls(const std::string& op) const {
    std::vector<CDrawCall> out;
    for (const CDrawCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

// The callers overwrite color where the call's own colour means something else, as the field's
// comment lists.
CDrawCall CRecordingDC::Call(const char* op, CRect rc) const {
    CDrawCall c;
    c.op = op;
    c.rc = rc;
    c.color = Pen().m_color;
    c.nPenStyle = Pen().m_nStyle;
    c.nPenWidth = Pen().m_nWidth;
    c.bBrushNull = Brush().m_bNull;
    c.brush = Brush().m_color;
    c.nBkMode = GetBkMode();
    c.bk = GetBkColor();
    c.nRop2 = GetROP2();
    return c;
}

// rc holds from and to, e.g. a MoveTo(5, 5) then LineTo(20, 5) records (5, 5, 20, 5).
BOOL CRecordingDC::LineTo(int x, int y) {
    const CPoint from = CurrentPosition();
    calls.push_back(Call("LineTo", CRect(from.x, from.y, x, y)));
    // Moves the position so that the next LineTo starts where this one ended.
    MoveTo(x, y);
    return TRUE;
}

BOOL CRecordingDC::Rectangle(int x1, int y1, int x2, int y2) {
    calls.push_back(Call("Rectangle", CRect(x1, y1, x2, y2)));
    return TRUE;
}

BOOL CRecordingDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    CDrawCall c = Call("RoundRect", CRect(x1, y1, x2, y2));
    c.sizePicture = CSize(x3, y3);  // the corner ellipse
    calls.push_back(c);
    return TRUE;
}

BOOL CRecordingDC::Ellipse(int x1, int y1, int x2, int y2) {
    calls.push_back(Call("Ellipse", CRect(x1, y1, x2, y2)));
    return TRUE;
}

void CRecordingDC::FillSolidRect(const RECT* lpRect, COLORREF clr) {
    CDrawCall c = Call("FillSolidRect", *lpRect);
    c.color = clr;
    calls.push_back(c);
    // Calls recorded after this one carry clr in bk.
    SetBkColor(clr);
}

void CRecordingDC::FillRect(const RECT* lpRect, CBrush* pBrush) {
    CDrawCall c = Call("FillRect", *lpRect);
    // A null brush records colour 0.
    c.color = pBrush ? pBrush->m_color : 0;
    calls.push_back(c);
}

BOOL CRecordingDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD) {
    // Width and height become right and bottom, e.g. PatBlt(10, 20, 5, 3) records (10, 20, 15,
    // 23); the raster operation is not recorded.
    CDrawCall c = Call("PatBlt", CRect(x, y, x + nWidth, y + nHeight));
    c.color = Brush().m_color;
    calls.push_back(c);
    return TRUE;
}

void CRecordingDC::DrawFocusRect(const RECT* lpRect) { calls.push_back(Call("DrawFocusRect", *lpRect)); }

COLORREF CRecordingDC::SetPixel(int x, int y, COLORREF crColor) {
    // A one-pixel rectangle, e.g. (4, 7) records (4, 7, 5, 8).
    CDrawCall c = Call("SetPixel", CRect(x, y, x + 1, y + 1));
    c.color = crColor;
    calls.push_back(c);
    return crColor;
}

BOOL CRecordingDC::TextOut(int x, int y, const CString& str) {
    CDrawCall c = Call("TextOut", CRect(x, y, x, y));
    c.text = str;
    c.font = Font().m_logfont;
    c.bDefaultFont = Font().m_bDeviceDefault;
    c.color = GetTextColor();
    calls.push_back(c);
    return TRUE;
}

CSize CRecordingDC::GetTextExtent(const CString& str) const {
    // The device default font is always measured by CDC, even when a measure is installed.
    if (m_measure && !Font().m_bDeviceDefault) return m_measure(str, Font().m_logfont);
    return CDC::GetTextExtent(str);
}

void CRecordingDC::TextOutStamped(const std::vector<TextLine>& lines, const std::vector<int>& offsets) {
    // dx is outermost, then dy, then each line: offsets {-1, 0, 1} with two lines record 18
    // TextOut calls.
    for (int dx : offsets)
        for (int dy : offsets)
            for (const TextLine& line : lines) TextOut(line.pt.x + dx, line.pt.y + dy, line.text);
}

void CRecordingDC::DrawPicture(const CPicture& picture, const RECT& rcDest, double dAlpha) {
    CDrawCall c = Call("DrawPicture", rcDest);
    c.dAlpha = dAlpha;
    // The picture's own size, so a test can compare it with rcDest to see any scaling.
    c.sizePicture = CSize(picture.GetWidth(), picture.GetHeight());
    calls.push_back(c);
}
