#pragma once
// A list of equal-sized row icons for the report lists. Images are added from bitmaps with a mask
// colour: every pixel of exactly that colour (the programs pass black) is transparent when the
// list draws the icon. A bitmap wider than one image is a strip and adds one image per cell.

#include <wx/bitmap.h>
#include <wx/imaglist.h>

#include "platform/base/Types.h"

enum : UINT {
    ILC_MASK = 0x0001,
    ILC_COLOR8 = 0x0008,
};

class CImageList {
public:
    // nFlags, nInitial and nGrow only size storage on the other desktop; wx grows as needed.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Empties the list; Create may be called again. The list controls showing it stay attached.
    BOOL DeleteImageList();
    // The index of the first image added, -1 when the bitmap is empty or the list not created.
    int Add(const wxBitmap& bitmap, COLORREF crMask);
    int GetImageCount() const { return m_images.GetImageCount(); }

    wxImageList* GetWxImageList() { return &m_images; }

private:
    wxImageList m_images;
    int m_cx = 0;
    int m_cy = 0;
    bool m_bCreated = false;
};
