#pragma once
// The title and content lists of sheet rectangles in a label editor dialog, each with its own
// edits, up-downs and change button under the dialog's ids for that kind. A change the fields
// refuse shows a message; a label's or area's values are not compared with the sheet.

#include "platform/base/CArray.h"
#include "shared/ui/CRectListPart.h"

class CDataExchange;
class CDialog;

namespace tessaly {

class CKindRectLists {
public:
    // One kind's rectangles and the dialog's members its edits fill.
    struct Kind {
        CRectArray& ar;
        int& nX;
        int& nY;
        int& nHeight;
        int& nWidth;
    };
    // Binds both lists' selection and both change buttons on dlg, which owns this.
    CKindRectLists(CDialog& dlg, const Kind& title, const Kind& contents, int nMinSize);

    // From the dialog's initialisation: ranges, columns and rows of both kinds, each kind's
    // starting row (-1 none) in its edits and selected.
    void Init(int nSelTitle, int nSelContents);
    // The four edits of each kind, title first, with the members.
    void DoDataExchange(CDataExchange* pDX);

private:
    struct Part {
        Kind kind;
        const CRectListPart::Ids& ids;
        CRectListPart list;
    };
    void OnItemchangedTitleList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult);
    void ChangeRect(Part& part);

    CDialog& m_dlg;
    Part m_title;
    Part m_contents;
};

}  // namespace tessaly
