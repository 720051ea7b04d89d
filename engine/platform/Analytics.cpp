/*
 * Writes each analytics event as a JSON line at the end of a file and mirrors it in the trace. The
 * public methods only pick the kind string and pass their arguments on; Append does the work for
 * all of them. The index travels as a pointer so that null can mean no index field.
 */
#include "engine/platform/Analytics.h"
#include "engine/core/DumpJson.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace pw {

Analytics::Analytics(std::filesystem::path file)
    : file_(std::move(file)), clock_([] {
        // Whole seconds since the system clock's epoch, until SetClock puts another source in
        // place.
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
      }) {}

void Analytics::Append(const char* kind, const std::string& name, const nlohmann::json& params, const int* index) {
  nlohmann::json line{{"kind", kind},
                      {"name", name},
                      {"params", params.is_object() ? params : nlohmann::json::object()},
                      {"time", clock_()}};
  if (index) line["index"] = *index;
  // Opened and closed per event, so no stream stays open between calls. Append mode creates a
  // missing file but not a missing folder.
  std::ofstream out(file_, std::ios::app);
  if (out) out << DumpJson(line) << '\n';
  // A failed open leaves the stream in an error state too, so this one test covers it. The event
  // is still traced below.
  if (!out) Log::Warn("analytics: cannot append to " + file_.string());
  Trace::Write("analytics", {{"kind", kind}, {"name", name}, {"params", line["params"]}});
}

void Analytics::CustomEvent(const std::string& name, const nlohmann::json& params) { Append("custom", name, params); }
void Analytics::LevelStart(const std::string& level, const nlohmann::json& params) { Append("level_start", level, params); }
void Analytics::LevelComplete(const std::string& level, const nlohmann::json& params) {
  Append("level_complete", level, params);
}
void Analytics::LevelFail(const std::string& level, const nlohmann::json& params) { Append("level_fail", level, params); }
void Analytics::LevelQuit(const std::string& level, const nlohmann::json& params) { Append("level_quit", level, params); }
void Analytics::LevelStart(const std::string& level, int index, const nlohmann::json& params) {
  // The pointer is to this call's own parameter; Append copies the number before returning.
  Append("level_start", level, params, &index);
}
void Analytics::LevelComplete(const std::string& level, int index, const nlohmann::json& params) {
  Append("level_complete", level, params, &index);
}
void Analytics::LevelFail(const std::string& level, int index, const nlohmann::json& params) {
  Append("level_fail", level, params, &index);
}
void Analytics::LevelQuit(const std::string& level, int index, const nlohmann::json& params) {
  Append("level_quit", level, params, &index);
}
void Analytics::TutorialStart(const std::string& tutorial, const nlohmann::json& params) {
  Append("tutorial_start", tutorial, params);
}
void Analytics::TutorialComplete(const std::string& tutorial, const nlohmann::json& params) {
  Append("tutorial_complete", tutorial, params);
}

}  // namespace pw
