// Fuzz target: the resume snapshot reader. Whatever the bytes, reading must not crash
// or read past the end, and a snapshot that reads must write back to a file that reads
// the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "match/temp_data.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Log::setLevel(Log::Level::SILENT);
    return true;
  }();
  (void)quiet;
  const std::optional<TempData> snapshot = TempData::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (snapshot && TempData::decode(snapshot->encode()) != snapshot) std::abort();
  return 0;
}
