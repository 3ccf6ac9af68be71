#pragma once
// The backgrounds of the labels: per label its colour, picture, the picture's transparency, the
// keep-aspect switch and the bleed over the label's frame. The per-label arrays are copies of the
// document's (element k - 1 is label k); one label of each kind is shown and edited in the single
// members, and its values reach the arrays when another label is shown and on OK; a colour
// reaches its array at once. The opening command fills the arrays, the label counts, nEditMode and
// the current label of each kind - 1 as nInitLabelTitle and nInitLabelContents, and takes the
// arrays back when DoModal returns IDOK.

#include "platform/base/CArray.h"
#include "platform/base/CString.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/dialogs/CDialog.h"

class CDC;
class CUpDownEvent;

namespace tessaly {

class CLabelSheetOptionDialog : public CDialog {
public:
    explicit CLabelSheetOptionDialog(wxWindow* pParent = nullptr);

    int nBleedXTitle = 0, nBleedXContents = 0;  // 0.1 mm, -100..100, of the shown label
    COLORREF clrNoLabelTitle = 0xFFFFFF;        // the swatch of a kind without labels
    COLORREF clrNoLabelContents = 0xFFFFFF;
    CString strImageTitle, strImageContents;
    int nBleedYTitle = 0, nBleedYContents = 0;
    int nShownLabelTitle = 1, nShownLabelContents = 1;  // label number, from 1
    int nLabelCountTitle = 1, nLabelCountContents = 1;
    CColorArray arLabelBGColorTitle, arLabelBGColorContents;  // 0xFFFFFF = none
    CStringArray arLabelBGImageTitle, arLabelBGImageContents;
    CIntArray arLabelBleedXTitle, arLabelBleedXContents;
    CIntArray arLabelBleedYTitle, arLabelBleedYContents;
    CIntArray arLabelFitAspectTitle, arLabelFitAspectContents;
    CIntArray arLabelTransparencyTitle, arLabelTransparencyContents;  // percent
    int nEditMode = 0;  // 0 standard: one shown label per kind, its number fixed
    BOOL bFitAspectTitle = 0, bFitAspectContents = 0;
    int nTransparencyTitle = 0, nTransparencyContents = 0;
    int nInitLabelTitle = -1, nInitLabelContents = -1;  // index of the label shown first, -1 the first

    void OnPaint(CDC& dc);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeColorTitle();
    void OnChangeColorContents();
    void OnOpenImageTitle();
    void OnOpenImageContents();
    void OnChangeImagePath();
    void OnChangeLabelNoTitle();
    void OnChangeLabelNoContents();
    void OnDeltaposLabelNoTitle(CUpDownEvent& e);
    void OnDeltaposLabelNoContents(CUpDownEvent& e);
    void OnHScroll();

private:
    // The members and controls of one kind; every handler of a kind runs on one of these.
    struct Kind {
        int& nBleedX;
        int& nBleedY;
        CString& strImage;
        int& nShownLabel;
        int& nLabelCount;
        COLORREF& clrNoLabel;
        CColorArray& arColor;
        CStringArray& arImage;
        CIntArray& arBleedX;
        CIntArray& arBleedY;
        CIntArray& arFitAspect;
        CIntArray& arTransparency;
        BOOL& bFitAspect;
        int& nTransparency;
        int& nInitLabel;
        int& nShown;  // the label whose values the controls show, 0 when the kind has none
        CBrush& brush;
        int labelNo, labelNoSpin, swatch, colour, image, open, transparency, transparencyText, fit, bleedX, bleedY,
            preview;
    };
    Kind TitleKind();
    Kind ContentsKind();

    void InitKind(const Kind& k);
    // The values of label n into the members and the kind's controls.
    void LoadLabel(const Kind& k, int n);
    // The shown values into the arrays at the shown label.
    static void StoreShown(const Kind& k);
    static bool BleedInRange(const Kind& k);
    // Shows label n in place of the shown one, as a step of the up-down does; FALSE when the shown
    // values cannot be taken (the user was told why).
    BOOL ShowLabel(const Kind& k, int n);
    void LabelNoChanged(const Kind& k);
    void Deltapos(const Kind& k, CUpDownEvent& e);
    void ChangeColor(const Kind& k);
    void OpenImage(const Kind& k);
    void ShowTransparencyText(const Kind& k, int nPos);
    int TrackbarPos(const Kind& k) const;
    static void BleedMessage();

    CBrush m_brTitle, m_brContents;
    int m_nShownTitle = 0, m_nShownContents = 0;
    bool m_bInitializing = false;
};

}  // namespace tessaly
