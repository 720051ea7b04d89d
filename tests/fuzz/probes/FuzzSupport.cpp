/*
 * Gives a fuzz process its own folder on disk and ends the process when a rule fails. A target
 * empties its subfolder, writes the input there, runs the reader, then compares the folder's
 * entries with what it expects. The engine is built at most once and keeps its data under the same
 * scratch folder.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace fuzz {

const std::filesystem::path& Scratch() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::exists("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's files.
    std::filesystem::path d = base / ("pw-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d, ec);
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(Scratch(), e);
    });
    return d;
  }();
  return dir;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> Entries(const std::filesystem::path& dir) {
  std::set<std::string> out;
  std::error_code ec;
  // Lists one level only; a folder that cannot be opened gives an empty set instead of throwing.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) out.insert(e.path().filename().string());
  return out;
}

void Clear(const std::filesystem::path& dir) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
}

void EnsureEngine() {
  static pw::Engine* engine = nullptr;  // kept to the end of the process, never torn down
  if (engine) return;
  if (const char* assets = std::getenv("PW_ASSETS")) pw::Resources::SetRoot(assets);
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = Scratch() / "engine-data";
  // A fixed seed, so the engine's seeding does not vary from run to run.
  cfg.seed = 1;
  engine = new pw::Engine(cfg);
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "reader rule broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
