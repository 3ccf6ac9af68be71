#include "corvane/app/CAboutDlg.h"

#include "resources/corvane/CorvaneResources.h"

namespace corvane {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

}  // namespace corvane
