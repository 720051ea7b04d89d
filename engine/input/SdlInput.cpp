/*
 * Translates one SDL event at a time into Feed calls on the input state, with positions scaled
 * from window units to pixels. Little is remembered between events: whether the left mouse button
 * is down, which controllers are open, and which pad buttons and axes were reported. The pad names
 * let a disconnect release what was held. Controllers enter the map through OpenControllers or a
 * device-added event, and both paths drop duplicates by instance id.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace pw {

namespace {
// Returns null for an axis without a name here, and Handle then ignores the motion.
const char* AxisName(SDL_GameControllerAxis a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return "LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY: return "LeftY";
    case SDL_CONTROLLER_AXIS_RIGHTX: return "RightX";
    case SDL_CONTROLLER_AXIS_RIGHTY: return "RightY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "TriggerLeft";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "TriggerRight";
    default: return nullptr;
  }
}
}  // namespace

SdlInput::SdlInput() {
  // Touches arrive as touch events; the mouse copies SDL would synthesise would double them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // On Android the back button then arrives as a key event, handled below as SDLK_AC_BACK, instead
  // of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

SdlInput::~SdlInput() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

void SdlInput::OpenControllers() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      // SDL counts opens per device, so closing the duplicate gives back the extra reference and
      // the handle in the map stays valid.
      if (controllers_.count(id)) SDL_GameControllerClose(c);
      else controllers_[id] = c;
    }
  }
}

void SdlInput::Handle(const SDL_Event& e, InputState& input, Vector2 scale) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Vector2 p{e.motion.x * scale.x, e.motion.y * scale.y};
      input.FeedMouseMove(p);
      // Touch 0 moves only while the left button is held; plain hovering just updates the mouse
      // position.
      if (mouseDown_) input.FeedTouchMove(0, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input.FeedTouchDown(0, {e.button.x * scale.x, e.button.y * scale.y});
      break;
    case SDL_MOUSEBUTTONUP:
      // A release whose press was not seen here is dropped, so touch 0 does not go up without
      // having gone down.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      input.FeedTouchUp(0, {e.button.x * scale.x, e.button.y * scale.y});
      break;
    case SDL_MOUSEWHEEL:
      input.FeedScroll(static_cast<float>(e.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger ids start at 1; 0 is the mouse.
      int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
      int w = 0, h = 0;
      if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
      // SDL reports fingers as fractions of the window: x = 0.5 in a window 1280 wide at scale 2
      // gives 1280 pixels. If the window is not found the size stays 0 and the point is (0, 0).
      Vector2 p{e.tfinger.x * w * scale.x, e.tfinger.y * h * scale.y};
      if (e.type == SDL_FINGERDOWN) input.FeedTouchDown(id, p);
      else if (e.type == SDL_FINGERMOTION) input.FeedTouchMove(id, p);
      else input.FeedTouchUp(id, p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode sym = e.key.keysym.sym;
      if (down && (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) && !e.key.repeat) input.FeedBack();
      // Auto-repeat is ignored, so a held key feeds a single key down.
      if (e.key.repeat) break;
      std::string name = SDL_GetKeyName(sym);
      if (name.empty()) break;
      if (down) input.FeedKeyDown(name);
      else input.FeedKeyUp(name);
      break;
    }
    case SDL_TEXTINPUT:
      input.FeedText(e.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, while in the removed event it is the instance id, the key of
      // the map.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (controllers_.count(id)) SDL_GameControllerClose(c);
        else controllers_[id] = c;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(e.cdevice.which);
      if (it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      // A pulled controller lets go of everything it held.
      for (const auto& name : padRaw_) input.FeedButtonUp(name);
      for (const auto& name : padAxes_) input.FeedAxis(name, 0.0f);
      padRaw_.clear();
      padAxes_.clear();
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      auto b = static_cast<SDL_GameControllerButton>(e.cbutton.button);
      if (const char* raw = SDL_GameControllerGetStringForButton(b)) {
        std::string name = std::string("Pad ") + raw;
        if (down) {
          padRaw_.insert(name);
          input.FeedButtonDown(name);
        } else {
          padRaw_.erase(name);
          input.FeedButtonUp(name);
        }
      }
      // The pad's back button feeds both its own name and the back action.
      if (down && b == SDL_CONTROLLER_BUTTON_BACK) input.FeedBack();
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto a = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      float v = e.caxis.value / 32767.0f;
      // The raw range reaches -32768, which divides to slightly below -1.
      v = std::max(-1.0f, std::min(1.0f, v));
      if (const char* name = AxisName(a)) {
        // Remembered so that unplugging can return the axis to 0.
        padAxes_.insert(name);
        input.FeedAxis(name, v);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace pw
