#pragma once
// A small program for the framework's tests: resources, a document with one string in its file
// and one member outside it, and a view window that records what reaches it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/toplevel.h>
#include <wx/window.h>

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/framework/CViewWnd.h"
#include "platform/ui/framework/CWinApp.h"
#include "platform/ui/testing/UiTesting.h"

namespace fixture {

inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT ID_SHARED = 300;     // handled by both views
inline constexpr UINT ID_DOC_ONLY = 301;   // handled by the document
inline constexpr UINT ID_FRAME_ONLY = 302; // handled by the frame
inline constexpr UINT ID_STATUS = 303;     // a status pane

const ResourceSet& Resources();

struct TestDoc : CDocument {
    TestDoc();
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    void OnDocOnly() { log.push_back("doc"); }

    CString text;           // in the file
    int outside = 0;        // not in the file: keeps its value across New and Open
    std::vector<std::string> log;
    static TestDoc* last;
};

struct TestView : CViewWnd<wxWindow> {
    explicit TestView(wxWindow* parent);
    void OnInitialUpdate() override { ++initialUpdates; }
    void OnShared() { log->push_back(name); }
    void OnUpdateShared(CCmdUI* ui) { ui->SetCheck(checks ? 1 : 0); ui->Enable(enables); log->push_back(name + "-ui"); }
    void OnUpdateStatus(CCmdUI* ui) { if (statusText) ui->SetText(CString::FromUtf8(statusText)); else ui->Enable(FALSE); }

    std::string name;
    int initialUpdates = 0;
    bool checks = true;
    bool enables = true;
    bool handlesShared = true;
    const char* statusText = "位置";
    std::vector<std::string> ownLog;
    std::vector<std::string>* log = &ownLog;
};

// Each test runs with its own profile, resources and recording driver.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path TempFile(const std::string& name) const { return dir_ / name; }
    static CString Cp(const std::filesystem::path& p) { return CString::FromUtf8(p.string()); }
    static std::string Utf8Title(wxTopLevelWindow* w) { return w->GetTitle().utf8_string(); }

    uitest::RecordingDriver driver;
    std::filesystem::path dir_;

private:
    const ResourceSet* previous_ = nullptr;
};

}  // namespace fixture
