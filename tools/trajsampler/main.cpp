// Regenerates the penalty trajectory samples by kicking penalties over our own physics:
//   pitchwise-trajsampler [OUTPUT]   (default: the source tree's assets/Trajectories/penalty_samples.json)
// Run it whenever the ball's physics (mass, drag, radius, materials, step) changes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "game/match/TrajectorySample.h"
#include "game/scenes/PenaltySampling.h"

int main(int argc, char** argv) {
  std::filesystem::path out = std::filesystem::path(PW_SOURCE_DIR) / "assets/Trajectories/penalty_samples.json";
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: %s [OUTPUT.json]\n", argv[0]);
    return 2;
  }
  if (argc == 2) out = argv[1];
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec) / "pw-trajsampler";
  std::filesystem::create_directories(temp, ec);
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = temp;
  cfg.seed = 1;
  std::string text;
  size_t count = 0;
  {
    pw::Engine engine(cfg);
    auto data = RecordStadiumPenaltySamples();
    count = data->data.size();
    text = data->ToJsonText();
  }
  std::string err;
  if (!pw::AtomicWriteFile(out, text, &err)) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.string().c_str(), err.c_str());
    return 1;
  }
  std::printf("%zu samples written to %s\n", count, out.string().c_str());
  return 0;
}
