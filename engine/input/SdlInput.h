#pragma once
// Turns SDL events into the game's input state: the mouse as touch 0, touch fingers, keys by
// SDL key name, game controllers (hot-plugged) by button and axis name, the back key and text.
// Also keeps the virtual buttons "Pass", "Shoot", "Special" and axes "Horizontal", "Vertical"
// that the game reads, fed from both the keyboard and the first controller.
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

  static constexpr float kStickDeadZone = 0.2f;

 private:
  void UpdateKeyAxes(InputState& input);
  void FeedVirtualButton(InputState& input, const std::string& name, bool down);
  void UpdateStickAxes(InputState& input);

  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::set<std::string> keysHeld_;
  std::map<std::string, int> virtualHeld_;  // how many sources hold each virtual button
  std::multiset<std::string> padVirtual_;
  std::set<std::string> padRaw_;
  Vector2 stick_{0, 0};
  Vector2 keyAxes_{0, 0};
  bool mouseDown_ = false;
};

}  // namespace pw
