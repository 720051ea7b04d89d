/*
 * Writes the input a rig has fed to a script under the source tree, and replays scripts from that
 * same folder through the whole game, reducing the trace to the outcome and counts of reports.
 */
#include "support/Journeys.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "support/GameRun.h"
#include "support/MiniGameRig.h"

namespace pwtest {
namespace {
const std::string E2E = PW_SOURCE_DIR "/tests/e2e/";
}

std::string JourneyStory(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_zone" || e == "minigame_event" || e == "minigame_layout" || e == "practice_report" ||
        e == "practice_complete")
      out += j.dump() + "\n";
  }
  return out;
}

bool Rerecording() { return std::getenv("PW_RERECORD") != nullptr; }

void RecordJourney(MiniGameRig& rig, const std::string& name) {
  if (!Rerecording()) return;
  // These frames run before the script is copied, so input fed during them is included and the
  // quit comes after it.
  rig.Frames(30);
  nlohmann::json s = rig.Script();
  s.push_back({{"frame", rig.engine().time().frameCount + 1}, {"quit", true}});
  std::ofstream out(E2E + name);
  out << "[\n";
  for (size_t i = 0; i < s.size(); ++i) out << "  " << s[i].dump() << (i + 1 < s.size() ? ",\n" : "\n");
  out << "]\n";
}

JourneyReplay ReplayJourney(const std::string& script, const std::string& practice, const std::string& profile,
                            const std::filesystem::path& dir, uint64_t seed) {
  GameOptions opt;
  opt.headless = true;
  opt.seed = seed;
  opt.frames = 30000;
  opt.script = E2E + script;
  opt.dataDir = (dir / "data").string();
  opt.trace = (dir / "trace.jsonl").string();
  opt.profile = profile;
  opt.practice = practice;
  std::filesystem::create_directories(opt.dataDir);
  JourneyReplay r;
  // A failed run returns the defaults with won empty, so a test can tell it from a lost level,
  // where won is false.
  if (pwtest::RunGame(opt) != 0) return r;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    // A line that is not valid JSON is skipped instead of throwing.
    if (j.is_discarded()) continue;
    // Any report other than a success counts as a failure.
    if (j.value("event", "") == "practice_report") (j.value("report", "") == "success" ? r.successes : r.failures)++;
    if (j.value("event", "") == "practice_complete") {
      r.won = j.value("win", false);
      r.rank = j.value("rank", 0);
    }
  }
  return r;
}
}  // namespace pwtest
