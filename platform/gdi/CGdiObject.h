#pragma once
// The drawing objects a CDC selects: pens, brushes, fonts and rectangular regions. They are plain
// values; a CDC copies what it needs when one is selected and hands back the previous object.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/gdi/GdiConst.h"

class CGdiObject {
public:
    enum class Type { pen, brush, font, region };
    explicit CGdiObject(Type t) : m_type(t) {}
    virtual ~CGdiObject() = default;
    Type GetObjectType() const { return m_type; }

private:
    Type m_type;
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Type::pen) {}
    CPen(int nPenStyle, int nWidth, COLORREF crColor) : CPen() { CreatePen(nPenStyle, nWidth, crColor); }
    // nWidth is in logical units and scales with the mapping; 0 is one device pixel.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
        m_nStyle = nPenStyle;
        m_nWidth = nWidth;
        m_color = crColor;
        return TRUE;
    }
    int m_nStyle = PS_SOLID;
    int m_nWidth = 0;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Type::brush) {}
    explicit CBrush(COLORREF crColor) : CBrush() { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor) {
        m_bNull = FALSE;
        m_color = crColor;
        return TRUE;
    }
    BOOL m_bNull = TRUE;
    COLORREF m_color = 0;
};

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(Type::font) {}
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont) {
        m_logfont = *lpLogFont;
        m_bDeviceDefault = FALSE;
        return TRUE;
    }
    LOGFONT m_logfont{};
    // The device's own font: a fixed size in device pixels that no mapping changes.
    BOOL m_bDeviceDefault = FALSE;
};

// Only rectangular regions, in device units as GDI keeps them.
class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(Type::region) {}
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) {
        m_rect = CRect(x1, y1, x2, y2);
        m_rect.NormalizeRect();
        return TRUE;
    }
    BOOL CreateRectRgnIndirect(const RECT* lpRect) {
        return CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    CRect m_rect;
};
