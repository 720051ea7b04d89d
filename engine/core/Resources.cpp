#include "engine/core/Resources.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"

namespace pw {

namespace {
std::filesystem::path& RootRef() {
  static std::filesystem::path root;
  return root;
}

// Empty when there is no assets folder: a binary never falls back to a source tree, whose
// assets lack what the build generates (fonts, sounds).
std::filesystem::path Discover() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("PW_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path dir = exe.parent_path();
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
      if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
      dir = dir.parent_path();
    }
  }
  return {};
}
}  // namespace

const std::filesystem::path& Resources::Root() {
  auto& r = RootRef();
  if (r.empty()) r = Discover();
  return r;
}

void Resources::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath) {
  // Resource paths are relative names inside the assets folder, never a way out of it.
  if (Root().empty()) return std::nullopt;
  std::filesystem::path rel(resourcePath);
  if (rel.is_absolute()) return std::nullopt;
  for (auto& part : rel)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  for (const char* ext : {"", ".json", ".txt", ".bytes"}) {
    std::filesystem::path p = Root() / rel;
    p += ext;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
  auto p = Find(resourcePath);
  if (!p) return std::nullopt;
  std::string s;
  if (!ReadWholeFile(*p, s)) return std::nullopt;
  return s;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view resourcePath) {
  auto text = LoadText(resourcePath);
  if (!text) {
    Log::Error("resource not found: " + std::string(resourcePath));
    return std::nullopt;
  }
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("resource is not valid JSON: " + std::string(resourcePath));
    return std::nullopt;
  }
  return doc;
}

}  // namespace pw
