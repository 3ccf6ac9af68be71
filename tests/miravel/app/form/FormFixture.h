#pragma once
// The property sheet pane on a frame of its own, over a template document, with the recording
// driver answering every message box.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "miravel/app/CTemplateEditorFormView.h"
#include "miravel/document/CMiravelDoc.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/UiTesting.h"
#include "resources/miravel/MiravelResources.h"
#include "tests/support/Scratch.h"

namespace formtest {

// A fresh folder for the snapshot files, removed again at the end.
using TempFolder = testsupport::TempFolder;

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::EnsureWx();
        previous = resources::Install(&miravel::Resources());
        driver = std::make_unique<uitest::RecordingDriver>();
        ASSERT_TRUE(doc.OnNewDocument());
        frame = new wxFrame(nullptr, wxID_ANY, "form", wxPoint(0, 0), wxSize(600, 900));
        form = new CTemplateEditorFormView(frame);
        doc.AddView(form);
        frame->Show();
    }
    void TearDown() override {
        doc.RemoveView(form);
        frame->Destroy();
        uitest::RunPendingEvents();
        driver.reset();
        resources::Install(previous);
    }
    // The pane shows the document, as after New or Open.
    void Start() {
        form->OnInitialUpdate();
        uitest::RunPendingEvents();
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : driver->messages) texts.push_back(m.text);
        driver->messages.clear();
        return texts;
    }
    miravel::CLabelTemplatePropSheet& Sheet() { return form->propSheet; }

    CMiravelDoc doc;
    wxFrame* frame = nullptr;
    CTemplateEditorFormView* form = nullptr;
    std::unique_ptr<uitest::RecordingDriver> driver;
    const ResourceSet* previous = nullptr;
};

}  // namespace formtest
