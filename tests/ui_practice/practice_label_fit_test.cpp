// The texts spare practice writes while it runs (leave names, pins, makes and misses, the
// result of a ball) fit their labels in all 16 languages.
#include "match/pin_state_naming.h"
#include "platform/ui/canvas.h"
#include "profile/practice_record.h"
#include "support/label_overflow.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/throw_names.h"
#include "ui/menus/menu_text.h"
#include "ui/practice/practice_leaves.h"
#include "ui/practice/practice_screens.h"
#include "ui_hud/hud_test_fixture.h"

namespace {

using Texts = std::vector<std::function<std::string()>>;

// Builds functions rather than strings: each one keeps its mask and looks the name up when it is
// called, so the text follows the language set at that moment.
Texts leaveNames() {
  Texts names;
  for (const auto& [mask, name] : PinStateNaming::leaveTable()) names.push_back([mask] { return PracticeLeaves::leaveName(mask); });
  return names;
}

// Works as leaveNames does, but writes out the standing pins of each leave instead of its name.
Texts pinTexts() {
  Texts pins;
  for (const auto& [mask, name] : PinStateNaming::leaveTable()) pins.push_back([mask] { return PracticeLeaves::pinsText(mask); });
  return pins;
}

// Wraps a table text and its values for a later call. The values are copied into a vector, since
// the array behind an initializer_list is gone by the time the function runs. It serves none, one
// or two values; beyond two, the rest are ignored.
std::function<std::string()> id(int textId, std::initializer_list<std::string> values = {}) {
  std::vector<std::string> kept(values);
  return [textId, kept] {
    switch (kept.size()) {
      case 0: return MenuText::format(textId, {});
      case 1: return MenuText::format(textId, {kept[0]});
      default: return MenuText::format(textId, {kept[0], kept[1]});
    }
  };
}

class PracticeLabelFit : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    PracticeScreens::registerAll();
  }
  /// The label at `path` below the canvas, shown as it is when it holds a text.
  Text& label(const std::string& path) {
    GameObject& canvas = *engine.activeScene().find("Canvas");
    // A list row is named "leave/INDEX", which a path search would split.
    GameObject* row = path.rfind("leave/0/", 0) == 0 ? HudParts::named(canvas, "leave/0") : nullptr;
    // The 8 characters cut off are "leave/0/", so "leave/0/name" is searched for as "name" inside
    // the row.
    Text* text = row != nullptr ? UiBuilder::findComponent<Text>(*row, path.substr(8))
                                : UiBuilder::findComponent<Text>(canvas, path);
    EXPECT_NE(text, nullptr) << path;
    // A reference has to be returned even when nothing was found. The failure is already recorded,
    // and the static empty text outlives the call.
    static Text none;
    if (text == nullptr) return none;
    // The label and all its parents are switched on before the layout runs, so that a label hidden
    // at this moment, such as the result of a ball not yet thrown, is measured as it would be
    // shown.
    for (Transform* node = &text->gameObject().transform(); node != nullptr; node = node->parent()) {
      node->gameObject().setActive(true);
    }
    canvas.getComponent<Canvas>()->layout();
    return *text;
  }
  // Reports each text that overflows as its own non-fatal failure, so one run lists them all.
  void expectFit(const std::string& path, const Texts& texts) {
    for (const std::string& over : overflowsOf(label(path), texts)) ADD_FAILURE() << path << " " << over;
  }
};

}  // namespace

TEST_F(PracticeLabelFit, ThePickersRowsFitInEveryLanguage) {
  engine.scenes().loadSceneNow(ConstantData::SCENE_MAIN);
  engine.runFrame();
  manager().showScreen(ConstantData::UI_PRACTICE, 0);
  engine.runFrame();
  Texts names = leaveNames();
  // Row 0 stands in for the whole list: any name a row may carry is tried in this one label.
  for (int textId : {1052, 1053}) names.push_back(id(textId));
  expectFit("leave/0/name", names);
  expectFit("leave/0/pins", pinTexts());
  // The highest count the record can hold gives the longest number, used here for both values at
  // once.
  const std::string many = std::to_string(PracticeRecord::MAX_COUNT);
  expectFit("leave/0/counts", {id(1057), id(1059), id(1060), id(1058, {"12345", "67890"}), id(1058, {many, many})});
}

TEST_F(PracticeLabelFit, ThePanelFitsInEveryLanguage) {
  // Pin n is bit n-1 of the mask: 618 = 2 + 8 + 32 + 64 + 512, which is pins 2, 4, 6, 7 and 10. It
  // is set before the match starts, so the panel opens with this leave.
  GameManager::Instance().practiceLeave = 618;  // Big Five: the longest pin list
  startMatch(GameManager::GameModeType::PRACTICE);
  expectFit("PracticePanel/panel/leaveName", leaveNames());
  expectFit("PracticePanel/panel/pins", pinTexts());
  for (const char* count : {"PracticePanel/panel/made/count", "PracticePanel/panel/missed/count"}) {
    expectFit(count, {[] { return std::string("9999"); }});
  }
  expectFit("PracticePanel/panel/made/label", {id(1054)});
  expectFit("PracticePanel/panel/missed/label", {id(1055)});
  expectFit("PracticePanel/result", {id(1061), id(1062)});
  expectFit("PracticePanel/showPracticeSelect/label", {id(1063)});
  expectFit("frameNotice/label", {[] { return ThrowNames::text(SPLIT_TYPE::GREEK_CHURCH, 0); }});
}
