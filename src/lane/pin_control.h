// One rack of ten pins: which pins count as down, the standing-pin bitmask, settling and
// re-racking between throws, the pin-size item, bonus pins, sounds, and the versus side
// (recording the local throw's pin results; re-enacting the peer's throw from theirs).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "content/lane/lane_physics.h"
#include "match/match_pin_rack.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"

class Pin;

class PinControl : public Component, public MatchPinRack {
 public:
  /// A pin tilted past this (degrees, about x or z) is down.
  static constexpr float PIN_CLEAR_ROTATE = 45.0f;
  /// A pin moved farther than this from its spot (units, across the deck) is down.
  static constexpr float PIN_CLEAR_DISTANCE = 0.2f;
  /// How far from its spot the pinsetter may set a pin on a full re-rack (units, along x
  /// and z each): the few millimetres of a real machine, far inside PIN_CLEAR_DISTANCE,
  /// and what keeps two nearly equal throws from always leaving the same pins.
  static constexpr float PIN_SET_TOLERANCE = 0.03f;
  /// Pins per int of the packed standing set.
  static constexpr int TEMPSAVE_PINS_PER_INT = 25;

  /// The rack's pins in pin-number order: element i is pin `_firstPinNumber` + i.
  std::vector<Pin*> _pins;
  int _firstPinNumber = 1;
  /// Each pin's home spot (local position), recorded when the rack first starts.
  std::vector<Vector3> _defaultPosition;
  /// Who is throwing (1 the local player, 4 the versus opponent); unset reads as 1.
  std::function<int()> currentPlayer;
  /// Seconds of one physics substep from a ball's entry into this rack's volume on.
  float ballSubstep = LanePhysics::PIN_SUBSTEP;

  /// Whether pin `_pins[index]` counts as down.
  bool isClearPin(int index) const;
  void hidePin(int index);
  /// `_firstPinNumber` - 1.
  int getFirstPinNum() const { return _firstPinNumber - 1; }
  /// Sets the bit of every shown pin in the packed standing set (25 pins per int); the
  /// ints are not cleared first, and pins beyond the given ints are left out.
  void getPinBitmaskForTempsave(std::span<int> bitmask) const;
  /// Hides every pin whose bit in the packed standing set is clear.
  void setPinBitmaskForTempsave(std::span<const int> bitmask);

  // MatchPinRack.
  int organizationPin(int& clearCount) override;
  int getPinBitmask() const override;
  void resetPin() override;
  void setStandingPins(int bitmask) override;
  bool isClearAllPins() const override;
  void setPinInfo() override;
  void setBonusPin(int bitmask) override;
  void setScale(float scale) override;
  void changedSound(bool isSound) override;
  int firstPinNumber() const override { return _firstPinNumber; }

  void start() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void recordDefaults();
  /// The pinsetter's own small scatter, the same sequence in every run.
  Random _setter{1};
  /// Bit of element i in the standing-pin bitmask (the shift wraps at 32).
  int bitOf(int index) const;
  /// True while the versus peer's throw is being re-enacted.
  bool isRemoteThrow() const;
  /// Index into the versus pin arrays of element i, or -1 outside pins 1..10.
  int infoIndex(int index) const;
};
