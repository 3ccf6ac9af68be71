#pragma once
// What GUI tests stand on: wx started once per test binary (under Xvfb), a driver that answers
// message boxes and file pickers from a script, prints on images and records every question, and
// a dialog driver.

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/image.h>

#include "platform/print/CPrintSpooler.h"
#include "platform/ui/controls/ContextMenu.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/dialogs/CUiDriver.h"
#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CWinApp.h"

class wxMenu;
class wxTopLevelWindow;

namespace uitest {

// Starts wx once; wx messages and assertion failures go to stderr, never to a dialog.
void EnsureWx();

// Runs pending events and idle handlers once, as the message loop would between two inputs.
void RunPendingEvents();

// What a shown window's client area looks like on the screen, once its pending paints ran.
wxImage CaptureClient(wxWindow* window);

// Types UTF-8 text into a control as key presses that GTK delivers to that control alone, so a
// test neither needs the keyboard focus nor types into another test's window on a shared display.
void TypeText(wxWindow* control, const char* utf8);

// The processes this one started that have not ended (one ended but not yet reaped writes
// nothing any more).
std::vector<int> RunningChildren();
// Waits, running the event loop, until no process this one started runs, at most bound; true
// when none runs. A test waits so before it removes the folder its children work in.
bool WaitUntilNoChildRuns(std::chrono::milliseconds bound);

// A fresh folder for a program test: made current, with the profile and the desktop files in it.
std::filesystem::path EnterTestHome(const std::string& name);

// A program started once for a test suite: wx running, a fresh home, the recording driver
// installed and InitInstance run. Start returns the main frame, or null when the start failed.
class RecordingDriver;
class RecordingSpooler;
class StartedProgram {
public:
    CFrameWnd* Start(CWinApp& app, const std::string& name);
    void Stop();
    const std::filesystem::path& Home() const { return dir_; }
    RecordingDriver* driver = nullptr;
    RecordingSpooler* spooler = nullptr;
    // A dialog that no DialogScript answers is dismissed, as Escape would, so a question the
    // program asks by itself never blocks a test; its caption is kept here.
    std::vector<std::string> dismissedDialogs;

private:
    CWinApp* app_ = nullptr;
    CDialog::Driver previousDialogDriver_;
    std::filesystem::path dir_;
};

// Starts the program for a test suite and finds its main frame, document and active view as the
// program's own classes; the frame gets the size given and is laid out. False when the start
// failed or any of the three is not of its class.
template <class Frame, class Doc, class View>
bool StartMainWindows(StartedProgram& program, CWinApp& app, const std::string& name, int cx, int cy,
                      Frame*& frame, Doc*& doc, View*& view) {
    frame = dynamic_cast<Frame*>(program.Start(app, name));
    if (!frame) return false;
    doc = dynamic_cast<Doc*>(frame->GetActiveDocument());
    view = dynamic_cast<View*>(frame->GetActiveView());
    if (!doc || !view) return false;
    frame->SetSize(cx, cy);
    frame->Layout();
    RunPendingEvents();
    return true;
}

// "id label" of each item of a menu in order, "|" for a separator, "> label" for a submenu
// followed by its items indented by two blanks.
std::vector<std::string> MenuLines(wxMenu* menu);

class RecordingDriver : public CUiDriver {
public:
    RecordingDriver() { previous_ = CUiDriver::Install(this); }
    ~RecordingDriver() override { CUiDriver::Install(previous_); }

    int MessageBox(const CString& text, const CString& caption, UINT flags) override;
    bool FileDialog(const FileRequest& request, std::string& path) override;
    // Runs previewScript when set, else chooses the next of files and opens it (nullopt or none
    // left: Cancel).
    void PreviewFileDialog(CPreviewFileDialog& dlg) override;
    bool ColorDialog(COLORREF& color, COLORREF* custColors, bool bFullOpen) override;
    bool FontDialog(FontChoice& font) override;
    bool PrintSetup() override { return false; }
    // Prints every page of the job on its own white A4 image at printDpi, as a printer would,
    // the page's top-left corner at the paper's.
    bool Print(wxPrintout& printout, bool bPrompt) override;

    // Answers in order; when none is left a message box answers OK for MB_OK, else the
    // refusing button (IDNO or IDCANCEL), and a file picker is cancelled.
    std::deque<int> answers;
    std::deque<std::optional<std::string>> files;  // UTF-8 paths; nullopt cancels

    struct Message {
        std::string text;  // UTF-8
        std::string caption;
        UINT flags;
    };
    std::vector<Message> messages;
    std::vector<std::string> proposedNames;  // what each file picker was opened with
    std::vector<std::string> filters;
    std::vector<std::string> titles;
    std::function<void(CPreviewFileDialog&)> previewScript;

    // Colour pickers: each answer sets custom colours (slot, colour) and then picks color, or
    // cancels when color is nullopt; none left cancels.
    struct ColorAnswer {
        std::optional<COLORREF> color;
        std::vector<std::pair<int, COLORREF>> custom;
    };
    std::deque<ColorAnswer> colors;
    struct ColorRequest {
        COLORREF initial;
        bool bFullOpen;
        std::vector<COLORREF> custom;  // the 16 custom colours shown
    };
    std::vector<ColorRequest> colorRequests;

    // Font pickers answer in order (nullopt or none left: Cancel) and record what they showed.
    std::deque<std::optional<FontChoice>> fonts;
    std::vector<FontChoice> fontRequests;

    struct PrintJob {
        bool bPrompt;  // the print dialog was asked for
        std::vector<wxImage> pages;
    };
    std::vector<PrintJob> prints;
    int printDpi = 150;

private:
    CUiDriver* previous_;
};

// A print spooler with the printers a test gives it, which keeps each job it is handed.
class RecordingSpooler : public CPrintSpooler {
public:
    RecordingSpooler() { previous_ = CPrintSpooler::Install(this); }
    ~RecordingSpooler() override { CPrintSpooler::Install(previous_); }

    bool FindPrinter(std::string& name) override;
    CSize DefaultPaper(const std::string&) override { return paper; }
    bool Submit(const std::string& printer, const std::string& title, const std::string& pdf) override;
    bool SubmitText(const std::string& printer, const std::string& title, const std::string& text) override;

    std::vector<std::string> printers = {"Office"};
    std::string defaultPrinter = "Office";  // empty: none
    bool bRefuse = false;                   // the spooler takes no job
    CSize paper = kA4Paper;                 // every printer's default paper, 0.01 mm

    struct Job {
        std::string printer, title, pdf;
        std::string text;  // a text job's UTF-8 text; pdf stays empty
    };
    std::vector<Job> jobs;

private:
    CPrintSpooler* previous_;
};

// Installs a dialog driver for its lifetime.
class DialogScript {
public:
    explicit DialogScript(CDialog::Driver driver) { previous_ = CDialog::SetDriver(std::move(driver)); }
    ~DialogScript() { CDialog::SetDriver(std::move(previous_)); }

private:
    CDialog::Driver previous_;
};

// Whether a main window asks the window manager for resize handles on its border.
bool AsksForResizeHandles(wxTopLevelWindow* window);

// Answers context menus for its lifetime: the menu arrives with its items enabled as they
// would show; choose returns the wx id of the item to pick, wxID_NONE to dismiss the menu.
class PopupScript {
public:
    explicit PopupScript(CContextMenu::Driver choose) { previous_ = CContextMenu::SetDriver(std::move(choose)); }
    ~PopupScript() { CContextMenu::SetDriver(std::move(previous_)); }

private:
    CContextMenu::Driver previous_;
};

// Sends the About command to frame and closes whatever dialog it shows with OK; the dialog's
// caption, empty when none was shown.
std::string RunAboutBox(CFrameWnd* frame);

}  // namespace uitest
