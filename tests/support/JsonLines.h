#pragma once
// Reading the game's line-per-event files (the trace, analytics.jsonl) in tests.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pwtest {

// Every line; a line that is not JSON throws, since the game never writes one.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// The lines naming `event` (a trace's "event", an analytics record's "name"); all with an empty one.
inline std::vector<nlohmann::json> JsonLinesOf(const std::filesystem::path& file, const std::string& event) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.is_object() && (event.empty() || j.value("event", j.value("name", "")) == event))
      out.push_back(std::move(j));
  }
  return out;
}

}  // namespace pwtest
