/*
 * Drops messages below the current level and hands the rest to the sink, or to stderr when no sink
 * is set. The four named methods all go through write, which checks the level first, so a sink
 * sees just what passes.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace {
Log::Level gLevel = Log::Level::INFO;
std::function<void(Log::Level, std::string_view)> gSink;

const char* levelName(Log::Level level) {
  switch (level) {
    case Log::Level::DEBUG: return "debug";
    case Log::Level::INFO: return "info";
    case Log::Level::WARNING: return "warning";
    case Log::Level::ERROR: return "error";
    case Log::Level::SILENT: break;
  }
  return "";
}
}  // namespace

void Log::debug(std::string_view message) { write(Level::DEBUG, message); }
void Log::info(std::string_view message) { write(Level::INFO, message); }
void Log::warning(std::string_view message) { write(Level::WARNING, message); }
void Log::error(std::string_view message) { write(Level::ERROR, message); }

void Log::setLevel(Level level) { gLevel = level; }

void Log::setSink(std::function<void(Level, std::string_view)> sink) { gSink = std::move(sink); }

void Log::write(Level level, std::string_view message) {
  if (level < gLevel) {
    return;
  }
  if (gSink) {
    gSink(level, message);
    return;
  }
  // A string_view need not end in a zero byte, so the precision passes its length.
  std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()),
               message.data());
}
