// A UI template: one screen or popup as data (assets/Prefab/Scene/NAME.xml and
// assets/Prefab/Popup/NAME.xml), so a layout is edited without recompiling.
//
//   <UI class="QuitPopup" isPopup="true" soundButton="button">
//     <Element name="panel" anchor="0.5,0.5" size="600,420">
//       <Image sprite="panel/card" type="sliced" color="#FFFFFF"/>
//       <Element name="quitApplication" anchor="0.5,0" pos="0,80" size="260,96">
//         <Image sprite="button/primary" type="sliced" color="#E85A4F"/>
//         <Button pressedSprite="button/primary_pressed"/>
//         <Element name="label" stretch="true"><Text id="quit" size="36"/></Element>
//       </Element>
//     </Element>
//   </UI>
//
// The root's `class` names the C++ class bound to it; its other attributes are values
// for that class. An element takes: name, active, anchor (both anchors and the pivot),
// anchorMin, anchorMax, pivot, pos, size, offsetMin, offsetMax, stretch (fill the
// parent), scale; and at most one each of Image, Text, Button, Mask, Group.
// Reading checks every value, so building a read template never fails.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

struct UiImageLook {
  std::string sprite;
  glm::vec4 color{1, 1, 1, 1};
  Image::Type type = Image::Type::SIMPLE;
  Image::FillMethod fillMethod = Image::FillMethod::HORIZONTAL;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool raycastTarget = true;
};

struct UiTextLook {
  std::string text;
  std::string localizationId;
  float size = 32.0f;
  glm::vec4 color{1, 1, 1, 1};
  Text::Align alignment = Text::Align::MIDDLE_CENTER;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 12.0f;
  float lineSpacing = 1.0f;
  float outline = 0.0f;
  glm::vec4 outlineColor{0, 0, 0, 0.8f};
  Vector2 shadow{0, 0};
  glm::vec4 shadowColor{0, 0, 0, 0.45f};
};

struct UiButtonLook {
  bool interactable = true;
  std::string pressedSprite;
  float pressedScale = 0.95f;
};

struct UiGroupLook {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

struct UiTemplateNode {
  std::string name;
  int line = 0;
  bool active = true;
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 position{0, 0}, size{100, 100};
  std::optional<Vector2> offsetMin, offsetMax;
  Vector2 scale{1, 1};
  std::optional<UiImageLook> image;
  std::optional<UiTextLook> text;
  std::optional<UiButtonLook> button;
  std::optional<UiGroupLook> group;
  bool mask = false;
  std::vector<UiTemplateNode> children;
};

struct UiTemplate {
  std::string className;
  std::map<std::string, std::string> values;  ///< the root's other attributes
  UiTemplateNode root;

  /// A root value, or `fallback` when absent.
  std::string value(const std::string& key, const std::string& fallback = "") const;
  bool flag(const std::string& key, bool fallback = false) const;
};

class UiTemplateReader {
 public:
  /// Reads a template's text; on failure `error` names the line and the field.
  static std::optional<UiTemplate> read(const std::string& xml, std::string& error);

  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<glm::vec4> parseColor(const std::string& text);
  /// "x,y" (spaces allowed) of finite numbers.
  static std::optional<Vector2> parseVector(const std::string& text);
  static std::optional<float> parseNumber(const std::string& text);
  static std::optional<bool> parseBool(const std::string& text);
};
