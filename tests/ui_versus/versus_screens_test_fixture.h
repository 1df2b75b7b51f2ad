// The versus screens headless on the game's real scenes: the menu fixture, plus finding
// rows by their whole names, reading texts, and playing game seconds.
#pragma once

#include <string>

#include "../ui_menus/menu_test_fixture.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "ui/versus/named_rows.h"

class VersusScreensTest : public MenuTest {
 protected:
  GameObject& canvas() { return *engine.activeScene().find("Canvas"); }
  /// An element by its whole name ("setBettingPrice/0") or, failing that, by path.
  GameObject* row(const std::string& name) {
    if (GameObject* found = NamedRows::find(canvas(), name)) return found;
    return element(name);
  }
  /// What the text at `name` shows now, in the player's language.
  std::string textAt(const std::string& name) {
    GameObject* found = row(name);
    Text* text = found != nullptr ? found->getComponent<Text>() : nullptr;
    return text != nullptr ? text->shownText() : "<no text " + name + ">";
  }
  std::string textIdAt(const std::string& name) {
    GameObject* found = row(name);
    Text* text = found != nullptr ? found->getComponent<Text>() : nullptr;
    return text != nullptr ? text->localizationId : "<no text " + name + ">";
  }
  bool shown(const std::string& name) {
    GameObject* found = row(name);
    return found != nullptr && found->activeInHierarchy();
  }
  bool interactable(const std::string& name) {
    GameObject* found = row(name);
    Button* button = found != nullptr ? found->getComponent<Button>() : nullptr;
    return button != nullptr && button->interactable;
  }
  /// Game seconds at the headless 60 frames a second.
  void play(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) engine.runFrame();
  }
  /// The DATA payloads the game sent to the opponent, in order.
  std::vector<std::vector<std::uint8_t>> payloads() {
    std::vector<std::vector<std::uint8_t>> out;
    for (const SentCall& call : host.sent) {
      if (call.type == 3 && call.shape == "bytes") out.push_back(call.bytes);
    }
    return out;
  }
  bool sent(int type) {
    for (const SentCall& call : host.sent) {
      if (call.type == type) return true;
    }
    return false;
  }
};
