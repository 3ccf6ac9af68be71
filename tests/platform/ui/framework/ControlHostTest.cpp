// The control host on a form view: edits' styles and change notifications, combo boxes' data
// exchange, the colour requests as they show on the screen, and the form's OnSize.

#include <functional>
#include <memory>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Fixture.h"
#include "platform/ui/controls/CComboBox.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/CFormView.h"
#include "platform/ui/framework/CSingleDocTemplate.h"
#include "platform/ui/framework/CmdMap.h"

namespace fixture {
namespace {

// Builds a form view from a dialog template added to the test resources and checks how the control
// host turns that template into wx controls. It covers edit styles taken from the template's ES_
// flags, text and selection notifications counted by bound handlers, and combo-box string and
// index exchange. It also covers typed lookup of items, the colours OnCtlColor returns as they
// appear in a screen capture, and OnSize reaching the program's override. Each ControlHostTest
// gets a fresh frame and TestForm, and SetUp runs the initial update itself. FormInFrameTest
// instead lets a CWinApp with a single-document template create the document, frame and form.
constexpr UINT IDD_FORM = 300;
// The ids do not follow the template's order, so every test finds a control by its id through
// GetDlgItem and never by position.
enum : int {
    IDC_NUMBER = 3001,   // digits only, right-aligned
    IDC_CENTRED = 3002,  // read-only, centred
    IDC_MEMO = 3003,     // multi-line with a vertical scroll bar
    IDC_RATING = 3010,   // editable drop-down
    IDC_MODE = 3011,     // fixed list
    IDC_LABEL = 3020,
    IDC_CYAN = 3004,     // read-only, black with cyan text
    IDC_WHITE = 3005,    // read-only, white
};

// The framework test program's resources and the form's template.
const ResourceSet& FormResources() {
    // Built once on the first call and kept for the whole process, because resources::Install is
    // handed its address and every test reinstalls the same set.
    static const ResourceSet set = [] {
        ResourceSet r = Resources();
        // The positions and sizes are in dialog units: 220 by 120 for the form, then x, y, width
        // and height for each control. A combo box's caption lists its items separated by
        // newlines, giving five items for IDC_RATING and three for IDC_MODE, and the trailing
        // style flags are what EditStylesComeFromTheTemplate reads back.
        r.dialogs.push_back(
            {IDD_FORM, "", 220, 120,
             {{DlgControlRes::edit, IDC_NUMBER, "", 10, 10, 60, 12, false, ES_NUMBER | ES_RIGHT},
              {DlgControlRes::edit, IDC_CENTRED, "", 10, 26, 60, 12, false, ES_READONLY | ES_CENTER},
              {DlgControlRes::edit, IDC_MEMO, "", 10, 42, 60, 30, false, ES_MULTILINE | WS_VSCROLL},
              {DlgControlRes::combobox, IDC_RATING, "最高\n良い\n普通\nA\nその他", 80, 10, 60, 60},
              {DlgControlRes::droplist, IDC_MODE, "標準\n3倍\n5倍", 80, 26, 60, 60},
              {DlgControlRes::ltext, IDC_LABEL, "ラベル", 80, 44, 60, 10},
              {DlgControlRes::edit, IDC_CYAN, "", 80, 60, 60, 14, false, ES_READONLY | ES_RIGHT},
              {DlgControlRes::edit, IDC_WHITE, "", 150, 60, 60, 14, false, ES_READONLY}}});
        return r;
    }();
    return set;
}

// The colours of the catalogue's form: grey with white labels, black fields with cyan text, and
// the label editor's white read-only edits. The brushes are made in the initial update, after
// the base, as the programs do.
struct TestForm : CFormView {
    // The handlers are bound by control id before any exchange runs, so the counters also see
    // notifications fired by the initial update; tests reset the counters or check them with that
    // in mind.
    explicit TestForm(wxWindow* parent) : CFormView(IDD_FORM, parent) {
        Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++numberChanges; }, IDC_NUMBER);
        Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ++modeChanges; }, IDC_MODE);
    }
    // The base runs the initial data exchange first. The brushes must exist before OnCtlColor
    // hands them out, and SetUp only runs pending events, where painting happens, after this call
    // returns.
    void OnInitialUpdate() override {
        CFormView::OnInitialUpdate();
        brushGray.CreateSolidBrush(RGB(102, 102, 102));
        brushBlack.CreateSolidBrush(RGB(0, 0, 0));
        brushWhite.CreateSolidBrush(RGB(255, 255, 255));
    }
    // IDC_CENTRED, IDC_MEMO and IDC_RATING take no part, so UpdateData leaves them alone and the
    // combo tests can drive IDC_RATING's exchange on its own.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_NUMBER, number);
        DDX_Text(pDX, IDC_CYAN, cyan);
        DDX_Text(pDX, IDC_WHITE, white);
        DDX_CBString(pDX, IDC_MODE, mode);
    }
    // Only dialog and static colour requests are recoloured, and the read-only edits arrive as
    // static requests, as the pixel test shows; every other kind goes to the base unchanged.
    // IDC_WHITE gets the white brush with the DC untouched, IDC_CYAN gets cyan text on black, and
    // everything else, such as the form and the label, gets white text on grey.
    HBRUSH OnCtlColor(CCtlColorDC* pDC, wxWindow* pWnd, UINT nCtlColor) override {
        if (nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC) return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
        if (pWnd == GetDlgItem(IDC_WHITE)) return &brushWhite;
        // Set before the IDC_CYAN branch, so both the cyan field and the grey areas draw their
        // text without a filled background.
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(255, 255, 255));
        if (pWnd == GetDlgItem(IDC_CYAN)) {
            // Replaces the white set just above; the pixel test requires that no white pixel at
            // all appears inside this field.
            pDC->SetTextColor(RGB(0, 255, 255));
            return &brushBlack;
        }
        return &brushGray;
    }
    void OnSize(UINT nType, int cx, int cy) override {
        CFormView::OnSize(nType, cx, cy);
        // The memo keeps its left and top and reaches to 10 pixels before the client's edges.
        if (wxWindow* memo = GetDlgItem(IDC_MEMO)) {
            const wxRect r = memo->GetRect();
            // Example: for a client of 600 by 420 and a memo at (x, y), the width is 590 − x and
            // the height is 410 − y, so the right edge lands at 590 and the bottom at 410. If the
            // memo is missing, only the base runs.
            memo->SetSize(r.x, r.y, cx - 10 - r.x, cy - 10 - r.y);
        }
    }

    // The form owns these brushes, and OnCtlColor returns their addresses, so they must live as
    // long as the form.
    CBrush brushGray, brushBlack, brushWhite;
    // The initial update shows these values: FormExchangesBothWays expects "7" first, and the
    // pixel test's fields are filled from cyan and white.
    int number = 7;
    CString cyan = CString("123");
    CString white = CString("45");
    // "3倍" is item 1 of IDC_MODE, which is what SelectionChangeFiresForTheUserOnly expects after
    // the initial update.
    CString mode = CString::FromUtf8("3倍");
    int numberChanges = 0;
    int modeChanges = 0;
};

class ControlHostTest : public UiTest {
protected:
    // The resources are installed before the form is built, because the form's constructor is
    // handed IDD_FORM to build its controls from.
    void SetUp() override {
        UiTest::SetUp();
        resources::Install(&FormResources());
        // In the screen's far corner: the pixel test reads the screen, which other tests share.
        frame = new wxFrame(nullptr, wxID_ANY, "form", wxPoint(640, 544), wxSize(640, 480));
        form = new TestForm(frame);
        frame->Show();
        // Called by hand because no document template drives this form; running pending events
        // afterwards lets the first paint and queued notifications happen before the test body.
        form->OnInitialUpdate();
        uitest::RunPendingEvents();
    }
    void TearDown() override {
        // Destroying the frame also destroys the form, which is its child window, so the form is
        // never deleted separately.
        frame->Destroy();
        UiTest::TearDown();
    }
    template <class T = wxTextCtrl>
    T* Item(int id) const {
        // Returns null when no control has the id or when the control is not a T, so a caller that
        // dereferences the result must know the control's kind.
        return form->GetDlgItem<T>(id);
    }
    // Waits for the windowing system to hand the form its new size.
    void ResizeForm(const wxSize& client) {
        frame->SetClientSize(client);
        // Polls at most 100 times, 5 ms apart, and returns without a word on a timeout, so callers
        // assert the size themselves afterwards.
        for (int i = 0; i < 100 && form->GetClientSize() != client; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    }

    wxFrame* frame = nullptr;
    TestForm* form = nullptr;
};

TEST_F(ControlHostTest, EditStylesComeFromTheTemplate) {
    struct StyleCase {
        const char* reason;
        int id;
        bool editable, multiLine;
        long alignment;
    } cases[] = {
        {"digits only, right-aligned", IDC_NUMBER, true, false, wxTE_RIGHT},
        {"read-only and centred", IDC_CENTRED, false, false, wxTE_CENTRE},
        {"multi-line", IDC_MEMO, true, true, 0},
    };
    for (const StyleCase& c : cases) {
        wxTextCtrl* edit = Item(c.id);
        ASSERT_TRUE(edit) << c.reason;
        EXPECT_EQ(edit->IsEditable(), c.editable) << c.reason;
        EXPECT_EQ(edit->IsMultiLine(), c.multiLine) << c.reason;
        // Only the horizontal alignment bits are compared; a left-aligned edit such as the memo
        // has neither bit set, which is why its expected value is 0.
        EXPECT_EQ(edit->GetWindowStyle() & (wxTE_RIGHT | wxTE_CENTRE), c.alignment) << c.reason;
    }
}

TEST_F(ControlHostTest, EditChangeFiresAlsoForProgrammaticChanges) {
    struct ChangeCase {
        const char* reason;
        std::function<void(TestForm&)> change;
        const char* shown;
    } cases[] = {
        {"the data exchange shows a member", [](TestForm& f) { f.number = 12; f.UpdateData(FALSE); }, "12"},
        {"the program sets the text, a negative number on a digits-only edit too",
         [](TestForm& f) { f.SetDlgItemText(IDC_NUMBER, CString("-5")); }, "-5"},
        {"a test sets it as a user", [](TestForm& f) { f.SetItemText(IDC_NUMBER, CString("33")); }, "33"},
    };
    for (const ChangeCase& c : cases) {
        form->numberChanges = 0;
        c.change(*form);
        // Each of the three ways to change the text fires exactly one notification. The second
        // case also shows that the digits-only style does not filter text set from code.
        EXPECT_EQ(form->numberChanges, 1) << c.reason;
        EXPECT_EQ(Item(IDC_NUMBER)->GetValue().utf8_string(), c.shown) << c.reason;
    }
}

TEST_F(ControlHostTest, DigitsOnlyEditRefusesTypedNonDigits) {
    struct TypeCase {
        const char* typed;
        const char* shown;
    } cases[] = {{"12a3", "123"}, {"-4", "4"}, {"x", ""}, {"2010", "2010"}};
    wxTextCtrl* edit = Item(IDC_NUMBER);
    for (const TypeCase& c : cases) {
        // ChangeValue empties the edit without a change notification, so each case starts blank.
        // Only typed characters pass the digits-only filter, which is how "12a3" ends up as "123"
        // and "-4" as "4".
        edit->ChangeValue(wxEmptyString);
        uitest::TypeText(edit, c.typed);
        EXPECT_EQ(edit->GetValue().utf8_string(), c.shown) << "typed " << c.typed;
    }
}

TEST_F(ControlHostTest, ComboStringExchangeSelectsTheFirstItemThatBeginsWithTheText) {
    struct ComboCase {
        const char* reason;
        int id;
        const char* value;
        int selected;
        const char* shown;  // and what the exchange takes back
    } cases[] = {
        {"a prefix selects the item", IDC_RATING, "良", 1, "良い"},
        {"the whole text selects its item", IDC_RATING, "普通", 2, "普通"},
        {"case does not matter", IDC_RATING, "a", 3, "A"},
        {"an empty text selects the first item", IDC_RATING, "", 0, "最高"},
        {"no item begins with it: the edit part shows it", IDC_RATING, "保存版", CB_ERR, "保存版"},
        {"a fixed list by prefix", IDC_MODE, "5", 2, "5倍"},
        {"a fixed list, empty text", IDC_MODE, "", 0, "標準"},
        {"a fixed list without a match shows no selection", IDC_MODE, "10倍", CB_ERR, ""},
    };
    for (const ComboCase& c : cases) {
        auto* combo = Item<CComboBox>(c.id);
        ASSERT_TRUE(combo) << c.reason;
        combo->SetCurSel(1);  // the previous state must not show through
        CString value = CString::FromUtf8(c.value);
        // Shows the value with a FALSE exchange and then reads it back with a TRUE one. When no
        // item matches, the editable combo keeps the text in its edit part, while the fixed list
        // ends with no selection and reads back an empty string.
        CDataExchange show(form, FALSE);
        DDX_CBString(&show, c.id, value);
        EXPECT_EQ(combo->GetCurSel(), c.selected) << c.reason;
        CString taken;
        CDataExchange take(form, TRUE);
        DDX_CBString(&take, c.id, taken);
        EXPECT_EQ(taken.ToUtf8(), c.shown) << c.reason;
    }
}

TEST_F(ControlHostTest, TypedItemIsTheControlOnlyWhenItIsOfThatKind) {
    // The typed lookup returns the very same pointer as the untyped one when the kind matches.
    EXPECT_EQ(form->GetDlgItem<CComboBox>(IDC_MODE), form->GetDlgItem(IDC_MODE));
    EXPECT_NE(form->GetDlgItem<wxTextCtrl>(IDC_NUMBER), nullptr);
    EXPECT_EQ(form->GetDlgItem<CComboBox>(IDC_NUMBER), nullptr) << "an edit is no combo box";
    EXPECT_EQ(form->GetDlgItem<wxTextCtrl>(IDC_LABEL), nullptr) << "a static is no edit";
    EXPECT_EQ(form->GetDlgItem<wxTextCtrl>(9999), nullptr) << "no control has that id";
}

TEST_F(ControlHostTest, ComboWithoutSelectionGivesCbErr) {
    auto* combo = Item<CComboBox>(IDC_RATING);
    EXPECT_EQ(combo->GetCurSel(), CB_ERR) << "nothing selected before the first exchange";
    int index = 5;
    CDataExchange take(form, TRUE);
    // With nothing selected, the TRUE exchange overwrites the 5 with CB_ERR rather than leaving it
    // as it was.
    DDX_CBIndex(&take, IDC_RATING, index);
    EXPECT_EQ(index, CB_ERR);
    // An index beyond the five items is refused and leaves the selection unchanged, which here
    // means still none.
    EXPECT_EQ(combo->SetCurSel(7), CB_ERR) << "beyond the items";
    EXPECT_EQ(combo->GetCurSel(), CB_ERR);
    index = 4;
    CDataExchange show(form, FALSE);
    // The FALSE exchange with index 4 selects the last item and fills the edit part with its text.
    DDX_CBIndex(&show, IDC_RATING, index);
    EXPECT_EQ(combo->GetCurSel(), 4);
    EXPECT_EQ(combo->GetValue().utf8_string(), "その他");
    EXPECT_EQ(combo->SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo->GetValue().utf8_string(), "") << "no selection leaves the edit part empty";
}

TEST_F(ControlHostTest, SelectionChangeFiresForTheUserOnly) {
    auto* mode = Item<CComboBox>(IDC_MODE);
    EXPECT_EQ(mode->GetCurSel(), 1) << "the initial update showed 3倍";
    EXPECT_EQ(form->modeChanges, 0) << "showing a member is no selection change";
    // SetItemText acts as a user would, so unlike the initial exchange it fires the selection
    // handler, once.
    form->SetItemText(IDC_MODE, CString::FromUtf8("5倍"));
    EXPECT_EQ(form->modeChanges, 1);
    EXPECT_EQ(mode->GetCurSel(), 2);
    ASSERT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(form->mode.ToUtf8(), "5倍");
}

TEST_F(ControlHostTest, FormExchangesBothWays) {
    EXPECT_EQ(Item(IDC_NUMBER)->GetValue().utf8_string(), "7") << "the initial update shows the members";
    form->SetItemText(IDC_NUMBER, CString("42"));
    ASSERT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(form->number, 42);
    // An empty text fails the integer check: UpdateData returns false, the driver records one
    // message, and number keeps the 42 from the previous exchange.
    form->SetItemText(IDC_NUMBER, CString(""));
    EXPECT_FALSE(form->UpdateData(TRUE));
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, "整数を入力してください。");
    EXPECT_EQ(form->number, 42);
}

// Counts the pixels of a rectangle that lie within 40 of a colour on every channel.
int CountNear(const wxImage& image, const wxRect& r, const wxColour& c) {
    // A channel matches only when it is strictly under 40 away; for grey 102 that accepts values
    // from 63 through 141.
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            if (std::abs(image.GetRed(x, y) - c.Red()) < 40 && std::abs(image.GetGreen(x, y) - c.Green()) < 40 &&
                std::abs(image.GetBlue(x, y) - c.Blue()) < 40)
                ++n;
    return n;
}

TEST_F(ControlHostTest, ColourRequestsShowOnTheScreen) {
    const wxImage image = uitest::CaptureClient(form);
    ASSERT_TRUE(image.IsOk());
    // Shrinks each control's rectangle by four pixels on every side, so the controls' borders stay
    // out of the counted area.
    auto inner = [&](int id) { return Item<wxWindow>(id)->GetRect().Deflate(4); };
    const wxColour grey(102, 102, 102), black(0, 0, 0), cyan(0, 255, 255), white(255, 255, 255);
    // Dialog units 150,10 to 210,30 lie right of the combo boxes and above IDC_WHITE, a part of
    // the template no control covers, so only the form's background shows there.
    const wxPoint from = DialogUnitsToPixels(wxPoint(150, 10)), to = DialogUnitsToPixels(wxPoint(210, 30));
    const wxRect empty(from, wxSize(to.x - from.x, to.y - from.y));
    struct PixelCase {
        const char* reason;
        wxRect area;
        wxColour colour;
        double least;  // share of the area's pixels
    } cases[] = {
        {"the form is grey", empty, grey, 0.99},
        {"the label's background is the form's grey", inner(IDC_LABEL), grey, 0.5},
        {"the label's text is white", inner(IDC_LABEL), white, 0.01},
        {"the field is black", inner(IDC_CYAN), black, 0.5},
        {"the field's text is cyan", inner(IDC_CYAN), cyan, 0.01},
        {"the read-only edit is white", inner(IDC_WHITE), white, 0.5},
    };
    for (const PixelCase& c : cases) {
        const double area = static_cast<double>(c.area.width) * c.area.height;
        // Example: a 100 by 20 inner area needs at least 1000 matching pixels for a background
        // case at 0.5, and 20 for a text case at 0.01.
        EXPECT_GE(CountNear(image, c.area, c.colour), static_cast<int>(area * c.least)) << c.reason;
    }
    EXPECT_EQ(CountNear(image, inner(IDC_CYAN), white), 0) << "the field's text is cyan, not the labels' white";
}

TEST_F(ControlHostTest, FormSizeReachesTheProgramsOnSize) {
    // The memo's rectangle after the initial layout; OnSize has to keep its top-left corner.
    const wxRect before = Item(IDC_MEMO)->GetRect();
    // Both sizes hold the whole template, so no scroll bar takes part of the client area.
    for (const wxSize client : {wxSize(600, 420), wxSize(500, 320)}) {
        ResizeForm(client);
        // ResizeForm gives up without a word on a timeout, so the size is asserted before the
        // memo's geometry is checked.
        ASSERT_EQ(form->GetClientSize(), client);
        const wxRect r = Item(IDC_MEMO)->GetRect();
        EXPECT_EQ(r.GetTopLeft(), before.GetTopLeft());
        // Example: at 600 by 420 the right edge must be 590 and the bottom 410, whatever the
        // memo's starting x and y.
        EXPECT_EQ(r.x + r.width, client.x - 10) << client.x;
        EXPECT_EQ(r.y + r.height, client.y - 10) << client.y;
    }
}

// A form as the frame's only view: the document's initial update and routed commands reach it.
struct RoutedForm : CFormView {
    explicit RoutedForm(wxWindow* parent) : CFormView(IDD_FORM, parent) {
        // Binds ID_SHARED on the form itself, so the count rises only if a command sent to the
        // frame is routed on to this view.
        OnCommand(*this, ID_SHARED, this, &RoutedForm::OnShared);
    }
    void OnShared() { ++commands; }
    // Counts every call before passing it to the base; the document's initial update is expected
    // to make exactly one.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override {
        ++updates;
        CFormView::OnUpdate(pSender, lHint, pHint);
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NUMBER, number); }
    int number = 9;
    int commands = 0;
    int updates = 0;
};

class FormInFrameTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        resources::Install(&FormResources());
    }
    void TearDown() override {
        // Ends the application before UiTest's own tear-down; a test that never made an app leaves
        // the pointer null, which reset accepts.
        app.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<CWinApp> app;
};

TEST_F(FormInFrameTest, InitialUpdateAndCommandsReachTheForm) {
    app = std::make_unique<CWinApp>();
    app->AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, DocClass<TestDoc>(), FrameClass<CFrameWnd>(),
                                               ViewClass<RoutedForm>()));
    // Creates the document, the frame and a RoutedForm from the one template and runs the initial
    // update; unlike ControlHostTest, nothing calls OnInitialUpdate by hand.
    app->OnFileNew();
    ASSERT_TRUE(app->m_pMainWnd);
    auto* form = dynamic_cast<RoutedForm*>(app->m_pMainWnd->GetActiveView());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->GetDlgItemText(IDC_NUMBER).ToUtf8(), "9") << "the initial update shows the members";
    EXPECT_EQ(form->updates, 1) << "and runs the view's update with hint 0";
    wxCommandEvent e(wxEVT_MENU, WxId(ID_SHARED));
    // Sent to the frame rather than the form, so the count shows that the frame passes commands on
    // to its active view.
    app->m_pMainWnd->ProcessWindowEvent(e);
    EXPECT_EQ(form->commands, 1);
}

}  // namespace
}  // namespace fixture
