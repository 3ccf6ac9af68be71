// Cursors: a program cursor from the resources with its hot spot, and SetCursor's meaning in the
// mouse handlers: it lasts until the next mouse move that sets none, which brings the arrow back.

#include <wx/frame.h>

#include "StaticsFixture.h"
#include "platform/ui/desktop/Cursors.h"

namespace statics {
namespace {

// The display under test makes two-colour cursors that GTK cannot read back, so the hot spot is
// checked on the picture the cursor is made from.
TEST_F(StaticsTest, ResourceCursorKeepsItsHotSpotOnItsTip) {
    const wxImage image = resources::CursorImage(*resources::FindCursor(IDC_PENCIL));
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(16, 16));
    const int x = image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X);
    const int y = image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(2, 13));
    EXPECT_FALSE(image.IsTransparent(x, y)) << "the hot spot is on the pencil";
    EXPECT_EQ(image.GetRed(x, y), 0);
    EXPECT_TRUE(image.IsTransparent(0, 0)) << "None is see-through";
    EXPECT_TRUE(LoadCursor(IDC_PENCIL).IsOk());
    EXPECT_TRUE(LoadCursor(IDC_PENCIL).IsSameAs(LoadCursor(IDC_PENCIL))) << "made once, not on every mouse move";
    EXPECT_TRUE(LoadCursor(999).IsOk()) << "a missing cursor is the arrow, never no cursor";
}

// A view whose handlers set the pencil when told to; the cursor helper installed before or after
// the handlers were bound.
struct CursorView : wxWindow {
    CursorView(wxWindow* parent, bool helperFirst) : wxWindow(parent, wxID_ANY) {
        if (helperFirst) helper = std::make_unique<CMouseCursor>(*this);
        auto handler = [this](wxMouseEvent& e) {
            if (setOnNext) ::SetCursor(LoadCursor(IDC_PENCIL));
            setOnNext = false;
            e.Skip();
        };
        Bind(wxEVT_MOTION, handler);
        Bind(wxEVT_LEFT_DOWN, handler);
        Bind(wxEVT_LEFT_UP, handler);
        if (!helperFirst) helper = std::make_unique<CMouseCursor>(*this);
    }
    ~CursorView() override { helper.reset(); }
    void Send(wxEventType type, bool set) {
        setOnNext = set;
        wxMouseEvent e(type);
        e.SetEventObject(this);
        GetEventHandler()->ProcessEvent(e);
    }
    // The helper puts back the window's own cursor, which wx keeps as no cursor.
    bool ShowsPencil() const { return GetCursor().IsOk(); }

    std::unique_ptr<CMouseCursor> helper;
    bool setOnNext = false;
};

class CursorOrderTest : public StaticsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CursorOrderTest, SetCursorLastsUntilAMouseMoveThatSetsNone) {
    wxFrame top(nullptr, wxID_ANY, "c");
    auto* view = new CursorView(&top, GetParam());
    view->Send(wxEVT_MOTION, true);
    EXPECT_TRUE(view->ShowsPencil()) << "set during a move";
    view->Send(wxEVT_MOTION, true);
    EXPECT_TRUE(view->ShowsPencil()) << "set again on the next move";
    view->Send(wxEVT_MOTION, false);
    EXPECT_FALSE(view->ShowsPencil()) << "a move that sets nothing brings the arrow back";
    view->Send(wxEVT_LEFT_DOWN, true);
    view->Send(wxEVT_LEFT_UP, false);
    EXPECT_TRUE(view->ShowsPencil()) << "a press's cursor is not undone by the release";
    view->Send(wxEVT_MOTION, false);
    EXPECT_FALSE(view->ShowsPencil());
}

INSTANTIATE_TEST_SUITE_P(HelperOrder, CursorOrderTest, ::testing::Bool());

TEST_F(StaticsTest, WaitCursorLastsForItsScope) {
    {
        CWaitCursor wait;
        EXPECT_TRUE(wxIsBusy());
        {
            CWaitCursor inner;
        }
        EXPECT_TRUE(wxIsBusy()) << "an inner wait ending leaves the outer one";
    }
    EXPECT_FALSE(wxIsBusy());
}

}  // namespace
}  // namespace statics
