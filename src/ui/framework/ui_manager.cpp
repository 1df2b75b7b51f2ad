/*
 * Opens, stacks and closes screens and popups by name. A first opening goes through
 * loadFromResources() and instantiate(), which build the template's objects and let the registered
 * factory add the screen component; later ones find the object in _screenList and show it again.
 * Closing only hides and pops, so the object stays recorded until it is destroyed or the manager
 * is cleared. Factories must be registered before a template that names their class is opened.
 */
#include "ui/framework/ui_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_screen.h"

namespace {

UIManager* gInstance = nullptr;

// The table is made on first use, so a registration during static initialisation finds it ready
// whatever order the source files initialise in.
std::map<std::string, UIManager::ScreenFactory>& factories() {
  static std::map<std::string, UIManager::ScreenFactory> table;
  return table;
}

std::vector<std::string> namesOf(const std::vector<UIScreen*>& stack) {
  std::vector<std::string> names;
  for (UIScreen* screen : stack) names.push_back(screen->gameObject().name());
  return names;
}

// The active scene wins over the persistent one when both hold a container of this name.
GameObject* findContainer(const char* name) {
  Engine& engine = Engine::current();
  if (GameObject* found = engine.activeScene().find(name)) return found;
  return engine.scenes().persistentScene().find(name);
}

}  // namespace

UIManager& UIManager::Instance() {
  if (gInstance != nullptr) return *gInstance;
  Engine& engine = Engine::current();
  // The persistent scene is searched first, since awake() moves a manager there.
  UIManager* found = engine.scenes().persistentScene().findComponent<UIManager>(true);
  if (found == nullptr) found = engine.activeScene().findComponent<UIManager>(true);
  if (found == nullptr) {
    GameObject& object = engine.activeScene().createObject("UIManager");
    found = &object.addComponent<UIManager>();
  }
  gInstance = found;
  return *found;
}

bool UIManager::exists() { return gInstance != nullptr; }

void UIManager::awake() {
  gameObject().dontDestroyOnLoad();
  // The first manager stays the stored one; a later one does not replace it.
  if (gInstance == nullptr) gInstance = this;
}

void UIManager::onDestroy() {
  // Only the stored manager clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (gInstance == this) gInstance = nullptr;
}

void UIManager::registerClass(const std::string& className, ScreenFactory factory) {
  factories()[className] = std::move(factory);
}

bool UIManager::hasClass(const std::string& className) { return factories().count(className) > 0; }

void UIManager::forget(UIScreen* screen) {
  // Instance() is avoided here, because it would make a new manager while objects are being torn
  // down.
  if (gInstance == nullptr) return;
  UIManager& manager = *gInstance;
  // The whole map is walked, since the same screen may be recorded under several names. erase()
  // returns the next entry, which keeps the loop valid.
  for (auto it = manager._screenList.begin(); it != manager._screenList.end();) {
    if (it->second == screen) it = manager._screenList.erase(it);
    else ++it;
  }
  // Removes each occurrence; showScreen() can push the same kept screen more than once.
  std::erase(manager._screenStack, screen);
  std::erase(manager._popupStack, screen);
}

void UIManager::show(UIScreen* screen) { screen->gameObject().setActive(true); }
void UIManager::hide(UIScreen* screen) { screen->gameObject().setActive(false); }

namespace {

// Templates are files named after their screen, but for the special offer: the screen
// keeps its name, its file is called after what it shows.
std::string templateFileOf(const std::string& name) { return name == ConstantData::POPUP_SPECIAL ? "OfferPopup" : name; }

}  // namespace

UIScreen* UIManager::instantiate(const std::string& name, bool isPopup) {
  const std::string path = std::string(isPopup ? "Prefab/Popup/" : "Prefab/Scene/") + templateFileOf(name);
  std::string error;
  const UiTemplate* source = UiTemplates::load(path, error);
  if (source == nullptr) {
    // A missing template is just that; a malformed one also names its file and field.
    const bool missing = error.rfind("no template", 0) == 0;
    Log::error("can not load UI '" + name + "'" + (missing ? "" : ": " + error));
    return nullptr;
  }
  auto factory = factories().find(source->className);
  if (factory == factories().end()) {
    Log::error("can not load UI '" + name + "': " + path + ": no screen class '" + source->className + "'");
    return nullptr;
  }
  GameObject* container = findContainer(isPopup ? POPUP_CONTAINER : SCREEN_CONTAINER);
  if (container == nullptr) {
    Log::error("can not load UI '" + name + "': the scene has no '" +
               (isPopup ? POPUP_CONTAINER : SCREEN_CONTAINER) + "'");
    return nullptr;
  }
  GameObject& object = UiBuilder::build(source->root, container->scene(), &container->transform());
  // The object is built in the container's own scene, which may be the persistent one, and renamed
  // because forget-free lookups such as showPopup() compare object names with the requested name.
  object.setName(name);
  object.transform().setLocalScale({1, 1, 1});
  if (auto* rect = object.getComponent<RectTransform>()) {
    // Zero offsets make the root fill exactly the area its anchors span.
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
  }
  // The UIScreen constructor picks the template up, so it must be set before the factory runs. It
  // is cleared afterwards so that no later screen can inherit it.
  UIScreen::prepareFromTemplate(source);
  UIScreen& screen = factory->second(object);
  UIScreen::prepareFromTemplate(nullptr);
  return &screen;
}

UIScreen* UIManager::loadFromResources(const std::string& name, int extraValue, bool isPopup) {
  UIScreen* screen = instantiate(name, isPopup);
  if (screen == nullptr) return nullptr;
  screen->setExtraValue(extraValue);
  // Screens and popups share this one map, so a name stands for one or the other, not both.
  _screenList[name] = screen;
  (isPopup ? _popupStack : _screenStack).push_back(screen);
  return screen;
}

void UIManager::showScreen(const std::string& name, int extraValue) {
  if (!_screenStack.empty()) hide(_screenStack.back());
  auto known = _screenList.find(name);
  if (known == _screenList.end()) {
    loadFromResources(name, extraValue, false);
    return;
  }
  show(known->second);
  _screenStack.push_back(known->second);
}

void UIManager::showPopup(const std::string& name, int extraValue, bool isSwap) {
  // Asking for the popup already in front only passes it the new value; pushing it again would
  // need two closes.
  if (!_popupStack.empty() && _popupStack.back()->gameObject().name() == name) {
    _popupStack.back()->setExtraValue(extraValue);
    return;
  }
  // Without isSwap the earlier popup stays visible beneath the new one.
  if (!_popupStack.empty() && isSwap) hide(_popupStack.back());
  auto known = _screenList.find(name);
  if (known == _screenList.end()) {
    loadFromResources(name, extraValue, true);
    return;
  }
  UIScreen* popup = known->second;
  show(popup);
  popup->setExtraValue(extraValue);
  _popupStack.push_back(popup);
  // A kept popup still has its old place among its siblings, so it is moved last to draw in front.
  popup->transform().setAsLastSibling();
}

void UIManager::registScreen(const std::string& screenName, UIScreen* screen) {
  // The first screen recorded under a name stays. The push does not hide the screen below, unlike
  // showScreen().
  if (screen == nullptr || _screenList.count(screenName) > 0) return;
  _screenList[screenName] = screen;
  _screenStack.push_back(screen);
}

void UIManager::closeTop(std::vector<UIScreen*>& stack, const char* what) {
  if (stack.empty()) {
    Log::warning(std::string("closing a ") + what + " with none open");
    return;
  }
  hide(stack.back());
  stack.pop_back();
  // Brings back what the closed one had hidden: with A swapped out for B, closing B hides it and
  // shows A again. For a popup that was never hidden this changes nothing.
  if (!stack.empty()) show(stack.back());
}

void UIManager::closeScene() { closeTop(_screenStack, "screen"); }

void UIManager::closePopup() { closeTop(_popupStack, "popup"); }

void UIManager::OnBackKey() {
  if (!_popupStack.empty()) {
    // A popup whose backkey() returns false lets the key through to the top screen.
    if (_popupStack.back()->backkey()) return;
  }
  if (!_screenStack.empty()) _screenStack.back()->backkey();
}

bool UIManager::isAlreadyPopup() {
  return !_popupStack.empty();
}

void UIManager::changeScene(const std::string& sceneName) {
  // The references go first, so nothing from the old scene is on the stacks when the new scene's
  // screens register.
  clear();
  if (!Engine::current().scenes().loadScene(sceneName)) Log::error("no scene '" + sceneName + "'");
}

void UIManager::clear() {
  // Drops references only; the screen objects themselves are not destroyed here.
  _screenList.clear();
  _screenStack.clear();
  _popupStack.clear();
}

std::vector<std::string> UIManager::screenNames() {
  return namesOf(_screenStack);
}

std::vector<std::string> UIManager::popupNames() {
  return namesOf(_popupStack);
}

UIScreen* UIManager::topScreen() {
  return _screenStack.empty() ? nullptr : _screenStack.back();
}

UIScreen* UIManager::topPopup() {
  return _popupStack.empty() ? nullptr : _popupStack.back();
}

// Also finds closed screens, because closing leaves them recorded.
UIScreen* UIManager::find(const std::string& name) {
  auto known = _screenList.find(name);
  return known == _screenList.end() ? nullptr : known->second;
}
