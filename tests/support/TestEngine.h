#pragma once
// A headless Engine per test with its own data folder, torn down at the end of the test. Its game
// clock is pinned, as --now pins a run's, so no test reads the date: each test starts at the same
// instant and a restart goes on from where the run before left the clock.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "game/services/VudLanguage.h"

namespace pwtest {

// A fresh, empty folder under the system temp dir, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestEngine {
 public:
  // The instant every test run's game clock starts at (2023-11-14 22:13:20 UTC).
  static constexpr int64_t StartUnixSeconds = 1'700'000'000;
  // Free: the system clock, for the test of the free-running clock itself.
  enum class Clock { Pinned, Free };

  explicit TestEngine(uint64_t seed = 1234, std::filesystem::path dataDir = {}, Clock clock = Clock::Pinned);
  pw::Engine& engine() { return *engine_; }
  pw::Engine* operator->() { return engine_.get(); }
  void Frames(int n) { engine_->RunFrames(n); }
  const std::filesystem::path& dataDir() const { return engine_->dataDir(); }
  // Rebuilds the engine over the same data folder, as a new run of the game would.
  void Restart();
  // The device's language for this engine and every one it restarts (the device outlives a run).
  void SetDeviceLanguage(SystemLanguage lang);

 private:
  TempDir temp_;
  std::filesystem::path dataDir_;
  uint64_t seed_;
  Clock clock_;
  std::optional<SystemLanguage> deviceLanguage_;
  std::unique_ptr<pw::Engine> engine_;
};

// Pins the current engine's game clock at TestEngine::StartUnixSeconds, for a test that makes its
// own engine.
void PinGameClock();

}  // namespace pwtest
