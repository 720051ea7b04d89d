#pragma once
// The key-value preference store: ints and strings in memory, written by Flush to one JSON
// file {"ints": {...}, "strings": {...}} atomically.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace pw {

class Prefs {
 public:
  // Loads the file when it exists; a damaged one is set aside as "<file>.bad".
  explicit Prefs(std::filesystem::path file);

  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store; false when it could not (traced "save_failed" and logged).
  bool Flush();
  // The same without the log line: `error` says why, for a caller that reports it itself.
  bool Flush(std::string* error);
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }
  Event<> flushed;

  // Facade over the current Engine's store.
  static Prefs& Current();

 private:
  void Load();
  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, std::string, std::less<>> strings_;
  bool dirty_ = false;
};

}  // namespace pw
