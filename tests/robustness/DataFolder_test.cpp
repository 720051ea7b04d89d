#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "RunBinary.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

enum class Setup { Nothing, RegularFile, ReadOnlyFolder, FullDisk };

struct FolderCase {
  const char* label;
  Setup setup;
  const char* dataDir;  // below the scratch folder
  const char* reason;   // empty: the game runs and keeps its preferences there
};

// A folder that only root could write: run the game as nobody when the tests run as root.
std::string ReadOnlyPrefix() { return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : ""; }

// A 4 KiB tmpfs filled up, in a mount namespace of its own (no root needed with user namespaces).
std::string FullDiskPrefix(const fs::path& mountPoint) {
  return "unshare -r -m sh -c 'mount -t tmpfs -o size=4k tmpfs " + mountPoint.string() + " && (head -c 8192 /dev/zero > " +
         mountPoint.string() + "/fill 2>/dev/null; true) && exec \"$0\" \"$@\"'";
}

bool CanMountPrivately() { return std::system("unshare -r -m true >/dev/null 2>&1") == 0; }

}  // namespace

TEST(DataFolder, TheGameStartsOnlyWithAFolderItCanWrite) {
  const FolderCase cases[] = {
      {"missing", Setup::Nothing, "data", ""},
      {"nested missing", Setup::Nothing, "a/b/c/data", ""},
      {"a file", Setup::RegularFile, "taken", "it is a file, not a folder"},
      {"below a file", Setup::RegularFile, "taken/data", "a part of the path is a file, not a folder"},
      {"read-only", Setup::ReadOnlyFolder, "locked", "no write access"},
      {"missing inside a read-only folder", Setup::ReadOnlyFolder, "locked/data", "no write access"},
      {"full disk", Setup::FullDisk, "full", "the disk is full"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.label);
    pwtest::TempDir scratch;
    std::string prefix;
    switch (c.setup) {
      case Setup::Nothing: break;
      case Setup::RegularFile: std::ofstream(scratch.path() / "taken") << "not a folder"; break;
      case Setup::ReadOnlyFolder:
        fs::create_directory(scratch.path() / "locked");
        fs::permissions(scratch.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        prefix = ReadOnlyPrefix();
        break;
      case Setup::FullDisk:
        if (!CanMountPrivately()) {
          std::printf("skipping \"%s\": no private mounts on this machine\n", c.label);
          continue;
        }
        fs::create_directory(scratch.path() / "full");
        prefix = FullDiskPrefix(scratch.path() / "full");
        break;
    }
    const fs::path dir = scratch.path() / c.dataDir;
    auto run = robustness::RunBuilt("pitchwise", "--headless --frames 30 --data-dir " + dir.string(), scratch.path(), prefix);
    if (!*c.reason) {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_TRUE(fs::is_regular_file(dir / "prefs.json"));
      // The probe is gone again: only what the game keeps is left.
      for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind(".write-probe", 0), std::string::npos) << e.path();
      continue;
    }
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "pitchwise: cannot use the data folder " + dir.string() + ": " + c.reason + "\n");
  }
}

TEST(DataFolder, TheProgressToolRefusesAFolderItCannotWrite) {
  pwtest::TempDir scratch;
  std::ofstream(scratch.path() / "taken") << "not a folder";
  const fs::path dir = scratch.path() / "taken";
  auto run = robustness::RunBuilt("pitchwise-progress", "--data-dir " + dir.string() + " season show", scratch.path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "pitchwise-progress: cannot use the data folder " + dir.string() + ": it is a file, not a folder\n");
  EXPECT_TRUE(fs::is_regular_file(dir));
}
