#pragma once
// What the label editor's dialogs share: colour swatches, the colour choice, the fitting of a
// picture into a preview and the preview's drawing, and small control helpers.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CBrush;
class CControlHost;
class CDC;
class wxWindow;

namespace tessaly {

// Where a picture of nWidth × nHeight pixels is drawn in rcPreview: unscaled and centred when it
// fits, else scaled down to the full width or height, keeping its proportions, and centred.
CRect FitPictureRect(int nWidth, int nHeight, const CRect& rcPreview);

// The picture of strPath fitted into rcPreview, its alpha multiplied by (100 - nTransparency) / 100
// and, with pKey, the pixels of exactly that colour left out. Nothing when the path is empty or
// no picture. Decoded on every draw, so a file changed on disk shows as it is now.
void DrawPicturePreview(CDC& dc, const CString& strPath, const CRect& rcPreview, int nTransparency,
                        const COLORREF* pKey);

// A swatch: the rectangle of placeholder nID drawn with the default pen and brush.
void DrawSwatch(CDC& dc, const CControlHost& host, int nID, const CBrush& brush);

// The rectangle of control nID in the host window's client pixels.
CRect ItemRect(const CControlHost& host, int nID);

// The colour dialog on clr with the custom colours open; TRUE and clr changed on OK.
BOOL ChooseColor(COLORREF& clr, wxWindow* pParent);

// An edit shows nValue in plain decimal (its change notification fires).
void SetDlgItemInt(CControlHost& host, int nID, int nValue);
// Enables or disables control nID.
void EnableItem(CControlHost& host, int nID, bool bEnable);
// Repaints the host window at once.
void RepaintNow(CControlHost& host);

}  // namespace tessaly
