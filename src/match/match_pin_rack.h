// What the match asks of a rack of ten pins. Pin numbers run across the racks of a
// scene; each rack knows the number of its first pin (1, 11, 21, ... in the hundred-pin
// field). Bits are the rack's own: bit n - 1 set while its n-th pin stands.
#pragma once

class MatchPinRack {
 public:
  virtual ~MatchPinRack() = default;

  /// Settles the rack after a throw: standing pins are put back on their spots, fallen
  /// pins hidden (each newly hidden pin counted into `clearCount`). Returns the standing
  /// bits. While the versus peer's throw is re-enacted, standing or fallen comes from the
  /// peer's report instead of the physics.
  virtual int organizationPin(int& clearCount) = 0;
  /// Standing bits now, without touching the pins.
  virtual int getPinBitmask() const = 0;
  /// A fresh rack: every pin back on its spot, shown, at rest.
  virtual void resetPin() = 0;
  /// Sets the rack for a practice ball: exactly the pins of `bitmask` stand, upright and
  /// at rest on their own spots; every other pin is cleared away.
  virtual void setStandingPins(int bitmask) = 0;
  /// True when every pin of the rack is down.
  virtual bool isClearAllPins() const = 0;
  /// Stores each pin's result of the local throw for sending to the versus peer.
  virtual void setPinInfo() = 0;
  /// Marks the pins of `bitmask` as bonus pins (drawn with the bonus material).
  virtual void setBonusPin(int bitmask) = 0;
  virtual void setScale(float scale) = 0;
  virtual void changedSound(bool isSound) = 0;
  /// Number of the rack's first pin.
  virtual int firstPinNumber() const = 0;
};
