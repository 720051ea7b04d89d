/*
 * Does the disk work behind the save templates: Encode and Load handle the graphs, and the
 * functions here move the finished bytes to or from files. Failed writes are logged and also
 * reported to SaveFailures, while failed reads are only logged or handed back as text.
 */
#include "game/core/CoreSave.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFailures.h"

bool CoreSaveBinding::WriteSaveFile(const std::string& path, const std::string& bytes) {
  std::string error;
  if (pw::AtomicWriteFile(path, bytes, &error)) return true;
  return SaveFailed(path, error);
}

bool CoreSaveBinding::WriteSaveFiles(const std::vector<std::pair<std::string, std::string>>& pathsAndBytes) {
  std::vector<pw::FileWrite> files;
  for (const auto& [path, bytes] : pathsAndBytes) files.push_back({path, bytes});
  std::string error;
  if (pw::AtomicWriteFiles(files, &error)) return true;
  std::string names;
  for (const auto& [path, bytes] : pathsAndBytes) names += (names.empty() ? "" : " + ") + path;
  pw::Log::Warn("save " + names + " failed: " + error);
  // The files are kept or dropped together, so each one is reported with the shared error, under
  // its file name without the folder.
  for (const auto& [path, bytes] : pathsAndBytes)
    pw::SaveFailures::Report(std::filesystem::path(path).filename().string(), error);
  return false;
}

bool CoreSaveBinding::ReadSaveFile(const std::string& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  // A missing file leaves error empty, which Load takes as no save yet instead of a failure to
  // warn about.
  if (!std::filesystem::exists(path, ec)) return false;
  if (std::filesystem::is_regular_file(path, ec) && pw::ReadWholeFile(path, bytes)) return true;
  error = "cannot read the file";
  return false;
}

bool CoreSaveBinding::SaveFailed(const std::string& path, const std::string& why) {
  pw::Log::Warn("save " + path + " failed: " + why);
  pw::SaveFailures::Report(std::filesystem::path(path).filename().string(), why);
  return false;
}

bool CoreSaveBinding::LoadFailed(const std::string& path, const std::string& why) {
  pw::Log::Warn("load " + path + " failed: " + why);
  return false;
}
