// The colours the versus screens share with the menus' look, the players' flags and the
// opponent's shown name.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "content/ui/flag_art.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VersusLook {

constexpr glm::vec4 STAKE{1.0f, 0.549f, 0.102f, 1.0f};    ///< an open stake button (orange)
constexpr glm::vec4 LOCKED{0.52f, 0.55f, 0.66f, 1.0f};    ///< a stake the chips do not cover
constexpr glm::vec4 WIN_PANEL{0.251f, 0.788f, 0.361f, 1.0f};
constexpr glm::vec4 LOSE_PANEL{0.44f, 0.47f, 0.6f, 1.0f};
constexpr glm::vec4 LINK_OK{0.251f, 0.788f, 0.361f, 1.0f};
constexpr glm::vec4 LINK_BAD{0.949f, 0.239f, 0.31f, 1.0f};
constexpr glm::vec4 TIMER{0.149f, 0.776f, 1.0f, 1.0f};
constexpr glm::vec4 TIMER_ALERT{0.949f, 0.239f, 0.31f, 1.0f};

/// Shows the flag of a nation code on `image`: its flag, or the globe of no known nation.
inline void showFlag(Image* image, const std::string& nationCode) {
  if (image != nullptr) image->setSprite(FlagArt::pictureFor(nationCode));
}

/// GameManager's name for an opponent nobody named (the computer).
constexpr const char* DEFAULT_ENEMY_NAME = "Opponent";

/// Shows the opponent's name; one nobody named is "Opponent" in the player's language.
inline void showEnemyName(Text* text, const std::string& name) {
  if (text == nullptr) return;
  if (name.empty() || name == DEFAULT_ENEMY_NAME) {
    if (text->localizationId != "807") {
      text->setText("");
      text->localizationId = "807";
    }
    return;
  }
  if (text->text != name || !text->localizationId.empty()) text->setText(name);
}

}  // namespace VersusLook
