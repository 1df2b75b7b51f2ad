// Reading and writing the spare practice's counters.
#include "profile/practice_record.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr int PIN_COUNT = 10;

std::optional<PracticeRecord> gInstance;

/// The mask of a list of pin numbers 1..10, each at most once; nothing otherwise.
std::optional<int> maskOfPins(const Json& pins) {
  // An empty list is refused here, so a returned mask is never 0. The upper bound stops an
  // overlong list before its pins are looked at.
  if (!pins.is_array() || pins.empty() || pins.size() > PIN_COUNT) return std::nullopt;
  int mask = 0;
  for (const Json& pin : pins) {
    if (!pin.is_number_integer()) return std::nullopt;
    const long long number = pin.get<long long>();
    // The range is checked on the wide value, before the shift below, which therefore moves by 0
    // to 9 places.
    if (number < 1 || number > PIN_COUNT) return std::nullopt;
    // Pin 1 is bit 0 and pin 10 is bit 9, so the list 7, 10 gives 64 + 512 = 576.
    const int bit = 1 << (number - 1);
    if ((mask & bit) != 0) return std::nullopt;
    mask |= bit;
  }
  return mask;
}

// The inverse of maskOfPins(): 576 gives 7, 10. Pins come out in ascending order whatever order
// they were read in.
Json pinsOfMask(int mask) {
  Json pins = Json::array();
  for (int pin = 1; pin <= PIN_COUNT; ++pin) {
    if ((mask >> (pin - 1)) & 1) pins.push_back(pin);
  }
  return pins;
}

std::optional<int> readCount(const Json& entry, const char* key) {
  // A missing counter reads as 0, but one that is present and unusable gives nothing, which makes
  // readEntry() refuse the whole entry.
  if (!entry.contains(key)) return 0;
  const Json& value = entry[key];
  if (!value.is_number_integer()) return std::nullopt;
  const long long count = value.get<long long>();
  if (count < 0 || count > PracticeRecord::MAX_COUNT) return std::nullopt;
  return static_cast<int>(count);
}

/// One entry of the file, or nothing (with the reason) when it cannot be taken.
std::optional<std::pair<int, PracticeRecord::Tally>> readEntry(const Json& entry, std::string& whyNot) {
  if (!entry.is_object()) {
    whyNot = "an entry is not an object";
    return std::nullopt;
  }
  const std::optional<int> mask = entry.contains("pins") ? maskOfPins(entry["pins"]) : std::nullopt;
  // maskOfPins() accepts all ten pins (1023); isLeave() is what turns that full rack away.
  if (!mask || !PracticeRecord::isLeave(*mask)) {
    whyNot = "an entry's 'pins' is not a list of different pins 1 to 10 leaving some standing";
    return std::nullopt;
  }
  const std::optional<int> made = readCount(entry, "made");
  const std::optional<int> missed = readCount(entry, "missed");
  if (!made || !missed) {
    whyNot = "an entry's 'made' or 'missed' is not a whole number from 0 to " + std::to_string(PracticeRecord::MAX_COUNT);
    return std::nullopt;
  }
  return std::make_pair(*mask, PracticeRecord::Tally{*made, *missed});
}

// Stays at MAX_COUNT once reached, so a saved counter always passes the range check in
// readCount().
int addOne(int count) { return count < PracticeRecord::MAX_COUNT ? count + 1 : count; }
}  // namespace

PracticeRecord& PracticeRecord::Instance() {
  if (!gInstance) gInstance = load();
  return *gInstance;
}

// Assigns into the same global, so once Instance() has been called, references it handed out stay
// valid and see the reloaded counters.
void PracticeRecord::reload() { gInstance = load(); }

bool PracticeRecord::isLeave(int leave) { return leave > 0 && leave < FULL_RACK; }

std::optional<PracticeRecord> PracticeRecord::parse(std::string_view text, std::vector<std::string>& problems) {
  // With exceptions switched off, a syntax error comes back as a discarded value instead of being
  // thrown.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  if (!json.contains("format") || !json["format"].is_number_integer() || json["format"].get<long long>() != FORMAT) {
    return std::nullopt;
  }
  PracticeRecord record;
  // No "leaves" key means an empty record, while a "leaves" that is not a list makes the whole
  // text count as damaged.
  if (!json.contains("leaves")) return record;
  if (!json["leaves"].is_array()) return std::nullopt;
  for (const Json& entry : json["leaves"]) {
    std::string whyNot;
    const auto taken = readEntry(entry, whyNot);
    if (!taken) {
      problems.push_back(whyNot);
    } else if (record._leaves.contains(taken->first)) {
      problems.push_back("a leave is listed twice; the first is kept");
    } else {
      record._leaves.emplace(*taken);
    }
  }
  return record;
}

std::string PracticeRecord::serialize() const {
  // The map is walked in ascending mask order and the JSON type keeps keys as inserted, so equal
  // counters always give the same text.
  Json leaves = Json::array();
  for (const auto& [leave, tally] : _leaves) {
    leaves.push_back(Json{{"pins", pinsOfMask(leave)}, {"made", tally.made}, {"missed", tally.missed}});
  }
  Json json = Json::object();
  json["format"] = FORMAT;
  json["leaves"] = leaves;
  return json.dump(2) + "\n";
}

PracticeRecord PracticeRecord::load() {
  const std::optional<std::string> text = DataFolder::read(FILE_NAME);
  if (!text) return {};
  std::vector<std::string> problems;
  std::optional<PracticeRecord> record = parse(*text, problems);
  if (!record) {
    // Must happen before play goes on: the next record() saves under the same file name.
    const std::optional<std::string> aside = DataFolder::keepAside(FILE_NAME);
    Log::warning(std::string("the practice file is damaged; practice starts with no makes or misses") +
                 (aside ? " (the damaged file is kept as " + *aside + ")" : ""));
    return {};
  }
  if (!problems.empty()) {
    Log::warning("practice file: " + std::to_string(problems.size()) + " entries left out (first: " + problems.front() +
                 ")");
  }
  return std::move(*record);
}

bool PracticeRecord::save() const { return DataFolder::write(FILE_NAME, serialize()); }

void PracticeRecord::record(int leave, bool made) {
  if (!isLeave(leave)) return;
  // Creates a zero tally on the first attempt at this leave.
  Tally& counts = _leaves[leave];
  if (made) counts.made = addOne(counts.made);
  else counts.missed = addOne(counts.missed);
  save();
}

PracticeRecord::Tally PracticeRecord::tally(int leave) const {
  // Looks up with find() rather than [], so asking about an unpractised leave adds no entry to the
  // file.
  const auto found = _leaves.find(leave);
  return found != _leaves.end() ? found->second : Tally{};
}

std::optional<int> PracticeRecord::mostMissed(const std::vector<int>& candidates) const {
  std::optional<int> best;
  int bestMisses = 0;
  for (int leave : candidates) {
    const int misses = tally(leave).missed;
    // Strictly greater, so the earlier candidate wins a tie and a leave with no misses is never
    // chosen: misses of 0, 3, 3 pick the second candidate.
    if (misses > bestMisses) {
      best = leave;
      bestMisses = misses;
    }
  }
  return best;
}
