#pragma once
// Short one-line texts that a window draws again and again in one font: the cells of a report
// list. Laying a text out (itemising it, finding its fonts, shaping it) costs many times what
// drawing it does, and a repaint or a scroll shows mostly texts drawn before, so each text is
// laid out once per kind of target and its glyphs kept. The layouts are made as the toolkit
// makes those of its own text (its default font map, the target's font options) and the glyphs
// land where Pango's renderer puts them, so a cell looks the same as the toolkit's text beside
// it. The glyphs of a paint are gathered and shown together, a call per font and colour.

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Types.h"

typedef struct _cairo cairo_t;

class CCellTextPainter {
public:
    CCellTextPainter();
    ~CCellTextPainter();
    CCellTextPainter(const CCellTextPainter&) = delete;
    CCellTextPainter& operator=(const CCellTextPainter&) = delete;

    // The font as Pango describes it ("IPAPGothic 9"); another font drops the kept layouts.
    void SetFont(const std::string& description);
    // The target of the calls that follow, until End; it outlives them.
    void Begin(cairo_t* cr);
    // Shows what Draw gathered: after it the target is drawn over the texts.
    void End();

    // The text's logical box in whole pixels, as the toolkit measures it; inkInside tells that
    // no ink falls outside the box, so that a cell that holds the box needs no clip.
    struct Extent {
        int cx = 0;
        int cy = 0;
        bool inkInside = true;
    };
    Extent Measure(std::string_view utf8);
    // The text with its logical box's top left at (x, y) of the target's user space, in the
    // colour, cut at pClip's edges when one is given.
    void Draw(std::string_view utf8, int x, int y, COLORREF color, const RECT* pClip = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
