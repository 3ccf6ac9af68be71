#include "tessaly/view/CTessalyViewState.h"

#include "platform/base/CProfile.h"

void CTessalyViewState::LoadZoom() {
    const int n = CProfile::App().GetProfileInt("DY", "BN", 1);
    nZoom = n >= 0 && n <= 4 ? n : 1;
}

void CTessalyViewState::SaveZoom() const { CProfile::App().WriteProfileInt("DY", "BN", nZoom); }
