// The game's log lines held back while a bowling-sim command runs, so a command that
// fails can say so in one line instead of the log's lines and its own: on success the
// held lines go to stderr as they would have; on failure they are dropped.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

class HeldLog {
 public:
  HeldLog();
  /// Lets the held lines out, if neither release() nor drop() did.
  ~HeldLog();
  HeldLog(const HeldLog&) = delete;
  HeldLog& operator=(const HeldLog&) = delete;

  /// Writes the held lines to stderr and lets later lines through.
  void release();
  /// Forgets the held lines and lets later lines through.
  void drop();

 private:
  std::vector<std::pair<Log::Level, std::string>> _lines;
  bool _holding = true;
};
