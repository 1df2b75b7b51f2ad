// Fuzz target: the desktop settings file reader. Whatever the bytes, reading must not
// crash, every value it keeps must be in range, and settings that read must write back
// to a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/window/desktop_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> problems;
  const auto settings = DesktopSettings::parse(std::string_view(reinterpret_cast<const char*>(data), size), problems);
  if (!settings) return 0;
  if (settings->width < DesktopSettings::MIN_SIZE || settings->width > DesktopSettings::MAX_SIZE) std::abort();
  if (settings->height < DesktopSettings::MIN_SIZE || settings->height > DesktopSettings::MAX_SIZE) std::abort();
  if (settings->x.has_value() != settings->y.has_value()) std::abort();
  std::vector<std::string> again;
  const auto reread = DesktopSettings::parse(settings->serialize(), again);
  if (!reread || *reread != *settings || !again.empty()) std::abort();
  return 0;
}
