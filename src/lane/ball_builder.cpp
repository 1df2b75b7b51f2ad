// The ball's objects and their wiring.
#include "lane/ball_builder.h"

#include "lane/ball_power.h"
#include "lane/move_ball.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace {

// Assembles two equal balls in a scene and joins them to a single MoveBall that sits on the main
// one. makeBody() builds each ball as a rigid body with two child objects, a model and a trigger
// sphere, and hands back plain pointers to them. create() settles the spawn position first,
// because both balls and the camera are placed from it, then adds the controller and passes it the
// collected parts.
struct BallBody {
  RigidBody* body;
  Transform* model;
  BallPower* power;
};

BallBody makeBody(Scene& scene, const std::string& name, int layer, const BallBuildDef& def) {
  GameObject& ball = scene.createObject(name);
  ball.setLayer(layer);
  ball.transform().setPosition(def.spawn);
  RigidBodyDef body;
  body.mass = def.mass;
  body.useGravity = false;
  body.canSleep = false;
  // A fast ball can cover more than a pin's thickness in one physics step; the continuous check
  // catches contacts that lie between two steps.
  body.continuousCollision = true;
  body.angularDamping = 0.05f;
  RigidBody& rigid = ball.addComponent<RigidBody>(body);
  SphereCollider& sphere = ball.addComponent<SphereCollider>(0.5f);
  sphere.setMaterial(PhysicsMaterial{def.friction, def.restitution, def.rollingFriction, 0.0f});

  GameObject& model = scene.createObject(name + "Model", &ball.transform());
  model.setLayer(layer);

  GameObject& powerObject = scene.createObject(name + "Power", &ball.transform());
  powerObject.setLayer(layer);
  SphereCollider& trigger = powerObject.addComponent<SphereCollider>(0.5f);
  trigger.setTrigger(true);
  BallPower& power = powerObject.addComponent<BallPower>();
  // The controller doesn't exist yet, so only the sphere is set here; create() calls setup() again
  // with both. The radius of 0.5 stands until onChangeBall() sets the ball type's own.
  power.setup(nullptr, &trigger);
  return BallBody{&rigid, &model.transform(), &power};
}

}  // namespace

MoveBall& BallBuilder::create(Scene& scene, const BallBuildDef& def) {
  Transform* marker = def.spawnPoint;
  if (marker == nullptr) {
    marker = &scene.createObject("BallCreatePosition").transform();
    marker->setPosition(def.spawn);
  }
  BallBuildDef placed = def;
  // The marker's position wins over def.spawn when the lane supplies a marker; otherwise the two
  // are equal.
  placed.spawn = marker->position();

  BallBody ball = makeBody(scene, "Ball", Layers::BALL, placed);
  BallBody twin = makeBody(scene, "TwinBall", Layers::TWIN_BALL, placed);
  twin.body->gameObject().setActive(false);

  GameObject& ballObject = ball.body->gameObject();
  AudioSource& audio = ballObject.addComponent<AudioSource>();
  MoveBall& move = ballObject.addComponent<MoveBall>();
  // setup() overwrites both pointers, so the sphere has to be passed again: with a null one
  // onChangeBall() would return without setting a radius. The twin gets the same controller, so a
  // pin reached by either sphere stops the main ball.
  ball.power->setup(&move, ball.power->gameObject().getComponent<SphereCollider>());
  twin.power->setup(&move, twin.power->gameObject().getComponent<SphereCollider>());

  MoveBall::Parts parts;
  parts.twinBall = twin.body;
  parts.ballPower = ball.power;
  parts.twinBallPower = twin.power;
  parts.createPosition = marker;
  parts.model = ball.model;
  parts.twinModel = twin.model;
  parts.audio = &audio;
  if (def.withCamera) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition(placed.spawn + move._cameraPosition);
    camera.transform().setLocalEulerAngles(Vector3(6, 0, 0));
    parts.mainCamera = &camera.transform();
  }
  move.setParts(parts);
  move._soundPin = AudioClips::get(BallSounds::PIN);
  move._soundBallThrow = AudioClips::get(BallSounds::THROW);
  move._soundBallRoll = AudioClips::get(BallSounds::ROLL);
  move._soundBallGutter = AudioClips::get(BallSounds::GUTTER);
  move._soundBallGutterRoll = AudioClips::get(BallSounds::GUTTER_ROLL);
  return move;
}
