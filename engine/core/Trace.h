#pragma once
// The --trace record: one JSON line per engine-visible event, read by end-to-end tests.
#include <fstream>
#include <functional>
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
  // Called with every recorded event, whether or not lines are written (scripts wait on them).
  using Observer = std::function<void(const std::string& event, const nlohmann::json& fields)>;
  int AddObserver(Observer o);
  void RemoveObserver(int id);

  // Writes to the current Engine's trace (no-op when tracing is off).
  static void Write(const std::string& event, nlohmann::json fields = nlohmann::json::object());

 private:
  std::ofstream out_;
  bool keep_ = false;
  std::vector<nlohmann::json> lines_;
  std::vector<std::pair<int, Observer>> observers_;
  int nextObserver_ = 1;
};

}  // namespace pw
