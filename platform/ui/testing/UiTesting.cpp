#include "platform/ui/testing/UiTesting.h"

#include <fcntl.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/utils.h>

#include "platform/ui/desktop/MoveBeforeRelease.h"
#include "platform/ui/desktop/WindowHints.h"
#include "platform/ui/framework/Afx.h"

namespace uitest {

namespace {
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
    // Handlers run as in the programs: out of memory puts their documents back.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override {
        AfxCallHandler([&] { wxApp::CallEventHandler(handler, functor, event); });
    }
    void OnAssertFailure(const wxChar* file, int line, const wxChar*, const wxChar* cond, const wxChar* msg) override {
        std::fprintf(stderr, "wx assertion: %s:%d: %s %s\n", wxString(file).utf8_str().data(), line,
                     wxString(cond).utf8_str().data(), wxString(msg).utf8_str().data());
    }
};
}  // namespace

void EnsureWx() {
    static bool started = false;
    if (started) return;
    started = true;
    static int argc = 1;
    static char name[] = "ostrela-test";
    static char* argv[] = {name, nullptr};
    // Many test processes connect to one Xvfb at once and a connection is now and then refused;
    // a refused start is tried again after a pause.
    for (int attempt = 0;; ++attempt) {
        // What a refused start logs must not wait in a GUI log for a message box at the next start.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxApp::SetInstance(new TestApp);
        if (wxEntryStart(argc, argv)) break;
        if (attempt == 9) {
            std::fprintf(stderr, "wx could not start: is there a display?\n");
            std::abort();
        }
        wxMilliSleep(200 * (attempt + 1));
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    // As the programs' start-up does: a release comes after a move to its point.
    CMoveBeforeRelease::Install();
}

void RunPendingEvents() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

wxImage CaptureClient(wxWindow* window) {
    // GTK paints from its frame clock, and the theme fades a control to a new colour over up to
    // 200 ms: run the loop for longer than that before reading.
    for (int i = 0; i < 30; ++i) {
        wxTheApp->Yield(true);
        window->Update();
        wxMilliSleep(10);
    }
    // GTK paints the widget and its children into an image of our own, so a window of another
    // test that covers this one on the shared screen changes nothing.
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    const int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // The client area's pixels: the widget may hold scroll bars or a border around it.
    const wxPoint origin = window->GetClientAreaOrigin();
    const wxSize size = window->GetClientSize();
    wxImage image(size.x, size.y);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size.y && y + origin.y < h; ++y)
        for (int x = 0; x < size.x && x + origin.x < w; ++x) {
            const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + (y + origin.y) * stride + 4 * (x + origin.x));
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    cairo_surface_destroy(surface);
    return image;
}

void TypeText(wxWindow* control, const char* utf8) {
    auto* widget = static_cast<GtkWidget*>(control->GetHandle());
    GdkDisplay* display = gdk_display_get_default();
    for (wxUniChar c : wxString::FromUTF8(utf8)) {
        GdkEvent* ev = gdk_event_new(GDK_KEY_PRESS);
        ev->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
        ev->key.send_event = TRUE;
        ev->key.time = GDK_CURRENT_TIME;
        ev->key.keyval = gdk_unicode_to_keyval(c.GetValue());
        GdkKeymapKey* keys = nullptr;
        gint nKeys = 0;
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), ev->key.keyval, &keys, &nKeys) &&
            nKeys > 0) {
            ev->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
            ev->key.group = static_cast<guint8>(keys[0].group);
            ev->key.state = keys[0].level ? GDK_SHIFT_MASK : 0;
        }
        g_free(keys);
        gdk_event_set_device(ev, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_widget_event(widget, ev);
        gdk_event_free(ev);
    }
    RunPendingEvents();
}

namespace {

// The text of a file under /proc, empty when its process ended meanwhile (a read then fails with
// ESRCH, which a stream would throw from its buffer).
std::string ReadProcFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    char buf[512];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

}  // namespace

std::vector<int> RunningChildren() {
    std::vector<int> children;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string stat = ReadProcFile(it->path() / "stat");
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        int ppid = 0;
        if (!(rest >> state >> ppid)) continue;
        if (ppid == ::getpid() && state != 'Z' && state != 'X') children.push_back(std::stoi(name));
    }
    return children;
}

bool WaitUntilNoChildRuns(std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!RunningChildren().empty()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        // The loop hears of the ends of the children wx started.
        if (wxTheApp) wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    return true;
}

std::filesystem::path EnterTestHome(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("ostrela-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    std::filesystem::current_path(dir);
    return dir;
}

CFrameWnd* StartedProgram::Start(CWinApp& app, const std::string& name) {
    EnsureWx();
    dir_ = EnterTestHome(name);
    driver = new RecordingDriver;
    spooler = new RecordingSpooler;
    dismissedDialogs.clear();
    previousDialogDriver_ =
        CDialog::SetDriver([this](CDialog& d) { dismissedDialogs.push_back(d.GetTitle().utf8_string()); });
    app_ = &app;
    return app.InitInstance() ? app.m_pMainWnd : nullptr;
}

void StartedProgram::Stop() {
    if (app_) app_->ExitInstance();
    // The desktop tools the start-up ran, and any program a test had it start, write in the home.
    EXPECT_TRUE(WaitUntilNoChildRuns(std::chrono::seconds(60))) << "a process the program started still runs";
    if (app_) CDialog::SetDriver(std::move(previousDialogDriver_));
    app_ = nullptr;
    delete driver;
    driver = nullptr;
    delete spooler;
    spooler = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string RunAboutBox(CFrameWnd* frame) {
    std::string caption;
    DialogScript script([&](CDialog& d) {
        caption = d.GetTitle().utf8_string();
        d.PressButton(IDOK);
    });
    wxCommandEvent e(wxEVT_MENU, WxId(ID_APP_ABOUT));
    frame->ProcessWindowEvent(e);
    return caption;
}

namespace {
void Flatten(wxMenu* menu, const std::string& indent, std::vector<std::string>& out) {
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator()) {
            out.push_back(indent + "|");
        } else if (item->IsSubMenu()) {
            out.push_back(indent + "> " + item->GetItemLabel().utf8_string());
            Flatten(item->GetSubMenu(), indent + "  ", out);
        } else {
            out.push_back(indent + std::to_string(CmdId(item->GetId())) + " " + item->GetItemLabel().utf8_string());
        }
    }
}
}  // namespace

std::vector<std::string> MenuLines(wxMenu* menu) {
    std::vector<std::string> out;
    Flatten(menu, "", out);
    return out;
}

int RecordingDriver::MessageBox(const CString& text, const CString& caption, UINT flags) {
    messages.push_back({text.ToUtf8(), caption.ToUtf8(), flags});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (flags & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    default: return IDCANCEL;
    }
}

bool RecordingDriver::FileDialog(const FileRequest& request, std::string& path) {
    proposedNames.push_back(path);
    filters.push_back(request.filter.ToUtf8());
    titles.push_back(request.title.ToUtf8());
    if (files.empty() || !files.front()) {
        if (!files.empty()) files.pop_front();
        return false;
    }
    path = *files.front();
    files.pop_front();
    return true;
}

bool RecordingDriver::Print(wxPrintout& printout, bool bPrompt) {
    prints.push_back({bPrompt, {}});
    const int w = static_cast<int>(210 / 25.4 * printDpi), h = static_cast<int>(297 / 25.4 * printDpi);
    wxBitmap page(w, h, 24);
    wxMemoryDC dc(page);
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(printDpi, printDpi);
    printout.SetPageSizePixels(w, h);
    printout.SetPaperRectPixels(wxRect(0, 0, w, h));
    printout.SetPageSizeMM(210, 297);
    printout.OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    printout.OnBeginPrinting();
    bool ok = printout.OnBeginDocument(from, to);
    for (int p = from; ok && p <= to && printout.HasPage(p); ++p) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ok = printout.OnPrintPage(p);
        // The drawing reaches the bitmap once the DC lets go of it.
        dc.SelectObject(wxNullBitmap);
        prints.back().pages.push_back(page.ConvertToImage());
        dc.SelectObject(page);
    }
    if (ok) printout.OnEndDocument();
    printout.OnEndPrinting();
    printout.SetDC(nullptr);
    return ok;
}

bool RecordingSpooler::FindPrinter(std::string& name) {
    if (name.empty()) name = defaultPrinter;
    return !name.empty() && std::find(printers.begin(), printers.end(), name) != printers.end();
}

bool RecordingSpooler::Submit(const std::string& printer, const std::string& title, const std::string& pdf) {
    if (bRefuse) return false;
    jobs.push_back({printer, title, pdf, {}});
    return true;
}

bool RecordingSpooler::SubmitText(const std::string& printer, const std::string& title, const std::string& text) {
    if (bRefuse) return false;
    jobs.push_back({printer, title, {}, text});
    return true;
}

bool AsksForResizeHandles(wxTopLevelWindow* window) { return ::AsksForResizeHandles(window); }

}  // namespace uitest
