#pragma once
// Corvane's resources: menus, accelerators, toolbar with captions, strings, the About box, icons.

#include "platform/ui/CResources.h"

namespace corvane {

enum : UINT {
    IDR_MAINFRAME = 128,
    IDD_ABOUTBOX = 100,
    IDP_OLE_INIT_FAILED = 180,

    // Commands of the File menu.
    ID_FILE_START_LABEL_EDITOR = 150,
    ID_FILE_OUTPUT_CSV = 163,
    ID_OUTPUT_TEXT_ALL = 141,
    ID_OUTPUT_TEXT_TAPE_LIST = 140,
    ID_OUTPUT_TEXT_SELECTED_TAPE = 142,
    ID_PRINT_LIST_ALL = 144,
    ID_PRINT_LIST_TAPE_LIST = 143,
    ID_PRINT_LIST_SELECTED_TAPE = 145,

    // Commands of the Edit menu.
    ID_VIDEOTAPE_ADD = 156,
    ID_VIDEOTAPE_DELETE = 157,
    ID_VIDEOTAPE_CHANGE = 158,
    ID_VIDEOTAPE_SET_DEFAULT_ORDER = 162,
    ID_CONTENTS_ADD = 159,
    ID_CONTENTS_DELETE = 160,
    ID_CONTENTS_CHANGE = 161,
    ID_VIDEOTAPE_SEARCH = 136,
    ID_OPEN_LABEL_FILE = 153,
    ID_OPEN_CAPTURE_FILE = 182,
    ID_SEND_DATA = 152,

    // The tape, content and search dialogs and the memo's menu.
    IDD_VIDEOTAPE = 130,
    IDD_CONTENTS = 131,
    IDD_VIDEOTAPE_SEARCH = 135,
    IDB_VIDEOTAPE = 183,  // down the tape dialog's left edge
    IDB_CONTENTS = 212,   // across the content dialog's top
    IDR_MEMO_MENU = 220,
    ID_MEMO_UNDO = 216,
    ID_MEMO_CUT = 221,
    ID_MEMO_COPY = 211,
    ID_MEMO_PASTE = 213,
    ID_MEMO_DELETE = 214,
    ID_MEMO_SELECT_ALL = 215,
    IDC_TITLE = 1009,   // the content dialog's name
    IDC_MINUTES = 1011,
    IDC_MINUTES_SPIN = 1012,
    IDC_RATING = 1013,
    IDC_DATE = 1014,
    IDC_GENRE = 1016,
    IDC_REMARKS = 1017,
    IDC_REC_MODE = 1018,
    IDC_MANAGE_NO = 1019,
    IDC_KEY_FIELD1 = 1023,
    IDC_KEYWORD1 = 1024,
    IDC_GRADE = 1029,
    IDC_MAKER = 1030,
    IDC_PRODUCT = 1031,
    IDC_REC_MODE2 = 1032,
    IDC_SOURCE = 1033,
    IDC_AUDIO = 1034,
    IDC_KIND = 1035,
    IDC_AND = 1036,
    IDC_OR = 1037,
    IDC_RATING_TARGET = 1038,
    IDC_GENRE_TARGET = 1039,
    IDC_MODE_TARGET = 1040,
    IDC_LABEL_FILE = 1041,
    IDC_LABEL_FILE_BROWSE = 1042,
    IDC_TIME_TARGET = 1043,
    IDC_TIME_COMPARE = 1046,
    IDC_DATE_TARGET = 1047,
    IDC_DATE_RELATION = 1048,
    IDC_CAPTURE_FILE_BROWSE = 1056,
    IDC_CAPTURE_FILE = 1057,
    IDC_WATCH = 1105,
    IDC_STATE = 1106,
    IDC_CAPTURE = 1107,
    IDC_KEY_FIELD2 = 1108,
    IDC_KEYWORD2 = 1109,
    IDC_KEY_FIELD3 = 1110,
    IDC_KEYWORD3 = 1111,
    IDC_STATE_TARGET = 1112,

    // The catalogue's view: form 101, its shortcut menu 148 and the send-option dialog 217.
    IDD_CORVANE_FORM = 101,
    IDR_VIEW_POPUP = 148,
    IDD_SEND_DATA_OPTION = 217,
    ID_POPUP_OPEN_LABEL_FILE = 149,
    ID_POPUP_OPEN_CAPTURE_FILE = 173,
    ID_POPUP_SEND_DATA = 151,
    ID_CONTENTS_SET_WATCHED = 175,
    ID_CONTENTS_SET_NOT_WATCHED = 176,
    ID_CONTENTS_SET_NOT_CAPTURED = 177,
    ID_CONTENTS_SET_CAPTURED = 178,
    IDC_MEMO = 1002,
    IDC_TAPE_LIST = 1003,
    IDC_CONTENTS_LIST = 1004,
    IDC_USAGE_BAR = 1027,
    IDC_REC_TIME_STD = 1052,
    IDC_REC_TIME_3X = 1053,
    IDC_REC_TIME_5X = 1054,
    IDC_NOT_WATCHED = 1058,
    IDC_NOT_CAPTURED = 1130,
    IDC_SEND_TAPE_MANAGE_NO = 1060,
    IDC_SEND_TAPE_USE_TIME = 1062,
    IDC_SEND_TAPE_DATE = 1064,
    IDC_SEND_CONTENTS_TIME = 1066,
    IDC_SEND_CONTENTS_REC_MODE = 1067,
    IDC_TITLE_SEPARATE = 1069,
    IDC_SEND_CONTENTS_DATE = 1140,
    IDC_CONTENTS_SEPARATE = 1141,
    IDC_INCLUDE_TITLE_DATA = 1150,
};

const ResourceSet& Resources();

// The editing dialogs' templates, the memo's menu and the dialogs' pictures, added to the set.
void AddEditResources(ResourceSet& set);

// The view's form, the send-option dialog and the shortcut menu (ViewForms.cpp).
std::vector<DialogRes> ViewDialogs();
std::vector<MenuRes> ViewMenus();
// The pictures of the contents list's row icons 0 to 8, by image index.
const char* ContentsIconImage(int index);

}  // namespace corvane
