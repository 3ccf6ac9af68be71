#pragma once
// Everything of the framework that waits for a person: message boxes, file pickers, the colour and
// font pickers, the printer set-up and the print dialog. The program runs with the wx
// implementation; a test installs its own driver, which records each question and answers it, and
// puts the previous one back afterwards.

#include <string>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CPreviewFileDialog;
class wxPrintout;
class wxWindow;

// What a file picker is opened with.
struct FileRequest {
    bool bOpen;      // Open, else Save As
    CString filter;  // wx form: "Name (*.x)|*.x|..."; empty shows every file
    CString title;   // empty: the framework's "開く" or "名前を付けて保存"
};

// A font as the font picker shows and returns it.
struct FontChoice {
    std::string face;  // UTF-8: the picker may offer faces that code page 932 cannot name
    int nPointSize;    // tenths of a point; 0 when none is selected
    LONG lfWeight;     // 100..900, 400 normal, 700 bold
    bool bItalic;
};

class CUiDriver {
public:
    virtual ~CUiDriver() = default;

    // Returns IDOK, IDCANCEL, IDYES or IDNO for the buttons that flags asks for.
    virtual int MessageBox(const CString& text, const CString& caption, UINT flags) = 0;

    // A file picker. path (UTF-8) holds the proposed name on entry and the chosen path on return;
    // false on cancel.
    virtual bool FileDialog(const FileRequest& request, std::string& path) = 0;

    // Runs the open dialog with a preview until a button ends it: the wx driver shows it
    // (CPreviewFileDialog::RunModal), a test chooses files and presses buttons.
    virtual void PreviewFileDialog(CPreviewFileDialog& dlg) = 0;

    // The colour picker: color holds the preselected colour and takes the chosen one; custColors
    // are the 16 custom colours, shown and kept as the person edits them. False on cancel.
    virtual bool ColorDialog(COLORREF& color, COLORREF* custColors, bool bFullOpen) = 0;

    // The font picker, opened on font and returning the chosen one there; false on cancel.
    virtual bool FontDialog(FontChoice& font) = 0;

    // The printer set-up; false when cancelled.
    virtual bool PrintSetup() = 0;

    // Runs a print job, with the print dialog first when bPrompt, on the printer that the set-up
    // chose; false when cancelled or failed.
    virtual bool Print(wxPrintout& printout, bool bPrompt) = 0;

    // The window a picker opens above: the active one (so a dialog's own picker stacks over
    // it), else the main window.
    static wxWindow* DialogParent();

    // Installs a driver (nullptr: the wx one) and returns the previous one.
    static CUiDriver* Install(CUiDriver* driver);
    static CUiDriver& Current();
};
