#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

std::filesystem::path ResolveDataFolder(const std::filesystem::path& requested) {
  if (!requested.empty()) return requested;
  char* p = SDL_GetPrefPath("Pitchwise", "Pitchwise");
  std::filesystem::path out = p ? std::filesystem::path(p) : std::filesystem::current_path() / "pitchwise-data";
  SDL_free(p);
  return out;
}

bool PrepareDataFolder(const std::filesystem::path& dir, std::string& reason) {
  if (int err = MakeFolders(dir)) {
    std::error_code ec;
    reason = err == EEXIST ? (std::filesystem::is_directory(dir, ec) ? "it cannot be created" : "it is a file, not a folder")
                           : Reason(err);
    return false;
  }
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
  return true;
}

}  // namespace pw
