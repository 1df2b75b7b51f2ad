#include "content/ui/ui_art_cache.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "content/ui/ui_art.h"
#include "content_version/ui_art.h"
#include "platform/resources/content_cache.h"

namespace UiArtCache {

namespace {

constexpr std::size_t FLOATS = 9;  // rect, border, pixelsPerUnit
constexpr std::size_t HEADER_SIZE = 8 + FLOATS * 4;
constexpr int LARGEST_SIDE = UiArt::MAX_TEXTURE_SIZE;

void putWord(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t getWord(const std::string& in, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

void putFloat(std::string& out, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  putWord(out, bits);
}

float getFloat(const std::string& in, std::size_t at) {
  const std::uint32_t bits = getWord(in, at);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// "icon/coin" at 2.5 pixels per unit -> "ui-icon.coin-20.sprite"; a name with other
// characters than the cache takes is simply not cached.
std::string keyOf(const std::string& name, float pixelsPerUnit) {
  std::string key = "ui-";
  for (char c : name) key.push_back(c == '/' ? '.' : c);
  return key + "-" + std::to_string(std::lround(pixelsPerUnit * 8.0f)) + ".sprite";
}

}  // namespace

std::string encode(const Sprite& sprite) {
  std::string bytes;
  const Texture& texture = *sprite.texture;
  putWord(bytes, static_cast<std::uint32_t>(texture.width));
  putWord(bytes, static_cast<std::uint32_t>(texture.height));
  for (int i = 0; i < 4; ++i) putFloat(bytes, sprite.rect[i]);
  for (int i = 0; i < 4; ++i) putFloat(bytes, sprite.border[i]);
  putFloat(bytes, sprite.pixelsPerUnit);
  bytes.push_back(texture.repeat ? 1 : 0);
  bytes.push_back(texture.mipmaps ? 1 : 0);
  bytes.append(reinterpret_cast<const char*>(texture.pixels.data()), texture.pixels.size());
  return bytes;
}

std::optional<Sprite> decode(const std::string& bytes) {
  if (bytes.size() < HEADER_SIZE + 2) return std::nullopt;
  const std::uint32_t width = getWord(bytes, 0);
  const std::uint32_t height = getWord(bytes, 4);
  if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) return std::nullopt;
  if (bytes.size() != HEADER_SIZE + 2 + static_cast<std::size_t>(width) * height * 4) return std::nullopt;
  Sprite sprite;
  for (int i = 0; i < 4; ++i) sprite.rect[i] = getFloat(bytes, 8 + 4 * i);
  for (int i = 0; i < 4; ++i) sprite.border[i] = getFloat(bytes, 24 + 4 * i);
  sprite.pixelsPerUnit = getFloat(bytes, 40);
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
  if (auto bytes = ContentCache::load(key, UI_ART_CONTENT_VERSION)) {
    if (auto sprite = decode(*bytes); sprite && sprite->valid()) return *sprite;
  }
  Sprite sprite = UiArt::make(name, pixelsPerUnit);
  if (sprite.valid()) ContentCache::store(key, UI_ART_CONTENT_VERSION, encode(sprite));
  return sprite;
}

}  // namespace UiArtCache
