/*
 * Creates the About box from the IDD_ABOUTBOX dialog resource, with nothing else.
 */
#include "corvane/app/CAboutDlg.h"

#include "resources/corvane/CorvaneIds.h"

namespace corvane {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace corvane
