/*
 * Builds a headless engine over a data folder and rebuilds it on request, carrying the seed,
 * folder, device language and clock choice from run to run. The constructor goes through Restart,
 * so a first start and a later one take the same path.
 */
#include "support/TestEngine.h"

#include "engine/core/Trace.h"
#include "game/core/GameClock.h"

#include <atomic>
#include <cmath>
#include <random>

#include <unistd.h>

namespace pwtest {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("pw-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// temp_ is declared before dataDir_, so its path already exists when an empty dataDir falls back
// to it.
TestEngine::TestEngine(uint64_t seed, std::filesystem::path dataDir, Clock clock)
    : dataDir_(dataDir.empty() ? temp_.path() : std::move(dataDir)), seed_(seed), clock_(clock) {
  Restart();
}

void TestEngine::Restart() {
  // The next run starts a whole second on, so its clock never goes back.
  int64_t now = StartUnixSeconds;
  if (engine_ && GameClock::IsStarted()) now = static_cast<int64_t>(std::floor(GameClock::UnixSeconds())) + 1;
  // The old engine is destroyed before the next is built, so two never share the folder.
  engine_.reset();
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = dataDir_;
  cfg.seed = seed_;
  engine_ = std::make_unique<pw::Engine>(cfg);
  engine_->trace().KeepInMemory(true);
  if (deviceLanguage_) PinDeviceLanguage(*deviceLanguage_);
  if (clock_ == Clock::Pinned) GameClock::StartAt(now);
  GameClock::ServeDeviceServices(*engine_);
}

void TestEngine::SetDeviceLanguage(SystemLanguage lang) {
  deviceLanguage_ = lang;
  PinDeviceLanguage(lang);
}

void PinGameClock() { GameClock::StartAt(TestEngine::StartUnixSeconds); }

}  // namespace pwtest
