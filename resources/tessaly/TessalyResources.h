#pragma once
// Tessaly's resources: menus, accelerators, toolbar, strings, the About box, icons and cursors.

#include "platform/ui/CResources.h"

namespace tessaly {

enum : UINT {
    IDR_MAINFRAME = 128,
    IDD_ABOUTBOX = 100,
    IDP_OLE_INIT_FAILED = 200,
    ID_INDICATOR_XY = 202,
    ID_INDICATOR_RECT = 130,
    ID_INDICATOR_TEMPLATE = 131,

    // Commands of the File menu.
    ID_FILE_OPEN_TEMPLATE = 156,
    ID_FILE_CREATE_TEMPLATE = 155,

    // Commands of the Edit menu: snapping to the grid.
    ID_EDIT_GRID_NONE = 360,
    ID_EDIT_GRID_1MM = 361,
    ID_EDIT_GRID_5MM = 362,
    ID_EDIT_GRID_10MM = 363,

    // Commands of the Label sheet menu.
    ID_LABELSHEET_BACKGROUND = 152,
    ID_LABEL_IMAGE_ROTATE_RIGHT_TITLE = 261,
    ID_LABEL_IMAGE_ROTATE_RIGHT_CONTENTS = 222,
    ID_LABEL_IMAGE_ROTATE_LEFT_TITLE = 223,
    ID_LABEL_IMAGE_ROTATE_LEFT_CONTENTS = 224,
    ID_LABELSHEET_ADJUST = 214,

    // Commands of the Text menu.
    ID_TEXT_FONT = 136,
    ID_TEXT_COLOR = 211,
    ID_TEXT_ITALIC = 215,
    ID_TEXT_BOLD = 216,
    ID_TEXT_STRIKEOUT = 251,
    ID_TEXT_UNDERLINE = 213,
    ID_TEXT_ALIGN_LEFT = 137,
    ID_TEXT_ALIGN_CENTER = 138,
    ID_TEXT_ALIGN_RIGHT = 139,
    ID_TEXT_ROTATE_RIGHT = 140,
    ID_TEXT_ROTATE_LEFT = 186,
    ID_TEXT_HUCHIDORI = 141,
    ID_RECEIVE_DATABASE = 184,

    // Commands of the Text area menu.
    ID_AREA_BACKGROUND = 157,
    ID_AREA_IMAGE_ROTATE_RIGHT = 226,
    ID_AREA_IMAGE_ROTATE_LEFT = 227,
    ID_AREA_FRAME = 160,
    ID_AREA_ALIGN_LEFT = 170,
    ID_AREA_ALIGN_CENTER = 171,
    ID_AREA_ALIGN_RIGHT = 172,
    ID_AREA_ALIGN_TOP = 173,
    ID_AREA_ALIGN_MIDDLE = 174,
    ID_AREA_ALIGN_BOTTOM = 175,
    ID_AREA_SAME_HEIGHT = 177,
    ID_AREA_SAME_WIDTH = 176,
    ID_AREA_SAME_SIZE = 178,
    ID_AREA_FIT_IMAGE_KEEP_HEIGHT = 180,
    ID_AREA_FIT_IMAGE_KEEP_WIDTH = 181,
    ID_AREA_ROTATE_RIGHT = 252,
    ID_AREA_ROTATE_LEFT = 253,
    ID_AREA_ADJUST = 183,

    // Commands of the Ruled lines menu.
    ID_KEISENN_ADJUST = 217,

    // Commands of the View menu.
    ID_VIEW_EDIT_MODE = 228,
    ID_VIEW_PREVIEW_MODE = 229,
    ID_VIEW_GRID = 153,
    ID_VIEW_LABEL_NUMBER = 189,
    ID_VIEW_AREA_NUMBER = 161,
    ID_VIEW_KEISENN_NUMBER = 144,
    ID_VIEW_ZOOM_IN = 164,
    ID_VIEW_ZOOM_OUT = 165,

    // Commands of the Settings menu.
    ID_SETTING_PRINT = 163,
    ID_SETTING_TEST_PRINT = 166,

    // The label text pane (form 201), the sheet-setting pane (form 143) and the edit-mode
    // question (dialog 206).
    IDD_LABEL_DATA_EDIT = 201,
    IDC_RECEIVE_DATABASE = 1029,
    IDC_DISPLAY_LAYER = 1180,
    IDC_LABEL_KIND = 1152,
    IDC_TEXT = 1001,
    IDC_LAYER = 1109,
    IDC_LAYER_SPIN = 1110,
    IDC_ADD_TEXT = 1003,
    IDC_CHANGE_TEXT = 1010,
    IDC_DELETE_TEXT = 1005,
    IDC_TEXT_LIST = 1004,
    IDB_TEXT_PLAIN = 207,
    IDB_TEXT_BGCOLOR = 208,
    IDB_TEXT_BGIMAGE = 209,
    IDD_LABEL_SHEET_SETTING = 143,
    IDC_ROWS_TITLE = 1014,
    IDC_ROWS_TITLE_SPIN = 1015,
    IDC_COLS_TITLE = 1016,
    IDC_COLS_TITLE_SPIN = 1017,
    IDC_ROWS_CONTENTS = 1018,
    IDC_ROWS_CONTENTS_SPIN = 1019,
    IDC_COLS_CONTENTS = 1020,
    IDC_COLS_CONTENTS_SPIN = 1122,
    IDC_LABEL_NO_TITLE = 1037,
    IDC_LABEL_NO_TITLE_SPIN = 1038,
    IDC_LABEL_NO_CONTENTS = 1039,
    IDC_LABEL_NO_CONTENTS_SPIN = 1040,
    IDD_EDIT_MODE = 206,
    IDC_EDIT_MODE_STANDARD = 1145,
    IDC_EDIT_MODE_ALL_LABEL = 1146,
    IDB_EDIT_MODE = 231,

    // Commands of the sheet's context menu: the picked text area.
    ID_AREA_COPY = 204,
    ID_AREA_PASTE = 151,
    ID_AREA_DELETE = 203,

    // The label sheet view's context menu and its cursor over a ruled line.
    IDR_CONTEXT_MENU = 148,
    IDC_KEISENN = 348,
};

const ResourceSet& Resources();
// The templates of the two panes and of the edit-mode question, and the question's picture.
std::vector<DialogRes> PaneDialogs();
std::vector<BitmapRes> PaneBitmaps();

}  // namespace tessaly
