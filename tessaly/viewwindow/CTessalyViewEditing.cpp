// The sheet view's editing commands: their binding and their update rules. The changes themselves
// are in the files of the command groups.

#include "platform/ui/framework/CmdMap.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/SheetCommandRules.h"
#include "tessaly/viewwindow/CTessalyView.h"

void CTessalyView::BindSheetCommands() {
    for (const SheetCommandRule& rule : SheetCommandRules()) {
        OnCommandRange(*this, rule.nID, rule.nID, this, &CTessalyView::OnSheetCommand);
        OnUpdateCommand(*this, rule.nID, this, &CTessalyView::OnUpdateSheetCommand);
    }
}

void CTessalyView::OnSheetCommand(UINT nID) {
    CTessalyDoc* doc = GetDocument();
    const SheetCommandRule* rule = FindSheetCommandRule(nID);
    // A command that reaches the view while disabled (a key, a stale menu) finds nothing to do.
    if (!doc || !rule || !HasTarget(rule->target, *doc, st)) return;
    switch (rule->group) {
        case SheetCommandGroup::attributes: OnAttributeCommand(nID); break;
        case SheetCommandGroup::arrangement: OnArrangementCommand(nID); break;
        case SheetCommandGroup::templates: OnTemplateCommand(nID); break;
    }
}

void CTessalyView::OnUpdateSheetCommand(CCmdUI* pCmdUI) {
    const CTessalyDoc* doc = GetDocument();
    const SheetCommandRule* rule = FindSheetCommandRule(pCmdUI->m_nID);
    if (!doc || !rule) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const SheetCommandUI ui = SheetCommandState(*rule, *doc, st);
    pCmdUI->Enable(ui.bEnable);
    if (ui.nCheck >= 0) pCmdUI->SetCheck(ui.nCheck);
}
