// One line of progress on stderr for long runs of the tools (done / total, rate, time
// left), redrawn in place a few times a second. Quiet when stderr is not a terminal, so
// logs and pipes get only the tool's real output.
//   ProgressLine progress("calibrate", totalRuns);
//   ... progress.advance();            // once per finished run
//   progress.finish();                 // ends the line (also on destruction)
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

class ProgressLine {
 public:
  /// `what` names the work ("calibrate", "throws"); `total` is how many steps it has.
  ProgressLine(std::string what, long long total);
  /// Draws to `out` whether or not it is a terminal (tests).
  ProgressLine(std::string what, long long total, std::FILE* out, bool terminal);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void advance(long long steps = 1);
  void setDone(long long done);
  /// Draws the final figures and ends the line.
  void finish();

  /// The text of the line for `done` steps after `seconds`, e.g.
  /// "calibrate 1200/4776  25.1/s  2m 22s left".
  static std::string text(const std::string& what, long long done, long long total, double seconds);

 private:
  void draw(bool force);

  std::string _what;
  long long _total;
  long long _done = 0;
  std::FILE* _out;
  bool _terminal;
  bool _finished = false;
  std::chrono::steady_clock::time_point _start;
  std::chrono::steady_clock::time_point _lastDraw;
  std::size_t _lastLength = 0;
};
