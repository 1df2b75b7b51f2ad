// The lane's physical tuning: gravity, surface materials, how pins move and settle, and
// which layers touch. Kept in one place so the feel of the lane is tuned here.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

class PhysicsWorld;

namespace LanePhysics {

/// units/s². Stronger than 9.81: a pin 1.75 units tall falls as fast as a real one.
constexpr float GRAVITY = 20.0f;

/// Lane bed and approach: oiled maple, the pins slide on it.
constexpr PhysicsMaterial LANE_MATERIAL{0.25f, 0.0f, 0.0f, 0.0f};
/// Pin deck: dry, the pins grip and tumble (0.175 against a pin).
constexpr PhysicsMaterial DECK_MATERIAL{0.35f, 0.0f, 0.0f, 0.0f};
/// Gutters, pit and walls. The pit is a cushion: a pin that drops in stops rolling.
constexpr PhysicsMaterial GUTTER_MATERIAL{0.3f, 0.0f, 0.0f, 0.0f};
constexpr PhysicsMaterial PIT_MATERIAL{0.8f, 0.0f, 0.1f, 0.05f};
/// Side kickbacks send pins back across the deck (0.8 against a pin): the messengers.
constexpr PhysicsMaterial KICKBACK_MATERIAL{0.15f, 1.0f, 0.0f, 0.0f};
/// A pin's surface: lacquered maple. Pins ring off each other (0.64) and off the ball
/// (0.4 with its shell); little rolling resistance, so a pin on its side rolls on.
constexpr PhysicsMaterial PIN_MATERIAL{0.5f, 0.8f, 0.01f, 0.01f};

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
