/*
 * Looks the RectTransform up on each call and stores nothing.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }
