// bowling-sim profile: the player's profile as the game loads it, for support.
//
//   bowling-sim profile show [--data-dir D] [--json]
//   bowling-sim profile set KEY VALUE [--data-dir D] [--json]
//
// "show" loads the profile as the game does at start-up and prints every stored value
// under its file key (with --json: {"source": "file"|"fresh"|"damaged", "profile":
// {...}}), without raising save_version. "set" changes one stored value, named by its
// file key, through its setter, so the setter's rule applies and the file is saved as
// the game saves it. Array entries are named with an index: owned_ball[3] 1,
// clear_grade[12] 3, best_score[12] 180.
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/resources/data_folder.h"
#include "profile/player_info.h"
#include "sim/held_log.h"
#include "sim/sim_command.h"
#include "sim/whole_number.h"

namespace {

using ordered_json = nlohmann::ordered_json;

// FRESH leaves the switch and shares the final return, which also serves a value outside the
// cases.
const char* sourceName(PlayerInfo::LoadSource source) {
  switch (source) {
    case PlayerInfo::LoadSource::FILE: return "file";
    case PlayerInfo::LoadSource::DAMAGED: return "damaged";
    case PlayerInfo::LoadSource::FRESH: break;
  }
  return "fresh";
}


// Matches these exact lower-case words, so "True" or "yes" gives nothing and the caller reports
// the error.
std::optional<bool> parseBool(const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

/// "name[12]" -> ("name", 12).
bool splitIndexed(const std::string& key, std::string& name, long long& index) {
  const auto open = key.find('[');
  // An empty key has no bracket, so the test stops before back() is called on an empty string.
  if (open == std::string::npos || key.back() != ']') return false;
  // name is written even if the number then fails to parse, so a caller may rely on it only after
  // a true result.
  name = key.substr(0, open);
  // In "owned_ball[3]" the bracket is at 10 and the length is 13, so the number is the 13 - 10 - 2
  // = 1 character from position 11. The int range lets callers cast the index to int without loss;
  // limits that depend on the key are left to them.
  const auto parsed = parseWholeNumber(key.substr(open + 1, key.size() - open - 2),
                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!parsed) return false;
  index = *parsed;
  return true;
}

// positional keeps the order typed: entry 0 is the action, and for "set" entry 1 is the key and
// entry 2 the value.
struct Options {
  std::string dataDir;
  bool json = false;
  std::vector<std::string> positional;
};

// Flags may stand before, between or after the plain words. How many plain words there must be is
// left to show() and set(), which need one and three.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      options.json = true;
    } else if (args[i] == "--data-dir") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    } else {
      // Only a leading "--" marks an option, so a negative number such as -5 ends up here and can
      // be the VALUE of "set".
      options.positional.push_back(args[i]);
    }
  }
  return options;
}

/// The current value of a key as JSON (from the stored values).
ordered_json valueOf(const PlayerInfo& profile, const std::string& key) {
  // Parses the whole stored profile to get one value, in the same form that "show" reads. at()
  // throws when the key is missing, so each key in setters() must also be one that
  // storedValuesJson() writes.
  const ordered_json values = ordered_json::parse(profile.storedValuesJson());
  return values.at(key);
}

// Prints the keys in their stored order, which ordered_json keeps. The three array keys are
// condensed through the profile's getters, since a dump of them would bury the few entries of
// interest; the other values are printed as raw JSON.
void printListing(const PlayerInfo& profile) {
  const ordered_json values = ordered_json::parse(profile.storedValuesJson());
  std::printf("source: %s\n", sourceName(profile.lastLoadSource()));
  for (const auto& [key, value] : values.items()) {
    if (key == "owned_ball") {
      std::string owned;
      for (int i = 0; i < ConstantData::BALL_PRODUCT_COUNT; ++i) {
        if (profile.isOwnedBall(i)) owned += (owned.empty() ? "" : " ") + std::to_string(i);
      }
      std::printf("  %-24s balls %s\n", key.c_str(), owned.c_str());
    } else if (key == "clear_grade" || key == "best_score") {
      const bool grades = key == "clear_grade";
      std::string entries;
      int count = 0;
      for (int stage = 1; stage <= ConstantData::MAX_STAGE; ++stage) {
        const int v = grades ? profile.getClearGrade(stage) : profile.getBestScore(stage);
        // Stages at 0 are left out of both the count and the list. With grade 3 on stage 12 as the
        // only entry, the line ends in "1 stage(s) (stage:value) 12:3".
        if (v == 0) continue;
        ++count;
        entries += " " + std::to_string(stage) + ":" + std::to_string(v);
      }
      std::printf("  %-24s %d stage(s)%s%s\n", key.c_str(), count, count > 0 ? " (stage:value)" : "",
                  entries.c_str());
    } else {
      std::printf("  %-24s %s\n", key.c_str(), value.dump().c_str());
    }
  }
  std::printf("  %-24s %d\n", "(total stars)", profile.totalStar());
}

int show(const Options& options) {
  // The action word itself is the one positional argument allowed; anything after it is refused
  // before the profile is loaded.
  if (options.positional.size() != 1) return SimCommand::usageError("usage: profile show [--data-dir D] [--json]");
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.load();
  if (options.json) {
    ordered_json out = ordered_json::object();
    out["source"] = sourceName(profile.lastLoadSource());
    out["profile"] = ordered_json::parse(profile.storedValuesJson());
    std::printf("%s\n", out.dump().c_str());
  } else {
    printListing(profile);
  }
  return 0;
}

/// Reads a value; on success gives the call that applies it through the setter.
using Action = std::function<void(PlayerInfo&)>;
using Setter = std::function<std::optional<Action>(const std::string& value, std::string& error)>;

// Splits a change into two steps: the returned Setter checks the text, and the Action it yields
// changes the profile later. This lets set() refuse bad text before it loads anything. The parsed
// value is captured by copy, so the Action does not depend on the text it came from.
Setter boolSetter(void (PlayerInfo::*set)(bool)) {
  return [set](const std::string& value, std::string& error) -> std::optional<Action> {
    const auto parsed = parseBool(value);
    if (!parsed) {
      error = "needs true or false";
      return std::nullopt;
    }
    return Action([set, v = *parsed](PlayerInfo& p) { (p.*set)(v); });
  };
}

// Works as boolSetter() does, with a range check. Without bounds the whole int range is accepted
// and further limits are left to the PlayerInfo setter. Bounds passed in must themselves fit in an
// int, because the checked number is cast to int.
Setter intSetter(void (PlayerInfo::*set)(int), long long low = std::numeric_limits<int>::min(),
                 long long high = std::numeric_limits<int>::max()) {
  return [set, low, high](const std::string& value, std::string& error) -> std::optional<Action> {
    const auto parsed = parseWholeNumber(value, low, high);
    if (!parsed) {
      error = "needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      return std::nullopt;
    }
    return Action([set, v = static_cast<int>(*parsed)](PlayerInfo& p) { (p.*set)(v); });
  };
}

// Maps a plain file key to its Setter; the table is built on the first call and is constant
// afterwards. The array keys are absent because set() handles them by index. A key added here must
// be spelled as in the stored values, since set() reads the value back under the same name.
const std::map<std::string, Setter>& setters() {
  static const std::map<std::string, Setter> table = [] {
    std::map<std::string, Setter> t;
    t["agree_info"] = boolSetter(&PlayerInfo::setAgreeInfo);
    t["sound"] = boolSetter(&PlayerInfo::setSound);
    t["controlType"] = intSetter(&PlayerInfo::setControlType, 0, 1);
    t["controlTouchTutorial"] = boolSetter(&PlayerInfo::setControlTouchTutorial);
    t["controlTouchAlert"] = boolSetter(&PlayerInfo::setControlTouchAlert);
    t["diamond"] = intSetter(&PlayerInfo::setDiamond);
    // Gold is a 64-bit value that the cast in intSetter() could cut short, so this entry parses
    // over the full long long range itself.
    t["gold"] = [](const std::string& value, std::string& error) -> std::optional<Action> {
      const auto parsed = parseWholeNumber(value, std::numeric_limits<long long>::min(),
                                       std::numeric_limits<long long>::max());
      if (!parsed) {
        error = "needs a whole number (64-bit)";
        return std::nullopt;
      }
      return Action([v = *parsed](PlayerInfo& p) { p.setGold(v); });
    };
    // Ball indexes start at 0, hence the count minus one. The level keys further down allow 0 too,
    // but include MAX_STAGE itself.
    t["equip_ball"] = intSetter(&PlayerInfo::setEquipBall, 0, ConstantData::BALL_PRODUCT_COUNT - 1);
    // The text is taken as typed, even when empty, so this Setter has no error to report and
    // leaves that parameter unnamed.
    t["uuid"] = [](const std::string& value, std::string&) -> std::optional<Action> {
      return Action([value](PlayerInfo& p) { p.setUuid(value); });
    };
    t["first_time"] = boolSetter(&PlayerInfo::setFirstTime);
    t["review_game_play_count"] = intSetter(&PlayerInfo::setReviewGamePlayCount);
    t["review_visible_count"] = intSetter(&PlayerInfo::setReviewVisibleCount);
    t["attendance_day"] = intSetter(&PlayerInfo::setAttendanceDay);
    t["item_sizeup"] = intSetter(&PlayerInfo::setItemSizeUp);
    t["item_bonusPin"] = intSetter(&PlayerInfo::setItemBonusPin);
    t["item_nogutter"] = intSetter(&PlayerInfo::setItemNoGutter);
    t["item_twinball"] = intSetter(&PlayerInfo::setItemTwinBall);
    t["item_ghostball"] = intSetter(&PlayerInfo::setItemGhostBall);
    t["clear_level"] = intSetter(&PlayerInfo::setClearLevel, 0, ConstantData::MAX_STAGE);
    t["clear_bonus_level"] = intSetter(&PlayerInfo::setClearBonusLevel, 0, ConstantData::MAX_STAGE);
    t["bonus_reward_level"] = intSetter(&PlayerInfo::setBonusRewardLevel, 0, ConstantData::MAX_STAGE);
    t["win"] = intSetter(&PlayerInfo::setWin);
    t["draw"] = intSetter(&PlayerInfo::setDraw);
    t["lose"] = intSetter(&PlayerInfo::setLose);
    t["multi_total_score"] = intSetter(&PlayerInfo::setMultiTotalScore);
    t["multi_best_score"] = intSetter(&PlayerInfo::setMultiBestScore);
    t["multi_strike"] = intSetter(&PlayerInfo::setMultiStrikeCount);
    t["multi_spare"] = intSetter(&PlayerInfo::setMultiSpareCount);
    t["multi_perfect"] = intSetter(&PlayerInfo::setMultiPerfectCount);
    t["stage_strike"] = intSetter(&PlayerInfo::setStageStrikeCount);
    t["stage_spare"] = intSetter(&PlayerInfo::setStageSpareCount);
    t["stage_perfect"] = intSetter(&PlayerInfo::setStagePerfectCount);
    t["achi_star_600"] = boolSetter(&PlayerInfo::setAchiStar600);
    t["achi_star_900"] = boolSetter(&PlayerInfo::setAchiStar900);
    t["achi_star_1200"] = boolSetter(&PlayerInfo::setAchiStar1200);
    t["achi_chip_100m"] = boolSetter(&PlayerInfo::setAchiChip100m);
    t["achi_chip_5b"] = boolSetter(&PlayerInfo::setAchiChip5b);
    t["achi_win_500"] = boolSetter(&PlayerInfo::setAchiWin500);
    t["achi_lose_100"] = boolSetter(&PlayerInfo::setAchiLose100);
    t["achi_strike_1000"] = boolSetter(&PlayerInfo::setAchiStrike1000);
    t["achi_spare_1000"] = boolSetter(&PlayerInfo::setAchiSpare1000);
    t["achi_perfect_1000"] = boolSetter(&PlayerInfo::setAchiPerfect1000);
    const char* cooldowns[] = {"inapp_cooldown_3000",  "inapp_cooldown_5000",  "inapp_cooldown_10000",
                               "inapp_cooldown_30000", "inapp_cooldown_50000", "inapp_cooldown_100000"};
    // The position in cooldowns is the index handed to setInappCooldown(), so the names must keep
    // that order, and INAPP_COOLDOWN_COUNT must not exceed their number.
    for (int i = 0; i < ConstantData::INAPP_COOLDOWN_COUNT; ++i) {
      // i is captured by copy because the lambda stays in the table after the loop variable is
      // gone.
      t[cooldowns[i]] = [i](const std::string& value, std::string& error) -> std::optional<Action> {
        const auto time = DateTime::parse(value);
        if (!time) {
          error = "needs a date-time such as 2024-05-01T18:30:00";
          return std::nullopt;
        }
        return Action([i, t = *time](PlayerInfo& p) { p.setInappCooldown(i, t); });
      };
    }
    return t;
  }();
  return table;
}

// Checks key and value completely first, leaving one prepared Action in apply. Only then does it
// load the profile, read the value, run the Action and read the value again, so a usage error
// returns without touching the profile. Bad input gives status 2 and a failed save 1; a value that
// stayed the same is not an error.
int set(const Options& options) {
  if (options.positional.size() != 3) {
    return SimCommand::usageError("usage: profile set KEY VALUE [--data-dir D] [--json]");
  }
  const std::string& key = options.positional[1];
  const std::string& value = options.positional[2];
  PlayerInfo& profile = PlayerInfo::Instance();

  // name and index outlive the checks: currentOf() chooses its getter by name. A plain key has no
  // bracket and leaves name empty, which sends currentOf() to valueOf().
  std::string name;
  long long index = 0;
  Action apply;
  if (splitIndexed(key, name, index)) {
    if (name == "owned_ball") {
      if (index < 0 || index >= ConstantData::BALL_PRODUCT_COUNT) return SimCommand::usageError("owned_ball index must be 0..9");
      if (value != "1" && value != "true") {
        return SimCommand::usageError("owned_ball[" + std::to_string(index) + "] can only be set to 1 (a ball is never given back)");
      }
      apply = [index](PlayerInfo& p) { p.setOwnedBall(static_cast<int>(index)); };
    } else if (name == "clear_grade" || name == "best_score") {
      if (index < 1 || index > ConstantData::MAX_STAGE) return SimCommand::usageError(name + " stage must be 1..1000");
      const bool grade = name == "clear_grade";
      // Both upper limits fit in an int, so the cast in the Action below loses nothing.
      const auto parsed = parseWholeNumber(value, 0, grade ? 4 : std::numeric_limits<int>::max());
      if (!parsed) {
        return SimCommand::usageError("'" + key + "' needs a whole number from 0 to " + (grade ? "4" : "2147483647"));
      }
      apply = [index, grade, v = static_cast<int>(*parsed)](PlayerInfo& p) {
        if (grade) p.setClearGrade(static_cast<int>(index), v);
        else p.setBestScore(static_cast<int>(index), v);
      };
    } else {
      return SimCommand::usageError("'" + key + "' is not an indexed profile key (owned_ball[i], clear_grade[stage], best_score[stage])");
    }
  } else {
    // Tested ahead of the table lookup, which would otherwise report these two as unknown keys.
    if (key == "save_version" || key == "first_ingame") {
      return SimCommand::usageError("'" + key + "' has no setter");
    }
    // Reached when an array key comes without an index: "best_score" is answered with the example
    // "best_score[1] 3".
    if (key == "owned_ball" || key == "clear_grade" || key == "best_score") {
      return SimCommand::usageError("'" + key + "' is set one entry at a time, e.g. " + key + "[1] " + (key == "owned_ball" ? "1" : "3"));
    }
    auto it = setters().find(key);
    if (it == setters().end()) return SimCommand::usageError("unknown profile key '" + key + "'");
    std::string error;
    auto action = it->second(value, error);
    // The Setter's text does not name the key, so it is put in front here, as in "'sound' needs
    // true or false".
    if (!action) return SimCommand::usageError("'" + key + "' " + error);
    apply = std::move(*action);
  }
  const std::string& shownKey = key;

  // Created before load() so that lines logged while loading are held too. If set() returns
  // without drop(), the destructor writes them out.
  HeldLog heldLog;  // a failed save is reported below in one line, not with the log's own
  profile.load();
  // Asks the profile and not the typed text, so the second reading shows what the setter made of
  // the request.
  auto currentOf = [&]() -> ordered_json {
    if (name == "owned_ball") return profile.isOwnedBall(static_cast<int>(index)) ? 1 : 0;
    if (name == "clear_grade") return profile.getClearGrade(static_cast<int>(index));
    if (name == "best_score") return profile.getBestScore(static_cast<int>(index));
    return valueOf(profile, key);
  };
  // Must be read between load() and apply(): earlier the stored value is not loaded yet, later the
  // old one is gone. It is a copy, so the Action cannot alter it.
  const ordered_json before = currentOf();
  apply(profile);
  const ordered_json after = currentOf();
  if (options.json) {
    ordered_json out = ordered_json::object();
    out["key"] = shownKey;
    out["before"] = before;
    out["after"] = after;
    // Compares the two readings, so a request that the setter did not follow gives false.
    out["changed"] = before != after;
    out["saved"] = profile.lastSaveResult() == PlayerInfo::SaveResult::SAVED;
    std::printf("%s\n", out.dump().c_str());
  } else if (before != after) {
    std::printf("%s: %s -> %s\n", shownKey.c_str(), before.dump().c_str(), after.dump().c_str());
  } else {
    std::printf("%s: %s (unchanged: the setter's rule kept it)\n", shownKey.c_str(), before.dump().c_str());
  }
  // The result is already on stdout at this point, so a failed save shows in the stderr line, in
  // status 1 and, with --json, in "saved" being false.
  if (profile.lastSaveResult() == PlayerInfo::SaveResult::FAILED) {
    heldLog.drop();
    std::fprintf(stderr, "bowling-sim: the profile could not be saved (%s); the last saved file is kept\n",
                 profile.lastSaveError().c_str());
    return 1;
  }
  return 0;
}

// Each check returns before the next step starts: flags, then the action word, then the data
// folder. The folder is configured before show() or set() runs, because both load the profile. A
// folder that is refused gives status 1, while bad arguments give 2.
int runProfile(const std::vector<std::string>& args) {
  std::string error;
  const auto options = parseOptions(args, error);
  if (!options) return SimCommand::usageError("profile: " + error);
  if (options->positional.empty()) return SimCommand::usageError("usage: profile show|set ...");
  const std::string& verb = options->positional[0];
  if (verb != "show" && verb != "set") return SimCommand::usageError("profile: unknown action '" + verb + "' (show or set)");
  if (std::string whyNot; !DataFolder::configure(options->dataDir, whyNot)) {
    std::fprintf(stderr, "bowling-sim: %s\n", whyNot.c_str());
    return 1;
  }
  return verb == "show" ? show(*options) : set(*options);
}

// The constructor adds the command to SimCommand::all() during static initialization, and main()
// later finds it there by its name.
const SimCommand::Registrar registrar("profile", "shows or sets the player's stored profile", runProfile,
    "    show [--data-dir DIR] [--json]            every stored value\n"
    "    set KEY VALUE [--data-dir DIR] [--json]   one value through its setter\n");

}  // namespace
