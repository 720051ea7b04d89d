#pragma once
// Analytics stand-in: every event is appended as one JSON line to "analytics.jsonl" in the
// data folder: {"kind": "custom"|"level_start"|..., "name": ..., "params": {...}, "time": ...}.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace pw {

class Analytics {
 public:
  explicit Analytics(std::filesystem::path file);

  void CustomEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());
  void LevelStart(const std::string& level, const nlohmann::json& params = nlohmann::json::object());
  void LevelComplete(const std::string& level, const nlohmann::json& params = nlohmann::json::object());
  void LevelFail(const std::string& level, const nlohmann::json& params = nlohmann::json::object());
  void LevelQuit(const std::string& level, const nlohmann::json& params = nlohmann::json::object());
  // The same with the level's index (a round, or 1), written as "index" on the line.
  void LevelStart(const std::string& level, int index, const nlohmann::json& params = nlohmann::json::object());
  void LevelComplete(const std::string& level, int index, const nlohmann::json& params = nlohmann::json::object());
  void LevelFail(const std::string& level, int index, const nlohmann::json& params = nlohmann::json::object());
  void LevelQuit(const std::string& level, int index, const nlohmann::json& params = nlohmann::json::object());
  void TutorialStart(const std::string& tutorial, const nlohmann::json& params = nlohmann::json::object());
  void TutorialComplete(const std::string& tutorial, const nlohmann::json& params = nlohmann::json::object());

  // The data-privacy page of the service; the stand-in answers from its setting.
  void SetPrivacyUrl(std::string url) { privacyUrl_ = std::move(url); }
  const std::string& PrivacyUrl() const { return privacyUrl_; }

  const std::filesystem::path& file() const { return file_; }
  void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }

 private:
  void Append(const char* kind, const std::string& name, const nlohmann::json& params, const int* index = nullptr);
  std::filesystem::path file_;
  std::function<int64_t()> clock_;
  std::string privacyUrl_;
};

}  // namespace pw
