#pragma once
// A sheet rectangle (0.1 mm, y upward) as the rectangle lists and their fields of both sheet
// programs show and take it: X = left and Y = -top (downward), height = top - bottom, width =
// right - left.

#include "platform/base/Geometry.h"

struct CSheetRectFields {
    static constexpr int kSheetWidth = 2100;  // A4
    static constexpr int kSheetHeight = 2970;

    int nX = 0;
    int nY = 0;
    int nHeight = 0;
    int nWidth = 0;

    static CSheetRectFields Of(const CRect& rc) {
        return {rc.left, -rc.top, rc.top - rc.bottom, rc.right - rc.left};
    }
    CRect Rect() const { return CRect(nX, -nY, nX + nWidth, -nY - nHeight); }
    // X and Y from 1, height and width from nMinSize, none past the sheet.
    bool InRange(int nMinSize) const {
        const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
        return in(nX, 1, kSheetWidth) && in(nY, 1, kSheetHeight) && in(nHeight, nMinSize, kSheetHeight) &&
               in(nWidth, nMinSize, kSheetWidth);
    }
};
