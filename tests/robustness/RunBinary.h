#pragma once
// Runs a built executable of the game (beside the test binaries) as a player would, with its
// exit code and what it wrote to stderr.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace robustness {

inline std::filesystem::path Built(const std::string& name) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / name;
}

struct RunResult {
  int exitCode = -1;
  std::string err;
};

// The game's own arguments with the clock and the seed every test run starts with, where they
// give none: no run of the game in a test reads the date or draws its seed from the clock.
inline std::vector<std::string> PinnedGameArgs(const std::string& args) {
  std::vector<std::string> pinned;
  if (args.find("--now") == std::string::npos)
    pinned.insert(pinned.end(), {"--now", std::to_string(pwtest::TestEngine::StartUnixSeconds)});
  if (args.find("--seed") == std::string::npos) pinned.insert(pinned.end(), {"--seed", std::to_string(pwtest::DefaultRunSeed)});
  return pinned;
}

// `prefix` goes before the binary (for instance a privilege drop); `args` after it. The game
// itself runs with PinnedGameArgs.
inline RunResult RunBuilt(const std::string& name, const std::string& args, const std::filesystem::path& scratch,
                          const std::string& prefix = "") {
  const std::filesystem::path errFile = scratch / (name + ".stderr");
  std::string all;
  if (name == "pitchwise")
    for (const std::string& a : PinnedGameArgs(args)) all += a + " ";
  all += args;
  const std::string cmd = prefix + " " + Built(name).string() + " " + all + " >/dev/null 2>" + errFile.string();
  const int status = std::system(cmd.c_str());
  RunResult r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(errFile);
  r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return r;
}

}  // namespace robustness
