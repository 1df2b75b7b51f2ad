/*
 * Turns the XML text of a UI template into a tree of UiTemplateNode values, or into one error
 * message with its line number. read() parses the document, checks the root and hands it to
 * NodeReader, which walks the elements recursively and fills each node's layout and its optional
 * image, text, button and group parts. Every value goes through a strict parser that returns
 * nothing for malformed text, and the first failure stops the whole read. Attributes are applied
 * in the order they are written, so where two set the same field the later one wins.
 */
#include "platform/ui/ui_template.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// The root is depth 0, so 48 levels of <Element> may nest below it. This also bounds the recursion
// of element().
constexpr int MAX_DEPTH = 48;
// Counts the root and each <Element> across the whole template, but not parts such as <Image> or
// <Text>.
constexpr int MAX_ELEMENTS = 6000;
constexpr float MAX_COORDINATE = 100000.0f;

// The line (from 1) of a byte offset into the template's text.
int lineAt(const std::string& xml, std::ptrdiff_t offset) {
  // The clamp keeps an offset outside the text from moving the iterator out of range.
  const auto end = xml.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(xml.size()));
  return 1 + static_cast<int>(std::count(xml.begin(), end, '\n'));
}

std::string lower(std::string text) {
  // The unsigned char parameter matters: tolower() is undefined for negative values, which bytes
  // above 127 would be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Reads one element and its children, or says which line and field were wrong.
class NodeReader {
 public:
  // Keeps references to both strings, so they have to outlive the reader.
  NodeReader(const std::string& xml, std::string& error) : _xml(xml), _error(error) {}

  // Fills `node` from its attributes, then its child tags, calling itself for nested elements. On
  // false the error text is set and the node may be half filled, so the caller has to drop the
  // result.
  bool element(const pugi::xml_node& xml, UiTemplateNode& node, int depth) {
    node.line = lineOf(xml);
    if (depth > MAX_DEPTH) return fail(xml, "elements nested deeper than " + std::to_string(MAX_DEPTH));
    if (++_elements > MAX_ELEMENTS) return fail(xml, "more than " + std::to_string(MAX_ELEMENTS) + " elements");
    node.name = xml.attribute("name").as_string();
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
      // Only the root may carry attributes that are not layout; on a nested element they reach
      // layoutAttribute() and fail as unknown. `class` is left out of the values because read()
      // stores it separately.
      if (depth == 0 && !isLayoutKey(attribute.name())) {
        // The root's other attributes are values for the class bound to it.
        if (std::string(attribute.name()) != "class") _rootValues[attribute.name()] = attribute.value();
        continue;
      }
      if (!layoutAttribute(xml, attribute, node)) return false;
    }
    for (const pugi::xml_node& child : xml.children()) {
      // Text placed directly between the tags is skipped rather than refused.
      if (child.type() != pugi::node_element) continue;
      const std::string tag = child.name();
      bool ok = true;
      if (tag == "Element") {
        // The reference from back() stays valid during the recursion, since deeper calls add only
        // to the child's own list and not to this one.
        node.children.emplace_back();
        ok = element(child, node.children.back(), depth + 1);
      } else if (tag == "Image") {
        // once() has to run before emplace(), which would otherwise wipe the part already read;
        // the && guarantees that order. The text, button and group branches rely on the same.
        ok = once(child, node.image.has_value()) && image(child, node.image.emplace());
      } else if (tag == "Text") {
        ok = once(child, node.text.has_value()) && text(child, node.text.emplace());
      } else if (tag == "Button") {
        ok = once(child, node.button.has_value()) && button(child, node.button.emplace());
      } else if (tag == "Group") {
        ok = once(child, node.group.has_value()) && group(child, node.group.emplace());
      } else if (tag == "Mask") {
        node.mask = true;
      } else {
        ok = fail(child, "unknown part <" + tag + ">");
      }
      if (!ok) return false;
    }
    return true;
  }

 private:
  int lineOf(const pugi::xml_node& xml) const {
    const std::ptrdiff_t offset = xml.offset_debug();
    return offset < 0 ? 0 : lineAt(_xml, offset);
  }
  // Always returns false, so callers can record the error and leave in one statement.
  bool fail(const pugi::xml_node& xml, const std::string& what) {
    _error = "line " + std::to_string(lineOf(xml)) + ": " + what;
    return false;
  }
  bool bad(const pugi::xml_node& xml, const pugi::xml_attribute& attribute) {
    return fail(xml, std::string("bad value \"") + attribute.value() + "\" for " + attribute.name() + " of <" + xml.name() + ">");
  }
  bool once(const pugi::xml_node& xml, bool already) {
    return already ? fail(xml, std::string("a second <") + xml.name() + "> on one element") : true;
  }

  // Runs one parser over the attribute and writes `target` only on success, so a bad value leaves
  // the field as it was. `parse` takes the text and returns an optional; an empty one becomes the
  // "bad value" error.
  template <typename T, typename Parse>
  bool assign(const pugi::xml_node& xml, const pugi::xml_attribute& attribute, T& target, Parse parse) {
    auto value = parse(attribute.value());
    if (!value) return bad(xml, attribute);
    target = *value;
    return true;
  }
  // Both parts may be negative, but neither may exceed MAX_COORDINATE in size. Anchors, pivots,
  // scales and shadows go through here as well as positions.
  static std::optional<Vector2> coordinate(const std::string& text) {
    auto v = UiTemplateReader::parseVector(text);
    if (!v || std::abs(v->x) > MAX_COORDINATE || std::abs(v->y) > MAX_COORDINATE) return std::nullopt;
    return v;
  }
  // Accepts 0 to 2000, both included; line spacing and outline width share this range with font
  // sizes.
  static std::optional<float> size(const std::string& text) {
    auto v = UiTemplateReader::parseNumber(text);
    if (!v || *v < 0 || *v > 2000) return std::nullopt;
    return v;
  }
  static std::optional<float> fraction(const std::string& text) {
    auto v = UiTemplateReader::parseNumber(text);
    if (!v || *v < 0 || *v > 1) return std::nullopt;
    return v;
  }

  bool layoutAttribute(const pugi::xml_node& xml, const pugi::xml_attribute& a, UiTemplateNode& node) {
    const std::string key = a.name();
    // Already stored by element(); accepted here so that it is not reported as unknown.
    if (key == "name") return true;
    if (key == "active") return assign(xml, a, node.active, UiTemplateReader::parseBool);
    // Shorthand for three fields: anchor="0.5,1" sets both anchors and the pivot to (0.5, 1). To
    // choose a different pivot, write `pivot` after `anchor`, because an earlier one is
    // overwritten.
    if (key == "anchor") {
      if (!assign(xml, a, node.anchorMin, coordinate)) return false;
      node.anchorMax = node.pivot = node.anchorMin;
      return true;
    }
    if (key == "anchorMin") return assign(xml, a, node.anchorMin, coordinate);
    if (key == "anchorMax") return assign(xml, a, node.anchorMax, coordinate);
    if (key == "pivot") return assign(xml, a, node.pivot, coordinate);
    if (key == "pos") return assign(xml, a, node.position, coordinate);
    if (key == "size") return assign(xml, a, node.size, coordinate);
    if (key == "scale") return assign(xml, a, node.scale, coordinate);
    // emplace() marks the offset as given, which keeps an explicit "0,0" distinct from no offset
    // at all. If parsing then fails, the whole read fails with it.
    if (key == "offsetMin") return assign(xml, a, node.offsetMin.emplace(), coordinate);
    if (key == "offsetMax") return assign(xml, a, node.offsetMax.emplace(), coordinate);
    // True resets anchors, pivot, position and size together, so a `pos` or `size` written before
    // it is lost while one written after it still counts. False changes nothing.
    if (key == "stretch") {
      bool stretch = false;
      if (!assign(xml, a, stretch, UiTemplateReader::parseBool)) return false;
      if (stretch) {
        node.anchorMin = {0, 0};
        node.anchorMax = {1, 1};
        node.pivot = {0.5f, 0.5f};
        node.position = node.size = {0, 0};
      }
      return true;
    }
    return fail(xml, "unknown attribute " + key + " of <Element>");
  }

  bool image(const pugi::xml_node& xml, UiImageLook& look) {
    for (const pugi::xml_attribute& a : xml.attributes()) {
      const std::string key = a.name();
      bool ok = true;
      if (key == "sprite") look.sprite = a.value();
      else if (key == "color") ok = assign(xml, a, look.color, UiTemplateReader::parseColor);
      else if (key == "type") ok = imageType(xml, a, look);
      else if (key == "fill") ok = fillMethod(xml, a, look);
      else if (key == "fillOrigin") {
        auto v = UiTemplateReader::parseNumber(a.value());
        // Only the whole numbers 0 to 3 pass: "2" is taken, "2.5" and "4" are bad values. The
        // check comes before the cast, which would silently cut off a fraction.
        ok = v && *v >= 0 && *v <= 3 && *v == std::floor(*v);
        if (ok) look.fillOrigin = static_cast<int>(*v);
        else return bad(xml, a);
      } else if (key == "fillAmount") ok = assign(xml, a, look.fillAmount, fraction);
      else if (key == "clockwise") ok = assign(xml, a, look.fillClockwise, UiTemplateReader::parseBool);
      else if (key == "preserveAspect") ok = assign(xml, a, look.preserveAspect, UiTemplateReader::parseBool);
      else if (key == "raycast") ok = assign(xml, a, look.raycastTarget, UiTemplateReader::parseBool);
      else ok = fail(xml, "unknown attribute " + key + " of <Image>");
      if (!ok) return false;
    }
    return true;
  }
  bool imageType(const pugi::xml_node& xml, const pugi::xml_attribute& a, UiImageLook& look) {
    const std::string v = lower(a.value());
    if (v == "simple") look.type = Image::Type::SIMPLE;
    else if (v == "sliced") look.type = Image::Type::SLICED;
    else if (v == "filled") look.type = Image::Type::FILLED;
    else return bad(xml, a);
    return true;
  }
  // Naming a fill method also makes the image FILLED, so `type` need not be given. A `type`
  // written after `fill` replaces that again.
  bool fillMethod(const pugi::xml_node& xml, const pugi::xml_attribute& a, UiImageLook& look) {
    const std::string v = lower(a.value());
    if (v == "horizontal") look.fillMethod = Image::FillMethod::HORIZONTAL;
    else if (v == "vertical") look.fillMethod = Image::FillMethod::VERTICAL;
    else if (v == "radial") look.fillMethod = Image::FillMethod::RADIAL_360;
    else return bad(xml, a);
    look.type = Image::Type::FILLED;
    return true;
  }

  // The `text` attribute has priority over the element's content, which is read only when the
  // attribute is missing or empty.
  bool text(const pugi::xml_node& xml, UiTextLook& look) {
    for (const pugi::xml_attribute& a : xml.attributes()) {
      const std::string key = a.name();
      bool ok = true;
      if (key == "text") look.text = a.value();
      else if (key == "id") look.localizationId = a.value();
      else if (key == "size") ok = assign(xml, a, look.size, size);
      else if (key == "minSize") ok = assign(xml, a, look.minSize, size);
      else if (key == "color") ok = assign(xml, a, look.color, UiTemplateReader::parseColor);
      else if (key == "align") ok = align(xml, a, look);
      else if (key == "wrap") ok = assign(xml, a, look.wrap, UiTemplateReader::parseBool);
      else if (key == "bestFit") ok = assign(xml, a, look.bestFit, UiTemplateReader::parseBool);
      else if (key == "lineSpacing") ok = assign(xml, a, look.lineSpacing, size);
      else if (key == "outline") ok = assign(xml, a, look.outline, size);
      else if (key == "outlineColor") ok = assign(xml, a, look.outlineColor, UiTemplateReader::parseColor);
      else if (key == "shadow") ok = assign(xml, a, look.shadow, coordinate);
      else if (key == "shadowColor") ok = assign(xml, a, look.shadowColor, UiTemplateReader::parseColor);
      else ok = fail(xml, "unknown attribute " + key + " of <Text>");
      if (!ok) return false;
    }
    // Text may also be the element's content: <Text>Player Record</Text>.
    if (look.text.empty() && xml.text()) look.text = xml.text().get();
    return true;
  }
  bool align(const pugi::xml_node& xml, const pugi::xml_attribute& a, UiTextLook& look) {
    // Upper and lower case are treated alike. The short names "left", "center" and "right" mean
    // the middle row.
    static const std::map<std::string, Text::Align> names{
        {"upper_left", Text::Align::UPPER_LEFT},     {"upper_center", Text::Align::UPPER_CENTER},
        {"upper_right", Text::Align::UPPER_RIGHT},   {"middle_left", Text::Align::MIDDLE_LEFT},
        {"middle_center", Text::Align::MIDDLE_CENTER}, {"middle_right", Text::Align::MIDDLE_RIGHT},
        {"lower_left", Text::Align::LOWER_LEFT},     {"lower_center", Text::Align::LOWER_CENTER},
        {"lower_right", Text::Align::LOWER_RIGHT},   {"left", Text::Align::MIDDLE_LEFT},
        {"center", Text::Align::MIDDLE_CENTER},      {"right", Text::Align::MIDDLE_RIGHT}};
    auto found = names.find(lower(a.value()));
    if (found == names.end()) return bad(xml, a);
    look.alignment = found->second;
    return true;
  }

  bool button(const pugi::xml_node& xml, UiButtonLook& look) {
    for (const pugi::xml_attribute& a : xml.attributes()) {
      const std::string key = a.name();
      bool ok = true;
      if (key == "interactable") ok = assign(xml, a, look.interactable, UiTemplateReader::parseBool);
      else if (key == "pressedSprite") look.pressedSprite = a.value();
      else if (key == "pressedScale") ok = assign(xml, a, look.pressedScale, fraction);
      else ok = fail(xml, "unknown attribute " + key + " of <Button>");
      if (!ok) return false;
    }
    return true;
  }

  bool group(const pugi::xml_node& xml, UiGroupLook& look) {
    for (const pugi::xml_attribute& a : xml.attributes()) {
      const std::string key = a.name();
      bool ok = true;
      if (key == "alpha") ok = assign(xml, a, look.alpha, fraction);
      else if (key == "interactable") ok = assign(xml, a, look.interactable, UiTemplateReader::parseBool);
      else if (key == "blocksRaycasts") ok = assign(xml, a, look.blocksRaycasts, UiTemplateReader::parseBool);
      else ok = fail(xml, "unknown attribute " + key + " of <Group>");
      if (!ok) return false;
    }
    return true;
  }

  // Must list the same keys as layoutAttribute(). A key handled only there would work on nested
  // elements, but on the root it would end up among the values instead of changing the layout.
  static bool isLayoutKey(const std::string& key) {
    static const char* const LAYOUT[] = {"name",      "anchor",    "anchorMin", "anchorMax", "pivot", "pos",
                                         "size",      "offsetMin", "offsetMax", "stretch",   "scale", "active"};
    return std::find_if(std::begin(LAYOUT), std::end(LAYOUT), [&](const char* k) { return key == k; }) != std::end(LAYOUT);
  }

 public:
  // Filled only from the root's attributes; read() moves it into the template after a successful
  // walk.
  std::map<std::string, std::string> _rootValues;

 private:
  const std::string& _xml;
  std::string& _error;
  // Never reset, so the limit applies to the whole tree and a reader serves for one template.
  int _elements = 0;
};

}  // namespace

std::string UiTemplate::value(const std::string& key, const std::string& fallback) const {
  auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

// The fallback is returned both for a missing key and for text that parseBool() does not accept,
// such as "yes".
bool UiTemplate::flag(const std::string& key, bool fallback) const {
  auto found = values.find(key);
  if (found == values.end()) return fallback;
  return UiTemplateReader::parseBool(found->second).value_or(fallback);
}

// The whole text has to be one finite number, with spaces allowed around it: " 1.5 " gives 1.5,
// while "1.5px", "inf" and an empty text give nothing.
std::optional<float> UiTemplateReader::parseNumber(const std::string& text) {
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  // Without this check a blank text would pass as 0, since strtof() converts nothing and leaves
  // `end` on the terminator.
  if (*begin == '\0') return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(begin, &end);
  while (end != nullptr && *end == ' ') ++end;
  if (end == nullptr || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<Vector2> UiTemplateReader::parseVector(const std::string& text) {
  const std::size_t comma = text.find(',');
  // Exactly one comma is required: "10, -5" gives (10, -5), while "10" and "1,2,3" are refused.
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return std::nullopt;
  auto x = parseNumber(text.substr(0, comma));
  auto y = parseNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vector2(*x, *y);
}

// Case matters here, unlike for image types and alignments: "True" is refused.
std::optional<bool> UiTemplateReader::parseBool(const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// Takes # with six hex digits, or eight to include alpha, which is otherwise 1. "#FF8000" gives
// red 1, green 128 / 255 or about 0.5, and blue 0.
std::optional<glm::vec4> UiTemplateReader::parseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  glm::vec4 color{1, 1, 1, 1};
  // Two digits per channel. The length check above ensures that both digits exist and that
  // `channel` stays within 0 to 3.
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    int value = 0;
    for (std::size_t j = i; j < i + 2; ++j) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
      int digit = 0;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else return std::nullopt;
      // The first digit is the high one: "80" goes from 8 to 8 * 16 + 0 = 128.
      value = value * 16 + digit;
    }
    color[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
  }
  return color;
}

// `error` is written only on failure, so the caller should judge by the returned optional and not
// by whatever the string held before.
std::optional<UiTemplate> UiTemplateReader::read(const std::string& xml, std::string& error) {
  pugi::xml_document document;
  // Naming the encoding keeps pugixml from guessing it. The offsets it reports are then counted in
  // the bytes of `xml`, which lineAt() needs.
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = "line " + std::to_string(lineAt(xml, parsed.offset)) + ": " + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  const std::string rootLine = "line " + std::to_string(lineAt(xml, root.offset_debug())) + ": ";
  if (std::string(root.name()) != "UI") {
    error = rootLine + "the root must be <UI>, not <" + root.name() + ">";
    return std::nullopt;
  }
  UiTemplate result;
  // A missing attribute reads as an empty string, so <UI> without a class and with class="" fail
  // in the same way.
  result.className = root.attribute("class").as_string();
  if (result.className.empty()) {
    error = rootLine + "<UI> has no class";
    return std::nullopt;
  }
  // The root fills its container unless it says otherwise.
  result.root.anchorMin = {0, 0};
  result.root.anchorMax = {1, 1};
  result.root.size = {0, 0};
  NodeReader reader(xml, error);
  // Runs after the root's defaults are set, so that layout attributes on <UI> can override them.
  // Depth 0 is what marks this element as the root.
  if (!reader.element(root, result.root, 0)) return std::nullopt;
  result.values = std::move(reader._rootValues);
  return result;
}
