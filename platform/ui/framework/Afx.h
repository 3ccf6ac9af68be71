#pragma once
// The framework's shared vocabulary: its command and string ids, message-box flags and results,
// window-style words the frames pass on, the text conversion at the wx boundary, and the
// platform initialisation calls that have nothing to do on this desktop.

#include <cstdint>
#include <filesystem>

#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/ui/core/CommandIds.h"

#include <wx/string.h>

// Command, string and window ids the framework owns (57344 and up); the programs' own are lower.
enum : UINT {
    ID_SEPARATOR = 0,
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE4 = 57619,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    AFX_IDW_TOOLBAR = 59392,
    AFX_IDW_STATUS_BAR = 59393,
    AFX_IDW_DOCKBAR_TOP = 59419,
    AFX_IDW_PANE_FIRST = 59648,
};

// Undo and Redo live with the document base (platform/ui/core/CommandIds.h).

// Message boxes.
enum : UINT {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_TYPEMASK = 0x0F,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Window, bar and show words of the frames. Only the bits wx can honour mean anything; the others
// are kept so that the frames read as their creation steps are written.
enum : DWORD {
    WS_CHILD = 0x0001,
    WS_VISIBLE = 0x0002,
    WS_TABSTOP = 0x0004,
    WS_THICKFRAME = 0x0040,   // the sizing border
    WS_MAXIMIZEBOX = 0x0200,
    WS_OVERLAPPEDWINDOW = 0x0FF0,
    TBSTYLE_FLAT = 0x0800,
    CBRS_TOP = 0x1000,
    CBRS_BOTTOM = 0x2000,
    CBRS_ALIGN_ANY = 0xF000,
    CBRS_GRIPPER = 0x10000,
    CBRS_TOOLTIPS = 0x20000,
    CBRS_FLYBY = 0x40000,
    CBRS_SIZE_DYNAMIC = 0x80000,
    WS_EX_CONTROLPARENT = 0x00010000,  // an extended style word
};
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5 };

// Command ids as wx sees them. wx takes menu and tool ids below 0x8000 only; the framework's ids
// (57344 and up) and the programs' highest (32790 and up) are folded down by 0x8000. The ids in
// use never meet after folding: the programs' own lie between 100 and 0x8000 + 100.
constexpr int WxId(UINT id) { return static_cast<int>(id >= 0x8000 ? id - 0x8000 : id); }
constexpr UINT CmdId(int wxId) {
    return wxId >= 24576 || (wxId >= 0 && wxId < 100) ? static_cast<UINT>(wxId) + 0x8000 : static_cast<UINT>(wxId);
}

// Text at the wx boundary: CString holds code page 932, wx holds Unicode.
wxString ToWx(const CString& s);
CString FromWx(const wxString& s);

inline wxString Utf8ToWx(const char* utf8) { return wxString::FromUTF8(utf8); }

// A file-system path at the wx boundary, exact both ways: the file system's names are UTF-8 here,
// as the toolkit's file choosers and drops give them.
wxString PathToWx(const std::filesystem::path& path);
std::filesystem::path PathFromWx(const wxString& s);

// The message box with the application name as caption. Goes through the installed driver, so a
// test answers it instead of a user.
int AfxMessageBox(const CString& text, UINT flags = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT flags = MB_OK, UINT helpId = UINT(-1));

// "%1" and "%2" in a framework text replaced by the arguments.
CString AfxFormatString(const char* utf8Text, const CString& a1, const CString& a2 = {});

// Platform services the start-up sequences call; nothing here needs them, so they succeed.
void InitCommonControls();
BOOL AfxOleInit();
void AfxEnableControlContainer();
BOOL AfxInitRichEdit2();

// The picture library's start-up and shut-down: pictures are decoded by gdk-pixbuf, which needs
// neither; the token is non-zero after a start-up, as the callers expect.
struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};
int GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(std::uintptr_t token);
