#include "game/core/CoreSave.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

bool CoreSaveBinding::WriteSaveFile(const std::string& path, const std::string& bytes) {
  std::string error;
  if (pw::AtomicWriteFile(path, bytes, &error)) return true;
  return SaveFailed(path, error);
}

bool CoreSaveBinding::ReadSaveFile(const std::string& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  if (std::filesystem::is_regular_file(path, ec) && pw::ReadWholeFile(path, bytes)) return true;
  error = "cannot read the file";
  return false;
}

bool CoreSaveBinding::SaveFailed(const std::string& path, const std::string& why) {
  pw::Log::Warn("save " + path + " failed: " + why);
  return false;
}

bool CoreSaveBinding::LoadFailed(const std::string& path, const std::string& why) {
  pw::Log::Warn("load " + path + " failed: " + why);
  return false;
}
