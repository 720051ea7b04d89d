#pragma once
// The app data folder that holds saves and preferences: where it is, and whether the game can
// keep anything there. A game that cannot write its folder must say so at start, not play on
// and lose every save; and two processes writing one folder would overwrite each other's
// progress, so a folder belongs to one process at a time.
#include <filesystem>
#include <string>

namespace pw {

// `requested` when given, else the platform's app data folder of the app named `appName`.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& requested, const std::string& appName);

// An exclusive lock on a data folder (flock on its lock file), released when destroyed or at
// the end of the process.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  DataFolderLock(DataFolderLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  DataFolderLock& operator=(DataFolderLock&& o) noexcept;
  ~DataFolderLock();
  bool held() const { return fd_ >= 0; }
  void Release();

  static constexpr const char* FileName = ".lock";

 private:
  friend bool PrepareDataFolder(const std::filesystem::path&, std::string&, DataFolderLock&, bool*);
  int fd_ = -1;
};

// Creates the folder when missing, takes its lock and proves it writable by writing, syncing
// and removing a probe file; then removes what writes cut short by a killed process left.
// False with a short reason ("it is a file, not a folder", "no write access", "the disk is
// full", ...) when it cannot be used, and with `inUse` set when another process holds the lock.
bool PrepareDataFolder(const std::filesystem::path& dir, std::string& reason, DataFolderLock& lock,
                       bool* inUse = nullptr);

}  // namespace pw
