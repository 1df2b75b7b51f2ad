/*
 * Carries messages between the game and the host bridge in both directions. The send() overloads
 * turn a MESSAGE into its number and hand it to _manager. Incoming messages have a text form, with
 * fields separated by "|", and a typed form; the text form parses strictly, drops what does not
 * fit and forwards the rest to the typed one, which changes GameManager, PlayerInfo or the current
 * match. gamestart() and startComputerVersus() fill in the versus settings first and request the
 * game scene last.
 */
#include "services/adapter.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "localization/xml_localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter_match.h"
#include "services/uuid.h"

namespace {

// Empty pieces are kept: "5||7" gives three. Even an empty text gives one piece, so callers may
// read pieces[0] without a check.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t at = text.find(separator, begin);
    pieces.push_back(text.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
    if (at == std::string::npos) return pieces;
    begin = at + 1;
  }
}

/// A decimal int32 (optional sign); nothing for anything else.
std::optional<int> parseInt(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  // Reads the sign and steps past it in one go; a lone sign then leaves no digits and is refused
  // by the next line.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Lets 2147483648 through, one above the int maximum, because -2147483648 is built as a
    // positive number and negated afterwards. Checking after each digit also keeps a very long
    // number from overflowing the long long.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::uint8_t> parseByte(const std::string& text) {
  const auto value = parseInt(text);
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

// Reads the pieces from index `from` on as bytes. One bad piece refuses the whole list, so a
// record never arrives with shifted or missing bytes; no pieces from there on gives an empty list.
std::optional<std::vector<std::uint8_t>> parseBytes(const std::vector<std::string>& pieces,
                                                    std::size_t from) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = from; i < pieces.size(); ++i) {
    const auto byte = parseByte(pieces[i]);
    if (!byte) return std::nullopt;
    bytes.push_back(*byte);
  }
  return bytes;
}

/// Diamonds after a reward, held at the top of the int range.
int addDiamonds(int diamonds, int reward) {
  // Adds in long long because the int sum could overflow: 2147483647 + 2 stays at 2147483647.
  return static_cast<int>(std::min<long long>(static_cast<long long>(diamonds) + reward, INT32_MAX));
}

// Lowest byte first: 44, 1, 0, 0 gives 44 + 256 = 300. The caller must make sure that four bytes
// exist from `at`. The value is put together unsigned so that a high top byte does not shift into
// a sign bit.
int readInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int k = 0; k < 4; ++k) value |= static_cast<std::uint32_t>(bytes[at + k]) << (8 * k);
  return static_cast<int>(value);
}

/// The opponent's nation from its record: two letters (the flag's picture is found by
/// them, so nothing else from the other machine may reach that path), "none" otherwise.
std::string nationOf(std::uint8_t first, std::uint8_t second) {
  // Two zero bytes stand for no nation and pass without the warning below.
  if (first == 0 && second == 0) return "none";
  auto letter = [](std::uint8_t byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); };
  if (!letter(first) || !letter(second)) {
    Log::warning("versus: the opponent's nation is not two letters; shown as none");
    return "none";
  }
  std::string code{static_cast<char>(first), static_cast<char>(second)};
  // Folds to lower case so that "KR" and "kr" lead to the same code.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

Adapter& Adapter::Instance() {
  static Adapter instance;
  return instance;
}

Adapter::Adapter() { attachToHost(); }

// Registers with whichever bridge is current now. pumpHost() repeats this before each delivery, so
// if current() has come to return another bridge, that one has its receiver before its pending
// messages go out.
void Adapter::attachToHost() { HostBridge::current().setReceiver(this); }

void Adapter::pumpHost() {
  attachToHost();
  HostBridge::current().deliverPending();
}

void Adapter::setSceneChanger(std::function<void(const std::string&)> changer) {
  _sceneChanger = std::move(changer);
}

void Adapter::changeScene(const std::string& scene) {
  // Without a changer the request is only logged, and the caller is not told.
  if (_sceneChanger) {
    _sceneChanger(scene);
  } else {
    Log::info("scene change to '" + scene + "' requested; no screen manager is running");
  }
}

// ---- Outgoing ----

void Adapter::send(MESSAGE type) {
  // This interstitial is held back while the count is exactly 2. The check sits in this overload
  // alone; send(int) passes the same number straight on.
  if (type == MESSAGE::SHOW_ADMOB_INTER && PlayerInfo::Instance().reviewVisibleCount() == 2) return;
  _manager.send(toInt(type));
}
void Adapter::send(int type) { _manager.send(type); }
void Adapter::send(MESSAGE type, int data) { _manager.send(toInt(type), data); }
void Adapter::send(int type, int data) { _manager.send(type, data); }
void Adapter::send(MESSAGE type, const std::string& data) {
  // Screen analytics sent through this overload stop here and do not reach _manager.
  if (type == MESSAGE::ANALYTICS_SCREEN) return;
  _manager.send(toInt(type), data);
}
void Adapter::send(int type, const std::string& data) { _manager.send(type, data); }
void Adapter::send(MESSAGE type, const std::string& strData, int intData) {
  _manager.send(toInt(type), strData, intData);
}
void Adapter::send(int type, const std::string& strData, int intData) {
  _manager.send(type, strData, intData);
}
void Adapter::send(MESSAGE type, const Bytes& data) { _manager.send(toInt(type), data); }
void Adapter::send(int type, const Bytes& data) { _manager.send(type, data); }
void Adapter::send(MESSAGE type, int data, const Bytes& byteArray) {
  _manager.send(toInt(type), data, byteArray);
}
void Adapter::send(int type, int data, const Bytes& byteArray) { _manager.send(type, data, byteArray); }
void Adapter::send(MESSAGE type, const std::string& strData0, const std::string& strData1,
                   const std::string& strData2) {
  _manager.send(toInt(type), strData0, strData1, strData2);
}
void Adapter::send(int type, const std::string& strData0, const std::string& strData1,
                   const std::string& strData2) {
  _manager.send(type, strData0, strData1, strData2);
}

// ---- Queries ----

std::string Adapter::getNationalCode() { return _manager.getNationalCode(); }
std::string Adapter::getLanguageCode() { return _manager.getLanguageCode(); }
std::string Adapter::getVersionName() { return _manager.getVersionName(); }
// Made by UUID on each call, unlike the queries above, which ask _manager.
std::string Adapter::getUUID() { return UUID::M_Create_UUID(); }

// ---- Incoming texts ----

void Adapter::receive(const std::string& text) {
  if (const auto type = parseInt(text)) receive(*type);
}

void Adapter::receiveInt(const std::string& text) {
  const auto pieces = split(text, '|');
  // Both fields must be present and parse; pieces after the second are ignored.
  if (pieces.size() < 2) return;
  const auto type = parseInt(pieces[0]);
  const auto data = parseInt(pieces[1]);
  if (type && data) receiveInt(*type, *data);
}

void Adapter::receiveString(const std::string& text) {
  const auto bar = text.find('|');
  if (bar == std::string::npos) return;
  // Everything after the first "|" is the text, "|"s and all.
  if (const auto type = parseInt(text.substr(0, bar))) receiveString(*type, text.substr(bar + 1));
}

void Adapter::receiveByteArray(const std::string& text) {
  // "7|1|2" becomes type 7 with the bytes 1 and 2. A bare "7" is valid too and carries no bytes.
  const auto pieces = split(text, '|');
  const auto type = parseInt(pieces[0]);
  if (!type) return;
  const auto data = parseBytes(pieces, 1);
  if (data) receiveByteArray(*type, *data);
}

void Adapter::gamestart(const std::string& text) {
  // The text is start|mine|theirs, with the bytes of both records separated by commas.
  const auto pieces = split(text, '|');
  if (pieces.size() < 3) return;
  const auto start = parseInt(pieces[0]);
  const auto mine = parseBytes(split(pieces[1], ','), 0);
  const auto theirs = parseBytes(split(pieces[2], ','), 0);
  // Everything is checked before GameManager is touched, so a bad message leaves no half-prepared
  // match. The size test must come before the fixed offsets below, up to 11, are read.
  if (!start || !mine || !theirs || mine->size() < GameManager::MULTI_INFO_SIZE ||
      theirs->size() < GameManager::MULTI_INFO_SIZE) {
    return;
  }
  GameManager& game = GameManager::Instance();
  const auto& e = *theirs;
  // The record holds the nation in bytes 0 and 1, wins in 2 to 5, total plays in 6 to 9, the ball
  // type in 10 and the background in 11.
  game.enemyNational = nationOf(e[0], e[1]);
  game.enemyWin = readInt32(e, 2);
  game.enemyTotalPlay = readInt32(e, 6);
  // A ball type above 9 from the other machine is held at 9.
  game.setEnemyBallType(std::min<int>(e[10], 9));
  // The starting player's background is used: ours when start is 1, otherwise the opponent's. Two
  // machines with opposite roles therefore agree on one.
  const int background = *start == 1 ? (*mine)[11] : e[11];
  // A background of 5 or more falls back to 0, so 7 shows background 0.
  game.multiBGInfo = background >= 5 ? 0 : background;
  game.startPlayer = *start == 1 ? ConstantData::PLAYER_1 : ConstantData::PLAYER_MULTI;
  game.isBonusStage = false;
  game.isComputer = false;
  game.gameMode = GameManager::GameModeType::MULTI;
  // Comes last because the changer may act at once, and the settings above must be in place by
  // then.
  changeScene(ConstantData::SCENE_GAME);
}

// ---- Incoming, typed ----

void Adapter::receive(int type) {
  GameManager& game = GameManager::Instance();
  switch (static_cast<MESSAGE>(type)) {
    case MESSAGE::TOUCH_RESTORE: game.isNeedTouchRestore = true; break;
    case MESSAGE::SIGNIN: game.setSignin(true); break;
    case MESSAGE::SIGNOUT: game.storeSignedOut(); break;
    case MESSAGE::ENEMY_MISSING:
      // The handler gets the first say. The computer takes over only when no handler is set or it
      // returns false.
      if (!_enemyMissingHandler || !_enemyMissingHandler()) game.isComputer = true;
      break;
    case MESSAGE::SEND_MYINFO: send(MESSAGE::SEND_MYINFO, game.myMultiInfo()); break;
    case MESSAGE::ADMOB_REWARD_RECEIVE:
      // One reward message serves two offers: with isRewardContinue set it only marks the continue
      // as ready, otherwise it pays 2 diamonds.
      if (game.isRewardContinue) {
        game.isRewardContinueReady = true;  // the continue popup takes it
      } else {
        PlayerInfo::Instance().setDiamond(addDiamonds(PlayerInfo::Instance().diamond(), 2));
      }
      break;
    default: break;
  }
}

void Adapter::receiveInt(int type, int data) {
  if (type == toInt(MESSAGE::PING)) {
    GameManager::Instance().pingDelayTime = data;
  } else if (type == toInt(MESSAGE::REWARD) && data >= 0) {
    PlayerInfo::Instance().setDiamond(addDiamonds(PlayerInfo::Instance().diamond(), data));
  }
}

void Adapter::receiveString(int type, const std::string& data) {
  switch (static_cast<MESSAGE>(type)) {
    case MESSAGE::LOAD_SAVEDGAME:
      GameManager::Instance().isCloudSaveAble = true;
      // The loaded text is taken in before the forced save; the other way round, the save would go
      // out without having considered it.
      PlayerInfo::Instance().jsonParse(data);  // applied only when not older than ours
      PlayerInfo::Instance().saveCloudForce();
      break;
    case MESSAGE::ENEMY_NAME: GameManager::Instance().setEnemyName(data); break;
    case MESSAGE::MY_NAME: GameManager::Instance().setMyName(data); break;
    case MESSAGE::TOAST: {
      // 0 marks an unknown code, for which no toast is sent. A known one goes back out under the
      // same message type as localized text.
      int id = 0;
      if (data == "USER_CANCEL") id = 30;
      else if (data == "CONNECT_FAIL") id = 31;
      else if (data == "CONNECTED") id = 32;
      else if (data == "WAIT_RESPONSE") id = 34;
      if (id != 0) send(MESSAGE::TOAST, XmlLocalization::GetValue(id));
      break;
    }
    default: break;
  }
}

void Adapter::receiveByteArray(int type, const Bytes& data) {
  GameManager& game = GameManager::Instance();
  switch (static_cast<MESSAGE>(type)) {
    case MESSAGE::READY_FOR_START: game.isReadyForStart = true; break;
    case MESSAGE::DATA:
      // The cap bounds the queue when records arrive faster than they are used; the newest is
      // dropped and those already waiting keep their order.
      if (game.multiData.size() < MAX_QUEUED_RECORDS) {
        game.multiData.push_back(data);
      } else {
        Log::warning("versus: dropped a throw record; too many wait already");
      }
      break;
    case MESSAGE::SOCIAL_MESSAGE:
      if (!data.empty() && game._multiMessage.size() < MAX_QUEUED_MESSAGES) game._multiMessage.push_back(data[0]);
      break;
    case MESSAGE::USE_ITEM:
      // The opponent's item counts only during the opponent's turn, while the ball is still
      // standing by, and only with a match attached. At other times it is dropped, not queued.
      if (!data.empty() && _match != nullptr && _match->currentPlayer() == ConstantData::PLAYER_MULTI &&
          _match->isBallStandingBy()) {
        // Bytes 0 to 3 pick their own item; 4 and everything above give the ghost ball.
        switch (data[0]) {
          case 0: _match->item_SizeUp(true); break;
          case 1: _match->item_gutterBlocker(true); break;
          case 2: _match->item_randomBonusPin(true); break;
          case 3: _match->item_twinBall(true); break;
          default: _match->item_ghostBall(true); break;
        }
      }
      break;
    case MESSAGE::BALL_CHANGED:
      if (!data.empty()) game.setEnemyBallType(data[0]);
      break;
    default: break;
  }
}

// The local counterpart of gamestart(): no records are exchanged, player 1 always starts, and the
// nation is drawn at random from COMPUTER_NATIONS. The scene change again follows the settings.
void Adapter::startComputerVersus() {
  GameManager& game = GameManager::Instance();
  game.startPlayer = ConstantData::PLAYER_1;
  game.isBonusStage = false;
  game.isComputer = true;
  game.gameMode = GameManager::GameModeType::MULTI;
  game.enemyNational = COMPUTER_NATIONS[Random::global().range(0, 4)];
  changeScene(ConstantData::SCENE_GAME);
}
