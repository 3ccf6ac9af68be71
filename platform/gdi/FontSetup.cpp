/*
 * Builds one Pango font map over a fontconfig configuration that includes the programs' own file,
 * then uses it to turn stored code page 932 face names into the families of installed fonts and to
 * measure a family at a pixel size. The file is found by FontsConfigPath, and FontMap must succeed
 * before ResolveFontFamily or MeasureFace can load anything.
 */
#include "platform/gdi/FontSetup.h"

#include "platform/base/Cp932.h"
#include "platform/base/Types.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace gdi {

std::string FontsConfigPath() {
    // A set, non-empty variable wins over both paths below.
    if (const char* env = std::getenv("OSTRELA_FONTS_CONF"); env && *env) return env;
    // An installed program finds it in its prefix (<prefix>/bin beside <prefix>/share); a
    // build tree reads the source tree's.
    std::error_code ec;
    // The running executable's path, e.g. /usr/local/bin/prog gives
    // /usr/local/share/ostrela/fonts.conf.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share/ostrela/fonts.conf";
        if (std::filesystem::is_regular_file(installed, ec)) return installed.string();
    }
    // Otherwise the path that the OSTRELA_FONTS_CONF macro holds.
    return OSTRELA_FONTS_CONF;
}

PangoFontMap* FontMap() {
    // Built once, on the first call, and kept for the life of the program.
    static PangoFontMap* map = [] {
        FcConfig* config = FcInitLoadConfigAndFonts();
        // A missing file leaves the system's own configuration: the text still draws, in a
        // fallback face.
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(FontsConfigPath().c_str()), FcFalse);
        PangoFontMap* m = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        // The font map holds its own reference to config, so the local one can be released.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m), config);
        FcConfigDestroy(config);
        return m;
    }();
    return map;
}

std::string FaceFamily(const char* lfFaceName) {
    // strnlen stops after LF_FACESIZE bytes when the name has no terminating zero.
    const std::size_t n = strnlen(lfFaceName, LF_FACESIZE);
    std::string_view face(lfFaceName, n);
    // A vertical-writing face name ("@...") names the same face.
    if (!face.empty() && face.front() == '@') face.remove_prefix(1);
    return cp932::ToUtf8(face);
}

std::string ResolveFontFamily(const CString& strFace) {
    // The zero-filled array with at most LF_FACESIZE - 1 bytes copied always ends in a zero.
    char face[LF_FACESIZE] = {};
    std::strncpy(face, strFace.GetString(), LF_FACESIZE - 1);
    PangoContext* ctx = pango_font_map_create_context(FontMap());
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, FaceFamily(face).c_str());
    pango_font_description_set_absolute_size(desc, 20 * PANGO_SCALE);
    std::string family;
    // fontconfig picks an installed font; its description names the family actually chosen, which
    // can differ from the one asked for, and the result stays empty if nothing loads.
    if (PangoFont* font = pango_font_map_load_font(FontMap(), ctx, desc)) {
        PangoFontDescription* real = pango_font_describe(font);
        if (const char* f = pango_font_description_get_family(real)) family = f;
        pango_font_description_free(real);
        g_object_unref(font);
    }
    pango_font_description_free(desc);
    g_object_unref(ctx);
    return family;
}

FaceMetrics MeasureFace(const std::string& family, double pixelSize) {
    FaceMetrics m{0, 0};
    PangoContext* ctx = pango_font_map_create_context(FontMap());
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_absolute_size(desc, pixelSize * PANGO_SCALE);
    if (PangoFontMetrics* metrics = pango_context_get_metrics(ctx, desc, nullptr)) {
        // Height in Pango units rounded to whole pixels, e.g. 16384 (16 × 1024) gives 16.
        m.line = PANGO_PIXELS(pango_font_metrics_get_height(metrics));
        pango_font_metrics_unref(metrics);
    }
    PangoLayout* layout = pango_layout_new(ctx);
    pango_layout_set_font_description(layout, desc);
    // The widest of a few full-width kinds: a proportional face sets its kana narrower.
    for (const char* c : {"国", "あ", "ア", "Ｗ", "："}) {
        pango_layout_set_text(layout, c, -1);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        // The widest character sets fullWidth.
        m.fullWidth = std::max(m.fullWidth, w);
    }
    g_object_unref(layout);
    pango_font_description_free(desc);
    g_object_unref(ctx);
    return m;
}

}  // namespace gdi
