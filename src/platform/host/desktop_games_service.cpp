/*
 * Keeps one player's achievements, step counts and scores in memory and mirrors them to a JSON
 * file. Public calls that touch the record load it first through ensureLoaded; reports then need a
 * sign-in and a non-empty id. Reports can only raise what is held, and one that changes something
 * rewrites the whole file through store. The outcome reaches the caller through finish before the
 * reporting method returns.
 */
#include "platform/host/desktop_games_service.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"

using ordered_json = nlohmann::ordered_json;

DesktopGamesService::DesktopGamesService(std::string file, std::map<std::string, int> totalSteps)
    : _file(std::move(file)), _totalSteps(std::move(totalSteps)) {}

// The callback is optional; calling an empty std::function would throw.
void DesktopGamesService::finish(const Result& done, bool success) {
  if (done) done(success);
}

void DesktopGamesService::ensureLoaded() {
  if (!_loaded) reload();
}

// Replaces the record held in memory but leaves _signedIn alone, so a running session survives a
// reload.
void DesktopGamesService::reload() {
  // Set before the file is read, so a missing file is not tried again on each access, and a
  // keptAside handler that queries the service does not start a second load.
  _loaded = true;
  _signedOut = false;
  _achievements.clear();
  _leaderboards.clear();
  const auto text = DataFolder::read(_file);
  if (!text) return;
  // With exceptions turned off, broken JSON yields a discarded value, which fails the is_object
  // test just like valid JSON of another kind.
  const ordered_json record = ordered_json::parse(*text, nullptr, false);
  if (!record.is_object()) {
    // The damaged record may still hold what the player earned: it is kept, not written over.
    const std::optional<std::string> copy = DataFolder::keepAside(_file);
    Log::warning("desktop games service: '" + _file + "' is unreadable; starting an empty record" +
                 (copy ? ", the old one kept as '" + *copy + "'" : ""));
    if (copy && keptAside) keptAside(*copy);
    return;
  }
  // From here on, a member that is missing or of the wrong type is skipped and keeps its default,
  // so one bad entry does not cost the rest of the record.
  if (auto it = record.find("signed_out"); it != record.end() && it->is_boolean()) {
    _signedOut = it->get<bool>();
  }
  if (auto it = record.find("achievements"); it != record.end() && it->is_object()) {
    for (const auto& [id, value] : it->items()) {
      if (!value.is_object()) continue;
      Achievement achievement;
      if (auto u = value.find("unlocked"); u != value.end() && u->is_boolean()) {
        achievement.unlocked = u->get<bool>();
      }
      if (auto s = value.find("steps"); s != value.end() && s->is_number_integer()) {
        const auto steps = s->get<std::int64_t>();
        // Clamped before narrowing to int: -5 becomes 0 and 3000000000 becomes INT32_MAX.
        achievement.steps = steps < 0 ? 0 : (steps > INT32_MAX ? INT32_MAX : static_cast<int>(steps));
      }
      _achievements[id] = achievement;
    }
  }
  if (auto it = record.find("leaderboards"); it != record.end() && it->is_object()) {
    for (const auto& [id, value] : it->items()) {
      if (value.is_number_integer()) _leaderboards[id] = value.get<std::int64_t>();
    }
  }
}

// Writes the full record from memory, so members of the file that reload does not know are lost at
// the next store. False means the write failed; the change stays in memory.
bool DesktopGamesService::store() {
  ordered_json record = ordered_json::object();
  record["signed_out"] = _signedOut;
  ordered_json achievements = ordered_json::object();
  for (const auto& [id, achievement] : _achievements) {
    achievements[id] = {{"unlocked", achievement.unlocked}, {"steps", achievement.steps}};
  }
  record["achievements"] = std::move(achievements);
  ordered_json leaderboards = ordered_json::object();
  for (const auto& [id, score] : _leaderboards) leaderboards[id] = score;
  record["leaderboards"] = std::move(leaderboards);
  // The replace handler substitutes invalid UTF-8 in an id; the default handler would throw from
  // dump.
  if (!DataFolder::write(_file, record.dump(-1, ' ', false, ordered_json::error_handler_t::replace))) {
    Log::warning("desktop games service: the record was not stored");
    return false;
  }
  return true;
}

// A silent attempt fails after a remembered sign-out, while an explicit one clears that mark. The
// file is written only when the mark changes, so ordinary sign-ins cause no write.
void DesktopGamesService::authenticate(bool silent, Result done) {
  ensureLoaded();
  if (silent && _signedOut) {
    finish(done, false);  // the player signed out; only a request signs in again
    return;
  }
  _signedIn = true;
  if (_signedOut) {
    _signedOut = false;
    store();
  }
  finish(done, true);
}

void DesktopGamesService::signOut() {
  ensureLoaded();
  _signedIn = false;
  if (!_signedOut) {
    _signedOut = true;
    store();
  }
}

void DesktopGamesService::showAchievementsUI() {
  Log::info("desktop games service: the achievements are listed by the game's own screens");
}

void DesktopGamesService::showLeaderboardUI() {
  Log::info("desktop games service: the leaderboards are listed by the game's own screens");
}

void DesktopGamesService::reportProgress(const std::string& achievementId, double percent,
                                         Result done) {
  ensureLoaded();
  if (!_signedIn || achievementId.empty()) {
    finish(done, false);
    return;
  }
  // operator[] creates a locked entry with 0 steps for a new id, even when percent is below 100.
  // Such an entry shows up in achievements() at once and reaches the file with the next store.
  Achievement& achievement = _achievements[achievementId];
  // Partial progress is not recorded but still reports success, as does repeating an unlock.
  const bool changed = percent >= 100.0 && !achievement.unlocked;
  if (changed) achievement.unlocked = true;
  finish(done, changed ? store() : true);
}

// Steps are an absolute count that never goes down: with 7 held, a report of 5 changes nothing and
// 10 sets 10.
void DesktopGamesService::setStepsAtLeast(const std::string& achievementId, int steps, Result done) {
  ensureLoaded();
  if (!_signedIn || achievementId.empty()) {
    finish(done, false);
    return;
  }
  Achievement& achievement = _achievements[achievementId];
  bool changed = false;
  if (steps > achievement.steps) {
    achievement.steps = steps;
    changed = true;
  }
  // Checked even when the count did not rise, so a record whose steps already meet the total is
  // unlocked by the next report. Ids without an entry in _totalSteps are never unlocked here.
  if (auto total = _totalSteps.find(achievementId);
      total != _totalSteps.end() && achievement.steps >= total->second && !achievement.unlocked) {
    achievement.unlocked = true;
    changed = true;
  }
  finish(done, changed ? store() : true);
}

void DesktopGamesService::reportScore(const std::string& leaderboardId, std::int64_t score,
                                      Result done) {
  ensureLoaded();
  if (!_signedIn || leaderboardId.empty()) {
    finish(done, false);
    return;
  }
  auto it = _leaderboards.find(leaderboardId);
  // The first score counts as better whatever its value, so a negative one is stored; after that
  // only a strictly higher score replaces it.
  const bool better = it == _leaderboards.end() || score > it->second;
  if (better) _leaderboards[leaderboardId] = score;
  finish(done, better ? store() : true);
}

const std::map<std::string, DesktopGamesService::Achievement>& DesktopGamesService::achievements() {
  ensureLoaded();
  return _achievements;
}

const std::map<std::string, std::int64_t>& DesktopGamesService::leaderboards() {
  ensureLoaded();
  return _leaderboards;
}

bool DesktopGamesService::isUnlocked(const std::string& achievementId) {
  ensureLoaded();
  // find is used instead of operator[] so that asking about an unknown id adds no entry to the
  // record.
  auto it = _achievements.find(achievementId);
  return it != _achievements.end() && it->second.unlocked;
}

int DesktopGamesService::steps(const std::string& achievementId) {
  ensureLoaded();
  auto it = _achievements.find(achievementId);
  return it == _achievements.end() ? 0 : it->second.steps;
}

std::int64_t DesktopGamesService::bestScore(const std::string& leaderboardId) {
  ensureLoaded();
  auto it = _leaderboards.find(leaderboardId);
  return it == _leaderboards.end() ? 0 : it->second;
}
