// A UI script's `throw` in a match: the ball is ready for it when the local player is to
// throw and nothing stands between the finger and the ball (a popup, a notice, the
// camera's fly-over, the opponent's turn). The newcomer's tutorial does not: it follows
// the throw.
#pragma once

namespace ScriptThrows {

/// Answers the script runner's questions (UiScriptMatch) from the running match.
void install();
/// Whether the local player's ball may be thrown now.
bool ballPlayable();

}  // namespace ScriptThrows
