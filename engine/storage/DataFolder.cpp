#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/storage/AtomicFile.h"

namespace pw {

namespace {

std::string Reason(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "no write access";
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case ENOTDIR:
      return "a part of the path is a file, not a folder";
    default:
      return std::strerror(err);
  }
}

// Like `mkdir -p`, with the errno of the step that failed.
int MakeFolders(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return 0;
  if (std::filesystem::exists(dir, ec) || std::filesystem::is_symlink(dir, ec)) return EEXIST;
  std::filesystem::path parent = dir.parent_path();
  if (!parent.empty() && parent != dir)
    if (int err = MakeFolders(parent)) return err == EEXIST ? ENOTDIR : err;
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return errno;
  return std::filesystem::is_directory(dir, ec) ? 0 : EEXIST;
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::filesystem::path& requested, const std::string& appName) {
  if (!requested.empty()) return requested;
  char* p = SDL_GetPrefPath(appName.c_str(), appName.c_str());
  std::string fallback = appName + "-data";
  for (char& c : fallback) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::filesystem::path out = p ? std::filesystem::path(p) : std::filesystem::current_path() / fallback;
  SDL_free(p);
  return out;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& o) noexcept {
  if (this != &o) {
    Release();
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
  // Closing the descriptor drops the flock; the file stays (removing it would race a newcomer).
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool PrepareDataFolder(const std::filesystem::path& dir, std::string& reason, DataFolderLock& lock, bool* inUse) {
  if (inUse) *inUse = false;
  lock.Release();
  if (int err = MakeFolders(dir)) {
    std::error_code ec;
    reason = err == EEXIST ? (std::filesystem::is_directory(dir, ec) ? "it cannot be created" : "it is a file, not a folder")
                           : Reason(err);
    return false;
  }
  const std::filesystem::path lockPath = dir / DataFolderLock::FileName;
  int lfd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (lfd < 0) {
    reason = Reason(errno);
    return false;
  }
  while (::flock(lfd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(lfd);
    if (err == EWOULDBLOCK) {
      if (inUse) *inUse = true;
      reason = "it is in use by another running game";
    } else {
      reason = Reason(err);
    }
    return false;
  }
  DataFolderLock held;
  held.fd_ = lfd;
  // Create, write, sync and remove: a folder can take a new name and still refuse the bytes
  // (a full disk only says so at write or sync).
  std::filesystem::path probe = dir / (".write-probe-" + std::to_string(::getpid()));
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  const char byte = 'w';
  int err = 0;
  if (::write(fd, &byte, 1) != 1) err = errno ? errno : ENOSPC;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (::unlink(probe.c_str()) != 0 && !err) err = errno;
  if (err) {
    reason = Reason(err);
    return false;
  }
  // With the lock held no write of ours is under way: what is half done is a killed one's.
  RecoverAtomicWrites(dir);
  lock = std::move(held);
  return true;
}

}  // namespace pw
