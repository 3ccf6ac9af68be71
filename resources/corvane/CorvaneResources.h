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

// The view's form, the send-option dialog and the shortcut menu (ViewForms.cpp).
std::vector<DialogRes> ViewDialogs();
std::vector<MenuRes> ViewMenus();
// The pictures of the contents list's row icons 0 to 8, by image index.
const char* ContentsIconImage(int index);

}  // namespace corvane
