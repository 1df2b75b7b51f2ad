// A frame's fingerprint: the same picture gives the same one (so the window skips
// drawing it), and anything a player could see change gives another.
#include <gtest/gtest.h>

#include <functional>

#include "content/art/pin_art.h"
#include "platform/render/camera.h"
#include "platform/render/frame_signature.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

// A scene with one camera and one pin at z = 100, held by value so that its objects live as long
// as the Frame; camera and pin only point into it.
struct Frame {
  Frame() {
    camera = &scene.createObject("Camera");
    camera->addComponent<Camera>();
    pin = &scene.createObject("Pin");
    pin->transform().setPosition(Vector3(0, 0, 100));
    pin->addComponent<MeshRenderer>(PinArt::mesh(), PinArt::material());
  }
  // Gathers the render list anew on every call, so a change made to the scene since the last call
  // is seen. The defaults (no overlay, no UI, 540 x 960) are the baseline, and a case overrides
  // just the input it is about.
  std::uint64_t signature(const std::vector<OverlayImage>& overlay = {}, const UiDrawList* ui = nullptr,
                          int width = 540) {
    return FrameSignature::of(RenderList::gather(scene, nullptr), overlay, ui, width, 960);
  }
  Scene scene{"GameScene"};
  GameObject* camera = nullptr;
  GameObject* pin = nullptr;
};

}  // namespace

TEST(FrameSignature, TheSameSceneGivesTheSameFingerprintEvenWithItsLastBitsWobbling) {
  Frame frame;
  const std::uint64_t first = frame.signature();
  EXPECT_EQ(frame.signature(), first);
  // A resting body's position recomputed by the physics differs in its last bits.
  frame.pin->transform().setPosition(Vector3(0, 0, 100.0f + 1e-6f));
  EXPECT_EQ(frame.signature(), first);
}

TEST(FrameSignature, AnythingThatShowsChangesIt) {
  const auto white = std::make_shared<Texture>(4, 4);
  UiDrawList ui;
  ui.vertices.push_back(UiVertex{10, 10, 0, 0, 0xffffffffu});
  ui.commands.push_back(UiDrawCommand{nullptr, {}, 0, 0});
  // change makes one edit, or passes one different argument, and returns the fingerprint taken
  // after it.
  struct Case {
    const char* what;
    std::function<std::uint64_t(Frame&)> change;
  };
  const Case cases[] = {
      {"a pin moves a hair", [](Frame& f) {
         // Floats near 100 lie about 0.0000076 apart, so a step of 0.01 is a real move and the
         // fingerprint must not round it away.
         f.pin->transform().setPosition(Vector3(0, 0, 100.01f));
         return f.signature();
       }},
      {"a pin falls over", [](Frame& f) {
         f.pin->transform().setLocalEulerAngles(Vector3(90, 0, 0));
         return f.signature();
       }},
      {"a pin is hidden", [](Frame& f) {
         f.pin->setActive(false);
         return f.signature();
       }},
      {"the camera moves", [](Frame& f) {
         f.camera->transform().setPosition(Vector3(0, 1, 0));
         return f.signature();
       }},
      {"the window is resized", [](Frame& f) { return f.signature({}, nullptr, 720); }},
      {"a text appears", [white](Frame& f) { return f.signature({OverlayImage{white, 10, 10, 4, 4}}); }},
      {"the UI has a quad", [&ui](Frame& f) { return f.signature({}, &ui); }},
  };
  // Every case starts from a fresh Frame, so edits do not add up and a difference can come only
  // from the case's own change.
  for (const Case& c : cases) {
    Frame frame;
    const std::uint64_t before = frame.signature();
    EXPECT_NE(c.change(frame), before) << c.what;
  }
}
