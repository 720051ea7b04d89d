// The game's controls from the keyboard, the pad and a script.
#include "game/core/GameControls.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlInput.h"
#include "support/TestEngine.h"

namespace {

// Sets just the event type and key symbol; the other fields stay zero, so a binding that depended
// on scan codes or modifiers would not fire.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}
SDL_Event PadButtonEvent(Uint32 type, SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}
SDL_Event StickEvent(SDL_GameControllerAxis a, Sint16 v) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = v;
  return e;
}

// Google Test builds a new fixture for each test, so engine, bindings and pad state start afresh.
// Register has to run before the first event, since the controls are looked up through the
// bindings it adds.
class GameControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameControls::Register(te->input().bindings()); }
  // Feeds the event through the same translation from SDL to engine input, without a window or a
  // real device.
  void Send(const SDL_Event& e) { sdl.Handle(e, te->input()); }
  pwtest::TestEngine te;
  pw::SdlInput sdl;
};

TEST_F(GameControlsTest, EveryKeyAndPadButtonOfEachControl) {
  struct Case {
    std::string_view control;
    // Zero can serve as the marker because no key in the table has that code.
    SDL_Keycode key;  // 0: a pad button instead
    SDL_GameControllerButton pad;
  };
  const Case cases[] = {
      {GameControls::Pass, SDLK_SPACE, {}},       {GameControls::Pass, SDLK_j, {}},
      {GameControls::Pass, 0, SDL_CONTROLLER_BUTTON_A},
      {GameControls::Shoot, SDLK_k, {}},          {GameControls::Shoot, SDLK_LCTRL, {}},
      {GameControls::Shoot, 0, SDL_CONTROLLER_BUTTON_X},
      {GameControls::Special, SDLK_l, {}},        {GameControls::Special, SDLK_LSHIFT, {}},
      {GameControls::Special, 0, SDL_CONTROLLER_BUTTON_B},
  };
  for (const Case& c : cases) {
    auto press = [&](bool down) {
      if (c.key) Send(KeyEvent(down ? SDL_KEYDOWN : SDL_KEYUP, c.key));
      else Send(PadButtonEvent(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP, c.pad));
    };
    press(true);
    // Events take effect for the game in the next frame, and a press or release is reported for a
    // single frame, so each change is followed by exactly one frame before it is checked.
    te.Frames(1);
    // Asks for all three controls, so a key bound to a second control by mistake fails as well as
    // one bound to none.
    for (auto other : {GameControls::Pass, GameControls::Shoot, GameControls::Special})
      EXPECT_EQ(pw::Input::GetButtonDown(other), other == c.control) << c.control << " " << c.key << " " << other;
    // The release also clears the way for the next row: Space and J both drive Pass, and a key
    // still held could hide the new press.
    press(false);
    te.Frames(1);
    EXPECT_TRUE(pw::Input::GetButtonUp(c.control)) << c.control << " " << c.key;
  }
}

TEST_F(GameControlsTest, MovementFromArrowsWasdAndTheLeftStick) {
  Send(KeyEvent(SDL_KEYDOWN, SDLK_RIGHT));
  Send(KeyEvent(SDL_KEYDOWN, SDLK_w));
  te.Frames(1);
  EXPECT_FLOAT_EQ(pw::Input::GetAxis(GameControls::Horizontal), 1.0f);
  EXPECT_FLOAT_EQ(pw::Input::GetAxis(GameControls::Vertical), 1.0f);
  // The keys are let go first so that the values below come from the stick alone.
  Send(KeyEvent(SDL_KEYUP, SDLK_RIGHT));
  Send(KeyEvent(SDL_KEYUP, SDLK_w));
  // Stick values are 16-bit, so -32767 is practically full left and must read as -1. Full 32767 on
  // the y axis must read as -1 too, which shows the flipped sign.
  Send(StickEvent(SDL_CONTROLLER_AXIS_LEFTX, -32767));
  Send(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, 32767));  // the pad's y grows downward
  te.Frames(1);
  EXPECT_NEAR(pw::Input::GetAxis(GameControls::Horizontal), -1.0f, 1e-4f);
  EXPECT_NEAR(pw::Input::GetAxis(GameControls::Vertical), -1.0f, 1e-4f);
  // A resting stick that drifts a little inside the dead zone does not move the footballer.
  Send(StickEvent(SDL_CONTROLLER_AXIS_LEFTX, 3000));
  // 3000 of 32767 is about 0.09 of the full way. The stick was at its limits before, so this also
  // shows that the axes drop back to exactly 0.
  Send(StickEvent(SDL_CONTROLLER_AXIS_LEFTY, -3000));
  te.Frames(1);
  EXPECT_FLOAT_EQ(pw::Input::GetAxis(GameControls::Horizontal), 0.0f);
  EXPECT_FLOAT_EQ(pw::Input::GetAxis(GameControls::Vertical), 0.0f);
}

TEST_F(GameControlsTest, ScriptedKeysDriveTheSameControls) {
  auto script = std::make_unique<pw::InputScript>();
  std::string err;
  // Both entries fall on frame 2, a press of K and a held A, so one frame has to deliver a button
  // and an axis together.
  ASSERT_TRUE(script->Parse(nlohmann::json::parse(R"([{"frame": 2, "key": "K"}, {"frame": 2, "keyDown": "A"}])"), err))
      << err;
  te->SetScript(std::move(script));
  // Stops on the scripted frame itself; one frame later the press of Shoot would no longer count
  // as new.
  te.Frames(2);
  EXPECT_TRUE(pw::Input::GetButtonDown(GameControls::Shoot));
  EXPECT_FLOAT_EQ(pw::Input::GetAxis(GameControls::Horizontal), -1.0f);
}

}  // namespace
