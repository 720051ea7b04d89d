#pragma once
// Runs a built executable of the game (beside the test binaries) as a player would, with its
// exit code and what it wrote to stderr.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace robustness {

inline std::filesystem::path Built(const std::string& name) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / name;
}

struct RunResult {
  int exitCode = -1;
  std::string err;
};

// `prefix` goes before the binary (for instance a privilege drop); `args` after it.
inline RunResult RunBuilt(const std::string& name, const std::string& args, const std::filesystem::path& scratch,
                          const std::string& prefix = "") {
  const std::filesystem::path errFile = scratch / (name + ".stderr");
  const std::string cmd = prefix + " " + Built(name).string() + " " + args + " >/dev/null 2>" + errFile.string();
  const int status = std::system(cmd.c_str());
  RunResult r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(errFile);
  r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return r;
}

}  // namespace robustness
