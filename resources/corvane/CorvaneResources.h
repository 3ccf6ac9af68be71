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
};

const ResourceSet& Resources();

}  // namespace corvane
