// The window's desktop life: a minimised window falls silent until restored, F11 and
// Alt+Enter switch fullscreen and the settings file says so at once, and screenshots
// neither read nor write the settings.
#include "window/window_session.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include <unistd.h>

#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "profile/player_info.h"
#include "sound/sound_manager.h"
#include "support/sdl_events.h"

namespace fs = std::filesystem;

namespace {

// Each test builds a WindowSession from AppOptions, feeds it hand-made SDL events where it needs
// them, and checks the session, the window or freshly loaded settings. The window is opened with
// the session's windowOptions() and attached before the first event. Mute and profile are shared
// by the whole process, so the profile is reset before each test and the mute after it.
class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs side by side out of each other's folder; clearing it first drops
    // what an earlier run with the same id may have left.
    folder = fs::temp_directory_path() / ("bowling-test-window-session-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_TRUE(DataFolder::configure(folder.string()));
    PlayerInfo::Instance().resetToFresh();
    // A skip here still runs TearDown, so the folder is removed without a display too.
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  }
  void TearDown() override {
    SoundManager::SetMute(false);
    fs::remove_all(folder);
  }
  fs::path folder;
  Engine engine;
};

TEST_F(WindowSessionTest, MinimisedIsSilentUntilRestored) {
  WindowSession session(AppOptions{});
  SdlWindow window;
  WindowOptions options = session.windowOptions();
  options.hidden = true;
  ASSERT_TRUE(window.open(options)) << window.error();
  session.attach(window);
  session.handleEvent(SdlEvents::window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(session.minimized());
  EXPECT_TRUE(SoundManager::Instance().isMute());
  session.handleEvent(SdlEvents::window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(session.minimized());
  EXPECT_FALSE(SoundManager::Instance().isMute()) << "the player's sound is on again";
}

TEST_F(WindowSessionTest, TheFullscreenKeysSwitchAndTheFileSaysSoAtOnce) {
  WindowSession session(AppOptions{});
  SdlWindow window;
  ASSERT_TRUE(window.open(session.windowOptions())) << window.error();
  session.attach(window);
  // Both refusals are checked while still windowed: had one of them switched, the F11 below would
  // leave fullscreen instead of entering it.
  EXPECT_FALSE(session.handleEvent(SdlEvents::key(SDL_KEYDOWN, SDLK_RETURN))) << "a plain Enter is the game's";
  EXPECT_FALSE(session.handleEvent(SdlEvents::key(SDL_KEYDOWN, SDLK_F11, 1))) << "a held key does not flip again";
  EXPECT_TRUE(session.handleEvent(SdlEvents::key(SDL_KEYDOWN, SDLK_F11)));
  EXPECT_TRUE(window.isFullscreen());
  // Loaded anew while the session is alive, so a save put off until its end would fail here.
  EXPECT_TRUE(DesktopSettings::load().fullscreen);
  EXPECT_TRUE(session.handleEvent(SdlEvents::keyWithMod(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)));
  EXPECT_FALSE(window.isFullscreen());
  EXPECT_FALSE(DesktopSettings::load().fullscreen);
}

TEST_F(WindowSessionTest, ScreenshotsOpenAsTheCommandLineSaysAndSaveNothing) {
  DesktopSettings saved;
  // Both saved values differ from what the screenshot expects (800 against 360, true against
  // false), so using them would show.
  saved.width = 800;
  saved.fullscreen = true;
  ASSERT_TRUE(saved.save());
  AppOptions options;
  options.screenshot = (folder / "shot.png").string();
  options.width = 360;
  WindowSession session(options);
  EXPECT_EQ(session.windowOptions().width, 360);
  EXPECT_FALSE(session.windowOptions().fullscreen);
  // And a player's run takes the saved size unless --size says otherwise.
  EXPECT_EQ(WindowSession(AppOptions{}).windowOptions().width, 800);
  AppOptions sized;
  sized.width = 500;
  sized.sizeGiven = true;
  EXPECT_EQ(WindowSession(sized).windowOptions().width, 500);
}

}  // namespace
