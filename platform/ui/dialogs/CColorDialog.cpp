/*
 * Runs the colour picker through the current CUiDriver on a copy of the initial colour and keeps
 * the result only on OK. Every dialog shares one function-static table of custom colours.
 */
#include "platform/ui/dialogs/CColorDialog.h"

#include "platform/ui/dialogs/CUiDriver.h"
#include "platform/ui/framework/Afx.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, wxWindow*)
    : m_clrResult(clrInit), m_bFullOpen((dwFlags & CC_FULLOPEN) != 0) {}

COLORREF* CColorDialog::GetSavedCustomColors() {
    static COLORREF custom[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return custom;
}

int CColorDialog::DoModal() {
    COLORREF color = m_clrResult;
    // A cancelled picker leaves m_clrResult at its initial colour.
    if (!CUiDriver::Current().ColorDialog(color, GetSavedCustomColors(), m_bFullOpen))
        return IDCANCEL;
    m_clrResult = color;
    return IDOK;
}
