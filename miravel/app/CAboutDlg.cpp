/*
 * Builds Miravel's About box from the IDD_ABOUTBOX dialog resource.
 */
#include "miravel/app/CAboutDlg.h"

#include "resources/miravel/MiravelIds.h"

namespace miravel {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace miravel
