// Clips the element's children to its rectangle (scroll lists); the pointer outside it
// does not reach them either.
#pragma once

#include "platform/scene/component.h"

class RectMask : public Component {};
