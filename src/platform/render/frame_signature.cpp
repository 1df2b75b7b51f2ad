/*
 * Reduces a frame to one 64-bit number by feeding what it would draw through a running hash in a
 * fixed order: picture size, camera, light, the three batch lists, overlay, then UI. Each call
 * starts a new Hash and keeps nothing afterwards, so comparing with an earlier frame is up to the
 * caller. Materials and textures go in by address and then by values read from them, so a change
 * made in place shows as well.
 */
#include "platform/render/frame_signature.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"

namespace FrameSignature {

namespace {

// FNV-1a over raw bytes: cheap enough for every matrix of a hundred-pin frame.
class Hash {
 public:
  // Steps per unit, about 0.00006 each: 1.00001 and 1.0 both round to 16384. A power of two, so
  // the multiplication itself adds no rounding error.
  static constexpr float GRID = 16384.0f;

  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) _value = (_value ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void add(const T& value) {
    // Takes the object's raw bytes, so a pointer counts by address and a type with padding would
    // bring in undefined bytes.
    bytes(&value, sizeof value);
  }
  /// Matrices are compared on a grid far finer than a pixel: a resting body's transform
  /// wobbles in its last bits from frame to frame, which nobody could see.
  void matrix(const Matrix4& m) {
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) add(static_cast<std::int64_t>(std::llround(m[column][row] * GRID)));
    }
  }
  void texture(const std::shared_ptr<const Texture>& texture) {
    add(texture.get());
    // The address reveals a different texture, the revision new contents in the same one.
    if (texture) add(texture->revision);
  }
  std::uint64_t value() const { return _value; }

 private:
  std::uint64_t _value = 1469598103934665603ull;
};

void addMaterial(Hash& hash, const Material& m) {
  hash.add(m.color);
  hash.texture(m.texture);
  hash.add(m.uvScale);
  hash.add(m.emission);
  hash.add(m.specular);
  hash.add(m.reflectivity);
  hash.add(m.rim);
  hash.add(m.unlit);
}

void addBatches(Hash& hash, const std::vector<RenderBatch>& batches) {
  // The count marks where a list ends; without it, a batch moved from the end of one list to the
  // start of the next would give the same bytes.
  hash.add(batches.size());
  for (const RenderBatch& batch : batches) {
    hash.add(batch.mesh);
    hash.add(batch.material);
    if (batch.material != nullptr) addMaterial(hash, *batch.material);
    hash.add(batch.models.size());
    for (const Matrix4& model : batch.models) hash.matrix(model);
  }
}

}  // namespace

std::uint64_t of(const RenderList& list, const std::vector<OverlayImage>& overlay, const UiDrawList* ui, int width,
                 int height) {
  Hash hash;
  hash.add(width);
  hash.add(height);
  hash.add(list.camera);
  if (list.camera != nullptr) {
    hash.matrix(list.camera->viewMatrix());
    hash.add(list.camera->fieldOfView);
    hash.add(list.camera->backgroundColor);
  }
  hash.add(list.light);
  if (list.light != nullptr) {
    hash.add(list.light->direction());
    hash.add(list.light->color);
    hash.add(list.light->intensity);
    hash.add(list.light->shadowStrength);
    hash.add(list.light->shadows);
    hash.add(list.light->ambientSky);
    hash.add(list.light->ambientGround);
    hash.add(list.light->fogColor);
    hash.add(list.light->fogDensity);
  }
  addBatches(hash, list.opaque);
  addBatches(hash, list.transparent);
  addBatches(hash, list.reflective);
  hash.add(overlay.size());
  for (const OverlayImage& image : overlay) {
    hash.texture(image.texture);
    hash.add(image.x);
    hash.add(image.y);
    hash.add(image.width);
    hash.add(image.height);
    hash.add(image.tint);
  }
  if (ui != nullptr) {
    hash.bytes(ui->vertices.data(), ui->vertices.size() * sizeof(UiVertex));
    hash.bytes(ui->indices.data(), ui->indices.size() * sizeof(std::uint32_t));
    for (const UiDrawCommand& command : ui->commands) {
      hash.texture(command.texture);
      // Clip and index range can change while vertices and indices stay the same.
      hash.add(command.clip);
      hash.add(command.firstIndex);
      hash.add(command.indexCount);
    }
  }
  return hash.value();
}

}  // namespace FrameSignature
