// Pictures of the UI by name ("icon/coin", "panel/card"), made on demand at the scale they
// are shown at. Content registers a maker per prefix (the part of the name before the
// first '/'); the library caches what the makers return per name and scale, so a screen
// asks every frame at no cost and a resized window gets fresh, crisp art.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/math.h"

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

  /// Starts making `name` on a worker thread, for a screen about to show it: at
  /// `pixelsPerUnit` and, when `shownSize` (layout units) is given, at the scale a
  /// simple image of that size asks for (scaleToShow). The first get() that finds
  /// nothing cached waits for these and keeps what they made. Only for makers that are
  /// safe beside the main thread (the game's drawn art).
  void makeAhead(const std::string& name, float pixelsPerUnit, Vector2 shownSize = {0, 0});

  /// The scale a picture shown at `shownSize` layout units, on a screen of
  /// `pixelsPerUnit`, is made at so that it stays crisp: `first` (made at that screen's
  /// scale) tells the picture's own size.
  static float scaleToShow(const Sprite& first, Vector2 shownSize, float pixelsPerUnit);

  /// Forgets cached pictures (a new set of art, tests).
  void clearCache() {
    collectAhead();
    _cache.clear();
  }
  std::size_t cachedCount() const { return _cache.size(); }

  /// Rounds a scale to the steps the cache keeps: 1/8 steps, at least 0.25.
  static float quantize(float pixelsPerUnit);

 private:
  using Key = std::pair<std::string, int>;
  static Key keyOf(const std::string& name, float pixelsPerUnit);
  /// Waits for the pictures being made ahead and keeps them.
  void collectAhead();

  std::map<std::string, Maker> _makers;
  std::map<Key, Sprite> _cache;
  std::vector<std::future<std::vector<std::pair<Key, Sprite>>>> _ahead;
};
