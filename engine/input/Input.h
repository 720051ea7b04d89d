#pragma once
// One input state for the game, fed by device backends and by scripted input.
// Positions are screen pixels with the origin at the bottom left (y up); feeders pass
// window pixels with the origin at the top left and the state converts.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputBindings.h"

namespace pw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

class InputState {
 public:
  // Feeding, between frames. Window coordinates: origin top left.
  void FeedTouchDown(int id, Vector2 windowPos);
  void FeedTouchMove(int id, Vector2 windowPos);
  void FeedTouchUp(int id, Vector2 windowPos);
  void FeedKeyDown(std::string_view key);
  void FeedKeyUp(std::string_view key);
  void FeedButtonDown(std::string_view button);
  void FeedButtonUp(std::string_view button);
  void FeedAxis(std::string_view axis, float value);
  void FeedBack();
  void FeedText(std::string_view utf8);
  void FeedMouseMove(Vector2 windowPos);
  void FeedScroll(float dy);
  void ReleaseAll();

  // Turns the fed events into this frame's state; called once at the start of a frame.
  void BeginFrame();

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool multiTouchEnabled = true;

  bool GetKey(std::string_view key) const { return held_.contains(key); }
  bool GetKeyDown(std::string_view key) const { return down_.contains(key); }
  bool GetKeyUp(std::string_view key) const { return up_.contains(key); }
  bool anyKeyDown() const { return !down_.empty() || !buttonDown_.empty(); }
  // A registered virtual button by name, else a raw button ("Pad a").
  bool GetButton(std::string_view b) const;
  bool GetButtonDown(std::string_view b) const;
  bool GetButtonUp(std::string_view b) const;
  bool GetButton(VirtualButton b) const { return Virtual(b).held; }
  bool GetButtonDown(VirtualButton b) const { return Virtual(b).down; }
  bool GetButtonUp(VirtualButton b) const { return Virtual(b).up; }
  // A registered virtual axis by name, else a raw axis ("LeftX").
  float GetAxis(std::string_view axis) const;
  float GetAxis(VirtualAxis a) const;

  // The game's controls; register before the first frame that reads them.
  InputBindings& bindings() { return bindings_; }
  const InputBindings& bindings() const { return bindings_; }
  bool backPressed() const { return back_; }
  const std::string& inputString() const { return text_; }
  float scrollDelta() const { return scroll_; }
  Vector2 mousePosition() const { return mouse_; }
  // A touch began this frame (or a press, for mouse-as-touch).
  bool touchBegan() const;

  // Screen size used for the y flip; set by the window backend.
  void SetScreenHeight(float h) { screenHeight_ = h; }

 private:
  struct Pending {
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, ButtonDown, ButtonUp, Axis, Back, Text, Mouse, Scroll };
    Kind kind;
    int id = 0;
    Vector2 pos{0, 0};
    std::string name;
    float value = 0;
  };
  struct VirtualState {
    bool held = false, down = false, up = false;
  };
  Vector2 ToScreen(Vector2 windowPos) const { return {windowPos.x, screenHeight_ - windowPos.y}; }
  const VirtualState& Virtual(VirtualButton b) const;
  bool RawHeld(const std::string& source) const { return held_.contains(source) || buttonHeld_.contains(source); }
  float RawAxis(std::string_view axis) const;
  void ResolveBindings();
  std::vector<Pending> queue_;
  std::vector<Pending> deferred_;
  std::vector<Touch> touches_;
  std::set<std::string, std::less<>> held_, down_, up_;
  std::set<std::string, std::less<>> buttonHeld_, buttonDown_, buttonUp_;
  std::map<std::string, float, std::less<>> axes_;
  InputBindings bindings_;
  std::vector<VirtualState> virtualButtons_;
  std::vector<float> virtualAxes_;
  std::string text_;
  bool back_ = false;
  float scroll_ = 0;
  Vector2 mouse_{0, 0};
  float screenHeight_ = 720.0f;
};

// Facade over the current Engine's input state.
class Input {
 public:
  static InputState& State();
  static int touchCount() { return State().touchCount(); }
  static const Touch& GetTouch(int i) { return State().GetTouch(i); }
  static bool GetKey(std::string_view k) { return State().GetKey(k); }
  static bool GetKeyDown(std::string_view k) { return State().GetKeyDown(k); }
  static bool GetKeyUp(std::string_view k) { return State().GetKeyUp(k); }
  static bool GetButton(std::string_view b) { return State().GetButton(b); }
  static bool GetButtonDown(std::string_view b) { return State().GetButtonDown(b); }
  static bool GetButtonUp(std::string_view b) { return State().GetButtonUp(b); }
  static float GetAxis(std::string_view a) { return State().GetAxis(a); }
  static bool GetButton(VirtualButton b) { return State().GetButton(b); }
  static bool GetButtonDown(VirtualButton b) { return State().GetButtonDown(b); }
  static bool GetButtonUp(VirtualButton b) { return State().GetButtonUp(b); }
  static float GetAxis(VirtualAxis a) { return State().GetAxis(a); }
  static InputBindings& Bindings() { return State().bindings(); }
  static bool anyKeyDown() { return State().anyKeyDown(); }
  static bool backPressed() { return State().backPressed(); }
  static bool touchBegan() { return State().touchBegan(); }
  static Vector2 mousePosition() { return State().mousePosition(); }
};

}  // namespace pw
