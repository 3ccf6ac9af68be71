/*
 * Builds the About box from its dialog resource and adds nothing else.
 */
#include "tessaly/app/CAboutDlg.h"

#include "resources/tessaly/TessalyIds.h"

namespace tessaly {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace tessaly
