// A whole screen becomes a few draw commands: pictures and texts share an atlas page, and
// commands split only where the texture or the clip rectangle changes.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/render/text_layer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_atlas.h"
#include "platform_ui/ui_fixture.h"

namespace {

// Pictures by name for this test: "batch/backdrop" is screen-sized, the others small.
void registerPictures() {
  SpriteLibrary::instance().registerMaker("batch", [](const std::string& name, float pixelsPerUnit) {
    const bool backdrop = name == "batch/backdrop";
    const int side = backdrop ? 0 : static_cast<int>(48 * pixelsPerUnit);
    auto texture = backdrop ? std::make_shared<Texture>(static_cast<int>(720 * pixelsPerUnit), static_cast<int>(1280 * pixelsPerUnit))
                            : std::make_shared<Texture>(side, side);
    texture->repeat = false;
    Sprite sprite = Sprite::whole(texture, pixelsPerUnit);
    if (name == "batch/panel") sprite.border = glm::vec4(16 * pixelsPerUnit);
    return sprite;
  });
}

GameObject& imageAt(UiFixture& ui, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position, Vector2 size,
                    Transform* parent = nullptr) {
  GameObject& object = ui.element(name, anchor, position, size, parent);
  Image& image = object.addComponent<Image>();
  image.spriteName = sprite;
  if (sprite == "batch/panel") image.type = Image::Type::SLICED;
  return object;
}

void label(UiFixture& ui, Transform& parent, const std::string& text) {
  GameObject& object = ui.element("label", {0.5f, 0.5f}, {0, 0}, {0, 0}, &parent);
  object.getComponent<RectTransform>()->fillParent();
  Text& t = object.addComponent<Text>();
  t.text = text;
  t.fontSize = 40;
  t.shadowOffset = {0, -3};
}

// A main menu: backdrop, currency boxes, the four mode buttons with icon and label, a row
// of round tool buttons. About seventy elements.
void buildMenu(UiFixture& ui) {
  imageAt(ui, "background", "batch/backdrop", {0.5f, 0.5f}, {0, 0}, {720, 1280});
  for (int i = 0; i < 2; ++i) {
    GameObject& box = imageAt(ui, "box", "batch/panel", {0, 1}, {140.0f + 230 * i, -34}, {220, 76});
    imageAt(ui, "icon", i == 0 ? "batch/coin" : "batch/diamond", {0, 0.5f}, {6, 0}, {62, 62}, &box.transform());
    label(ui, box.transform(), i == 0 ? "12,500" : "340");
  }
  const char* modes[] = {"Stage", "Versus", "Offline", "Hundred Pins"};
  for (int i = 0; i < 4; ++i) {
    GameObject& button = imageAt(ui, modes[i], "batch/panel", {0.5f, 0.5f}, {0, 95.0f - 128 * i}, {560, 124});
    button.addComponent<Button>();
    imageAt(ui, "icon", "batch/icon" + std::to_string(i), {0, 0.5f}, {44, 8}, {62, 62}, &button.transform());
    label(ui, button.transform(), modes[i]);
  }
  GameObject& row = ui.element("toolRow", {0.5f, 0}, {0, 128}, {700, 140});
  for (int i = 0; i < 6; ++i) {
    GameObject& tool = imageAt(ui, "tool", "batch/round", {0.5f, 1}, {-285.0f + 114 * i, 0}, {100, 106}, &row.transform());
    tool.addComponent<Button>();
    imageAt(ui, "icon", "batch/tool" + std::to_string(i), {0.5f, 0.5f}, {0, 8}, {54, 54}, &tool.transform());
  }
}

}  // namespace

TEST(DrawBatching, AMenuIsAFewCommands) {
  registerPictures();
  UiFixture ui;
  buildMenu(ui);
  UiAtlas atlas;
  atlas.beginFrame();
  const UiDrawList list = ui.paint(&atlas);
  // The screen-sized backdrop draws from its own texture, everything else from one page.
  ASSERT_EQ(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[0].indexCount, 6u);
  EXPECT_EQ(atlas.pageCount(), 1);
  EXPECT_EQ(list.commands[1].texture.get(), atlas.find(SpriteLibrary::instance().get("batch/coin", 1.0f).texture)->page.get());
  EXPECT_EQ(list.commands[1].clip, glm::vec4(0));
  // Without the atlas every change of picture is a command of its own.
  EXPECT_GT(ui.paint(nullptr).commands.size(), 20u);
  // A pressed button only tints its vertices.
  ui.canvas->layout();
  ui.canvas->pointer(true, true, false, {360, 735}, {360, 735});
  atlas.beginFrame();
  EXPECT_EQ(ui.paint(&atlas).commands.size(), 2u);
}

TEST(DrawBatching, AFullAtlasStillDrawsEverything) {
  registerPictures();
  UiFixture ui;
  buildMenu(ui);
  UiAtlas atlas;
  atlas.beginFrame();
  // Pages filled to the last pixel by other pictures (60 x 60, 64 with their padding):
  // this frame the menu's pictures draw on their own, next frame the atlas starts afresh
  // and the menu is a few commands again.
  std::vector<std::shared_ptr<const Texture>> filler;
  while (true) {
    auto tile = std::make_shared<Texture>(60, 60);
    tile->repeat = false;
    if (!atlas.find(tile)) break;
    filler.push_back(tile);
  }
  EXPECT_EQ(filler.size(), static_cast<std::size_t>(UiAtlas::MAX_PAGES * 32 * 32));
  const UiDrawList crowded = ui.paint(&atlas);
  EXPECT_GT(crowded.commands.size(), 2u);
  const UiDrawList separate = ui.paint(nullptr);
  EXPECT_EQ(crowded.vertices.size(), separate.vertices.size());
  atlas.beginFrame();
  EXPECT_EQ(ui.paint(&atlas).commands.size(), 2u);
}

TEST(DrawBatching, AClippedListIsACommandOfItsOwn) {
  registerPictures();
  UiFixture ui;
  imageAt(ui, "header", "batch/panel", {0.5f, 1}, {0, -40}, {600, 100});
  GameObject& list = ui.element("list", {0.5f, 0.5f}, {0, 0}, {400, 300});
  list.addComponent<RectMask>();
  for (int i = 0; i < 8; ++i) imageAt(ui, "row", "batch/panel", {0.5f, 1}, {0, -100.0f * i}, {380, 90}, &list.transform());
  imageAt(ui, "footer", "batch/round", {0.5f, 0}, {0, 40}, {100, 100});
  UiAtlas atlas;
  atlas.beginFrame();
  const UiDrawList drawn = ui.paint(&atlas);
  ASSERT_EQ(drawn.commands.size(), 3u);
  EXPECT_EQ(drawn.commands[0].clip, glm::vec4(0));
  // The list's own rectangle in window pixels (top left, size).
  EXPECT_EQ(drawn.commands[1].clip, glm::vec4(160, 490, 400, 300));
  EXPECT_EQ(drawn.commands[1].indexCount, 8u * 9u * 6u);
  EXPECT_EQ(drawn.commands[2].clip, glm::vec4(0));
  EXPECT_EQ(drawn.commands[0].texture, drawn.commands[2].texture);
}

TEST(DrawBatching, AFadedOutBranchDrawsNothing) {
  registerPictures();
  UiFixture ui;
  GameObject& popup = imageAt(ui, "popup", "batch/panel", {0.5f, 0.5f}, {0, 0}, {500, 400});
  imageAt(ui, "ok", "batch/round", {0.5f, 0}, {0, 40}, {100, 100}, &popup.transform());
  CanvasGroup& group = popup.addComponent<CanvasGroup>();
  group.alpha = 0.5f;
  const UiDrawList half = ui.paint();
  ASSERT_FALSE(half.vertices.empty());
  EXPECT_EQ(half.vertices.front().color >> 24, 128u);  // alpha byte, halved
  group.alpha = 0;
  EXPECT_TRUE(ui.paint().vertices.empty());
}
