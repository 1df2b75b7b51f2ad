// The key light's direction.
#include "platform/render/light.h"

#include "platform/scene/transform.h"

Vector3 Light::direction() const { return transform().forward(); }
