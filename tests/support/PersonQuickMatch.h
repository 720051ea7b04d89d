#pragma once
// The quick match a person plays in the match tests: teams 103 and 127, length 1, on the
// finished career's profile, headless, the main scene loaded and two frames run.
#include <map>
#include <string>

#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace pwtest {

// False, with the step's error, when the engine, the profile or the match options fail.
// The generations are the --player-generation and --keeper-generation words, `special` the
// --special rule variant.
bool StartPersonQuickMatch(TestEngine& te, std::string& error, const std::string& players = "second",
                           const std::string& keepers = "second", const std::string& special = "");

// Keys a person presses, each released after its own hold: `Step` once a frame lets go of those
// whose time is up.
class PersonKeys {
 public:
  explicit PersonKeys(pw::InputState& in) : in_(in) {}
  void Press(const std::string& key, int frames, int now) {
    if (!held_.count(key)) in_.FeedKeyDown(key);
    held_[key] = now + frames;
  }
  void Release(const std::string& key) {
    if (held_.erase(key)) in_.FeedKeyUp(key);
  }
  bool Held(const std::string& key) const { return held_.count(key) > 0; }
  size_t Count() const { return held_.size(); }
  void Step(int now) {
    for (auto it = held_.begin(); it != held_.end();)
      if (it->second <= now) {
        in_.FeedKeyUp(it->first);
        it = held_.erase(it);
      } else {
        ++it;
      }
  }

 private:
  pw::InputState& in_;
  std::map<std::string, int> held_;
};

// Holds `key` down for `frames` frames, then lets go.
void PressFor(TestEngine& te, const std::string& key, int frames);

// Takes the kick-off as a person: each awaited tap is given `lateFrames` late, for at most 40 s,
// until play is live and the kick-off is over. False when it never is.
bool TapKickOff(TestEngine& te, int lateFrames);

}  // namespace pwtest
