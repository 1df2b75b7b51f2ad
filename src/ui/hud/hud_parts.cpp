/*
 * Builds HUD elements in code and finds, fills and toggles them. image and text both start from
 * element, which creates the object under its parent and places it, then add their own component.
 * The references returned belong to the scene's objects.
 */
#include "ui/hud/hud_parts.h"

#include "localization/xml_localization.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace HudParts {

GameObject& element(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject& object = UiBuilder::element(parent.scene(), &parent.transform(), name);
  object.getComponent<RectTransform>()->place(anchor, pos, size);
  return object;
}

Image& image(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 pos,
             Vector2 size, const glm::vec4& color) {
  Image& picture = element(parent, name, anchor, pos, size).addComponent<Image>();
  picture.setSprite(sprite);
  picture.color = color;
  // Keeps the picture from taking touches meant for a button beneath it.
  picture.raycastTarget = false;
  return picture;
}

Text& text(GameObject& parent, const std::string& name, float fontSize, Vector2 anchor, Vector2 pos, Vector2 size,
           const glm::vec4& color) {
  Text& label = element(parent, name, anchor, pos, size).addComponent<Text>();
  label.fontSize = fontSize;
  label.bestFit = true;
  // The text may shrink to 40 percent: size 40 goes down to 16.
  label.minSize = fontSize * 0.4f;
  label.wrap = false;
  label.color = color;
  return label;
}

namespace {
void replaceAll(std::string& text, const std::string& key, const std::string& value) {
  // The search goes on behind the inserted value, so a value that contains the key can't loop
  // forever.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
}
}  // namespace

// An argument left out is empty, so its marker disappears from the text.
std::string format(int id, const std::string& arg0, const std::string& arg1) {
  std::string text = XmlLocalization::GetValue(id);
  replaceAll(text, "{0}", arg0);
  replaceAll(text, "{1}", arg1);
  return text;
}

// Searches depth first, so a match deep in an early child wins over a later sibling.
GameObject* named(GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (Transform* child : root.transform().children()) {
    if (GameObject* found = named(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// Compares the object's own flag, not its parents', and calls setActive just on a change.
void show(GameObject* object, bool visible) {
  if (object != nullptr && object->activeSelf() != visible) object->setActive(visible);
}

}  // namespace HudParts
