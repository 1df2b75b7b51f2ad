// Resume snapshots of stage and offline matches, written when a turn ends.
#include "match/game.h"

// The snapshot codec joins with the stage content; until then a match starts fresh and
// leaves nothing behind.
bool Game::resumeFromSnapshot() { return false; }

void Game::saveTemp() {}
