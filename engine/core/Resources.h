#pragma once
// Read-only assets by resource path ("Databases/teams_v3" is assets/Databases/teams_v3.json).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pw {

class Resources {
 public:
  // The assets folder: $PW_ASSETS, else "assets" beside the binary or up to two folders above;
  // empty when there is none (the executable then refuses to start).
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // Full path of a resource, trying the path as given and with .json, .txt, .bytes.
  static std::optional<std::filesystem::path> Find(std::string_view resourcePath);
  static std::optional<std::string> LoadText(std::string_view resourcePath);
  static std::optional<std::string> LoadBytes(std::string_view resourcePath) { return LoadText(resourcePath); }
  // Parsed JSON; nullopt (and a message on stderr) when missing or malformed.
  static std::optional<nlohmann::json> LoadJson(std::string_view resourcePath);
};

}  // namespace pw
