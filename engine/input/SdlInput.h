#pragma once
// Turns SDL events into the game's input state: the mouse as touch 0, touch fingers, keys by
// SDL key name, game controllers (hot-plugged) by button ("Pad a") and axis name ("LeftX"), the
// back key and text. The game's own controls are virtual buttons and axes over these names
// (InputBindings), resolved by the input state.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace pw {

class InputState;

class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  // Opens the controllers already plugged in (needs SDL's game controller subsystem).
  void OpenControllers();
  // windowToPixels: drawable pixels per window unit (high-DPI displays).
  void Handle(const SDL_Event& e, InputState& input, Vector2 windowToPixels = {1, 1});
  int controllerCount() const { return static_cast<int>(controllers_.size()); }

 private:
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::set<std::string> padRaw_;
  std::set<std::string> padAxes_;
  bool mouseDown_ = false;
};

}  // namespace pw
