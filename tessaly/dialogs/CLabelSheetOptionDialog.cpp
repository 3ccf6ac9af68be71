/*
 * Edits each label's background for both kinds, showing one label of a kind at a time. TitleKind
 * and ContentsKind bundle one kind's members, per-label arrays and control ids into a Kind, and
 * every handler works through it. A typed label number or a step of the up-down goes through
 * ShowLabel: it exchanges data, checks the bleeds, writes the shown values back with StoreShown
 * and loads the new label with LoadLabel. OnPaint draws each kind's swatch and preview from its
 * brush, image edit and slider. OnOK checks both kinds' bleeds before storing both shown labels.
 */
#include "tessaly/dialogs/CLabelSheetOptionDialog.h"

#include <algorithm>

#include <wx/checkbox.h>

#include "platform/base/Paths.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "platform/ui/controls/CSpinButtonCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "platform/ui/framework/Afx.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/CPictureFileDialog.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CLabelSheetOptionDialog::CLabelSheetOptionDialog(wxWindow* pParent) : CDialog(IDD_LABELSHEET_OPTION, pParent) {
    const struct {
        int id;
        void (CLabelSheetOptionDialog::*fn)();
    } buttons[] = {{IDC_CHANGE_COLOR_TITLE, &CLabelSheetOptionDialog::OnChangeColorTitle},
                   {IDC_CHANGE_COLOR_CONTENTS, &CLabelSheetOptionDialog::OnChangeColorContents},
                   {IDC_OPEN_IMAGE_TITLE, &CLabelSheetOptionDialog::OnOpenImageTitle},
                   {IDC_OPEN_IMAGE_CONTENTS, &CLabelSheetOptionDialog::OnOpenImageContents}};
    // Each button's member pointer is captured by value, so one lambda form serves all four
    // buttons.
    for (const auto& b : buttons) Bind(wxEVT_BUTTON, [this, fn = b.fn](wxCommandEvent&) { (this->*fn)(); }, b.id);
    // Editing either image path only repaints; the path reaches strImage through data exchange,
    // LoadLabel or OpenImage.
    for (int id : {IDC_LABEL_IMAGE_TITLE, IDC_LABEL_IMAGE_CONTENTS})
        Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeImagePath(); }, id);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeLabelNoTitle(); }, IDC_SHOWN_LABEL_TITLE);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeLabelNoContents(); }, IDC_SHOWN_LABEL_CONTENTS);
    Bind(EVT_UDN_DELTAPOS, &CLabelSheetOptionDialog::OnDeltaposLabelNoTitle, this, IDC_SHOWN_LABEL_TITLE_SPIN);
    Bind(EVT_UDN_DELTAPOS, &CLabelSheetOptionDialog::OnDeltaposLabelNoContents, this, IDC_SHOWN_LABEL_CONTENTS_SPIN);
    // Bound without an id, so moving either slider refreshes both percent texts.
    Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnHScroll(); });
}

// The Kind holds references into this dialog and is brace-initialized, so the order here must
// follow the order of Kind's members.
CLabelSheetOptionDialog::Kind CLabelSheetOptionDialog::TitleKind() {
    return {nBleedXTitle, nBleedYTitle, strImageTitle, nShownLabelTitle, nLabelCountTitle, clrNoLabelTitle,
            arLabelBGColorTitle, arLabelBGImageTitle, arLabelBleedXTitle, arLabelBleedYTitle, arLabelFitAspectTitle,
            arLabelTransparencyTitle, bFitAspectTitle, nTransparencyTitle, nInitLabelTitle, m_nShownTitle, m_brTitle,
            IDC_SHOWN_LABEL_TITLE, IDC_SHOWN_LABEL_TITLE_SPIN, IDC_LABEL_SWATCH_TITLE, IDC_CHANGE_COLOR_TITLE,
            IDC_LABEL_IMAGE_TITLE, IDC_OPEN_IMAGE_TITLE, IDC_TRANSPARENCY_TITLE, IDC_TRANSPARENCY_TEXT_TITLE,
            IDC_FIT_ASPECT_TITLE, IDC_BLEEDX_TITLE, IDC_BLEEDY_TITLE, IDC_PREVIEW_TITLE};
}

CLabelSheetOptionDialog::Kind CLabelSheetOptionDialog::ContentsKind() {
    return {nBleedXContents, nBleedYContents, strImageContents, nShownLabelContents, nLabelCountContents,
            clrNoLabelContents, arLabelBGColorContents, arLabelBGImageContents, arLabelBleedXContents,
            arLabelBleedYContents, arLabelFitAspectContents, arLabelTransparencyContents, bFitAspectContents,
            nTransparencyContents, nInitLabelContents, m_nShownContents, m_brContents, IDC_SHOWN_LABEL_CONTENTS,
            IDC_SHOWN_LABEL_CONTENTS_SPIN, IDC_LABEL_SWATCH_CONTENTS, IDC_CHANGE_COLOR_CONTENTS,
            IDC_LABEL_IMAGE_CONTENTS, IDC_OPEN_IMAGE_CONTENTS, IDC_TRANSPARENCY_CONTENTS,
            IDC_TRANSPARENCY_TEXT_CONTENTS, IDC_FIT_ASPECT_CONTENTS, IDC_BLEEDX_CONTENTS, IDC_BLEEDY_CONTENTS,
            IDC_PREVIEW_CONTENTS};
}

void CLabelSheetOptionDialog::DoDataExchange(CDataExchange* pDX) {
    // The bleeds are range-checked by OnOK and the label step, with the dialog's own message.
    DDX_Text(pDX, IDC_BLEEDX_TITLE, nBleedXTitle);
    DDX_Text(pDX, IDC_BLEEDX_CONTENTS, nBleedXContents);
    DDX_Text(pDX, IDC_LABEL_IMAGE_TITLE, strImageTitle);
    DDX_Text(pDX, IDC_LABEL_IMAGE_CONTENTS, strImageContents);
    DDX_Text(pDX, IDC_BLEEDY_TITLE, nBleedYTitle);
    DDX_Text(pDX, IDC_BLEEDY_CONTENTS, nBleedYContents);
    DDX_Text(pDX, IDC_SHOWN_LABEL_TITLE, nShownLabelTitle);
    DDX_Text(pDX, IDC_SHOWN_LABEL_CONTENTS, nShownLabelContents);
    DDX_Check(pDX, IDC_FIT_ASPECT_TITLE, bFitAspectTitle);
    DDX_Check(pDX, IDC_FIT_ASPECT_CONTENTS, bFitAspectContents);
    DDX_Slider(pDX, IDC_TRANSPARENCY_TITLE, nTransparencyTitle);
    DDX_Slider(pDX, IDC_TRANSPARENCY_CONTENTS, nTransparencyContents);
}

BOOL CLabelSheetOptionDialog::OnInitDialog() {
    // Set before the controls are filled, so the text events raised meanwhile make LabelNoChanged
    // return at once.
    m_bInitializing = true;
    CDialog::OnInitDialog();
    for (int id : {IDC_BLEEDX_TITLE_SPIN, IDC_BLEEDY_TITLE_SPIN, IDC_BLEEDX_CONTENTS_SPIN, IDC_BLEEDY_CONTENTS_SPIN})
        if (auto* spin = GetDlgItem<CSpinButtonCtrl>(id)) spin->SetRange32(-100, 100);
    for (int id : {IDC_TRANSPARENCY_TITLE, IDC_TRANSPARENCY_CONTENTS})
        if (auto* slider = GetDlgItem<CSliderCtrl>(id)) slider->SetRange(0, 100);
    // Both kinds are loaded first; UpdateData(FALSE) then writes every member into the controls,
    // including the loaded labels' values.
    InitKind(TitleKind());
    InitKind(ContentsKind());
    UpdateData(FALSE);
    m_bInitializing = false;
    SetPaintHandler(*this, [this](CDC& dc) { OnPaint(dc); });
    return TRUE;
}

void CLabelSheetOptionDialog::InitKind(const Kind& k) {
    // The spin's upper end is nLabelCount, which can differ from the array sizes; LabelNoChanged
    // and Deltapos also cap by arColor's size.
    if (auto* spin = GetDlgItem<CSpinButtonCtrl>(k.labelNoSpin)) {
        spin->SetBuddy(GetDlgItem(k.labelNo));
        spin->SetRange32(1, k.nLabelCount);
    }
    // Every per-label array has one element per label; a shorter one counts as no labels.
    const int nLabels = std::min({k.arColor.GetSize(), k.arImage.GetSize(), k.arBleedX.GetSize(),
                                  k.arBleedY.GetSize(), k.arFitAspect.GetSize(), k.arTransparency.GetSize()});
    if (nLabels > 0) {
        // nInitLabel is a 0-based index and n a 1-based number: with 5 labels, nInitLabel 2 shows
        // label 3, while -1 or 7 shows label 1.
        const int n = k.nInitLabel >= 0 && k.nInitLabel < nLabels ? k.nInitLabel + 1 : 1;
        LoadLabel(k, n);
    } else {
        // nShown 0 marks a kind without labels; LabelNoChanged, Deltapos, ChangeColor and
        // StoreShown then do nothing for it.
        k.nShown = 0;
        k.brush.CreateSolidBrush(k.clrNoLabel);
        for (int id : {k.labelNo, k.labelNoSpin, k.colour, k.open, k.image}) EnableItem(*this, id, false);
    }
    // In edit mode 0 the number edit and its spin are disabled even when labels exist.
    if (nEditMode == 0)
        for (int id : {k.labelNo, k.labelNoSpin}) EnableItem(*this, id, false);
}

// n is 1-based and indexes every per-label array at n - 1 without a check, so each caller bounds
// it first.
void CLabelSheetOptionDialog::LoadLabel(const Kind& k, int n) {
    const int i = n - 1;
    k.nShown = n;
    k.nShownLabel = n;
    // OnPaint fills both the swatch and the preview with this brush.
    k.brush.CreateSolidBrush(k.arColor[i]);
    k.strImage = k.arImage[i];
    k.nBleedY = k.arBleedY[i];
    k.nBleedX = k.arBleedX[i];
    k.bFitAspect = k.arFitAspect[i];
    k.nTransparency = k.arTransparency[i];
    // Only this kind's controls: the other kind's edits keep what was typed into them.
    SetDlgItemText(k.image, k.strImage);
    SetDlgItemInt(*this, k.bleedY, k.nBleedY);
    SetDlgItemInt(*this, k.bleedX, k.nBleedX);
    if (auto* fit = GetDlgItem<wxCheckBox>(k.fit)) fit->SetValue(k.bFitAspect != 0);
    if (auto* slider = GetDlgItem<CSliderCtrl>(k.transparency)) slider->SetPos(k.nTransparency);
    ShowTransparencyText(k, k.nTransparency);
    // Written only when the edit differs, which avoids an extra text event for the same number.
    if (GetDlgItemInt(k.labelNo) != n) SetDlgItemInt(*this, k.labelNo, n);
    RepaintNow(*this);
}

// The colour is not written here because ChangeColor puts it into arColor at once; nothing is
// written when no label is shown.
void CLabelSheetOptionDialog::StoreShown(const Kind& k) {
    const int i = k.nShown - 1;
    if (i < 0 || i >= k.arColor.GetSize()) return;
    k.arImage[i] = k.strImage;
    k.arBleedY[i] = k.nBleedY;
    k.arBleedX[i] = k.nBleedX;
    k.arFitAspect[i] = k.bFitAspect;
    k.arTransparency[i] = k.nTransparency;
}

bool CLabelSheetOptionDialog::BleedInRange(const Kind& k) {
    return k.nBleedX >= -100 && k.nBleedX <= 100 && k.nBleedY >= -100 && k.nBleedY <= 100;
}

void CLabelSheetOptionDialog::BleedMessage() {
    AfxMessageBox(CString::FromUtf8("「シートの枠をはみ出す幅」を変更してください。"), MB_OK);
}

BOOL CLabelSheetOptionDialog::ShowLabel(const Kind& k, int n) {
    // The same label needs no exchange or store, which also makes LoadLabel's echo of its own
    // number harmless.
    if (n == k.nShown) return TRUE;
    // The data exchange also reads the label number being changed; the shown label is k.nShown.
    if (!UpdateData(TRUE)) return FALSE;
    // Checked after the exchange, since the bleed edits reach nBleedX and nBleedY only then; on
    // failure the shown label and the arrays stay as they were.
    if (!BleedInRange(k)) {
        BleedMessage();
        return FALSE;
    }
    // Store before load, because LoadLabel overwrites the single members with label n's values.
    StoreShown(k);
    LoadLabel(k, n);
    return TRUE;
}

void CLabelSheetOptionDialog::LabelNoChanged(const Kind& k) {
    // Ignores text events raised while the dialog opens and any for a kind without labels.
    if (m_bInitializing || k.nShown == 0) return;
    const int n = GetDlgItemInt(k.labelNo);
    // Both limits apply: with a count of 5 and 3 colours, only 1..3 is accepted.
    if (n <= 0 || n > k.nLabelCount || n > k.arColor.GetSize()) {
        AfxMessageBox(CString::FromUtf8("ラベル番号の値が正しくありません。"), MB_OK);
        SetDlgItemInt(*this, k.labelNo, 1);  // its own change shows label 1
        return;
    }
    // A typed number shows its label as a step does, so no label's values land in another.
    if (!ShowLabel(k, n)) SetDlgItemInt(*this, k.labelNo, k.nShown);
    RepaintNow(*this);
}

void CLabelSheetOptionDialog::Deltapos(const Kind& k, CUpDownEvent& e) {
    if (k.nShown == 0) return e.Veto();
    // The target is clamped to 1 up to the smaller of nLabelCount and arColor's size, never below
    // 1; for example, shown 3, delta +1 and 3 labels gives 3, so the step is vetoed.
    const int n = std::clamp(k.nShown + e.iDelta, 1, std::max(1, std::min(k.nLabelCount, k.arColor.GetSize())));
    if (n == k.nShown) {
        e.Veto();  // at either end the shown label stays
        return;
    }
    // The veto keeps the spin at the shown label when the shown values cannot be taken.
    if (!ShowLabel(k, n)) e.Veto();
}

void CLabelSheetOptionDialog::ChangeColor(const Kind& k) {
    const int i = k.nShown - 1;
    if (i < 0 || i >= k.arColor.GetSize()) return;
    COLORREF clr = k.arColor[i];
    // The chooser starts from the label's colour, and a cancelled choice leaves the colour and the
    // brush unchanged.
    if (!ChooseColor(clr, this)) return;
    k.arColor[i] = clr;
    // The brush is recreated so the swatch and the preview repaint in the new colour.
    k.brush.CreateSolidBrush(clr);
    RepaintNow(*this);
}

void CLabelSheetOptionDialog::OpenImage(const Kind& k) {
    CPictureFileDialog dlg(TRUE, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CPictureFileDialog::PictureFilter(),
                           this);
    if (dlg.DoModal() != IDOK) return;
    k.strImage = FromFsPath(dlg.GetPathName());  // exact: the dialog takes no other
    SetDlgItemText(k.image, k.strImage);
    RepaintNow(*this);
}

void CLabelSheetOptionDialog::ShowTransparencyText(const Kind& k, int nPos) {
    SetDlgItemInt(*this, k.transparencyText, nPos);
}

// The slider is read directly instead of nTransparency, so the text and the preview follow a drag
// before any exchange; it returns 0 when the slider is missing.
int CLabelSheetOptionDialog::TrackbarPos(const Kind& k) const {
    const auto* slider = GetDlgItem<const CSliderCtrl>(k.transparency);
    return slider ? slider->GetPos() : 0;
}

void CLabelSheetOptionDialog::OnPaint(CDC& dc) {
    // Only what the previews show is read here: an edit being typed into is checked when it is
    // taken, never on a repaint.
    for (const Kind& k : {TitleKind(), ContentsKind()}) {
        DrawSwatch(dc, *this, k.swatch, k.brush);
        const CRect rc = ItemRect(*this, k.preview);
        // The preview is filled with the label colour first, then the picture at the edit's
        // current path is drawn over it at the slider's transparency.
        dc.FillSolidRect(&rc, k.brush.m_color);
        DrawPicturePreview(dc, GetDlgItemText(k.image), rc, TrackbarPos(k), nullptr);
    }
}

void CLabelSheetOptionDialog::OnOK() {
    // Both kinds' bleeds are checked before either kind is stored, so a bad bleed in the second
    // kind leaves the first kind's arrays untouched too.
    if (!UpdateData(TRUE)) return;
    const Kind kinds[2] = {TitleKind(), ContentsKind()};
    for (const Kind& k : kinds)
        if (!BleedInRange(k)) return BleedMessage();
    // Each kind stores only its shown label; labels shown earlier were stored when they were left.
    for (const Kind& k : kinds) StoreShown(k);
    EndDialog(IDOK);
}

void CLabelSheetOptionDialog::OnChangeColorTitle() { ChangeColor(TitleKind()); }
void CLabelSheetOptionDialog::OnChangeColorContents() { ChangeColor(ContentsKind()); }
void CLabelSheetOptionDialog::OnOpenImageTitle() { OpenImage(TitleKind()); }
void CLabelSheetOptionDialog::OnOpenImageContents() { OpenImage(ContentsKind()); }
void CLabelSheetOptionDialog::OnChangeImagePath() { RepaintNow(*this); }
void CLabelSheetOptionDialog::OnChangeLabelNoTitle() { LabelNoChanged(TitleKind()); }
void CLabelSheetOptionDialog::OnChangeLabelNoContents() { LabelNoChanged(ContentsKind()); }
void CLabelSheetOptionDialog::OnDeltaposLabelNoTitle(CUpDownEvent& e) { Deltapos(TitleKind(), e); }
void CLabelSheetOptionDialog::OnDeltaposLabelNoContents(CUpDownEvent& e) { Deltapos(ContentsKind(), e); }

void CLabelSheetOptionDialog::OnHScroll() {
    // Both texts are refreshed because the event is not tied to one slider.
    for (const Kind& k : {TitleKind(), ContentsKind()}) ShowTransparencyText(k, TrackbarPos(k));
    RepaintNow(*this);
}

}  // namespace tessaly
