// The profile's file "/player.dat" and its JSON text, and the cloud copy.
//
// File layout, little-endian: int32 N, the N bytes of the JSON text (UTF-8, no
// byte-order mark), int64 sum of those bytes each taken as 0..255. The text is one
// compact JSON object whose members are always all present, in the order of kFileKeys.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "profile/player_notices.h"
#include "services/adapter.h"
#include "services/message.h"

using ordered_json = nlohmann::ordered_json;

namespace {

// These are the names a stored profile uses, so renaming one makes existing files read that member
// as absent. The written order comes from the assignments in fillDocument(), not from this list; a
// new member has to be added at the same place in both, and read back in jsonParse().
const std::vector<std::string> kFileKeys = {
    "save_version", "agree_info", "sound", "controlType", "controlTouchTutorial",
    "controlTouchAlert", "diamond", "gold", "equip_ball", "owned_ball", "uuid", "first_time",
    "review_game_play_count", "review_visible_count", "attendance_day", "item_sizeup",
    "item_bonusPin", "item_nogutter", "item_twinball", "item_ghostball", "clear_level",
    "clear_bonus_level", "bonus_reward_level", "clear_grade", "best_score", "win", "draw", "lose",
    "multi_total_score", "multi_best_score", "multi_strike", "multi_spare", "multi_perfect",
    "stage_strike", "stage_spare", "stage_perfect", "achi_star_600", "achi_star_900",
    "achi_star_1200", "achi_chip_100m", "achi_chip_5b", "achi_win_500", "achi_lose_100",
    "achi_strike_1000", "achi_spare_1000", "achi_perfect_1000", "first_ingame",
    "inapp_cooldown_3000", "inapp_cooldown_5000", "inapp_cooldown_10000", "inapp_cooldown_30000",
    "inapp_cooldown_50000", "inapp_cooldown_100000"};

// Entry i names the member for _inappCooldown[i], in writing and in reading alike. Reordering
// these would hand stored cooldowns to other products.
const char* const kCooldownKeys[ConstantData::INAPP_COOLDOWN_COUNT] = {
    "inapp_cooldown_3000",  "inapp_cooldown_5000",  "inapp_cooldown_10000",
    "inapp_cooldown_30000", "inapp_cooldown_50000", "inapp_cooldown_100000"};

// ---- Reading members; a member of an unexpected kind counts as absent ----

const ordered_json* member(const ordered_json& object, const char* key) {
  auto it = object.find(key);
  // The pointer refers into `object` and is valid only while that document lives and is not
  // changed.
  return it == object.end() ? nullptr : &*it;
}

// There is no conversion between kinds: a stored 1 or "true" is not a boolean and gives the
// fallback.
bool readBool(const ordered_json& object, const char* key, bool fallback) {
  const ordered_json* value = member(object, key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

// Reads a whole number within low..high; whatever falls outside gives the fallback and is not
// clamped. `high` must not be negative, because it is compared as an unsigned value below.
std::int64_t readInt64(const ordered_json& object, const char* key, std::int64_t fallback,
                       std::int64_t low, std::int64_t high) {
  const ordered_json* value = member(object, key);
  if (value == nullptr) return fallback;
  // The parser stores non-negative integers as unsigned, and is_number_integer() is true for those
  // as well, so this test has to come first. Read as signed, 18446744073709551615 would turn into
  // -1 and pass as a valid number.
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(high) ? static_cast<std::int64_t>(number) : fallback;
  }
  if (value->is_number_integer()) {
    const auto number = value->get<std::int64_t>();
    return number >= low && number <= high ? number : fallback;
  }
  if (value->is_number_float()) {
    // A writer that put an integer as 12.0; anything with a fraction is not one.
    // The range is checked before the conversion: a double beyond int64 (1e136) has no
    // integer value to convert to.
    const double number = value->get<double>();
    // Below 9.0e15 a double holds every whole number exactly, so the conversion loses nothing.
    // 12.0 gives 12, 12.5 gives the fallback, and a NaN fails the first comparison.
    if (std::fabs(number) < 9.0e15 && number == std::trunc(number)) {
      const auto whole = static_cast<std::int64_t>(number);
      if (whole >= low && whole <= high) return whole;
    }
  }
  return fallback;
}

// A number too large for int is not cut down to fit: 3000000000 gives the fallback. That is also
// why the cast cannot lose anything.
int readInt(const ordered_json& object, const char* key, int fallback) {
  return static_cast<int>(readInt64(object, key, fallback, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()));
}

/// A count or a level: below 0 is 0, above `high` is `high`.
int readCount(const ordered_json& object, const char* key, int fallback,
              int high = std::numeric_limits<int>::max()) {
  // The clamp works on what readInt() returned. With `high` at 1000, -5 becomes 0 and 1500 becomes
  // 1000, while a number beyond the int range has already been replaced by the fallback.
  return std::clamp(readInt(object, key, fallback), 0, high);
}

/// An int from a closed set of meanings (a control type, a ball index): anything else
/// is read as the fresh value.
int readChoice(const ordered_json& object, const char* key, int fallback, int low, int high) {
  // Unlike readCount(), this does not move a value to the nearest bound: for 0..1 a stored 7 gives
  // the fallback, not 1, since a neighbouring choice would mean something else.
  const int value = readInt(object, key, fallback);
  return value >= low && value <= high ? value : fallback;
}

std::string readString(const ordered_json& object, const char* key) {
  const ordered_json* value = member(object, key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

/// A decimal piece as int.Parse reads it (spaces around, optional sign); 0 otherwise.
int parsePiece(const std::string& text, std::size_t begin, std::size_t end) {
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  // The sign is kept apart and applied after the digits are read, so the loop below only ever
  // handles a non-negative value.
  bool negative = false;
  if (begin < end && (text[begin] == '-' || text[begin] == '+')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Nothing but spaces, or a sign with no digits after it, counts as 0.
  if (begin == end) return 0;
  std::int64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    // One foreign character voids the whole piece: "12a" is 0, not 12.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // The limit is one above the int maximum so that "-2147483648" gets through; without its minus
    // sign, the range check after the loop turns it into 0. Stopping here also keeps a long run of
    // digits from overflowing the 64-bit value.
    if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return 0;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

/// The "|" text into `count` numbers: missing pieces, and every piece of "", give 0.
std::vector<int> parsePieces(const std::string& text, std::size_t count) {
  // The result has exactly `count` entries whatever the text holds, so callers may index it
  // without checking. "3|4" with a count of 5 gives 3, 4, 0, 0, 0, and pieces beyond `count` are
  // ignored.
  std::vector<int> values(count, 0);
  if (text.empty()) return values;
  std::size_t begin = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const std::size_t bar = text.find('|', begin);
    const std::size_t end = bar == std::string::npos ? text.size() : bar;
    values[index] = parsePiece(text, begin, end);
    // The last piece has been read; the entries after it keep their 0.
    if (bar == std::string::npos) break;
    begin = bar + 1;
  }
  return values;
}

/// Bytes as UTF-8 text: a leading byte-order mark is dropped and every invalid sequence
/// becomes U+FFFD, as a lenient decoder does.
std::string decodeUtf8(const std::string& bytes) {
  // For input shorter than three bytes, compare() reports a difference, so this needs no length
  // check.
  std::size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::string text;
  text.reserve(bytes.size());
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  while (i < bytes.size()) {
    const unsigned char c = byte(i);
    // A length of 0 marks a byte that cannot start a sequence: a stray continuation byte (80..BF),
    // C0, C1, or F5 and above. None of the branches below sets a length for those.
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (c < 0x80) {
      text += static_cast<char>(c);
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2, code = c & 0x1Fu, minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3, code = c & 0x0Fu, minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4, code = c & 0x07u, minimum = 0x10000;
    }
    // The length is checked against the end first, so the loop never reads past the last byte of a
    // sequence that was cut off.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      // Each following byte must have the form 10xxxxxx; its low six bits are appended to the code
      // point.
      if ((byte(i + k) & 0xC0u) != 0x80u) valid = false;
      code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // `minimum` refuses overlong forms: E0 80 AF has three bytes but decodes to 2F, below 800.
    // Surrogates (D800..DFFF) and values above 10FFFF are not characters either.
    valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (valid) {
      text.append(bytes, i, length);
      i += length;
    } else {
      text += "\xEF\xBF\xBD";
      // Only one byte is skipped, so a good character right after a broken one survives: E2 41
      // gives U+FFFD and then "A". The result can be longer than the input, as one bad byte
      // becomes three.
      ++i;
    }
  }
  return text;
}

// Writes the lowest byte first: 258 in 4 bytes is 02 01 00 00.
void putLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFFu);
}

// The caller must make sure that `bytes` bytes exist from `at` on; nothing is checked here.
std::uint64_t getLittleEndian(const std::string& in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int k = 0; k < bytes; ++k) {
    // The step through unsigned char matters where char is signed: a byte of 80 or more would
    // otherwise be sign-extended and set all the higher bits.
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + k])) << (8 * k);
  }
  return value;
}

/// Compact JSON; a text that is not valid UTF-8 (an id set from outside) gets U+FFFD
/// where it is broken instead of stopping the save.
std::string render(const ordered_json& document) {
  // The -1 asks for one line without spacing, and `false` leaves non-ASCII characters as UTF-8
  // instead of escaping them. The library's default error handler would throw on broken UTF-8.
  return document.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

const std::vector<std::string>& PlayerInfo::fileKeys() { return kFileKeys; }

// {3, 0, 4} becomes "3|0|4", the form parsePieces() reads back. The reserve is only an estimate.
std::string PlayerInfo::joinedText(const std::vector<int>& values) {
  std::string text;
  text.reserve(values.size() * 3);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '|';
    text += std::to_string(values[i]);
  }
  return text;
}

// Puts every stored value into `document` under its key. An ordered_json keeps members in the
// order they were first inserted, and assigning to an existing key keeps its place, so a reused
// document keeps its order. Although const, this refreshes the two cached texts.
void PlayerInfo::fillDocument(ordered_json& document) const {
  // Code that changes _clearGrade or _bestScore must reset the matching flag, or the old text is
  // written again.
  if (!_clearGradeTextValid) {
    _clearGradeText = joinedText(_clearGrade);
    _clearGradeTextValid = true;
  }
  if (!_bestScoreTextValid) {
    _bestScoreText = joinedText(_bestScore);
    _bestScoreTextValid = true;
  }
  std::string owned;
  // One "1" or "0" per ball in index order; jsonParse() takes exactly 1 as owned.
  for (std::size_t i = 0; i < _ownedBall.size(); ++i) {
    if (i > 0) owned += '|';
    owned += _ownedBall[i] ? '1' : '0';
  }
  document["save_version"] = _saveVersion;
  document["agree_info"] = _isAgreeInfo;
  document["sound"] = _isSound;
  document["controlType"] = _controlType;
  document["controlTouchTutorial"] = _isControlTouchTutorial;
  document["controlTouchAlert"] = _isControlTouchAlert;
  document["diamond"] = _diamond;
  document["gold"] = _gold;
  document["equip_ball"] = _equipBall;
  document["owned_ball"] = std::move(owned);
  document["uuid"] = _uuid;
  document["first_time"] = _isFirstTime;
  document["review_game_play_count"] = _reviewGamePlayCount;
  document["review_visible_count"] = _reviewVisibleCount;
  document["attendance_day"] = _attendanceDay;
  document["item_sizeup"] = _itemSizeUp;
  document["item_bonusPin"] = _itemBonusPin;
  document["item_nogutter"] = _itemNoGutter;
  document["item_twinball"] = _itemTwinBall;
  document["item_ghostball"] = _itemGhostBall;
  document["clear_level"] = _clearLevel;
  document["clear_bonus_level"] = _clearBonusLevel;
  document["bonus_reward_level"] = _bonusRewardLevel;
  document["clear_grade"] = _clearGradeText;
  document["best_score"] = _bestScoreText;
  document["win"] = _win;
  document["draw"] = _draw;
  document["lose"] = _lose;
  document["multi_total_score"] = _multiTotalScore;
  document["multi_best_score"] = _multiBestScore;
  document["multi_strike"] = _multiStrikeCount;
  document["multi_spare"] = _multiSpareCount;
  document["multi_perfect"] = _multiPerfectCount;
  document["stage_strike"] = _stageStrikeCount;
  document["stage_spare"] = _stageSpareCount;
  document["stage_perfect"] = _stagePerfectCount;
  document["achi_star_600"] = _achiStar600;
  document["achi_star_900"] = _achiStar900;
  document["achi_star_1200"] = _achiStar1200;
  document["achi_chip_100m"] = _achiChip100m;
  document["achi_chip_5b"] = _achiChip5b;
  document["achi_win_500"] = _achiWin500;
  document["achi_lose_100"] = _achiLose100;
  document["achi_strike_1000"] = _achiStrike1000;
  document["achi_spare_1000"] = _achiSpare1000;
  document["achi_perfect_1000"] = _achiPerfect1000;
  document["first_ingame"] = _isFirstIngame;
  for (int i = 0; i < ConstantData::INAPP_COOLDOWN_COUNT; ++i) {
    document[kCooldownKeys[i]] = _inappCooldown[static_cast<std::size_t>(i)].toText();
  }
}

// The version goes up before the values are copied, so the text carries the new number: from 7,
// the text and the profile both say 8. It stays raised even if the text is never stored. At the
// int maximum it stops, and jsonParse() still accepts an equal version.
std::string PlayerInfo::getJsonSaveData() {
  if (_saveVersion < std::numeric_limits<int>::max()) ++_saveVersion;  // a copy from elsewhere may sit at the top
  fillDocument(*_data);
  return render(*_data);
}

std::string PlayerInfo::storedValuesJson() const {
  // A document of its own leaves _data, which the saves reuse, untouched.
  ordered_json document = ordered_json::object();
  fillDocument(document);
  return render(document);
}

// For "{}" the result is 14 bytes: 02 00 00 00, then 7B 7D, then the sum 7B + 7D = F8 followed by
// seven zero bytes. The 12 extra bytes are the 4 of the length and the 8 of the sum.
std::string PlayerInfo::encodeFile(const std::string& json) {
  std::uint64_t sum = 0;
  for (unsigned char c : json) sum += c;
  std::string bytes;
  bytes.reserve(json.size() + 12);
  putLittleEndian(bytes, static_cast<std::uint32_t>(json.size()), 4);
  bytes += json;
  putLittleEndian(bytes, sum, 8);
  return bytes;
}

bool PlayerInfo::decodeFile(const std::string& bytes, std::string& json) {
  if (bytes.size() < 4) return false;
  const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(getLittleEndian(bytes, 0, 4)));
  // The length comes from the file, so it is checked before it is used as an index: it must not be
  // negative, and the text plus its 8-byte sum must fit in what follows. Bytes after the sum are
  // ignored.
  if (length < 0 || bytes.size() - 4 < static_cast<std::size_t>(length) + 8) return false;
  std::uint64_t sum = 0;
  for (std::size_t i = 4; i < 4 + static_cast<std::size_t>(length); ++i) {
    sum += static_cast<unsigned char>(bytes[i]);
  }
  if (getLittleEndian(bytes, 4 + static_cast<std::size_t>(length), 8) != sum) return false;
  // The repair comes after the sum check because the sum covers the raw bytes, which decodeUtf8()
  // may change. On every failure `json` is left as it was.
  json = decodeUtf8(bytes.substr(4, static_cast<std::size_t>(length)));
  return true;
}

// Returns true only when the new bytes are stored; otherwise _lastSaveError says why. It relies on
// _lastSaveResult still holding the outcome of the previous save, so save() must update that only
// after this call.
bool PlayerInfo::writeFile(const std::string& bytes) {
  if (_damagedFileInTheWay) {
    // The file that did not load may still hold the player's progress (one bad byte);
    // it is never written over, only moved aside once.
    const std::optional<std::string> copy = DataFolder::keepAside(SAVE_FILE);
    // Without a copy, writing is refused only while the damaged file is still there. If it has
    // gone in the meantime, there is nothing left to protect and the write goes ahead.
    if (!copy && DataFolder::exists(SAVE_FILE)) {
      _lastSaveError = "the profile is not saved over the damaged file it could not keep aside";
      if (_lastSaveResult != SaveResult::FAILED) Log::warning(_lastSaveError);
      return false;
    }
    // Cleared before the write below, so if that write fails, the next save does not try to move a
    // file aside again.
    _damagedFileInTheWay = false;
    if (copy) {
      _keptDamagedCopy = *copy;
      Log::warning("the profile file could not be read; it was kept as '" + DataFolder::fullPath(*copy) + "'");
      GameManager::Instance().playerNotices.add(PlayerNotices::Kind::PROFILE_KEPT_ASIDE, *copy);
    }
  }
  std::string whyNot;
  if (DataFolder::write(SAVE_FILE, bytes, whyNot)) return true;
  _lastSaveError = whyNot;
  // Every setter saves: a full disk is logged when it starts failing, not at each call.
  if (_lastSaveResult != SaveResult::FAILED) Log::warning(whyNot + "; the last saved profile is kept");
  return false;
}

// Serialises once and uses the same text for the file and the cloud, so both carry the same
// version. With nothing changed it returns before either.
void PlayerInfo::save() {
  if (!_isDirty) return;
  const std::string json = getJsonSaveData();
  PlayerNotices& notices = GameManager::Instance().playerNotices;
  if (writeFile(encodeFile(json))) {
    _lastSaveResult = SaveResult::SAVED;
    _lastSaveError.clear();
    notices.clear(PlayerNotices::Kind::PROFILE_NOT_SAVED);  // the file holds everything again
  } else {
    // The old file is intact; the next save tries again with everything in it.
    _lastSaveResult = SaveResult::FAILED;
    notices.add(PlayerNotices::Kind::PROFILE_NOT_SAVED);
  }
  // Runs after a failed write too, so progress can still reach the cloud when the disk is full.
  saveCloud(json);
}

// Remembers whether an unusable file is present, because the first writeFile() must move it aside
// before writing.
PlayerInfo::LoadSource PlayerInfo::load() {
  _lastLoadSource = readFile();
  _damagedFileInTheWay = _lastLoadSource == LoadSource::DAMAGED;
  return _lastLoadSource;
}

PlayerInfo::LoadSource PlayerInfo::readFile() {
  const auto bytes = DataFolder::read(SAVE_FILE);
  // A file that exists but cannot be read counts as damaged, not as missing; as FRESH it would be
  // overwritten by the next save.
  if (!bytes) return DataFolder::exists(SAVE_FILE) ? LoadSource::DAMAGED : LoadSource::FRESH;
  std::string json;
  if (!decodeFile(*bytes, json)) {
    Log::debug("the profile file is damaged and is not used");
    return LoadSource::DAMAGED;
  }
  // A correct sum is not enough: text that is not a JSON object, or whose version is below the one
  // in memory, is also reported as DAMAGED.
  return jsonParse(json) ? LoadSource::FILE : LoadSource::DAMAGED;
}

void PlayerInfo::saveCloud(const std::string& jsonData) {
  // While cloud saving is not allowed, _isCloud stays set, so the pending change goes out with a
  // later save.
  if (!_isCloud || !GameManager::Instance().isCloudSaveAble) return;
  _isCloud = false;
  // An empty argument makes a new serialisation, which raises the version once more.
  const std::string text = jsonData.empty() ? getJsonSaveData() : jsonData;
  Adapter::Instance().send(MESSAGE::SAVE_SAVEDGAME, text);
}

// Sets both conditions that saveCloud() tests. Nothing here turns isCloudSaveAble off again, and
// the file itself is not written.
void PlayerInfo::saveCloudForce() {
  _isCloud = true;
  GameManager::Instance().isCloudSaveAble = true;
  saveCloud("");
}

bool PlayerInfo::jsonParse(const std::string& json) {
  if (json.empty()) return false;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // is refused by the next line.
  const ordered_json document = ordered_json::parse(json, nullptr, false);
  if (!document.is_object()) return false;
  const int version = readInt(document, "save_version", 0);
  // Equal versions are accepted: with ours at 8, a copy at 7 is refused and one at 8 is applied.
  // All refusals come before the first assignment, so a false result leaves the profile untouched.
  if (version < _saveVersion) return false;  // an older copy never replaces a newer one

  // From here on nothing can refuse the text. Each missing or unusable member gets the start value
  // that player_info.h gives its field, not the value now in memory; the defaults stand in both
  // places and have to be kept in step.
  _saveVersion = version;
  _isAgreeInfo = readBool(document, "agree_info", false);
  _isSound = readBool(document, "sound", true);
  if (muteHook) muteHook(!_isSound);
  _controlType = readChoice(document, "controlType", 0, 0, 1);
  _isControlTouchTutorial = readBool(document, "controlTouchTutorial", false);
  _isControlTouchAlert = readBool(document, "controlTouchAlert", true);
  // Diamonds and gold are read without the lower bound of readCount(), so a stored negative
  // balance stays negative.
  _diamond = readInt(document, "diamond", 0);
  _gold = readInt64(document, "gold", 5000, std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::int64_t>::max());
  _equipBall = readChoice(document, "equip_ball", 0, 0, ConstantData::BALL_PRODUCT_COUNT - 1);
  const std::vector<int> owned = parsePieces(readString(document, "owned_ball"), _ownedBall.size());
  for (std::size_t i = 0; i < _ownedBall.size(); ++i) _ownedBall[i] = owned[i] == 1;
  // Set after the loop so that it wins over whatever the text says: the first ball is owned even
  // when the list is absent or starts with 0.
  _ownedBall[0] = true;
  // Listeners run here, before the members below are read, so they should rely on the amount
  // passed to them rather than on other profile values.
  diamondDelegate(_diamond);
  goldDelegate(_gold);
  _uuid = readString(document, "uuid");
  _isFirstTime = readBool(document, "first_time", true);
  _reviewGamePlayCount = readCount(document, "review_game_play_count", 0);
  _reviewVisibleCount = readCount(document, "review_visible_count", 2);
  _attendanceDay = readCount(document, "attendance_day", 0);
  _itemSizeUp = readCount(document, "item_sizeup", 2);
  _itemBonusPin = readCount(document, "item_bonusPin", 2);
  _itemNoGutter = readCount(document, "item_nogutter", 2);
  _itemTwinBall = readCount(document, "item_twinball", 2);
  _itemGhostBall = readCount(document, "item_ghostball", 2);
  // Progress is capped at the last stage, so a larger stored level cannot point past the per-stage
  // arrays.
  _clearLevel = readCount(document, "clear_level", 0, ConstantData::MAX_STAGE);
  _clearBonusLevel = readCount(document, "clear_bonus_level", 0, ConstantData::MAX_STAGE);
  _bonusRewardLevel = readCount(document, "bonus_reward_level", 0, ConstantData::MAX_STAGE);
  _clearGrade = parsePieces(readString(document, "clear_grade"), ConstantData::MAX_STAGE);
  _bestScore = parsePieces(readString(document, "best_score"), ConstantData::MAX_STAGE);
  // A grade is 0..3 stars or 4 for a perfect game, a score never below 0; anything else
  // is damage and counts as no result for that stage.
  for (int& grade : _clearGrade) grade = grade >= 0 && grade <= ConstantData::MAX_GRADE ? grade : 0;
  for (int& score : _bestScore) score = std::max(score, 0);
  // Both arrays were just replaced. Without this, the next save would write the texts of the
  // previous profile back over the values read here.
  _clearGradeTextValid = false;
  _bestScoreTextValid = false;
  _win = readCount(document, "win", 0);
  _draw = readCount(document, "draw", 0);
  _lose = readCount(document, "lose", 0);
  _multiTotalScore = readCount(document, "multi_total_score", 0);
  _multiBestScore = readCount(document, "multi_best_score", 0);
  _multiStrikeCount = readCount(document, "multi_strike", 0);
  _multiSpareCount = readCount(document, "multi_spare", 0);
  _multiPerfectCount = readCount(document, "multi_perfect", 0);
  _stageStrikeCount = readCount(document, "stage_strike", 0);
  _stageSpareCount = readCount(document, "stage_spare", 0);
  _stagePerfectCount = readCount(document, "stage_perfect", 0);
  _achiStar600 = readBool(document, "achi_star_600", false);
  _achiStar900 = readBool(document, "achi_star_900", false);
  _achiStar1200 = readBool(document, "achi_star_1200", false);
  _achiChip100m = readBool(document, "achi_chip_100m", false);
  _achiChip5b = readBool(document, "achi_chip_5b", false);
  _achiWin500 = readBool(document, "achi_win_500", false);
  _achiLose100 = readBool(document, "achi_lose_100", false);
  _achiStrike1000 = readBool(document, "achi_strike_1000", false);
  _achiSpare1000 = readBool(document, "achi_spare_1000", false);
  _achiPerfect1000 = readBool(document, "achi_perfect_1000", false);
  _isFirstIngame = readBool(document, "first_ingame", true);
  for (int i = 0; i < ConstantData::INAPP_COOLDOWN_COUNT; ++i) {
    const auto time = DateTime::parse(readString(document, kCooldownKeys[i]));
    // A missing or unreadable time becomes the minimum date-time, the same value
    // getInappCooldown() gives for a cooldown that was never set.
    _inappCooldown[static_cast<std::size_t>(i)] = time.value_or(DateTime::minValue());
  }
  return true;
}
