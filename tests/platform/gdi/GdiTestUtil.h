#pragma once
// Small helpers shared by the drawing tests: a device context over an image, and where ink lies.

#include <memory>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"

struct ImageDC {
    CImageSurface image;
    CDC dc;
    ImageDC(int cx, int cy, double dpi = 254.0, BOOL bPrinting = FALSE)
        : image(cx, cy), dc(image.GetContext(), CSize(cx, cy), dpi, dpi, bPrinting) {}
};

// Bounding box (device pixels, right/bottom exclusive) of every pixel that is not white; empty
// when there is none.
inline CRect InkBox(const CImageSurface& img) {
    CRect box(img.GetSize().cx, img.GetSize().cy, 0, 0);
    for (int y = 0; y < img.GetSize().cy; ++y)
        for (int x = 0; x < img.GetSize().cx; ++x)
            if (img.GetPixel(x, y) != RGB(255, 255, 255)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    if (box.IsRectEmpty()) return CRect();
    return box;
}
