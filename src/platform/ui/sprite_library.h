// Pictures of the UI by name ("icon/coin", "panel/card"), made on demand at the scale they
// are shown at. Content registers a maker per prefix (the part of the name before the
// first '/'); the library caches what the makers return per name and scale, so a screen
// asks every frame at no cost and a resized window gets fresh, crisp art.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/sprite.h"

class SpriteLibrary {
 public:
  /// Makes the picture `name` for `pixelsPerUnit` texture pixels per layout unit; an
  /// invalid Sprite when it does not know the name.
  using Maker = std::function<Sprite(const std::string& name, float pixelsPerUnit)>;

  static SpriteLibrary& instance();

  /// `prefix` "icon" serves every name "icon/...".
  void registerMaker(const std::string& prefix, Maker maker);
  bool hasMaker(const std::string& prefix) const { return _makers.count(prefix) != 0; }

  /// The picture for `name` at about `pixelsPerUnit` (rounded to a few steps so that a
  /// window being dragged larger does not make new art every frame). Invalid when unknown.
  const Sprite& get(const std::string& name, float pixelsPerUnit);

  /// Forgets cached pictures (a new set of art, tests).
  void clearCache() { _cache.clear(); }
  std::size_t cachedCount() const { return _cache.size(); }

  /// Rounds a scale to the steps the cache keeps: 1/8 steps, at least 0.25.
  static float quantize(float pixelsPerUnit);

 private:
  std::map<std::string, Maker> _makers;
  std::map<std::pair<std::string, int>, Sprite> _cache;
};
