#pragma once
// One dialog with two up-downs on their edits, two trackbars and a date picker, run through the
// dialog driver; it records every notification its controls send.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/dateevt.h>

#include "platform/ui/controls/CDateTimeCtrl.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/framework/CResources.h"
#include "platform/ui/testing/ControlDriver.h"
#include "platform/ui/testing/UiTesting.h"

namespace controls {

inline constexpr UINT IDD_CONTROLS = 200;
inline constexpr int IDC_ROWS = 1000, IDC_ROWS_SPIN = 1001;
inline constexpr int IDC_COUNT = 1002, IDC_COUNT_SPIN = 1003;
inline constexpr int IDC_ALPHA = 1010, IDC_BETA = 1011;
inline constexpr int IDC_DATE = 1020;

struct ControlsDlg : CDialog {
    ControlsDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CSpinButtonCtrl& Spin(int id) { return *GetDlgItem<CSpinButtonCtrl>(id); }
    CSliderCtrl& Slider(int id) { return *GetDlgItem<CSliderCtrl>(id); }
    CDateTimeCtrl& Date() { return *GetDlgItem<CDateTimeCtrl>(IDC_DATE); }
    std::string Text(int id) const;

    int nCount = 0;    // DDX_Text with edit 1002
    int nAlpha = 40;   // DDX_Slider with trackbar 1010
    bool bVeto = false;

    struct Delta {
        int id, iPos, iDelta;
        std::string buddyText;  // what the buddy showed while the handler ran
    };
    std::vector<Delta> deltas;
    std::vector<int> textChanges;  // ids of the edits, one per EN_CHANGE
    struct Scroll {
        wxObject* source;
        int pos;
    };
    std::vector<Scroll> scrolls;
    struct DateChange {
        int id;
        int year, month, day;  // GetTime inside the handler
    };
    std::vector<DateChange> dateChanges;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs DoModal with script as the user; returns DoModal's result.
    int Run(ControlsDlg& dlg, const std::function<void(ControlsDlg&)>& script);

    uitest::RecordingDriver driver;

private:
    const ResourceSet* previous_ = nullptr;
};

}  // namespace controls
