// Fuzz target: the map file container and every field reader, as stage files (normal
// and bonus) and as frame files. Whatever the bytes, reading must not crash, and what
// reads back must survive writing and reading again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "stage/map_field_reader.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The bytes as a whole file, and (so the field readers see raw text too) as a text.
  for (const std::optional<std::string>& text : {MapFile::decode(bytes), std::optional<std::string>(bytes)}) {
    if (!text) continue;
    MapTools::StageData stage;
    std::string error;
    MapTools::parseStageText("Map/1", *text, false, stage, error);
    MapTools::parseStageText("BMap/1", *text, true, stage, error);
    std::vector<MapTools::ObstacleData> entries;
    if (MapTools::parseFrameText("Frame/1_0", *text, entries, error)) {
      for (const auto& entry : entries) {
        // The writer's vector text reads back to the same vector, to four decimals.
        const auto again = MapFieldText::parseVector(MapFieldText::formatVector(entry._position));
        if (!again || glm::length(*again - entry._position) > 1e-3f * (1.0f + glm::length(entry._position))) {
          std::abort();
        }
      }
    }
    for (std::string_view field : MapFile::splitFields(*text)) {
      MapTools::Vector3Parsing(field);
      MapFieldText::parseInt(field);
      MapFieldText::parseFloat(field);
    }
    if (MapFile::decode(MapFile::encode(*text)) != *text) {
      // Only valid UTF-8 survives a round trip; a decoded file always is.
      if (text == MapFile::decode(bytes)) std::abort();
    }
  }
  return 0;
}
