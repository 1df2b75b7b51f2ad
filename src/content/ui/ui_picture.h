// One picture of the UI art: its nominal size and nine-slice borders in layout units and
// the code that draws it. Drawing happens in layout units; the maker scales the canvas to
// the pixels per unit the picture is shown at.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/ui/vector_canvas.h"

struct UiPicture {
  /// Width and height in layout units.
  glm::vec2 size{100, 100};
  /// Nine-slice borders in layout units: left, bottom, right, top (0 for a plain picture).
  glm::vec4 border{0, 0, 0, 0};
  /// Draws the picture into a canvas whose transform maps `size` units onto it.
  std::function<void(VectorCanvas&)> draw;
};

/// Every picture by its full name ("icon/coin").
using UiPictureCatalogue = std::map<std::string, UiPicture>;
