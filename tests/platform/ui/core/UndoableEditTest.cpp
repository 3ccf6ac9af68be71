// The one order of an edit: the snapshot before the change, the refresh after it, the modified
// mark, and what each way of ending a change leaves out.
#include "platform/ui/core/UndoableEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/CArchive.h"
#include "tests/support/Scratch.h"

namespace {

struct TextDoc : CDocument {
    CString strText = "before";
};

struct Edited {
    TextDoc doc;
    CSnapshotUndo undo{"\\EditU.dat", "\\EditR.dat", [this](CArchive& ar) { ar << doc.strText; },
                       [this](CArchive& ar) {
                           CString read;
                           ar >> read;
                           doc.strText = read;
                       }};
    std::string refreshedWith;  // the text the refresh saw; empty when it did not run

    template <class F>
    void Edit(F&& change) {
        RunEdit(undo, doc, change, [this] { refreshedWith = doc.strText.ToUtf8(); });
    }
};

struct Case {
    const char* why;
    std::function<void(Edited&)> edit;
    bool bRefreshed, bModified;
};

TEST(UndoableEdit, EachEndOfAChangeRefreshesAndMarksAsItSays) {
    const auto change = [](Edited& e) { e.doc.strText = "after"; };
    const Case cases[] = {
        {"a change that returns nothing", [&](Edited& e) { e.Edit([&] { change(e); }); }, true, true},
        {"changed", [&](Edited& e) { e.Edit([&] { change(e); return EditEnd::changed; }); }, true, true},
        {"refreshed: the mark stays off", [&](Edited& e) { e.Edit([&] { change(e); return EditEnd::refreshed; }); },
         true, false},
        {"stopped: neither refresh nor mark", [&](Edited& e) { e.Edit([&] { change(e); return EditEnd::stopped; }); },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testsupport::TempFolder dir;
        Edited e;
        e.undo.SetFolder(dir.path());
        e.undo.bCanRedo = TRUE;
        c.edit(e);
        EXPECT_EQ(e.refreshedWith, c.bRefreshed ? "after" : "") << "the refresh sees the changed document";
        EXPECT_EQ(e.doc.IsModified(), c.bModified);
        // Every end keeps the snapshot: Undo gives back the document before the change.
        EXPECT_TRUE(e.undo.bCanUndo);
        EXPECT_FALSE(e.undo.bCanRedo) << "a new edit ends the old redo";
        ASSERT_TRUE(e.undo.Undo());
        EXPECT_EQ(e.doc.strText.ToUtf8(), "before");
    }
}

}  // namespace
