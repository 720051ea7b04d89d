/*
 * Hands an event to the observers first and then, when a file is open or lines are kept in memory,
 * builds one JSON object and stores it there.
 */
#include "engine/core/Trace.h"
#include "engine/core/DumpJson.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pw {

Trace::Trace(const std::string& path) {
  if (path.empty()) return;
  out_.open(path, std::ios::app);
  if (!out_) Log::Error("cannot open trace file " + path);
}

int Trace::AddObserver(Observer o) {
  observers_.emplace_back(nextObserver_, std::move(o));
  return nextObserver_++;
}

void Trace::RemoveObserver(int id) {
  std::erase_if(observers_, [id](const auto& e) { return e.first == id; });
}

void Trace::Record(const std::string& event, nlohmann::json fields) {
  // A copy: an observer may add or remove observers.
  if (!observers_.empty()) {
    auto observers = observers_;
    for (auto& [id, o] : observers) o(event, fields);
  }
  // Observers have already run by now, so they see events even when no line is built.
  if (!enabled()) return;
  nlohmann::json line = nlohmann::json::object();
  line["event"] = event;
  if (Engine::HasCurrent()) {
    line["frame"] = Engine::Current().time().frameCount;
    line["t"] = Engine::Current().time().unscaledTime;
  }
  // Merged last, so a caller's field named event, frame or t replaces the value set above; fields
  // that are not an object add nothing.
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) line[k] = v;
  if (out_.is_open()) {
    out_ << DumpJson(line) << '\n';
    // Flushed per line so a reader can see the event while the process still runs.
    out_.flush();
  }
  if (keep_) lines_.push_back(std::move(line));
}

void Trace::Write(const std::string& event, nlohmann::json fields) {
  if (!Engine::HasCurrent()) return;
  Engine::Current().trace().Record(event, std::move(fields));
}

}  // namespace pw
