#pragma once
// A device context with GDI's meaning over a cairo context. CDC keeps GDI's mapping state (mode,
// window and viewport origins and extents) and converts every coordinate itself; cairo always
// works in device units with y down, so text and pictures stay upright and are never mirrored.
// Pens, brushes and fonts are selected as in GDI and the previous object is handed back.

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiConst.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;
class CPicture;

class CDC {
public:
    // cr draws in device units (y down) over sizeDevice device pixels at dpiX × dpiY; bPrinting
    // marks printer and print-preview contexts.
    CDC(cairo_t* cr, CSize sizeDevice, double dpiX, double dpiY, BOOL bPrinting);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    BOOL IsPrinting() const { return m_bPrinting; }
    cairo_t* GetSafeHdc() const { return m_cr; }

    // Mapping.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_map.nMode; }
    CPoint SetWindowOrg(int x, int y);
    CSize SetWindowExt(int cx, int cy);
    CPoint SetViewportOrg(int x, int y);
    CSize SetViewportExt(int cx, int cy);
    CPoint GetViewportOrg() const { return m_map.ptVpOrg; }
    void LPtoDP(POINT* pts, int nCount = 1) const;
    void LPtoDP(RECT* rc) const;
    void DPtoLP(POINT* pts, int nCount = 1) const;
    void DPtoLP(RECT* rc) const;
    // Device units per logical unit on each axis (negative where the axes point opposite ways).
    double GetScaleX() const;
    double GetScaleY() const;

    // Saves the mapping, the selected objects and the attributes; RestoreDC(-1) takes the last.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Objects.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    static CGdiObject* GetStockObject(int nIndex);
    // A rectangular region in device units; NULL removes the clip.
    int SelectClipRgn(CRgn* pRgn);
    // The clip rectangle (or the whole device) in logical units.
    int GetClipBox(RECT* lpRect) const;

    // Attributes.
    COLORREF SetTextColor(COLORREF cr);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_bkMode; }
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_rop2; }

    // Drawing, virtual so that a recording context can log each call.
    virtual CPoint MoveTo(int x, int y);
    virtual BOOL LineTo(int x, int y);
    virtual BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // The corner ellipse's width and height are its diameters, in logical units.
    virtual BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    virtual BOOL Ellipse(int x1, int y1, int x2, int y2);
    // Fills with the colour and leaves it as the background colour.
    virtual void FillSolidRect(const RECT* lpRect, COLORREF clr);
    virtual void FillRect(const RECT* lpRect, CBrush* pBrush);
    virtual BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    // Always inverts: drawing the same focus rectangle twice removes it.
    virtual void DrawFocusRect(const RECT* lpRect);
    virtual COLORREF SetPixel(int x, int y, COLORREF crColor);
    virtual BOOL TextOut(int x, int y, const CString& str);
    virtual CSize GetTextExtent(const CString& str) const;
    // The same ink as, for every dx and every dy of offsets and for each line in order,
    // TextOut(line.x + dx, line.y + dy, line.text) in the text colour; the text is rendered once
    // and its mask stamped at every offset, one axis after the other (edge pixels keep the
    // strongest stamp's coverage rather than adding up).
    struct TextLine {
        CPoint pt;
        CString text;
    };
    virtual void TextOutStamped(const std::vector<TextLine>& lines, const std::vector<int>& offsets);
    // The picture stretched into rcDest (logical units, any edge order), upright, with its
    // alpha multiplied by dAlpha.
    virtual void DrawPicture(const CPicture& picture, const RECT& rcDest, double dAlpha);

    // Told the device rectangle that each drawing call may have changed (for presenting a back
    // buffer after drawing outside a paint).
    void SetChangeListener(std::function<void(const CRect&)> fn) { m_onChange = std::move(fn); }

protected:
    struct Mapping {
        int nMode = MM_TEXT;
        CPoint ptWinOrg, ptVpOrg;
        CSize szWinExt{1, 1}, szVpExt{1, 1};
    };
    struct State {
        Mapping map;
        CPen* pPen;
        CBrush* pBrush;
        CFont* pFont;
        COLORREF textColor, bkColor;
        int bkMode, rop2;
    };
    const CPen& Pen() const { return m_pen; }
    const CBrush& Brush() const { return m_brush; }
    const CFont& Font() const { return m_font; }
    CPoint CurrentPosition() const { return m_ptCur; }

private:
    void DevicePoint(int x, int y, double& dx, double& dy) const;
    CPoint ToDevice(int x, int y) const;
    CRect ToDeviceRect(int x1, int y1, int x2, int y2) const;
    double PenDeviceWidth() const;
    void ApplyPen();
    void PaintPath(COLORREF color, bool bStroke);
    void XorPath(COLORREF color, bool bStroke);
    void Changed(double x1, double y1, double x2, double y2);
    // The layout of str in the selected font: for measuring, or for drawing on crDraw with its
    // current matrix.
    PangoLayout* PrepareLayout(const CString& str, cairo_t* crDraw = nullptr) const;
    double TextAngle() const;
    static void SetSource(cairo_t* cr, COLORREF c);
    // Whether cr draws into pixels of memory (a back buffer), where XOR and stamping work.
    static bool IsImage(cairo_t* cr);

    cairo_t* m_cr;
    CSize m_sizeDevice;
    double m_dpiX, m_dpiY;
    BOOL m_bPrinting;
    Mapping m_map;
    CPen* m_pPenSel;
    CBrush* m_pBrushSel;
    CFont* m_pFontSel;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_rop2 = R2_COPYPEN;
    CPoint m_ptCur;
    BOOL m_bClip = FALSE;
    CRect m_rcClip;
    std::vector<State> m_saved;
    std::function<void(const CRect&)> m_onChange;
    struct Text;
};
