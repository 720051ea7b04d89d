// The window's event pump: quitting, the fullscreen keys and input reaching the game.
#include "engine/render/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace {

// Runs against a real SDL window with a test engine beside it. Events are pushed into SDL's own
// queue, so they take the same path as a user's.
class PlatformTest : public ::testing::Test {
 protected:
  std::unique_ptr<pw::SdlPlatform> platform;
  std::unique_ptr<pwtest::TestEngine> te;
  void SetUp() override {
    std::string err;
    pw::WindowOptions o;
    o.width = 320;
    o.height = 200;
    platform = pw::SdlPlatform::Create(o, err);
    // Where no window can be made the test is skipped. GTEST_SKIP returns from SetUp, so te stays
    // null, which the resets in TearDown allow for.
    if (!platform) GTEST_SKIP() << err;
    te = std::make_unique<pwtest::TestEngine>();
    platform->RefreshScreenSize();
  }
  void TearDown() override {
    // The engine goes before the window, the reverse of the order in SetUp.
    te.reset();
    platform.reset();
  }
  // Queues the press and its release together, so one PumpEvents call takes in both; the press
  // must still be seen as a key down in the next input frame.
  static void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
  }
};

TEST_F(PlatformTest, ScreenFollowsTheWindowAndKeysReachTheGame) {
  EXPECT_EQ(pw::Screen::width(), 320);
  EXPECT_EQ(pw::Screen::height(), 200);
  EXPECT_GT(pw::Screen::dpi(), 0.0f);
  PushKey(SDLK_a);
  EXPECT_TRUE(platform->PumpEvents((*te)->input()));
  (*te)->input().BeginFrame();
  EXPECT_TRUE((*te)->input().GetKeyDown("A"));
}

TEST_F(PlatformTest, FullscreenKeysToggleAndClosingQuits) {
  bool before = pw::Screen::fullScreen();
  PushKey(SDLK_F11);
  EXPECT_TRUE(platform->PumpEvents((*te)->input()));
  EXPECT_NE(pw::Screen::fullScreen(), before);
  PushKey(SDLK_RETURN, KMOD_LALT);
  EXPECT_TRUE(platform->PumpEvents((*te)->input()));
  EXPECT_EQ(pw::Screen::fullScreen(), before);
  // The fullscreen keys are the window's: the game does not see them.
  (*te)->input().BeginFrame();
  EXPECT_FALSE((*te)->input().GetKeyDown("F11"));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // False is the signal to quit; the ordinary key events above return true.
  EXPECT_FALSE(platform->PumpEvents((*te)->input()));
}

}  // namespace
