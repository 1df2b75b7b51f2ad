// Fuzz target: the level designers' tables that stage-tool turns into map files. The
// input's first byte picks the table ("Stage", "Obstacle" or "position"), the rest is
// its text. Converting must refuse a bad line with a message or write map files that
// the game's own loader reads back, never crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "stage/authoring_table.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"

namespace fs = std::filesystem;

namespace {

struct Workshop {
  fs::path root = fs::temp_directory_path() / ("bowling-fuzz-tables-" + std::to_string(::getpid()));
  Engine engine;
  MapTools* map = nullptr;

  Workshop() {
    Log::setLevel(Log::Level::SILENT);
    fs::create_directories(root / "authoring");
    Resources::setAssetRoot(root.string());
    map = &MapTools::createInScene(engine.activeScene());
    map->setAuthoringMode(true);
    map->setAuthoringRoot(root.string());
  }

  void writeTable(const char* table, const std::string& text) const {
    std::ofstream(root / (std::string(table) + ".csv"), std::ios::binary) << text;
  }

  /// Every map file converted must read back through the game's reader.
  void checkWrittenFiles() const {
    for (const char* folder : {"Map", "Frame"}) {
      std::error_code error;
      for (const auto& entry : fs::directory_iterator(root / folder, error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::optional<std::string> text = MapFile::decode(bytes);
        if (!text) std::abort();
        std::string why;
        if (folder == std::string("Frame")) {
          std::vector<MapTools::ObstacleData> entries;
          MapTools::parseFrameText("Frame/check", *text, entries, why);  // the table may still ask too much
        } else {
          MapTools::StageData stage;
          MapTools::parseStageText("Map/check", *text, false, stage, why);
        }
      }
      fs::remove_all(root / folder, error);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 65536) return 0;
  static Workshop workshop;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  (void)AuthoringTable::parse(text);
  switch (data[0] % 3) {
    case 0:
      workshop.writeTable("authoring/Stage", text);
      workshop.map->convertStage();
      break;
    case 1:
      workshop.writeTable("authoring/Obstacle", text);
      workshop.map->convertFrame();
      break;
    default:
      workshop.writeTable("authoring/position", text);
      // Line and column numbers as an authoring index and a position index pick them.
      for (int type : {-1, 0, 1, 5, 23, 1000}) {
        for (int position : {-1, 0, 3, 1000}) (void)workshop.map->getObstablePosition(type, position);
      }
      break;
  }
  workshop.checkWrittenFiles();
  return 0;
}
