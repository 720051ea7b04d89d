#pragma once
// The --trace record: one JSON line per engine-visible event, read by end-to-end tests.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pw {

class Trace {
 public:
  explicit Trace(const std::string& path);
  bool enabled() const { return out_.is_open() || keep_; }
  // Keeps lines in memory as well, for in-process tests.
  void KeepInMemory(bool keep) { keep_ = keep; }
  const std::vector<nlohmann::json>& lines() const { return lines_; }
  void Record(const std::string& event, nlohmann::json fields);

  // Writes to the current Engine's trace (no-op when tracing is off).
  static void Write(const std::string& event, nlohmann::json fields = nlohmann::json::object());

 private:
  std::ofstream out_;
  bool keep_ = false;
  std::vector<nlohmann::json> lines_;
};

}  // namespace pw
