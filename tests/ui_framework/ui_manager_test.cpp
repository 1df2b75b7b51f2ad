// The screen manager's stacks, as screens and popups are shown, swapped, closed, backed
// out of and forgotten with their scene.
#include <filesystem>
#include <fstream>

#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "screen_test_fixture.h"
#include "ui/framework/ui_screen.h"

namespace {

/// A popup or screen that counts what the manager does to it.
class CountingScreen : public UIScreen {
 public:
  // Counts activations, not openings: a popup hidden by a swap and brought back counts 2, one that
  // merely stayed up under another counts 1.
  void onEnable() override { ++shows; }
  void setExtraValue(int value) override { values.push_back(value); }
  // The default only counts the press and leaves the screen up, so repeated presses keep reaching
  // it. With closesOnBack set, the screen takes itself off the manager's stack through close().
  bool backkey() override {
    ++backs;
    if (closesOnBack) close();
    return true;
  }
  int shows = 0;
  int backs = 0;
  bool closesOnBack = false;
  std::vector<int> values;
};

template <typename T>
void bindAs(const char* className) {
  // The name is the one in the class attribute of a template's UI element. The lambda captures
  // nothing and adds the component to the object built from the template; T must derive from
  // UIScreen for the returned reference to convert.
  UIManager::registerClass(className, [](GameObject& object) -> UIScreen& { return object.addComponent<T>(); });
}

class ManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The shipped templates, each made as a counting screen.
    for (const char* name : {"ChoicePopup", "QuitPopup", "SlidePopup", "UIScreen", "UIMain"}) bindAs<CountingScreen>(name);
  }
  // Null both for a name the manager does not know and for a screen of another class, so a test
  // must have shown the screen before it dereferences the result.
  CountingScreen* counted(const std::string& name) { return dynamic_cast<CountingScreen*>(manager().find(name)); }
  // A name the manager does not know counts as not shown, the same as a popup that exists but is
  // switched off.
  bool shown(const std::string& name) {
    UIScreen* screen = manager().find(name);
    return screen != nullptr && screen->gameObject().activeSelf();
  }
  /// A root screen as a scene registers it at its creation.
  CountingScreen* registerRoot(const std::string& name) {
    // Instantiating only makes the object; the name joins the screen stack with registScreen. That
    // split lets a test make a second instance without stacking it.
    auto* screen = dynamic_cast<CountingScreen*>(manager().instantiate(name, false));
    manager().registScreen(name, screen);
    return screen;
  }
};

TEST_F(ManagerTest, APopupAskedAgainInFrontOnlyHearsTheNewValue) {
  manager().showPopup("ChoicePopup", 6, false);
  // The popup is already in front, so the value 7 goes to the live instance: its on-show does not
  // run again and the stack keeps one entry.
  manager().showPopup("ChoicePopup", 7, false);
  EXPECT_EQ(manager().popupNames(), std::vector<std::string>({"ChoicePopup"}));
  EXPECT_EQ(counted("ChoicePopup")->values, std::vector<int>({6, 7}));
  EXPECT_EQ(counted("ChoicePopup")->shows, 1);
}

TEST_F(ManagerTest, ASwapHidesThePopupInFrontUntilTheNewOneCloses) {
  manager().showPopup("QuitPopup", 0, false);
  // The last argument asks for the swap: the popup in front is switched off but keeps its place on
  // the stack, which is how closePopup can bring it back.
  manager().showPopup("SlidePopup", 0, true);
  EXPECT_FALSE(shown("QuitPopup"));
  EXPECT_TRUE(shown("SlidePopup"));
  manager().closePopup();
  EXPECT_TRUE(shown("QuitPopup"));
  EXPECT_FALSE(shown("SlidePopup"));
  EXPECT_EQ(counted("QuitPopup")->shows, 2);  // its on-show ran again
  EXPECT_EQ(manager().popupNames(), std::vector<std::string>({"QuitPopup"}));
}

TEST_F(ManagerTest, APopupWithoutSwapLeavesTheOneBelowAsItWas) {
  manager().showPopup("QuitPopup", 0, false);
  manager().showPopup("ChoicePopup", 5, false);
  EXPECT_TRUE(shown("QuitPopup"));
  manager().closePopup();
  EXPECT_TRUE(shown("QuitPopup"));
  // Still 1: the popup below was never switched off, so closing the one above has nothing to
  // switch on again.
  EXPECT_EQ(counted("QuitPopup")->shows, 1);
  // The reopened popup is the same object, drawn in front again.
  UIScreen* choice = manager().find("ChoicePopup");
  // Closing hides a popup and keeps its object, so this call reuses it. It must also be moved to
  // the last sibling, or popups opened since could be drawn over it.
  manager().showPopup("ChoicePopup", 9, false);
  EXPECT_EQ(manager().find("ChoicePopup"), choice);
  EXPECT_EQ(choice->transform().siblingIndex(), choice->transform().parent()->childCount() - 1);
}

TEST_F(ManagerTest, TheBackKeyGoesOnlyToThePopupInFront) {
  CountingScreen* menu = registerRoot("MainMenuUI");
  manager().showPopup("ChoicePopup", 0, false);
  manager().OnBackKey();
  manager().OnBackKey();
  // The popup does not close on back here, so it is still in front for the second press and takes
  // both; the menu hears nothing until the popup is gone.
  EXPECT_EQ(counted("ChoicePopup")->backs, 2);
  EXPECT_EQ(menu->backs, 0);
  manager().closePopup();
  manager().OnBackKey();
  EXPECT_EQ(menu->backs, 1);
}

TEST_F(ManagerTest, RegisteringANameTwiceKeepsTheFirst) {
  CountingScreen* first = registerRoot("MainMenuUI");
  auto* second = dynamic_cast<CountingScreen*>(manager().instantiate("MainMenuUI", false));
  // The name is taken, so the second instance changes neither what find() returns nor the stack.
  manager().registScreen("MainMenuUI", second);
  EXPECT_EQ(manager().find("MainMenuUI"), first);
  EXPECT_EQ(manager().screenNames().size(), 1u);
}

TEST_F(ManagerTest, AfterASceneChangeNothingOfTheOldSceneIsKnown) {
  registerRoot("MainMenuUI");
  manager().showPopup("QuitPopup", 0, true);
  manager().changeScene("Second");
  // The stacks are emptied by the call itself, while the old scene lives on until the frame ends;
  // the lookup of the old popup therefore waits for that frame.
  EXPECT_TRUE(manager().popupNames().empty());
  engine.runFrame();  // the scene changes at the end of the frame
  EXPECT_EQ(manager().find("QuitPopup"), nullptr);
  manager().showPopup("QuitPopup", 5, true);
  ASSERT_NE(counted("QuitPopup"), nullptr);
  // The old instance would hold {0, 5}, since it was given 0 before the scene change.
  EXPECT_EQ(counted("QuitPopup")->values, std::vector<int>({5}));  // a new instance, not the old one
}

TEST_F(ManagerTest, ASceneLoadedAroundTheManagerLeavesNoDanglingScreens) {
  registerRoot("MainMenuUI");
  manager().showPopup("QuitPopup", 0, false);
  // This goes straight to the scene system and not through changeScene, so the manager has to drop
  // its entries without having been asked for the change itself.
  engine.scenes().loadSceneNow("Second");
  EXPECT_TRUE(manager().screenNames().empty());
  EXPECT_TRUE(manager().popupNames().empty());
  manager().OnBackKey();  // nothing to route to, and nothing stale is touched
}

TEST_F(ManagerTest, GoingToAScreenAndBackStacksBoth) {
  CountingScreen* menu = registerRoot("MainMenuUI");
  manager().showScreen("LogoUI", 0);
  EXPECT_FALSE(menu->gameObject().activeSelf());
  // Showing a name that is already stacked adds a second entry rather than unwinding to the first.
  // Both entries stand for the one menu object, which is switched on again.
  manager().showScreen("MainMenuUI", 0);
  EXPECT_EQ(manager().screenNames(), std::vector<std::string>({"MainMenuUI", "LogoUI", "MainMenuUI"}));
  EXPECT_TRUE(menu->gameObject().activeSelf());
  manager().OnBackKey();
  EXPECT_EQ(menu->backs, 1);
}

TEST_F(ManagerTest, AClosedScreenShowsTheOneBelow) {
  CountingScreen* menu = registerRoot("MainMenuUI");
  manager().showScreen("LogoUI", 3);
  EXPECT_EQ(counted("LogoUI")->values, std::vector<int>({3}));
  counted("LogoUI")->closesOnBack = true;
  // The press runs through the whole chain: the manager calls backkey() on the front screen, that
  // calls close(), and the manager drops the entry and shows the one below.
  manager().OnBackKey();
  EXPECT_TRUE(menu->gameObject().activeSelf());
  EXPECT_FALSE(shown("LogoUI"));
  EXPECT_EQ(manager().screenNames(), std::vector<std::string>({"MainMenuUI"}));
}

TEST_F(ManagerTest, AMissingTemplateIsLoggedAndNothingElseHappens) {
  manager().showPopup("QuitPopup", 0, false);
  // The swap is carried out before the load is known to have failed. The failure itself adds one
  // log line and no stack entry.
  manager().showPopup("NoSuchPopup", 0, true);
  EXPECT_EQ(logged, std::vector<std::string>({"can not load UI 'NoSuchPopup'"}));
  EXPECT_EQ(manager().popupNames(), std::vector<std::string>({"QuitPopup"}));
  EXPECT_FALSE(shown("QuitPopup"));  // the swap had hidden it; it stays hidden
}

TEST_F(ManagerTest, AMalformedTemplateNamesItsFileAndField) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("bowling-ui-templates-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Prefab/Popup");
  std::ofstream(root / "Prefab/Popup/BadPopup.xml") << "<UI class=\"UIScreen\">\n  <Element name=\"x\" size=\"wide,1\"/>\n</UI>\n";
  std::ofstream(root / "Prefab/Popup/UnknownClass.xml") << "<UI class=\"NoSuchClass\"/>\n";
  const std::string saved = Resources::assetRoot();
  Resources::setAssetRoot(root.string());
  // Forgets templates already read, so the names are looked up under the temporary root. The
  // second clear keeps nothing from that root for later tests.
  UiTemplates::clear();
  manager().showPopup("BadPopup", 0, false);
  manager().showPopup("UnknownClass", 0, false);
  // Put back before the first ASSERT, which would leave the test early and hand the temporary root
  // on to the tests that follow.
  Resources::setAssetRoot(saved);
  UiTemplates::clear();
  std::filesystem::remove_all(root);
  ASSERT_EQ(logged.size(), 2u);
  // rfind with position 0 can only match at the start, so this is a prefix test; the rest of the
  // message is checked piece by piece because it holds a path that differs per run.
  EXPECT_EQ(logged[0].rfind("can not load UI 'BadPopup': ", 0), 0u) << logged[0];
  EXPECT_NE(logged[0].find("BadPopup.xml"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("line 2"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("size"), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("NoSuchClass"), std::string::npos) << logged[1];
  EXPECT_TRUE(manager().popupNames().empty());
}

TEST_F(ManagerTest, ALoadedPopupFillsItsContainerAndSitsInFront) {
  manager().showPopup("QuitPopup", 0, false);
  manager().showPopup("ChoicePopup", 0, false);
  UIScreen* choice = manager().find("ChoicePopup");
  EXPECT_EQ(choice->transform().parent()->gameObject().name(), UIManager::POPUP_CONTAINER);
  // QuitPopup came first and holds index 0; the later sibling is drawn over it.
  EXPECT_EQ(choice->transform().siblingIndex(), 1);
  const auto* rect = choice->gameObject().getComponent<RectTransform>();
  EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
  EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
}

}  // namespace
