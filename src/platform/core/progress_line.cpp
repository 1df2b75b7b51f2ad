/*
 * Turns step counts into a status line that overwrites itself on a terminal. Updates go through
 * setDone, which clamps the count and asks draw for a redraw; draw drops requests that come too
 * soon and has text build the wording. finish forces one last draw past that limit and then ends
 * the line, and the destructor calls it too.
 */
#include "platform/core/progress_line.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace {

constexpr double REDRAW_SECONDS = 0.2;

// Shows two units at most, dropping seconds once there are hours: 3725 s gives h = 1, m = 62 % 60
// = 2, so "1h 2m".
std::string duration(double seconds) {
  const auto total = static_cast<long long>(std::llround(std::max(0.0, seconds)));
  const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
  if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "m";
  if (m > 0) return std::to_string(m) + "m " + std::to_string(s) + "s";
  return std::to_string(s) + "s";
}

std::string rateText(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, rate >= 100.0 ? "%.0f/s" : "%.1f/s", rate);
  return text;
}

}  // namespace

ProgressLine::ProgressLine(std::string what, long long total)
    : ProgressLine(std::move(what), total, stderr, ::isatty(STDERR_FILENO) == 1) {}

// A negative total becomes 0, since the clamp in setDone needs an upper bound not below 0.
// _lastDraw starts at _start, so unforced draws stay silent for the first REDRAW_SECONDS.
ProgressLine::ProgressLine(std::string what, long long total, std::FILE* out, bool terminal)
    : _what(std::move(what)),
      _total(std::max(0LL, total)),
      _out(out),
      _terminal(terminal),
      _start(std::chrono::steady_clock::now()),
      _lastDraw(_start) {}

ProgressLine::~ProgressLine() { finish(); }

void ProgressLine::advance(long long steps) { setDone(_done + steps); }

void ProgressLine::setDone(long long done) {
  _done = std::clamp(done, 0LL, _total);
  draw(false);
}

void ProgressLine::finish() {
  // Makes a second call harmless, such as the destructor's after an explicit finish.
  if (_finished) return;
  _finished = true;
  if (!_terminal) return;
  draw(true);
  std::fputc('\n', _out);
  std::fflush(_out);
}

std::string ProgressLine::text(const std::string& what, long long done, long long total, double seconds) {
  std::string line = what + " " + std::to_string(done) + "/" + std::to_string(total);
  // Without elapsed time or finished steps there is no rate, and the divisions below would have a
  // zero divisor.
  if (seconds <= 0.0 || done <= 0) return line;
  const double rate = static_cast<double>(done) / seconds;
  line += "  " + rateText(rate);
  // With 50 of 200 done after 10 s the rate is 5.0/s, and the remaining 150 steps give "30s left".
  if (done < total) line += "  " + duration(static_cast<double>(total - done) / rate) + " left";
  else line += "  took " + duration(seconds);
  return line;
}

void ProgressLine::draw(bool force) {
  if (!_terminal || _out == nullptr) return;
  const auto now = std::chrono::steady_clock::now();
  if (!force && std::chrono::duration<double>(now - _lastDraw).count() < REDRAW_SECONDS) return;
  _lastDraw = now;
  const std::string line = text(_what, _done, _total, std::chrono::duration<double>(now - _start).count());
  // Spaces wipe what a longer earlier line left behind.
  const std::size_t pad = _lastLength > line.size() ? _lastLength - line.size() : 0;
  // The carriage return goes back to column one without a new line; "%*s" with an empty string
  // prints pad spaces, 3 when a 40-character line is followed by one of 37.
  std::fprintf(_out, "\r%s%*s", line.c_str(), static_cast<int>(pad), "");
  std::fflush(_out);
  _lastLength = line.size();
}
