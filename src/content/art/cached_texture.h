// Generated pictures that take a while to make (the lanes' wood) are kept in the data
// folder's cache (ContentCache) and read back on later start-ups. The key names what was
// asked for (kind and parameters); the version is bumped whenever the recipe changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace CachedTexture {

/// The texture stored under `key` by `version`, else `make()`'s, which is then stored.
std::shared_ptr<const Texture> get(const std::string& key, std::uint32_t version,
                                   const std::function<std::shared_ptr<Texture>()>& make);

/// A texture's size, flags and pixels as the cache keeps them, and back (nothing when
/// the bytes do not hold a whole texture).
std::string encode(const Texture& texture);
std::shared_ptr<Texture> decode(const std::string& bytes);

}  // namespace CachedTexture
