// The device context's text layouts: made once per text, font and drawing context and kept.
#include "platform/gdi/CDC.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/gdi/FontSetup.h"

namespace {

// The device's own font: 12 device pixels em, whatever the mapping.
constexpr double kDeviceFontEm = 12.0;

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
