/*
 * Drives the popup that joins a friend's room by code or shows the code of a hosted one. The popup
 * reaches the network through a shared link of three functions, which the fixture replaces: two
 * read plain strings that a test may change at any time, and the third records the codes joined. A
 * test opens the popup in one of its two modes, changes those strings to play the network's
 * answer, and runs a frame for the popup to notice.
 */
#include "ui/versus/invitation_code_popup.h"

#include "versus_screens_test_fixture.h"

namespace {

class InvitationCodeTest : public VersusScreensTest {
 protected:
  // The link is filled before any popup opens, so that the popup finds the test's functions from
  // its first frame.
  void SetUp() override {
    VersusScreensTest::SetUp();
    InvitationCodePopup::Link& link = InvitationCodePopup::link();
    link.inviteCode = [this] { return hostedCode; };
    link.failure = [this] { return failure; };
    link.join = [this](const std::string& code) { joined.push_back(code); };
    openMenu();
  }
  // The link is static and its functions hold this fixture's address, so it has to be emptied
  // before the fixture is destroyed.
  void TearDown() override {
    InvitationCodePopup::link() = {};
    VersusScreensTest::TearDown();
  }
  // Presses one keypad button per character: "PLA" taps typeCode/P, typeCode/L and typeCode/A.
  void type(const std::string& keys) {
    for (char key : keys) tap(std::string("typeCode/") + key);
  }

  // Read anew at every call of the link, so assigning to these in mid-test is how the network's
  // answer arrives.
  std::string hostedCode;
  std::string failure;
  std::vector<std::string> joined;
};

TEST_F(InvitationCodeTest, JoiningTakesTheFriendsCodeOnTheKeypad) {
  manager().showPopup(InvitationCodePopup::NAME, InvitationCodePopup::JOIN);
  engine.runFrame();
  EXPECT_EQ(textIdAt("panel/description"), "809");
  EXPECT_TRUE(shown("panel/keys"));
  type("PLA");
  EXPECT_EQ(textAt("panel/codeBox/code"), "PLA");
  EXPECT_FALSE(interactable("joinMatch"));  // a code has at least 4 characters
  type("YX");
  tap("deleteCode");
  EXPECT_EQ(textAt("panel/codeBox/code"), "PLAY");
  // "PLA" and "YX" make "PLAYX", and the deletion leaves "PLAY": four characters, exactly the
  // shortest code accepted.
  ASSERT_TRUE(interactable("joinMatch"));
  tap("joinMatch");
  EXPECT_EQ(joined, std::vector<std::string>{"PLAY"});
  EXPECT_EQ(textIdAt("panel/status"), "804");
  // While the room is asked for, the code stands.
  type("Z");
  EXPECT_EQ(textAt("panel/codeBox/code"), "PLAY");
  // One request at a time: the button rests until the try has failed or succeeded.
  EXPECT_FALSE(interactable("joinMatch"));
}

TEST_F(InvitationCodeTest, AFailedJoinIsToldAndTheCodeCanBeMended) {
  failure = "an earlier try";  // known before the popup opened: not this try's
  manager().showPopup(InvitationCodePopup::NAME, InvitationCodePopup::JOIN);
  engine.runFrame();
  EXPECT_EQ(textIdAt("panel/status"), "");
  type("PLAYVS23");
  tap("joinMatch");
  failure = "no room 'PLAYVS23' on the relay";
  engine.runFrame();
  // The player is told in general words; the link's own message with the code and the relay is not
  // shown.
  EXPECT_EQ(textAt("panel/status"), "Connection failed.");
  EXPECT_TRUE(interactable("joinMatch"));
  tap("deleteCode");
  EXPECT_EQ(textIdAt("panel/status"), "");  // the mended code is a new try
  type("4");
  tap("joinMatch");
  // Deleting the 3 and typing 4 turns "PLAYVS23" into "PLAYVS24", and the second request carries
  // the mended code.
  EXPECT_EQ(joined.back(), "PLAYVS24");
}

TEST_F(InvitationCodeTest, TheKeypadTakesNoMoreThanACodeHolds) {
  manager().showPopup(InvitationCodePopup::NAME, InvitationCodePopup::JOIN);
  engine.runFrame();
  type("ABCDEFGHJKLMNP");
  // Fourteen keys were pressed, more than a code holds; those past the limit change nothing.
  EXPECT_EQ(textAt("panel/codeBox/code").size(), InvitationCodePopup::MAX_CODE_LENGTH);
  auto& popup = *manager().topPopup()->gameObject().getComponent<InvitationCodePopup>();
  // A place is freed first, so that a refusal is due to the character and not to a full code. The
  // Q then fills the place again for the next round. The characters are passed straight to the
  // popup, not through keypad buttons.
  for (char outside : {'O', 'I', '0', '1', 'a', ' '}) {
    tap("deleteCode");
    popup.typeCode(outside);
    EXPECT_EQ(popup.code().size(), InvitationCodePopup::MAX_CODE_LENGTH - 1) << outside;
    type("Q");
  }
}

TEST_F(InvitationCodeTest, HostingShowsTheRoomsCodeAndClosingLeavesTheRoom) {
  manager().showPopup(InvitationCodePopup::NAME, InvitationCodePopup::HOST);
  // The code arrives after the popup is open, as a relay would deliver it, and appears on the next
  // frame.
  hostedCode = "PLAYVS23";
  engine.runFrame();
  EXPECT_EQ(textIdAt("panel/title"), "212");
  EXPECT_EQ(textAt("panel/codeBox/code"), "PLAYVS23");
  EXPECT_EQ(textIdAt("panel/status"), "804");
  EXPECT_FALSE(shown("panel/keys"));
  EXPECT_FALSE(shown("joinMatch"));
  tap("close");
  EXPECT_EQ(topPopup(), "none");
  EXPECT_TRUE(sent(48));  // LEFT_ROOM
}

TEST_F(InvitationCodeTest, AHostingThatFailedSaysSo) {
  // Set before the popup opens and still told: hosting reports a failure that is already there,
  // whereas joining ignores one left from an earlier try.
  failure = "no relay to play through";
  manager().showPopup(InvitationCodePopup::NAME, InvitationCodePopup::HOST);
  engine.runFrame();
  EXPECT_EQ(textAt("panel/status"), "Connection failed.");
}

}  // namespace
