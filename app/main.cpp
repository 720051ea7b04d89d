// The pitchwise executable: command line, then the game.
#include <CLI/CLI.hpp>

#include "game/content/Database.h"
#include "game/scenes/GameApp.h"

int main(int argc, char** argv) {
  CLI::App app{"Pitchwise - arcade football"};
  GameOptions opt;
  app.add_flag("--headless", opt.headless, "Run with no window, null renderer and null audio at a fixed 1/60 s frame");
  app.add_option("--frames", opt.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_option("--script", opt.script, "Replay timed input from a JSON file")->check(CLI::ExistingFile);
  app.add_option("--data-dir", opt.dataDir, "Folder for saves, preferences and analytics");
  uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the shared random generator");
  app.add_option("--trace", opt.trace, "Append one JSON line per engine-visible event to FILE");
  app.add_option("--screenshot", opt.screenshot, "Write the last frame as PNG");
  app.add_option("--scene", opt.startScene, "Start in this scene (name or build index) instead of the splash");
  app.add_option("--profile", opt.profile, "Fill the empty --data-dir with a developer profile's progress before the first scene");
  int64_t now = 0;
  auto* nowOpt = app.add_option("--now", now, "Start the game clock at UNIX_SECONDS (UTC); it then runs with unscaled time");
  bool checkContent = false;
  app.add_flag("--check-content", checkContent, "Load every content table, print the row counts and exit non-zero on the first broken table");
  CLI11_PARSE(app, argc, argv);
  if (checkContent) return CheckContent();
  if (seedOpt->count() > 0) opt.seed = seed;
  if (nowOpt->count() > 0) opt.now = now;
  return RunGame(opt);
}
