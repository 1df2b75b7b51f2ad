// Versus matches with a friend, as the side menu asks for them: "host a match" gives an
// invitation code to pass on, "join a match" takes the friend's code. Both go to the
// host with the player record and play for no stake; the match itself begins when the
// host calls gamestart.
#pragma once

namespace VersusInvites {

/// SHOW_INVITE: the host opens a room and shows its invitation code.
void hostMatch();
/// SHOW_INVITATION: the host asks for (or uses) the friend's code and joins that room.
void joinMatch();

}  // namespace VersusInvites
