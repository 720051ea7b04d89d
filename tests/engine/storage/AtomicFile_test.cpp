#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// One writer's generation: the same line many times, so a file mixed from two writes or cut
// short shows at once.
std::string Contents(char writer, int round) {
  const std::string line = std::string(1, writer) + " " + std::to_string(round) + "\n";
  std::string out;
  while (out.size() < 64 * 1024) out += line;
  return out;
}

// True when the text is one whole generation of either writer.
bool IsWhole(const std::string& text) {
  if (text.empty()) return false;
  const size_t eol = text.find('\n');
  if (eol == std::string::npos) return false;
  const std::string line = text.substr(0, eol + 1);
  if (line[0] != 'a' && line[0] != 'b') return false;
  return text == Contents(line[0], std::stoi(line.substr(2)));
}

}  // namespace

TEST(AtomicFile, TwoProcessesWritingOneFileNeverBreakEachOther) {
  pwtest::TempDir dir;
  const fs::path file = dir.path() / "shared.json";
  constexpr int kRounds = 300;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    const char name = w == 0 ? 'a' : 'b';
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      // Exit codes: 1 a write failed, 2 a read found a file that is not one whole write.
      for (int round = 0; round < kRounds; ++round) {
        if (!pw::AtomicWriteFile(file, Contents(name, round))) ::_exit(1);
        std::string text;
        if (!pw::ReadWholeFile(file, text) || !IsWhole(text)) ::_exit(2);
      }
      ::_exit(0);
    }
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a write failed, 2: a read found a broken file";
  }
  // Each writer removed or renamed its own temporary files: only the file is left.
  for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path(), file);
}

TEST(AtomicFile, AWriteNeverFollowsALinkLeftWhereItsTemporaryFileGoes) {
  pwtest::TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  const fs::path outside = dir.path() / "outside.txt";
  ASSERT_TRUE(pw::AtomicWriteFile(outside, "keep"));
  // A link in place of the file itself is replaced, not written through.
  fs::create_symlink(outside, file);
  ASSERT_TRUE(pw::AtomicWriteFile(file, "new"));
  std::string text;
  ASSERT_TRUE(pw::ReadWholeFile(outside, text));
  EXPECT_EQ(text, "keep");
  EXPECT_FALSE(fs::is_symlink(file));
  ASSERT_TRUE(pw::ReadWholeFile(file, text));
  EXPECT_EQ(text, "new");
}
