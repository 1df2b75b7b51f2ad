// The game-wide state: nation, language, regional checks, names, purchases.
#include <gtest/gtest.h>

#include "../services/test_doubles.h"
#include "localization/xml_localization.h"

namespace {

// Checks the state shared by the whole game in GameManager, using a host whose answers the tests
// choose. The nation is asked of the host once and then remembered, so a test that changes
// host.nationalCode has to call resetForNewRun before the new code counts. The language also
// selects the table in XmlLocalization, which outlives a test, so the language tests put it back
// to English. Names, the player record and purchases are checked through getters and the profile.
class GameManagerTest : public GameStateTest {
 protected:
  GameManager& game = GameManager::Instance();
  PlayerInfo& profile = PlayerInfo::Instance();
};

}  // namespace

TEST_F(GameManagerTest, HowItIsUsed) {
  game.gameMode = GameManager::GameModeType::MULTI;
  // More than 32 bits can hold, so this assignment needs a 64-bit field to keep its value.
  game.bettingPrice = 5000000000LL;
  EXPECT_EQ(game.myNational(), "kr");  // asked of the host on first read
  EXPECT_TRUE(game.isRealKorVer());
  EXPECT_FALSE(game.isKorVer());
}

TEST_F(GameManagerTest, NationCodes) {
  struct Case {
    const char* fromHost;
    const char* shown;
    const char* stored;
  };
  // A three-letter "usa" is shown as its first two letters, while "none" stays whole. One letter
  // is left alone, and an empty answer becomes "none".
  for (const Case& c : {Case{"usa", "us", "usa"}, Case{"none", "none", "none"}, Case{"", "none", "none"},
                        Case{"k", "k", "k"}, Case{"gb", "gb", "gb"}}) {
    // Forgets the nation remembered in the previous round; without it, every case would see the
    // first answer.
    game.resetForNewRun();
    host.nationalCode = c.fromHost;
    EXPECT_EQ(game.myNational(), c.shown) << c.fromHost;
    host.nationalCode = "zz";  // asked only once
    EXPECT_EQ(game.myNational(), c.shown) << c.fromHost;
  }
}

TEST_F(GameManagerTest, LanguagesChooseTheTableLanguage) {
  using L = XmlLocalization::Language;
  struct Case {
    const char* device;
    const char* stored;
    L table;
  };
  // The stored code is the device's in lower case, even when no table exists for it: "nb" is kept
  // but shows English. For Chinese, "zhs", "cn" and "hans" choose the simplified table, while the
  // bare "zh" and the other forms listed choose the traditional one. An empty code is stored as
  // "en".
  const Case cases[] = {
      {"ko", "ko", L::ko},         {"ja", "ja", L::ja},         {"zhs", "zhs", L::zhs},
      {"zht", "zht", L::zht},      {"zh-TW", "zh-tw", L::zht},  {"zh_CN", "zh_cn", L::zhs},
      {"zh-Hans", "zh-hans", L::zhs}, {"zh-Hant", "zh-hant", L::zht}, {"zh-HK", "zh-hk", L::zht},
      {"zh", "zh", L::zht},        {"de", "de", L::de},         {"it", "it", L::it},
      {"es-MX", "es-mx", L::es},   {"fr", "fr", L::fr},         {"id", "id", L::id},
      {"pt-BR", "pt-br", L::pt},   {"vi", "vi", L::vi},         {"tr", "tr", L::tr},
      {"th", "th", L::th},         {"ru", "ru", L::ru},         {"hi", "hi", L::hi},
      {"nb", "nb", L::en},         {"", "en", L::en},           {"EN", "en", L::en},
  };
  for (const Case& c : cases) {
    game.setMyLanguage(c.device);
    EXPECT_EQ(game.myLanguage(), c.stored) << c.device;
    // Stops the test here, since the next line follows the pointer.
    ASSERT_NE(XmlLocalization::Instance(), nullptr);
    EXPECT_EQ(XmlLocalization::Instance()->m_GameLanguage, c.table) << c.device;
  }
  // The table language is static state; left at the last case it would carry over into later
  // tests.
  XmlLocalization::setGameLanguage(L::en);
}

TEST_F(GameManagerTest, IsLanguageIsAPrefixTest) {
  game.setMyLanguage("zh-tw");
  EXPECT_TRUE(game.isLanguage("zh"));
  EXPECT_TRUE(game.isLanguage("zh-tw"));
  // The asked text has to be a beginning of the stored code, so one longer than the code does not
  // match. Letter case counts as well.
  EXPECT_FALSE(game.isLanguage("zh-tw-x"));
  EXPECT_FALSE(game.isLanguage("ZH"));
  EXPECT_FALSE(game.isKorLan());
  XmlLocalization::setGameLanguage(XmlLocalization::Language::en);
}

TEST_F(GameManagerTest, RegionalChecks) {
  host.nationalCode = "";
  game.setMyLanguage("en");
  // An unknown nation passes this check even with English as the language.
  EXPECT_TRUE(game.isRealKorVer());  // nation "none"
  game.resetForNewRun();
  host.nationalCode = "us";
  game.setMyLanguage("en");
  EXPECT_FALSE(game.isRealKorVer());
  game.setMyLanguage("ko");
  // The nation is still "us" here: the language "ko" is enough by itself.
  EXPECT_TRUE(game.isRealKorVer());
  EXPECT_TRUE(game.isKorLan());
  EXPECT_FALSE(game.isKorVer());
  XmlLocalization::setGameLanguage(XmlLocalization::Language::en);
}

TEST_F(GameManagerTest, NamesIgnoreAnEmptyValue) {
  EXPECT_EQ(game.myName(), "ME");
  EXPECT_EQ(game.enemyName(), "Opponent");
  game.setMyName("Kim");
  // An empty name is ignored and does not put back the default "ME".
  game.setMyName("");
  EXPECT_EQ(game.myName(), "Kim");
  game.setEnemyName("");
  EXPECT_EQ(game.enemyName(), "Opponent");
}

TEST_F(GameManagerTest, TheEnemyBallNotificationFiresEvenWhenUnchanged) {
  std::vector<int> seen;
  game.enemyBallChange.add([&](int index) { seen.push_back(index); });
  game.setEnemyBallType(0);
  game.setEnemyBallType(3);
  // Each call raises the notification once, in call order.
  EXPECT_EQ(seen, (std::vector<int>{0, 3}));
}

TEST_F(GameManagerTest, StartValues) {
  EXPECT_EQ(game.enemyNational, "none");
  EXPECT_EQ(game.versionName(), "1.0.0");  // the host has none
  for (const auto& pin : game._receivePinInfo) EXPECT_EQ(pin._delayTime, 0.0f);
  EXPECT_TRUE(game.multiData.empty());
  EXPECT_FALSE(game.isSignin());
}

TEST_F(GameManagerTest, ThePlayerRecord) {
  host.nationalCode = "kr";
  // 300 needs two bytes, so the record's byte order becomes visible below.
  for (int i = 1; i <= 300; ++i) profile.setWin(i);
  profile.setLose(20);
  profile.setDraw(1);
  profile.setEquipBall(6);
  const auto record = game.myMultiInfo();
  ASSERT_EQ(record.size(), 12u);
  EXPECT_EQ(record[0], 'k');
  EXPECT_EQ(record[1], 'r');
  // Wins are stored low byte first: 300 is 1 * 256 + 44, so byte 2 is 44 and byte 3 is 1.
  EXPECT_EQ(record[2], 300 & 0xFF);
  EXPECT_EQ(record[3], 300 >> 8);
  EXPECT_EQ(record[4], 0);
  // Games played, 300 + 20 + 1 = 321, in the same order: 65, then 1.
  EXPECT_EQ(record[6], 321 & 0xFF);
  EXPECT_EQ(record[7], 321 >> 8);
  EXPECT_EQ(record[10], 6);
  EXPECT_LT(record[11], 5);
  // The record takes the nation from the remembered value, so that has to be dropped before the
  // host's new answer is used.
  game.resetForNewRun();
  host.nationalCode = "";
  const auto none = game.myMultiInfo();
  // An unknown nation is written as two zero bytes, not as the first letters of "none".
  EXPECT_EQ(none[0], 0);
  EXPECT_EQ(none[1], 0);
}

TEST_F(GameManagerTest, PurchasesCreditTheirPacks) {
  struct Case {
    const char* pid;
    int diamonds;
    std::int64_t chips;
    int sizeUp, noGutter, bonusPin, twin, ghost;
  };
  // The numbers are what each pack adds to a fresh profile. A product id that matches none of the
  // packs, even by letter case alone, still credits 15 diamonds, the same as the smallest pack.
  const Case cases[] = {
      {"bowling_dia_3000", 15, 0, 0, 0, 0, 0, 0},
      {"bowling_dia_5000", 26, 0, 0, 0, 0, 0, 0},
      {"bowling_dia_10000", 55, 0, 0, 0, 0, 0, 0},
      {"bowling_dia_30000", 173, 0, 0, 0, 0, 0, 0},
      {"bowling_dia_50000", 300, 0, 0, 0, 0, 0, 0},
      {"bowling_dia_100000", 625, 0, 0, 0, 0, 0, 0},
      {"bowling_conpack_10000", 20, 40000, 2, 2, 2, 0, 0},
      {"bowling_conpack_30000", 100, 200000, 0, 0, 0, 0, 0},
      {"bowling_conpack_50000", 0, 0, 10, 10, 10, 15, 15},
      {"Bowling_Dia_3000", 15, 0, 0, 0, 0, 0, 0},  // letter case differs: unknown
      {"something_else", 15, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pid);
    // Sets the base for the sums below: 5000 chips and 2 of each item, with no diamonds.
    profile.resetToFresh();
    game.rewardInappPurchase(c.pid);
    EXPECT_EQ(profile.diamond(), c.diamonds);
    EXPECT_EQ(profile.gold(), 5000 + c.chips);
    EXPECT_EQ(profile.itemSizeUp(), 2 + c.sizeUp);
    EXPECT_EQ(profile.itemNoGutter(), 2 + c.noGutter);
    EXPECT_EQ(profile.itemBonusPin(), 2 + c.bonusPin);
    EXPECT_EQ(profile.itemTwinBall(), 2 + c.twin);
    EXPECT_EQ(profile.itemGhostBall(), 2 + c.ghost);
    // The credit counts as a cloud change and still waits to be sent.
    EXPECT_TRUE(profile.isCloud());
    EXPECT_TRUE(DataFolder::exists("/player.dat"));
  }
}
