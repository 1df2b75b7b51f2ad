// Writing and reading resume snapshots.
#include "match/temp_data.h"

#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"

namespace {

// Appends values to a growing byte string, lowest byte first. BlockReader undoes each put with the
// matching get, so the two must change together.
class BlockWriter {
 public:
  void putInt(std::int32_t value) {
    // Shifting the unsigned form gives negative values a plain bit pattern too; 300 becomes the
    // bytes 44, 1, 0, 0.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
  }
  void putBool(bool value) { _bytes.push_back(value ? 1 : 0); }
  // The count goes first so the reader knows where the list ends. Records are written frame first,
  // which is not the member order of Score.
  void putScores(const ScoreList& scores) {
    putInt(static_cast<std::int32_t>(scores.size()));
    for (const Score& score : scores) {
      putInt(score.frame);
      putInt(score.round);
      putInt(score.pinCount);
      putInt(score.bonusScore);
    }
  }
  const std::string& bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

// Walks a block it does not own, so the bytes must outlive the reader. A failure sticks: later
// gets return 0 or false without moving, which lets decode read every field and test ok() once at
// the end.
class BlockReader {
 public:
  explicit BlockReader(std::string_view block) : _block(block) {}
  bool ok() const { return _ok; }
  std::int32_t getInt() {
    if (!take(4)) return 0;
    std::uint32_t bits = 0;
    // take has already moved _at past the four bytes, hence the - 4. The unsigned char cast stops
    // bytes of 128 and up from being sign-extended into the higher bits.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(_block[_at - 4 + static_cast<std::size_t>(i)])) << (8 * i);
    return static_cast<std::int32_t>(bits);
  }
  bool getBool() { return take(1) && _block[_at - 1] != 0; }
  void getScores(ScoreList& scores) {
    // A failed read gives 0 here, so the list simply stays empty and the failure remains recorded.
    const std::int32_t count = getInt();
    // Each record is 16 bytes; a count the block cannot hold is damage, not a list.
    if (count < 0 || static_cast<std::size_t>(count) > (_block.size() - _at) / 16) {
      _ok = false;
      return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
      Score score;
      score.frame = getInt();
      score.round = getInt();
      score.pinCount = getInt();
      score.bonusScore = getInt();
      scores.push_back(score);
    }
  }

 private:
  // _at never passes the block's end, so the subtraction cannot wrap, and comparing what is left
  // avoids overflow in _at + count.
  bool take(std::size_t count) {
    if (!_ok || _block.size() - _at < count) {
      _ok = false;
      return false;
    }
    _at += count;
    return true;
  }
  std::string_view _block;
  std::size_t _at = 0;
  bool _ok = true;
};

// The zero padding of a block adds nothing to this sum.
std::int64_t checksum(std::string_view block) {
  std::int64_t sum = 0;
  for (unsigned char byte : block) sum += byte;
  return sum;
}

// Needs at least 8 bytes; decode makes sure of that before calling.
std::int64_t readInt64(std::string_view bytes) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])) << (8 * i);
  return static_cast<std::int64_t>(bits);
}

/// Logs the refusal in its usual words, naming the file when there is one.
std::optional<TempData> invalid(const std::string& source) {
  Log::error(source.empty() ? std::string(TempData::INVALID_MESSAGE) : std::string(TempData::INVALID_MESSAGE) + ": " + source);
  return std::nullopt;
}

}  // namespace

// The order of the puts is the file format, and decode must read in exactly the same order.
std::string TempData::encode() const {
  BlockWriter w;
  w.putInt(level);
  w.putBool(isBonusStage);
  w.putInt(bgType);
  w.putInt(laneType);
  w.putScores(myScore);
  w.putInt(myBonusScore);
  w.putScores(enemyScore);
  w.putInt(enemyBonusScore);
  for (int value : {itemFlags, continueCount, currentFrame, defaultMaxFrame, currentMaxFrame, currentTurn,
                    currentRound, mySpareChains, myStrikeChains, myStrikeCount, enemySpareChains,
                    enemyStrikeChains, enemyStrikeCount, currentPlayer, enemyBallType}) {
    w.putInt(value);
  }
  std::string block = w.bytes();
  // The fields take 89 bytes plus 16 per ball of both sides: 10 balls make 249 and fit in 256, 11
  // make 265 and need 512.
  std::size_t size = MIN_BLOCK_SIZE;
  while (size < block.size()) size *= 2;
  block.resize(size, '\0');

  std::string file;
  BlockWriter header;
  header.putInt(static_cast<std::int32_t>(size));
  file = header.bytes() + block;
  // Summed after the padding, over the block alone; the length in front is not covered.
  const auto sum = static_cast<std::uint64_t>(checksum(block));
  for (int shift = 0; shift < 64; shift += 8) file.push_back(static_cast<char>((sum >> shift) & 0xFF));
  return file;
}

std::optional<TempData> TempData::decode(std::string_view bytes, const std::string& source) {
  if (bytes.size() < 4) return invalid(source);
  BlockReader header(bytes.substr(0, 4));
  const std::int32_t length = header.getInt();
  // The tests run in this order so that the last subtraction cannot wrap: the length must first
  // fit behind its own 4 bytes, then 8 more must remain for the checksum. Bytes after those are
  // ignored.
  if (length < 0 || static_cast<std::size_t>(length) > bytes.size() - 4 ||
      bytes.size() - 4 - static_cast<std::size_t>(length) < 8) {
    return invalid(source);
  }
  const std::string_view block = bytes.substr(4, static_cast<std::size_t>(length));
  // Checked before any field is read, so a damaged block is normally refused without being parsed.
  if (checksum(block) != readInt64(bytes.substr(4 + block.size(), 8))) return invalid(source);

  TempData d;
  BlockReader r(block);
  d.level = r.getInt();
  d.isBonusStage = r.getBool();
  d.bgType = r.getInt();
  d.laneType = r.getInt();
  r.getScores(d.myScore);
  d.myBonusScore = r.getInt();
  r.getScores(d.enemyScore);
  d.enemyBonusScore = r.getInt();
  // Pointers let one loop fill the fields; their order repeats the list in encode.
  for (int* field : {&d.itemFlags, &d.continueCount, &d.currentFrame, &d.defaultMaxFrame, &d.currentMaxFrame,
                     &d.currentTurn, &d.currentRound, &d.mySpareChains, &d.myStrikeChains, &d.myStrikeCount,
                     &d.enemySpareChains, &d.enemyStrikeChains, &d.enemyStrikeCount, &d.currentPlayer,
                     &d.enemyBallType}) {
    *field = r.getInt();
  }
  if (!r.ok()) return invalid(source);  // the block ends inside the fields
  // Only the form has been checked by now. Whether the values make sense for a match is decided by
  // SnapshotRules::brokenRule.
  return d;
}

bool TempData::write(const std::string& name) const { return DataFolder::write(name, encode()); }

bool TempData::write(const std::string& name, std::string& whyNot) const {
  return DataFolder::write(name, encode(), whyNot);
}

std::optional<TempData> TempData::read(const std::string& name) {
  const std::optional<std::string> bytes = DataFolder::read(name);
  if (!bytes) return std::nullopt;
  // The full path serves only the log line of a refusal.
  return decode(*bytes, DataFolder::fullPath(name));
}

std::optional<TempData> TempData::readPath(const std::string& path) {
  // Binary mode keeps the bytes as stored; newline translation on some platforms would change the
  // length and the sum.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file leaves the string empty, and decode refuses it as shorter than 4 bytes.
  bytes << in.rdbuf();
  return decode(bytes.str(), path);
}
