#pragma once
// The property sheet of the form pane, "ラベルシートテンプレート": its four pages, added in tab order.

#include "miravel/app/CETCPropPage.h"
#include "miravel/app/CKeisennPropPage.h"
#include "miravel/app/CLabelSheetPropPage.h"
#include "miravel/app/CTextRectPropPage.h"
#include "platform/ui/dialogs/CPropertySheet.h"

namespace miravel {

class CLabelTemplatePropSheet : public CPropertySheet {
public:
    CLabelTemplatePropSheet() : CPropertySheet("ラベルシートテンプレート", nullptr, 0) {
        AddPage(&pageLabelSheet);
        AddPage(&pageTextRect);
        AddPage(&pageKeisenn);
        AddPage(&pageETC);
    }

    CLabelSheetPropPage pageLabelSheet;
    CTextRectPropPage pageTextRect;
    CKeisennPropPage pageKeisenn;
    CETCPropPage pageETC;
};

}  // namespace miravel
