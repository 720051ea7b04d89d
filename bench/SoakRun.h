#pragma once
// Computer-against-computer quick matches back to back in one process, as --quick-match
// --autoplay --matches N plays them, with what lives in the process sampled in the menu after
// each match: resident memory and the engine's live objects, components, routines and
// subscriptions. Shared by the soak benchmark and its short test.
#include <cstdio>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/devtools/MatchAutoplay.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/scenes/GameApp.h"

namespace soak {

struct Sample {
  int match = 0;     // matches played when it was taken
  long rssKb = 0;
  pw::LiveCounts live;
};

inline long ResidentKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

struct Options {
  int matches = 3;
  std::filesystem::path dataDir;
  uint64_t seed = 11;
  int64_t length = 1;                    // 2 real minutes, the shortest match
  std::optional<int64_t> startMinute;    // a late start keeps the short run short
};

// Plays the matches; false with `error` when the run could not start.
inline bool Run(const Options& o, std::vector<Sample>& samples, std::string& error) {
  GameOptions opt;
  opt.headless = true;
  opt.dataDir = o.dataDir.string();
  opt.seed = o.seed;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.matches = o.matches;
  opt.teams = "1:2";
  opt.length = o.length;
  opt.startMinute = o.startMinute;
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = o.dataDir;
  cfg.seed = o.seed;
  pw::Engine engine(cfg);
  if (!PrepareEngine(engine, opt, error) || !ApplyMatchOptions(opt, error)) return false;
  auto sample = [&] { samples.push_back({static_cast<int>(samples.size()) + 1, ResidentKb(), engine.liveCounts()}); };
  // Before each further match the autoplay waits in the menu and fills the next match: the same
  // moment after every match, so the samples compare like with like.
  MatchAutoplay::Start(o.matches, [&] {
    sample();
    std::string ignored;
    ApplyMatchOptions(opt, ignored);
  });
  pw::SceneManager::LoadScene(Core::SceneMain);
  while (!engine.quitRequested()) engine.Frame();
  // After the last match the run quits on reaching the menu; give it the same menu frames.
  for (int i = 0; i < 30; ++i) engine.Frame();
  sample();
  engine.prefs().Flush();
  return true;
}

}  // namespace soak
