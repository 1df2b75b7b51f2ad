// The texts the HUD writes while a match runs (leave names, strike runs, notices, results)
// fit their labels in all 16 languages: the label may shrink by best fit, not below its
// smallest size.
#include "hud_test_fixture.h"
#include "support/label_overflow.h"

#include "localization/xml_localization.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_text_settings.h"
#include "ui/hud/gameover_popup.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/throw_names.h"

namespace {

using Mode = GameManager::GameModeType;

// Measures the labels of a running match in place: a test starts a stage match, fetches a label by
// its path and hands it to overflowsOf together with functions that make the texts. They are
// functions, not finished strings, so that a text can be made again after the language changes.
// Each overflow returned becomes a failure of its own, so one run reports them all.
class RuntimeLabelFit : public HudTest {
 protected:
  Text& label(const std::string& path) {
    Text* text = UiBuilder::findComponent<Text>(*engine.activeScene().find("Canvas"), path);
    EXPECT_NE(text, nullptr) << path;
    // Returned for a path that finds nothing, so the test records the failure and goes on without
    // dereferencing null.
    static Text none;
    if (text == nullptr) return none;
    // Hidden notices are measured as they show: the label and everything above it on.
    for (Transform* node = &text->gameObject().transform(); node != nullptr; node = node->parent()) {
      node->gameObject().setActive(true);
    }
    // Comes after the switching on, so that the label's rectangle is current when it is measured.
    engine.activeScene().find("Canvas")->getComponent<Canvas>()->layout();
    return *text;
  }
  // Captures by value, because the function is called after id has returned.
  static std::function<std::string()> id(int textId, std::string arg = "") {
    return [textId, arg] { return HudParts::format(textId, arg); };
  }
};

TEST_F(RuntimeLabelFit, NoticesFitInEveryLanguage) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  std::vector<std::function<std::string()>> names;
  for (int state = 0; state < SPLIT_TYPE_COUNT; ++state) {
    // Run lengths of one and two digits, since the number can widen the text.
    for (int run : {1, 12, 99}) names.push_back([state, run] { return ThrowNames::text(static_cast<SPLIT_TYPE>(state), run); });
  }
  for (const std::string& over : overflowsOf(label("pinStateNotice/bg/name"), names)) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("frameNotice/label"), {id(401, "99"), id(402), id(403)})) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("turnNotice/label"), {id(405), id(406, "2")})) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("stageAlert/label"), {id(614, "1000"), id(403), id(204)})) ADD_FAILURE() << over;
}

TEST_F(RuntimeLabelFit, ResultsFitInEveryLanguage) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  // The labels below belong to this popup, so it has to be shown before they are looked up.
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  // Puts the number behind the translated words, as in a score line. It keeps the pointer and not
  // a copy, so pass string literals.
  auto joined = [](int textId, const char* number) { return [textId, number] { return HudParts::format(textId) + " " + number; }; };
  for (const std::string& over : overflowsOf(label("stage/stageNumber"), {id(614, "1000")})) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("stage/stageResult"), {id(501), id(502)})) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("bestScore"), {joined(503, "300")})) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("requireScore"), {joined(514, "300")})) ADD_FAILURE() << over;
  for (const std::string& over : overflowsOf(label("offline/resultText"), {id(510, "2"), id(509)})) ADD_FAILURE() << over;
}

}  // namespace
