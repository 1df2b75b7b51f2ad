// Fuzz target: the locale variables (LC_ALL, LC_MESSAGES, LANG) the game takes its
// first language from. Any text a user's environment holds must give a locale or none,
// never a crash; a locale that is found has a lower-case language of letters.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/host/device_locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find('\0'));  // an environment value ends at its first NUL
  const std::optional<DeviceLocale> parsed = DeviceLocale::parse(text);
  if (parsed) {
    for (char c : parsed->language) {
      if (!std::islower(static_cast<unsigned char>(c))) std::abort();
    }
  }
  // Through the environment, as the game reads it at start-up.
  ::setenv("LC_ALL", text.c_str(), 1);
  const std::optional<DeviceLocale> current = DeviceLocale::current();
  if (!text.empty() && (current.has_value() != parsed.has_value() || (current && current->text() != parsed->text()))) {
    std::abort();
  }
  ::unsetenv("LC_ALL");
  return 0;
}
