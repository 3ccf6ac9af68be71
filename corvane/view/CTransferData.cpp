/*
 * Builds the spine and face label strings for one tape from its list row and its contents rows.
 * Title extras are either joined to the title with ideographic spaces or gathered into a second
 * string with ASCII spaces. Each content does the same, using ideographic spaces throughout. The
 * title strings can also open the contents list.
 */
#include "corvane/view/CTransferData.h"

namespace {

// Ideographic space, code page 932 81 40.
const char* const kWide = "\x81\x40";

const CString& Minutes() {
    static const CString s = CString::FromUtf8("分");
    return s;
}

const CString& Cell(const CListRow& row, int column) {
    static const CString empty;
    // A row shorter than the column gives an empty cell, so a missing field still adds its
    // separator and 分.
    return column < row.GetSize() ? row[column] : empty;
}

}  // namespace

void CTransferData::Build(const CSendDataOptions& o, const CListRow& tapeRow, const CListRows& contentsRows,
                          CStringArray& arTransferTitle, CStringArray& arTransferContents) {
    arTransferTitle.RemoveAll();
    arTransferContents.RemoveAll();
    const CString& title = Cell(tapeRow, CCatalogueRows::kTapeTitleColumn);
    const CString& no = Cell(tapeRow, CCatalogueRows::kManageNoColumn);
    const CString& used = Cell(tapeRow, CCatalogueRows::kUseTimeColumn);
    const CString& date = Cell(tapeRow, CCatalogueRows::kTapeDateColumn);
    if (!o.bTitleSeparate) {
        CString s = title;
        // For example, title A, number 12 and 90 minutes give A, ideographic space, 12,
        // ideographic space, 90分.
        if (o.bSendTapeManageNo) s += kWide + no;
        if (o.bSendTapeUseTime) s += kWide + used + Minutes();
        if (o.bSendTapeDate) s += kWide + date;
        arTransferTitle.Add(s);
    } else {
        // Here the blanks after the number and after 分 are ASCII spaces.
        CString extra;
        if (o.bSendTapeManageNo) extra += no + " ";
        if (o.bSendTapeUseTime) extra += used + Minutes() + " ";
        // The date takes no trailing blank, but with the date off the extras end in a space; with
        // every option off the second string is empty yet still added.
        if (o.bSendTapeDate) extra += date;
        arTransferTitle.Add(title);
        arTransferTitle.Add(extra);
    }

    // Copies the one or two title strings built just above.
    if (o.bIncludeTitleData) arTransferContents.Append(arTransferTitle);
    for (const CListRow& row : contentsRows) {
        const CString& name = Cell(row, CCatalogueRows::kContentsNameColumn);
        const CString& time = Cell(row, CCatalogueRows::kContentsTimeColumn);
        const CString& mode = Cell(row, CCatalogueRows::kContentsRecModeColumn);
        const CString& cdate = Cell(row, CCatalogueRows::kContentsDateColumn);
        if (!o.bContentsSeparate) {
            CString s = name;
            if (o.bSendContentsTime) s += kWide + time + Minutes();
            if (o.bSendContentsRecMode) s += kWide + mode;
            if (o.bSendContentsDate) s += kWide + cdate;
            arTransferContents.Add(s);
        } else {
            // Here the blanks after 分 and after the mode are ideographic spaces.
            CString extra;
            // As with the title, an empty time cell still adds 分 and the ideographic space.
            if (o.bSendContentsTime) extra += time + Minutes() + kWide;
            if (o.bSendContentsRecMode) extra += mode + kWide;
            if (o.bSendContentsDate) extra += cdate;
            arTransferContents.Add(name);
            arTransferContents.Add(extra);
        }
    }
}
