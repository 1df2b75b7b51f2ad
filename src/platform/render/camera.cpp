// Camera matrices and the choice of the drawing camera.
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

Matrix4 Camera::viewMatrix() const {
  // The view ignores scale: a scaled parent must not squash the picture.
  const Matrix4 pose = glm::translate(Matrix4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

Matrix4 Camera::projectionMatrix(float aspect) const {
  const float fov = glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f));
  return glm::perspectiveLH_NO(fov, aspect > 0.0f ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

Camera* Camera::main(Scene& scene, Scene* persistent) {
  Camera* best = nullptr;
  for (Scene* s : {persistent, &scene}) {
    if (s == nullptr) continue;
    for (Camera* camera : s->findComponents<Camera>()) {
      if (!camera->isActiveAndEnabled()) continue;
      if (best == nullptr || camera->depth > best->depth) best = camera;
    }
  }
  return best;
}
