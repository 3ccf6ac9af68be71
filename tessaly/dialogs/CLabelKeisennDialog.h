#pragma once
// The ruled lines of both kinds, one list per kind, with each kind's line width and colour. The
// opening command copies the document's four point arrays, widths, colours and selected line of
// each kind in and, when DoModal returns IDOK, takes the arrays, widths and colours back.

#include "platform/base/CArray.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/dialogs/CDialog.h"
#include "platform/ui/framework/Notify.h"

class CDC;
class CListCtrl;

namespace tessaly {

class CLabelKeisennDialog : public CDialog {
public:
    explicit CLabelKeisennDialog(wxWindow* pParent = nullptr);

    // The same index in a kind's start and end array is one line.
    CPointArray arStartPointTitle, arEndPointTitle, arStartPointContents, arEndPointContents;
    int nStartXTitle = 1, nStartYTitle = 1;
    int nStartXContents = 1, nStartYContents = 1;
    int nKeisennThicknessTitle = 1, nKeisennThicknessContents = 1;  // 0.1 mm
    COLORREF clrKeisennTitle = 0, clrKeisennContents = 0;
    int nEndXTitle = 1, nEndYTitle = 1;
    int nEndXContents = 1, nEndYContents = 1;
    int nSelKeisennTitle = -1, nSelKeisennContents = -1;  // line selected at the start, -1 none

    void OnPaint(CDC& dc);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnItemchangedTitleList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemchangedContentsList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAddTitleLine();
    void OnAddContentsLine();
    void OnDeleteTitleLine();
    void OnDeleteContentsLine();
    void OnChangeTitleLine();
    void OnChangeContentsLine();
    void OnChangeColorTitle();
    void OnChangeColorContents();

private:
    // The members and controls of one kind; every handler of a kind runs on one of these.
    struct Kind {
        CPointArray& arStart;
        CPointArray& arEnd;
        int& nStartX;
        int& nStartY;
        int& nEndX;
        int& nEndY;
        COLORREF& clr;
        CBrush& brush;
        int list, startX, startY, endX, endY, swatch;
    };
    Kind TitleKind();
    Kind ContentsKind();
    void Init(const Kind& k, int nSel);
    void Fill(const Kind& k);
    void ItemChanged(const Kind& k, NMHDR* pNMHDR);
    void AddLine(const Kind& k);
    void DeleteLine(const Kind& k);
    void ChangeLine(const Kind& k);
    void ChangeColor(const Kind& k);
    CListCtrl* List(const Kind& k) const;
    static bool PointsInRange(const Kind& k);

    CBrush m_brTitle, m_brContents;
};

}  // namespace tessaly
