/*
 * Puts a store of encoded bytes in front of a slow picture maker: a stored entry is used only if
 * it decodes, otherwise the picture is made afresh and stored under the same key and version.
 * Encoding and decoding share one byte layout, so they must change together.
 */
#include "content/art/cached_texture.h"

#include "platform/core/little_endian.h"
#include "platform/resources/content_cache.h"

namespace CachedTexture {

namespace {

// Two 4-byte sides and two 1-byte flags; the pixels start at this offset.
constexpr std::size_t HEADER_SIZE = 10;
constexpr int LARGEST_SIDE = 8192;

}  // namespace

std::string encode(const Texture& texture) {
  std::string bytes;
  bytes.reserve(HEADER_SIZE + texture.pixels.size());
  LittleEndian::put(bytes, static_cast<std::uint32_t>(texture.width), 4);
  LittleEndian::put(bytes, static_cast<std::uint32_t>(texture.height), 4);
  bytes.push_back(texture.repeat ? 1 : 0);
  bytes.push_back(texture.mipmaps ? 1 : 0);
  bytes.append(reinterpret_cast<const char*>(texture.pixels.data()), texture.pixels.size());
  return bytes;
}

std::shared_ptr<Texture> decode(const std::string& bytes) {
  if (bytes.size() < HEADER_SIZE) return nullptr;
  const std::uint32_t width = static_cast<std::uint32_t>(LittleEndian::get(bytes, 0, 4));
  const std::uint32_t height = static_cast<std::uint32_t>(LittleEndian::get(bytes, 4, 4));
  // Bounding the sides first keeps the size product below at 268435456 bytes or less, so it cannot
  // overflow.
  if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) return nullptr;
  // Four bytes per pixel, matched exactly: a 2 by 3 picture needs 10 + 24 = 34 bytes.
  if (bytes.size() != HEADER_SIZE + static_cast<std::size_t>(width) * height * 4) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->width = static_cast<int>(width);
  texture->height = static_cast<int>(height);
  texture->repeat = bytes[8] != 0;
  texture->mipmaps = bytes[9] != 0;
  texture->pixels.assign(bytes.begin() + HEADER_SIZE, bytes.end());
  return texture;
}

std::shared_ptr<const Texture> get(const std::string& key, std::uint32_t version,
                                   const std::function<std::shared_ptr<Texture>()>& make) {
  if (auto bytes = ContentCache::load(key, version)) {
    if (auto texture = decode(*bytes)) return texture;
  }
  std::shared_ptr<Texture> texture = make();
  // A null result is passed on but not stored, so the next call tries again.
  if (texture) ContentCache::store(key, version, encode(*texture));
  return texture;
}

}  // namespace CachedTexture
