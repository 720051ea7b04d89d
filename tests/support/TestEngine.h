#pragma once
// A headless Engine per test with its own data folder, torn down at the end of the test.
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
  explicit TestEngine(uint64_t seed = 1234, std::filesystem::path dataDir = {});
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
  std::optional<SystemLanguage> deviceLanguage_;
  std::unique_ptr<pw::Engine> engine_;
};

}  // namespace pwtest
