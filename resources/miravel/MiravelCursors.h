#pragma once
// The tool modes' cursors: the picture of each (32 × 32, black on a white edge, among the
// program's images) and its hot spot in pixels from the top left.

#include "platform/base/Types.h"

namespace miravel {

struct CursorPicture {
    UINT id;
    const char* image;
    int xHotSpot, yHotSpot;
};

inline constexpr CursorPicture kCursorPictures[] = {
    {346, "cursor_cross", 6, 6},        // adding frames, text areas and tables: the cross's centre
    {347, "cursor_pencil", 2, 29},      // drawing ruled lines: the pencil's tip
    {348, "cursor_arrow_down", 7, 29},  // over a ruled line to edit: the arrow's tip
};

}  // namespace miravel
