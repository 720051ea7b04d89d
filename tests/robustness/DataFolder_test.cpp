#include <gtest/gtest.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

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

// A disk with room for the start's probe but not for a profile: the profile is refused, never
// reported as seeded.
TEST(DataFolder, AProfileThatCannotBeSavedEndsTheRunWithCodeTwo) {
  if (!CanMountPrivately()) GTEST_SKIP() << "no private mounts on this machine";
  pwtest::TempDir scratch;
  const fs::path mount = scratch.path() / "full";
  fs::create_directory(mount);
  const std::string prefix = "unshare -r -m sh -c 'mount -t tmpfs -o size=8k tmpfs " + mount.string() +
                             " && head -c 4096 /dev/zero > " + mount.string() + "/fill && exec \"$0\" \"$@\"'";
  const fs::path dir = mount / "data";
  auto run = robustness::RunBuilt("pitchwise", "--headless --frames 30 --profile career-start --data-dir " + dir.string(),
                                  scratch.path(), prefix);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("pitchwise: --profile: the profile career-start could not be saved in " + dir.string() + "\n"),
            std::string::npos)
      << run.err;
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

namespace {

// The game started in the background, as a player starts it; stopped by SIGTERM like a closed
// terminal, which it answers by ending the run normally.
struct BackgroundGame {
  pid_t pid = -1;
  BackgroundGame(const fs::path& dataDir, const fs::path& trace) {
    const std::string exe = robustness::Built("pitchwise").string();
    const std::string data = dataDir.string(), tracePath = trace.string();
    std::vector<std::string> args = {exe, "--headless", "--data-dir", data, "--trace", tracePath, "--frames", "100000000"};
    for (const std::string& a : robustness::PinnedGameArgs("")) args.push_back(a);
    pid = ::fork();
    if (pid == 0) {
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      ::execv(exe.c_str(), argv.data());
      ::_exit(127);
    }
  }
  // Exit code after SIGTERM.
  int Stop() {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  ~BackgroundGame() {
    if (pid > 0) Stop();
  }
};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Preferences the game cannot write at the end of the run make it a failed run with one line
// that says so; the file keeps what it held.
TEST(DataFolder, AFinalFlushThatFailsEndsTheRunAsFailed) {
  pwtest::TempDir scratch;
  const fs::path dir = scratch.path() / "data";
  fs::create_directory(dir);
  std::string prefs = R"({"ints": {)";
  for (int i = 0; i < 100; ++i) prefs += (i ? ", " : "") + std::string("\"key") + std::to_string(i) + "\": " + std::to_string(i);
  prefs += R"(}, "strings": {}})";
  std::ofstream(dir / "prefs.json") << prefs;
  // Room for the start's one-byte probe, not for the preferences (a disk that fills up).
  const std::string prefix = "sh -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$0\" \"$@\"'";
  auto run = robustness::RunBuilt("pitchwise", "--headless --frames 30 --data-dir " + dir.string(), scratch.path(), prefix);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const std::string line = "pitchwise: the preferences could not be saved: ";
  ASSERT_EQ(run.err.rfind(line, 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_EQ(ReadText(dir / "prefs.json"), prefs);
}

TEST(DataFolder, ASecondGameOnTheSameFolderStopsAndTheFirstPlaysOn) {
  pwtest::TempDir scratch;
  const fs::path dir = scratch.path() / "data";
  fs::create_directories(dir);
  // What a save killed mid-write leaves goes at the next start; a file of the player's that only
  // looks alike stays.
  std::ofstream(dir / "careerProgress.save.tmp-0a1b2c3d") << "cut short";
  std::ofstream(dir / "notes.tmp-backup") << "mine";
  const fs::path trace = scratch.path() / "first.jsonl";
  BackgroundGame first(dir, trace);
  // The first game holds the folder once its trace has begun.
  for (int i = 0; i < 600 && ReadText(trace).find("scene_loaded") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(ReadText(trace).find("scene_loaded"), std::string::npos) << "the first game did not start";
  EXPECT_FALSE(fs::exists(dir / "careerProgress.save.tmp-0a1b2c3d"));
  EXPECT_TRUE(fs::exists(dir / "notes.tmp-backup"));

  for (const char* second : {"--headless --frames 30", "--headless --profile career-start --frames 30"}) {
    SCOPED_TRACE(second);
    auto run = robustness::RunBuilt("pitchwise", std::string(second) + " --data-dir " + dir.string(), scratch.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "pitchwise: the data folder " + dir.string() + " is in use by another running game\n");
  }
  auto tool = robustness::RunBuilt("pitchwise-progress", "--data-dir " + dir.string() + " season show", scratch.path());
  EXPECT_EQ(tool.exitCode, 2);
  EXPECT_EQ(tool.err, "pitchwise-progress: the data folder " + dir.string() + " is in use by another running game\n");

  // The first game ran on meanwhile and ends as it would: preferences flushed, exit 0.
  fs::remove(dir / "prefs.json");
  EXPECT_EQ(first.Stop(), 0);
  EXPECT_TRUE(fs::is_regular_file(dir / "prefs.json"));
  std::istringstream lines(ReadText(trace));
  int64_t startFrame = -1, flushFrame = -1;
  for (std::string line; std::getline(lines, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "scene_loaded" && startFrame < 0) startFrame = j["frame"].get<int64_t>();
    if (j["event"] == "prefs_flushed") flushFrame = j["frame"].get<int64_t>();
  }
  EXPECT_GT(flushFrame, startFrame + 60) << "the first game did not play on";
  // Once it has gone the folder is free again.
  auto again = robustness::RunBuilt("pitchwise", "--headless --frames 30 --data-dir " + dir.string(), scratch.path());
  EXPECT_EQ(again.exitCode, 0) << again.err;
}
