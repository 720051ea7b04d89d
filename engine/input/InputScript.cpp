/*
 * Reads a JSON array into timed steps and replays them into the input state. Parse resets the
 * replay state and checks each event before storing it. Apply, meant to run once a frame, first
 * lets go of the taps and presses of its previous call, then feeds the steps that are due. Between
 * those calls OnTraceEvent keeps trace events a pending wait may match, and Apply discards stale
 * ones at its end. Progress is held per step index in parallel arrays, and a failure stops further
 * feeding until the next Parse.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"

namespace pw {

namespace {
using json = nlohmann::json;

// The size is tested before the elements are read, and out stays unchanged on failure.
bool ReadPoint(const json& v, Vector2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}
}  // namespace

bool InputScript::Parse(const json& doc, std::string& error) {
  steps_.clear();
  next_ = 0;
  fed_.clear();
  releases_.clear();
  quit_ = false;
  fedAt_.clear();
  fedMark_.clear();
  dueSince_.clear();
  seen_.clear();
  seenCount_ = 0;
  failure_.clear();
  if (!doc.is_array()) {
    error = "input script: the top level must be an array of events";
    return false;
  }
  using K = Action::Kind;
  static const std::vector<std::pair<std::string, K>> pointKinds = {
      {"tap", K::Tap}, {"down", K::Down}, {"move", K::Move}, {"up", K::Up}};
  static const std::vector<std::pair<std::string, K>> nameKinds = {
      {"key", K::Key},       {"keyDown", K::KeyDown},       {"keyUp", K::KeyUp},   {"button", K::Button},
      {"buttonDown", K::ButtonDown}, {"buttonUp", K::ButtonUp}, {"text", K::Text},
      {"tapObject", K::TapObject}, {"waitFor", K::WaitFor}, {"screenshot", K::Screenshot}};
  for (size_t i = 0; i < doc.size(); ++i) {
    const json& e = doc[i];
    auto fail = [&](const std::string& field, const std::string& what) {
      error = "input script: event " + std::to_string(i) + ", field \"" + field + "\": " + what;
      return false;
    };
    if (!e.is_object()) return fail("", "each event must be an object");
    // Unknown fields are refused before anything is read, so a misspelt optional field such as
    // "timeuot" is reported instead of being ignored.
    for (auto& [k, v] : e.items()) {
      static const std::vector<std::string> known = {"frame", "at", "tap", "down", "move", "up", "key", "keyDown",
                                                     "keyUp", "button", "buttonDown", "buttonUp", "text", "axis",
                                                     "back", "quit", "id", "after", "tapObject", "waitFor",
                                                     "screenshot", "with", "timeout"};
      if (std::find(known.begin(), known.end(), k) == known.end()) return fail(k, "unknown field");
    }
    Step s;
    if (e.contains("frame")) {
      if (!e["frame"].is_number_integer() || e["frame"].get<int64_t>() < 0)
        return fail("frame", "must be a non-negative integer");
      s.frame = e["frame"].get<int64_t>();
    }
    if (e.contains("at")) {
      if (!e["at"].is_number() || e["at"].get<double>() < 0) return fail("at", "must be a non-negative number of seconds");
      s.at = e["at"].get<double>();
    }
    if (e.contains("after")) {
      if (!e["after"].is_number() || e["after"].get<double>() < 0)
        return fail("after", "must be a non-negative number of seconds");
      s.after = e["after"].get<double>();
    }
    // Adds up how many of the three clocks were given. Apply relies on exactly one: once frame and
    // at are empty it dereferences after without a check.
    if (int(s.frame.has_value()) + int(s.at.has_value()) + int(s.after.has_value()) != 1)
      return fail("frame", "give exactly one of \"frame\", \"at\" or \"after\"");
    // A later action key overwrites the kind set by an earlier one. The count lets the check
    // further down refuse such an event, so no mixed action is stored.
    int actions = 0;
    for (auto& [key, kind] : pointKinds) {
      if (!e.contains(key)) continue;
      ++actions;
      s.action.kind = kind;
      if (!ReadPoint(e[key], s.action.pos)) return fail(key, "must be [x, y] in pixels");
    }
    for (auto& [key, kind] : nameKinds) {
      if (!e.contains(key)) continue;
      ++actions;
      s.action.kind = kind;
      if (!e[key].is_string() || e[key].get<std::string>().empty()) return fail(key, "must be a non-empty name");
      s.action.name = e[key].get<std::string>();
      if (kind == K::Screenshot) {
        const std::filesystem::path file(s.action.name);
        bool up = false;
        // Compares whole path components, so "a..b.png" passes while "shots/../a.png" is refused.
        for (const auto& part : file) up |= part == "..";
        if (file.is_absolute() || up) return fail(key, "must be a file name relative to the output folder, without \"..\"");
      }
    }
    if (e.contains("axis")) {
      ++actions;
      s.action.kind = K::Axis;
      const json& a = e["axis"];
      if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("value") ||
          !a["value"].is_number())
        return fail("axis", "must be {\"name\": text, \"value\": number}");
      s.action.name = a["name"].get<std::string>();
      s.action.value = a["value"].get<float>();
      if (s.action.value < -1.0f || s.action.value > 1.0f) return fail("axis", "value must lie in [-1, 1]");
    }
    for (auto [key, kind] : {std::pair{"back", K::Back}, std::pair{"quit", K::Quit}}) {
      if (!e.contains(key)) continue;
      ++actions;
      if (!e[key].is_boolean()) return fail(key, "must be true or false");
      // A false value still counts as the event's one action. It becomes a None step, which is fed
      // without effect but can still be the base of the next step's "after".
      s.action.kind = e[key].get<bool>() ? kind : K::None;
    }
    if (actions != 1) return fail("action", "each event needs exactly one action");
    const bool waits = s.action.kind == K::WaitFor || s.action.kind == K::TapObject;
    if (e.contains("with")) {
      if (s.action.kind != K::WaitFor) return fail("with", "only a \"waitFor\" takes fields to match");
      if (!e["with"].is_object()) return fail("with", "must be an object of field values");
      s.action.with = e["with"];
    }
    if (e.contains("timeout")) {
      if (!waits) return fail("timeout", "only \"waitFor\" and \"tapObject\" take a timeout");
      if (!e["timeout"].is_number() || e["timeout"].get<double>() <= 0)
        return fail("timeout", "must be a positive number of seconds");
      s.timeout = e["timeout"].get<double>();
    }
    if (e.contains("id")) {
      if (!e["id"].is_number_integer()) return fail("id", "must be an integer");
      s.action.id = e["id"].get<int>();
    }
    steps_.push_back(std::move(s));
  }
  // Frame events and timed events keep their file order within a frame.
  return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "input script: cannot open " + path;
    return false;
  }
  // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    error = "input script: " + path + " is not valid JSON";
    return false;
  }
  return Parse(doc, error);
}

void InputScript::OnTraceEvent(const std::string& event, const nlohmann::json& fields) {
  // Events that are not stored use up an index too, because the marks in fedMark_ are positions in
  // the full event count.
  const size_t index = seenCount_++;
  for (size_t i = next_; i < steps_.size(); ++i) {
    const Action& a = steps_[i].action;
    // Before the first Apply fed_ is still empty, so a step beyond its end counts as not fed. The
    // return after the first matching wait stores an event once even if several waits name it.
    if (a.kind == Action::Kind::WaitFor && (i >= fed_.size() || !fed_[i]) && a.name == event) {
      seen_.push_back({index, event, fields});
      return;
    }
  }
}

// Needs fed_ and fedMark_ sized to the steps, which Apply does before calling it. Starting from
// seenCount_ means everything goes when no wait can read an older event. If the step before a wait
// was fed at mark 5 and 9 events have been seen, indices 5 to 8 may stay. The queue is in index
// order, so trimming the front is enough.
void InputScript::DropUnreadable() {
  // A wait reads the events since the step before it was fed; one whose previous step is not fed
  // yet reads only later ones. Everything older than the earliest such mark can go.
  size_t keepFrom = seenCount_;
  for (size_t i = next_; i < steps_.size(); ++i) {
    if (fed_[i] || steps_[i].action.kind != Action::Kind::WaitFor) continue;
    if (i == 0) keepFrom = 0;
    else if (fed_[i - 1]) keepFrom = std::min(keepFrom, fedMark_[i - 1]);
  }
  while (!seen_.empty() && seen_.front().index < keepFrom) seen_.pop_front();
}

void InputScript::Apply(InputState& input, int64_t frame, double unscaledTime, float screenW, float screenH) {
  // Script points are in a 1280x720 frame. On a 1920x1080 screen both factors are 1.5, so a tap at
  // (640, 360) lands at (960, 540).
  float sx = screenW / 1280.0f, sy = screenH / 720.0f;
  auto scaled = [&](Vector2 p) { return Vector2(p.x * sx, p.y * sy); };
  // Runs before any new step is fed, so a press from the previous call lasts one frame and a
  // control pressed again in this frame goes up before it goes down. TapObject positions are
  // already window pixels and must not be scaled again.
  for (auto& r : releases_) {
    if (r.kind == Action::Kind::Tap) input.FeedTouchUp(r.id, scaled(r.pos));
    if (r.kind == Action::Kind::TapObject) input.FeedTouchUp(r.id, r.pos);
    if (r.kind == Action::Kind::Key) input.FeedKeyUp(r.name);
    if (r.kind == Action::Kind::Button) input.FeedButtonUp(r.name);
  }
  releases_.clear();
  fed_.resize(steps_.size(), false);
  fedAt_.resize(steps_.size(), 0.0);
  fedMark_.resize(steps_.size(), 0);
  dueSince_.resize(steps_.size());
  using K = Action::Kind;
  // Scans all steps from the first unfed one, since a later step with an earlier clock may already
  // be fed. The failure test also ends the scan in the same call that sets it.
  for (size_t i = next_; i < steps_.size() && failure_.empty(); ++i) {
    if (fed_[i]) continue;
    const Step& s = steps_[i];
    const Action& a = s.action;
    const bool blocking = a.kind == K::WaitFor || a.kind == K::TapObject;
    bool due = false;
    // The small tolerance lets a time that rounding left just short of its mark still count. An
    // "after" step needs the step before it fed; as that may happen earlier in this same scan, a
    // chain with "after": 0 can run within one frame.
    if (s.frame) due = frame >= *s.frame;
    else if (s.at) due = unscaledTime + 1e-9 >= *s.at;
    else if (i == 0) due = unscaledTime + 1e-9 >= *s.after;
    else due = fed_[i - 1] && unscaledTime + 1e-9 >= fedAt_[i - 1] + *s.after;
    if (!due) {
      // Nothing after a wait runs before it.
      if (blocking) break;
      continue;
    }
    // The timeout runs from the first frame the step was due and reached, not from the script's
    // start. Due at 5 s with a timeout of 10, the step fails on the first frame past 15 s.
    if (!dueSince_[i]) dueSince_[i] = unscaledTime;
    const std::string where = "input script: event " + std::to_string(i);
    if (a.kind == K::WaitFor) {
      // Events from before the previous step was fed do not count; a wait that comes first may
      // match any event since Parse.
      const size_t from = i == 0 ? 0 : fedMark_[i - 1];
      bool hit = false;
      for (const Seen& e : seen_) {
        if (hit) break;
        if (e.index < from || e.event != a.name) continue;
        // The name matches, so assume a hit and let any missing or different field withdraw it;
        // the scan then goes on to the next event. With {"index": 1}, an event carrying index 0 is
        // passed over and a later one carrying 1 is taken. Without "with" fields the name alone
        // decides.
        hit = true;
        for (auto& [field, value] : a.with.items())
          if (!e.fields.is_object() || !e.fields.contains(field) || e.fields[field] != value) hit = false;
      }
      if (!hit) {
        if (unscaledTime - *dueSince_[i] > s.timeout)
          failure_ = where + ": no \"" + a.name + "\" within " + std::to_string(s.timeout) + " s";
        // Leaves the scan whether or not the time is up, which is what holds back the later steps.
        break;
      }
    }
    Vector2 objectAt(0, 0);
    if (a.kind == K::TapObject) {
      // An unset locator is treated like an object that is not there yet, so the step retries
      // until its timeout.
      if (!locateObject || !locateObject(a.name, objectAt)) {
        if (unscaledTime - *dueSince_[i] > s.timeout)
          failure_ = where + ": no active UI object \"" + a.name + "\" within " + std::to_string(s.timeout) + " s";
        break;
      }
    }
    // Marked before the input is fed, so an event traced while feeding it gets an index at or
    // above the mark and can satisfy a wait that follows.
    fed_[i] = true;
    fedAt_[i] = unscaledTime;
    fedMark_[i] = seenCount_;
    switch (a.kind) {
      case K::Tap:
        input.FeedTouchDown(a.id, scaled(a.pos));
        releases_.push_back(a);
        break;
      case K::TapObject: {
        input.FeedTouchDown(a.id, objectAt);
        // The release keeps the point found now, so touch down and touch up agree even if the
        // object moves before the next frame.
        Action release = a;
        release.pos = objectAt;
        releases_.push_back(release);
        break;
      }
      case K::Down: input.FeedTouchDown(a.id, scaled(a.pos)); break;
      case K::Move: input.FeedTouchMove(a.id, scaled(a.pos)); break;
      case K::Up: input.FeedTouchUp(a.id, scaled(a.pos)); break;
      case K::Key:
        input.FeedKeyDown(a.name);
        releases_.push_back(a);
        break;
      case K::KeyDown: input.FeedKeyDown(a.name); break;
      case K::KeyUp: input.FeedKeyUp(a.name); break;
      case K::Button:
        input.FeedButtonDown(a.name);
        releases_.push_back(a);
        break;
      case K::ButtonDown: input.FeedButtonDown(a.name); break;
      case K::ButtonUp: input.FeedButtonUp(a.name); break;
      case K::Axis: input.FeedAxis(a.name, a.value); break;
      case K::Back: input.FeedBack(); break;
      case K::Text: input.FeedText(a.name); break;
      case K::Quit: quit_ = true; break;
      case K::Screenshot: {
        const std::filesystem::path path = outputDir.empty() ? std::filesystem::path(a.name) : outputDir / a.name;
        // The step is already marked as fed, so skipping the picture does not hold up the steps
        // after it.
        if (!takeScreenshot) {
          Trace::Write("script_screenshot_skipped", {{"step", i}, {"file", a.name}});
          break;
        }
        // A picture the run was asked for and did not write fails it, as --screenshot does.
        std::string error;
        if (!takeScreenshot(path, error)) failure_ = where + ": screenshot " + path.string() + " not written: " + error;
        break;
      }
      case K::WaitFor:
      case K::None: break;
    }
  }
  while (next_ < steps_.size() && fed_[next_]) ++next_;
  DropUnreadable();
}

}  // namespace pw
