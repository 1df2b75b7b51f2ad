// Bullet shapes from collider geometry, and the nearest point of a body to a point.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/physics_internal.h"
#include "platform/scene/game_object.h"

namespace {

// Applied to radii and half extents, so the thinnest box is 0.002 units across.
constexpr float kMinimumExtent = 0.001f;  // a zero-sized box would break the solver

// Signs are dropped, so a mirrored scale such as (-2, 1, 1) still gives 2.
float largest(const Vector3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

std::unique_ptr<btCollisionShape> makeShape(const Collider& collider, const GameObject& frame, btTransform& childPose,
                                            float& volume) {
  const Transform& own = collider.gameObject().transform();
  const Transform& base = frame.transform();
  const Quaternion baseInverse = glm::inverse(base.rotation());
  const Vector3 basePosition = base.position();
  // Goes through world space, which applies the collider object's scale, then undoes only the
  // frame's position and rotation. With a frame at (10, 0, 0) and a collider object there at scale
  // 2, both unrotated, local (1, 0, 0) becomes (12, 0, 0) in the world and (2, 0, 0) in the frame.
  auto toFrame = [&](const Vector3& local) { return baseInverse * (own.transformPoint(local) - basePosition); };
  const Quaternion relative = baseInverse * own.rotation();
  const Vector3 scale = own.lossyScale();
  const ColliderGeometry& g = collider.geometry();
  constexpr float pi = std::numbers::pi_v<float>;

  childPose.setIdentity();
  childPose.setRotation(toBt(relative));
  childPose.setOrigin(toBt(toFrame(g.center)));

  switch (g.kind) {
    case ColliderGeometry::Kind::BOX: {
      // Bullet takes half extents, and they must be positive even under a mirrored scale: size 2
      // at scale -3 gives 3.
      const Vector3 half = glm::max(glm::abs(g.size * scale) * 0.5f, Vector3(kMinimumExtent));
      volume = 8.0f * half.x * half.y * half.z;
      return std::make_unique<btBoxShape>(toBt(half));
    }
    case ColliderGeometry::Kind::SPHERE: {
      // A Bullet sphere cannot be squashed, so an uneven scale uses its largest axis: radius 0.5
      // at scale (1, 2, 1) becomes 1.
      const float radius = std::max(g.radius * largest(scale), kMinimumExtent);
      volume = 4.0f / 3.0f * pi * radius * radius * radius;
      return std::make_unique<btSphereShape>(radius);
    }
    case ColliderGeometry::Kind::CAPSULE: {
      // The axis also indexes the scale below, so it has to stay within 0 to 2.
      const int axis = std::clamp(g.axis, 0, 2);
      const Vector3 s = glm::abs(scale);
      const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      const float radius = std::max(g.radius * across, kMinimumExtent);
      // The collider's height includes both caps, while Bullet wants only the length between the
      // cap centres. Radius 0.5 and height 2 give 1; a height of 0.6 is raised to 1, which leaves
      // 0 and makes a sphere.
      const float height = std::max(g.height * s[axis], 2.0f * radius);
      const float cylinder = height - 2.0f * radius;
      volume = pi * radius * radius * cylinder + 4.0f / 3.0f * pi * radius * radius * radius;
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderGeometry::Kind::CYLINDER: {
      const int axis = std::clamp(g.axis, 0, 2);
      const Vector3 s = glm::abs(scale);
      const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      const float radius = std::max(g.radius * across, kMinimumExtent);
      // Bullet's cylinders take half extents too: radius 0.1 and height 0.4 at scale 1, standing
      // along y, give (0.1, 0.2, 0.1).
      const float half = std::max(g.height * s[axis] * 0.5f, kMinimumExtent);
      volume = pi * radius * radius * 2.0f * half;
      if (axis == 0) return std::make_unique<btCylinderShapeX>(btVector3(half, radius, radius));
      if (axis == 2) return std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, half));
      return std::make_unique<btCylinderShape>(btVector3(radius, half, radius));
    }
    case ColliderGeometry::Kind::SPHERE_HULL: {
      // Centres baked into the frame; the radii scale with the largest scale axis.
      std::vector<btVector3> centers;
      std::vector<btScalar> radii;
      const float grow = largest(scale);
      for (std::size_t i = 0; i < g.points.size() && i < g.radii.size(); ++i) {
        // Subtracting the transformed centre leaves an offset that is already turned and scaled;
        // the centre itself goes into the child pose.
        centers.push_back(toBt(toFrame(g.center + g.points[i]) - toFrame(g.center)));
        radii.push_back(std::max(g.radii[i] * grow, kMinimumExtent));
      }
      // Without any usable sphere, a tiny one at the centre keeps the shape from being empty.
      if (centers.empty()) {
        centers.emplace_back(0, 0, 0);
        radii.push_back(kMinimumExtent);
      }
      float low = 0.0f;
      float high = 0.0f;
      float widest = 0.0f;
      for (std::size_t i = 0; i < centers.size(); ++i) {
        // Only the distance from the centre counts, so the reach is the same both ways. Spheres at
        // distances 0 and 0.15 with radii 0.05 and 0.03 give -0.18 to 0.18 and a widest radius of
        // 0.05.
        const float along = centers[i].length();
        low = std::min(low, -along - radii[i]);
        high = std::max(high, along + radii[i]);
        widest = std::max(widest, radii[i]);
      }
      volume = pi * widest * widest * (high - low) * 0.6f;  // a turned outline fills about this much of its drum
      // The rotation set earlier must be cleared, because the sphere offsets already contain it
      // and would be turned twice.
      childPose.setIdentity();
      childPose.setOrigin(toBt(toFrame(g.center)));
      return std::make_unique<btMultiSphereShape>(centers.data(), radii.data(), static_cast<int>(centers.size()));
    }
    case ColliderGeometry::Kind::CONVEX: {
      // Points are baked into the frame and centred on their bounds, so the child's
      // origin sits in the middle of the hull (its inertia is taken about that point).
      std::vector<Vector3> points;
      points.reserve(g.points.size());
      for (const Vector3& p : g.points) points.push_back(toFrame(g.center + p));
      if (points.empty()) points.push_back(toFrame(g.center));
      Vector3 low = points.front();
      Vector3 high = points.front();
      for (const Vector3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      const Vector3 middle = (low + high) * 0.5f;
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds update, which is then done once for all points.
      for (const Vector3& p : points) hull->addPoint(toBt(p - middle), false);
      hull->recalcLocalAabb();
      hull->setMargin(0.01f);
      // A flat outline has no thickness on one axis; the floor keeps its volume, and so its share
      // of the mass, above zero.
      const Vector3 extent = glm::max(high - low, Vector3(kMinimumExtent));
      volume = extent.x * extent.y * extent.z * 0.6f;  // a turned section fills about this much of its box
      childPose.setIdentity();
      childPose.setOrigin(toBt(middle));
      return hull;
    }
  }
  // A kind that no case handles still yields a valid shape, with no volume to claim mass by.
  volume = 0.0f;
  return std::make_unique<btSphereShape>(kMinimumExtent);
}

// Measures from a sphere of radius zero to each convex child and keeps the nearest result.
// `closest` and `distance` are written only when a child gives a result, so callers may read them
// only after true.
bool closestPointOnBody(const PhysicsEntry& entry, const Vector3& point, Vector3& closest, float& distance) {
  if (!entry.compound || !entry.collisionObject || entry.compound->getNumChildShapes() == 0) return false;
  const btTransform bodyPose = entry.collisionObject->getWorldTransform();
  btSphereShape probe(0.0f);
  btTransform probePose = btTransform::getIdentity();
  probePose.setOrigin(toBt(point));
  bool found = false;
  for (int i = 0; i < entry.compound->getNumChildShapes(); ++i) {
    const auto* shape = entry.compound->getChildShape(i);
    // The cast to a convex shape below is valid only for convex children, so others are passed
    // over.
    if (!shape->isConvex()) continue;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&probe, static_cast<const btConvexShape*>(shape), &simplex, &depthSolver);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = probePose;
    // The child is the detector's second shape, and Bullet reports the contact point on the second
    // one, so the result lies on the body and not on the probe.
    input.m_transformB = bodyPose * entry.compound->getChildTransform(i);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) continue;
    float d = result.m_distance;
    Vector3 p = fromBt(result.m_pointInWorld);
    if (d <= 0.0f) {  // the point lies inside this part
      d = 0.0f;
      p = point;
    }
    // `found` is tested first because `distance` holds whatever the caller left there until the
    // first result. On a tie the earlier child stays.
    if (!found || d < distance) {
      found = true;
      distance = d;
      closest = p;
    }
  }
  return found;
}
