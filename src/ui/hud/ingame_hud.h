// Puts the real in-game screen into a match scene that has a UI root: the "IngameUI"
// screen takes the match's screen calls, the ball's steering and tutorial calls and the
// camera flight's skip button, and the match's popups open through the screen manager.
#pragma once

class Scene;

namespace IngameHud {

/// Binds the HUD's screen and popup classes and makes every match scene built by the
/// game's scenes use the real screen. Call once before the scenes are registered.
void registerAll();
/// Makes the scene's match use the real screen (nothing when the scene has no match).
void install(Scene& scene);

}  // namespace IngameHud
