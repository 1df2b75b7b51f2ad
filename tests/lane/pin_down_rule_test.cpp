// When a pin counts as down, the standing-pin bitmask and its packed form, settling and
// re-racking, bonus pins, the pin size and the knock-on value.
#include "pin_scene.h"

namespace {

struct PoseCase {
  const char* name;
  Vector3 euler;   ///< degrees, as set on the pin
  Vector3 offset;  ///< from its spot
  bool down;
};

class PinDownRuleTest : public ::testing::TestWithParam<PoseCase> {};

}  // namespace

TEST_P(PinDownRuleTest, TiltAndDriftThresholds) {
  PinScene lane;
  const PoseCase& c = GetParam();
  for (int n : {1, 7, 10}) {  // the head pin and both corners: spots with and without offsets
    Pin& pin = lane.pin(n);
    const Vector3 spot = lane.rack()._defaultPosition[static_cast<std::size_t>(n - 1)];
    pin.transform().setLocalPosition(spot + c.offset);
    pin.transform().setLocalEulerAngles(c.euler);
    EXPECT_EQ(lane.rack().isClearPin(n - 1), c.down) << c.name << " pin " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PinDownRuleTest,
    ::testing::Values(PoseCase{"upright", {0, 0, 0}, {0, 0, 0}, false},
                      PoseCase{"tilt x 45 stands", {45, 0, 0}, {0, 0, 0}, false},
                      PoseCase{"tilt x 45.01 down", {45.01f, 0, 0}, {0, 0, 0}, true},
                      PoseCase{"tilt z 45 stands", {0, 0, 45}, {0, 0, 0}, false},
                      PoseCase{"tilt z 45.01 down", {0, 0, 45.01f}, {0, 0, 0}, true},
                      PoseCase{"tilt z 315 stands", {0, 0, 315}, {0, 0, 0}, false},
                      PoseCase{"tilt x 314.99 down", {314.99f, 0, 0}, {0, 0, 0}, true},
                      PoseCase{"minus 30 reads 330, stands", {-30, 0, 0}, {0, 0, 0}, false},
                      PoseCase{"390 wraps to 30, stands", {0, 0, 390}, {0, 0, 0}, false},
                      PoseCase{"lying flat", {90, 0, 0}, {0, 0, 0}, true},
                      PoseCase{"spun about its axis stands", {0, 170, 0}, {0, 0, 0}, false},
                      PoseCase{"pushed 0.2 stands", {0, 0, 0}, {0.2f, 0, 0}, false},
                      PoseCase{"pushed 0.21 down", {0, 0, 0}, {0, 0, 0.21f}, true},
                      PoseCase{"pushed 0.15 both ways down", {0, 0, 0}, {0.15f, 0, 0.15f}, true},
                      PoseCase{"lifted straight up stands", {0, 0, 0}, {0, 3.0f, 0}, false}),
    [](const ::testing::TestParamInfo<PoseCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(PinControlTest, HiddenPinIsDownAndUntouchedRackIsFull) {
  PinScene lane;
  EXPECT_EQ(lane.rack().getPinBitmask(), ConstantData::FULL_RACK);
  EXPECT_FALSE(lane.rack().isClearAllPins());
  lane.rack().hidePin(4);
  EXPECT_TRUE(lane.rack().isClearPin(4));
  EXPECT_EQ(lane.rack().getPinBitmask(), 1023 & ~(1 << 4));
  for (int i = 0; i < 10; ++i) lane.rack().hidePin(i);
  EXPECT_TRUE(lane.rack().isClearAllPins());
  EXPECT_EQ(lane.rack().getPinBitmask(), 0);
}

TEST(PinControlTest, SettlingLeavesSevenTenRestoodAndHidesTheRest) {
  PinScene lane;
  PinControl& rack = lane.rack();
  for (int n = 1; n <= 10; ++n) {
    Pin& pin = lane.pin(n);
    if (n == 7 || n == 10) {
      // Rocked but standing: a little off its spot and leaning.
      pin.transform().setLocalPosition(pin.transform().localPosition() + Vector3(0.1f, 0.0f, 0.05f));
      pin.transform().setLocalEulerAngles(Vector3(10.0f, 30.0f, 0.0f));
    } else {
      pin.transform().setLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    }
  }
  int cleared = -1;
  EXPECT_EQ(rack.organizationPin(cleared), 576);
  EXPECT_EQ(cleared, 8);
  for (int n = 1; n <= 10; ++n) {
    const bool stands = n == 7 || n == 10;
    EXPECT_EQ(lane.pin(n).gameObject().activeSelf(), stands) << n;
    if (!stands) continue;
    EXPECT_EQ(lane.pin(n).transform().localPosition(), rack._defaultPosition[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(lane.pin(n).transform().localEulerAngles(), Vector3(0.0f));
  }
  // Re-stood pins are at rest and stay standing; settling again still counts every pin
  // that is down (the match takes off those already down before the ball).
  lane.run(1.0);
  EXPECT_EQ(rack.organizationPin(cleared), 576);
  EXPECT_EQ(cleared, 8);
  rack.resetPin();
  EXPECT_EQ(rack.getPinBitmask(), 1023);
  lane.run(1.0);
  EXPECT_EQ(rack.getPinBitmask(), 1023);
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(lane.pin(n).gameObject().activeSelf());
}

TEST(PinControlTest, RacksOfTheFieldUseTheirOwnBits) {
  PinScene field(true);
  ASSERT_EQ(field.racks.size(), 10u);
  EXPECT_EQ(field.racks[0]->getPinBitmask(), 1023);
  EXPECT_EQ(field.racks[1]->firstPinNumber(), 11);
  EXPECT_EQ(field.racks[1]->getPinBitmask(), 1047552);  // bits 10..19
  EXPECT_EQ(field.racks[1]->getFirstPinNum(), 10);
  // Pins 41..50 wrap to bits 8..17 of the 32-bit mask.
  EXPECT_EQ(field.racks[4]->getPinBitmask(), 1023 << 8);
  // Pins 31..40: bits 30, 31 and 0..7, the top bit making the mask negative.
  EXPECT_EQ(static_cast<std::uint32_t>(field.racks[3]->getPinBitmask()), 0xC00000FFu);
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(field.racks[static_cast<std::size_t>(r)]->gameObject().name(), "PinRack" + std::to_string(r + 1));
    EXPECT_EQ(field.racks[static_cast<std::size_t>(r)]->_pins.front()->gameObject().name(),
              "Pin" + std::to_string(r * 10 + 1));
  }
  EXPECT_NE(field.scene().find("Pin100"), nullptr);
}

TEST(PinControlTest, PackedStandingSetHoldsTwentyFivePinsPerInt) {
  PinScene field(true);
  field.racks[2]->hidePin(5);  // pin 26
  field.racks[9]->hidePin(9);  // pin 100
  int packed[4] = {0, 0, 0, 0};
  for (PinControl* rack : field.racks) rack->getPinBitmaskForTempsave(packed);
  EXPECT_EQ(packed[0], (1 << 25) - 1);
  EXPECT_EQ(packed[1], ((1 << 25) - 1) & ~1);          // pin 26 is bit 0 of int 1
  EXPECT_EQ(packed[3], ((1 << 25) - 1) & ~(1 << 24));  // pin 100 is bit 24 of int 3
  // The caller's ints are not cleared first.
  int shortArray[1] = {1 << 24};
  field.racks[0]->hidePin(9);
  field.racks[0]->getPinBitmaskForTempsave(shortArray);
  EXPECT_EQ(shortArray[0], (1 << 24) | 0x1FF);
  // Restoring hides pins whose bits are clear and leaves the others untouched.
  PinScene again(true);
  for (PinControl* rack : again.racks) rack->setPinBitmaskForTempsave(packed);
  EXPECT_FALSE(again.racks[2]->_pins[5]->gameObject().activeSelf());
  EXPECT_FALSE(again.racks[9]->_pins[9]->gameObject().activeSelf());
  EXPECT_TRUE(again.racks[9]->_pins[8]->gameObject().activeSelf());
  again.racks[9]->setPinBitmaskForTempsave(std::span<const int>());  // no ints: nothing hidden
  EXPECT_TRUE(again.racks[9]->_pins[8]->gameObject().activeSelf());
}

TEST(PinControlTest, BonusPinsFollowTheMaskAndScaleResizesPins) {
  PinScene lane;
  lane.rack().setBonusPin(5);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(lane.pin(n).isBonusPin(), n == 1 || n == 3) << n;
  lane.rack().setBonusPin(0);
  for (int n = 1; n <= 10; ++n) EXPECT_FALSE(lane.pin(n).isBonusPin());

  lane.rack().setScale(ConstantData::PIN_SIZE_BIG);
  lane.run(1.5);
  EXPECT_EQ(lane.pin(4).transform().localScale(), Vector3(1.5f));
  EXPECT_EQ(lane.rack().getPinBitmask(), 1023);  // big pins still stand apart on their spots
  for (int n = 1; n <= 10; ++n) EXPECT_NEAR(lane.pin(n).transform().position().y, 0.0f, 0.02f);
}

TEST(PinControlTest, KnockOnValueFollowsStandingChildren) {
  PinScene lane;
  EXPECT_FLOAT_EQ(lane.pin(1).getValue(), 16.0f);
  EXPECT_EQ(lane.pin(2).getChildValue(), 6);
  EXPECT_FLOAT_EQ(lane.pin(7).getValue(), 1.0f);
  EXPECT_FLOAT_EQ(lane.pin(5).getValue(), 4.0f);
  lane.rack().hidePin(1);  // pin 2 gone: its branch adds nothing and is not descended into
  EXPECT_FLOAT_EQ(lane.pin(1).getValue(), 8.5f);
  lane.rack().hidePin(4);  // pin 5 gone too: pin 3 keeps only pin 6 (1 + 2)
  EXPECT_FLOAT_EQ(lane.pin(1).getValue(), 1.0f + 1.5f + 3.0f);
}
