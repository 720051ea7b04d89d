// Regenerates the footballer's parametric clips under assets/Animations/Clips. The clip test checks that the
// committed files still match this output, so run it after changing a generator.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "game/players/FootballerClips.h"

namespace {
// One line per top-level field and per bone track: small diffs, still readable.
std::string Format(const nlohmann::json& j) {
  std::string out = "{\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += "  " + nlohmann::json(it.key()).dump() + ": ";
    if (it.key() == "bones" || it.key() == "root") {
      out += "{\n";
      bool firstBone = true;
      for (auto b = it->begin(); b != it->end(); ++b) {
        if (!firstBone) out += ",\n";
        firstBone = false;
        out += "    " + nlohmann::json(b.key()).dump() + ": " + b->dump();
      }
      out += "\n  }";
    } else {
      out += it->dump();
    }
  }
  return out + "\n}\n";
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = argc > 1 ? argv[1] : PW_SOURCE_DIR "/assets/Animations/Clips";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  int failures = 0;
  for (const auto& clip : FootballerClips::StandardSet()) {
    std::string err;
    auto path = out / (clip.name + ".json");
    if (!pw::AtomicWriteFile(path, Format(clip.ToJson()), &err)) {
      std::fprintf(stderr, "clipgen: %s: %s\n", path.string().c_str(), err.c_str());
      ++failures;
      continue;
    }
    std::printf("%s\n", path.string().c_str());
  }
  return failures ? 1 : 0;
}
