// Fades a whole branch of the UI and lets it ignore the pointer (a popup fading in).
#pragma once

#include "platform/scene/component.h"

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;          ///< multiplies the alpha of everything below
  bool interactable = true;    ///< buttons below react
  bool blocksRaycasts = true;  ///< false: the pointer passes through the branch

  /// False when a group at or above `object` is not interactable.
  static bool allowsInteraction(GameObject& object);
};
