#pragma once
// Surfaces a CDC can draw on without a window: an image in memory (the screen's back buffer,
// PNG files) and a PDF file.

#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class CImageSurface {
public:
    // An opaque image of cx × cy pixels, filled white.
    CImageSurface(int cx, int cy);
    ~CImageSurface();
    CImageSurface(const CImageSurface&) = delete;
    CImageSurface& operator=(const CImageSurface&) = delete;

    cairo_t* GetContext() const { return m_cr; }
    cairo_surface_t* GetSurface() const { return m_surface; }
    CSize GetSize() const { return m_size; }
    COLORREF GetPixel(int x, int y) const;
    // Copies rc of the image onto another context (a window's), both in device pixels.
    void Present(cairo_t* crTarget, const CRect& rc) const;
    BOOL WritePng(const std::string& path) const;
    // Pixels read back from a PNG file; NULL when it cannot be read.
    static std::unique_ptr<CImageSurface> ReadPng(const std::string& path);

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    CSize m_size;
};

class CPdfSurface {
public:
    // One page of sizeDevice pixels at dpi; the context's units are those pixels.
    CPdfSurface(const std::string& path, CSize sizeDevice, double dpi);
    // The same, the document's bytes appended to *pOut as cairo writes them.
    CPdfSurface(std::string* pOut, CSize sizeDevice, double dpi);
    ~CPdfSurface();
    CPdfSurface(const CPdfSurface&) = delete;
    CPdfSurface& operator=(const CPdfSurface&) = delete;
    cairo_t* GetContext() const { return m_cr; }
    // Ends the page; the drawing goes on on a new page of the same size.
    void NextPage();
    // Writes the file; the surface takes no more drawing.
    void Finish();

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};
