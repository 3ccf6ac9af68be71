/*
 * Shows a color choice through the current UI driver. The choice starts from the given color only
 * with CC_RGBINIT, and from black otherwise. The sixteen custom colors live in one static array
 * that every dialog of the process passes to the driver.
 */
#include "platform/ui/CColorDialog.h"

#include "platform/ui/Afx.h"
#include "platform/ui/CUiDriver.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, wxWindow*) : m_clrResult(clrInit), m_dwFlags(dwFlags) {}

COLORREF* CColorDialog::GetSavedCustomColors() {
    // The custom colors start all white, and whatever the driver writes there is seen by the next
    // dialog.
    static COLORREF custom[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return custom;
}

int CColorDialog::DoModal() {
    COLORREF color = (m_dwFlags & CC_RGBINIT) ? m_clrResult : RGB(0, 0, 0);
    // On cancel, m_clrResult keeps the color it had.
    if (!CUiDriver::Current().ColorDialog(color, GetSavedCustomColors(), (m_dwFlags & CC_FULLOPEN) != 0))
        return IDCANCEL;
    m_clrResult = color;
    return IDOK;
}
