// What a frame draws: batching by mesh and material, see-through objects sorted, the
// mirror surfaces apart, the drawing camera chosen.
#include <gtest/gtest.h>

#include "content/art/ball_art.h"
#include "content/art/pin_art.h"
#include "content/art/preview_scene.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

// The tests fill a scene, gather it into a list and look at the batches: a batch holds one mesh
// and material with a model matrix per object. The last test goes through a NullRenderer instead
// and reads its counters.
TEST(RenderList, TenPinsShareOneInstancedBatch) {
  Scene scene("GameScene");
  scene.createObject("Camera").addComponent<Camera>();
  for (int i = 0; i < 10; ++i) {
    GameObject& pin = scene.createObject("Pin" + std::to_string(i + 1));
    pin.transform().setPosition(Vector3(static_cast<float>(i), 0, 100));
    pin.addComponent<MeshRenderer>(PinArt::mesh(), PinArt::material());
  }
  // The object is found by its name, which is why the pins are numbered; ten pins less this one
  // leave the 9 models checked below.
  scene.find("Pin3")->setActive(false);  // a fallen, hidden pin is not drawn
  const RenderList list = RenderList::gather(scene, nullptr);
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].models.size(), 9u);
  EXPECT_TRUE(list.reflective.empty());
}

// The camera stands at the origin, so a pin's z is its distance. With limits of 30 and 150, the
// pins at 10 and 20 are near, 100 and 110 far, 200 and 210 distant: three batches of two.
TEST(RenderList, NearFarAndDistantPinsTakeTheirMeshAndTheirStandInForShadowsAndTheMirror) {
  Scene scene("GameScene");
  scene.createObject("Camera").addComponent<Camera>();
  for (float z : {10.0f, 20.0f, 100.0f, 110.0f, 200.0f, 210.0f}) {
    GameObject& pin = scene.createObject("Pin");
    pin.transform().setPosition(Vector3(0, 0, z));
    auto& renderer = pin.addComponent<MeshRenderer>(PinArt::mesh(), PinArt::material());
    renderer.standIn = PinArt::farMesh();
    renderer.farMesh = PinArt::farMesh();
    renderer.farDistance = 30.0f;
    renderer.farStandIn = PinArt::distantMesh();
    renderer.distantDistance = 150.0f;
    renderer.distantStandIn = PinArt::speckMesh();
  }
  const RenderList list = RenderList::gather(scene, nullptr);
  ASSERT_EQ(list.opaque.size(), 3u);
  for (const RenderBatch& batch : list.opaque) {
    ASSERT_EQ(batch.models.size(), 2u);
    // Column 3 of a model matrix is its translation, so this is the pin's z. The 50 below only
    // tells the groups apart (20 against 100); the switch itself happens at farDistance.
    const float z = batch.models[0][3].z;
    const auto& shown = z > 150.0f ? PinArt::distantMesh() : z > 50.0f ? PinArt::farMesh() : PinArt::mesh();
    EXPECT_EQ(batch.mesh, shown.get()) << z;
    const auto& standIn = z > 150.0f ? PinArt::speckMesh() : z > 50.0f ? PinArt::distantMesh() : PinArt::farMesh();
    EXPECT_EQ(batch.standIn, standIn) << z;
  }
}

TEST(RenderList, SeeThroughObjectsAreDrawnFarthestFirst) {
  Scene scene("GameScene");
  scene.createObject("Camera").addComponent<Camera>();
  // Created in neither rising nor falling order, so only a real sort gives 50 first and 10 last.
  // Blending needs the farther ghost drawn before the nearer one, so the three stay separate
  // batches although they share mesh and material.
  for (float z : {10.0f, 50.0f, 30.0f}) {
    GameObject& ghost = scene.createObject("Ghost");
    ghost.transform().setPosition(Vector3(0, 0.5f, z));
    ghost.addComponent<MeshRenderer>(BallArt::mesh(), BallArt::ghostMaterial(0));
  }
  const RenderList list = RenderList::gather(scene, nullptr);
  ASSERT_EQ(list.transparent.size(), 3u);
  EXPECT_EQ(list.transparent[0].models[0][3].z, 50.0f);
  EXPECT_EQ(list.transparent[2].models[0][3].z, 10.0f);
}

// A disabled component and an inactive object both take a camera out of the choice; with none left
// the result is null, which callers have to expect.
TEST(RenderList, TheCameraWithTheHighestDepthAmongEnabledOnesDraws) {
  Scene scene("GameScene");
  Camera& main = scene.createObject("Main").addComponent<Camera>();
  Camera& sub = scene.createObject("Sub").addComponent<Camera>();
  sub.depth = 1;
  EXPECT_EQ(Camera::main(scene), &sub);
  sub.setEnabled(false);
  EXPECT_EQ(Camera::main(scene), &main);
  main.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST(RenderList, TheDressedLaneCostsFewDrawsAndTheHundredPinFieldNoMore) {
  int draws[2] = {0, 0};
  for (bool hundred : {false, true}) {
    Scene scene("GameScene");
    PreviewOptions options;
    options.hundredPins = hundred;
    PreviewScene::build(scene, options);
    NullRenderer renderer;
    renderer.setScenes(&scene, nullptr);
    renderer.render();
    // The bool serves as the index: false fills draws[0] with the ten pins, true fills draws[1]
    // with the hundred. The counters are read after render(), which does the counting.
    draws[hundred] = renderer.stats().drawCalls;
    EXPECT_GE(renderer.stats().instances, hundred ? 100 : 10);
  }
  EXPECT_LE(draws[0], 20);
  // Pins of every rack are one batch, whatever their number (the bonus hall has fewer
  // neighbour lanes, so the field may even cost less).
  EXPECT_LE(draws[1], draws[0]);
}

}  // namespace
