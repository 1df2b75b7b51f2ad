// Where an object is: position, rotation and scale relative to its parent, the parent
// and the children in sibling order. World values are derived from the chain of parents.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return _owner; }

  // Relative to the parent.
  const Vector3& localPosition() const { return _localPosition; }
  const Quaternion& localRotation() const { return _localRotation; }
  const Vector3& localScale() const { return _localScale; }
  void setLocalPosition(const Vector3& position) { _localPosition = position; }
  void setLocalRotation(const Quaternion& rotation) { _localRotation = glm::normalize(rotation); }
  void setLocalScale(const Vector3& scale) { _localScale = scale; }
  /// Degrees, z then x then y; each component read back in [0, 360).
  Vector3 localEulerAngles() const { return math::toEuler(_localRotation); }
  void setLocalEulerAngles(const Vector3& degrees) { _localRotation = math::fromEuler(degrees); }

  // In the world.
  Vector3 position() const;
  Quaternion rotation() const;
  /// The world scale along the object's own axes (exact without skewing parents).
  Vector3 lossyScale() const;
  void setPosition(const Vector3& position);
  void setRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return math::toEuler(rotation()); }
  void setEulerAngles(const Vector3& degrees) { setRotation(math::fromEuler(degrees)); }

  /// Local-to-world matrix.
  Matrix4 localToWorldMatrix() const;
  Vector3 transformPoint(const Vector3& local) const;
  Vector3 inverseTransformPoint(const Vector3& world) const;
  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  /// Turns the object so that its +z axis points at `target`.
  void lookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

  Transform* parent() const { return _parent; }
  /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* getChild(int index) const;
  /// First direct child with this name, or null.
  Transform* find(const std::string& name) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const Transform* ancestor) const;

 private:
  friend class GameObject;
  void detachFromParent();

  GameObject& _owner;
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};
