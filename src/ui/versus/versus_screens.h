// Binds the versus screens' classes to their templates' names.
#pragma once

namespace VersusScreens {

/// BettingPopup, MultiStartPopup, InvitationCodePopup, ResultMultiManager, VersusOverlay.
void registerAll();

}  // namespace VersusScreens
