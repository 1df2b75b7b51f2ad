// Fuzz target: the desktop games service's record file ("games_service.json" in the
// data folder), as a damaged disk or a hand edit leaves it. Reading must not crash;
// whatever was read must survive the service writing its record and reading it again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/host/desktop_games_service.h"
#include "platform/resources/data_folder.h"
#include "scratch_data_folder.h"

namespace {

constexpr const char* kFile = "/games_service.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  useScratchDataFolder("games");
  DataFolder::write(kFile, std::string(reinterpret_cast<const char*>(data), size));
  DesktopGamesService service(kFile, {{"strike_1000", 1000}});
  const auto achievements = service.achievements();
  const auto leaderboards = service.leaderboards();
  for (const auto& [id, achievement] : achievements) {
    if (achievement.steps < 0) std::abort();
  }
  // A change makes the service write its whole record; it must read back the same.
  service.setStepsAtLeast("strike_1000", 3, nullptr);
  service.reportScore("stage", 12, nullptr);
  const auto writtenAchievements = service.achievements();
  const auto writtenLeaderboards = service.leaderboards();
  DesktopGamesService again(kFile, {{"strike_1000", 1000}});
  if (again.leaderboards() != writtenLeaderboards || again.achievements().size() != writtenAchievements.size()) {
    std::abort();
  }
  for (const auto& [id, achievement] : writtenAchievements) {
    if (again.steps(id) != achievement.steps || again.isUnlocked(id) != achievement.unlocked) std::abort();
  }
  (void)leaderboards;
  return 0;
}
