/*
 * Cuts bitmaps into cells of the size Create fixed and keeps each cell, masked, in a wxImageList;
 * Add and DeleteImageList refuse to work until Create has run, and DeleteImageList clears that
 * state again.
 */
#include "platform/ui/controls/CImageList.h"

#include <algorithm>

#include <wx/image.h>

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    (void)nFlags;
    (void)nGrow;
    // Bad sizes are refused before anything is destroyed, so an existing list stays as it was.
    if (cx <= 0 || cy <= 0) return FALSE;
    m_images.Destroy();
    m_images.Create(cx, cy, true, nInitial);
    m_cx = cx;
    m_cy = cy;
    m_bCreated = true;
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_bCreated) return FALSE;
    m_images.RemoveAll();
    m_bCreated = false;
    return TRUE;
}

int CImageList::Add(const wxBitmap& bitmap, COLORREF crMask) {
    if (!m_bCreated || !bitmap.IsOk() || bitmap.GetWidth() < m_cx) return -1;
    const wxImage strip = bitmap.ConvertToImage();
    // Only whole cells count: a 50-pixel strip with cx 16 gives 3 images, and its last 2 pixel
    // columns are dropped.
    const int count = strip.GetWidth() / m_cx;
    int first = -1;
    for (int i = 0; i < count; ++i) {
        wxImage cell = strip.GetSubImage(wxRect(i * m_cx, 0, m_cx, std::min(m_cy, strip.GetHeight())));
        // A strip shorter than cy is padded at the bottom with the mask colour, so the padding
        // draws transparent.
        if (cell.GetHeight() < m_cy) cell.Resize(wxSize(m_cx, m_cy), wxPoint(0, 0), GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
        // An alpha channel wins over the mask colour when wx draws; the icons are opaque
        // except where the mask colour says.
        if (cell.HasAlpha()) cell.ClearAlpha();
        cell.SetMaskColour(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
        const int index = m_images.Add(wxBitmap(cell));
        if (first < 0) first = index;
    }
    return first;
}
