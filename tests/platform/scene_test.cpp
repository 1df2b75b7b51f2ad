// Objects, the component life cycle, transforms and scene changes.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"

namespace {

// Exercises the scene layer from small to whole: component callbacks, parent and child transforms,
// scene changes, templates and the random source beneath them. Life cycle tests point this shared
// log at a local vector before creating objects, and the callbacks append to it in the order they
// run. The pointer must be cleared before that vector goes away. Transform tests compare world and
// local values after moves whose results can be worked out by hand.
std::vector<std::string>* gLog = nullptr;
// With no log set the event is dropped, so components torn down after a test clears the pointer
// write nowhere.
void note(const char* event) {
  if (gLog != nullptr) gLog->push_back(event);
}

class LifeCycle : public Component {
 public:
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  // Updates are counted, not logged, so a second of frames does not bury the order of the other
  // callbacks.
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixedUpdates; }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  int updates = 0;
  int fixedUpdates = 0;
};

constexpr float kEpsilon = 1e-4f;

void expectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, kEpsilon);
  EXPECT_NEAR(a.y, b.y, kEpsilon);
  EXPECT_NEAR(a.z, b.z, kEpsilon);
}

}  // namespace

TEST(Scene, ComponentLifeCycleRunsInOrder) {
  std::vector<std::string> log;
  gLog = &log;
  Engine engine;
  GameObject& object = engine.activeScene().createObject("pin");
  LifeCycle& c = object.addComponent<LifeCycle>();
  // Both callbacks run inside addComponent; start waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
  engine.runFor(1.0);
  EXPECT_EQ(log[2], "start");
  EXPECT_EQ(c.updates, 60);       // 1/60 s frames
  EXPECT_EQ(c.fixedUpdates, 50);  // 0.02 s steps
  object.setActive(false);
  object.setActive(true);
  // Disable and destroy are reported at once, but start was not repeated by switching the object
  // off and on. The count is read only after one more frame.
  object.destroy();
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "disable", "enable", "disable", "destroy"}));
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().objectCount(), 0);
  gLog = nullptr;
}

TEST(Scene, InactiveParentDisablesChildren) {
  std::vector<std::string> log;
  gLog = &log;
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject& rack = scene.createObject("rack");
  GameObject& pin = scene.createObject("pin1", &rack.transform());
  pin.addComponent<LifeCycle>();
  rack.setActive(false);
  EXPECT_FALSE(pin.activeInHierarchy());
  // A search by name passes over inactive objects, so the pin is hidden by its parent's state
  // although its own was not touched.
  EXPECT_EQ(scene.find("pin1"), nullptr);
  rack.setActive(true);
  EXPECT_EQ(scene.find("rack/pin1"), &pin);
  // No frame runs in this test, so start is absent from the list.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "disable", "enable"}));
  gLog = nullptr;
}

TEST(Transform, WorldAndLocalFollowTheParent) {
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject& parent = scene.createObject("parent");
  parent.transform().setLocalPosition({0, 0, 100});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = scene.createObject("child", &parent.transform());
  // Scale, then turn, then move: (0,0,1) doubles to (0,0,2), turns to (2,0,0), and the parent's
  // offset makes it (2,0,100).
  child.transform().setLocalPosition({0, 0, 1});
  // A 90 degree turn about y takes local +z to world +x.
  expectNear(child.transform().position(), {2, 0, 100});
  // True keeps the world placement, so the parent's scale of 2 has to pass into the child's own
  // local scale.
  child.transform().setParent(nullptr, true);
  expectNear(child.transform().position(), {2, 0, 100});
  expectNear(child.transform().localScale(), {2, 2, 2});
  // The same steps undone: less the offset (2,0,0), turned back (0,0,2), halved (0,0,1).
  child.transform().setParent(&parent.transform(), true);
  expectNear(child.transform().localPosition(), {0, 0, 1});
}

TEST(Transform, EulerAnglesApplyZThenXThenYAndWrap) {
  // Angles come back in the range from 0 up to 360: -10 returns as 350, and 370 as 10.
  const struct {
    Vector3 degrees;
    Vector3 expectedBack;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 370, 0}, {0, 10, 0}},
      {{45, 0, 0}, {45, 0, 0}},
  };
  for (const auto& c : cases) {
    expectNear(math::toEuler(math::fromEuler(c.degrees)), c.expectedBack);
  }
  // z first, then x, then y: (90, 90, 0) sends +y to +x... check against composed axes.
  const Quaternion q = math::fromEuler({90, 90, 0});
  // The right-hand factor acts first: the x turn takes +y to +z, then the y turn takes +z to +x.
  const Quaternion composed = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)) *
                              glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0));
  expectNear(q * Vector3(0, 1, 0), composed * Vector3(0, 1, 0));
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  Engine engine;
  GameObject& camera = engine.activeScene().createObject("camera");
  camera.transform().setPosition({0, 5, -10});
  camera.transform().lookAt({0, 5, 100});
  expectNear(camera.transform().forward(), {0, 0, 1});
  // The target is now 10 along x at the same height, so forward swings to +x and up stays +y.
  camera.transform().lookAt({10, 5, -10});
  expectNear(camera.transform().forward(), {1, 0, 0});
  expectNear(camera.transform().up(), {0, 1, 0});
}

TEST(SceneManager, LoadingReplacesTheSceneButKeepsSurvivors) {
  Engine engine;
  SceneManager& scenes = engine.scenes();
  scenes.registerScene("MainScene", [](Scene& s) { s.createObject("menu"); });
  scenes.registerScene("GameScene", [](Scene& s) { s.createObject("lane"); });
  ASSERT_TRUE(scenes.loadSceneNow("MainScene"));
  GameObject& manager = engine.activeScene().createObject("UIManager");
  // Marked before the load is asked for; the same object, at the same address, must then be found
  // in the persistent scene.
  manager.dontDestroyOnLoad();
  EXPECT_FALSE(scenes.loadScene("NoSuchScene"));
  EXPECT_TRUE(scenes.loadScene("GameScene"));
  EXPECT_EQ(engine.activeScene().name(), "MainScene");  // changes at the end of the frame
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "GameScene");
  EXPECT_EQ(engine.activeScene().find("menu"), nullptr);
  EXPECT_NE(engine.activeScene().find("lane"), nullptr);
  EXPECT_EQ(scenes.persistentScene().find("UIManager"), &manager);
  // The swap comes after the frame's time has advanced, so the new scene's clock still reads zero.
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-9);
}

TEST(Templates, InstantiateBuildsCopiesAndMissingPathsGiveNothing) {
  Engine engine;
  Templates::add("Prefab/Test/Pin", [](Scene& s, Transform* parent) -> GameObject& {
    return s.createObject("Pin", parent);
  });
  GameObject* a = Templates::instantiate("Prefab/Test/Pin", engine.activeScene());
  GameObject* b = Templates::instantiate("Prefab/Test/Pin", engine.activeScene(), &a->transform());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
  EXPECT_EQ(Templates::instantiate("Prefab/Test/None", engine.activeScene()), nullptr);
}

TEST(Random, SameSeedSameSequenceAndRangesStayInBounds) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int value = a.range(0, 5);
    EXPECT_EQ(value, b.range(0, 5));
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 5);
    const float f = a.range(-1.5f, 1.5f);
    // The second generator draws and discards a float to keep step with the first; without it the
    // next integers would come from different places in the sequence.
    b.range(-1.5f, 1.5f);
    EXPECT_GE(f, -1.5f);
    EXPECT_LE(f, 1.5f);
  }
  // An empty integer range gives its lower bound, although the upper bound is otherwise excluded.
  EXPECT_EQ(a.range(3, 3), 3);
}
