// The window's instant replay: every throw of a player at this device is recorded as it
// is simulated, and the in-game screen's "Replay" button plays the last one back on
// stand-ins of the ball and pins, filmed by the replay camera, above the match's own
// cameras. The hundred-pin field, which has no pin-state notice, records nothing.
#pragma once

class Camera;
class Scene;
class InstantReplay;
struct PhysicsMatch;

namespace ReplayWiring {

/// Adds the replay to a match scene just built; `above` is the match's highest camera
/// (null: none). With `watchEveryReplay` each replay offered plays at once (a
/// development run). Returns null where the match has no replay.
InstantReplay* install(Scene& scene, PhysicsMatch& match, const Camera* above, bool watchEveryReplay = false);

}  // namespace ReplayWiring
