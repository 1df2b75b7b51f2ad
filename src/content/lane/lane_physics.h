// The lane's physical tuning: gravity, surface materials, how pins move and settle, and
// which layers touch. Kept in one place so the feel of the lane is tuned here.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

class PhysicsWorld;

namespace LanePhysics {

/// units/s². One unit is a ball's 21.8 cm, so 9.81 m/s² is 45 units/s²: pins fall and
/// a free ball drops as fast as real ones.
constexpr float GRAVITY = 45.0f;

/// Lane bed, approach and deck top, one surface: dry where the pins stand, so they grip
/// and tumble (0.175 against a pin). The ball rolls on it without sliding. Bullet takes
/// a contact's rolling resistance as each side's rolling value times the other's
/// friction, so the surface has none of its own: the ball, with none either, rolls on
/// freely while a pin on its side is slowed by its own.
constexpr PhysicsMaterial LANE_MATERIAL{0.35f, 0.0f, 0.0f, 0.0f};
/// The deck's body under that surface.
constexpr PhysicsMaterial DECK_MATERIAL{0.35f, 0.0f, 0.0f, 0.0f};
/// Gutters, pit and walls. The pit is a cushion: a pin that drops in stops rolling.
constexpr PhysicsMaterial GUTTER_MATERIAL{0.3f, 0.0f, 0.1f, 0.05f};
constexpr PhysicsMaterial PIT_MATERIAL{0.8f, 0.0f, 0.1f, 0.05f};
/// Side kickbacks send pins back across the deck (0.8 against a pin): the messengers.
constexpr PhysicsMaterial KICKBACK_MATERIAL{0.15f, 1.0f, 0.0f, 0.0f};
/// A pin's surface: lacquered maple. Pins ring off each other (0.64) and off the ball
/// (0.7 with its shell); its rolling resistance (0.035 on the deck, against the deck's
/// grip) brings a pin on its side to a stop, and then it sleeps.
constexpr PhysicsMaterial PIN_MATERIAL{0.5f, 0.8f, 0.1f, 0.05f};

/// Substeps (seconds) of the throw's phases: fine while a ball is among the pins (from
/// a rack's volume, just ahead of them, on); the whole fixed step while it rolls down
/// the lane alone; twice the fine one once it has left the deck, when only falling pins
/// are left to settle.
constexpr float PIN_SUBSTEP = 0.005f;
constexpr float ROLL_SUBSTEP = 0.02f;
constexpr float SETTLE_SUBSTEP = 0.01f;
/// The hundred-pin field's racks: a ball ploughing through rack after rack for a couple
/// of seconds meets its pins on twice the fine substep (no one counts its carry).
constexpr float FIELD_SUBSTEP = 0.01f;
/// Contact solver passes per substep: the full count while a ball is among the pins;
/// fewer once it has left the deck, for pins that only tumble and come to rest.
constexpr int PIN_SOLVER_ITERATIONS = 10;
constexpr int SETTLE_SOLVER_ITERATIONS = 5;

/// Seconds a knocked pin (or the ball after its throw) lies still before it sleeps: the
/// match's settling wait then costs next to nothing.
constexpr float SLEEP_DELAY = 0.5f;

/// The tag of the pit's floor: a pin that drops onto it is down for good and is frozen
/// where it lies, so the pile in the pit costs nothing while the deck settles.
constexpr const char* PIT_TAG = "Pit";

/// The layer of the lane's trigger volumes (rack areas, finish line): they only watch
/// the balls, so the pins standing inside them cost nothing.
constexpr int VOLUME_LAYER = 2;

/// A pin's body: its mass, a low centre of mass, and enough damping that a fallen pin
/// comes to rest instead of rolling round the deck for good.
RigidBodyDef pinBody(float height);

/// Gravity and the layer matrix of a lane scene: the ghost ball passes obstacles; the
/// ball and its twin and the versus ball never touch one another.
void configureWorld(PhysicsWorld& world);

}  // namespace LanePhysics
