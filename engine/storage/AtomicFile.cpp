/*
 * Replaces a file by writing the full contents to a temporary neighbour, syncing it and renaming
 * it over the target. WriteTemp does everything before the rename; AtomicWriteFile adds the rename
 * and a folder sync. AtomicWriteFiles prepares a temporary for each file, stores a commit record
 * listing the pairs, and only then renames. RecoverAtomicWrites replays such records and then
 * sweeps up leftover temporaries. It recognises both kinds by name, so the code that builds names
 * and the code that checks them must change together.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

namespace pw {

namespace {
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kSuffixLength = 8;

// Reads errno, so a caller that cleans up first must restore the errno of the real failure.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

std::string RandomSuffix() {
  // Reseeded after a fork, so that forked writers do not draw the same names.
  static thread_local std::mt19937_64 rng(std::random_device{}() ^
                                          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  static thread_local pid_t seededFor = ::getpid();
  if (seededFor != ::getpid()) {
    seededFor = ::getpid();
    rng.seed(std::random_device{}() ^ static_cast<uint64_t>(seededFor));
  }
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s(kSuffixLength, '0');
  // The - 1 leaves out the terminating NUL, so the index runs from 0 to 35.
  for (char& c : s) c = kDigits[rng() % (sizeof kDigits - 1)];
  return s;
}

// Creates a temporary file beside `path` that no one else has opened; -1 with errno set.
int CreateTemp(const std::filesystem::path& path, std::filesystem::path& tmp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = path;
    tmp += std::string(kTempMark) + RandomSuffix();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name collision is worth another draw; other errors go straight back. After 100
    // collisions errno is still EEXIST for the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes, syncs and closes a new temporary file beside `path`.
bool WriteTemp(const std::filesystem::path& path, std::string_view data, std::filesystem::path& tmp, std::string* error) {
  int fd = CreateTemp(path, tmp);
  if (fd < 0) return Fail(error, "cannot create a temporary file for " + path.string());
  const char* p = data.data();
  size_t left = data.size();
  // write may take fewer bytes than asked, so the loop advances by what was taken; an interrupted
  // call is simply repeated.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close and unlink can change errno, and Fail needs the value from write.
      int saved = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      errno = saved;
      return Fail(error, "cannot write " + tmp.string());
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The descriptor is closed even when the sync fails, and the first error is the one reported.
  int err = 0;
  std::string what;
  if (::fsync(fd) != 0) err = errno, what = "cannot flush ";
  if (::close(fd) != 0 && !err) err = errno, what = "cannot close ";
  if (!err) return true;
  ::unlink(tmp.c_str());
  errno = err;
  return Fail(error, what + tmp.string());
}

void SyncFolder(const std::filesystem::path& dir) {
  // A bare file name has an empty parent path, which means the current folder. Failures in here
  // are not reported to the caller.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

constexpr std::string_view kCommitPrefix = "writes-";
constexpr std::string_view kCommitSuffix = ".commit";

// The exact length is 7 + 8 + 7 = 22 characters. A record's own temporary file ends in a random
// suffix instead of ".commit", so recovery treats it as a leftover and not as a commit.
bool IsCommitName(std::string_view name) {
  return name.starts_with(kCommitPrefix) && name.ends_with(kCommitSuffix) &&
         name.size() == kCommitPrefix.size() + kSuffixLength + kCommitSuffix.size();
}

// Closes and removes the temporary file of a failed write, keeping the errno of the failure.
bool Abandon(int fd, const std::filesystem::path& tmp, std::string* error, const std::string& what) {
  int saved = errno;
  if (fd >= 0) ::close(fd);
  ::unlink(tmp.c_str());
  errno = saved;
  return Fail(error, what);
}
}  // namespace

bool IsAtomicTempName(std::string_view name) {
  size_t at = name.rfind(kTempMark);
  // For "a.json.tmp-0k3x9z1q" the mark is at 6 and 19 - 6 - 5 leaves the 8 suffix characters.
  // Searching from the right handles a target whose own name contains the mark; a name that begins
  // with its last mark has no target and is refused.
  if (at == std::string_view::npos || at == 0 || name.size() - at - kTempMark.size() != kSuffixLength) return false;
  for (char c : name.substr(at + kTempMark.size()))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

bool AtomicWriteFile(const std::filesystem::path& path, std::string_view data, std::string* error) {
  std::error_code ec;
  std::filesystem::path dir = path.parent_path();
  // The error code is not checked here: if the folder is still missing, creating the temporary
  // file fails and gives the reason.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  std::filesystem::path tmp;
  if (!WriteTemp(path, data, tmp, error)) return false;
  if (::rename(tmp.c_str(), path.c_str()) != 0) return Abandon(-1, tmp, error, "cannot rename over " + path.string());
  // Make the rename itself durable.
  SyncFolder(dir);
  return true;
}

bool AtomicWriteFiles(const std::vector<FileWrite>& files, std::string* error) {
  if (files.empty()) return true;
  // A single rename is already all or nothing, so one file needs no commit record.
  if (files.size() == 1) return AtomicWriteFile(files[0].path, files[0].data, error);
  const std::filesystem::path dir = files[0].path.parent_path();
  std::error_code ec;
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  std::vector<std::filesystem::path> temps;
  // Holds finished temporaries only; WriteTemp has already removed the one it failed on. Returns
  // false so that callers can return its result directly.
  auto abandonAll = [&] {
    for (auto& t : temps) ::unlink(t.c_str());
    return false;
  };
  std::string record;
  for (const FileWrite& f : files) {
    if (f.path.parent_path() != dir) {
      // The record holds bare file names, which recovery resolves inside one folder. No system
      // call failed here, so errno is set by hand for Fail to describe.
      errno = EXDEV;
      Fail(error, "files written together must share a folder: " + f.path.string());
      return abandonAll();
    }
    std::filesystem::path tmp;
    if (!WriteTemp(f.path, f.data, tmp, error)) return abandonAll();
    temps.push_back(tmp);
    // One line per file: temporary name, tab, target name.
    record += tmp.filename().string() + '\t' + f.path.filename().string() + '\n';
  }
  const std::filesystem::path commit = dir / (std::string(kCommitPrefix) + RandomSuffix() + std::string(kCommitSuffix));
  // The record must be on disk before the first rename, or a crash between renames would leave a
  // mix that nothing could complete. It goes through AtomicWriteFile, so it does not appear half
  // written under its final name.
  if (!AtomicWriteFile(commit, record, error)) return abandonAll();
  // From here on the change is made: a rename that fails now is finished by the next recovery.
  bool ok = true;
  // The rename comes first in the condition, so the remaining files are still renamed after one
  // fails; only the first failure is reported.
  for (size_t i = 0; i < files.size(); ++i)
    if (::rename(temps[i].c_str(), files[i].path.c_str()) != 0 && ok) ok = Fail(error, "cannot rename over " + files[i].path.string());
  // The renames must be durable before the record goes, otherwise a crash could keep the removal
  // and lose a rename. After a failure the record stays for RecoverAtomicWrites.
  SyncFolder(dir);
  if (ok) {
    ::unlink(commit.c_str());
    SyncFolder(dir);
  }
  return ok;
}

void RecoverAtomicWrites(const std::filesystem::path& dir) {
  std::error_code ec;
  // Names are gathered first, so the folder is not altered while it is being listed.
  std::vector<std::filesystem::path> commits, temps;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec)) continue;
    if (IsCommitName(name)) commits.push_back(e.path());
    else if (IsAtomicTempName(name)) temps.push_back(e.path());
  }
  // Commits come before the sweep of temporaries, because those files may hold the only copy of
  // the new contents.
  for (const auto& commit : commits) {
    std::string text;
    if (!ReadWholeFile(commit, text)) continue;
    size_t at = 0;
    while (at < text.size()) {
      size_t eol = text.find('\n', at);
      if (eol == std::string::npos) break;
      const std::string line = text.substr(at, eol - at);
      at = eol + 1;
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const std::string tmp = line.substr(0, tab), target = line.substr(tab + 1);
      // Only a temporary file of that very file, both plain names in this folder.
      if (target.empty() || target.find('/') != std::string::npos || target == "." || target == ".." ||
          !IsAtomicTempName(tmp) || tmp.find('/') != std::string::npos || !tmp.starts_with(target + std::string(kTempMark)))
        continue;
      // If the rename was done before the crash, the temporary is gone and this fails harmlessly,
      // so a record can be replayed more than once.
      std::filesystem::rename(dir / tmp, dir / target, ec);
    }
    SyncFolder(dir);
    std::filesystem::remove(commit, ec);
  }
  // The list predates the replay; temporaries renamed above no longer exist under these paths, and
  // removing them does nothing.
  for (const auto& t : temps) std::filesystem::remove(t, ec);
  SyncFolder(dir);
}

}  // namespace pw
