#include "support/TestEngine.h"

#include "engine/core/Trace.h"

#include <atomic>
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
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestEngine::TestEngine(uint64_t seed, std::filesystem::path dataDir)
    : dataDir_(dataDir.empty() ? temp_.path() : std::move(dataDir)), seed_(seed) {
  Restart();
}

void TestEngine::Restart() {
  engine_.reset();
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = dataDir_;
  cfg.seed = seed_;
  engine_ = std::make_unique<pw::Engine>(cfg);
  engine_->trace().KeepInMemory(true);
  if (deviceLanguage_) PinDeviceLanguage(*deviceLanguage_);
}

void TestEngine::SetDeviceLanguage(SystemLanguage lang) {
  deviceLanguage_ = lang;
  PinDeviceLanguage(lang);
}

}  // namespace pwtest
