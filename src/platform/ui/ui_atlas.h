// Pages that gather the UI's small pictures (icons, panels, texts) so that a whole screen
// draws from one or two textures: a menu is a few draw calls, not one per element.
// Pictures go in on first use, on shelves; when the pages run full the atlas starts
// afresh at the next frame, and until then the extra pictures draw on their own.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

class UiAtlas {
 public:
  static constexpr int PAGE_SIZE = 2048;
  /// Pictures larger than this on either side draw on their own (backdrops).
  static constexpr int MAX_ITEM = 640;
  static constexpr int MAX_PAGES = 2;
  /// Edge pixels repeated around each picture so filtering never reads a neighbour.
  static constexpr int PADDING = 2;

  struct Entry {
    std::shared_ptr<const Texture> page;
    glm::vec4 uv{0, 0, 1, 1};  ///< u0, v0, u1, v1 of the whole picture in the page
  };

  /// The picture's place, adding it when new; none when it does not go in.
  std::optional<Entry> find(const std::shared_ptr<const Texture>& texture);
  /// Call before each frame's painting: starts afresh when the pages ran full.
  void beginFrame();

  int pageCount() const { return static_cast<int>(_pages.size()); }
  std::size_t entryCount() const { return _slots.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  struct Slot {
    std::weak_ptr<const Texture> source;
    int page = 0;
    glm::vec4 uv;
  };
  std::optional<int> reserve(int width, int height, int& x, int& y);
  void copyInto(Page& page, const Texture& source, int x, int y);

  std::vector<Page> _pages;
  std::unordered_map<const Texture*, Slot> _slots;
  bool _full = false;
};
