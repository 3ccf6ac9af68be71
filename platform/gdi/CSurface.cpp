/*
 * Wraps cairo surfaces that a CDC can draw on, each owning its surface and a context made on it,
 * destroyed context first. The image surface is opaque RGB24, painted white at creation; its
 * pixels can be read back, copied onto a window's context or exchanged with PNG files. The PDF
 * surface writes to a file or to a string, its context scaled so that one unit is one device pixel
 * at the given dpi.
 */
#include "platform/gdi/CSurface.h"

#include <cairo-pdf.h>
#include <cairo.h>

CImageSurface::CImageSurface(int cx, int cy)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cx, cy)), m_cr(cairo_create(m_surface)), m_size(cx, cy) {
    // A new cairo image surface starts as all zero bytes, which is black.
    cairo_set_source_rgb(m_cr, 1, 1, 1);
    cairo_paint(m_cr);
}

CImageSurface::~CImageSurface() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

COLORREF CImageSurface::GetPixel(int x, int y) const {
    // Outside the image gives 0xFFFFFFFF, which no RGB value can equal.
    if (x < 0 || y < 0 || x >= m_size.cx || y >= m_size.cy) return 0xFFFFFFFF;
    // Flushing makes any pending drawing reach the memory read below.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // RGB24 keeps each pixel in a native 32-bit word with red in bits 16 to 23, green in 8 to 15
    // and blue in 0 to 7, e.g. 0x00FF8000 gives RGB(255, 128, 0).
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

void CImageSurface::Present(cairo_t* crTarget, const CRect& rc) const {
    cairo_surface_flush(m_surface);
    cairo_save(crTarget);
    // SOURCE replaces the target's pixels rather than blending; the source sits at 0, 0, so rc
    // means the same pixels on both.
    cairo_set_operator(crTarget, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(crTarget, m_surface, 0, 0);
    cairo_rectangle(crTarget, rc.left, rc.top, rc.Width(), rc.Height());
    cairo_fill(crTarget);
    cairo_restore(crTarget);
}

BOOL CImageSurface::WritePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<CImageSurface> CImageSurface::ReadPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // cairo returns an error surface rather than null, and that surface still has to be destroyed.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    // Painting over the white new image turns any transparent PNG pixels white.
    auto out = std::make_unique<CImageSurface>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_set_source_surface(out->m_cr, png, 0, 0);
    cairo_paint(out->m_cr);
    cairo_surface_destroy(png);
    return out;
}

// Page size in points: 2480 pixels at 300 dpi give 2480 × 72 / 300 = 595.2.
CPdfSurface::CPdfSurface(const std::string& path, CSize sizeDevice, double dpi)
    : m_surface(cairo_pdf_surface_create(path.c_str(), sizeDevice.cx * 72.0 / dpi, sizeDevice.cy * 72.0 / dpi)),
      m_cr(cairo_create(m_surface)) {
    cairo_scale(m_cr, 72.0 / dpi, 72.0 / dpi);
}

namespace {
// Returning success lets cairo go on writing; *pOut must outlive the surface.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

CPdfSurface::CPdfSurface(std::string* pOut, CSize sizeDevice, double dpi)
    : m_surface(cairo_pdf_surface_create_for_stream(AppendToString, pOut, sizeDevice.cx * 72.0 / dpi,
                                                    sizeDevice.cy * 72.0 / dpi)),
      m_cr(cairo_create(m_surface)) {
    cairo_scale(m_cr, 72.0 / dpi, 72.0 / dpi);
}

CPdfSurface::~CPdfSurface() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void CPdfSurface::NextPage() { cairo_show_page(m_cr); }

void CPdfSurface::Finish() {
    cairo_show_page(m_cr);
    cairo_surface_finish(m_surface);
}
