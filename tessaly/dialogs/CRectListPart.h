#pragma once
// One kind's list of sheet rectangles with its X, Y, height and width edits and change button,
// as the text-rectangle and label-sheet dialogs show them. A rectangle (left, top, right, bottom,
// y up) shows as X = left, Y = -top, height = top - bottom, width = right - left.

#include "platform/base/CArray.h"
#include "platform/base/Geometry.h"
#include "platform/ui/Notify.h"

class CControlHost;
class CListCtrl;

namespace tessaly {

class CRectListPart {
public:
    struct Ids {
        int list, x, xSpin, y, ySpin, height, heightSpin, width, widthSpin;
    };
    // The four values are the host's members that its data exchange fills from the edits.
    CRectListPart(CControlHost& host, const Ids& ids, CRectArray& arRect, int& nX, int& nY, int& nHeight,
                  int& nWidth, int nMinSize);

    // Up-down ranges, columns and rows; with nSel 0 or more that rectangle shows in the edits
    // and its row is selected and focused.
    void Init(int nSel);
    void Fill();
    // A row became selected: its rectangle into the edits.
    void OnItemChanged(NMHDR* pNMHDR);
    // After the host read its controls: the selected rectangle takes the values when they are
    // in range; FALSE (and nothing changed) when they are not. Nothing without a selected row.
    BOOL Change();
    int Selected() const;

private:
    CListCtrl* List() const;
    void ShowRect(int nIndex);

    CControlHost& m_host;
    Ids m_ids;
    CRectArray& m_arRect;
    int& m_nX;
    int& m_nY;
    int& m_nHeight;
    int& m_nWidth;
    int m_nMinSize;
};

}  // namespace tessaly
