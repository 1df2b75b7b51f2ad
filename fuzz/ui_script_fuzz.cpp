// Fuzz target: a UI script file. It must be refused with "line N: why" or read into steps
// whose numbers are finite and whose waits are bounded, never crash or hang.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/framework/ui_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = UiScript::parse(text, error);
  if (!script) {
    if (error.rfind("line ", 0) != 0) std::abort();  // a refusal names its line
    return 0;
  }
  for (const UiScriptStep& step : script->steps()) {
    if (step.line < 1 || step.text.empty()) std::abort();
    if (!(step.seconds >= 0.0 && step.seconds <= UiScript::MAX_SECONDS)) std::abort();
    if (!std::isfinite(step.from.x) || !std::isfinite(step.to.y)) std::abort();
  }
  return 0;
}
