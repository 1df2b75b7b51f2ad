// Private to platform/physics: the Bullet side of the world. Nothing outside this folder
// includes it.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

inline btVector3 toBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 fromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion toBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion fromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

/// The local values of a Transform and of each of its parents, as they were when an
/// entry last took its world pose from them. World values are worked out from exactly
/// these, so while they all match, the world pose is the very same and need not be
/// worked out again (most bodies rest and the scenery stands still, step after step).
struct PoseStamp {
  struct Link {
    const Transform* transform = nullptr;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
  };
  std::vector<Link> links;  ///< the object's own first; empty: not taken

  bool matches(const Transform& transform) const;
  void take(const Transform& transform);
  void clear() { links.clear(); }
};

/// One thing in the Bullet world: a body with its compound shape, a static collider or
/// a trigger volume.
struct PhysicsEntry {
  enum class Kind { BODY, STATIC, TRIGGER };
  int id = 0;  ///< creation order: keeps every iteration and event order deterministic
  Kind kind = Kind::STATIC;
  RigidBody* body = nullptr;         ///< BODY
  Collider* standalone = nullptr;    ///< STATIC and TRIGGER
  std::vector<Collider*> parts;      ///< BODY: colliders in compound child order
  GameObject* object = nullptr;      ///< whose Transform this entry follows
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> collisionObject;
  btRigidBody* rigid = nullptr;      ///< collisionObject as a body, BODY only
  bool inWorld = false;
  bool shapeDirty = true;
  bool builtKinematic = false;
  int layer = 0;
  Vector3 builtScale{1, 1, 1};
  btTransform comOffset = btTransform::getIdentity();  ///< object frame -> body frame
  // The Transform pose this entry last wrote or read, to notice moves by the game.
  Vector3 syncedPosition{0, 0, 0};
  Quaternion syncedRotation{1, 0, 0, 0};
  PoseStamp syncedStamp;  ///< the Transform chain behind the synced pose (and the built scale)
  bool stampMatches = false;  ///< this sync's answer of `syncedStamp.matches`
  // Kinematic moves spread over the substeps of one step.
  btTransform moveFrom = btTransform::getIdentity();
  btTransform moveTo = btTransform::getIdentity();
  bool moving = false;
  // A trigger on a moving body rides along with it substep by substep.
  PhysicsEntry* rider = nullptr;
  std::vector<const Transform*> riderChain;  ///< the trigger's Transform and parents when `rider` was found
  long long riderEpoch = -1;                 ///< the world's `bodyEpoch` then
  btTransform riderOffset = btTransform::getIdentity();
  // Forces of this step, applied again before every substep (Bullet clears them).
  btVector3 stepForce{0, 0, 0};
  btVector3 stepTorque{0, 0, 0};
  bool activeThisStep = false;
  btVector3 inertia{1, 1, 1};
  // Velocities before the latest substep: a contact reports the speed it was hit with.
  btVector3 preVelocity{0, 0, 0};
  btVector3 preSpin{0, 0, 0};  ///< BODY: principal moments at the body's mass

  bool isTrigger() const { return kind == Kind::TRIGGER; }
};

/// A touching (or overlapping) pair of colliders: entry ids, low id first, and the part
/// of each (a compound body's child index; 0 otherwise). A pin whose side lands while
/// its base still stands on the deck makes a new contact, as its own collider would.
struct PairKey {
  int first = 0;
  int second = 0;
  int partFirst = 0;
  int partSecond = 0;
  auto operator<=>(const PairKey&) const = default;
};

struct PairContact {
  Collider* colliderA = nullptr;  ///< entry `first`'s collider
  Collider* colliderB = nullptr;  ///< entry `second`'s collider
  Vector3 point{0, 0, 0};
  Vector3 normalOnB{0, 1, 0};     ///< from B toward A
  Vector3 velocityA{0, 0, 0};
  Vector3 velocityB{0, 0, 0};
  int missing = 0;  ///< substeps a solid pair has gone without a contact point
};

struct PhysicsEvent {
  enum class Type { COLLISION_ENTER, COLLISION_EXIT, TRIGGER_ENTER, TRIGGER_STAY, TRIGGER_EXIT };
  Type type;
  PairKey pair;
  PairContact contact;
};

struct PhysicsWorld::Impl {
  explicit Impl(const PhysicsWorldDef& def);
  ~Impl();

  PhysicsWorldDef def;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btGhostPairCallback> ghostCallback;
  std::unique_ptr<btOverlapFilterCallback> filter;
  bool collide[32][32];

  int nextId = 1;
  std::map<int, std::unique_ptr<PhysicsEntry>> entries;
  std::unordered_map<const Collider*, PhysicsEntry*> colliderEntry;  ///< standalone or part-of
  std::vector<RigidBody*> dirtyBodies;
  std::vector<Collider*> dirtyColliders;
  std::vector<int> rebuildIds;  ///< rebuildEntries' list, kept to spare an allocation

  std::map<PairKey, PairContact> touching;  ///< as of the last substep
  std::vector<PhysicsEvent> events;         ///< gathered during a step, sent after it
  float subStepSeconds = 0.005f;
  float stepSeconds = 0.02f;
  /// Set by anything that changes what Bullet holds or where (a body added, removed,
  /// rebuilt or placed by the game, scenery moved): such a step is always simulated.
  bool changedThisStep = true;
  long long skippedSteps = 0;
  /// Counts every body added, changed or removed: a trigger looks for the body it rides
  /// on again only when this or its chain of parents has changed.
  long long bodyEpoch = 0;

  // Scene -> Bullet.
  void sync();
  /// Builds again every entry whose shape, scale or layer has changed.
  void rebuildEntries();
  void processDirtyColliders();
  void processDirtyBodies();
  PhysicsEntry& createEntry(PhysicsEntry::Kind kind, GameObject& object);
  void destroyEntry(PhysicsEntry& entry);
  void buildBody(PhysicsEntry& entry);
  void buildStandalone(PhysicsEntry& entry);
  void insert(PhysicsEntry& entry);
  void remove(PhysicsEntry& entry);
  void applyKinematicState(PhysicsEntry& entry);
  void syncEntryPose(PhysicsEntry& entry);
  void findRider(PhysicsEntry& trigger);
  void applyBodyInputs(PhysicsEntry& entry);
  // Bullet -> scene.
  void beforeSubStep(int index, int count);
  void rememberVelocities();
  void writeBack();
  void diffContacts();
  void dispatchEvents();
  /// Whether a step now would leave every pose, velocity and contact as it is.
  bool nothingCanMove() const;
  /// Whether any dynamic body in the world is awake.
  bool anyDynamicAwake() const;

  void forgetPairs(int id);
  void forgetCollider(const Collider* collider);
  btTransform objectPose(const GameObject& object) const;
  PhysicsEntry* entryOf(const btCollisionObject* object) const;
  bool pairWanted(const PhysicsEntry& a, const PhysicsEntry& b) const;
  /// Scenery, or a kinematic body: moved only by the game.
  static bool isStill(const PhysicsEntry& entry);
};

/// The closest point of a body's shape to `point` (world units), and its distance
/// (0 inside the body).
bool closestPointOnBody(const PhysicsEntry& entry, const Vector3& point, Vector3& closest, float& distance);
/// A Bullet shape for one collider, placed in `frame`'s unscaled frame (origin at its
/// position, axes along its rotation): the collider object's scale is baked into the
/// shape. `volume` is an estimate for sharing a body's mass among its parts (units³).
std::unique_ptr<btCollisionShape> makeShape(const Collider& collider, const GameObject& frame, btTransform& childPose,
                                            float& volume);
