// The tools' progress line: its figures, and silence when stderr is no terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/progress_line.h"

// Checks the progress line in two halves: the wording as a pure function of count, total and
// seconds, then the drawing through a temporary file that stands in for stderr. The terminal flag
// is passed in, so both outcomes run without a real terminal.
TEST(ProgressLine, ShowsDoneOfTotalTheRateAndTheTimeLeft) {
  struct Case {
    long long done, total;
    double seconds;
    const char* text;
  };
  // The time left comes from the unrounded rate: 1200 in 60 s is 20/s, so the other 3576 need
  // 178.8 s, shown as 2m 59s. In the last case the rate prints as 0.0/s yet still gives 30 hours.
  const Case cases[] = {
      {0, 4776, 0.0, "calibrate 0/4776"},
      {1200, 4776, 60.0, "calibrate 1200/4776  20.0/s  2m 59s left"},
      {50, 100, 2.0, "calibrate 50/100  25.0/s  2s left"},
      {300000, 1000000, 1000.0, "calibrate 300000/1000000  300/s  38m 53s left"},
      {9000, 10000, 3.0, "calibrate 9000/10000  3000/s  0s left"},
      {100, 100, 7.2, "calibrate 100/100  13.9/s  took 7s"},
      {10, 40, 36000.0, "calibrate 10/40  0.0/s  30h 0m left"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressLine::text("calibrate", c.done, c.total, c.seconds), c.text);
}

TEST(ProgressLine, DrawsOnATerminalAndStaysQuietOtherwise) {
  for (bool terminal : {true, false}) {
    std::FILE* out = std::tmpfile();
    {
      ProgressLine progress("throws", 3, out, terminal);
      progress.advance();
      progress.advance(2);
    }  // finishing ends the line
    std::rewind(out);
    std::string written;
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) written.push_back(static_cast<char>(c));
    std::fclose(out);
    if (terminal) {
      EXPECT_NE(written.find("throws 3/3"), std::string::npos) << written;
      EXPECT_EQ(written.back(), '\n');
    } else {
      EXPECT_TRUE(written.empty()) << written;
    }
  }
}
