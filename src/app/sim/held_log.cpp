/*
 * Collects log lines through a sink that the constructor installs, then either replays them in
 * order through the ordinary log or discards them; both ways out remove the sink.
 */
#include "sim/held_log.h"

namespace {

/// Writes one held line again, now that the log writes to stderr.
void rewrite(Log::Level level, const std::string& line) {
  switch (level) {
    case Log::Level::DEBUG: Log::debug(line); break;
    case Log::Level::INFO: Log::info(line); break;
    case Log::Level::WARNING: Log::warning(line); break;
    case Log::Level::ERROR: Log::error(line); break;
    case Log::Level::SILENT: break;
  }
}

}  // namespace

HeldLog::HeldLog() {
  Log::setSink([this](Log::Level level, std::string_view line) { _lines.emplace_back(level, std::string(line)); });
}

HeldLog::~HeldLog() { release(); }

void HeldLog::release() {
  // Makes a second call harmless, such as the destructor's after drop().
  if (!_holding) return;
  _holding = false;
  // The sink must go before the replay, or each rewritten line would be appended to the vector
  // being walked.
  Log::setSink(nullptr);
  for (const auto& [level, line] : _lines) rewrite(level, line);
  _lines.clear();
}

void HeldLog::drop() {
  _holding = false;
  Log::setSink(nullptr);
  _lines.clear();
}
