// Fuzz target: a resume snapshot applied to a match (Game::loadTemp through the resume
// at a match's start), then a few seconds of the resumed match. The input's first byte
// picks the mode (stage or two players); the rest is the snapshot's block, which the
// target wraps with its length and a right checksum, so the mutations reach the values
// inside instead of stopping at the sum. Whatever the values, the match must start
// (fresh or resumed) without a crash, and a resumed score must be a real one.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "match/game.h"
#include "match/headless/headless_match_scene.h"
#include "match/headless/headless_run.h"
#include "match/headless/roll_script.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "profile/constant_data.h"
#include "scratch_data_folder.h"

namespace {

using Mode = GameManager::GameModeType;

void putLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

/// The snapshot file around `block`: its length, the block, the byte sum.
std::string snapshotFile(std::string block) {
  std::size_t length = 256;
  while (length < block.size()) length *= 2;
  block.resize(length, '\0');
  std::uint64_t sum = 0;
  for (unsigned char byte : block) sum += byte;
  std::string file;
  putLittleEndian(file, length, 4);
  file += block;
  putLittleEndian(file, sum, 8);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4096) return 0;
  useScratchDataFolder("snapshot");
  const Mode mode = (data[0] & 1) != 0 ? Mode::OFFLINE : Mode::STAGE;
  const char* file = mode == Mode::OFFLINE ? ConstantData::TEMP_OFFLINE_FILE : ConstantData::TEMP_STAGE_FILE;
  DataFolder::write(file, snapshotFile(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));

  prepareHeadlessRun(HeadlessRunSetup{mode, false, 5, 1, 7});
  std::string error;
  RollScript script = *RollScript::parse("10,3,7,10,9,0", error);
  Engine engine;
  HeadlessMatch match = buildHeadlessMatch(engine.activeScene(), script, HeadlessMatchOptions{});
  for (int frame = 0; frame < 90; ++frame) engine.runFrame();  // the resume, then a ball or two

  const Game& game = *match.game;
  for (int player : {ConstantData::PLAYER_1, ConstantData::PLAYER_2}) {
    const int total = game.getTotalScore(player);
    // No frame of a kept snapshot scores beyond a bonus-stage clear (199) and its pins.
    if (total < 0 || total > 210 * game.currentMaxFrame) std::abort();
  }
  if (game.currentFrame < 0 || game.currentFrame > game.currentMaxFrame) std::abort();
  // A snapshot that was refused is kept aside; the next run must not meet it again.
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::path())) {
    std::filesystem::remove(entry.path());
  }
  GameManager::Instance().playerNotices.takeAll();
  return 0;
}
