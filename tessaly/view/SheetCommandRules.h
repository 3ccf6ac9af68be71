#pragma once
// When the sheet's editing commands can run and what their check marks show: one table over the
// document's selection and the view's copy buffer. The window's update handlers read it, and so
// do the commands before they act, so no command runs with nothing to act on.

#include <optional>
#include <vector>

#include "platform/base/Types.h"
#include "tessaly/document/CTessalyDoc.h"
#include "tessaly/view/CTessalyViewState.h"

enum class SheetTarget {
    always,
    sel,                   // a selected text area
    pick,                  // a picked rectangle
    multi,                 // two or more rectangles in the multi-selection
    areaPicture,           // the selected text area has a picture path
    paste,                 // a copy in the buffer and the paste point on the sheet
    titleLabelPicture,     // the current title label has a picture
    contentsLabelPicture,  // the current content label has a picture
};

// Which of the view's files carries the command.
enum class SheetCommandGroup { attributes, arrangement, templates };

struct SheetCommandRule {
    UINT nID;
    SheetTarget target;
    SheetCommandGroup group;
    // The check mark from the selected area's font and alignment; null for a command without one.
    bool (*check)(const LOGFONT& lf, int nAlign);
};

// Every editing command of the sheet, in menu order.
const std::vector<SheetCommandRule>& SheetCommandRules();
// The rule of one command; null for an id that is none of them.
const SheetCommandRule* FindSheetCommandRule(UINT nID);

// The selected text area: the title one when set, else the content one; nullopt when neither
// names an area of its kind.
std::optional<SelRectRef> SelectedArea(const CTessalyDoc& doc);
// The picked rectangle, found the same way among the rectangles.
std::optional<SelRectRef> PickedRect(const CTessalyDoc& doc);
// The members of the kind a reference names.
CTessalyDoc::Kind KindOf(CTessalyDoc& doc, const SelRectRef& ref);

bool HasTarget(SheetTarget target, const CTessalyDoc& doc, const CTessalyViewState& st);

// What a command's menu item shows: enabled, and its check mark (-1: the command has none).
struct SheetCommandUI {
    bool bEnable;
    int nCheck;
    friend bool operator==(const SheetCommandUI&, const SheetCommandUI&) = default;
};
SheetCommandUI SheetCommandState(const SheetCommandRule& rule, const CTessalyDoc& doc, const CTessalyViewState& st);
