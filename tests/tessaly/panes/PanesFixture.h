/*
 * Starts the program once for the whole suite and finds the main frame, its active document and
 * the three views it reports, then sizes the frame before any test runs. Tests reach all of these
 * through static members. SetUp gives each test a new document, and Send delivers menu commands
 * through the frame. The driver's queued answers and recorded messages, and the dismissed dialogs,
 * are shared state that NewDocument clears after each new document.
 */
#pragma once
// Tessaly started once per test binary, with its two panes and the sheet view at hand.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/framework/CmdMap.h"
#include "platform/ui/testing/UiTesting.h"
#include "tessaly/app/CTessalyApp.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/panes/CLabelDataEditView.h"
#include "tessaly/panes/CLabelSheetSettingView.h"
#include "tessaly/panes/CMainFrame.h"
#include "tessaly/viewwindow/CTessalyView.h"

namespace panestest {

class PanesTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        frame = dynamic_cast<tessaly::CMainFrame*>(program.Start(theApp, "tessaly-panes"));
        ASSERT_NE(frame, nullptr);
        driver = program.driver;
        doc = dynamic_cast<CTessalyDoc*>(frame->GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        const auto& views = doc->GetViews();
        // The order is fixed: the label data view, the sheet-setting pane, then the drawing view.
        ASSERT_EQ(views.size(), 3u);
        texts = dynamic_cast<tessaly::CLabelDataEditView*>(views[0]);
        setting = dynamic_cast<tessaly::CLabelSheetSettingView*>(views[1]);
        view = dynamic_cast<CTessalyView*>(views[2]);
        ASSERT_TRUE(texts && setting && view);
        frame->SetSize(1000, 700);
        frame->Layout();
        uitest::RunPendingEvents();
    }
    static void TearDownTestSuite() { program.Stop(); }

    // Every test starts from a new document; its question is dismissed.
    void SetUp() override { NewDocument(); }

    static void Send(UINT id) {
        wxCommandEvent e(wxEVT_MENU, WxId(id));
        frame->ProcessWindowEvent(e);
    }
    static void NewDocument() {
        // Answers the prompt about saving the previous document.
        driver->answers.push_back(IDNO);  // not saved
        Send(ID_FILE_NEW);
        uitest::RunPendingEvents();
        // Leftover answers, messages and dialogs are dropped so each test starts with empty
        // records.
        driver->answers.clear();
        driver->messages.clear();
        program.dismissedDialogs.clear();
    }
    static std::string Utf8(const CString& s) { return s.ToUtf8(); }

    static inline uitest::StartedProgram program;
    static inline uitest::RecordingDriver* driver = nullptr;
    static inline tessaly::CMainFrame* frame = nullptr;
    static inline CTessalyDoc* doc = nullptr;
    static inline tessaly::CLabelDataEditView* texts = nullptr;
    static inline tessaly::CLabelSheetSettingView* setting = nullptr;
    static inline CTessalyView* view = nullptr;
};

}  // namespace panestest
