/*
 * Queues fed events and turns them into one consistent state per frame. The Feed methods only
 * append; BeginFrame clears the previous frame's edges, replays the events in order into the
 * touch, key, button and axis state, and then resolves the virtual controls from the result.
 * Queries therefore give the same answer throughout a frame. A release that arrives in the same
 * frame as its press is held over to the next frame, so a quick tap is not lost.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pw {

InputState& Input::State() { return Engine::Current().input(); }

void InputState::FeedTouchDown(int id, Vector2 p) { queue_.push_back({Pending::Kind::TouchDown, id, p, {}, 0}); }
void InputState::FeedTouchMove(int id, Vector2 p) { queue_.push_back({Pending::Kind::TouchMove, id, p, {}, 0}); }
void InputState::FeedTouchUp(int id, Vector2 p) { queue_.push_back({Pending::Kind::TouchUp, id, p, {}, 0}); }
void InputState::FeedKeyDown(std::string_view k) { queue_.push_back({Pending::Kind::KeyDown, 0, {}, std::string(k), 0}); }
void InputState::FeedKeyUp(std::string_view k) { queue_.push_back({Pending::Kind::KeyUp, 0, {}, std::string(k), 0}); }
void InputState::FeedButtonDown(std::string_view b) {
  queue_.push_back({Pending::Kind::ButtonDown, 0, {}, std::string(b), 0});
}
void InputState::FeedButtonUp(std::string_view b) { queue_.push_back({Pending::Kind::ButtonUp, 0, {}, std::string(b), 0}); }
void InputState::FeedAxis(std::string_view a, float v) { queue_.push_back({Pending::Kind::Axis, 0, {}, std::string(a), v}); }
void InputState::FeedBack() { queue_.push_back({Pending::Kind::Back, 0, {}, {}, 0}); }
void InputState::FeedText(std::string_view t) { queue_.push_back({Pending::Kind::Text, 0, {}, std::string(t), 0}); }
void InputState::FeedMouseMove(Vector2 p) { queue_.push_back({Pending::Kind::Mouse, 0, p, {}, 0}); }
void InputState::FeedScroll(float dy) { queue_.push_back({Pending::Kind::Scroll, 0, {}, {}, dy}); }

// Goes through the queue like device input, so the releases appear as ordinary up edges at the
// next BeginFrame. Iterating the live sets is fine here because feeding changes only the queue.
// Touch positions are flipped back to window coordinates, since BeginFrame flips them again: with
// height 720, a stored y of 700 is fed as 20 and becomes 700.
void InputState::ReleaseAll() {
  for (auto& k : held_) FeedKeyUp(k);
  for (auto& b : buttonHeld_) FeedButtonUp(b);
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      FeedTouchUp(t.fingerId, {t.position.x, screenHeight_ - t.position.y});
  for (auto& [name, v] : axes_) FeedAxis(name, 0.0f);
}

float InputState::RawAxis(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second;
}

// An index outside the resolved list, such as a control registered after this frame's BeginFrame,
// reads as not held and without edges.
const InputState::VirtualState& InputState::Virtual(VirtualButton b) const {
  static const VirtualState kNone;
  return b.index >= 0 && static_cast<size_t>(b.index) < virtualButtons_.size() ? virtualButtons_[static_cast<size_t>(b.index)]
                                                                              : kNone;
}

bool InputState::GetButton(std::string_view b) const {
  if (VirtualButton v = bindings_.FindButton(b)) return GetButton(v);
  return buttonHeld_.contains(b);
}
bool InputState::GetButtonDown(std::string_view b) const {
  if (VirtualButton v = bindings_.FindButton(b)) return GetButtonDown(v);
  return buttonDown_.contains(b);
}
bool InputState::GetButtonUp(std::string_view b) const {
  if (VirtualButton v = bindings_.FindButton(b)) return GetButtonUp(v);
  return buttonUp_.contains(b);
}

float InputState::GetAxis(std::string_view axis) const {
  if (VirtualAxis v = bindings_.FindAxis(axis)) return GetAxis(v);
  return RawAxis(axis);
}

float InputState::GetAxis(VirtualAxis a) const {
  return a.index >= 0 && static_cast<size_t>(a.index) < virtualAxes_.size() ? virtualAxes_[static_cast<size_t>(a.index)] : 0.0f;
}

void InputState::ResolveBindings() {
  const auto& buttons = bindings_.buttons();
  virtualButtons_.resize(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A raw button fed under the virtual button's own name counts as a source too, which lets
    // scripted input press it directly.
    bool held = buttonHeld_.contains(buttons[i].name);
    for (const auto& s : buttons[i].sources) held = held || RawHeld(s);
    VirtualState& v = virtualButtons_[i];
    // Edges compare with last frame's held value, so held must be overwritten last. With two
    // sources, pressing the second while the first is down gives no new down edge, and up comes
    // only when both are released.
    v.down = held && !v.held;
    v.up = !held && v.held;
    v.held = held;
  }
  const auto& axes = bindings_.axes();
  virtualAxes_.resize(axes.size());
  for (size_t i = 0; i < axes.size(); ++i) {
    const AxisBinding& b = axes[i].binding;
    auto anyHeld = [&](const std::vector<std::string>& keys) {
      for (const auto& k : keys)
        if (RawHeld(k)) return true;
      return false;
    };
    // Keys win while held; then a value fed under the axis's own name; then the sticks.
    float v = (anyHeld(b.positiveKeys) ? 1.0f : 0.0f) - (anyHeld(b.negativeKeys) ? 1.0f : 0.0f);
    // Opposite keys held together cancel to 0, so the search then goes on to the fed value and the
    // sticks.
    if (v == 0.0f) v = RawAxis(axes[i].name);
    // Sources are not summed: the loop stops at the first one that is non-zero after its dead zone
    // and scale.
    for (size_t s = 0; v == 0.0f && s < b.axes.size(); ++s)
      v = InputBindings::ApplyDeadZone(RawAxis(b.axes[s].axis), b.deadZone) * b.axes[s].scale;
    // A scale can push a value out of range: 0.8 with scale 2 gives 1.6, which is stored as 1.
    virtualAxes_[i] = std::clamp(v, -1.0f, 1.0f);
  }
}

bool InputState::touchBegan() const {
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void InputState::BeginFrame() {
  // Last frame's edges end; touches that ended are gone.
  down_.clear();
  up_.clear();
  buttonDown_.clear();
  buttonUp_.clear();
  text_.clear();
  back_ = false;
  scroll_ = 0;
  // Ended touches stay listed for the frame in which they end, so the game can see that phase, and
  // are dropped here.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    // Surviving touches count as still until a move event below says otherwise.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }

  // Held-over releases go ahead of newly queued events, so a release from last frame is applied
  // before a fresh press of the same key.
  std::vector<Pending> events = std::move(deferred_);
  // A moved-from vector has no guaranteed contents, and the loop below appends this frame's
  // held-over releases to it.
  deferred_.clear();
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();

  std::set<int> begunThisFrame;
  for (auto& e : events) {
    switch (e.kind) {
      case Pending::Kind::TouchDown: {
        if (!multiTouchEnabled && !touches_.empty()) break;
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        // A repeated down for a finger already listed is ignored, keeping finger ids unique in the
        // list.
        if (it != touches_.end()) break;
        Touch t;
        t.fingerId = e.id;
        t.position = ToScreen(e.pos);
        t.phase = TouchPhase::Began;
        touches_.push_back(t);
        begunThisFrame.insert(e.id);
        // The mouse position follows touches, so code that reads only the pointer works with
        // fingers as well.
        mouse_ = t.position;
        break;
      }
      case Pending::Kind::TouchMove: {
        for (auto& t : touches_)
          if (t.fingerId == e.id) {
            Vector2 np = ToScreen(e.pos);
            // Several moves in one frame add up: x going 10, 14, 20 leaves a delta of 10.
            t.deltaPosition += np - t.position;
            t.position = np;
            // A finger that lands and moves in one frame keeps Began, or touchBegan would miss it.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
          }
        mouse_ = ToScreen(e.pos);
        break;
      }
      case Pending::Kind::TouchUp: {
        // A touch that began this frame ends on the next one, so Began is always seen.
        if (begunThisFrame.count(e.id)) {
          deferred_.push_back(e);
          break;
        }
        for (auto& t : touches_)
          if (t.fingerId == e.id) {
            Vector2 np = ToScreen(e.pos);
            t.deltaPosition += np - t.position;
            t.position = np;
            t.phase = TouchPhase::Ended;
          }
        break;
      }
      case Pending::Kind::KeyDown:
        // Repeated downs while the key is held, as from auto-repeat, make no further down edge.
        if (!held_.count(e.name)) {
          held_.insert(e.name);
          down_.insert(e.name);
        }
        break;
      case Pending::Kind::KeyUp:
        // Holding the release back keeps the key held for the whole frame of its press; the up
        // edge follows on the next frame.
        if (down_.count(e.name)) {
          deferred_.push_back(e);
          break;
        }
        if (held_.erase(e.name)) up_.insert(e.name);
        break;
      case Pending::Kind::ButtonDown:
        if (!buttonHeld_.count(e.name)) {
          buttonHeld_.insert(e.name);
          buttonDown_.insert(e.name);
        }
        break;
      case Pending::Kind::ButtonUp:
        if (buttonDown_.count(e.name)) {
          deferred_.push_back(e);
          break;
        }
        if (buttonHeld_.erase(e.name)) buttonUp_.insert(e.name);
        break;
      case Pending::Kind::Axis:
        // An axis keeps its value until it is fed again, unlike scroll and text, which gather
        // within one frame and are reset at the next.
        axes_[e.name] = std::clamp(e.value, -1.0f, 1.0f);
        break;
      case Pending::Kind::Back:
        back_ = true;
        break;
      case Pending::Kind::Text:
        text_ += e.name;
        break;
      case Pending::Kind::Mouse:
        mouse_ = ToScreen(e.pos);
        break;
      case Pending::Kind::Scroll:
        scroll_ += e.value;
        break;
    }
  }
  // Must come last: virtual controls read the held sets and axes that the events above have just
  // settled.
  ResolveBindings();
}

}  // namespace pw
