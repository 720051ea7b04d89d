#pragma once
// Timed input replayed from a JSON array, for headless runs and tests:
//   [{"frame": 10, "tap": [640, 360]}, {"at": 2.5, "key": "Space"},
//    {"frame": 30, "axis": {"name": "LeftX", "value": 0.5}}, {"frame": 40, "back": true},
//    {"frame": 90, "quit": true}]
// "back" and "quit" take true or false; false does nothing. "quit": true ends the run after that
// frame, as closing the window does.
// Coordinates are pixels of the reference 1280x720 window, origin top left.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace pw {

class InputState;

class InputScript {
 public:
  struct Action {
    enum class Kind { Tap, Down, Move, Up, Key, KeyDown, KeyUp, Axis, Button, ButtonDown, ButtonUp, Back, Text, Quit, None };
    Kind kind;
    Vector2 pos{0, 0};
    int id = 0;
    std::string name;
    float value = 0;
  };
  struct Step {
    std::optional<int64_t> frame;
    std::optional<double> at;
    Action action;
  };

  // Returns false and sets error (naming the event and field) when the script is malformed.
  bool Parse(const nlohmann::json& doc, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);

  // Feeds every event due at this frame; releases of taps and presses follow one frame later.
  void Apply(InputState& input, int64_t frame, double unscaledTime, float screenW, float screenH);
  bool finished() const { return next_ >= steps_.size() && releases_.empty(); }
  // A "quit" event was fed: the run should end after this frame.
  bool quitRequested() const { return quit_; }
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;  // first step not yet fed
  std::vector<bool> fed_;
  std::vector<Action> releases_;
  bool quit_ = false;
};

}  // namespace pw
