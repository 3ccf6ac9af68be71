/*
 * Turns a list control into the sheet report: its extended styles are added to those it already
 * has, then the number column and four value columns are inserted.
 */
#include "shared/ui/SheetList.h"

#include "platform/ui/controls/CListCtrl.h"

void SetUpSheetList(CListCtrl& list, const char* const (&headings)[4]) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, CString("No."), LVCFMT_LEFT, 50);
    for (int i = 0; i < 4; ++i) list.InsertColumn(i + 1, CString::FromUtf8(headings[i]), LVCFMT_RIGHT, 70);
}
