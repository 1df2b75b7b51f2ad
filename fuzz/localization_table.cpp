// Fuzz target: the text table reader on any text. Nothing may crash or hang.
#include <cstdint>
#include <string>

#include "localization/xml_localization.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Log::setLevel(Log::Level::SILENT);
    return true;
  }();
  (void)quiet;
  const auto table = XmlLocalization::parse(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& [id, row] : table->table()) {
    (void)table->valueOf(id, "en");
    (void)row;
  }
  (void)table->valueOf(1, "ko");
  return 0;
}
