#include "platform/gdi/CPicture.h"

// Our headers before glib's, which define TRUE and FALSE as macros.
#include "platform/base/Paths.h"

#include <sys/stat.h>

#include <map>
#include <string>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

CPicture::~CPicture() { Reset(); }

void CPicture::Reset() {
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (m_pixbuf) g_object_unref(m_pixbuf);
    m_pixbuf = nullptr;
}

BOOL CPicture::Load(const CString& strPath) {
    Reset();
    if (strPath.GetLength() == 0) return FALSE;
    const std::string path = ToFsPath(strPath).string();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FALSE;
    // Decoded pictures are kept by path, size and modification time, so a repaint does not
    // decode every file again; a changed file is read afresh.
    struct Entry {
        off_t size;
        struct timespec mtime;
        GdkPixbuf* pixbuf;
    };
    static std::map<std::string, Entry> cache;
    auto it = cache.find(path);
    if (it != cache.end() && it->second.size == st.st_size && it->second.mtime.tv_sec == st.st_mtim.tv_sec &&
        it->second.mtime.tv_nsec == st.st_mtim.tv_nsec) {
        m_pixbuf = GDK_PIXBUF(g_object_ref(it->second.pixbuf));
        return TRUE;
    }
    GError* err = nullptr;
    // The file's own pixels: gdk-pixbuf leaves an EXIF orientation unapplied unless asked.
    m_pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &err);
    if (err) g_error_free(err);
    if (it != cache.end()) {
        g_object_unref(it->second.pixbuf);
        cache.erase(it);
    }
    if (m_pixbuf) {
        if (cache.size() >= 64) {
            for (auto& e : cache) g_object_unref(e.second.pixbuf);
            cache.clear();
        }
        cache.emplace(path, Entry{st.st_size, st.st_mtim, GDK_PIXBUF(g_object_ref(m_pixbuf))});
    }
    if (m_pixbuf && (gdk_pixbuf_get_width(m_pixbuf) <= 0 || gdk_pixbuf_get_height(m_pixbuf) <= 0)) Reset();
    return m_pixbuf != nullptr;
}

void CPicture::RotateFlip(int nAngle) {
    if (!m_pixbuf) return;
    GdkPixbufRotation r;
    switch (nAngle) {
    case 90: r = GDK_PIXBUF_ROTATE_CLOCKWISE; break;
    case 180: r = GDK_PIXBUF_ROTATE_UPSIDEDOWN; break;
    case 270: r = GDK_PIXBUF_ROTATE_COUNTERCLOCKWISE; break;
    default: return;
    }
    GdkPixbuf* turned = gdk_pixbuf_rotate_simple(m_pixbuf, r);
    if (!turned) return;
    g_object_unref(m_pixbuf);
    m_pixbuf = turned;
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = nullptr;
}

void CPicture::SetColorKey(COLORREF clrKey) {
    m_key = clrKey;
    if (m_surface) cairo_surface_destroy(m_surface);
    m_surface = nullptr;
}

int CPicture::GetWidth() const { return m_pixbuf ? gdk_pixbuf_get_width(m_pixbuf) : 0; }
int CPicture::GetHeight() const { return m_pixbuf ? gdk_pixbuf_get_height(m_pixbuf) : 0; }

cairo_surface_t* CPicture::GetSurface() const {
    if (m_surface || !m_pixbuf) return m_surface;
    const int w = gdk_pixbuf_get_width(m_pixbuf), h = gdk_pixbuf_get_height(m_pixbuf);
    const int n = gdk_pixbuf_get_n_channels(m_pixbuf);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(m_pixbuf);
    const int sstride = gdk_pixbuf_get_rowstride(m_pixbuf);
    const guchar* src = gdk_pixbuf_read_pixels(m_pixbuf);
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(m_surface);
    const int dstride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < h; ++y) {
        const guchar* s = src + y * sstride;
        auto* d = reinterpret_cast<std::uint32_t*>(dst + y * dstride);
        for (int x = 0; x < w; ++x, s += n) {
            std::uint32_t r = s[0], g = s[1], b = s[2], a = hasAlpha ? s[3] : 255;
            if (m_key && r == GetRValue(*m_key) && g == GetGValue(*m_key) && b == GetBValue(*m_key)) a = 0;
            r = r * a / 255;
            g = g * a / 255;
            b = b * a / 255;
            d[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(m_surface);
    return m_surface;
}
