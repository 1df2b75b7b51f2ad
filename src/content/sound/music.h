// The two music loops: a relaxed one for the menus and a livelier one for matches. Both
// loop seamlessly (what rings past the end is folded back onto the start).
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace Music {

std::shared_ptr<const AudioClip> menuLoop();
std::shared_ptr<const AudioClip> matchLoop();

}  // namespace Music
