// Fuzz target: texts from the host through the bridge's entry points. The first byte
// picks the entry point (receive, receiveInt, receiveString, receiveByteArray,
// gamestart); the rest is the text. Nothing may crash, whatever the host sends.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/host/games_service_client.h"
#include "platform/host/host_bridge.h"
#include "platform/resources/data_folder.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/gpgs_manager.h"

namespace {

// Stands in for the host: whatever the game sends is dropped, and its questions get fixed answers,
// so no reply depends on the machine running the target.
class SilentHost : public HostBridge {
 public:
  void send(int) override {}
  void send(int, int) override {}
  void send(int, const std::string&) override {}
  void send(int, const std::string&, int) override {}
  void send(int, const Bytes&) override {}
  void send(int, int, const Bytes&) override {}
  void send(int, const std::string&, const std::string&, const std::string&) override {}
  std::string getNationalCode() override { return "kr"; }
  std::string getLanguageCode() override { return "ko"; }
  std::string getVersionName() override { return ""; }
  std::string getDeviceUuid() override { return ""; }
};

// Reports success for each request that takes a callback, and does so before the call returns.
// Code waiting on a games-service result therefore runs on within the same input, with no later
// event needed.
class SilentGames : public GamesServiceClient {
 public:
  void authenticate(bool, Result done) override { done(true); }
  void signOut() override {}
  bool isAuthenticated() const override { return true; }
  void showAchievementsUI() override {}
  void showLeaderboardUI() override {}
  void reportProgress(const std::string&, double, Result done) override { done(true); }
  void setStepsAtLeast(const std::string&, int, Result done) override { done(true); }
  void reportScore(const std::string&, std::int64_t, Result done) override { done(true); }
};

std::filesystem::path gFolder;

// Runs once per process, before the first input reaches the bridge. Both fakes are installed
// before the adapter is attached and given a scene changer that does nothing.
void setUp() {
  Log::setLevel(Log::Level::SILENT);
  // Rewards save the profile: keep its file in a folder of our own, gone at exit.
  gFolder = std::filesystem::temp_directory_path() / ("bowling-fuzz-bridge-" + std::to_string(::getpid()));
  DataFolder::configure(gFolder.string());
  // gFolder was constructed before this handler is registered, so at exit the handler runs before
  // the path is destroyed. The error_code overload keeps a failed removal from throwing there.
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(gFolder, error);
  });
  // The bridge and the manager are handed plain addresses, so both fakes are static and outlive
  // setUp.
  static SilentHost host;
  static SilentGames games;
  HostBridge::install(&host);
  GPGSManager::installClient(&games);
  Adapter::Instance().attachToHost();
  Adapter::Instance().setSceneChanger([](const std::string&) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // setUp returns nothing; the comma expression supplies the value for a static that is
  // initialised on the first call only.
  static const bool ready = (setUp(), true);
  (void)ready;
  if (size == 0) return 0;
  // These singletons live across inputs. Resetting both first keeps one text's changes to them
  // from colouring the next.
  PlayerInfo::Instance().resetToFresh();
  GameManager::Instance().resetForNewRun();
  // The explicit length keeps zero bytes inside the text, and a one-byte input gives an empty
  // text.
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Adapter& bridge = Adapter::Instance();
  // The remainder maps every byte to an entry point: 7 gives 2, receiveString, while 4 and 9 both
  // reach gamestart.
  switch (data[0] % 5) {
    case 0: bridge.receive(text); break;
    case 1: bridge.receiveInt(text); break;
    case 2: bridge.receiveString(text); break;
    case 3: bridge.receiveByteArray(text); break;
    default: bridge.gamestart(text); break;
  }
  return 0;
}
