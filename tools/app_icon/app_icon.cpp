// app-icon: the game's application icon, a PNG of the title's emblem (the ball before
// its pins) on a rounded night-blue tile, drawn by the game's own UI art.
//
//   app-icon OUT.png [SIZE]      SIZE in pixels, 16..1024 (default 256)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/ui/ui_art.h"
#include "platform/render/texture.h"
#include "platform/window/png_writer.h"

namespace {

// The tile: a rounded square with a soft top-to-bottom night-blue gradient.
glm::vec4 tileAt(float x, float y, float size) {
  const float radius = size * 0.18f, half = size * 0.5f;
  const float qx = std::max(std::abs(x - half) - (half - radius), 0.0f);
  const float qy = std::max(std::abs(y - half) - (half - radius), 0.0f);
  const float outside = std::sqrt(qx * qx + qy * qy) - radius;
  const float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
  const glm::vec3 top(0.23f, 0.2f, 0.55f), bottom(0.08f, 0.06f, 0.24f);
  return glm::vec4(glm::mix(top, bottom, y / size), coverage);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: app-icon OUT.png [SIZE]\n");
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "app-icon: SIZE must be 16 to 1024 pixels\n");
    return 2;
  }
  UiArt::registerAll();
  const glm::vec2 nominal = UiArt::nominalSize("logo/emblem");
  // The emblem fills most of the tile, centred.
  const float pixelsPerUnit = static_cast<float>(size) * 0.86f / std::max(nominal.x, nominal.y);
  const Sprite emblem = UiArt::make("logo/emblem", pixelsPerUnit);
  if (!emblem.valid()) {
    std::fprintf(stderr, "app-icon: the emblem picture is missing\n");
    return 1;
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  const int ew = static_cast<int>(emblem.rect.z), eh = static_cast<int>(emblem.rect.w);
  const int ox = (size - ew) / 2, oy = (size - eh) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      glm::vec4 c = tileAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(size));
      const int ex = x - ox, ey = y - oy;
      if (ex >= 0 && ey >= 0 && ex < ew && ey < eh) {
        const glm::vec4 e = emblem.texture->get(static_cast<int>(emblem.rect.x) + ex, static_cast<int>(emblem.rect.y) + ey);
        // Over the tile; where the tile is clear (its corners) the emblem alone.
        const float alpha = e.a + c.a * (1.0f - e.a);
        const glm::vec3 colour = alpha > 0.0f ? (glm::vec3(e) * e.a + glm::vec3(c) * c.a * (1.0f - e.a)) / alpha : glm::vec3(0.0f);
        c = glm::vec4(colour, alpha);
      }
      for (int k = 0; k < 4; ++k) {
        rgba[(static_cast<std::size_t>(y) * size + x) * 4 + k] = static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
      }
    }
  }
  std::string error;
  if (!PngWriter::write(argv[1], size, size, rgba, error)) {
    std::fprintf(stderr, "app-icon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
