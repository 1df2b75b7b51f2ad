// Binds the versus screens' classes to their templates' names.
#pragma once

namespace VersusScreens {

/// BettingPopup, MultiStartPopup, InvitationCodePopup, VersusOverlay. (The versus result is a
/// panel of the game-over popup.)
void registerAll();

}  // namespace VersusScreens
