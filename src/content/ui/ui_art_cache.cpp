/*
 * Puts a byte-level cache in front of UiArt::make(): a request is turned into a key, the stored
 * bytes are decoded if they pass every check, and otherwise the picture is drawn and stored for
 * next time. encode() and decode() share one fixed layout of size, floats, two flag bytes and raw
 * pixels, so a change to one needs the same change in the other.
 */
#include "content/ui/ui_art_cache.h"

#include <cmath>
#include <memory>

#include "content/ui/ui_art.h"
#include "content_version/ui_art.h"
#include "platform/core/little_endian.h"
#include "platform/resources/content_cache.h"

namespace UiArtCache {

namespace {

constexpr std::size_t FLOATS = 9;  // rect, border, pixelsPerUnit
// Two 4-byte sides and nine 4-byte floats make 44 bytes. The repeat and mipmap flags follow at 44
// and 45, so pixels start at 46.
constexpr std::size_t HEADER_SIZE = 8 + FLOATS * 4;
constexpr int LARGEST_SIDE = UiArt::MAX_TEXTURE_SIZE;

// "icon/coin" at 2.5 pixels per unit -> "ui-icon.coin-20.sprite"; a name with other
// characters than the cache takes is simply not cached.
std::string keyOf(const std::string& name, float pixelsPerUnit) {
  std::string key = "ui-";
  for (char c : name) key.push_back(c == '/' ? '.' : c);
  // Scales are told apart in steps of an eighth: 2.5 gives 20 and 2.55 gives 20.4, also 20, so
  // both share one entry. The sprite read back carries the scale it was stored with.
  return key + "-" + std::to_string(std::lround(pixelsPerUnit * 8.0f)) + ".sprite";
}

}  // namespace

// Needs a sprite with a texture, which is dereferenced unchecked; make() tests valid() first.
std::string encode(const Sprite& sprite) {
  std::string bytes;
  const Texture& texture = *sprite.texture;
  LittleEndian::put(bytes, static_cast<std::uint32_t>(texture.width), 4);
  LittleEndian::put(bytes, static_cast<std::uint32_t>(texture.height), 4);
  for (int i = 0; i < 4; ++i) LittleEndian::putFloat(bytes, sprite.rect[i]);
  for (int i = 0; i < 4; ++i) LittleEndian::putFloat(bytes, sprite.border[i]);
  LittleEndian::putFloat(bytes, sprite.pixelsPerUnit);
  bytes.push_back(texture.repeat ? 1 : 0);
  bytes.push_back(texture.mipmaps ? 1 : 0);
  bytes.append(reinterpret_cast<const char*>(texture.pixels.data()), texture.pixels.size());
  return bytes;
}

std::optional<Sprite> decode(const std::string& bytes) {
  // Has to come before the reads below, which take fixed offsets within the header.
  if (bytes.size() < HEADER_SIZE + 2) return std::nullopt;
  const std::uint32_t width = static_cast<std::uint32_t>(LittleEndian::get(bytes, 0, 4));
  const std::uint32_t height = static_cast<std::uint32_t>(LittleEndian::get(bytes, 4, 4));
  if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) return std::nullopt;
  // An exact match rejects cut-off and overlong entries alike: 250 x 250 pixels need 46 + 250000 =
  // 250046 bytes. The side limit above keeps this product small enough not to overflow.
  if (bytes.size() != HEADER_SIZE + 2 + static_cast<std::size_t>(width) * height * 4) return std::nullopt;
  Sprite sprite;
  for (int i = 0; i < 4; ++i) sprite.rect[i] = LittleEndian::getFloat(bytes, 8 + 4 * i);
  for (int i = 0; i < 4; ++i) sprite.border[i] = LittleEndian::getFloat(bytes, 24 + 4 * i);
  sprite.pixelsPerUnit = LittleEndian::getFloat(bytes, 40);
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(sprite.rect[i]) || !std::isfinite(sprite.border[i])) return std::nullopt;
  }
  if (!std::isfinite(sprite.pixelsPerUnit) || sprite.pixelsPerUnit <= 0.0f) return std::nullopt;
  auto texture = std::make_shared<Texture>();
  texture->width = static_cast<int>(width);
  texture->height = static_cast<int>(height);
  texture->repeat = bytes[HEADER_SIZE] != 0;
  texture->mipmaps = bytes[HEADER_SIZE + 1] != 0;
  texture->pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(HEADER_SIZE + 2), bytes.end());
  sprite.texture = std::move(texture);
  return sprite;
}

Sprite make(const std::string& name, float pixelsPerUnit) {
  const std::string key = keyOf(name, pixelsPerUnit);
  // An absent entry and one that decode() rejects end the same way: the picture is drawn below and
  // stored under the same key.
  if (auto bytes = ContentCache::load(key, UI_ART_CONTENT_VERSION)) {
    if (auto sprite = decode(*bytes); sprite && sprite->valid()) return *sprite;
  }
  Sprite sprite = UiArt::make(name, pixelsPerUnit);
  if (sprite.valid()) ContentCache::store(key, UI_ART_CONTENT_VERSION, encode(sprite));
  return sprite;
}

}  // namespace UiArtCache
