#pragma once
// Static controls of dialog templates (bitmaps, etched and black frames, invisible placeholders)
// and the paint of the window that holds them, drawn through CDC. A frame covers nothing: the
// window's own drawing (swatches, previews) goes first and the frames are drawn over it, as a
// frame static draws only its border over what its dialog painted.

#include <functional>

#include <wx/window.h>

#include "platform/base/Geometry.h"

class CDC;
struct DlgControlRes;

class CStaticFrame : public wxWindow {
public:
    enum Style { etched, black, invisible };
    CStaticFrame(wxWindow* pParent, int nID, const wxPoint& pos, const wxSize& size, Style style);

    // The wx window stays hidden so that it never covers its parent's drawing; showing it only
    // decides whether the parent's paint draws its border.
    bool Show(bool show = true) override;
    bool AcceptsFocus() const override { return false; }
    bool IsVisibleFrame() const { return m_bVisible; }
    Style GetStyle() const { return m_style; }

    // Draws the border on dc, a CDC over the parent's client area in MM_TEXT pixels.
    void DrawFrame(CDC& dc) const;

private:
    Style m_style;
    bool m_bVisible;
};

// The control of a template line of kind bitmap, etchedframe, blackframe or placeholder, at pos
// and size in pParent's client pixels. A bitmap takes its XPM picture's own size; a named picture
// fills size.
wxWindow* CreateStatic(wxWindow* pParent, const DlgControlRes& c, const wxPoint& pos, const wxSize& size);

// The window's paint through CDC: onPaint draws on a CDC over wnd's client area in MM_TEXT pixels
// (a swatch at the rectangle of its placeholder, a preview inside its frame); the visible frames
// among wnd's children are drawn over it. Replaces an earlier handler.
void SetPaintHandler(wxWindow& wnd, std::function<void(CDC&)> onPaint);

// What wnd's paint draws, on dc (a CDC over wnd's client area, or over an image of its size): the
// handler, then the visible frames. The paint runs it on a CDC over the window.
void PaintWindow(wxWindow& wnd, CDC& dc);

// item's window rectangle in host's client pixels, as its screen rectangle converted with the
// host's ScreenToClient; for a hidden placeholder too.
CRect GetItemRect(const wxWindow& host, const wxWindow& item);
