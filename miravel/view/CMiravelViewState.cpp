/*
 * Keeps the zoom index in the application profile; reading replaces values outside 0–4 with 1.
 */
#include "miravel/view/CMiravelViewState.h"

#include "platform/base/CProfile.h"

void CMiravelViewState::LoadZoom() {
    const int n = CProfile::App().GetProfileInt("DY", "BN", 1);
    nZoom = n >= 0 && n <= 4 ? n : 1;
}

void CMiravelViewState::SaveZoom() const { CProfile::App().WriteProfileInt("DY", "BN", nZoom); }
