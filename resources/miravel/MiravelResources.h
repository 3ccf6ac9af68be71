#pragma once
// Miravel's resources: menus, accelerators, two toolbars, strings, the About box and icons.

#include "platform/ui/CResources.h"

namespace miravel {

enum : UINT {
    IDR_MAINFRAME = 128,
    IDR_DOCUMENT_ICON = 129,
    IDR_TOOLMODES = 340,
    IDD_ABOUTBOX = 100,
    IDP_OLE_INIT_FAILED = 180,
    ID_INDICATOR_XY = 181,
    ID_INDICATOR_RECT = 182,

    // Commands of the Edit menu: snapping to the grid.
    ID_EDIT_GRID_NONE = 360,
    ID_EDIT_GRID_1MM = 361,
    ID_EDIT_GRID_5MM = 362,
    ID_EDIT_GRID_10MM = 363,

    // Commands of the Label sheet menu: the label frames.
    ID_LABEL_ALIGN_LEFT = 170,
    ID_LABEL_ALIGN_CENTER = 171,
    ID_LABEL_ALIGN_RIGHT = 172,
    ID_LABEL_ALIGN_TOP = 173,
    ID_LABEL_ALIGN_MIDDLE = 174,
    ID_LABEL_ALIGN_BOTTOM = 175,
    ID_LABEL_SAME_HEIGHT = 177,
    ID_LABEL_SAME_WIDTH = 176,
    ID_LABEL_SAME_SIZE = 178,

    // Commands of the Text area menu.
    ID_AREA_ALIGN_LEFT = 166,
    ID_AREA_ALIGN_CENTER = 253,
    ID_AREA_ALIGN_RIGHT = 254,
    ID_AREA_ALIGN_TOP = 255,
    ID_AREA_ALIGN_MIDDLE = 256,
    ID_AREA_ALIGN_BOTTOM = 257,
    ID_AREA_SAME_HEIGHT = 260,
    ID_AREA_SAME_WIDTH = 261,
    ID_AREA_SAME_SIZE = 263,

    // Commands of the Ruled lines menu.
    ID_KEISENN_EQUAL_SPACE = 350,

    // Commands of the View menu.
    ID_VIEW_GRID = 135,
    ID_VIEW_LABEL_NUMBER = 189,
    ID_VIEW_AREA_NUMBER = 161,
    ID_VIEW_KEISENN_NUMBER = 144,
    ID_VIEW_ZOOM_IN = 164,
    ID_VIEW_ZOOM_OUT = 165,

    // Commands of the tool-mode toolbar.
    ID_MODE_ADD_LABEL = 32791,
    ID_MODE_EDIT_LABEL = 32797,
    ID_MODE_ADD_TEXTRECT = 32790,
    ID_MODE_EDIT_TEXTRECT = 32798,
    ID_MODE_DRAW_KEISENN = 32792,
    ID_MODE_KEISENN_HYOU = 32796,
    ID_MODE_EDIT_KEISENN = 32799,

    // The sheet view: its context menu with Delete, and the tool modes' cursors.
    IDR_CONTEXTMENU = 148,
    ID_DELETE = 139,
    IDC_CURSOR_CROSS = 346,
    IDC_CURSOR_PENCIL = 347,
    IDC_CURSOR_ARROW_DOWN = 348,
};

const ResourceSet& Resources();

}  // namespace miravel
