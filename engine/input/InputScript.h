#pragma once
// Timed input replayed from a JSON array, for headless runs and tests:
//   [{"frame": 10, "tap": [640, 360]}, {"at": 2.5, "key": "Space"},
//    {"frame": 30, "axis": {"name": "LeftX", "value": 0.5}}, {"frame": 40, "back": true},
//    {"frame": 90, "quit": true}]
// "back" and "quit" take true or false; false does nothing. "quit": true ends the run after that
// frame, as closing the window does.
// Coordinates are pixels of the reference 1280x720 window, origin top left.
//
// Steps that follow the game rather than the clock:
//   {"after": 0.5, "tapObject": "Play"}   taps the centre of the first active UI object so named
//                                         (retried each frame until it shows, "timeout" seconds)
//   {"after": 0, "waitFor": "scene_loaded", "with": {"index": 1}, "timeout": 60}
//                                         holds every later step until that trace event (with those
//                                         fields) has been recorded since the previous step
//   {"after": 1, "screenshot": "roster.png"}  writes the frame, a file name relative to the
//                                         output folder (the trace's; no absolute path, no "..")
// "after" counts seconds of unscaled time from the previous step (from a wait: from its event).
// A wait or a tap that times out fails the script, and so does a screenshot that writes no file:
// the run ends with an error. Without a renderer (headless) a screenshot step is skipped and
// traced "script_screenshot_skipped".
#include <deque>
#include <filesystem>
#include <functional>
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
    enum class Kind {
      Tap, Down, Move, Up, Key, KeyDown, KeyUp, Axis, Button, ButtonDown, ButtonUp, Back, Text, Quit,
      TapObject, WaitFor, Screenshot, None
    };
    Kind kind;
    Vector2 pos{0, 0};
    int id = 0;
    std::string name;
    float value = 0;
    nlohmann::json with = nlohmann::json::object();  // WaitFor: fields the event must carry
  };
  struct Step {
    std::optional<int64_t> frame;
    std::optional<double> at;
    std::optional<double> after;
    double timeout = 10.0;  // TapObject and WaitFor
    Action action;
  };

  // Finds a UI object's centre in window pixels (origin top left); set by the app.
  std::function<bool(const std::string& name, Vector2& windowPixels)> locateObject;
  // Writes the current frame as a PNG; false with a reason when it cannot. Unset: no picture can
  // be taken in this run.
  std::function<bool(const std::filesystem::path& path, std::string& error)> takeScreenshot;
  // Where relative screenshot paths go.
  std::filesystem::path outputDir;

  // Every traced event, in order (the engine forwards them while the script runs). Only events a
  // pending wait can still match are held.
  void OnTraceEvent(const std::string& event, const nlohmann::json& fields);
  size_t heldEvents() const { return seen_.size(); }
  size_t forwardedEvents() const { return seenCount_; }
  // A wait or a tap that timed out; the reason names the step.
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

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
  // Per step: unscaled time it was fed (the base of the next step's "after"), how many events
  // had been seen then (a wait looks at later ones), and when it first became due.
  std::vector<double> fedAt_;
  std::vector<size_t> fedMark_;
  std::vector<std::optional<double>> dueSince_;
  struct Seen {
    size_t index;  // of all events forwarded
    std::string event;
    nlohmann::json fields;
  };
  void DropUnreadable();
  std::deque<Seen> seen_;
  size_t seenCount_ = 0;
  std::string failure_;
};

}  // namespace pw
