#pragma once
// One list of sheet rectangles with its X, Y, height and width edits and their up-downs, as the
// label editor's dialogs and the template editor's pages show them: the ranges, the columns, the
// rows, the fields and their check. A rectangle (left, top, right, bottom, y up) shows as X =
// left, Y = -top, height = top - bottom, width = right - left.

#include <vector>

#include "platform/base/CArray.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/ui/framework/Notify.h"
#include "shared/CSheetRectFields.h"

class CControlHost;
class CListCtrl;

class CRectListPart {
public:
    struct Ids {
        int list, x, xSpin, y, ySpin, height, heightSpin, width, widthSpin;
    };
    // The four values are the host's members that its data exchange fills from the edits;
    // nMinSize is the least height and width they take.
    CRectListPart(CControlHost& host, const Ids& ids, int& nX, int& nY, int& nHeight, int& nWidth, int nMinSize);

    // The up-downs' ranges and the list's columns.
    void Init();
    // Init and the rows of ar; with nSel a row of ar, that rectangle shows in the edits and its
    // row is selected, focused and scrolled to.
    void Init(const CRectArray& ar, int nSel);

    // The list, null when the host has none (yet).
    CListCtrl* List() const;
    void Fill(const CRectArray& ar);
    // nItem past the end appends a row.
    void SetRow(int nItem, const CRect& rc);
    // The first selected row, -1 none.
    int Selected() const;

    // rc into the four members; ShowRect also into this part's edits (and no other control).
    void Take(const CRect& rc);
    void ShowRect(const CRect& rc);
    CSheetRectFields Fields() const { return {m_nX, m_nY, m_nHeight, m_nWidth}; }
    bool FieldsInRange() const { return Fields().InRange(m_nMinSize); }

    // A row became selected (and was not before): its rectangle of ar into the edits.
    void OnItemChanged(const CRectArray& ar, NMHDR* pNMHDR);
    // After the host read its controls: the selected rectangle of ar takes the values when they
    // are in range and the rows are filled again; FALSE (and nothing changed) when they are not.
    // Nothing without a selected row.
    BOOL Change(CRectArray& ar);

private:
    CControlHost& m_host;
    Ids m_ids;
    int& m_nX;
    int& m_nY;
    int& m_nHeight;
    int& m_nWidth;
    int m_nMinSize;
};
