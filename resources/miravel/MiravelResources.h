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

    // The property sheet pane, its four pages and the dialogs they open (FormDialogs.cpp).
    IDD_TEMPLATE_FORM = 101,
    IDD_KEISENN_HYOU = 103,
    IDD_ETC_PAGE = 107,
    IDD_TEXTRECT_AUTO_ADD = 143,
    IDD_LABEL_SHEET_PAGE = 155,
    IDD_KEISENN_PAGE = 156,
    IDD_TEXTRECT_PAGE = 157,
    IDC_CHANGE = 1000,
    IDC_ROWS = 1014, IDC_ROWS_SPIN = 1015,
    IDC_COLS = 1016, IDC_COLS_SPIN = 1017,
    IDC_SHEET_HEIGHT = 1048, IDC_SHEET_HEIGHT_SPIN = 1049,
    IDC_SHEET_WIDTH = 1050, IDC_SHEET_WIDTH_SPIN = 1051,
    IDC_LIST = 1052,
    IDC_HEIGHT = 1054, IDC_HEIGHT_SPIN = 1055,
    IDC_WIDTH = 1056, IDC_WIDTH_SPIN = 1057,
    IDC_POS_X = 1058, IDC_POS_X_SPIN = 1059,
    IDC_POS_Y = 1060, IDC_POS_Y_SPIN = 1061,
    IDC_ADD = 1062,
    IDC_DELETE = 1063,
    IDC_MARGIN_TOP = 1074, IDC_MARGIN_TOP_SPIN = 1075,
    IDC_MARGIN_BOTTOM = 1076, IDC_MARGIN_BOTTOM_SPIN = 1077,
    IDC_MARGIN_LEFT = 1078, IDC_MARGIN_LEFT_SPIN = 1079,
    IDC_MARGIN_RIGHT = 1080, IDC_MARGIN_RIGHT_SPIN = 1081,
    IDC_PREVIEW = 1098,
    IDC_SIDE_RIGHT = 1099,
    IDC_KIND = 1100,
    IDC_SHEET_FRAME = 1101,
    IDC_APPLY_PAGES = 1102,
    IDC_VERTICAL_TITLE = 1103,
    IDC_VERTICAL_CONTENTS = 1104,
    IDC_PRINT_FRAME_TITLE = 1106,
    IDC_PRINT_FRAME_CONTENTS = 1107,
    IDC_ROUND_CORNER_TITLE = 1108,
    IDC_ROUND_CORNER_CONTENTS = 1111,
    IDC_AUTO_ADD = 1112,
    IDC_PRINT_KEISENN_CONTENTS = 1120,
    IDC_PRINT_KEISENN_TITLE = 1121,
    IDC_SIDE_LEFT = 1136,
    IDC_END_X = 1140, IDC_END_X_SPIN = 1141,
    IDC_END_Y = 1142, IDC_END_Y_SPIN = 1143,
    IDC_SIDE_TOP = 1200,
    IDC_SIDE_BOTTOM = 1201,
    IDC_CELL_TEXTRECT = 1400,
    IDC_ROW_LABEL = 1406,
    IDC_GAP_V = 1408, IDC_GAP_V_SPIN = 1409,
    IDC_GAP_H = 1410, IDC_GAP_H_SPIN = 1411,
};

// dialogs followed by the templates of the property sheet pane and its dialogs.
std::vector<DialogRes> WithFormDialogs(std::vector<DialogRes> dialogs);

const ResourceSet& Resources();

}  // namespace miravel
