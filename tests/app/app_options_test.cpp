// The windowed game's command line.
#include <gtest/gtest.h>

#include "window/app_options.h"

namespace {

// The size asked for differs from the default 540x960, so a parser that ignored --size would fail
// here.
TEST(AppOptions, PicksTheMatchTheScreenshotAndTheWindowSize) {
  std::string error;
  auto options = parseAppOptions({"--mode", "pin100", "--screenshot", "a.png", "--after-seconds", "2.5", "--size", "720x1280",
                                  "--seed", "7"},
                                 error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->mode, 3);
  EXPECT_EQ(options->screenshot, "a.png");
  EXPECT_DOUBLE_EQ(options->afterSeconds, 2.5);
  EXPECT_EQ(options->width, 720);
  EXPECT_EQ(options->height, 1280);
  EXPECT_EQ(options->seed, 7u);
  EXPECT_TRUE(options->autoplay);  // screenshots let the computer's aim play

  // An empty command line is valid and gives mode 0; without --screenshot, autoplay stays off.
  auto defaults = parseAppOptions({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->mode, 0);
  EXPECT_EQ(defaults->stage, 0);  // the next stage of the profile
  EXPECT_EQ(defaults->width, 540);
  EXPECT_EQ(defaults->height, 960);
  EXPECT_FALSE(defaults->autoplay);
  EXPECT_FALSE(defaults->help);
}

TEST(AppOptions, HelpAsksForTheUsageThatNamesEveryFlag) {
  std::string error;
  auto options = parseAppOptions({"--help"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->help);
  // The list is kept by hand: a new flag is covered only once it is added here. A name missing
  // from the usage text is printed with the failure.
  for (const char* flag : {"--mode", "--stage", "--bonus", "--size", "--data-dir", "--screenshot", "--after-seconds",
                           "--autoplay", "--bg", "--lane", "--ball", "--seed", "--relay", "--invite-code"}) {
    EXPECT_NE(std::string(APP_USAGE).find(flag), std::string::npos) << flag;
  }
}

TEST(AppOptions, TakesTheVersusRelayAndTheCodeAMatchIsHostedUnder) {
  std::string error;
  auto options = parseAppOptions({"--relay", "127.0.0.1:7777", "--invite-code", "PLAYVS23"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->relay, "127.0.0.1:7777");
  EXPECT_EQ(options->inviteCode, "PLAYVS23");
  // Leaving both flags out is valid and leaves both strings empty, while the table below refuses
  // --relay without a value.
  auto defaults = parseAppOptions({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_TRUE(defaults->relay.empty());
  EXPECT_TRUE(defaults->inviteCode.empty());
}

TEST(AppOptions, BadArgumentsGetOneClearLine) {
  // Each row is one whole command line that must be refused. Some have a bad value (0x100 splits
  // into a width of 0), some lack the value after the flag, and some join flags that do not go
  // together, such as --mode pin100 with --stage 3.
  const std::vector<std::vector<std::string>> bad = {
      {"--mode", "bowling"}, {"--stage", "0"},         {"--stage", "1001"},     {"--stage", "3x"},
      {"--size", "720"},     {"--size", "0x100"},      {"--size", "99999x10"},  {"--after-seconds", "-1"},
      {"--after-seconds", "nan"}, {"--after-seconds"}, {"--ball", "10"},        {"--seed", "-4"},
      {"--frobnicate"},      {"--mode", "offline", "--bonus"}, {"--mode", "multi", "--bonus"},
      {"--mode", "pin100", "--stage", "3"}, {"--data-dir", ""},
      {"--relay", "nowhere"},  {"--relay"},            {"--invite-code", "ab"},
      {"--invite-code", "BOWLING0"},
  };
  for (const auto& args : bad) {
    // A fresh string for each row, so a message left by the row before cannot satisfy the check
    // that one was written.
    std::string error;
    EXPECT_FALSE(parseAppOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
