// bowling-sim profile show / set, run as a player's support would run them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "profile/player_info.h"

namespace fs = std::filesystem;
using ordered_json = nlohmann::ordered_json;

namespace {

// Runs the bowling-sim program as a separate process and checks its exit status, standard output,
// standard error and the player.dat it leaves. The sim() helper builds a shell command aimed at
// the test's own data folder and returns the three results in a SimRun; show() builds on it to
// read the profile back as JSON. Nothing is kept in memory between runs, so a value set by one
// call reaches the next only through the saved file.
struct SimRun {
  int status = -1;
  std::string out;
  std::string err;
};

class SimProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("bowling-sim-profile-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder is removed and not created again, so the first run meets a missing data folder.
    // Tests that plant a file there create the folder themselves.
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  /// Runs `bowling-sim profile ARGS`; `shellPrefix` runs first in the same shell (a
  /// file-size limit that makes the disk look full).
  SimRun sim(const std::string& args, const std::string& shellPrefix = "") {
    // Lies beside the data folder, not in it: the folder may not exist when the shell opens this
    // file, and its contents should be only what the program or the test put there.
    const fs::path errFile = folder.string() + ".err";
    // The arguments are pasted in unquoted, so the shell splits them and strips quotes: set gold '
    // 5' hands over a value with a leading space.
    const std::string command = shellPrefix + std::string("\"") + BOWLING_SIM + "\" profile " + args +
                                " --data-dir \"" + folder.string() + "\" 2>\"" + errFile.string() + "\"";
    SimRun run;
    // popen passes back only standard output, which is why standard error takes the detour through
    // a file.
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // Waits for the command to end, so the error file is complete before it is read. The pipe is
    // read to its end first, so the child is not cut off while still writing.
    const int status = ::pclose(pipe);
    // Exit codes run from 0 to 255, so -1 marks a run that did not exit normally, for instance one
    // killed by a signal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return run;
  }

  ordered_json show() {
    // The status check does not stop the helper, so a failing run still reports its error text
    // before the parse. The ordered JSON type keeps the keys in the order printed.
    const SimRun run = sim("show --json");
    EXPECT_EQ(run.status, 0) << run.err;
    return ordered_json::parse(run.out);
  }

  fs::path folder;
};

}  // namespace

TEST_F(SimProfileTest, ShowAFreshProfile) {
  const ordered_json shown = show();
  EXPECT_EQ(shown["source"], "fresh");
  std::vector<std::string> keys;
  for (const auto& [key, value] : shown["profile"].items()) keys.push_back(key);
  // Compares the order of the keys as well as their names.
  EXPECT_EQ(keys, PlayerInfo::fileKeys());
  EXPECT_EQ(shown["profile"]["gold"], 5000);
  EXPECT_EQ(shown["profile"]["save_version"], 0);
  // Showing a fresh profile reports default values without saving them.
  EXPECT_FALSE(fs::exists(folder / "player.dat"));
}

TEST_F(SimProfileTest, SetGoesThroughTheSetterAndSavesAsTheGameDoes) {
  // Six thousand million does not fit in 32 bits, so this also covers the wide range of gold.
  SimRun run = sim("set gold 6000000000");
  EXPECT_EQ(run.status, 0) << run.err;
  run = sim("set win 5");
  EXPECT_EQ(run.status, 0);
  run = sim("set win 2");  // raise-only: kept, and nothing changed, so nothing written
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("unchanged"), std::string::npos);
  // This index counts from 1, while owned_ball below counts from 0.
  run = sim("set clear_grade[12] 3");
  EXPECT_EQ(run.status, 0);
  run = sim("set owned_ball[4] 1");
  EXPECT_EQ(run.status, 0);
  run = sim("set inapp_cooldown_5000 2024-06-01T08:00:00");
  EXPECT_EQ(run.status, 0);

  const ordered_json shown = show();
  EXPECT_EQ(shown["source"], "file");
  EXPECT_EQ(shown["profile"]["gold"], 6000000000LL);
  EXPECT_EQ(shown["profile"]["win"], 5);
  EXPECT_EQ(shown["profile"]["save_version"], 5);  // five saves; show raises nothing
  // Runs show a second time, to prove that the first one did not raise the version.
  EXPECT_EQ(show()["profile"]["save_version"], 5);
  // Index 4 is the fifth place; the first ball was already owned before the set.
  EXPECT_EQ(shown["profile"]["owned_ball"], "1|0|0|0|1|0|0|0|0|0");
  EXPECT_EQ(shown["profile"]["inapp_cooldown_5000"], "2024-06-01T08:00:00");
  // Entry 12 is preceded by eleven zeros: 11 times two characters plus "3|" makes the 24 compared.
  EXPECT_EQ(shown["profile"]["clear_grade"].get<std::string>().substr(0, 24), "0|0|0|0|0|0|0|0|0|0|0|3|");
}

TEST_F(SimProfileTest, BadKeysAndValuesAreOneLineAndStatusTwo) {
  // Covers unknown keys and commands, values of the wrong form, missing values and indexes out of
  // range. For example, owned_ball has ten places, 0 to 9, so equip_ball 10 is one past the end.
  for (const char* args : {"set nosuchkey 1", "set diamond lots", "set sound maybe", "set save_version 3",
                           "set first_ingame false", "set equip_ball 10", "set clear_grade[0] 1",
                           "set owned_ball[2] 0", "set clear_grade 3", "set gold", "frobnicate",
                           "show --bogus", "set gold ' 5'", "set gold '5 '", "set gold +5", "set gold 0x10",
                           "set gold ''", "set gold -"}) {
    const SimRun run = sim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.empty()) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
  // The cases share one folder, so this single check covers them all: no refused call wrote a
  // profile.
  EXPECT_FALSE(fs::exists(folder / "player.dat"));
}

TEST_F(SimProfileTest, ADamagedFileIsShownAsSuchAndLeftAlone) {
  fs::create_directories(folder);
  { std::ofstream(folder / "player.dat", std::ios::binary) << "garbage"; }
  const ordered_json shown = show();
  EXPECT_EQ(shown["source"], "damaged");
  // The default gold is shown in place of the unreadable contents.
  EXPECT_EQ(shown["profile"]["gold"], 5000);
  // Read back after the show, to prove the damaged bytes were neither replaced nor moved.
  std::ifstream in(folder / "player.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "garbage");
}

TEST_F(SimProfileTest, TheReadableListing) {
  // Creates the file first, so the listing names a file as its source and not a fresh profile.
  sim("set diamond 77");
  const SimRun run = sim("show");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("source: file"), std::string::npos);
  EXPECT_NE(run.out.find("diamond"), std::string::npos);
  EXPECT_NE(run.out.find("77"), std::string::npos);
}

// A full disk (here a file-size limit of 512 bytes, below the profile's size): the change is not
// reported as saved, the status is 1 with one line, and the last saved file stays.
TEST_F(SimProfileTest, AFailedSaveIsAFailure) {
  // Saved without the limit, so there is a good file to lose. The test stops here if that fails,
  // as the rest would prove nothing.
  ASSERT_EQ(sim("set gold 7").status, 0);
  const std::string before = [&] {
    std::ifstream in(folder / "player.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  // Passing the limit normally raises SIGXFSZ, which would kill the program. An ignored signal
  // stays ignored in the programs a shell starts, so the write fails with an error the program can
  // handle. The limit ends with that shell and does not touch later runs.
  const SimRun run = sim("set gold 2 --json", "ulimit -f 1; trap '' XFSZ; ");
  EXPECT_EQ(run.status, 1);
  // The JSON result still goes to standard output on failure, while the message goes to standard
  // error.
  EXPECT_EQ(ordered_json::parse(run.out)["saved"], false);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << run.err;
  std::ifstream in(folder / "player.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);
  EXPECT_EQ(show()["profile"]["gold"], 7);
}

TEST_F(SimProfileTest, ASetOverADamagedFileKeepsItAside) {
  fs::create_directories(folder);
  { std::ofstream(folder / "player.dat", std::ios::binary) << "garbage"; }
  // Unlike show, set has to write player.dat, so the damaged file must be moved out of the way
  // first.
  const SimRun run = sim("set gold 9 --json");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ordered_json::parse(run.out)["saved"], true);
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The prefix includes the dash, so the newly saved player.dat is skipped and only copies set
    // aside are counted.
    if (entry.path().filename().string().rfind("player.dat.damaged-", 0) != 0) continue;
    ++copies;
    std::ifstream in(entry.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "garbage");
  }
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(show()["profile"]["gold"], 9);
}

TEST_F(SimProfileTest, AnEmptyOrUnusableDataFolderIsOneLine) {
  const fs::path errFile = folder.string() + ".err";
  // Built by hand, because the sim() helper always adds its own --data-dir. This local string
  // hides that helper within the test.
  const std::string sim = std::string("\"") + BOWLING_SIM + "\" profile show --data-dir ";
  // An empty folder name counts as a usage error, status 2. A path that is a plain file, tried
  // next, is a failure at run time, status 1.
  EXPECT_EQ(WEXITSTATUS(std::system((sim + "'' 2>\"" + errFile.string() + "\" >/dev/null").c_str())), 2);
  { std::ofstream(folder.string() + ".file") << "not a folder"; }
  // The redirection truncates the error file, so the line count below covers this run alone.
  const int status = std::system((sim + "\"" + folder.string() + ".file\" 2>\"" + errFile.string() + "\"").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(errFile);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // TearDown() removes only the folder itself, so these two neighbours have to be deleted here.
  fs::remove(errFile);
  fs::remove(folder.string() + ".file");
}
