/*
 * Copies small textures onto shared pages and answers with the page and the uv rectangle to draw
 * from. find() returns a known slot, or has reserve() pick a place on a shelf and copyInto() fill
 * it. beginFrame() has to run before a frame's lookups: it resets the changed row range that
 * copyInto() widens, and empties the shelves if reserve() ran out of room. Dropping the slot of a
 * dead texture does not free its place on the page; that waits for such a reset.
 */
#include "platform/ui/ui_atlas.h"

#include <algorithm>
#include <cstring>

void UiAtlas::beginFrame() {
  std::erase_if(_slots, [](const auto& entry) { return entry.second.source.expired(); });
  if (_full) {
    _full = false;
    // Done between frames because uv rectangles handed out earlier stop being valid once places
    // are given out again.
    _slots.clear();
    for (Page& page : _pages) {
      page.shelfX = page.shelfY = page.shelfHeight = 0;
    }
  }
  for (Page& page : _pages) {
    page.texture->dirtySince = page.texture->revision;
    page.texture->dirtyTop = page.texture->dirtyBottom = 0;
  }
}

std::optional<int> UiAtlas::reserve(int width, int height, int& x, int& y) {
  // Runs one step past the existing pages, so the last step can add a page while MAX_PAGES allows
  // it.
  for (int index = 0; index <= static_cast<int>(_pages.size()); ++index) {
    if (index == static_cast<int>(_pages.size())) {
      if (index >= MAX_PAGES) break;
      Page page;
      auto texture = std::make_shared<Texture>();
      texture->width = texture->height = PAGE_SIZE;
      texture->pixels.assign(static_cast<std::size_t>(PAGE_SIZE) * PAGE_SIZE * 4, 0);
      // Most of a new page is still empty: the renderer uploads only what went in.
      texture->startsBlank = true;
      texture->repeat = false;
      texture->mipmaps = false;
      page.texture = std::move(texture);
      _pages.push_back(std::move(page));
    }
    Page& page = _pages[static_cast<std::size_t>(index)];
    // With shelfX at 2000, a picture 100 wide would end at 2100, past 2048, so a new shelf starts
    // below the tallest picture of this one.
    if (page.shelfX + width > PAGE_SIZE) {
      page.shelfY += page.shelfHeight;
      page.shelfX = 0;
      page.shelfHeight = 0;
    }
    if (page.shelfY + height > PAGE_SIZE) continue;
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return index;
  }
  _full = true;
  return std::nullopt;
}

void UiAtlas::copyInto(Page& page, const Texture& source, int x, int y) {
  Texture& target = *page.texture;
  const int h = source.height + 2 * PADDING;
  for (int row = 0; row < h; ++row) {
    // Clamping repeats the first and last source rows into the padding above and below.
    const int sy = std::clamp(row - PADDING, 0, source.height - 1);
    std::uint8_t* out = &target.pixels[(static_cast<std::size_t>(y + row) * PAGE_SIZE + x) * 4];
    const std::uint8_t* in = &source.pixels[static_cast<std::size_t>(sy) * source.width * 4];
    for (int col = 0; col < PADDING; ++col) std::memcpy(out + col * 4, in, 4);
    std::memcpy(out + PADDING * 4, in, static_cast<std::size_t>(source.width) * 4);
    for (int col = 0; col < PADDING; ++col) {
      std::memcpy(out + (PADDING + source.width + col) * 4, in + (source.width - 1) * 4, 4);
    }
  }
  // An empty range means nothing has changed yet this frame. Otherwise the range grows to cover
  // both: rows 10 to 50 and 200 to 240 become 10 to 240.
  if (target.dirtyBottom <= target.dirtyTop) {
    target.dirtyTop = y;
    target.dirtyBottom = y + h;
  } else {
    target.dirtyTop = std::min(target.dirtyTop, y);
    target.dirtyBottom = std::max(target.dirtyBottom, y + h);
  }
  ++target.revision;
}

std::optional<UiAtlas::Entry> UiAtlas::find(const std::shared_ptr<const Texture>& texture) {
  if (texture == nullptr || texture->width <= 0 || texture->height <= 0) return std::nullopt;
  auto found = _slots.find(texture.get());
  // Slots are keyed by address, which a new texture can reuse after an old one dies; the expiry
  // test keeps it from getting the old picture.
  if (found != _slots.end() && !found->second.source.expired()) {
    return Entry{_pages[static_cast<std::size_t>(found->second.page)].texture, found->second.uv};
  }
  // A repeating texture cannot live on a page, since its wrapped coordinates would run into the
  // neighbours.
  if (texture->width > MAX_ITEM || texture->height > MAX_ITEM || texture->repeat) return std::nullopt;
  if (texture->pixels.size() < static_cast<std::size_t>(texture->width) * texture->height * 4) return std::nullopt;
  int x = 0, y = 0;
  const std::optional<int> page = reserve(texture->width + 2 * PADDING, texture->height + 2 * PADDING, x, y);
  if (!page) return std::nullopt;
  copyInto(_pages[static_cast<std::size_t>(*page)], *texture, x, y);
  const float size = static_cast<float>(PAGE_SIZE);
  // The uv leaves the padding out: a picture 100 wide placed at x 0 spans 2/2048 to 102/2048.
  Slot slot{texture, *page,
            {(x + PADDING) / size, (y + PADDING) / size, (x + PADDING + texture->width) / size,
             (y + PADDING + texture->height) / size}};
  _slots[texture.get()] = slot;
  return Entry{_pages[static_cast<std::size_t>(*page)].texture, slot.uv};
}
