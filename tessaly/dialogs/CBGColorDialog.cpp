/*
 * Edits a text area's background in a dialog whose members the opening command fills. The
 * constructor binds the buttons, the slider, both checks and mouse presses. OnInitDialog makes
 * brushes for the two colours and installs OnPaint, which reads the controls back and draws the
 * swatches and a preview of colour, picture, transparency and keyed colour. Every change repaints
 * at once. A left click on the preview takes the key colour from the pixel shown there, and a
 * right click sets it to white.
 */
#include "tessaly/dialogs/CBGColorDialog.h"

#include <memory>

#include "platform/base/Paths.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CSurface.h"
#include "platform/ui/controls/CSliderCtrl.h"
#include "platform/ui/controls/Statics.h"
#include "platform/ui/dialogs/DDX.h"
#include "resources/tessaly/TessalyIds.h"
#include "tessaly/dialogs/CPictureFileDialog.h"
#include "tessaly/dialogs/DialogParts.h"

namespace tessaly {

CBGColorDialog::CBGColorDialog(wxWindow* pParent) : CDialog(IDD_BGCOLOR, pParent) {
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeBGColor(); }, IDC_CHANGE_COLOR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenImage(); }, IDC_OPEN_BGIMAGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChangeTransparentColor(); }, IDC_CHANGE_TRANSPARENT_COLOR);
    Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) { OnHScroll(e.GetInt()); });
    for (int id : {IDC_NO_BGCOLOR, IDC_USE_TRANSPARENT_COLOR})
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCheckChanged(); }, id);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        OnLButtonDown(CPoint(e.GetX(), e.GetY()));
        // Skip lets the press go on to the window's other handling.
        e.Skip();
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& e) {
        OnRButtonDown(CPoint(e.GetX(), e.GetY()));
        e.Skip();
    });
}

void CBGColorDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_NO_BGCOLOR, bNoBGColor);
    DDX_Text(pDX, IDC_BGIMAGE, strBGImage);
    DDX_Slider(pDX, IDC_TRANSPARENCY, nTransparency);
    DDX_Check(pDX, IDC_USE_TRANSPARENT_COLOR, bUseTransparentColor);
}

BOOL CBGColorDialog::OnInitDialog() {
    // Set before CDialog::OnInitDialog so the slider already spans 0..100 when the members are
    // written to the controls.
    if (auto* slider = GetDlgItem<CSliderCtrl>(IDC_TRANSPARENCY)) slider->SetRange(0, 100);
    CDialog::OnInitDialog();
    m_brBG.CreateSolidBrush(clrBG);
    m_brTransparent.CreateSolidBrush(clrTransparent);
    ShowTransparencyText(nTransparency);
    SetPaintHandler(*this, [this](CDC& dc) { OnPaint(dc); });
    return TRUE;
}

void CBGColorDialog::ShowTransparencyText(int nPos) { SetDlgItemInt(*this, IDC_TRANSPARENCY_TEXT, nPos); }

void CBGColorDialog::OnPaint(CDC& dc) {
    // A path typed into the edit takes effect at the next repaint.
    UpdateData(TRUE);
    DrawSwatch(dc, *this, IDC_BGCOLOR_SWATCH, m_brBG);
    DrawSwatch(dc, *this, IDC_TRANSPARENT_SWATCH, m_brTransparent);
    const CRect rc = ItemRect(*this, IDC_BG_PREVIEW);
    // With no background colour the preview is white, whatever clrBG holds.
    dc.FillSolidRect(&rc, bNoBGColor ? RGB(255, 255, 255) : clrBG);
    // The key colour is handed over only while its check is set.
    DrawPicturePreview(dc, strBGImage, rc, nTransparency, bUseTransparentColor ? &clrTransparent : nullptr);
}

void CBGColorDialog::OnChangeBGColor() {
    // A cancelled choice keeps clrBG and its brush as they were.
    if (!ChooseColor(clrBG, this)) return;
    m_brBG.CreateSolidBrush(clrBG);
    RepaintNow(*this);
}

void CBGColorDialog::OnChangeTransparentColor() {
    COLORREF clr = clrTransparent;
    // The choice goes into a copy, and only an accepted choice reaches SetTransparentColor.
    if (ChooseColor(clr, this)) SetTransparentColor(clr);
}

void CBGColorDialog::SetTransparentColor(COLORREF clr) {
    clrTransparent = clr;
    m_brTransparent.CreateSolidBrush(clrTransparent);
    RepaintNow(*this);
}

void CBGColorDialog::OnOpenImage() {
    // Reads the controls first so that UpdateData(FALSE) after the choice writes back what was
    // typed, not older member values.
    UpdateData(TRUE);
    CPictureFileDialog dlg(TRUE, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CPictureFileDialog::PictureFilter(),
                           this);
    if (dlg.DoModal() != IDOK) return;
    strBGImage = FromFsPath(dlg.GetPathName());  // exact: the dialog takes no other
    UpdateData(FALSE);
    RepaintNow(*this);
}

void CBGColorDialog::OnHScroll(int nPos) {
    ShowTransparencyText(nPos);
    // The slider's position goes straight into the member, without a full data exchange.
    nTransparency = nPos;
    RepaintNow(*this);
}

void CBGColorDialog::OnCheckChanged() { RepaintNow(*this); }

void CBGColorDialog::OnLButtonDown(CPoint point) {
    if (!ItemRect(*this, IDC_BG_PREVIEW).PtInRect(point)) return;
    // The pixel as the preview shows it, background and transparency blended in: the window's
    // paint drawn on an image of the client area.
    const wxSize client = GetClientSize();
    CImageSurface img(client.x, client.y);
    {
        CDC dc(img.GetContext(), CSize(client.x, client.y), 96, 96, FALSE);
        PaintWindow(*this, dc);
    }
    // point is in client coordinates, as the image is, so it indexes the painted pixel directly.
    SetTransparentColor(img.GetPixel(point.x, point.y));
}

void CBGColorDialog::OnRButtonDown(CPoint point) {
    // Only a right click inside the preview resets the key colour, to white.
    if (ItemRect(*this, IDC_BG_PREVIEW).PtInRect(point)) SetTransparentColor(RGB(255, 255, 255));
}

}  // namespace tessaly
