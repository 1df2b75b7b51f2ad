// Fuzz target: the command lines of `bowling` and `bowling-sim match`. The input is a
// list of arguments separated by NUL bytes. Parsing must refuse with a reason or give
// options inside their documented ranges, never crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sim/match_options.h"
#include "window/app_options.h"

namespace {

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') args.emplace_back();
    else args.back().push_back(static_cast<char>(data[i]));
  }
  return args;
}

// A refusal always says why (its text quotes the argument, as typed).
bool saysWhy(const std::string& error) { return !error.empty(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = argumentsOf(data, size);
  std::string error;
  if (const auto match = parseMatchOptions(args, error)) {
    if (match->stage < 1 || match->stage > 1000 || match->frames < 0 || match->frames > 99) std::abort();
    if (match->continues < 0 || match->continues > 1000 || (match->startPlayer != 1 && match->startPlayer != 4)) {
      std::abort();
    }
  } else if (!saysWhy(error)) {
    std::abort();
  }
  error.clear();
  if (const auto app = parseAppOptions(args, error)) {
    if (app->width < 16 || app->width > 8192 || app->height < 16 || app->height > 8192) std::abort();
    if (app->mode < 0 || app->mode > 3 || app->stage < 0 || app->stage > 1000) std::abort();
  } else if (!saysWhy(error)) {
    std::abort();
  }
  return 0;
}
