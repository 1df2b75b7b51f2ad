// Plays a whole stage on the physics lane with the computer bowler's aim (the autoplay
// of the headless physics match), on the shipped stage and frame files with their real
// obstacles, for score calibration.
#pragma once

#include <optional>

namespace PhysicsBowler {

/// Most simulated seconds one stage may take before the run is given up.
constexpr double LONGEST_STAGE_SECONDS = 3600.0;

/// Player 1's total of one run of `stage` (a bonus stage when `bonus`), or nothing
/// when the match did not end.
std::optional<int> playStage(int stage, bool bonus, unsigned long long seed);

}  // namespace PhysicsBowler
