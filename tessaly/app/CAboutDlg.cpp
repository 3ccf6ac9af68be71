#include "tessaly/app/CAboutDlg.h"

#include "resources/tessaly/TessalyResources.h"

namespace tessaly {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace tessaly
