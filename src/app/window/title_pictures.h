// The title screen's pictures (its backdrop and emblem), drawn on worker threads while
// the window opens, so the first frame finds them made: on a first launch drawing them
// takes longer than anything else that frame does.
#pragma once

namespace TitlePictures {

/// Starts making every picture of the title screen's template for a window of
/// `width` x `height` pixels. The game's UI art must be registered first.
void makeAhead(int width, int height);

}  // namespace TitlePictures
