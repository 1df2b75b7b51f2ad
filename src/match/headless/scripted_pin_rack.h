// A rack whose pins fall as a roll script says, for headless matches without physics.
#pragma once

#include "match/match_pin_rack.h"
#include "platform/scene/component.h"

class ScriptedPinRack : public Component, public MatchPinRack {
 public:
  explicit ScriptedPinRack(int firstPinNumber) : _firstPinNumber(firstPinNumber) {}

  int organizationPin(int& clearCount) override;
  int getPinBitmask() const override { return _standing; }
  void resetPin() override { _standing = FULL; }
  void setStandingPins(int bitmask) override { setStanding(bitmask); }
  bool isClearAllPins() const override { return _standing == 0; }
  void setPinInfo() override;
  void setBonusPin(int bitmask) override { _bonus = bitmask; }
  void setScale(float scale) override { _scale = scale; }
  void changedSound(bool isSound) override { _isSound = isSound; }
  int firstPinNumber() const override { return _firstPinNumber; }

  /// Knocks down the pins of `bits` (the rack's own bits).
  void knockDown(int bits) { _standing &= ~bits; }
  void setStanding(int bits) { _standing = bits & FULL; }
  int bonusPins() const { return _bonus; }
  float scale() const { return _scale; }
  bool isSound() const { return _isSound; }

  static constexpr int FULL = 1023;

 private:
  int _firstPinNumber;
  int _standing = FULL;
  int _bonus = 0;
  float _scale = 1.0f;
  bool _isSound = true;
};
