// Gathering and batching what a frame draws.
#include "platform/render/render_list.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

// A batch of `mesh` in `material`, with its bounds measured once per batch and frame
// rather than at each use (a mesh's box is a walk over all its vertices).
RenderBatch startBatch(const std::shared_ptr<const Mesh>& mesh, const Material* material,
                       std::shared_ptr<const Mesh> standIn) {
  // The shadow and mirror flags start false here; gather sets them from the renderers that join
  // the batch.
  RenderBatch batch;
  batch.mesh = mesh.get();
  batch.meshRef = mesh;
  batch.material = material;
  batch.standIn = std::move(standIn);
  batch.boundsMin = mesh->boundsMin();
  batch.boundsMax = mesh->boundsMax();
  batch.sphere = BoundingSphere::ofBox(batch.boundsMin, batch.boundsMax);
  return batch;
}

}  // namespace

// One pass sorts renderers into three lists, choosing a mesh by distance as it goes; ordering
// comes last, because batchOf holds positions in the lists that a sort would make stale. The
// batches keep their meshes alive but point at materials without owning them, so the materials
// must outlive the list.
RenderList RenderList::gather(Scene& scene, Scene* persistent) {
  RenderList list;
  list.camera = Camera::main(scene, persistent);
  std::map<std::tuple<const Mesh*, const Material*, const Mesh*>, std::size_t> batchOf;
  std::vector<std::pair<float, RenderBatch>> seeThrough;
  // Without a camera, distances are measured from the world origin, so the choice of mesh and the
  // see-through order still have a defined result.
  const Vector3 eye = list.camera != nullptr ? list.camera->transform().position() : Vector3(0.0f);

  // The persistent scene comes first, so its first enabled light wins over any in the active
  // scene.
  for (Scene* s : {persistent, &scene}) {
    if (s == nullptr) continue;
    if (list.light == nullptr) {
      for (Light* light : s->findComponents<Light>()) {
        if (light->isActiveAndEnabled()) {
          list.light = light;
          break;
        }
      }
    }
    for (MeshRenderer* renderer : s->findComponents<MeshRenderer>()) {
      if (!renderer->isActiveAndEnabled() || !renderer->mesh || !renderer->material || renderer->mesh->empty()) continue;
      if (renderer->material->color.a <= 0.0f) continue;
      const Matrix4 model = renderer->transform().localToWorldMatrix();
      if (renderer->material->transparent()) {
        RenderBatch single = startBatch(renderer->mesh, renderer->material.get(), nullptr);
        single.models.push_back(model);
        single.castShadows = renderer->castShadows;
        single.reflected = renderer->reflected;
        const Vector3 centre = Vector3(model[3]);
        seeThrough.emplace_back(glm::length(centre - eye), std::move(single));
        continue;
      }
      // The key leaves out which list a batch is in. That works because the material is part of
      // the key and its reflectivity alone picks the list, so a stored index belongs to this same
      // target.
      auto& target = renderer->material->reflectivity > 0.0f ? list.reflective : list.opaque;
      const float distance = glm::length(Vector3(model[3]) - eye);
      // With farDistance 30 and distantDistance 60, an object at 20 draws mesh, at 40 farMesh and
      // at 80 farStandIn. A distant object must also be far, so distantDistance has no effect
      // without a far mesh.
      const bool far = renderer->farMesh && distance > renderer->farDistance;
      const bool distant = far && renderer->farStandIn && distance > renderer->distantDistance;
      const std::shared_ptr<const Mesh>& mesh = distant ? renderer->farStandIn : far ? renderer->farMesh : renderer->mesh;
      const std::shared_ptr<const Mesh> standIn = distant && renderer->distantStandIn ? renderer->distantStandIn
                                                  : far                                  ? renderer->farStandIn
                                                                                         : renderer->standIn;
      const auto key = std::make_tuple(mesh.get(), static_cast<const Material*>(renderer->material.get()), standIn.get());
      auto found = batchOf.find(key);
      if (found == batchOf.end()) {
        // The index is read before push_back, so it is the position the new batch is about to
        // take.
        found = batchOf.emplace(key, target.size()).first;
        target.push_back(startBatch(mesh, renderer->material.get(), standIn));
      }
      RenderBatch& batch = target[found->second];
      batch.models.push_back(model);
      // One casting or mirrored instance turns the flag on for the whole batch, so renderers that
      // differ only in these flags still share a draw.
      batch.castShadows = batch.castShadows || renderer->castShadows;
      batch.reflected = batch.reflected || renderer->reflected;
    }
  }
  // Small things first, the room last: most of the room is hidden behind the lane, the
  // pins and the ball, and the depth test then skips shading it.
  auto size = [](const RenderBatch& batch) { return batch.sphere.radius; };
  std::stable_sort(list.opaque.begin(), list.opaque.end(),
                   [&](const RenderBatch& a, const RenderBatch& b) { return size(a) < size(b); });
  // Farthest first, so nearer surfaces blend over those behind them; equal distances keep the
  // order they were gathered in.
  std::stable_sort(seeThrough.begin(), seeThrough.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [distance, batch] : seeThrough) list.transparent.push_back(std::move(batch));
  return list;
}

std::size_t RenderList::instanceCount() const {
  std::size_t count = 0;
  for (const auto* group : {&opaque, &transparent, &reflective}) {
    for (const RenderBatch& batch : *group) count += batch.models.size();
  }
  return count;
}
