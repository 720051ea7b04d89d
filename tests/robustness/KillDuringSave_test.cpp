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

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/core/CoreSave.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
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
// True when a save was cut short (its temporary file is there); that file is removed, as the
// game's start does, so the next round sees only its own.
bool ExpectOnlyTheFileAndItsTemp(const fs::path& file) {
  bool temp = false;
  for (const auto& e : fs::directory_iterator(file.parent_path())) {
    const std::string name = e.path().filename().string();
    const bool itsTemp = name.starts_with(file.filename().string()) && pw::IsAtomicTempName(name);
    EXPECT_TRUE(name == file.filename().string() || itsTemp) << name;
    temp |= itsTemp;
    if (itsTemp) fs::remove(e.path());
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
  for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path(), file);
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

namespace {

// Recovers the folder as the game's start does; true when a change of several files was cut
// short (its temporary files or its commit record were there).
bool RecoverAsTheStartDoes(const fs::path& data) {
  bool halfDone = false;
  for (const auto& e : fs::directory_iterator(data))
    halfDone |= pw::IsAtomicTempName(e.path().filename().string()) || e.path().extension() == ".commit";
  pw::DataFolderLock lock;
  std::string why;
  EXPECT_TRUE(pw::PrepareDataFolder(data, why, lock)) << why;
  return halfDone;
}

// What a killed season start left, after the start-up recovery: the user's club of the whole
// season (fixtures, table and statistics of one start), or -1 when the files mix two starts.
int SeasonClubOnDisk() {
  SeasonSchedule schedule;
  SeasonProgress table;
  if (!schedule.LoadGames() || !schedule.LoadScheduler() || !table.LoadProgress() || !table.LoadStats()) return -1;
  int club = -1;
  for (int c = 101; c <= 110; ++c)
    if (table.GetStatsForTeam(c)) club = c;
  for (int round = 1; round <= 9; ++round)
    if (!schedule.GetGameByRound(round) || !schedule.GetGameByRound(round)->Holds(club)) return -1;
  return club;
}

}  // namespace

// A season start writes four files; killed at any moment, the folder recovered as the game's
// start does holds all four of the last start or all four of the one under way.
TEST(KillDuringSave, TheFilesOfOneSeasonStartAreKeptTogether) {
  pwtest::TempDir dir;
  const fs::path data = dir.path() / "data";
  pwtest::TestEngine te(1, data);
  std::vector<int> clubs;
  for (int i = 0; i < 10; ++i) clubs.push_back(101 + i);
  auto clubOf = [](int64_t g) { return static_cast<int>(101 + g % 10); };
  auto start = [&](int64_t g) { return SeasonSchedule::StartSeason(clubs, clubOf(g)); };
  ASSERT_TRUE(start(0));
  std::mt19937 rng(37);
  int64_t onDisk = 0;
  int recovered = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int64_t last = SaveUntilKilled(onDisk + 1, RandomDelay(rng, 30000), start);
    recovered += RecoverAsTheStartDoes(data);
    const int club = SeasonClubOnDisk();
    ASSERT_TRUE(club == clubOf(last) || club == clubOf(last + 1))
        << "on disk: club " << club << ", last start reported " << clubOf(last);
    onDisk = club == clubOf(last) ? last : last + 1;
    for (const auto& e : fs::directory_iterator(data)) {
      EXPECT_FALSE(pw::IsAtomicTempName(e.path().filename().string())) << e.path();
      EXPECT_NE(e.path().extension(), ".commit") << e.path();
    }
  }
  EXPECT_GT(recovered, 0) << "no kill fell inside a start";
  std::printf("%d kills: %d in the middle of a season start\n", kKills, recovered);
}

namespace {

constexpr int kTournamentNation = 5;

// The user's legs stored in the ties against the matches the nation's statistics count, after
// the start-up recovery: equal when the files belong to one change; -1 when they do not load.
std::pair<int, int> TournamentLegsAndMatchesOnDisk() {
  TournamentProgress t;
  if (!t.LoadProgress() || !t.LoadStats()) return {-1, -1};
  int legs = 0;
  for (const auto& tie : *t.Matches())
    if (tie->Holds(kTournamentNation)) legs += (tie->FirstGame() ? 1 : 0) + (tie->SecondGame() ? 1 : 0);
  std::shared_ptr<TeamStats> s = t.GetStatsForTeam(kTournamentNation);
  if (!s || s->Players().empty()) return {legs, -1};
  return {legs, s->Players().begin()->second->MatchesPlayed()};
}

}  // namespace

// A tournament leg writes the ties and the footballers' statistics; killed at any moment, the
// recovered folder holds both of one leg, never a leg without its matches or the other way round.
TEST(KillDuringSave, TheTiesAndStatisticsOfOneTournamentLegAreKeptTogether) {
  pwtest::TempDir dir;
  const fs::path data = dir.path() / "data";
  pwtest::TestEngine te(1, data);
  std::vector<int> nations;
  for (int i = 1; i <= 16; ++i) nations.push_back(i);
  auto oneMoreMatch = [](ContentProgress& t) {
    std::shared_ptr<TeamStats> s = t.LoadStats() ? t.GetStatsForTeam(kTournamentNation) : nullptr;
    if (!s) return false;
    std::vector<int> ids;
    for (const auto& [id, player] : s->Players()) ids.push_back(id);
    s->AddMatchPlayedFor(&ids);
    return true;
  };
  // Each step is the user's next leg, won, with its statistics; a new tournament once it is over.
  auto step = [&](int64_t) {
    TournamentProgress t;
    const int stage = t.LoadProgress() ? t.GetStage(kTournamentNation, true) : -1;
    if (stage < 0) return TournamentProgress::StartTournament(nations, kTournamentNation);
    return TournamentProgress::RecordLeg(stage, 2, 1, 0, oneMoreMatch).recorded;
  };
  ASSERT_TRUE(step(0));
  std::mt19937 rng(41);
  int64_t done = 0;
  int recovered = 0, legsSeen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    done = SaveUntilKilled(done + 1, RandomDelay(rng, 30000), step);
    recovered += RecoverAsTheStartDoes(data);
    const auto [legs, matches] = TournamentLegsAndMatchesOnDisk();
    ASSERT_GE(legs, 0);
    ASSERT_EQ(legs, matches) << "the ties hold " << legs << " of the user's legs, the statistics " << matches;
    legsSeen = std::max(legsSeen, legs);
  }
  EXPECT_GT(recovered, 0) << "no kill fell inside a leg";
  EXPECT_GT(legsSeen, 0) << "no leg was ever kept";
  std::printf("%d kills: %d in the middle of a leg, up to %d legs kept\n", kKills, recovered, legsSeen);
}
