/*
 * Supplies the dialog resource for ControlsDlg, binds handlers that record each notification its
 * controls send, and drives the dialog modally. SetUp installs the resource set and keeps the one
 * it replaced; TearDown drains pending events and then restores that set, so tests leave no
 * resources behind. Run hands the script to the dialog driver and then enters DoModal.
 */
#include "ControlsFixture.h"

#include <wx/textctrl.h>

#include "platform/ui/dialogs/DDX.h"

namespace controls {

namespace {
// With UDS_AUTOBUDDY each up-down takes the control listed just before it as its buddy, so every
// updown entry must directly follow its edit. UDS_SETBUDDYINT writes the position into that edit
// as a number without separators.
constexpr DWORD kBuddyStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// Built once on first call; positions and sizes are in dialog units, and -1 marks the static label
// that needs no id.
const ResourceSet& Resources() {
    static const ResourceSet set = {
        .strings = {},
        .menus = {},
        .accelerators = {},
        .toolbars = {},
        .dialogs = {{IDD_CONTROLS, "部品", 240, 120,
                     {{DlgControlRes::edit, IDC_ROWS, "", 10, 10, 50, 12},
                      {DlgControlRes::updown, IDC_ROWS_SPIN, "", 60, 10, 11, 12, false, kBuddyStyle},
                      {DlgControlRes::ltext, -1, "件数：", 80, 12, 30, 8},
                      {DlgControlRes::edit, IDC_COUNT, "", 110, 10, 50, 12},
                      {DlgControlRes::updown, IDC_COUNT_SPIN, "", 160, 10, 11, 12, false, kBuddyStyle},
                      {DlgControlRes::trackbar, IDC_ALPHA, "", 10, 30, 100, 15},
                      {DlgControlRes::trackbar, IDC_BETA, "", 120, 30, 100, 15},
                      {DlgControlRes::datetimepicker, IDC_DATE, "", 10, 55, 80, 12, false, DTS_RIGHTALIGN},
                      {DlgControlRes::defpushbutton, IDOK, "OK", 130, 95, 50, 14},
                      {DlgControlRes::pushbutton, IDCANCEL, "キャンセル", 184, 95, 50, 14}}}},
        .icons = {},
    };
    return set;
}
}  // namespace

ControlsDlg::ControlsDlg() : CDialog(IDD_CONTROLS) {
    // Records the buddy's text as it reads while the handler runs, and vetoes the change only when
    // bVeto is set.
    Bind(EVT_UDN_DELTAPOS, [this](CUpDownEvent& e) {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(e.GetEventObject());
        const std::string buddy = spin && spin->GetBuddy() ? Text(spin->GetBuddy()->GetId()) : "";
        deltas.push_back({e.GetId(), e.iPos, e.iDelta, buddy});
        if (bVeto) e.Veto();
    });
    Bind(wxEVT_TEXT, [this](wxCommandEvent& e) { textChanges.push_back(e.GetId()); });
    Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) { scrolls.push_back({e.GetEventObject(), e.GetInt()}); });
    // Reads the value from the picker itself rather than from the event, so it records what the
    // picker holds during the notification.
    Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent& e) {
        CTime t;
        Date().GetTime(t);
        dateChanges.push_back({e.GetId(), t.GetYear(), t.GetMonth(), t.GetDay()});
    });
}

// Links nCount to the edit IDC_COUNT and nAlpha to the trackbar IDC_ALPHA; pDX decides which
// direction the values move.
void ControlsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_COUNT, nCount);
    DDX_Slider(pDX, IDC_ALPHA, nAlpha);
}

// Returns an empty string when no text control has this id.
std::string ControlsDlg::Text(int id) const {
    auto* edit = GetDlgItem<wxTextCtrl>(id);
    return edit ? edit->GetValue().utf8_string() : std::string();
}

void ControlsTest::SetUp() {
    uitest::EnsureWx();
    previous_ = resources::Install(&Resources());
}

void ControlsTest::TearDown() {
    // Pending events run before the resources are swapped back, so anything still queued sees the
    // test's set.
    uitest::RunPendingEvents();
    resources::Install(previous_);
}

int ControlsTest::Run(ControlsDlg& dlg, const std::function<void(ControlsDlg&)>& script) {
    // The driver passes a CDialog, and the wrapper hands the script the typed ControlsDlg instead.
    uitest::DialogScript run([&](CDialog&) { script(dlg); });
    return dlg.DoModal();
}

}  // namespace controls
