// A UI that begins with an opaque picture over the whole window (a menu's backdrop) hides
// everything drawn before it. The renderer then leaves out the 3D scene and the overlay,
// and draws that picture without blending: on a software rasterizer blending a full
// window of pixels is the dearest part of a menu frame.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace UiCover {

/// Whether every pixel of `texture` is fully opaque.
bool isOpaque(const Texture& texture);

struct Cover {
  /// Indices at the start of the list's first command that draw the cover; 0: none.
  std::uint32_t indices = 0;
  /// The whole picture, untinted, upright, on exactly the window: when the picture has
  /// the window's size, each pixel is one texel and the cover is a plain copy.
  bool whole = false;
};

/// The opaque picture over the whole `width` x `height` window that `list` begins with,
/// if any. `opaque` tells whether a command's texture (null: plain white) has no
/// see-through pixel; the renderer answers it from what it uploaded.
Cover find(const UiDrawList& list, int width, int height,
           const std::function<bool(const std::shared_ptr<const Texture>&)>& opaque);

}  // namespace UiCover
