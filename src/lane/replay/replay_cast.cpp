#include "lane/replay/replay_cast.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

void ReplayCast::build(Scene& scene, const std::vector<Transform*>& live) {
  _live = live;
  _root = &scene.createObject("ReplayCast");
  _standIns.clear();
  _liveRenderers.assign(_live.size(), {});
  _liveDrawn.assign(_live.size(), {});
  for (const Transform* object : _live) {
    GameObject& standIn = scene.createObject(object->gameObject().name() + "Replay", &_root->transform());
    standIn.setLayer(object->gameObject().layer());
    _standIns.push_back(&standIn.transform());
  }
  _root->setActive(false);
}

void ReplayCast::takeLook(std::size_t index) {
  GameObject& live = _live[index]->gameObject();
  GameObject& standIn = _standIns[index]->gameObject();
  // The look of now: a changed ball design, a bonus pin's gold, the size items.
  std::vector<MeshRenderer*> copies = standIn.getComponents<MeshRenderer>();
  const std::vector<MeshRenderer*> originals = live.getComponents<MeshRenderer>();
  for (std::size_t i = copies.size(); i < originals.size(); ++i) copies.push_back(&standIn.addComponent<MeshRenderer>());
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const bool used = i < originals.size();
    copies[i]->setEnabled(used);
    if (!used) continue;
    const MeshRenderer& from = *originals[i];
    MeshRenderer& to = *copies[i];
    to.mesh = from.mesh;
    to.material = from.material;
    to.castShadows = from.castShadows;
    to.reflected = from.reflected;
    to.standIn = from.standIn;
    to.farMesh = from.farMesh;
    to.farDistance = from.farDistance;
    to.farStandIn = from.farStandIn;
    to.distantDistance = from.distantDistance;
  }
  // The replay player sets only position and rotation, so the world scale taken here holds for the
  // whole replay.
  _standIns[index]->setLocalScale(_live[index]->lossyScale());
  _liveRenderers[index] = originals;
}

void ReplayCast::setOn(bool on) {
  // A repeated call must stop here: a second setOn(true) would note the already disabled live
  // renderers as undrawn, and switching off would then leave them hidden.
  if (_root == nullptr || on == _on) return;
  _on = on;
  for (std::size_t i = 0; i < _live.size(); ++i) {
    if (on) {
      takeLook(i);
      _liveDrawn[i].clear();
      for (MeshRenderer* renderer : _liveRenderers[i]) {
        _liveDrawn[i].push_back(renderer->enabled());
        renderer->setEnabled(false);
      }
    } else {
      for (std::size_t r = 0; r < _liveRenderers[i].size() && r < _liveDrawn[i].size(); ++r) {
        _liveRenderers[i][r]->setEnabled(_liveDrawn[i][r]);
      }
    }
  }
  _root->setActive(on);
}
