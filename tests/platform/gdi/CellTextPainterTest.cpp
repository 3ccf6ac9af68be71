// The cells' texts drawn from their kept glyphs: the same pixels as Pango's own drawing of the
// text in the same font on the same target (the toolkit's way of drawing it), whole or cut, and
// the size Pango gives the text.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/CCellTextPainter.h"

namespace {

constexpr int kWidth = 260, kHeight = 60;

// A white image to draw on.
struct Image {
    Image() : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)), cr(cairo_create(surface)) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    ~Image() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    // Pixels that differ from the other image's.
    int Differences(Image& other) {
        cairo_surface_flush(surface);
        cairo_surface_flush(other.surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* a = cairo_image_surface_get_data(surface);
        const unsigned char* b = cairo_image_surface_get_data(other.surface);
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += std::memcmp(a + y * stride + x * 4, b + y * stride + x * 4, 3) != 0 ? 1 : 0;
        return n;
    }
    int Ink() {
        Image white;
        return Differences(white);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

struct Drawn {
    const char* utf8;
    int x, y;
    COLORREF color;
    bool bClip;  // cut 12 pixels short of its end
};

// As the toolkit draws a text: a layout of the target in the font, shown at the point.
void PangoDraws(cairo_t* cr, const char* font, const Drawn& d) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, d.utf8, -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_save(cr);
    if (d.bClip) {
        cairo_rectangle(cr, d.x, d.y, w - 12, h);
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, GetRValue(d.color) / 255.0, GetGValue(d.color) / 255.0, GetBValue(d.color) / 255.0);
    cairo_move_to(cr, d.x, d.y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    pango_font_description_free(desc);
    g_object_unref(layout);
}

struct TextCase {
    const char* rule;
    const char* font;
    std::vector<Drawn> texts;  // drawn in one paint
};

class CellTextPainterTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CellTextPainterTest, DrawsWhatPangoDrawsAndMeasuresWhatItMeasures) {
    const TextCase& c = GetParam();
    Image expected;
    for (const Drawn& d : c.texts) PangoDraws(expected.cr, c.font, d);
    CCellTextPainter painter;
    painter.SetFont(c.font);
    // Twice: laid out on the first paint, drawn from the kept glyphs on the second.
    Image paints[2];
    for (int paint = 0; paint < 2; ++paint) {
        Image& target = paints[paint];
        painter.Begin(target.cr);
        for (const Drawn& d : c.texts) {
            const CCellTextPainter::Extent e = painter.Measure(d.utf8);
            PangoLayout* layout = pango_cairo_create_layout(target.cr);
            PangoFontDescription* desc = pango_font_description_from_string(c.font);
            pango_layout_set_font_description(layout, desc);
            pango_layout_set_text(layout, d.utf8, -1);
            int w = 0, h = 0;
            pango_layout_get_pixel_size(layout, &w, &h);
            pango_font_description_free(desc);
            g_object_unref(layout);
            EXPECT_EQ(e.cx, w) << c.rule << ": " << d.utf8;
            EXPECT_EQ(e.cy, h) << c.rule << ": " << d.utf8;
            const RECT clip{d.x, d.y, d.x + w - 12, d.y + h};
            painter.Draw(d.utf8, d.x, d.y, d.color, d.bClip ? &clip : nullptr);
        }
        painter.End();
        EXPECT_GT(target.Ink(), 20) << c.rule << ": paint " << paint;
        EXPECT_EQ(target.Differences(expected), 0) << c.rule << ": paint " << paint;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTextPainterTest,
    ::testing::Values(
        TextCase{"digits and Latin", "IPAPGothic 9", {{"V100123", 2, 4, RGB(0, 0, 0), false}}},
        TextCase{"Japanese with a number", "IPAPGothic 9", {{"映画タイトル 1234", 5, 10, RGB(0, 0, 0), false}}},
        TextCase{"a run in another face sits on the line's baseline", "Sans 10",
                 {{"テキスト text 2", 3, 3, RGB(0, 0, 0), false}}},
        TextCase{"a character no face has: Pango's box with its code", "IPAPGothic 9",
                 {{"A\xF4\x8F\xBF\xBD" "B", 4, 6, RGB(0, 0, 0), false}}},
        TextCase{"cut short at the cell's edge", "IPAPGothic 9", {{"とても長いタイトル", 1, 2, RGB(0, 0, 0), true}}},
        TextCase{"texts of two colours in one paint, one of them twice",
                 "IPAPGothic 9",
                 {{"12", 2, 2, RGB(255, 0, 0), false},
                  {"V100001", 60, 2, RGB(0, 0, 0), false},
                  {"12", 2, 30, RGB(0, 0, 0), false},
                  {"映画", 120, 30, RGB(255, 0, 0), false}}}));

}  // namespace
