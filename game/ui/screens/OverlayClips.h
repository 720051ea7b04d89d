#pragma once
// The clips of the menu's overlays on the toolkit's animator: each trigger plays a state whose
// clip fades and scales parts of the window and calls the window's operations by name (animation
// events) at set times. Clips run on unscaled time, so an overlay animates while play is paused.
#include <string>
#include <vector>

namespace pw {
class Animator;
class GameObject;
}  // namespace pw

namespace OverlayClips {

struct Key {
  float time, value;
};
// One animated property of the object at `path` under the animator ("" for the animator's own).
struct Track {
  std::string path, property;
  std::vector<Key> keys;
};
struct Event {
  float time;
  std::string function;
};
struct Clip {
  std::string state;    // state and clip name
  std::string trigger;  // entered from any state when fired; "" when only reached by `next`
  float length = 0.5f;
  std::vector<Track> tracks;
  std::vector<Event> events;
  std::string next;  // entered when the clip has played once; "" holds its last frame
};

// Puts an animator with these clips on `go` (default state "Idle", an empty one); every trigger
// becomes a parameter.
pw::Animator* Attach(pw::GameObject* go, const std::vector<Clip>& clips);
// An event at the very end of a clip of `length`: fired before the state is left.
inline Event AtEnd(float length, std::string function) { return {length - 0.02f, std::move(function)}; }

}  // namespace OverlayClips
