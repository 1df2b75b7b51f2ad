// Fuzz target: the roll list of `bowling-sim match --rolls` ("9,1,10,m1023"). It must
// refuse with a message or accept rolls a ball can make, never crash or hang.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "match/headless/roll_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string list(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<RollScript> script = RollScript::parse(list, error);
  if (!script) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  int taken = 0;
  while (script->hasNext()) {
    const RollScript::Roll& roll = script->take();
    // Counts reach 100 (the hundred-pin field), masks the ten pins of a rack.
    const int high = roll.kind == RollScript::Roll::Kind::MASK ? 1023 : 100;
    if (roll.value < 0 || roll.value > high) std::abort();
    ++taken;
  }
  if (taken != script->used() || script->remaining() != 0) std::abort();
  return 0;
}
