#include "platform/ui/sprite_library.h"

#include <algorithm>
#include <cmath>

SpriteLibrary& SpriteLibrary::instance() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::registerMaker(const std::string& prefix, Maker maker) {
  _makers[prefix] = std::move(maker);
  std::erase_if(_cache, [&](const auto& entry) { return entry.first.first.rfind(prefix + "/", 0) == 0; });
}

float SpriteLibrary::quantize(float pixelsPerUnit) {
  const float steps = std::round(std::max(pixelsPerUnit, 0.25f) * 8.0f);
  return steps / 8.0f;
}

const Sprite& SpriteLibrary::get(const std::string& name, float pixelsPerUnit) {
  static const Sprite none;
  const float scale = quantize(pixelsPerUnit);
  const auto key = std::make_pair(name, static_cast<int>(scale * 8.0f));
  auto cached = _cache.find(key);
  if (cached != _cache.end()) return cached->second;
  const std::size_t slash = name.find('/');
  auto maker = _makers.find(name.substr(0, slash));
  if (maker == _makers.end()) return none;
  Sprite made = maker->second(name, scale);
  return _cache.emplace(key, std::move(made)).first->second;
}
