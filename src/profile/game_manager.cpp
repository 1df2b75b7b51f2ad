/*
 * Holds the state of one run in a shared instance and links it to the host, the text tables and
 * the saved profile. The version, nation and language are asked for on first read and then kept,
 * an empty string meaning not asked yet. Setting the language also selects the text table. Sign-in
 * and purchases are passed on to PlayerInfo, whose setters do the saving.
 */
#include "profile/game_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "localization/xml_localization.h"
#include "platform/core/random.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/message.h"
#include "services/support_tools.h"

GameManager& GameManager::Instance() {
  static GameManager instance;
  return instance;
}

// All other state returns to its defaults, including the kept version, nation and language, so
// their next reads ask again. What must survive is moved out before the assignment, which would
// overwrite it, and put back afterwards.
void GameManager::resetForNewRun() {
  GameManager fresh;
  // The notification keeps its listeners; only the state starts over.
  // Nor are notices lost that the menu has not shown yet.
  Delegate<int> listeners = std::move(enemyBallChange);
  PlayerNotices notices = std::move(playerNotices);
  *this = std::move(fresh);
  enemyBallChange = std::move(listeners);
  playerNotices = std::move(notices);
}

void GameManager::setEnemyBallType(int index) {
  // Stored before the call, so a listener that reads enemyBallType() gets the new index.
  _enemyBallType = index;
  enemyBallChange(index);
}

void GameManager::setMyName(const std::string& name) {
  if (!name.empty()) _myName = name;
}

void GameManager::setEnemyName(const std::string& name) {
  if (!name.empty()) _enemyName = name;
}

std::vector<std::uint8_t> GameManager::myMultiInfo() {
  std::vector<std::uint8_t> record(MULTI_INFO_SIZE, 0);
  const std::string nation = myNational();
  // Without this test the letters n and o would be sent as if they were a nation code. A
  // one-character code leaves the second byte 0.
  if (nation != "none") {
    for (std::size_t i = 0; i < 2 && i < nation.size(); ++i) record[i] = static_cast<std::uint8_t>(nation[i]);
  }
  PlayerInfo& profile = PlayerInfo::Instance();
  const auto putInt = [&record](std::size_t at, int value) {
    // Shifting an unsigned value keeps the bytes well defined for negative numbers too. The low
    // byte goes first, so 300 (0x12C) is written as 2C 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) record[at + k] = static_cast<std::uint8_t>((bits >> (8 * k)) & 0xFFu);
  };
  putInt(2, profile.win());
  putInt(6, profile.totalPlay());
  // One byte is kept for the ball, so only the low 8 bits of its index are sent.
  record[10] = static_cast<std::uint8_t>(profile.equipBall());
  record[11] = static_cast<std::uint8_t>(Random::global().range(0, 5));
  return record;
}

void GameManager::setSignin(bool signedIn) {
  // Stored before the calls below, so code they run that asks isSignin() already sees true.
  _isSignin = signedIn;
  if (!signedIn) return;
  PlayerInfo::Instance().checkAchievements();
  PlayerInfo::Instance().submitAllLeaderboards();
  Adapter::Instance().send(MESSAGE::LOAD_SAVEDGAME);
}

const std::string& GameManager::versionName() {
  // An empty answer leaves the field empty, so the host is asked again at the next read.
  if (_versionName.empty()) _versionName = Adapter::Instance().getVersionName();
  return _versionName;
}

std::string GameManager::myNational() {
  if (_myNational.empty()) _myNational = Adapter::Instance().getNationalCode();
  // The field keeps the full code; only the returned copy is cut. "none" has four characters and
  // must pass whole, because callers compare against it.
  if (_myNational.size() <= 2 || _myNational == "none") return _myNational;
  return _myNational.substr(0, 2);
}

const std::string& GameManager::myLanguage() {
  // setMyLanguage() turns an empty code into "en", so the field is filled from here on and the
  // device is not asked again until a reset.
  if (_myLanguage.empty()) setMyLanguage(SupportTools::getLanguageCode());
  return _myLanguage;
}

// Looks at the stored code without fetching it: before the first myLanguage() or setMyLanguage()
// call the code is empty and matches no non-empty prefix.
bool GameManager::isLanguage(const std::string& languageCode) const {
  if (_myLanguage.size() < languageCode.size()) return false;
  return _myLanguage.compare(0, languageCode.size(), languageCode) == 0;
}

void GameManager::setMyLanguage(const std::string& code) {
  std::string language = code.empty() ? std::string("en") : code;
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Must be stored before the tests below, because isLanguage() reads this field, and in lower
  // case, because the prefixes are.
  _myLanguage = language;

  using Language = XmlLocalization::Language;
  Language table = Language::en;
  if (isLanguage("ko")) {
    table = Language::ko;
  } else if (isLanguage("ja")) {
    table = Language::ja;
  } else if (isLanguage("zh")) {
    // "zh-Hans-CN" arrives as "zh-hans-cn" and picks zhs; a bare "zh" passes none of the tests and
    // falls to zht.
    if (isLanguage("zhs")) table = Language::zhs;
    else if (isLanguage("zht")) table = Language::zht;
    else if (isLanguage("zh-hans")) table = Language::zhs;
    else if (isLanguage("zh-hant") || isLanguage("zh-hk")) table = Language::zht;
    else if (isLanguage("zh_cn")) table = Language::zhs;
    else table = Language::zht;
  } else {
    static const std::pair<const char*, Language> rest[] = {
        {"de", Language::de}, {"it", Language::it}, {"es", Language::es}, {"fr", Language::fr},
        {"id", Language::id}, {"pt", Language::pt}, {"vi", Language::vi}, {"tr", Language::tr},
        {"th", Language::th}, {"ru", Language::ru}, {"hi", Language::hi}};
    // These are prefix tests, so "pt-br" picks pt. A language found nowhere keeps its own code in
    // _myLanguage but uses the en table.
    for (const auto& [prefix, value] : rest) {
      if (isLanguage(prefix)) {
        table = value;
        break;
      }
    }
  }
  XmlLocalization::setGameLanguage(table);
}

bool GameManager::isKorVer() {
  // Called for their effect: a first read fetches and keeps both codes, and the language read also
  // selects the text table.
  myLanguage();
  myNational();
  return false;
}

bool GameManager::isRealKorVer() {
  const std::string nation = myNational();
  return myLanguage() == "ko" || nation == "none" || nation == "kr";
}

// Needs the whole code to be "ko", whereas isLanguage("ko") also accepts "ko-kr".
bool GameManager::isKorLan() { return myLanguage() == "ko"; }

namespace {
/// a + b, held at the ends of the int range (a damaged or edited profile may sit there).
int plus(int a, int b) {
  // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483640 + 15 gives
  // 2147483647.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}
std::int64_t plus(std::int64_t a, std::int64_t b) {
  // Overflow needs both operands to have the same sign, so the sign of b tells which end was
  // passed.
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}
}  // namespace

void GameManager::rewardInappPurchase(const std::string& pid) {
  namespace C = ConstantData;
  PlayerInfo& profile = PlayerInfo::Instance();
  const auto& pids = C::INAPP_PIDS;
  const auto found = std::find_if(pids.begin(), pids.end(), [&pid](const char* id) { return pid == id; });
  if (found == pids.end()) {
    profile.setDiamond(plus(profile.diamond(), 15));
    return;
  }
  static const int diamondPacks[] = {15, 26, 55, 173, 300, 625};
  const int index = static_cast<int>(found - pids.begin());
  // diamondPacks must have an entry for each index up to INAPP_DIA_100000; index 2, for example,
  // credits 55.
  if (index <= C::INAPP_DIA_100000) {
    profile.setDiamond(plus(profile.diamond(), diamondPacks[index]));
  } else if (index == C::INAPP_PACK_10000) {
    // Each setter calls save() itself, so no separate save follows the pack.
    profile.setDiamond(plus(profile.diamond(), 20));
    // The typed constant selects the 64-bit plus(); with a plain int beside the 64-bit gold the
    // call would be ambiguous.
    profile.setGold(plus(profile.gold(), std::int64_t{40000}));
    profile.setItemSizeUp(plus(profile.itemSizeUp(), 2));
    profile.setItemNoGutter(plus(profile.itemNoGutter(), 2));
    profile.setItemBonusPin(plus(profile.itemBonusPin(), 2));
  } else if (index == C::INAPP_PACK_30000) {
    profile.setDiamond(plus(profile.diamond(), 100));
    profile.setGold(plus(profile.gold(), std::int64_t{200000}));
  } else if (index == C::INAPP_PACK_50000) {
    profile.setItemSizeUp(plus(profile.itemSizeUp(), 10));
    profile.setItemNoGutter(plus(profile.itemNoGutter(), 10));
    profile.setItemBonusPin(plus(profile.itemBonusPin(), 10));
    profile.setItemTwinBall(plus(profile.itemTwinBall(), 15));
    profile.setItemGhostBall(plus(profile.itemGhostBall(), 15));
  }
}
