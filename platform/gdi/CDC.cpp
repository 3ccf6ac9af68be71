/*
 * A GDI-style device context drawn through cairo: logical coordinates go to device pixels through
 * a map mode, origins and extents, and pens, brushes and fonts are selected by pointer while a
 * copy of each is kept for drawing. Each figure builds a cairo path in device pixels and hands it
 * to PaintPath, which paints it in a colour or, under R2_XORPEN on an RGB24/ARGB32 image, flips
 * pixels through XorPath. After painting, the touched box, widened by a pixel and cut to the clip,
 * goes to m_onChange when one is set. SaveDC and RestoreDC keep a stack of the mapping, the
 * selections and the text attributes, but not the clip.
 */
#include "platform/gdi/CDC.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "platform/gdi/CPicture.h"

namespace {

// The stock objects GetStockObject hands out; a new CDC starts with the black pen, the white brush
// and the device font selected.
CPen g_blackPen(PS_SOLID, 0, RGB(0, 0, 0));
CPen g_nullPen(PS_NULL, 0, RGB(0, 0, 0));
CBrush g_whiteBrush(RGB(255, 255, 255));
CBrush g_grayBrush(RGB(128, 128, 128));
CBrush g_nullBrush;
// Text in this font is measured in device pixels whatever the map mode, and TextAngle ignores its
// escapement.
CFont g_deviceFont = [] {
    CFont f;
    f.m_bDeviceDefault = TRUE;
    return f;
}();

// 0x00RRGGBB as an RGB24/ARGB32 image pixel holds it.
std::uint32_t PixelOf(COLORREF c) {
    // Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so RGB(255, 0, 0) gives
    // 0x00FF0000; the top byte stays zero, so a xor leaves ARGB32 alpha alone.
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
LONG Round(double v) { return static_cast<LONG>(std::lround(v)); }

}  // namespace

void CDC::SetSource(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Only these two formats have the 32-bit pixels that XorPath and DrawFocusRect edit in place; on
// any other target R2_XORPEN paints normally and focus rectangles are skipped.
bool CDC::IsImage(cairo_t* cr) {
    cairo_surface_t* s = cairo_get_target(cr);
    return cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
           (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24 ||
            cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32);
}

// dpiX and dpiY give the MM_LOMETRIC scale, sizeDevice is the clip box when no clip is set, and
// bPrinting picks the picture filter. m_pen, m_brush and m_font are copies of the selected
// objects, and drawing reads only the copies.
CDC::CDC(cairo_t* cr, CSize sizeDevice, double dpiX, double dpiY, BOOL bPrinting)
    : m_cr(cr),
      m_sizeDevice(sizeDevice),
      m_dpiX(dpiX),
      m_dpiY(dpiY),
      m_bPrinting(bPrinting),
      m_pPenSel(&g_blackPen),
      m_pBrushSel(&g_whiteBrush),
      m_pFontSel(&g_deviceFont),
      m_pen(g_blackPen),
      m_brush(g_whiteBrush),
      m_font(g_deviceFont) {}

CDC::~CDC() = default;

// ---- Mapping ----

int CDC::SetMapMode(int nMapMode) {
    // Any mode other than MM_ISOTROPIC resets both extents to 1:1, so extents set earlier are lost
    // when the mode changes away.
    const int old = m_map.nMode;
    m_map.nMode = nMapMode;
    if (nMapMode != MM_ISOTROPIC) {
        m_map.szWinExt = CSize(1, 1);
        m_map.szVpExt = CSize(1, 1);
    }
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    const CPoint old = m_map.ptWinOrg;
    m_map.ptWinOrg = CPoint(x, y);
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize old = m_map.szWinExt;
    // Extents are stored only in MM_ISOTROPIC, and a zero component is ignored, so these calls
    // never store a zero that GetScaleX and GetScaleY would divide by.
    if (m_map.nMode == MM_ISOTROPIC && cx != 0 && cy != 0) m_map.szWinExt = CSize(cx, cy);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint old = m_map.ptVpOrg;
    m_map.ptVpOrg = CPoint(x, y);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize old = m_map.szVpExt;
    if (m_map.nMode == MM_ISOTROPIC && cx != 0 && cy != 0) m_map.szVpExt = CSize(cx, cy);
    return old;
}

double CDC::GetScaleX() const {
    switch (m_map.nMode) {
    // MM_LOMETRIC units are tenths of a millimetre, 254 to the inch, so at 96 dpi one unit is
    // 96/254, about 0.378 pixels; GetScaleY negates it because logical y grows upward.
    case MM_LOMETRIC: return m_dpiX / 254.0;
    case MM_ISOTROPIC: {
        // The isotropic adjustment: the smaller of the two scales serves both axes, each axis
        // keeping the direction its extents give it.
        const double sx = static_cast<double>(m_map.szVpExt.cx) / m_map.szWinExt.cx;
        const double sy = static_cast<double>(m_map.szVpExt.cy) / m_map.szWinExt.cy;
        // Example: window 100 by 100 and viewport 300 by -200 give sx 3 and sy -2; both axes then
        // use 2, x as +2 and y as -2.
        return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
    }
    default: return 1.0;
    }
}

double CDC::GetScaleY() const {
    switch (m_map.nMode) {
    case MM_LOMETRIC: return -m_dpiY / 254.0;
    case MM_ISOTROPIC: {
        const double sx = static_cast<double>(m_map.szVpExt.cx) / m_map.szWinExt.cx;
        const double sy = static_cast<double>(m_map.szVpExt.cy) / m_map.szWinExt.cy;
        return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
    }
    default: return 1.0;
    }
}

// Device is (logical minus window origin) times scale plus viewport origin, left unrounded so that
// pictures can be placed between pixels.
void CDC::DevicePoint(int x, int y, double& dx, double& dy) const {
    dx = (x - m_map.ptWinOrg.x) * GetScaleX() + m_map.ptVpOrg.x;
    dy = (y - m_map.ptWinOrg.y) * GetScaleY() + m_map.ptVpOrg.y;
}

CPoint CDC::ToDevice(int x, int y) const {
    double dx, dy;
    DevicePoint(x, y, dx, dy);
    return CPoint(Round(dx), Round(dy));
}

CRect CDC::ToDeviceRect(int x1, int y1, int x2, int y2) const {
    // The edges are swapped so that left is at most right and top at most bottom, which matters
    // under MM_LOMETRIC's negative y scale.
    CRect rc(ToDevice(x1, y1), ToDevice(x2, y2));
    rc.NormalizeRect();
    return rc;
}

void CDC::LPtoDP(POINT* pts, int nCount) const {
    for (int i = 0; i < nCount; ++i) pts[i] = ToDevice(pts[i].x, pts[i].y);
}

// The RECT is read as two POINTs, top left then bottom right, and is not normalized afterwards.
void CDC::LPtoDP(RECT* rc) const { LPtoDP(reinterpret_cast<POINT*>(rc), 2); }

void CDC::DPtoLP(POINT* pts, int nCount) const {
    for (int i = 0; i < nCount; ++i) {
        // The inverse of DevicePoint, rounded per point; when one device pixel covers several
        // units, a point taken to device and back can land a unit or more away.
        const double x = (pts[i].x - m_map.ptVpOrg.x) / GetScaleX() + m_map.ptWinOrg.x;
        const double y = (pts[i].y - m_map.ptVpOrg.y) / GetScaleY() + m_map.ptWinOrg.y;
        pts[i] = CPoint(Round(x), Round(y));
    }
}

void CDC::DPtoLP(RECT* rc) const { DPtoLP(reinterpret_cast<POINT*>(rc), 2); }

int CDC::SaveDC() {
    // The pointers are stacked, not the copies: RestoreDC selects them again, so an object changed
    // after SaveDC comes back with its new contents. The result is the new depth, 1 for the first
    // save.
    m_saved.push_back({m_map, m_pPenSel, m_pBrushSel, m_pFontSel, m_textColor, m_bkColor, m_bkMode, m_rop2});
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    const int n = static_cast<int>(m_saved.size());
    // A positive number is a value SaveDC returned, and a negative one counts back from the top.
    // With three saves, -1 and 3 both give index 2, and 2 gives index 1; that entry and every one
    // above it are dropped.
    const int at = nSavedDC < 0 ? n + nSavedDC : nSavedDC - 1;
    if (at < 0 || at >= n) return FALSE;
    // The entry is copied out before the resize destroys it.
    const State s = m_saved[static_cast<std::size_t>(at)];
    m_saved.resize(static_cast<std::size_t>(at));
    m_map = s.map;
    // SelectObject refreshes the pen, brush and font copies from the saved pointers.
    SelectObject(s.pPen);
    SelectObject(s.pBrush);
    SelectObject(s.pFont);
    m_textColor = s.textColor;
    m_bkColor = s.bkColor;
    m_bkMode = s.bkMode;
    m_rop2 = s.rop2;
    return TRUE;
}

// ---- Objects ----

namespace {
// GDI's selection: a null object changes nothing, and the previous one comes back either way.
template <class T> T* Select(T*& selected, T& current, T* object) {
    T* old = selected;
    if (object) {
        selected = object;
        // The copy is what drawing reads; the pointer only goes back to the caller and onto the
        // SaveDC stack.
        current = *object;
    }
    return old;
}
}  // namespace

CPen* CDC::SelectObject(CPen* pPen) { return Select(m_pPenSel, m_pen, pPen); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return Select(m_pBrushSel, m_brush, pBrush); }
CFont* CDC::SelectObject(CFont* pFont) { return Select(m_pFontSel, m_font, pFont); }

// Dispatches on the object's own type tag. Selecting a region sets the clip and returns null
// instead of a previous object.
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    if (!pObject) return nullptr;
    switch (pObject->GetObjectType()) {
    case CGdiObject::Type::pen: return SelectObject(static_cast<CPen*>(pObject));
    case CGdiObject::Type::brush: return SelectObject(static_cast<CBrush*>(pObject));
    case CGdiObject::Type::font: return SelectObject(static_cast<CFont*>(pObject));
    case CGdiObject::Type::region: SelectClipRgn(static_cast<CRgn*>(pObject)); return nullptr;
    }
    return nullptr;
}

// An unknown index gives null, and SelectStockObject passes that to SelectObject, which then
// changes nothing.
CGdiObject* CDC::GetStockObject(int nIndex) {
    switch (nIndex) {
    case WHITE_BRUSH: return &g_whiteBrush;
    case GRAY_BRUSH: return &g_grayBrush;
    case NULL_BRUSH: return &g_nullBrush;
    case BLACK_PEN: return &g_blackPen;
    case NULL_PEN: return &g_nullPen;
    case DEVICE_DEFAULT_FONT: return &g_deviceFont;
    default: return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int nIndex) { return SelectObject(GetStockObject(nIndex)); }

int CDC::SelectClipRgn(CRgn* pRgn) {
    // A new region replaces the earlier clip instead of narrowing it. Its rectangle is used as is
    // in the cairo context's coordinates, not passed through the map mode.
    cairo_reset_clip(m_cr);
    m_bClip = pRgn != nullptr;
    if (!pRgn) return 2;  // SIMPLEREGION: the whole device
    m_rcClip = pRgn->m_rect;
    cairo_rectangle(m_cr, m_rcClip.left, m_rcClip.top, m_rcClip.Width(), m_rcClip.Height());
    cairo_clip(m_cr);
    // GDI's codes: 1 (NULLREGION) for an empty rectangle, 2 (SIMPLEREGION) otherwise.
    return m_rcClip.IsRectEmpty() ? 1 : 2;  // NULLREGION : SIMPLEREGION
}

int CDC::GetClipBox(RECT* lpRect) const {
    // With no clip the box is the whole device, and either way it is turned back into logical
    // units. The result is 1 only when all four edges are zero, not for every empty box.
    CRect rc = m_bClip ? m_rcClip : CRect(0, 0, m_sizeDevice.cx, m_sizeDevice.cy);
    DPtoLP(&rc);
    *lpRect = rc;
    return rc.IsRectNull() ? 1 : 2;
}

// ---- Attributes ----

COLORREF CDC::SetTextColor(COLORREF cr) { return std::exchange(m_textColor, cr); }
COLORREF CDC::SetBkColor(COLORREF cr) { return std::exchange(m_bkColor, cr); }
int CDC::SetBkMode(int nBkMode) { return std::exchange(m_bkMode, nBkMode); }
int CDC::SetROP2(int nDrawMode) { return std::exchange(m_rop2, nDrawMode); }

// ---- Painting helpers ----

double CDC::PenDeviceWidth() const {
    // A zero or negative width is a one-pixel pen under any mapping. Any other width is scaled by
    // the x axis, rounded, and kept at least 1: width 5 under MM_LOMETRIC at 96 dpi gives 5 ×
    // 0.378 = 1.89, so 2 pixels.
    if (m_pen.m_nWidth <= 0) return 1.0;
    return std::max(1.0, std::round(m_pen.m_nWidth * std::fabs(GetScaleX())));
}

void CDC::ApplyPen() {
    const double w = PenDeviceWidth();
    cairo_set_line_width(m_cr, w);
    // A one-pixel pen leaves its end point out; wider pens end round, as GDI's wide pens do.
    cairo_set_line_cap(m_cr, w > 1.0 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(m_cr, w > 1.0 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // A dotted pen wider than one device pixel draws solid.
    if ((m_pen.m_nStyle & PS_STYLE_MASK) == PS_DOT && w <= 1.0) {
        // One pixel on, one off, starting at each line's first point.
        const double dash[] = {1.0, 1.0};
        cairo_set_dash(m_cr, dash, 2, 0);
    } else {
        cairo_set_dash(m_cr, nullptr, 0, 0);
    }
}

void CDC::Changed(double x1, double y1, double x2, double y2) {
    if (!m_onChange) return;
    // The floored and ceiled extents grow by one more pixel on every side, so antialiased and
    // half-pixel edges fall inside the reported box.
    CRect rc(static_cast<LONG>(std::floor(std::min(x1, x2))) - 1, static_cast<LONG>(std::floor(std::min(y1, y2))) - 1,
             static_cast<LONG>(std::ceil(std::max(x1, x2))) + 1, static_cast<LONG>(std::ceil(std::max(y1, y2))) + 1);
    if (m_bClip) rc.IntersectRect(rc, m_rcClip);
    if (!rc.IsRectEmpty()) m_onChange(rc);
}

// Exclusive-or of the colour into every pixel the path covers: the path is rasterised into a
// mask with the same clip, and the target's pixels are flipped where the mask is set.
void CDC::XorPath(COLORREF color, bool bStroke) {
    // Only the path's box is scanned, widened by a pixel and cut to the surface and the clip, and
    // the mask has that box's size.
    double x1, y1, x2, y2;
    if (bStroke) cairo_stroke_extents(m_cr, &x1, &y1, &x2, &y2);
    else cairo_fill_extents(m_cr, &x1, &y1, &x2, &y2);
    cairo_surface_t* target = cairo_get_target(m_cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    int l = std::max(0, static_cast<int>(std::floor(x1)) - 1), t = std::max(0, static_cast<int>(std::floor(y1)) - 1);
    int r = std::min(w, static_cast<int>(std::ceil(x2)) + 1), b = std::min(h, static_cast<int>(std::ceil(y2)) + 1);
    if (m_bClip) {
        l = std::max<int>(l, m_rcClip.left);
        t = std::max<int>(t, m_rcClip.top);
        r = std::min<int>(r, m_rcClip.right);
        b = std::min<int>(b, m_rcClip.bottom);
    }
    // Nothing can show, but the path is still cleared so that it does not join the next figure.
    if (l >= r || t >= b) {
        cairo_new_path(m_cr);
        return;
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, r - l, b - t);
    cairo_t* mc = cairo_create(mask);
    // The mask's origin is the box's top left, so mask pixel (0, 0) stands for target pixel (l,
    // t).
    cairo_translate(mc, -l, -t);
    cairo_path_t* path = cairo_copy_path(m_cr);
    cairo_append_path(mc, path);
    cairo_path_destroy(path);
    // The target's path is cleared here, just as the stroke or fill in PaintPath would clear it.
    cairo_new_path(m_cr);
    // Without antialiasing every mask pixel is 0 or 255, so the 128 test below splits them exactly
    // and no pixel is half flipped.
    cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    if (bStroke) {
        // The width, caps, joins and dashes come from the target, so the mask holds the same line
        // an ordinary stroke would draw.
        cairo_set_line_width(mc, cairo_get_line_width(m_cr));
        cairo_set_line_cap(mc, cairo_get_line_cap(m_cr));
        cairo_set_line_join(mc, cairo_get_line_join(m_cr));
        const int nDash = cairo_get_dash_count(m_cr);
        if (nDash > 0) {
            std::vector<double> dash(static_cast<std::size_t>(nDash));
            double offset = 0;
            cairo_get_dash(m_cr, dash.data(), &offset);
            cairo_set_dash(mc, dash.data(), nDash, offset);
        }
        cairo_stroke(mc);
    } else {
        cairo_fill(mc);
    }
    cairo_destroy(mc);
    // cairo needs pending drawing flushed before its image memory is read or written directly, and
    // the area marked dirty afterwards.
    cairo_surface_flush(mask);
    cairo_surface_flush(target);
    const std::uint32_t x = PixelOf(color);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const unsigned char* mdata = cairo_image_surface_get_data(mask);
    const int mstride = cairo_image_surface_get_stride(mask);
    for (int yy = t; yy < b; ++yy) {
        // Each pixel is a 32-bit word, as PaintPath's IsImage check ensures. Xoring the same
        // figure twice restores the original pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + yy * stride);
        const unsigned char* mrow = mdata + (yy - t) * mstride;
        for (int xx = l; xx < r; ++xx)
            if (mrow[xx - l] >= 128) row[xx] ^= x;
    }
    cairo_surface_mark_dirty_rectangle(target, l, t, r - l, b - t);
    cairo_surface_destroy(mask);
    if (m_onChange) m_onChange(CRect(l, t, r, b));
}

void CDC::PaintPath(COLORREF color, bool bStroke) {
    // Exclusive-or happens only on image targets; on printers and other surfaces R2_XORPEN paints
    // the plain colour.
    if (m_rop2 == R2_XORPEN && IsImage(m_cr)) {
        XorPath(color, bStroke);
        return;
    }
    double x1, y1, x2, y2;
    // The extents are taken first because the stroke or fill clears the path.
    if (bStroke) cairo_stroke_extents(m_cr, &x1, &y1, &x2, &y2);
    else cairo_fill_extents(m_cr, &x1, &y1, &x2, &y2);
    SetSource(m_cr, color);
    if (bStroke) cairo_stroke(m_cr);
    else cairo_fill(m_cr);
    Changed(x1, y1, x2, y2);
}

// ---- Drawing ----

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_ptCur, CPoint(x, y)); }

// The current position is kept in logical units, and both ends are rounded to device pixels. A
// null pen still moves the position.
BOOL CDC::LineTo(int x, int y) {
    const CPoint a = ToDevice(m_ptCur.x, m_ptCur.y), b = ToDevice(x, y);
    m_ptCur = CPoint(x, y);
    if ((m_pen.m_nStyle & PS_STYLE_MASK) == PS_NULL) return TRUE;
    cairo_save(m_cr);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    ApplyPen();
    // Odd widths are centred on pixel centres: a one-pixel line at x 10 is drawn at 10.5 and
    // covers pixel 10 alone. Even widths sit on pixel boundaries.
    const double o = std::fmod(PenDeviceWidth(), 2.0) == 1.0 ? 0.5 : 0.0;
    cairo_move_to(m_cr, a.x + o, a.y + o);
    cairo_line_to(m_cr, b.x + o, b.y + o);
    PaintPath(m_pen.m_color, true);
    cairo_restore(m_cr);
    return TRUE;
}

namespace {

enum class Shape { rect, round, ellipse };

void AddShape(cairo_t* cr, Shape s, double l, double t, double r, double b, double rx, double ry) {
    // A reversed or zero-sized box becomes a rectangle with its size clamped to zero.
    if (r <= l || b <= t) {
        cairo_rectangle(cr, l, t, std::max(0.0, r - l), std::max(0.0, b - t));
        return;
    }
    if (s == Shape::ellipse) {
        rx = (r - l) / 2;
        ry = (b - t) / 2;
    }
    // Radii are capped at half the size. An ellipse uses both half sizes, so its four quarter arcs
    // meet at the middles of the edges.
    rx = std::min(rx, (r - l) / 2);
    ry = std::min(ry, (b - t) / 2);
    if (s == Shape::rect || rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, l, t, r - l, b - t);
        return;
    }
    // Each quarter is drawn as a unit circle scaled by rx and ry inside save and restore, so the
    // scale shapes the arc but not the width of the later stroke.
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + std::numbers::pi / 2);
        cairo_restore(cr);
    };
    // Corners run clockwise from the top right. The new sub-path keeps cairo from drawing a line
    // from any earlier current point.
    cairo_new_sub_path(cr);
    corner(r - rx, t + ry, -std::numbers::pi / 2);
    corner(r - rx, b - ry, 0);
    corner(l + rx, b - ry, std::numbers::pi / 2);
    corner(l + rx, t + ry, std::numbers::pi);
    cairo_close_path(cr);
}

}  // namespace

// Rectangle, RoundRect and Ellipse share one rule: the figure covers the device pixels from its
// left/top edge up to, not including, its right/bottom edge; the brush fills it and the pen
// outlines it along the outermost pixels.
static void DrawFigure(cairo_t* cr, Shape shape, const CRect& rc, double rx, double ry, double penWidth,
                       const std::function<void(bool)>& paint, bool bFill, bool bStroke) {
    // The fill goes first so that the outline is drawn over it.
    if (bFill) {
        AddShape(cr, shape, rc.left, rc.top, rc.right, rc.bottom, rx, ry);
        paint(false);
    }
    if (bStroke) {
        const double o = std::fmod(penWidth, 2.0) == 1.0 ? 0.5 : 0.0;
        // The outline runs one pixel inside the right and bottom edges: for left 0 and right 10, a
        // one-pixel pen's path runs from 0.5 to 9.5 and covers pixels 0 to 9, the same pixels the
        // fill covers.
        AddShape(cr, shape, rc.left + o, rc.top + o, rc.right - 1 + o, rc.bottom - 1 + o, rx, ry);
        paint(true);
    }
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    const CRect rc = ToDeviceRect(x1, y1, x2, y2);
    cairo_save(m_cr);
    // Only rectangles turn antialiasing off; RoundRect and Ellipse keep cairo's antialiasing for
    // their curves.
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    ApplyPen();
    DrawFigure(
        m_cr, Shape::rect, rc, 0, 0, PenDeviceWidth(),
        [&](bool s) { PaintPath(s ? m_pen.m_color : m_brush.m_color, s); }, !m_brush.m_bNull,
        (m_pen.m_nStyle & PS_STYLE_MASK) != PS_NULL);
    cairo_restore(m_cr);
    return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    const CRect rc = ToDeviceRect(x1, y1, x2, y2);
    // x3 and y3 are the corner ellipse's width and height, halved to radii and scaled to device
    // pixels.
    const double rx = std::fabs(x3 * GetScaleX()) / 2, ry = std::fabs(y3 * GetScaleY()) / 2;
    cairo_save(m_cr);
    ApplyPen();
    DrawFigure(
        m_cr, Shape::round, rc, rx, ry, PenDeviceWidth(),
        [&](bool s) { PaintPath(s ? m_pen.m_color : m_brush.m_color, s); }, !m_brush.m_bNull,
        (m_pen.m_nStyle & PS_STYLE_MASK) != PS_NULL);
    cairo_restore(m_cr);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    const CRect rc = ToDeviceRect(x1, y1, x2, y2);
    cairo_save(m_cr);
    ApplyPen();
    DrawFigure(
        m_cr, Shape::ellipse, rc, 0, 0, PenDeviceWidth(),
        [&](bool s) { PaintPath(s ? m_pen.m_color : m_brush.m_color, s); }, !m_brush.m_bNull,
        (m_pen.m_nStyle & PS_STYLE_MASK) != PS_NULL);
    cairo_restore(m_cr);
    return TRUE;
}

void CDC::FillSolidRect(const RECT* lpRect, COLORREF clr) {
    // The fill colour stays as the background colour, as it does with GDI's FillSolidRect;
    // FillRect puts the old one back.
    m_bkColor = clr;
    const CRect rc = ToDeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    cairo_save(m_cr);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    const int rop = std::exchange(m_rop2, R2_COPYPEN);  // a fill is never exclusive-or
    cairo_rectangle(m_cr, rc.left, rc.top, rc.Width(), rc.Height());
    PaintPath(clr, false);
    m_rop2 = rop;
    cairo_restore(m_cr);
}

void CDC::FillRect(const RECT* lpRect, CBrush* pBrush) {
    if (!pBrush || pBrush->m_bNull) return;
    const COLORREF bk = m_bkColor;
    FillSolidRect(lpRect, pBrush->m_color);
    m_bkColor = bk;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    // Only PATCOPY is handled, using the selected brush. Other raster operations do nothing and
    // return FALSE, and a null brush paints nothing but still returns TRUE.
    if (dwRop != PATCOPY) return FALSE;
    const RECT rc{x, y, x + nWidth, y + nHeight};
    FillRect(&rc, &m_brush);
    return TRUE;
}

void CDC::DrawFocusRect(const RECT* lpRect) {
    const CRect rc = ToDeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    if (rc.IsRectEmpty()) return;
    if (!IsImage(m_cr)) return;  // only a screen back buffer shows focus rectangles
    cairo_surface_t* target = cairo_get_target(m_cr);
    cairo_surface_flush(target);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    CRect clip(0, 0, w, h);
    if (m_bClip) clip.IntersectRect(clip, m_rcClip);
    // Every other pixel of the outline, inverted.
    auto flip = [&](int x, int y) {
        // Only pixels where x + y is even are flipped, so drawing the same rectangle again
        // restores it.
        if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom || ((x + y) & 1)) return;
        reinterpret_cast<std::uint32_t*>(data + y * stride)[x] ^= 0x00FFFFFF;
    };
    for (int x = rc.left; x < rc.right; ++x) {
        flip(x, rc.top);
        // A rectangle one row tall flips that row once, not twice.
        if (rc.bottom - 1 != rc.top) flip(x, rc.bottom - 1);
    }
    // The side loops skip the top and bottom rows, which the loop above has already done.
    for (int y = rc.top + 1; y < rc.bottom - 1; ++y) {
        flip(rc.left, y);
        if (rc.right - 1 != rc.left) flip(rc.right - 1, y);
    }
    cairo_surface_mark_dirty(target);
    if (m_onChange) {
        CRect ch = rc;
        ch.IntersectRect(ch, clip);
        if (!ch.IsRectEmpty()) m_onChange(ch);
    }
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    const CPoint p = ToDevice(x, y);
    cairo_save(m_cr);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(m_cr, p.x, p.y, 1, 1);
    // The snap marker relies on the drawing mode here: under R2_XORPEN the pixel is inverted.
    PaintPath(crColor, false);
    cairo_restore(m_cr);
    return crColor;
}

// ---- Text ----

// The escapement turns the baseline from +x toward -y in logical units: on a y-up sheet 900
// reads downwards with the glyph tops toward +x, in MM_TEXT it reads upwards. The result is the
// device angle (clockwise, y down) of the baseline.
double CDC::TextAngle() const {
    // The device font and whole turns keep the plain direction: left to right, or half a turn when
    // the x axis is mirrored.
    if (!m_font.m_bDeviceDefault && m_font.m_logfont.lfEscapement % 3600 != 0) {
        const double t = m_font.m_logfont.lfEscapement / 10.0 * std::numbers::pi / 180.0;
        // Example: MM_LOMETRIC scales are about 0.378 and -0.378. Escapement 900 gives t = π/2 and
        // atan2(0.378, 0) = π/2, a clockwise quarter turn, so the text reads downward.
        return std::atan2(-std::sin(t) * GetScaleY(), std::cos(t) * GetScaleX());
    }
    return GetScaleX() < 0 ? std::numbers::pi : 0.0;
}

CSize CDC::GetTextExtent(const CString& str) const {
    if (str.GetLength() == 0) return CSize(0, 0);
    PangoRectangle logical;
    // Pango units divided by PANGO_SCALE give device pixels. For any font but the device font they
    // are divided by the scale again into logical units, so a 20-pixel height under MM_LOMETRIC at
    // 96 dpi becomes 53.
    pango_layout_get_extents(PrepareLayout(str), nullptr, &logical);
    const double w = static_cast<double>(logical.width) / PANGO_SCALE;
    const double h = static_cast<double>(logical.height) / PANGO_SCALE;
    if (m_font.m_bDeviceDefault) return CSize(Round(w), Round(h));
    return CSize(Round(w / std::fabs(GetScaleX())), Round(h / std::fabs(GetScaleY())));
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
    if (str.GetLength() == 0) return TRUE;
    const CPoint p = ToDevice(x, y);
    const double angle = TextAngle();
    PangoRectangle logical;
    pango_layout_get_extents(PrepareLayout(str), nullptr, &logical);
    const double w = static_cast<double>(logical.width) / PANGO_SCALE;
    const double h = static_cast<double>(logical.height) / PANGO_SCALE;
    cairo_save(m_cr);
    cairo_translate(m_cr, p.x, p.y);
    cairo_rotate(m_cr, angle);
    if (m_bkMode == OPAQUE) {
        // The opaque box is the layout's logical box, drawn from the reference point after the
        // rotation, so it turns with the text.
        cairo_rectangle(m_cr, 0, 0, w, h);
        SetSource(m_cr, m_bkColor);
        cairo_fill(m_cr);
    }
    SetSource(m_cr, m_textColor);
    pango_cairo_show_layout(m_cr, PrepareLayout(str, m_cr));
    cairo_restore(m_cr);
    if (m_onChange) {
        // The changed area bounds the rotated box's four corners. At angle π/2 with w 40 and h 10,
        // xs are {0, 0, -10, -10} and ys are {0, 40, 40, 0}, which gives the box from (p.x - 10,
        // p.y) to (p.x, p.y + 40).
        const double c = std::cos(angle), s = std::sin(angle);
        const double xs[] = {0, w * c, w * c - h * s, -h * s};
        const double ys[] = {0, w * s, w * s + h * c, h * c};
        Changed(p.x + *std::min_element(xs, xs + 4), p.y + *std::min_element(ys, ys + 4),
                p.x + *std::max_element(xs, xs + 4), p.y + *std::max_element(ys, ys + 4));
    }
    return TRUE;
}

// ---- Pictures ----

void CDC::DrawPicture(const CPicture& picture, const RECT& rcDest, double dAlpha) {
    cairo_surface_t* src = picture.GetSurface();
    if (!src || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return;
    double x1, y1, x2, y2;
    DevicePoint(rcDest.left, rcDest.top, x1, y1);
    DevicePoint(rcDest.right, rcDest.bottom, x2, y2);
    // The corners are mapped unrounded and then ordered, so a flipped axis still gives a positive
    // box. The picture is stretched to fill it, not mirrored.
    const double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l <= 0 || b - t <= 0) return;
    cairo_save(m_cr);
    cairo_rectangle(m_cr, l, t, r - l, b - t);
    cairo_clip(m_cr);
    cairo_translate(m_cr, l, t);
    cairo_scale(m_cr, (r - l) / picture.GetWidth(), (b - t) / picture.GetHeight());
    cairo_set_source_surface(m_cr, src, 0, 0);
    // PAD repeats the edge pixels, so filtering at the box's edges does not fade into
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
    // Paper gets the better resampling; a repaint the faster one.
    cairo_pattern_set_filter(cairo_get_source(m_cr), m_bPrinting ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    // Alpha is clamped to the range 0 to 1.
    cairo_paint_with_alpha(m_cr, std::clamp(dAlpha, 0.0, 1.0));
    cairo_restore(m_cr);
    Changed(l, t, r, b);
}
