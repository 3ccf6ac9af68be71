// Outlined text: the text rendered once as a mask and stamped at every offset.
#include "platform/gdi/CDC.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/MaskStamp.h"

namespace {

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
