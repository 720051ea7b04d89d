// SDL events as the window would deliver them, fed through the translation into the input state.
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace {

// The event starts zeroed because SDL_Event is a union: fields not set here then have a known
// value. The other builders below do the same.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  // Motion and button events use different members of the union, so the position has to go into
  // the one that matches the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}
SDL_Event PadButton(Uint32 type, SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}
// Takes the raw stick value as SDL reports it, from -32768 to 32767.
SDL_Event PadAxis(SDL_GameControllerAxis a, Sint16 v) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = v;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  pwtest::TestEngine te;
  pw::SdlInput sdl;
  pw::InputState& in() { return te->input(); }
  // Goes through the real translation into the engine's input state. The result can be read after
  // the next te.Frames.
  void Send(const SDL_Event& e) { sdl.Handle(e, in()); }
};

TEST_F(SdlInputTest, MouseIsTouchZeroWithTheYAxisUp) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 700));
  te.Frames(1);
  ASSERT_EQ(pw::Input::touchCount(), 1);
  EXPECT_EQ(pw::Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(pw::Input::GetTouch(0).phase, pw::TouchPhase::Began);
  EXPECT_FLOAT_EQ(pw::Input::GetTouch(0).position.y, 20.0f);  // 720 high screen
  Send(Mouse(SDL_MOUSEMOTION, 150, 700));
  te.Frames(1);
  EXPECT_EQ(pw::Input::GetTouch(0).phase, pw::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(pw::Input::GetTouch(0).position.x, 150.0f);
  Send(Mouse(SDL_MOUSEBUTTONUP, 150, 700));
  te.Frames(1);
  EXPECT_EQ(pw::Input::GetTouch(0).phase, pw::TouchPhase::Ended);
  // A move with no button held is only a pointer move.
  Send(Mouse(SDL_MOUSEMOTION, 10, 10));
  // By now the touch that ended has gone, and the pointer move has not started a new one.
  te.Frames(2);
  EXPECT_EQ(pw::Input::touchCount(), 0);
}

TEST_F(SdlInputTest, KeysByNameAndTheBackKey) {
  Send(Key(SDL_KEYDOWN, SDLK_SPACE));
  te.Frames(1);
  EXPECT_TRUE(pw::Input::GetKeyDown("Space"));
  Send(Key(SDL_KEYDOWN, SDLK_SPACE, true));  // auto-repeat is not a new press
  te.Frames(1);
  EXPECT_FALSE(pw::Input::GetKeyDown("Space"));
  EXPECT_TRUE(pw::Input::GetKey("Space"));
  Send(Key(SDL_KEYUP, SDLK_SPACE));
  te.Frames(1);
  EXPECT_TRUE(pw::Input::GetKeyUp("Space"));

  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Send(Key(SDL_KEYDOWN, back));
    te.Frames(1);
    EXPECT_TRUE(pw::Input::backPressed()) << back;
    // Released before the next round, so the second key's press is a new one and not hidden by the
    // first.
    Send(Key(SDL_KEYUP, back));
    te.Frames(1);
    EXPECT_FALSE(pw::Input::backPressed());
  }
}

TEST_F(SdlInputTest, ControllerButtonsAndAxesByName) {
  Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X));
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  // The negative end is one step longer than the positive: -32768 / 32767 is about -1.00003, so
  // without a clamp the axis could leave the range -1 to 1.
  Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));
  te.Frames(1);
  EXPECT_TRUE(pw::Input::GetButtonDown("Pad x"));
  EXPECT_NEAR(pw::Input::GetAxis("LeftX"), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(pw::Input::GetAxis("LeftY"), -1.0f);  // clamped
  // Pulling the controller out lets go of what it held.
  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  // The pad events above left their device id at 0, so this removal carries a different one. The
  // button and the axis are let go all the same.
  gone.cdevice.which = 99;
  Send(gone);
  te.Frames(1);
  EXPECT_TRUE(pw::Input::GetButtonUp("Pad x"));
  EXPECT_FLOAT_EQ(pw::Input::GetAxis("LeftX"), 0.0f);
  // The pad's back button is the back key.
  Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK));
  te.Frames(1);
  EXPECT_TRUE(pw::Input::backPressed());
}

TEST_F(SdlInputTest, TextInputReachesTheInputString) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The text is UTF-8, two bytes to each of these letters. snprintf keeps it within SDL's fixed
  // array and adds the closing zero.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "Жа");
  Send(e);
  te.Frames(1);
  EXPECT_EQ(te->input().inputString(), "Жа");
}

}  // namespace
