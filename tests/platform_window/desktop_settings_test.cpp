// The desktop settings file: its bytes, values that fall back alone, a damaged file that
// falls back whole (logged and kept aside), and atomic saves.
#include "platform/window/desktop_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/resources/atomic_file.h"
#include "platform/resources/data_folder.h"

namespace fs = std::filesystem;

namespace {

// Checks the desktop settings at two levels: parse and serialize on text alone, then load and save
// on a real file. The plain tests compare with a golden file and with a table of texts, one fault
// at a time. The DesktopSettingsFile tests first point DataFolder at a folder named by the process
// id, where load and save find desktop_settings.json. Their log sink collects lines of WARNING and
// above, so a test can check both the settings returned and what was logged about them.
std::string readText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// These values must stay in step with desktop_settings.json among the fixtures, because
// serialize's output is compared with that file as a whole. The negative y shows that a corner
// above the origin is a legal position.
DesktopSettings fixtureSettings() {
  DesktopSettings s;
  s.width = 720;
  s.height = 1280;
  s.x = 40;
  s.y = -20;
  s.fullscreen = true;
  s.antiAliasing = false;
  return s;
}

// Writing and reading are each held against the same golden file, so a mistake made alike in both
// is still caught; a mere round trip would let it pass.
TEST(DesktopSettings, TheFileReadsAndWritesByteForByte) {
  const std::string golden = readText(fs::path(FIXTURES) / "desktop_settings.json");
  EXPECT_EQ(fixtureSettings().serialize(), golden);
  std::vector<std::string> problems;
  const auto read = DesktopSettings::parse(golden, problems);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, fixtureSettings());
  EXPECT_TRUE(problems.empty());
}

TEST(DesktopSettings, ABadValueFallsBackAloneAndIsNamed) {
  struct Case {
    const char* text;
    // A piece of the message to look for, not the whole of it, so the wording around the quoted
    // name may change.
    const char* problem;  // empty: none
    DesktopSettings expected;
  };
  DesktopSettings defaults;
  // Height 300 beside the default width: equal settings show that only the refused width was
  // dropped and its neighbour was kept.
  DesktopSettings small = defaults;
  small.height = 300;
  DesktopSettings placed = defaults;
  placed.x = 5;
  placed.y = 6;
  DesktopSettings noAa = defaults;
  noAa.antiAliasing = false;
  const Case cases[] = {
      {"{}", "", defaults},
      {R"({"window":{"width":50,"height":300}})", "'width'", small},
      {R"({"window":{"width":1e9,"height":300}})", "'width'", small},
      {R"({"window":{"width":"wide","height":300}})", "'width'", small},
      {R"({"window":{"width":540.5,"height":300}})", "'width'", small},
      {R"({"window":{"x":5,"y":6}})", "", placed},
      {R"({"window":{"x":5}})", "", defaults},  // half a corner: centred
      {R"({"window":{"x":5,"y":99999999}})", "'y'", defaults},
      {R"({"window":{"fullscreen":"yes"}})", "'fullscreen'", defaults},
      {R"({"window":[1,2]})", "'window'", defaults},
      {R"({"picture":{"antiAliasing":0}})", "'antiAliasing'", defaults},
      {R"({"picture":{"antiAliasing":false},"format":7,"later":{"x":1}})", "", noAa},  // unknown keys are ignored
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    const auto read = DesktopSettings::parse(c.text, problems);
    // A bad value inside a JSON object still gives settings; only the list of problems tells that
    // something was refused.
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(*read, c.expected) << c.text;
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(problems.empty()) << c.text << ": " << (problems.empty() ? "" : problems.front());
    } else {
      // Must be an ASSERT: front() below is undefined on an empty list.
      ASSERT_EQ(problems.size(), 1u) << c.text;
      EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
  }
}

class DesktopSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("bowling-test-desktop-settings-" + std::to_string(::getpid()));
    // Tests in one process share this folder name, so anything left over is cleared before
    // DataFolder is pointed at it.
    fs::remove_all(folder);
    ASSERT_TRUE(DataFolder::configure(folder.string()));
    Log::setSink([this](Log::Level level, std::string_view line) {
      // The line is only a view, so it is copied into a string that outlives the logging call.
      if (level >= Log::Level::WARNING) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture and has to go before the fixture is destroyed.
    Log::setSink(nullptr);
    fs::remove_all(folder);
  }
  fs::path file() const { return folder / "desktop_settings.json"; }
  fs::path folder;
  std::vector<std::string> warnings;
};

TEST_F(DesktopSettingsFile, AMissingFileGivesTheDefaultsQuietly) {
  EXPECT_EQ(DesktopSettings::load(), DesktopSettings{});
  EXPECT_TRUE(warnings.empty());
}

TEST_F(DesktopSettingsFile, ASavedFileLoadsAgainAndLeavesNoTemporaries) {
  ASSERT_TRUE(fixtureSettings().save());
  DesktopSettings changed = fixtureSettings();
  changed.fullscreen = false;
  // The second save goes over an existing file, so replacing is covered as well as creating.
  ASSERT_TRUE(changed.save());
  EXPECT_EQ(DesktopSettings::load(), changed);
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_FALSE(AtomicFile::isTemporaryName(entry.path().filename().string())) << entry.path();
  }
}

TEST_F(DesktopSettingsFile, ADamagedFileFallsBackToTheDefaultsWithOneClearLineAndIsKept) {
  // Four kinds of damage: JSON cut short, an empty file, valid JSON that is no object, and bytes
  // that are not text.
  for (const char* damaged : {"{\"window\": {\"width\": 7", "", "[1,2,3]", "\x89PNG garbage"}) {
    warnings.clear();
    { std::ofstream(file(), std::ios::binary) << damaged; }
    // The stream above sits in its own block, so the bytes are flushed and the file closed before
    // load reads it.
    EXPECT_EQ(DesktopSettings::load(), DesktopSettings{}) << damaged;
    ASSERT_EQ(warnings.size(), 1u) << damaged;
    EXPECT_NE(warnings.front().find("desktop settings file is damaged"), std::string::npos) << warnings.front();
    EXPECT_NE(warnings.front().find(".damaged-"), std::string::npos) << "names the copy kept";
    // Also leaves the name free for the next round of the loop.
    EXPECT_FALSE(fs::exists(file())) << "moved aside, so the next save does not lose it";
  }
}

TEST_F(DesktopSettingsFile, ABadValueIsLoggedAndTheRestIsKept) {
  { std::ofstream(file()) << R"({"window":{"width":12,"fullscreen":true}})"; }
  const DesktopSettings read = DesktopSettings::load();
  EXPECT_TRUE(read.fullscreen);
  // Width 12 is refused and takes its default, while fullscreen from the same object is kept.
  EXPECT_EQ(read.width, DesktopSettings{}.width);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("'width'"), std::string::npos);
}

}  // namespace
