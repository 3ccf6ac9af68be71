// A program of the framework whose handler fails on purpose, run as a process of its own by
// HandlerFailureTest: wx's entry, the loop and the exit code run as in every program. A hidden
// window's command fails as argv[1] says; then the program prints the texts of the message boxes
// it showed and ends by itself.
//   handler_failure bad_alloc|queued_bad_alloc|runtime_error
//   bad_alloc         the command runs out of memory
//   queued_bad_alloc  a call queued with CallAfter runs out of memory
//   runtime_error     the command throws something else: the program ends there
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>

#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/UiTesting.h"

namespace {

constexpr UINT kFail = 1001;
std::string mode;

class FailingApp : public CWinApp {
public:
    FailingApp() : CWinApp("handler_failure") {}
    BOOL InitInstance() override {
        window_ = new wxFrame(nullptr, wxID_ANY, "handler_failure");
        OnCommand(*window_, kFail, this, &FailingApp::Fail);
        window_->CallAfter([this] {
            if (mode == "queued_bad_alloc") {
                throw std::bad_alloc();
            } else {
                // As a menu item's click comes to the window.
                wxCommandEvent e(wxEVT_MENU, WxId(kFail));
                window_->GetEventHandler()->SafelyProcessEvent(e);
            }
            // After anything but running out of memory the program is over already.
            if (mode != "runtime_error") Finish();
        });
        if (mode == "queued_bad_alloc") window_->CallAfter([this] { Finish(); });
        return TRUE;
    }

private:
    void Fail() {
        if (mode == "runtime_error") throw std::runtime_error("a failing command");
        throw std::bad_alloc();
    }
    void Finish() {
        for (const auto& m : driver_.messages) std::printf("%s\n", m.text.c_str());
        std::fflush(stdout);
        window_->Destroy();
        wxTheApp->ExitMainLoop();
    }

    uitest::RecordingDriver driver_;
    wxFrame* window_ = nullptr;
};

FailingApp theApp;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    mode = argv[1];
    return AfxWinMain(1, argv);
}
