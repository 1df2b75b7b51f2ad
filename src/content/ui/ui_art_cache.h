// The UI's pictures kept in the data folder's cache (ContentCache) by name and scale, so
// the title and the menus of a later start-up are read back instead of drawn again. The
// version is a digest of this folder's code: changed art is drawn afresh.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/sprite.h"

namespace UiArtCache {

/// UiArt::make(name, pixelsPerUnit), read from the cache when an earlier run kept it.
Sprite make(const std::string& name, float pixelsPerUnit);

/// The cache's form of a sprite (its picture, rectangle, borders and scale), and back.
std::string encode(const Sprite& sprite);
std::optional<Sprite> decode(const std::string& bytes);

}  // namespace UiArtCache
