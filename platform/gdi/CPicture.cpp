#include "platform/gdi/CPicture.h"

// Our headers before glib's, which define TRUE and FALSE as macros.
#include "platform/base/Paths.h"

#include <sys/stat.h>

#include <map>
#include <string>
#include <tuple>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

// The file's pixels as read, and the premultiplied surfaces made from them for each turn and
// colour key asked for, so that a repaint neither decodes nor converts a picture again.
struct CPicture::Decoded {
    off_t size;
    struct timespec mtime;
    GdkPixbuf* pixbuf;
    std::map<std::tuple<int, bool, COLORREF>, cairo_surface_t*> surfaces;
    Decoded(off_t s, struct timespec t, GdkPixbuf* p) : size(s), mtime(t), pixbuf(p) {}
    ~Decoded() {
        for (auto& e : surfaces) cairo_surface_destroy(e.second);
        g_object_unref(pixbuf);
    }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
};

namespace {

cairo_surface_t* BuildSurface(GdkPixbuf* pixbuf, int nTurns, const std::optional<COLORREF>& key) {
    static const GdkPixbufRotation kTurn[4] = {GDK_PIXBUF_ROTATE_NONE, GDK_PIXBUF_ROTATE_CLOCKWISE,
                                               GDK_PIXBUF_ROTATE_UPSIDEDOWN, GDK_PIXBUF_ROTATE_COUNTERCLOCKWISE};
    GdkPixbuf* turned = nTurns ? gdk_pixbuf_rotate_simple(pixbuf, kTurn[nTurns]) : nullptr;
    GdkPixbuf* pb = turned ? turned : pixbuf;
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    const int n = gdk_pixbuf_get_n_channels(pb);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(pb);
    const int sstride = gdk_pixbuf_get_rowstride(pb);
    const guchar* src = gdk_pixbuf_read_pixels(pb);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(surface);
    const int dstride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const guchar* s = src + y * sstride;
        auto* d = reinterpret_cast<std::uint32_t*>(dst + y * dstride);
        for (int x = 0; x < w; ++x, s += n) {
            std::uint32_t r = s[0], g = s[1], b = s[2], a = hasAlpha ? s[3] : 255;
            if (key && r == GetRValue(*key) && g == GetGValue(*key) && b == GetBValue(*key)) a = 0;
            r = r * a / 255;
            g = g * a / 255;
            b = b * a / 255;
            d[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    if (turned) g_object_unref(turned);
    return surface;
}

}  // namespace

CPicture::~CPicture() { Reset(); }

void CPicture::DropSurface() {
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = nullptr;
}

void CPicture::Reset() {
    DropSurface();
    m_decoded.reset();
    m_nTurns = 0;
    m_key.reset();
}

BOOL CPicture::Load(const CString& strPath) {
    Reset();
    if (strPath.GetLength() == 0) return FALSE;
    const std::string path = ToFsPath(strPath).string();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FALSE;
    // Decoded pictures are kept by path, size and modification time, so a repaint does not
    // decode every file again; a changed file is read afresh.
    static std::map<std::string, std::shared_ptr<Decoded>> cache;
    auto it = cache.find(path);
    if (it != cache.end() && it->second->size == st.st_size && it->second->mtime.tv_sec == st.st_mtim.tv_sec &&
        it->second->mtime.tv_nsec == st.st_mtim.tv_nsec) {
        m_decoded = it->second;
        return TRUE;
    }
    if (it != cache.end()) cache.erase(it);
    GError* err = nullptr;
    // The file's own pixels: gdk-pixbuf leaves an EXIF orientation unapplied unless asked.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &err);
    if (err) g_error_free(err);
    if (!pixbuf) return FALSE;
    if (gdk_pixbuf_get_width(pixbuf) <= 0 || gdk_pixbuf_get_height(pixbuf) <= 0) {
        g_object_unref(pixbuf);
        return FALSE;
    }
    if (cache.size() >= 64) cache.clear();
    m_decoded = std::make_shared<Decoded>(st.st_size, st.st_mtim, pixbuf);
    cache.emplace(path, m_decoded);
    return TRUE;
}

void CPicture::RotateFlip(int nAngle) {
    if (!m_decoded) return;
    switch (nAngle) {
    case 90: m_nTurns = (m_nTurns + 1) % 4; break;
    case 180: m_nTurns = (m_nTurns + 2) % 4; break;
    case 270: m_nTurns = (m_nTurns + 3) % 4; break;
    default: return;
    }
    DropSurface();
}

void CPicture::SetColorKey(COLORREF clrKey) {
    m_key = clrKey;
    DropSurface();
}

int CPicture::GetWidth() const {
    if (!m_decoded) return 0;
    return m_nTurns % 2 ? gdk_pixbuf_get_height(m_decoded->pixbuf) : gdk_pixbuf_get_width(m_decoded->pixbuf);
}

int CPicture::GetHeight() const {
    if (!m_decoded) return 0;
    return m_nTurns % 2 ? gdk_pixbuf_get_width(m_decoded->pixbuf) : gdk_pixbuf_get_height(m_decoded->pixbuf);
}

cairo_surface_t* CPicture::GetSurface() const {
    if (m_surface || !m_decoded) return m_surface;
    const auto key = std::make_tuple(m_nTurns, m_key.has_value(), m_key.value_or(0));
    auto& surfaces = m_decoded->surfaces;
    auto it = surfaces.find(key);
    if (it == surfaces.end()) {
        // A picture is drawn with few turns and keys; more than a handful means the user is
        // trying them out, and the old ones will not come back soon.
        if (surfaces.size() >= 8) {
            for (auto& e : surfaces) cairo_surface_destroy(e.second);
            surfaces.clear();
        }
        it = surfaces.emplace(key, BuildSurface(m_decoded->pixbuf, m_nTurns, m_key)).first;
    }
    m_surface = cairo_surface_reference(it->second);
    return m_surface;
}
