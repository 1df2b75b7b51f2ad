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
/// Pin deck: dry, the pins grip and tumble.
constexpr PhysicsMaterial DECK_MATERIAL{0.45f, 0.0f, 0.0f, 0.0f};
/// Gutters, pit and walls.
constexpr PhysicsMaterial GUTTER_MATERIAL{0.3f, 0.0f, 0.0f, 0.0f};
constexpr PhysicsMaterial PIT_MATERIAL{0.8f, 0.0f, 0.0f, 0.0f};
/// Side kickbacks send pins back across the deck.
constexpr PhysicsMaterial KICKBACK_MATERIAL{0.3f, 0.6f, 0.0f, 0.0f};
/// A pin's surface: lacquered maple.
constexpr PhysicsMaterial PIN_MATERIAL{0.4f, 0.6f, 0.06f, 0.03f};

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
