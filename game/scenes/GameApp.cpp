#include "game/scenes/GameApp.h"

#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/storage/Prefs.h"

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
void OnSignal(int) { g_stopSignal = 1; }
}  // namespace

bool PrepareEngine(pw::Engine& engine, const GameOptions& options, std::string& error) {
  if (!options.script.empty()) {
    auto script = std::make_unique<pw::InputScript>();
    if (!script->LoadFile(options.script, error)) return false;
    engine.SetScript(std::move(script));
  }
  RegisterGameScenes(engine.scenes());
  return true;
}

int RunGame(const GameOptions& options) {
  pw::EngineConfig cfg;
  cfg.headless = options.headless;
  cfg.dataDir = options.dataDir;
  cfg.tracePath = options.trace;
  cfg.seed = options.seed;
  pw::Engine engine(cfg);
  std::string error;
  if (!PrepareEngine(engine, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (!options.screenshot.empty())
    pw::Log::Warn("--screenshot needs a window and the renderer; no screenshot written");
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int start = 0;
  if (!options.startScene.empty()) {
    bool numeric = options.startScene.find_first_not_of("0123456789") == std::string::npos;
    start = numeric ? std::stoi(options.startScene) : engine.scenes().BuildIndexOf(options.startScene);
    if (start < 0 || !engine.scenes().HasScene(start)) {
      std::fprintf(stderr, "no scene named %s\n", options.startScene.c_str());
      return 2;
    }
  }
  pw::SceneManager::LoadScene(start);
  while (!engine.quitRequested() && (options.frames < 0 || engine.time().frameCount < options.frames)) {
    if (g_stopSignal) engine.RequestQuit();
    engine.Frame();
  }
  engine.prefs().Flush();
  return 0;
}
