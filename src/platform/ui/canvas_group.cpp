/*
 * Walks from an element up through its parents; one non-interactable group anywhere on the way
 * blocks interaction.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/game_object.h"

bool CanvasGroup::allowsInteraction(GameObject& object) {
  for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().getComponent<CanvasGroup>();
    if (group != nullptr && !group->interactable) return false;
  }
  return true;
}
