#pragma once
// Checks every program's main window passes the same way: saving under a fault and a toolbar that
// fits the screen. Each program's test calls them with its own document change and sizes.

#include <gtest/gtest.h>
#include <wx/toolbar.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/framework/CFrameWnd.h"
#include "platform/ui/testing/SaveFaults.h"
#include "platform/ui/testing/ToolbarTesting.h"
#include "platform/ui/testing/UiTesting.h"

namespace uitest {

// A full disk and a read-only folder at save: the framework's message, the old file as it was,
// nothing claimed saved. change must modify the frame's document.
inline void ExpectSaveUnderFaultKeepsTheOldFile(CFrameWnd* frame, RecordingDriver& driver,
                                                const std::string& fileName, const std::function<void()>& change) {
    std::string skipped;
    for (const SaveFault fault : kSaveFaults) {
        SCOPED_TRACE(SaveFaultName(fault));
        const SaveFaultOutcome r = SaveUnderFault(frame, driver, fault, fileName, change);
        if (!r.whyNot.empty()) {
            skipped += std::string(SaveFaultName(fault)) + ": " + r.whyNot + "; ";
            continue;
        }
        ASSERT_EQ(r.error, "");
        EXPECT_FALSE(r.before.empty()) << "the first save wrote the file";
        EXPECT_EQ(r.messages, std::vector<std::string>{r.path + " を保存できません。"});
        EXPECT_FALSE(r.savedUnderFault);
        EXPECT_EQ(r.after, r.before);
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// At 1280 × 1024 every button is on the bar and on the screen, at most maxWidth × maxHeight; at
// 800 × 600 a button the bar has no room for is named in its overflow menu. Buttons without a tip
// (unnamed allowed) have no name and must stay on the bar.
enum class Unnamed { refused, allowedOnTheBar };
inline void ExpectToolbarFits(wxToolBar* bar, std::size_t nButtons, int maxWidth, int maxHeight,
                              Unnamed unnamed = Unnamed::refused) {
    ResizeAndLayOut(wxGetTopLevelParent(bar), 1280, 1024);
    const std::vector<ToolPlace> places = ToolPlaces(bar);
    ASSERT_EQ(places.size(), nButtons);
    for (const ToolPlace& p : places) {
        EXPECT_TRUE(p.onBar) << p.label << " is only in the overflow menu at 1280 pixels";
        EXPECT_GE(p.rect.GetLeft(), 0) << p.label;
        EXPECT_LE(p.rect.GetRight(), 1279) << p.label;
        EXPECT_LE(p.rect.width, maxWidth) << p.label;
        EXPECT_LE(p.rect.height, maxHeight) << p.label;
    }
    ResizeAndLayOut(wxGetTopLevelParent(bar), 800, 600);
    for (const ToolPlace& p : ToolPlaces(bar)) {
        if (unnamed == Unnamed::refused)
            EXPECT_FALSE(p.label.empty()) << "a button without a name for the overflow menu";
        else
            EXPECT_TRUE(p.onBar || !p.label.empty()) << "a button without a name in the overflow menu";
        if (p.onBar) {
            EXPECT_LE(p.rect.GetRight(), wxGetTopLevelParent(bar)->GetScreenRect().GetRight()) << p.label;
        }
    }
}

}  // namespace uitest
