// A button-up always comes after a move to where the button came up: the release handlers of the
// sheet views take the end of a drag from the last move, and the toolkit may fold a quick hand's
// last moves into the release. Events are handed to the windows as the toolkit hands them.

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "Fixture.h"

namespace fixture {
namespace {

// What a window saw: "A move 50,60 L" (the window, the event, the point, buttons held L M R and
// modifiers C S A).
std::string Describe(const char* wnd, const wxMouseEvent& e) {
    const wxEventType t = e.GetEventType();
    std::string s = std::string(wnd) + " " +
                    (t == wxEVT_MOTION ? "move" : t == wxEVT_LEFT_UP ? "left-up" : t == wxEVT_MIDDLE_UP ? "middle-up" : "right-up");
    s += " " + std::to_string(e.GetX()) + "," + std::to_string(e.GetY()) + " ";
    if (e.LeftIsDown()) s += 'L';
    if (e.MiddleIsDown()) s += 'M';
    if (e.RightIsDown()) s += 'R';
    if (e.ControlDown()) s += 'C';
    if (e.ShiftDown()) s += 'S';
    if (e.AltDown()) s += 'A';
    return s;
}

struct Step {
    int nWnd;  // 0 window A, 1 window B
    wxEventType type;
    int x, y;
    const char* state;  // buttons held and modifiers, as Describe writes them
};

class MoveBeforeReleaseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        host = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("release"));
        for (int i = 0; i < 2; ++i) {
            wnd[i] = new wxWindow(host, wxID_ANY, wxPoint(i * 200, 0), wxSize(180, 180));
            const char* name = i == 0 ? "A" : "B";
            for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_MOTION, wxEVT_LEFT_UP, wxEVT_MIDDLE_UP, wxEVT_RIGHT_UP})
                wnd[i]->Bind(t, [this, name](wxMouseEvent& e) { log.push_back(Describe(name, e)); });
        }
        host->SetClientSize(400, 200);
        host->Show();
        uitest::RunPendingEvents();
    }
    void TearDown() override {
        host->Destroy();
        uitest::RunPendingEvents();
        UiTest::TearDown();
    }
    void Play(const Step& s) {
        wxWindow* w = wnd[s.nWnd];
        wxMouseEvent e(s.type);
        e.SetPosition(wxPoint(s.x, s.y));
        const std::string state = s.state;
        auto has = [&](char c) { return state.find(c) != std::string::npos; };
        e.SetLeftDown(has('L'));
        e.SetMiddleDown(has('M'));
        e.SetRightDown(has('R'));
        e.SetControlDown(has('C'));
        e.SetRawControlDown(has('C'));
        e.SetShiftDown(has('S'));
        e.SetAltDown(has('A'));
        e.SetEventObject(w);
        e.SetId(w->GetId());
        w->HandleWindowEvent(e);
    }

    wxFrame* host = nullptr;
    wxWindow* wnd[2] = {};
    std::vector<std::string> log;
};

TEST_F(MoveBeforeReleaseTest, AReleaseComesAfterAMoveToItsPoint) {
    const struct Case {
        const char* why;
        std::vector<Step> steps;
        std::vector<std::string> seen;
    } cases[] = {
        {"a release away from the last move gets a move to its point first, the button still held",
         {{0, wxEVT_MOTION, 10, 10, "L"}, {0, wxEVT_LEFT_UP, 50, 60, ""}},
         {"A move 10,10 L", "A move 50,60 L", "A left-up 50,60 "}},
        {"a release where the last move was gets none",
         {{0, wxEVT_MOTION, 10, 10, "L"}, {0, wxEVT_MOTION, 50, 60, "L"}, {0, wxEVT_LEFT_UP, 50, 60, ""}},
         {"A move 10,10 L", "A move 50,60 L", "A left-up 50,60 "}},
        {"a release at the point of another window's last move gets a move of its own",
         {{1, wxEVT_MOTION, 50, 60, ""}, {0, wxEVT_LEFT_UP, 50, 60, ""}},
         {"B move 50,60 ", "A move 50,60 L", "A left-up 50,60 "}},
        {"the move carries the release's modifier keys and the other buttons held",
         {{0, wxEVT_MOTION, 10, 10, "R"}, {0, wxEVT_RIGHT_UP, 30, 40, "LCS"}},
         {"A move 10,10 R", "A move 30,40 LRCS", "A right-up 30,40 LCS"}},
        {"the middle button as well, with Alt",
         {{0, wxEVT_MOTION, 10, 10, "M"}, {0, wxEVT_MIDDLE_UP, 11, 10, "A"}},
         {"A move 10,10 M", "A move 11,10 MA", "A middle-up 11,10 A"}},
        {"a second release at the same point gets no second move",
         {{0, wxEVT_MOTION, 10, 10, "LR"}, {0, wxEVT_RIGHT_UP, 20, 20, "L"}, {0, wxEVT_LEFT_UP, 20, 20, ""}},
         {"A move 10,10 LR", "A move 20,20 LR", "A right-up 20,20 L", "A left-up 20,20 "}},
        {"a release where the button went down, after a move elsewhere, gets none",
         {{0, wxEVT_MOTION, 10, 10, ""}, {0, wxEVT_LEFT_DOWN, 40, 40, "L"}, {0, wxEVT_LEFT_UP, 40, 40, ""}},
         {"A move 10,10 ", "A left-up 40,40 "}},
        {"a release away from the press gets a move",
         {{0, wxEVT_LEFT_DOWN, 40, 40, "L"}, {0, wxEVT_LEFT_UP, 45, 40, ""}},
         {"A move 45,40 L", "A left-up 45,40 "}},
        {"a move after a release counts as the last one again",
         {{0, wxEVT_LEFT_UP, 20, 20, ""}, {0, wxEVT_MOTION, 25, 20, "L"}, {0, wxEVT_LEFT_UP, 25, 20, ""}},
         {"A move 20,20 L", "A left-up 20,20 ", "A move 25,20 L", "A left-up 25,20 "}},
    };
    for (const Case& c : cases) {
        // Every case starts with the last move on the frame, neither A nor B.
        wxMouseEvent away(wxEVT_MOTION);
        away.SetEventObject(host);
        host->HandleWindowEvent(away);
        log.clear();
        for (const Step& s : c.steps) Play(s);
        EXPECT_EQ(log, c.seen) << c.why;
    }
}

TEST_F(MoveBeforeReleaseTest, AHandlerPushedOnTheWindowSeesTheMoveFirst) {
    // The rectangle tracker's loop sits on top of the view while it drags.
    wxEvtHandler pushed;
    pushed.Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
        log.push_back(Describe("pushed", e));
        e.Skip();
    });
    wnd[0]->PushEventHandler(&pushed);
    Play({0, wxEVT_MOTION, 10, 10, "L"});
    Play({0, wxEVT_LEFT_UP, 70, 15, ""});
    wnd[0]->PopEventHandler();
    EXPECT_EQ(log, (std::vector<std::string>{"pushed move 10,10 L", "A move 10,10 L", "pushed move 70,15 L",
                                             "A move 70,15 L", "A left-up 70,15 "}));
}

TEST_F(MoveBeforeReleaseTest, AReleaseAfterTheWindowOfTheLastMoveWasDestroyed) {
    Play({1, wxEVT_MOTION, 50, 60, ""});
    delete wnd[1];
    wnd[1] = nullptr;
    log.clear();
    Play({0, wxEVT_LEFT_UP, 50, 60, ""});
    EXPECT_EQ(log, (std::vector<std::string>{"A move 50,60 L", "A left-up 50,60 "}));
}

}  // namespace
}  // namespace fixture
