#pragma once
// The list of a page's frames or text areas of both kinds, with its X, Y, height and width fields
// and its add, change and delete buttons: what the label-sheet and text-area pages share. It edits
// the page's copies of the two arrays; the kind is the page's kind list. Several rows may be
// selected, and the document keeps the item picked in the view and the size a click adds.

#include "platform/base/CArray.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "shared/ui/CRectListPart.h"

class CControlHost;
class CMiravelDoc;

namespace miravel {

class CRectListPage {
public:
    // The page's members the part works on; they outlive it.
    struct Page {
        CControlHost& host;
        CMiravelDoc*& pDoc;
        CRectArray& arTitle;   // the kinds' copies
        CRectArray& arContents;
        int& nX;               // the fields, filled by the page's data exchange
        int& nY;
        int& nHeight;
        int& nWidth;
        const int& nShowing;   // the page is showing values: the fields' changes are not the user's
    };
    // What the document keeps of this type: the picked item of each kind and the default size.
    struct DocFields {
        int CMiravelDoc::*nSelTitle;
        int CMiravelDoc::*nSelContents;
        int CMiravelDoc::*nDefHeight;
        int CMiravelDoc::*nDefWidth;
    };
    // nMinSize: the least height and width a field takes. bFillBeforeDeselect: Delete fills the
    // list before the document's picks go, so the row now at the picked place shows selected.
    CRectListPage(const Page& page, const DocFields& doc, int nMinSize, bool bFillBeforeDeselect);

    // The fields' up-down ranges and the list's columns.
    void Init() { m_list.Init(); }
    CRectArray& Rects(int nKind) { return nKind == 1 ? m_page.arContents : m_page.arTitle; }
    // The kind's rows, the document's pick of that kind selected.
    void Fill(int nKind);
    // On the page's activation: with bKeepSelection the rows stay and the pick shows selected,
    // otherwise they are filled again.
    void Activate(int nKind, BOOL bKeepSelection);

    // A row became selected: its rectangle into the fields and the document's default size.
    void OnItemChanged(int nKind);
    // The user typed a height or a width: it becomes the document's default once the form is
    // ready.
    void OnChangeHeight() { OnChangeSize(m_page.nHeight, m_doc.nDefHeight); }
    void OnChangeWidth() { OnChangeSize(m_page.nWidth, m_doc.nDefWidth); }
    void OnAdd(int nKind);
    void OnChange(int nKind);
    void OnDelete(int nKind);

private:
    int Pick(int nKind) const;
    bool FieldsValid() const;
    void OnChangeSize(const int& nField, int CMiravelDoc::*nDefault);

    Page m_page;
    DocFields m_doc;
    bool m_bFillBeforeDeselect;
    CRectListPart m_list;
};

}  // namespace miravel
