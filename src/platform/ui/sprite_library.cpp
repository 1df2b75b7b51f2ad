/*
 * Makes pictures by name through makers registered per prefix, and caches them by name and rounded
 * resolution. makeAhead runs a maker on another thread; its pictures wait in _ahead until
 * collectAhead moves them into the cache, which get does on a miss while jobs are pending.
 */
#include "platform/ui/sprite_library.h"

#include <algorithm>
#include <cmath>

SpriteLibrary& SpriteLibrary::instance() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::registerMaker(const std::string& prefix, Maker maker) {
  collectAhead();  // what the old maker is still making goes with its other pictures
  _makers[prefix] = std::move(maker);
  // The slash keeps a new "icon" maker from dropping pictures under "icons/".
  std::erase_if(_cache, [&](const auto& entry) { return entry.first.first.rfind(prefix + "/", 0) == 0; });
}

float SpriteLibrary::quantize(float pixelsPerUnit) {
  // Rounds to eighths, at least 0.25, so nearby scales share one picture: 1.3 gives 10 steps,
  // which is 1.25.
  const float steps = std::round(std::max(pixelsPerUnit, 0.25f) * 8.0f);
  return steps / 8.0f;
}

SpriteLibrary::Key SpriteLibrary::keyOf(const std::string& name, float pixelsPerUnit) {
  return {name, static_cast<int>(quantize(pixelsPerUnit) * 8.0f)};
}

float SpriteLibrary::scaleToShow(const Sprite& first, Vector2 shownSize, float pixelsPerUnit) {
  if (!first.valid() || first.pixelsPerUnit <= 0) return pixelsPerUnit;
  const float nominalWidth = first.rect.z / first.pixelsPerUnit, nominalHeight = first.rect.w / first.pixelsPerUnit;
  if (nominalWidth <= 0 || nominalHeight <= 0) return pixelsPerUnit;
  // The larger ratio decides, so the side stretched most sets the resolution.
  return pixelsPerUnit * std::max(shownSize.x / nominalWidth, shownSize.y / nominalHeight);
}

void SpriteLibrary::makeAhead(const std::string& name, float pixelsPerUnit, Vector2 shownSize) {
  auto maker = _makers.find(name.substr(0, name.find('/')));
  if (maker == _makers.end()) return;
  // The job works on copies and returns its pictures, so it touches neither _makers nor _cache.
  _ahead.push_back(std::async(std::launch::async, [make = maker->second, name, pixelsPerUnit, shownSize] {
    std::vector<std::pair<Key, Sprite>> made;
    made.emplace_back(keyOf(name, pixelsPerUnit), make(name, quantize(pixelsPerUnit)));
    if (shownSize.x > 0 && shownSize.y > 0) {
      const float shown = scaleToShow(made.front().second, shownSize, pixelsPerUnit);
      if (keyOf(name, shown) != made.front().first) made.emplace_back(keyOf(name, shown), make(name, quantize(shown)));
    }
    return made;
  }));
}

void SpriteLibrary::collectAhead() {
  for (auto& job : _ahead) {
    // Waits for the job to finish. emplace leaves a picture already cached in place, so references
    // to it stay good.
    for (auto& [key, sprite] : job.get()) _cache.emplace(key, std::move(sprite));
  }
  _ahead.clear();
}

const Sprite& SpriteLibrary::get(const std::string& name, float pixelsPerUnit) {
  static const Sprite none;
  const float scale = quantize(pixelsPerUnit);
  const Key key = keyOf(name, pixelsPerUnit);
  auto cached = _cache.find(key);
  if (cached != _cache.end()) return cached->second;
  if (!_ahead.empty()) {
    collectAhead();
    cached = _cache.find(key);
    if (cached != _cache.end()) return cached->second;
  }
  const std::size_t slash = name.find('/');
  auto maker = _makers.find(name.substr(0, slash));
  // A missing maker is not cached, so the name can still resolve once its prefix is registered.
  if (maker == _makers.end()) return none;
  Sprite made = maker->second(name, scale);
  return _cache.emplace(key, std::move(made)).first->second;
}
