#include "platform/gdi/CDC.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <string>
#include <unordered_map>

#include "platform/gdi/CPicture.h"
#include "platform/gdi/FontSetup.h"
#include "platform/gdi/MaskStamp.h"

namespace {

CPen g_blackPen(PS_SOLID, 0, RGB(0, 0, 0));
CPen g_nullPen(PS_NULL, 0, RGB(0, 0, 0));
CBrush g_whiteBrush(RGB(255, 255, 255));
CBrush g_grayBrush(RGB(128, 128, 128));
CBrush g_nullBrush;
CFont g_deviceFont = [] {
    CFont f;
    f.m_bDeviceDefault = TRUE;
    return f;
}();

// The device's own font: 12 device pixels em, whatever the mapping.
constexpr double kDeviceFontEm = 12.0;

void SetSource(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// 0x00RRGGBB as an RGB24/ARGB32 image pixel holds it.
std::uint32_t PixelOf(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

bool IsImage(cairo_t* cr) {
    cairo_surface_t* s = cairo_get_target(cr);
    return cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
           (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24 ||
            cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32);
}

LONG Round(double v) { return static_cast<LONG>(std::lround(v)); }

// An empty A8 surface over memory kept between calls: the masks of outlined text are large, and
// fresh ones would be mapped and faulted in page by page at every draw. Only for surfaces that
// are done with when the call ends: a printing or recording target may keep what it is given.
cairo_surface_t* ScratchMask(int nSlot, int w, int h) {
    thread_local std::vector<unsigned char> memory[3];
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
    std::vector<unsigned char>& m = memory[nSlot];
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
    // A page's worth of mask is not kept beyond the next, smaller one.
    if (m.size() < size || (m.size() > 4 * size && m.size() > (std::size_t{1} << 24))) std::vector<unsigned char>(size).swap(m);
    else std::fill_n(m.begin(), size, 0);
    return cairo_image_surface_create_for_data(m.data(), CAIRO_FORMAT_A8, w, h, stride);
}

}  // namespace

// Text layouts, kept for the whole program: laying a text out (itemising and shaping it) is the
// main cost of a repaint, and a repaint draws the same texts in the same fonts again. Hinting is
// off, so that a text measures the same at every resolution (the fit and split of the area
// texts depend on it). Layouts are grouped by the context they were made in: measuring uses an
// unturned one, drawing one per turn of the target and kind of surface, so that drawing never
// makes Pango lay a text out again.
struct CDC::Text {
    static Text& Get() {
        static Text* t = new Text;  // never freed: layouts may be drawn until the program ends
        return *t;
    }
    PangoContext* NewContext() {
        PangoContext* ctx = pango_font_map_create_context(gdi::FontMap());
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(ctx, opts);
        cairo_font_options_destroy(opts);
        pango_context_set_round_glyph_positions(ctx, FALSE);
        return ctx;
    }
    // The context for measuring (cr NULL) or for drawing on cr with its current matrix.
    PangoContext* Context(cairo_t* cr, std::string& key) {
        key.clear();
        if (cr) {
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            cairo_surface_t* target = cairo_get_target(cr);
            const double parts[] = {m.xx, m.yx, m.xy, m.yy};
            key.append(reinterpret_cast<const char*>(parts), sizeof parts);
            const int kind[] = {cairo_surface_get_type(target), cairo_surface_get_content(target),
                                cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE
                                    ? cairo_image_surface_get_format(target)
                                    : -2};
            key.append(reinterpret_cast<const char*>(kind), sizeof kind);
        }
        auto it = contexts.find(key);
        if (it != contexts.end()) return it->second;
        PangoContext* ctx = NewContext();
        if (cr) pango_cairo_update_context(cr, ctx);
        contexts.emplace(key, ctx);
        return ctx;
    }
    // The layout of utf8 in desc (with the attributes in attrKey) made in ctx.
    PangoLayout* Layout(PangoContext* ctx, std::string& key, const PangoFontDescription* desc, double em,
                        bool bUnderline, bool bStrike, const std::string& utf8) {
        // Family, weight and style are all a description is given besides the size (em).
        key.push_back('\0');
        key += pango_font_description_get_family(desc);
        const int fields[] = {pango_font_description_get_set_fields(desc), pango_font_description_get_weight(desc),
                              pango_font_description_get_style(desc)};
        key.append(reinterpret_cast<const char*>(fields), sizeof fields);
        key.append(reinterpret_cast<const char*>(&em), sizeof em);
        key.push_back(static_cast<char>((bUnderline ? 1 : 0) | (bStrike ? 2 : 0)));
        key += utf8;
        auto it = layouts.find(key);
        if (it != layouts.end()) return it->second;
        if (layouts.size() >= 8192) {
            for (auto& e : layouts) g_object_unref(e.second);
            layouts.clear();
        }
        PangoLayout* layout = pango_layout_new(ctx);
        pango_layout_set_font_description(layout, desc);
        PangoAttrList* attrs = pango_attr_list_new();
        if (bUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (bStrike) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
        layouts.emplace(key, layout);
        return layout;
    }
    // (ascent + descent) / em of each face; unhinted, so the same at every size and device.
    double CellPerEm(PangoFontDescription* desc) {
        const std::string key = pango_font_description_get_family(desc) +
                                std::to_string(pango_font_description_get_weight(desc)) +
                                std::to_string(pango_font_description_get_style(desc));
        auto it = cellPerEm.find(key);
        if (it != cellPerEm.end()) return it->second;
        std::string ctxKey;
        PangoFontDescription* d = pango_font_description_copy(desc);
        pango_font_description_set_absolute_size(d, 1000.0 * PANGO_SCALE);
        PangoFontMetrics* m = pango_context_get_metrics(Context(nullptr, ctxKey), d, nullptr);
        double r = (pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / (1000.0 * PANGO_SCALE);
        pango_font_metrics_unref(m);
        pango_font_description_free(d);
        if (r <= 0) r = 1.0;
        cellPerEm.emplace(key, r);
        return r;
    }
    std::map<std::string, PangoContext*> contexts;
    std::unordered_map<std::string, PangoLayout*> layouts;
    std::map<std::string, double> cellPerEm;
};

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
    case MM_LOMETRIC: return m_dpiX / 254.0;
    case MM_ISOTROPIC: {
        // The isotropic adjustment: the smaller of the two scales serves both axes, each axis
        // keeping the direction its extents give it.
        const double sx = static_cast<double>(m_map.szVpExt.cx) / m_map.szWinExt.cx;
        const double sy = static_cast<double>(m_map.szVpExt.cy) / m_map.szWinExt.cy;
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
    CRect rc(ToDevice(x1, y1), ToDevice(x2, y2));
    rc.NormalizeRect();
    return rc;
}

void CDC::LPtoDP(POINT* pts, int nCount) const {
    for (int i = 0; i < nCount; ++i) pts[i] = ToDevice(pts[i].x, pts[i].y);
}

void CDC::LPtoDP(RECT* rc) const { LPtoDP(reinterpret_cast<POINT*>(rc), 2); }

void CDC::DPtoLP(POINT* pts, int nCount) const {
    for (int i = 0; i < nCount; ++i) {
        const double x = (pts[i].x - m_map.ptVpOrg.x) / GetScaleX() + m_map.ptWinOrg.x;
        const double y = (pts[i].y - m_map.ptVpOrg.y) / GetScaleY() + m_map.ptWinOrg.y;
        pts[i] = CPoint(Round(x), Round(y));
    }
}

void CDC::DPtoLP(RECT* rc) const { DPtoLP(reinterpret_cast<POINT*>(rc), 2); }

int CDC::SaveDC() {
    m_saved.push_back({m_map, m_pPenSel, m_pBrushSel, m_pFontSel, m_textColor, m_bkColor, m_bkMode, m_rop2});
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    const int n = static_cast<int>(m_saved.size());
    const int at = nSavedDC < 0 ? n + nSavedDC : nSavedDC - 1;
    if (at < 0 || at >= n) return FALSE;
    const State s = m_saved[static_cast<std::size_t>(at)];
    m_saved.resize(static_cast<std::size_t>(at));
    m_map = s.map;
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
        current = *object;
    }
    return old;
}
}  // namespace

CPen* CDC::SelectObject(CPen* pPen) { return Select(m_pPenSel, m_pen, pPen); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return Select(m_pBrushSel, m_brush, pBrush); }
CFont* CDC::SelectObject(CFont* pFont) { return Select(m_pFontSel, m_font, pFont); }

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
    cairo_reset_clip(m_cr);
    m_bClip = pRgn != nullptr;
    if (!pRgn) return 2;  // SIMPLEREGION: the whole device
    m_rcClip = pRgn->m_rect;
    cairo_rectangle(m_cr, m_rcClip.left, m_rcClip.top, m_rcClip.Width(), m_rcClip.Height());
    cairo_clip(m_cr);
    return m_rcClip.IsRectEmpty() ? 1 : 2;  // NULLREGION : SIMPLEREGION
}

int CDC::GetClipBox(RECT* lpRect) const {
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
        const double dash[] = {1.0, 1.0};
        cairo_set_dash(m_cr, dash, 2, 0);
    } else {
        cairo_set_dash(m_cr, nullptr, 0, 0);
    }
}

void CDC::Changed(double x1, double y1, double x2, double y2) {
    if (!m_onChange) return;
    CRect rc(static_cast<LONG>(std::floor(std::min(x1, x2))) - 1, static_cast<LONG>(std::floor(std::min(y1, y2))) - 1,
             static_cast<LONG>(std::ceil(std::max(x1, x2))) + 1, static_cast<LONG>(std::ceil(std::max(y1, y2))) + 1);
    if (m_bClip) rc.IntersectRect(rc, m_rcClip);
    if (!rc.IsRectEmpty()) m_onChange(rc);
}

// Exclusive-or of the colour into every pixel the path covers: the path is rasterised into a
// mask with the same clip, and the target's pixels are flipped where the mask is set.
void CDC::XorPath(COLORREF color, bool bStroke) {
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
    if (l >= r || t >= b) {
        cairo_new_path(m_cr);
        return;
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, r - l, b - t);
    cairo_t* mc = cairo_create(mask);
    cairo_translate(mc, -l, -t);
    cairo_path_t* path = cairo_copy_path(m_cr);
    cairo_append_path(mc, path);
    cairo_path_destroy(path);
    cairo_new_path(m_cr);
    cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    if (bStroke) {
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
    cairo_surface_flush(mask);
    cairo_surface_flush(target);
    const std::uint32_t x = PixelOf(color);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const unsigned char* mdata = cairo_image_surface_get_data(mask);
    const int mstride = cairo_image_surface_get_stride(mask);
    for (int yy = t; yy < b; ++yy) {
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
    if (m_rop2 == R2_XORPEN && IsImage(m_cr)) {
        XorPath(color, bStroke);
        return;
    }
    double x1, y1, x2, y2;
    if (bStroke) cairo_stroke_extents(m_cr, &x1, &y1, &x2, &y2);
    else cairo_fill_extents(m_cr, &x1, &y1, &x2, &y2);
    SetSource(m_cr, color);
    if (bStroke) cairo_stroke(m_cr);
    else cairo_fill(m_cr);
    Changed(x1, y1, x2, y2);
}

// ---- Drawing ----

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_ptCur, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y) {
    const CPoint a = ToDevice(m_ptCur.x, m_ptCur.y), b = ToDevice(x, y);
    m_ptCur = CPoint(x, y);
    if ((m_pen.m_nStyle & PS_STYLE_MASK) == PS_NULL) return TRUE;
    cairo_save(m_cr);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    ApplyPen();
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
    if (r <= l || b <= t) {
        cairo_rectangle(cr, l, t, std::max(0.0, r - l), std::max(0.0, b - t));
        return;
    }
    if (s == Shape::ellipse) {
        rx = (r - l) / 2;
        ry = (b - t) / 2;
    }
    rx = std::min(rx, (r - l) / 2);
    ry = std::min(ry, (b - t) / 2);
    if (s == Shape::rect || rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, l, t, r - l, b - t);
        return;
    }
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + std::numbers::pi / 2);
        cairo_restore(cr);
    };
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
    if (bFill) {
        AddShape(cr, shape, rc.left, rc.top, rc.right, rc.bottom, rx, ry);
        paint(false);
    }
    if (bStroke) {
        const double o = std::fmod(penWidth, 2.0) == 1.0 ? 0.5 : 0.0;
        AddShape(cr, shape, rc.left + o, rc.top + o, rc.right - 1 + o, rc.bottom - 1 + o, rx, ry);
        paint(true);
    }
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    const CRect rc = ToDeviceRect(x1, y1, x2, y2);
    cairo_save(m_cr);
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
        if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom || ((x + y) & 1)) return;
        reinterpret_cast<std::uint32_t*>(data + y * stride)[x] ^= 0x00FFFFFF;
    };
    for (int x = rc.left; x < rc.right; ++x) {
        flip(x, rc.top);
        if (rc.bottom - 1 != rc.top) flip(x, rc.bottom - 1);
    }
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

PangoLayout* CDC::PrepareLayout(const CString& str, cairo_t* crDraw) const {
    Text& text = Text::Get();
    std::string key;
    PangoContext* ctx = text.Context(crDraw, key);
    PangoFontDescription* desc = pango_font_description_new();
    double em;
    if (m_font.m_bDeviceDefault) {
        pango_font_description_set_family(desc, "MS UI Gothic");
        em = kDeviceFontEm;
    } else {
        const LOGFONT& lf = m_font.m_logfont;
        pango_font_description_set_family(desc, gdi::FaceFamily(lf.lfFaceName).c_str());
        pango_font_description_set_weight(desc, static_cast<PangoWeight>(std::clamp<LONG>(lf.lfWeight ? lf.lfWeight : 400, 100, 1000)));
        pango_font_description_set_style(desc, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        const double scale = std::fabs(GetScaleY());
        // A negative height is the em, a positive one the character cell (ascent + descent).
        if (lf.lfHeight < 0) em = -lf.lfHeight * scale;
        else if (lf.lfHeight > 0) em = lf.lfHeight * scale / text.CellPerEm(desc);
        else em = kDeviceFontEm;
    }
    em = std::max(em, 0.01);
    pango_font_description_set_absolute_size(desc, em * PANGO_SCALE);
    const bool bUnderline = !m_font.m_bDeviceDefault && m_font.m_logfont.lfUnderline;
    const bool bStrike = !m_font.m_bDeviceDefault && m_font.m_logfont.lfStrikeOut;
    PangoLayout* layout = text.Layout(ctx, key, desc, em, bUnderline, bStrike, str.ToUtf8());
    pango_font_description_free(desc);
    // A no-op unless the target's font options differ from those the context was made with.
    if (crDraw) pango_cairo_update_layout(crDraw, layout);
    return layout;
}

// The escapement turns the baseline from +x toward -y in logical units: on a y-up sheet 900
// reads downwards with the glyph tops toward +x, in MM_TEXT it reads upwards. The result is the
// device angle (clockwise, y down) of the baseline.
double CDC::TextAngle() const {
    if (!m_font.m_bDeviceDefault && m_font.m_logfont.lfEscapement % 3600 != 0) {
        const double t = m_font.m_logfont.lfEscapement / 10.0 * std::numbers::pi / 180.0;
        return std::atan2(-std::sin(t) * GetScaleY(), std::cos(t) * GetScaleX());
    }
    return GetScaleX() < 0 ? std::numbers::pi : 0.0;
}

CSize CDC::GetTextExtent(const CString& str) const {
    if (str.GetLength() == 0) return CSize(0, 0);
    PangoRectangle logical;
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
        cairo_rectangle(m_cr, 0, 0, w, h);
        SetSource(m_cr, m_bkColor);
        cairo_fill(m_cr);
    }
    SetSource(m_cr, m_textColor);
    pango_cairo_show_layout(m_cr, PrepareLayout(str, m_cr));
    cairo_restore(m_cr);
    if (m_onChange) {
        const double c = std::cos(angle), s = std::sin(angle);
        const double xs[] = {0, w * c, w * c - h * s, -h * s};
        const double ys[] = {0, w * s, w * s + h * c, h * c};
        Changed(p.x + *std::min_element(xs, xs + 4), p.y + *std::min_element(ys, ys + 4),
                p.x + *std::max_element(xs, xs + 4), p.y + *std::max_element(ys, ys + 4));
    }
    return TRUE;
}

void CDC::TextOutStamped(const std::vector<TextLine>& lines, const std::vector<int>& offsets) {
    if (offsets.empty() || lines.empty()) return;
    // Device shifts of each offset, as TextOut would round them at every stamp.
    const CPoint base = ToDevice(lines[0].pt.x, lines[0].pt.y);
    std::vector<int> sx, sy;
    for (int d : offsets) {
        const CPoint p = ToDevice(lines[0].pt.x + d, lines[0].pt.y + d);
        sx.push_back(p.x - base.x);
        sy.push_back(p.y - base.y);
    }
    const auto [minX, maxX] = std::minmax_element(sx.begin(), sx.end());
    const auto [minY, maxY] = std::minmax_element(sy.begin(), sy.end());
    // The lines' device box at offset zero.
    struct Placed {
        CPoint p;
        double angle;
        const CString* text;
    };
    std::vector<Placed> placed;
    double bl = 1e18, bt = 1e18, br = -1e18, bb = -1e18;
    for (const TextLine& line : lines) {
        if (line.text.GetLength() == 0) continue;
        const CPoint p = ToDevice(line.pt.x, line.pt.y);
        const double angle = TextAngle();
        PangoRectangle ink;
        pango_layout_get_extents(PrepareLayout(line.text), &ink, nullptr);
        const double x0 = ink.x / double(PANGO_SCALE), y0 = ink.y / double(PANGO_SCALE);
        const double x1 = x0 + ink.width / double(PANGO_SCALE), y1 = y0 + ink.height / double(PANGO_SCALE);
        const double c = std::cos(angle), s = std::sin(angle);
        for (double x : {x0, x1})
            for (double y : {y0, y1}) {
                const double dx = p.x + x * c - y * s, dy = p.y + x * s + y * c;
                bl = std::min(bl, dx);
                br = std::max(br, dx);
                bt = std::min(bt, dy);
                bb = std::max(bb, dy);
            }
        placed.push_back({p, angle, &line.text});
    }
    if (placed.empty()) return;
    const int l = static_cast<int>(std::floor(bl)) - 2, t = static_cast<int>(std::floor(bt)) - 2;
    const int w = static_cast<int>(std::ceil(br)) + 2 - l, h = static_cast<int>(std::ceil(bb)) + 2 - t;
    cairo_surface_t* m0 = ScratchMask(0, w, h);
    cairo_t* c0 = cairo_create(m0);
    // Cleared through cairo, so that it knows the mask is empty and lays the first ink down
    // exactly as on a new surface.
    cairo_set_operator(c0, CAIRO_OPERATOR_CLEAR);
    cairo_paint(c0);
    cairo_set_operator(c0, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(c0, 0, 0, 0, 1);
    for (const Placed& pl : placed) {
        cairo_save(c0);
        cairo_translate(c0, pl.p.x - l, pl.p.y - t);
        cairo_rotate(c0, pl.angle);
        pango_cairo_show_layout(c0, PrepareLayout(*pl.text, c0));
        cairo_restore(c0);
    }
    cairo_destroy(c0);
    // Stamp along x, then stamp that along y: the union of the mask at every (dx, dy), each
    // stamp composited "over" the others (the uncovered parts multiply, so the order of the
    // axes does not matter). Where the stamps lie at most 3 device pixels apart (every offset
    // on paper) the whole span is stamped, in constant time per pixel; text strokes are wider
    // than such gaps.
    const int spanX = *maxX - *minX, spanY = *maxY - *minY;
    cairo_surface_flush(m0);
    cairo_surface_t* m1 = ScratchMask(1, w + spanX, h);
    cairo_surface_t* m2 = IsImage(m_cr) ? ScratchMask(2, w + spanX, h + spanY)
                                        : cairo_image_surface_create(CAIRO_FORMAT_A8, w + spanX, h + spanY);
    cairo_surface_flush(m1);
    cairo_surface_flush(m2);
    {
        const unsigned char* s0 = cairo_image_surface_get_data(m0);
        unsigned char* s1 = cairo_image_surface_get_data(m1);
        unsigned char* s2 = cairo_image_surface_get_data(m2);
        const int st0 = cairo_image_surface_get_stride(m0), st1 = cairo_image_surface_get_stride(m1),
                  st2 = cairo_image_surface_get_stride(m2);
        const int w1 = w + spanX;
        auto dense = [](std::vector<int> v) {
            std::sort(v.begin(), v.end());
            for (std::size_t n = 1; n < v.size(); ++n)
                if (v[n] - v[n - 1] > 3) return false;
            return true;
        };
        if (dense(sx)) {
            gdi::StampRun(s0, 1, st0, s1, 1, st1, w, spanX, h);
        } else {
            for (int y = 0; y < h; ++y) {
                const unsigned char* src = s0 + y * st0;
                unsigned char* row = s1 + y * st1;
                for (int d : sx) {
                    unsigned char* dst = row + (d - *minX);
                    for (int x = 0; x < w; ++x) dst[x] = gdi::CoverOver(dst[x], src[x]);
                }
            }
        }
        if (dense(sy)) {
            // Whole rows at a time: each row of the result composites a run of rows.
            gdi::StampRun(s1, st1, 1, s2, st2, 1, h, spanY, w1);
        } else {
            for (int d : sy)
                for (int y = 0; y < h; ++y) {
                    const unsigned char* src = s1 + y * st1;
                    unsigned char* dst = s2 + (y + d - *minY) * st2;
                    for (int x = 0; x < w1; ++x) dst[x] = gdi::CoverOver(dst[x], src[x]);
                }
        }
    }
    cairo_surface_mark_dirty(m2);
    SetSource(m_cr, m_textColor);
    cairo_mask_surface(m_cr, m2, l + *minX, t + *minY);
    cairo_surface_destroy(m0);
    cairo_surface_destroy(m1);
    cairo_surface_destroy(m2);
    Changed(l + *minX, t + *minY, l + *maxX + w, t + *maxY + h);
}

// ---- Pictures ----

void CDC::DrawPicture(const CPicture& picture, const RECT& rcDest, double dAlpha) {
    cairo_surface_t* src = picture.GetSurface();
    if (!src || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) return;
    double x1, y1, x2, y2;
    DevicePoint(rcDest.left, rcDest.top, x1, y1);
    DevicePoint(rcDest.right, rcDest.bottom, x2, y2);
    const double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l <= 0 || b - t <= 0) return;
    cairo_save(m_cr);
    cairo_rectangle(m_cr, l, t, r - l, b - t);
    cairo_clip(m_cr);
    cairo_translate(m_cr, l, t);
    cairo_scale(m_cr, (r - l) / picture.GetWidth(), (b - t) / picture.GetHeight());
    cairo_set_source_surface(m_cr, src, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
    // Paper gets the better resampling; a repaint the faster one.
    cairo_pattern_set_filter(cairo_get_source(m_cr), m_bPrinting ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(m_cr, std::clamp(dAlpha, 0.0, 1.0));
    cairo_restore(m_cr);
    Changed(l, t, r, b);
}
