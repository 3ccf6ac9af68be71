#pragma once
// A device context that records its drawing calls, in logical units, instead of drawing them, so
// that a test can check a drawing sequence's arithmetic exactly. Text is measured as the real
// device measures it unless the test installs a measure of its own.

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"

typedef struct _cairo_surface cairo_surface_t;

struct CDrawCall {
    std::string op;     // "TextOut", "LineTo", "Rectangle", "RoundRect", "Ellipse", "FillSolidRect",
                        // "FillRect", "PatBlt", "DrawFocusRect", "SetPixel", "DrawPicture"
    CRect rc;           // the call's logical coordinates; LineTo: from (left, top) to (right, bottom)
    CString text;       // TextOut
    LOGFONT font{};     // TextOut: the selected font (lfHeight as drawn)
    BOOL bDefaultFont = FALSE;
    COLORREF color = 0; // TextOut: text colour; lines and outlines: pen colour; fills: fill colour
    int nPenStyle = 0, nPenWidth = 0;
    BOOL bBrushNull = TRUE;
    COLORREF brush = 0;
    int nBkMode = 0;
    COLORREF bk = 0;
    int nRop2 = 0;
    double dAlpha = 1.0; // DrawPicture
    CSize sizePicture;   // DrawPicture: the picture's pixels as drawn (after any turn)
};

// The small surface that text measuring needs; nothing is drawn on it. A base so that it exists
// before the CDC that uses it.
struct CMeasuringSurface {
    CMeasuringSurface();
    ~CMeasuringSurface();
    CMeasuringSurface(const CMeasuringSurface&) = delete;
    CMeasuringSurface& operator=(const CMeasuringSurface&) = delete;
    cairo_surface_t* m_measureSurface;
    cairo_t* m_measureCr;
};

class CRecordingDC : private CMeasuringSurface, public CDC {
public:
    explicit CRecordingDC(BOOL bPrinting, CSize sizeDevice = CSize(2480, 3508), double dpi = 300);
    ~CRecordingDC() override;

    // Width and height in logical units of a text in the selected font.
    using Measure = std::function<CSize(const CString& text, const LOGFONT& font)>;
    void SetMeasure(Measure fn) { m_measure = std::move(fn); }

    std::vector<CDrawCall> calls;
    // The calls of one kind, in order.
    std::vector<CDrawCall> Calls(const std::string& op) const;

    BOOL LineTo(int x, int y) override;
    BOOL Rectangle(int x1, int y1, int x2, int y2) override;
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) override;
    BOOL Ellipse(int x1, int y1, int x2, int y2) override;
    void FillSolidRect(const RECT* lpRect, COLORREF clr) override;
    void FillRect(const RECT* lpRect, CBrush* pBrush) override;
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) override;
    void DrawFocusRect(const RECT* lpRect) override;
    COLORREF SetPixel(int x, int y, COLORREF crColor) override;
    BOOL TextOut(int x, int y, const CString& str) override;
    CSize GetTextExtent(const CString& str) const override;
    // Logged as the TextOut calls it stands for.
    void TextOutStamped(const std::vector<TextLine>& lines, const std::vector<int>& offsets) override;
    void DrawPicture(const CPicture& picture, const RECT& rcDest, double dAlpha) override;

private:
    CDrawCall Call(const char* op, CRect rc) const;
    Measure m_measure;
};
