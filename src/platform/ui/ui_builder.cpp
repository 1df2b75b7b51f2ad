/*
 * Turns a parsed UI template into scene objects, finds objects by name and keeps parsed templates
 * for reuse. build() makes an element, sets its rectangle and scale, adds the parts the node asks
 * for and then does the same for its children, so a parent is complete before anything below it
 * exists. UiTemplates::load() supplies templates from a cache keyed by path and reads the resource
 * on a miss.
 */
#include "platform/ui/ui_builder.h"

#include <map>
#include <memory>

#include "platform/resources/resources.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

void applyLayout(const UiTemplateNode& node, RectTransform& rect) {
  rect.anchorMin = node.anchorMin;
  rect.anchorMax = node.anchorMax;
  rect.pivot = node.pivot;
  rect.anchoredPosition = node.position;
  rect.sizeDelta = node.size;
  // The optional offsets come last, applied to a rectangle whose anchors, pivot, position and size
  // are already set.
  if (node.offsetMin) rect.setOffsetMin(*node.offsetMin);
  if (node.offsetMax) rect.setOffsetMax(*node.offsetMax);
}

// Each part is optional and independent of the others, so one node can carry several, such as an
// image with a button.
void addParts(const UiTemplateNode& node, GameObject& object) {
  if (node.image) {
    Image& image = object.addComponent<Image>();
    const UiImageLook& look = *node.image;
    image.spriteName = look.sprite;
    image.color = look.color;
    image.type = look.type;
    image.fillMethod = look.fillMethod;
    image.fillOrigin = look.fillOrigin;
    image.fillAmount = look.fillAmount;
    image.fillClockwise = look.fillClockwise;
    image.preserveAspect = look.preserveAspect;
    image.raycastTarget = look.raycastTarget;
  }
  if (node.text) {
    Text& text = object.addComponent<Text>();
    const UiTextLook& look = *node.text;
    text.text = look.text;
    // Both the literal text and the id are copied; Text shows the localized one whenever the id is
    // not empty.
    text.localizationId = look.localizationId;
    text.fontSize = look.size;
    text.color = look.color;
    text.alignment = look.alignment;
    text.wrap = look.wrap;
    text.bestFit = look.bestFit;
    text.minSize = look.minSize;
    text.lineSpacing = look.lineSpacing;
    text.outlineWidth = look.outline;
    text.outlineColor = look.outlineColor;
    text.shadowOffset = look.shadow;
    text.shadowColor = look.shadowColor;
  }
  if (node.button) {
    Button& button = object.addComponent<Button>();
    button.interactable = node.button->interactable;
    button.pressedSprite = node.button->pressedSprite;
    button.pressedScale = node.button->pressedScale;
  }
  if (node.group) {
    CanvasGroup& group = object.addComponent<CanvasGroup>();
    group.alpha = node.group->alpha;
    group.interactable = node.group->interactable;
    group.blocksRaycasts = node.group->blocksRaycasts;
  }
  if (node.mask) object.addComponent<RectMask>();
}

}  // namespace

GameObject& UiBuilder::element(Scene& scene, Transform* parent, const std::string& name) {
  GameObject& object = scene.createObject(name);
  object.setLayer(Layers::UI);
  // Without a parent the object stays where createObject() put it.
  if (parent != nullptr) object.transform().setParent(parent, false);
  // build() dereferences this component without a null check, so an element must not be returned
  // without it.
  object.addComponent<RectTransform>();
  return object;
}

GameObject& UiBuilder::build(const UiTemplateNode& node, Scene& scene, Transform* parent) {
  GameObject& object = element(scene, parent, node.name);
  applyLayout(node, *object.getComponent<RectTransform>());
  object.transform().setLocalScale({node.scale.x, node.scale.y, 1});
  addParts(node, object);
  // Children are built in template order, each with its whole subtree before the next.
  for (const UiTemplateNode& child : node.children) build(child, scene, &object.transform());
  // Inactive elements are switched off last, so their parts were made like the others.
  if (!node.active) object.setActive(false);
  return object;
}

GameObject* UiBuilder::find(GameObject& root, const std::string& name) {
  // Each step of a path searches the whole subtree, not just direct children, and starts at the
  // object found before. "panel/ok" looks for "ok" under the first "panel" alone: if it is not
  // there the result is null, even when a later "panel" has one.
  const std::size_t slash = name.find('/');
  if (slash != std::string::npos) {
    GameObject* first = find(root, name.substr(0, slash));
    return first != nullptr ? find(*first, name.substr(slash + 1)) : nullptr;
  }
  if (root.name() == name) return &root;
  for (Transform* child : root.transform().children()) {
    // A destroyed child is skipped with everything below it; the root itself is not tested.
    if (child->gameObject().isDestroyed()) continue;
    if (GameObject* found = find(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// The name is compared whole, so a '/' does not act as a path here as it does in find().
std::vector<GameObject*> UiBuilder::findAll(GameObject& root, const std::string& name) {
  std::vector<GameObject*> found;
  if (root.name() == name) found.push_back(&root);
  for (Transform* child : root.transform().children()) {
    if (child->gameObject().isDestroyed()) continue;
    for (GameObject* below : findAll(child->gameObject(), name)) found.push_back(below);
  }
  return found;
}

namespace {
// Built on first use. Each template is held by pointer, so its address stays the same while the
// map grows.
std::map<std::string, std::unique_ptr<UiTemplate>>& cache() {
  static std::map<std::string, std::unique_ptr<UiTemplate>> templates;
  return templates;
}
}  // namespace

const UiTemplate* UiTemplates::load(const std::string& path, std::string& error) {
  auto found = cache().find(path);
  // A hit leaves `error` untouched, so callers should judge by the returned pointer.
  if (found != cache().end()) return found->second.get();
  static const char* const EXTENSIONS[] = {".xml", nullptr};
  // The located file serves to tell a missing template from an unreadable one and to name it in
  // the message; the text is loaded by resource path. Failures are not cached, so the next call
  // tries again.
  const std::string file = Resources::locate(path, EXTENSIONS);
  if (file.empty()) {
    error = "no template " + path;
    return nullptr;
  }
  std::optional<std::string> text = Resources::loadText(path);
  if (!text) {
    error = "cannot read " + file;
    return nullptr;
  }
  std::string why;
  std::optional<UiTemplate> read = UiTemplateReader::read(*text, why);
  if (!read) {
    error = path + ".xml " + why;
    return nullptr;
  }
  auto stored = std::make_unique<UiTemplate>(std::move(*read));
  // Taken before the move below, which leaves `stored` null.
  const UiTemplate* result = stored.get();
  cache()[path] = std::move(stored);
  return result;
}

// Destroys the templates, so pointers that load() returned earlier must not be used afterwards.
void UiTemplates::clear() { cache().clear(); }
