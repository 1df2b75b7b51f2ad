/*
 * Stores only parent-relative values and works out world values by recursing up the parent chain
 * on each call, so nothing needs refreshing when an ancestor moves. Setters of world values
 * convert through the parent and store the local result. Each link is held twice, as _parent and
 * as an entry in the parent's _children, and both must change together. setParent() ends by
 * letting the owner re-evaluate its active state, once the new links are complete.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/game_object.h"

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                  glm::scale(Matrix4(1.0f), _localScale);
  return _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  if (_parent == nullptr) return _localPosition;
  return _parent->transformPoint(_localPosition);
}

Quaternion Transform::rotation() const {
  if (_parent == nullptr) return _localRotation;
  return glm::normalize(_parent->rotation() * _localRotation);
}

// Multiplies axis by axis and ignores rotation between parents.
Vector3 Transform::lossyScale() const {
  if (_parent == nullptr) return _localScale;
  return _parent->lossyScale() * _localScale;
}

// Scale, then rotate, then move: with scale 2, position x 1, no rotation and no parent, local x 3
// becomes 7.
Vector3 Transform::transformPoint(const Vector3& local) const {
  const Vector3 scaled = _localScale * local;
  const Vector3 inParent = _localPosition + _localRotation * scaled;
  return _parent != nullptr ? _parent->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
  // Undoes the outermost parent first, then the steps of transformPoint() backwards: x 7 gives (7
  // - 1) / 2 = 3. An axis scaled to zero cannot be undone and gives 0.
  const Vector3 inParent = _parent != nullptr ? _parent->inverseTransformPoint(world) : world;
  const Vector3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
  return Vector3(_localScale.x != 0 ? unrotated.x / _localScale.x : 0.0f,
                 _localScale.y != 0 ? unrotated.y / _localScale.y : 0.0f,
                 _localScale.z != 0 ? unrotated.z / _localScale.z : 0.0f);
}

void Transform::setPosition(const Vector3& position) {
  _localPosition = _parent != nullptr ? _parent->inverseTransformPoint(position) : position;
}

void Transform::setRotation(const Quaternion& rotation) {
  const Quaternion world = glm::normalize(rotation);
  _localRotation = _parent != nullptr ? glm::normalize(glm::inverse(_parent->rotation()) * world) : world;
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(direction) < 1e-6f) return;
  setRotation(math::lookRotation(direction, worldUp));
}

void Transform::detachFromParent() {
  if (_parent == nullptr) return;
  GameObject::hierarchyEdited();
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent || parent == this || (parent != nullptr && parent->isChildOf(this))) {
    return;  // no change, or a loop that would make the object its own ancestor
  }
  // Read before the link changes, as all three depend on the old parents.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  detachFromParent();
  // detachFromParent() returns early for a root, so the revision is raised here too.
  GameObject::hierarchyEdited();
  _parent = parent;
  if (_parent != nullptr) {
    _parent->_children.push_back(this);
  }
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    // World scale 2 under a parent scale of 4 gives local 0.5; a zero parent scale keeps the world
    // value as the local one.
    const Vector3 parentScale = _parent != nullptr ? _parent->lossyScale() : Vector3(1, 1, 1);
    _localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  _owner.hierarchyChanged();
}

Transform* Transform::getChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)];
}

Transform* Transform::find(const std::string& name) const {
  for (Transform* child : _children) {
    if (child->gameObject().name() == name) return child;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The limit is counted after the removal: among three children, index 5 becomes 2, the last
  // place.
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

bool Transform::isChildOf(const Transform* ancestor) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t == ancestor) return true;
  }
  return false;
}
