// The whole 2D UI of a frame as one vertex and index buffer and a short list of commands,
// split only where the texture or the clip rectangle changes. The UI toolkit fills it; the
// renderer draws it over the scene in one draw call per command.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

struct UiVertex {
  float x = 0, y = 0;        ///< pixels from the top left of the window
  float u = 0, v = 0;        ///< texture coordinates, 0..1 from the top left
  std::uint32_t color = 0;   ///< RGBA8 straight alpha, red in the lowest byte
};

struct UiDrawCommand {
  std::shared_ptr<const Texture> texture;  ///< null draws the vertex colour alone
  glm::vec4 clip{0, 0, 0, 0};              ///< x, y, width, height in pixels; width 0 = no clip
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiDrawCommand> commands;

  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  bool empty() const { return commands.empty(); }

  /// Packs a colour with straight alpha.
  static std::uint32_t pack(const glm::vec4& rgba) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(rgba.r) | byte(rgba.g) << 8 | byte(rgba.b) << 16 | byte(rgba.a) << 24;
  }

  /// Starts a new command unless the last one has the same texture and clip.
  void use(const std::shared_ptr<const Texture>& texture, const glm::vec4& clip) {
    if (!commands.empty()) {
      UiDrawCommand& last = commands.back();
      if (last.texture == texture && last.clip == clip) return;
      if (last.indexCount == 0) {
        last.texture = texture;
        last.clip = clip;
        return;
      }
    }
    UiDrawCommand command;
    command.texture = texture;
    command.clip = clip;
    command.firstIndex = static_cast<std::uint32_t>(indices.size());
    commands.push_back(std::move(command));
  }

  /// One axis-aligned quad with the current command's texture: corners in pixels (top
  /// left, bottom right) and texture coordinates likewise.
  void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, std::uint32_t color) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({x0, y0, u0, v0, color});
    vertices.push_back({x1, y0, u1, v0, color});
    vertices.push_back({x1, y1, u1, v1, color});
    vertices.push_back({x0, y1, u0, v1, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
  }
  /// A triangle fan around its first vertex (radial fills).
  void fan(const std::vector<UiVertex>& points) {
    if (points.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
      indices.push_back(base);
      indices.push_back(base + i);
      indices.push_back(base + i + 1);
    }
    commands.back().indexCount += static_cast<std::uint32_t>((points.size() - 2) * 3);
  }
};
