#include "platform/gdi/CCellTextPainter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <unordered_map>
#include <vector>

namespace {

// Layouts kept per kind of target: two generations of this many, the older dropped when the
// newer fills, so the texts of the last screens stay and a long scroll keeps no more.
constexpr std::size_t kGeneration = 2048;

// A text laid out: its glyphs by font, placed from its box's top left as Pango's renderer
// places them (the run's start, the glyph's advance and offset, the line's baseline).
struct Laid {
    PangoLayout* layout;  // holds the fonts, whose scaled fonts the runs name
    CCellTextPainter::Extent extent;
    struct Run {
        cairo_scaled_font_t* font;
        std::vector<cairo_glyph_t> glyphs;
    };
    std::vector<Run> runs;
    bool bGlyphs;  // false: only Pango draws it (a missing glyph's box, a font without a scaled font)
};
using Layouts = std::unordered_map<std::string, Laid>;

void Drop(Layouts& layouts) {
    for (auto& e : layouts) g_object_unref(e.second.layout);
    layouts.clear();
}

// The arithmetic of Pango's renderer: each line from its baseline, each run from the sum of
// the runs before it, moved by its own offsets (a run in another font sits on the line's
// baseline through its y offset), each glyph by the advances before it and its own offsets.
void Place(Laid& laid) {
    laid.bGlyphs = true;
    PangoLayoutIter* it = pango_layout_get_iter(laid.layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(it);
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        int xRun = logical.x;
        for (GSList* l = line->runs; l && laid.bGlyphs; l = l->next) {
            const auto* run = static_cast<PangoLayoutRun*>(l->data);
            PangoFont* font = run->item->analysis.font;
            cairo_scaled_font_t* scaled =
                PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
            // Rises, shapes and turned baselines are the renderer's alone.
            if (!scaled || run->item->analysis.extra_attrs ||
                (run->item->analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE)) {
                laid.bGlyphs = false;
                break;
            }
            xRun += run->start_x_offset;
            const int yRun = baseline - run->y_offset;
            Laid::Run placed{scaled, {}};
            int x = 0;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& g = run->glyphs->glyphs[i];
                if (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                    if (g.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) laid.bGlyphs = false;  // a box with its code
                } else if (g.glyph != PANGO_GLYPH_EMPTY) {
                    placed.glyphs.push_back({g.glyph, static_cast<double>(xRun) / PANGO_SCALE +
                                                          static_cast<double>(x + g.geometry.x_offset) / PANGO_SCALE,
                                             static_cast<double>(yRun) / PANGO_SCALE +
                                                 static_cast<double>(g.geometry.y_offset) / PANGO_SCALE});
                }
                x += g.geometry.width;
            }
            xRun += x + run->end_x_offset;
            if (!placed.glyphs.empty()) laid.runs.push_back(std::move(placed));
        }
    } while (laid.bGlyphs && pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
}

}  // namespace

// A kind of target is what Pango lays a text out for: the turn and scale of the target's matrix
// (not its offset) and the font options of its surface. Screen and image surfaces differ in
// hinting, and a layout made for one would draw with the other's fonts.
struct CCellTextPainter::Impl {
    struct Target {
        double matrix[4];
        cairo_font_options_t* options;
        PangoContext* context;
        Layouts fresh, old;
    };
    // Glyphs gathered for one font and colour.
    struct Batch {
        cairo_scaled_font_t* font;
        COLORREF color;
        std::vector<cairo_glyph_t> glyphs;
    };

    ~Impl() {
        DropTargets();
        if (desc) pango_font_description_free(desc);
    }

    void DropTargets() {
        batches.clear();
        for (Target& t : targets) {
            Drop(t.fresh);
            Drop(t.old);
            g_object_unref(t.context);
            cairo_font_options_destroy(t.options);
        }
        targets.clear();
        current = nullptr;
    }

    Target* Find(cairo_t* target) {
        cairo_matrix_t m;
        cairo_get_matrix(target, &m);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(target), options);
        for (Target& t : targets)
            if (t.matrix[0] == m.xx && t.matrix[1] == m.yx && t.matrix[2] == m.xy && t.matrix[3] == m.yy &&
                cairo_font_options_equal(t.options, options)) {
                cairo_font_options_destroy(options);
                return &t;
            }
        if (targets.size() >= 8) DropTargets();
        // As the toolkit lays out its own text: the default font map, updated from the target.
        targets.push_back({{m.xx, m.yx, m.xy, m.yy}, options, pango_cairo_create_context(target), {}, {}});
        return &targets.back();
    }

    Laid& Get(std::string_view utf8) {
        std::string key(utf8);
        Target& t = *current;
        if (auto it = t.fresh.find(key); it != t.fresh.end()) return it->second;
        if (t.fresh.size() >= kGeneration) {
            // The batches may name the fonts of the older layouts until they are shown.
            Flush();
            Drop(t.old);
            t.old.swap(t.fresh);
        }
        if (auto it = t.old.find(key); it != t.old.end()) {
            Laid laid = std::move(it->second);
            t.old.erase(it);
            return t.fresh.emplace(std::move(key), std::move(laid)).first->second;
        }
        Laid laid{pango_layout_new(t.context), {}, {}, false};
        pango_layout_set_font_description(laid.layout, desc);
        pango_layout_set_text(laid.layout, utf8.data(), static_cast<int>(utf8.size()));
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(laid.layout, &ink, &logical);
        laid.extent.cx = logical.width;
        laid.extent.cy = logical.height;
        laid.extent.inkInside = ink.width <= 0 || ink.height <= 0 ||
                                (ink.x >= logical.x && ink.y >= logical.y &&
                                 ink.x + ink.width <= logical.x + logical.width &&
                                 ink.y + ink.height <= logical.y + logical.height);
        Place(laid);
        return t.fresh.emplace(std::move(key), std::move(laid)).first->second;
    }

    static void SetColor(cairo_t* cr, COLORREF c) {
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    }

    void Flush() {
        if (cr)
            for (Batch& b : batches) {
                cairo_save(cr);
                SetColor(cr, b.color);
                cairo_set_scaled_font(cr, b.font);
                cairo_show_glyphs(cr, b.glyphs.data(), static_cast<int>(b.glyphs.size()));
                cairo_restore(cr);
            }
        batches.clear();
    }

    std::vector<cairo_glyph_t>& BatchOf(cairo_scaled_font_t* font, COLORREF color) {
        for (Batch& b : batches)
            if (b.font == font && b.color == color) return b.glyphs;
        if (batches.size() >= 16) Flush();
        batches.push_back({font, color, {}});
        return batches.back().glyphs;
    }

    std::string font;
    PangoFontDescription* desc = nullptr;
    std::vector<Target> targets;
    Target* current = nullptr;
    cairo_t* cr = nullptr;
    std::vector<Batch> batches;
    std::vector<cairo_glyph_t> scratch;
};

CCellTextPainter::CCellTextPainter() : m_impl(std::make_unique<Impl>()) {}

CCellTextPainter::~CCellTextPainter() = default;

void CCellTextPainter::SetFont(const std::string& description) {
    if (m_impl->desc && description == m_impl->font) return;
    m_impl->Flush();
    m_impl->DropTargets();
    if (m_impl->desc) pango_font_description_free(m_impl->desc);
    m_impl->font = description;
    m_impl->desc = pango_font_description_from_string(description.c_str());
}

void CCellTextPainter::Begin(cairo_t* cr) {
    m_impl->Flush();
    m_impl->cr = cr;
    m_impl->current = m_impl->Find(cr);
}

void CCellTextPainter::End() {
    m_impl->Flush();
    m_impl->cr = nullptr;
    m_impl->current = nullptr;
}

CCellTextPainter::Extent CCellTextPainter::Measure(std::string_view utf8) {
    if (utf8.empty() || !m_impl->current || !m_impl->desc) return {};
    return m_impl->Get(utf8).extent;
}

void CCellTextPainter::Draw(std::string_view utf8, int x, int y, COLORREF color, const RECT* pClip) {
    if (utf8.empty() || !m_impl->current || !m_impl->desc) return;
    cairo_t* cr = m_impl->cr;
    const Laid& laid = m_impl->Get(utf8);
    if (laid.bGlyphs && !pClip) {
        for (const Laid::Run& run : laid.runs) {
            std::vector<cairo_glyph_t>& batch = m_impl->BatchOf(run.font, color);
            for (const cairo_glyph_t& g : run.glyphs) batch.push_back({g.index, g.x + x, g.y + y});
        }
        return;
    }
    cairo_save(cr);
    if (pClip) {
        cairo_rectangle(cr, pClip->left, pClip->top, pClip->right - pClip->left, pClip->bottom - pClip->top);
        cairo_clip(cr);
    }
    Impl::SetColor(cr, color);
    if (laid.bGlyphs) {
        std::vector<cairo_glyph_t>& glyphs = m_impl->scratch;
        for (const Laid::Run& run : laid.runs) {
            glyphs.clear();
            for (const cairo_glyph_t& g : run.glyphs) glyphs.push_back({g.index, g.x + x, g.y + y});
            cairo_set_scaled_font(cr, run.font);
            cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        }
    } else {
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, laid.layout);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}
