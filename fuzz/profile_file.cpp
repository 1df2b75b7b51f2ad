// Fuzz target: the profile file's bytes (length, text, sum) and the profile text itself,
// as a file or a cloud copy brings them. Nothing may crash, and whatever is accepted
// must serialise again to a text that reads back as the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "profile/player_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Log::setLevel(Log::Level::SILENT);
    return true;
  }();
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // As a file: the layout first, then the text inside.
  std::string text;
  if (PlayerInfo::decodeFile(bytes, text)) {
    PlayerInfo profile;
    if (profile.jsonParse(text)) {
      const std::string stored = profile.storedValuesJson();
      PlayerInfo again;
      if (!again.jsonParse(stored) || again.storedValuesJson() != stored) std::abort();
    }
  }

  // As a cloud copy: the text straight away.
  PlayerInfo cloud;
  cloud.jsonParse(bytes);
  (void)cloud.totalStar();
  (void)cloud.storedValuesJson();
  return 0;
}
