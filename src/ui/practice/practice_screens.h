// Spare practice's screens: the leave picker of the main menu ("PracticeUI") and the panel
// over a practice match ("PracticePanel").
#pragma once

namespace PracticeScreens {

/// Binds the picker's and the panel's classes and puts the panel into every practice
/// match the game's scenes build. Call once after IngameHud::registerAll (the panel goes
/// in beside the in-game screen); calling it again is harmless.
void registerAll();
/// Leaves the practice match for the main menu with the leave picker open.
void returnToPicker();

}  // namespace PracticeScreens
