// A save process killed at any moment leaves the previous save or the new one, never a mix and
// never a file the game refuses: the process saves a large graph again and again, the test kills
// it with SIGKILL at seeded random moments and then reads what is on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/storage/Prefs.h"
#include "game/core/CoreSave.h"
#include "game/progress/CareerProgress.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 200;
constexpr int64_t kSpan = 1000000;  // generation g holds the keys g * kSpan + 0 .. size - 1

// Runs `save(g)` for g = first, first + 1, ... in a child process, reporting each generation
// that returned true on a pipe; kills the child after `delay` and returns the last one reported
// (first - 1 when none was).
int64_t SaveUntilKilled(int64_t first, std::chrono::microseconds delay, const std::function<bool(int64_t)>& save) {
  int fds[2];
  if (::pipe(fds) != 0) return first - 1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    for (int64_t g = first;; ++g)
      if (save(g) && ::write(fds[1], &g, sizeof g) != sizeof g) ::_exit(1);
  }
  ::close(fds[1]);
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  int64_t last = first - 1, g = 0;
  while (::read(fds[0], &g, sizeof g) == sizeof g) last = g;
  ::close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving process ended by itself";
  return last;
}

// Only the file itself, and the temporary file of a save cut short, may be in the folder.
// True when a save was cut short (its temporary file is there).
bool ExpectOnlyTheFileAndItsTemp(const fs::path& file) {
  bool temp = false;
  for (const auto& e : fs::directory_iterator(file.parent_path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == file.filename().string() || name == file.filename().string() + ".tmp") << name;
    temp |= name == file.filename().string() + ".tmp";
  }
  return temp;
}

CareerProgress::Nodes CareerGeneration(int64_t g, int size) {
  CareerProgress::Nodes nodes;
  for (int i = 0; i < size; ++i) {
    const int32_t key = static_cast<int32_t>(g * kSpan + i);
    nodes[key] = std::make_shared<CareerProgressNode>(g % 2 == 0, i % 3 == 0);
  }
  return nodes;
}

// The generation a whole graph belongs to, or -1 when it mixes generations or misses nodes.
int64_t GenerationOf(const CareerProgress::Nodes& nodes, int size) {
  if (nodes.empty() || static_cast<int>(nodes.size()) != size) return -1;
  const int64_t g = nodes.begin()->first / kSpan;
  for (int i = 0; const auto& [key, node] : nodes) {
    if (key != g * kSpan + i || !node || node->Open() != (g % 2 == 0) || node->Completed() != (i % 3 == 0)) return -1;
    ++i;
  }
  return g;
}

std::chrono::microseconds RandomDelay(std::mt19937& rng, int maxMicros) {
  return std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxMicros)(rng));
}

}  // namespace

TEST(KillDuringSave, ASaveFileIsAlwaysThePreviousGraphOrTheNewOne) {
  pwtest::TempDir dir;
  const fs::path file = dir.path() / "careerProgress.save";
  constexpr int kSize = 6000;
  std::mt19937 rng(29);
  int64_t onDisk = 0;
  ASSERT_TRUE(Core::Save(file.string(), CareerProgress::SaveRoot(CareerGeneration(onDisk, kSize))));
  int sawNew = 0, cutShort = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int64_t last = SaveUntilKilled(onDisk + 1, RandomDelay(rng, 30000), [&](int64_t g) {
      return Core::Save(file.string(), CareerProgress::SaveRoot(CareerGeneration(g, kSize)));
    });
    CareerProgress::SaveRoot loaded;
    std::string error;
    ASSERT_TRUE(Core::Load(file.string(), loaded, error)) << error;
    ASSERT_TRUE(loaded);
    const int64_t g = GenerationOf(*loaded, kSize);
    // The last save reported, or the one after it when the kill fell between its rename and the report.
    ASSERT_TRUE(g == last || g == last + 1) << "on disk: generation " << g << ", last reported " << last;
    sawNew += g > onDisk;
    onDisk = g;
    cutShort += ExpectOnlyTheFileAndItsTemp(file);
  }
  // The kills fell while saves were going on, not only before the first began.
  EXPECT_GT(sawNew, 0);
  EXPECT_GT(cutShort, 0);
  std::printf("%d kills: %d after a new save, %d in the middle of one\n", kKills, sawNew, cutShort);
  // A save after all that leaves no temporary file behind.
  ASSERT_TRUE(Core::Save(file.string(), CareerProgress::SaveRoot(CareerGeneration(onDisk + 1, kSize))));
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(KillDuringSave, APreferenceFileIsAlwaysThePreviousFlushOrTheNewOne) {
  pwtest::TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  constexpr int kKeys = 4000;
  auto flush = [&](int64_t g) {
    pw::Prefs prefs(file);
    for (int i = 0; i < kKeys; ++i) prefs.SetInt("key" + std::to_string(i), static_cast<int>(g));
    prefs.SetString("generation", std::to_string(g));
    return prefs.Flush();
  };
  std::mt19937 rng(31);
  int64_t onDisk = 0;
  ASSERT_TRUE(flush(onDisk));
  int sawNew = 0, cutShort = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int64_t last = SaveUntilKilled(onDisk + 1, RandomDelay(rng, 30000), flush);
    testing::internal::CaptureStderr();
    pw::Prefs prefs(file);
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_EQ(warnings, "") << "the preference file was refused";
    const int64_t g = std::stoll(prefs.GetString("generation", "-1"));
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(prefs.GetInt("key" + std::to_string(i), -1), g) << "key" << i;
    ASSERT_TRUE(g == last || g == last + 1) << "on disk: generation " << g << ", last reported " << last;
    sawNew += g > onDisk;
    onDisk = g;
    cutShort += ExpectOnlyTheFileAndItsTemp(file);
  }
  EXPECT_GT(sawNew, 0);
  EXPECT_GT(cutShort, 0);
  std::printf("%d kills: %d after a new flush, %d in the middle of one\n", kKills, sawNew, cutShort);
}
