// The bridge: outgoing filters and local services, incoming texts.
#include <gtest/gtest.h>

#include "localization/xml_localization.h"
#include "services/ad_service.h"
#include "services/adapter_match.h"
#include "services/message.h"
#include "test_doubles.h"

namespace {

// Drives the bridge from both sides: enum or int messages go out through send, host texts come in
// through the receive methods and gamestart. Outgoing calls are read back from the recorders for
// ads, the host and scene changes, incoming ones from the game, the profile or the recorded match.
// The bridge, game and profile are singletons shared by the tests, so the fixture installs its
// doubles before a test body runs and takes them out after it. Incoming texts are a type number, a
// bar and the data, as in "37|30" for type 37 with value 30.
class RecordingAds : public AdService {
 public:
  void BannerView(bool visible) override { calls.push_back(visible ? "banner on" : "banner off"); }
  void MediumView(bool visible) override { calls.push_back(visible ? "medium on" : "medium off"); }
  void ShowInterstitial() override { calls.push_back("interstitial"); }
  void ShowRewardAd() override { calls.push_back("reward"); }
  bool IsRewardReady() const override { return true; }
  std::vector<std::string> calls;
};

// Stands in for a running match. The defaults, player 4 and a ball standing by, are the state in
// which opponent items are accepted, so a test changes one field to see an item refused. A leading
// minus in the list marks an item switched off.
class RecordingMatch : public AdapterMatch {
 public:
  int currentPlayer() const override { return player; }
  bool isBallStandingBy() const override { return standingBy; }
  void item_SizeUp(bool on) override { items.push_back(on ? "size" : "-size"); }
  void item_gutterBlocker(bool on) override { items.push_back(on ? "gutter" : "-gutter"); }
  void item_randomBonusPin(bool on) override { items.push_back(on ? "bonus" : "-bonus"); }
  void item_twinBall(bool on) override { items.push_back(on ? "twin" : "-twin"); }
  void item_ghostBall(bool on) override { items.push_back(on ? "ghost" : "-ghost"); }
  int player = 4;
  bool standingBy = true;
  std::vector<std::string> items;
};

// The base SetUp runs first and resets the singletons, then the ad recorder goes in. TearDown
// works in reverse, withdrawing the recorder while this object still exists, because the ad
// service is handed a pointer to a member.
class AdapterTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    AdService::install(&ads);
  }
  void TearDown() override {
    AdService::install(nullptr);
    GameStateTest::TearDown();
  }
  Adapter& bridge = Adapter::Instance();
  GameManager& game = GameManager::Instance();
  PlayerInfo& profile = PlayerInfo::Instance();
  RecordingAds ads;
};

}  // namespace

TEST_F(AdapterTest, HowItIsUsed) {
  // The game sends; the host's answers come back through the text entry points.
  bridge.send(MESSAGE::SHARE);
  ASSERT_EQ(host.sent.size(), 1u);
  // The host receives plain numbers, not the enum; SHARE goes out as 38.
  EXPECT_EQ(host.sent[0].type, 38);
  bridge.receiveInt("1|87");
  EXPECT_EQ(game.pingDelayTime, 87);
}

// On a fresh profile the enum form yields no interstitial, while the int form 57 reaches the ad
// service. Once the review count is 1 the enum form passes too, which makes two calls. The host is
// not involved in either form.
TEST_F(AdapterTest, TheInterstitialWaitsForTheReviewPromptOnlyInTheMessageForm) {
  bridge.send(MESSAGE::SHOW_ADMOB_INTER);
  EXPECT_TRUE(ads.calls.empty());
  bridge.send(57);  // the int form always forwards
  EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial"});
  profile.setReviewVisibleCount(1);
  bridge.send(MESSAGE::SHOW_ADMOB_INTER);
  EXPECT_EQ(ads.calls.size(), 2u);
  EXPECT_TRUE(host.sent.empty());
}

TEST_F(AdapterTest, AdMessagesAreServedByTheAdService) {
  for (MESSAGE m : {MESSAGE::SHOW_ADMOB_BANNER, MESSAGE::HIDE_ADMOB_BANNER, MESSAGE::SHOW_ADMOB_MIDDLE,
                    MESSAGE::HIDE_ADMOB_MIDDLE, MESSAGE::SHOW_ADMOB_REWARD}) {
    bridge.send(m);
  }
  // The five messages arrive in the order of the loop, and nothing is passed to the host as well.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"banner on", "banner off", "medium on", "medium off", "reward"}));
  EXPECT_TRUE(host.sent.empty());
}

// The enum form of a screen name is dropped, but the int form 49 with the same text goes to the
// host. Button events have three texts and do leave the game, so the second recorded call is the
// event.
TEST_F(AdapterTest, AnalyticsScreenNamesNeverLeaveTheGame) {
  bridge.send(MESSAGE::ANALYTICS_SCREEN, std::string("STAGE"));
  EXPECT_TRUE(host.sent.empty());
  bridge.send(49, std::string("STAGE"));
  ASSERT_EQ(host.sent.size(), 1u);
  bridge.send(MESSAGE::ANALYTICS_BTN_EVENT, "Main", "Click", "Stage");
  ASSERT_EQ(host.sent.size(), 2u);
  EXPECT_EQ(host.sent[1].shape, "str,str,str");
  EXPECT_EQ(host.sent[1].args, (std::vector<std::string>{"Main", "Click", "Stage"}));
}

TEST_F(AdapterTest, PassThroughShapesKeepTheirArguments) {
  bridge.send(MESSAGE::MOREGAMES_GAME, std::string(ConstantData::PACKAGE_NAME));
  bridge.send(MESSAGE::SHOW_INVITE, std::vector<std::uint8_t>{1, 2, 3});
  bridge.send(MESSAGE::REWARD, profile.uuid());
  ASSERT_EQ(host.sent.size(), 3u);
  EXPECT_EQ(host.sent[0].args[0], "com.quoplex.bowling");
  EXPECT_EQ(host.sent[1].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  // The profile's own uuid has 12 characters, unlike the 36 that the bridge's getUUID returns.
  EXPECT_EQ(host.sent[2].args[0].size(), 12u);
}

// Type 59 pays 2 diamonds in the plain case. With isRewardContinue set the same text leaves the
// balance at 2 and marks the continue as ready, so one video pays one of the two.
TEST_F(AdapterTest, TheVideoRewardPaysTwoDiamondsOrAContinue) {
  bridge.receive("59");
  EXPECT_EQ(profile.diamond(), 2);
  game.isRewardContinue = true;
  bridge.receive("59");
  EXPECT_EQ(profile.diamond(), 2);
  EXPECT_TRUE(game.isRewardContinueReady);
}

TEST_F(AdapterTest, HostRewards) {
  // A negative amount must not even touch the profile, which is why the dirty flag is checked
  // along with the balance.
  bridge.receiveInt("37|-1");
  EXPECT_EQ(profile.diamond(), 0);
  EXPECT_FALSE(profile.isDirty());
  bridge.receiveInt("37|30");
  EXPECT_EQ(profile.diamond(), 30);
}

TEST_F(AdapterTest, SimpleIncomingMessages) {
  bridge.receive("15");
  EXPECT_TRUE(game.isNeedTouchRestore);
  bridge.receive("40");
  EXPECT_TRUE(game.isComputer);
  bridge.receiveString("51|Rival");
  // An empty name after the bar leaves myName reading "ME" rather than blank.
  bridge.receiveString("52|");
  EXPECT_EQ(game.enemyName(), "Rival");
  EXPECT_EQ(game.myName(), "ME");
  // Type 41 is a question: the bridge answers with a message of the same type carrying the 12-byte
  // player record.
  bridge.receive("41");
  ASSERT_EQ(host.of(41).size(), 1u);
  EXPECT_EQ(host.of(41)[0].bytes.size(), 12u);
}

TEST_F(AdapterTest, ByteArrays) {
  bridge.receiveByteArray("2");
  EXPECT_TRUE(game.isReadyForStart);
  // The leading 3 is the type and is not queued, so six of the seven numbers arrive as bytes.
  bridge.receiveByteArray("3|1|0|0|128|63|1");
  ASSERT_EQ(game.multiData.size(), 1u);
  EXPECT_EQ(game.multiData[0], (std::vector<std::uint8_t>{1, 0, 0, 128, 63, 1}));
  bridge.receiveByteArray("11|7");
  bridge.receiveByteArray("11");  // no byte: ignored
  EXPECT_EQ(game._multiMessage, std::deque<int>{7});
  std::vector<int> balls;
  // The listener holds a reference to a local vector and stays registered on the game singleton
  // when the test ends. The fixture's SetUp clears the list before the next test.
  game.enemyBallChange.add([&](int b) { balls.push_back(b); });
  bridge.receiveByteArray("13|5");
  bridge.receiveByteArray("13");
  EXPECT_EQ(balls, std::vector<int>{5});
  bridge.receiveByteArray("3|256");  // not a byte: ignored
  bridge.receiveByteArray("x|1");
  EXPECT_EQ(game.multiData.size(), 1u);
}

// Items count only with a match set, a data byte present, player 4 at the lane and the ball
// standing by. Of the texts sent, the six in the loop meet all four conditions and give six
// entries; number 9 lies past the known items and acts as the ghost ball, hence the second
// "ghost".
TEST_F(AdapterTest, OpponentItemsOnlyWhileTheOpponentAims) {
  RecordingMatch match;
  bridge.receiveByteArray("12|0");  // no match: ignored
  bridge.setMatch(&match);
  bridge.receiveByteArray("12");  // no data: ignored
  for (const char* text : {"12|0", "12|1", "12|2", "12|3", "12|4", "12|9"}) bridge.receiveByteArray(text);
  match.player = 1;
  bridge.receiveByteArray("12|0");
  match.player = 4;
  match.standingBy = false;
  bridge.receiveByteArray("12|0");
  EXPECT_EQ(match.items, (std::vector<std::string>{"size", "gutter", "bonus", "twin", "ghost", "ghost"}));
  // The match is a local object, so the bridge has to let go of it before it is destroyed.
  bridge.setMatch(nullptr);
}

TEST_F(AdapterTest, ToastWordsAnswerWithTheirTexts) {
  // The expected texts come from the same table the bridge reads, so it has to be loaded and set
  // to one language first.
  XmlLocalization::ensureLoaded();
  XmlLocalization::setGameLanguage(XmlLocalization::Language::en);
  for (const auto& [word, id] : std::vector<std::pair<std::string, int>>{
           {"USER_CANCEL", 30}, {"CONNECT_FAIL", 31}, {"CONNECTED", 32}, {"WAIT_RESPONSE", 34}}) {
    host.sent.clear();
    bridge.receiveString("61|" + word);
    ASSERT_EQ(host.sent.size(), 1u) << word;
    EXPECT_EQ(host.sent[0].type, 61);
    EXPECT_EQ(host.sent[0].args[0], XmlLocalization::GetValue(id));
    // Without this check the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(host.sent[0].args[0].empty());
  }
  // An unknown word gets no answer at all, not an empty toast.
  host.sent.clear();
  bridge.receiveString("61|SOMETHING");
  EXPECT_TRUE(host.sent.empty());
}

// With no peer, MULTIPLAY is served inside the game: nothing reaches the host, the opponent
// becomes a computer and the game scene opens. The bet set beforehand has to survive the start.
TEST_F(AdapterTest, AComputerVersusStartsLocally) {
  game.bettingPrice = 900;
  bridge.send(MESSAGE::MULTIPLAY, game.myMultiInfo());
  EXPECT_TRUE(host.sent.empty());
  EXPECT_EQ(game.gameMode, GameManager::GameModeType::MULTI);
  EXPECT_TRUE(game.isComputer);
  EXPECT_EQ(game.startPlayer, 1);
  EXPECT_EQ(game.bettingPrice, 900);
  const std::vector<std::string> nations = {"us", "au", "ca", "gb"};
  // Which of the four nations is chosen is not fixed, so membership is checked rather than one
  // value.
  EXPECT_NE(std::find(nations.begin(), nations.end(), game.enemyNational), nations.end());
  EXPECT_EQ(scenes, std::vector<std::string>{"GameScene"});
  // Set to true so that the rematch can be seen to clear it; the rematch also opens the scene a
  // second time.
  game.isBonusStage = true;
  bridge.send(MESSAGE::REMATCH, std::vector<std::uint8_t>{});
  EXPECT_FALSE(game.isBonusStage);
  EXPECT_EQ(scenes.size(), 2u);
}

// The text is a flag, my record and the opponent's record, split by bars. A record has 12 bytes:
// two nation letters, wins and games played as four bytes each with the lowest first, then ball
// and lane. So 1,2,0,0 is 1 + 2*256 = 513 and 232,3,0,0 is 232 + 3*256 = 1000. With flag 1 my lane
// 3 is used and player 1 starts.
TEST_F(AdapterTest, APeerGameStart) {
  std::vector<int> balls;
  game.enemyBallChange.add([&](int b) { balls.push_back(b); });
  // Opponent "gb", 513 wins, 1000 played, ball 12, lane 7; mine proposes lane 3.
  bridge.gamestart("1|107,114,0,0,0,0,0,0,0,0,2,3|103,98,1,2,0,0,232,3,0,0,12,7");
  EXPECT_EQ(game.enemyNational, "gb");
  EXPECT_EQ(game.enemyWin, 513);
  EXPECT_EQ(game.enemyTotalPlay, 1000);
  // Ball 12 in the record reaches the listener as 9.
  EXPECT_EQ(balls, std::vector<int>{9});
  EXPECT_EQ(game.multiBGInfo, 3);
  EXPECT_EQ(game.startPlayer, 1);
  EXPECT_FALSE(game.isComputer);
  EXPECT_EQ(game.gameMode, GameManager::GameModeType::MULTI);
  EXPECT_EQ(scenes, std::vector<std::string>{"GameScene"});

  bridge.gamestart("0|107,114,0,0,0,0,0,0,0,0,2,3|0,0,1,2,0,0,232,3,0,0,4,7");
  EXPECT_EQ(game.enemyNational, "none");
  EXPECT_EQ(game.multiBGInfo, 0);  // the opponent opens and proposed 7
  EXPECT_EQ(game.startPlayer, 4);
  bridge.gamestart("0|1,2|3,4");  // records too short: ignored
  EXPECT_EQ(scenes.size(), 2u);
}

// A number must be valid to its last character: "59x" must not pay the video reward, and "1|x"
// must not set the ping delay. The final checks look at the state that a partly parsed text would
// have changed.
TEST_F(AdapterTest, MalformedTextsAreIgnored) {
  for (const char* text : {"", "abc", "1.5", "59x"}) bridge.receive(text);
  for (const char* text : {"", "1", "1|", "1|x", "|5"}) bridge.receiveInt(text);
  for (const char* text : {"", "51", "x|name"}) bridge.receiveString(text);
  bridge.gamestart("");
  bridge.gamestart("||");
  EXPECT_EQ(profile.diamond(), 0);
  EXPECT_EQ(game.pingDelayTime, 0);
  EXPECT_EQ(game.enemyName(), "Opponent");
  EXPECT_TRUE(scenes.empty());
}

TEST_F(AdapterTest, QueriesFallBack) {
  // The recording host reports "kr" and "ko" by default, so both are blanked to reach the
  // fallbacks. Its version name is empty from the start, which gives "1.0.0".
  host.nationalCode = "";
  host.languageCode = "";
  EXPECT_EQ(bridge.getNationalCode(), "none");
  EXPECT_EQ(bridge.getLanguageCode(), "en");
  EXPECT_EQ(bridge.getVersionName(), "1.0.0");
  host.versionName = "2.3.1";
  EXPECT_EQ(bridge.getVersionName(), "2.3.1");
  EXPECT_EQ(bridge.getUUID().size(), 36u);
}

// These numbers are what the host sees, and tests here also send some as raw ints. Moving an
// enumerator would change the meaning of a message on one side only.
TEST_F(AdapterTest, EveryMessageNumber) {
  EXPECT_EQ(toInt(MESSAGE::SYNCHRO), 0);
  EXPECT_EQ(toInt(MESSAGE::SIGNIN), 19);
  EXPECT_EQ(toInt(MESSAGE::SAVE_SAVEDGAME), 26);
  EXPECT_EQ(toInt(MESSAGE::LOAD_SAVEDGAME), 27);
  EXPECT_EQ(toInt(MESSAGE::ACHI_UNLOCK), 42);
  EXPECT_EQ(toInt(MESSAGE::ACHI_STEP), 43);
  EXPECT_EQ(toInt(MESSAGE::LEADER_UPLOAD), 44);
  EXPECT_EQ(toInt(MESSAGE::ANALYTICS_SCREEN), 49);
  EXPECT_EQ(toInt(MESSAGE::TOAST), 61);
  EXPECT_EQ(toInt(MESSAGE::END_OF_ENUM), 62);
}

TEST_F(AdapterTest, AFloodingPeerFillsTheQueuesOnlySoFar) {
  // 200 rounds exceed both limits; the sizes must then equal the limits exactly, so the queues
  // fill up but grow no further.
  for (int i = 0; i < 200; ++i) {
    bridge.receiveByteArray("3|0");
    bridge.receiveByteArray("11|1");
  }
  EXPECT_EQ(game.multiData.size(), Adapter::MAX_QUEUED_RECORDS);
  EXPECT_EQ(game._multiMessage.size(), Adapter::MAX_QUEUED_MESSAGES);
}

TEST_F(AdapterTest, MessagesWithoutBehaviourChangeNothing) {
  // What the host may send that a match does not use.
  for (int type : {0, 4, 6, 7, 8, 9, 10, 16, 17, 18, 20, 28, 34, 60, 62, 63, -1, 9999}) {
    bridge.receive(std::to_string(type));
    bridge.receiveInt(std::to_string(type) + "|5");
    bridge.receiveString(std::to_string(type) + "|text");
    bridge.receiveByteArray(std::to_string(type) + "|1|2");
  }
  EXPECT_TRUE(host.sent.empty());
  EXPECT_TRUE(scenes.empty());
  EXPECT_TRUE(game.multiData.empty());
  EXPECT_EQ(game.pingDelayTime, 0);
  EXPECT_FALSE(game.isComputer);
  EXPECT_EQ(profile.diamond(), 0);
}

// The nation comes from the first two bytes of the opponent's record, and ten zeros complete the
// 12. Both must be ASCII letters, and capitals are lowered: 75,82 is "KR" and gives "kr". The
// bytes 47,120 are a slash and an x, 103,0 has only one letter, and 195,169 are not ASCII, so
// these give "none".
TEST_F(AdapterTest, TheOpponentsNationIsTwoLettersOrNone) {
  struct Case {
    const char* bytes;
    const char* nation;
  };
  for (const Case& c : std::vector<Case>{{"103,98", "gb"}, {"75,82", "kr"}, {"0,0", "none"}, {"46,46", "none"},
                                         {"47,120", "none"}, {"103,0", "none"}, {"195,169", "none"}}) {
    bridge.gamestart(std::string("0|0,0,0,0,0,0,0,0,0,0,0,0|") + c.bytes + ",0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(game.enemyNational, c.nation) << c.bytes;
  }
}
