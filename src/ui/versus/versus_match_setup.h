// What a versus match scene needs beside the lane in a game with screens: the turn timer
// (made before the match, which is handed it), and once the match exists, the exchange
// with the opponent's device and the versus popups.
#pragma once

#include "match/match_services.h"

class Game;
class Scene;

namespace VersusMatchSetup {

/// The turn timer of a versus match (the object "MultiTimer"); null in other modes.
MatchTurnTimer* addTurnTimer(Scene& scene);
/// The versus exchange and popups for `game`, whose popups so far were `popups`; nothing
/// in other modes.
void attach(Scene& scene, Game& game, MatchPopups& popups);

}  // namespace VersusMatchSetup
