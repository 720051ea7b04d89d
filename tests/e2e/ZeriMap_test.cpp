// The Zeri map as a player reaches it: from the splash through home, the career section and the
// Zeri card. The last practice played by the developer harness qualifies the cup (the meter
// counts 14 to 17 and unlocks, the first group match bursts open) and that match is won through
// its preview; a first visit's team pick through the real picker; the trophy claimed through
// the reward screen; a damaged save set aside for a fresh one; the first practice won by the
// harness; a completed practice replayed with no video to show; a lost group match's bubble and
// its replay; the quarter-final's title on its preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
// Each line of the trace must be a whole JSON object, because parse throws on a blank or broken
// one and the test then fails. A file that can't be opened gives an empty list, which the callers
// see as a story or event that never happened.
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// The map's story: "what level step" of every cupmap_ line, and the game scenes between.
std::vector<std::string> Story(const std::filesystem::path& file) {
  // Events come out in trace order, so the tests compare the whole list and catch a step that is
  // extra, absent or out of turn.
  std::vector<std::string> story;
  for (const auto& j : Trace(file)) {
    const std::string e = j["event"];
    // The prefix is seven characters long, so cupmap_select with level 21 and step tap becomes
    // "select 21 tap". The step is kept whole: "setup -1 lost 11" is level -1 with the step "lost
    // 11".
    if (e.rfind("cupmap_", 0) == 0) story.push_back(e.substr(7) + " " + std::to_string(j["level"].get<int>()) + " " + j["step"].get<std::string>());
    // Loads of scenes with other indexes are left out of the story.
    if (e == "scene_loaded" && (j["index"] == 7 || j["index"] == 2)) story.push_back(j["index"] == 7 ? "practice" : "match");
    if (e == "menu_overlay" && j["state"] == "shown") story.push_back("overlay " + j["overlay"].get<std::string>());
    if (e == "map_bubble") story.push_back("bubble " + std::to_string(j["level"].get<int>()));
  }
  return story;
}

// One run's options and its temporary directory. Keep the Journey alive until the saves and the
// trace have been read, since both lie under dir.
struct Journey {
  pwtest::TempDir dir;
  GameOptions opt;
  // A null profile leaves the option at its default. The seed is fixed because the expected
  // stories are compared exactly.
  Journey(const char* profile, const char* script) {
    opt.headless = true;
    opt.frames = 12000;
    opt.seed = 1;
    opt.script = std::string(PW_SOURCE_DIR "/tests/e2e/") + script;
    opt.dataDir = (dir.path() / "data").string();
    opt.trace = (dir.path() / "trace.jsonl").string();
    if (profile) opt.profile = profile;
    std::filesystem::create_directories(opt.dataDir);
  }
  std::filesystem::path TraceFile() const { return dir.path() / "trace.jsonl"; }
};

// The tests use the result without a null check, so pass only ids the cup has, and use the node
// only while p lives.
CopaProgressNode* Item(CopaProgress& p, int id) {
  CopaProgressNode* n = nullptr;
  p.GetProgressById(id, n);
  return n;
}

TEST(ZeriMapJourney, TheLastPracticeQualifiesAndGroupMatchOneIsWonThroughThePreview) {
  Journey j("zeri-path-end", "zeri_map.json");
  j.opt.practiceMinigame = "harness";
  j.opt.autoplay = true;
  // A late start with a two-goal lead leaves the autoplayed side little to do but hold on.
  j.opt.startMinute = 85;
  j.opt.startScore = "2:0";
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  // The meter shows twice: the practice takes it from 14 to 17, while the return from the match
  // has no "from" line because the win adds no stars.
  const std::vector<std::string> want = {
      "setup -1 layout", "select 21 tap",          "play 21 play",  "practice",        "setup 21 layout",
      "overlay cup_finished", "anim 21 stars",     "meter 10 count", "meter 10 from 14 to 17", "anim 11 burst",
      "select 11 routine", "play 11 play",         "match",         "setup 11 layout", "meter 10 count",
      "anim 11 line",    "anim 12 open",           "select 12 routine"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  // The cup finished its qualifying (code 5) on the way.
  bool finished = false;
  // An overlay line without a "finished" field reads as 0 and so can't match.
  for (const auto& l : Trace(j.TraceFile()))
    if (l["event"] == "menu_overlay" && l.value("finished", 0) == 5) finished = true;
  EXPECT_TRUE(finished);
  // The engine opens the run's own data directory, so the checks below read what was saved to disk
  // and not just what was traced.
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  ASSERT_TRUE(zeri.LoadProgress(false));
  EXPECT_EQ(zeri.TotalStars(), 17);
  EXPECT_TRUE(Item(zeri, 10)->Completed());
  EXPECT_TRUE(Item(zeri, 11)->Completed());
  EXPECT_TRUE(Item(zeri, 12)->Open());
  EXPECT_FALSE(Item(zeri, 12)->Completed());
}

TEST(ZeriMapJourney, AFirstVisitPicksTheTeamInThePickerAndTheLineGrowsToTheFirstPractice) {
  Journey j("career-complete", "zeri_first_pick.json");
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  // Node 1 is selected first by the routine and then for the team pick. The line grows only after
  // team 32 is chosen.
  const std::vector<std::string> want = {"setup -1 layout", "anim 1 burst",   "select 1 routine", "select 1 team_pick",
                                         "team 32 first",   "meter 10 count", "anim 1 line",      "anim 7 open",
                                         "select 7 routine"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  ASSERT_TRUE(zeri.LoadProgress(false));
  EXPECT_TRUE(Item(zeri, 1)->Completed());
  EXPECT_TRUE(Item(zeri, 1)->Seen());
  EXPECT_TRUE(Item(zeri, 7)->Open());
  // The opponent comes from the group of the picked team, so this shows that the pick reached the
  // saved draw and not only the map.
  EXPECT_EQ(zeri.Save()->FirstMatch()->EnemyTeamId(), 29) << "Brazil's group";
}

TEST(ZeriMapJourney, TheTrophyIsClaimedThroughTheRewardScreenAndTheTeamPickInvitesANewCup) {
  Journey j("zeri-trophy", "zeri_trophy.json");
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  // The claim is traced before the reward screen opens and "back" after it, so the order proves
  // the return to the map.
  const std::vector<std::string> want = {"setup -1 layout", "select 17 tap", "trophy 17 claim", "overlay reward_screen", "trophy 17 back"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  ASSERT_TRUE(zeri.LoadProgress(false));
  EXPECT_TRUE(zeri.TrophyIsClaimed());
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  bool recorded = false;
  // The event is tested first, so "file" is looked up only on progress_saved lines.
  for (const auto& l : Trace(j.TraceFile()))
    if (l["event"] == "progress_saved" && l["file"] == "careerProgress.save") recorded = true;
  EXPECT_TRUE(recorded) << "the career's trophy node is saved";
}

TEST(ZeriMapJourney, ADamagedSaveIsSetAsideBeforeAFreshOneIsSaved) {
  Journey j("career-complete", "zeri_open.json");
  // The first run only seeds the profile.
  GameOptions seed = j.opt;
  // With no script and five frames nothing is played. The copied options keep the same data
  // directory, so the next run finds these files.
  seed.script.clear();
  seed.frames = 5;
  ASSERT_EQ(pwtest::RunGame(seed), 0);
  const std::filesystem::path save = std::filesystem::path(j.opt.dataDir) / "copaProgress.save";
  {
    // The inner block closes the stream, which flushes the bad bytes to disk before the game reads
    // them.
    std::ofstream bad(save, std::ios::binary);
    bad << "not a save at all";
  }
  // The second run must start from the files as they now stand; seeding the profile again could
  // replace the damaged save.
  j.opt.profile.clear();
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  const std::vector<std::string> story = Story(j.TraceFile());
  // This has to stop the test, as front() on an empty vector is undefined.
  ASSERT_FALSE(story.empty());
  EXPECT_EQ(story.front(), "setup -1 layout");
  bool setAside = false;
  for (const auto& l : Trace(j.TraceFile()))
    if (l["event"] == "progress_set_aside" && l["file"] == "copaProgress.save") setAside = true;
  EXPECT_TRUE(setAside);
  std::ifstream kept(std::filesystem::path(j.opt.dataDir) / "copaProgress.save.bad");
  // The stream iterators copy every byte, spaces included. If the .bad file is absent the string
  // is empty and the comparison fails.
  std::string old((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(old, "not a save at all") << "the damaged file is kept aside, untouched";
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  EXPECT_TRUE(zeri.LoadProgress(false)) << "a fresh cup was saved";
}

TEST(ZeriMapJourney, TheFirstPracticeWonByTheHarnessGrowsTheLineToTheNext) {
  Journey j("zeri-start", "zeri_start.json");
  j.opt.practiceMinigame = "harness";
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  // Ids don't follow the path's order: after practice 7 comes 19, then 20.
  const std::vector<std::string> want = {"setup -1 layout", "select 7 tap",   "play 7 play",          "practice",
                                         "setup 7 layout",  "meter 10 count", "meter 10 from 0 to 3", "anim 7 line",
                                         "anim 19 open",    "select 19 routine"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  ASSERT_TRUE(zeri.LoadProgress(false));
  EXPECT_TRUE(Item(zeri, 7)->Completed());
  EXPECT_EQ(Item(zeri, 7)->NumStars(), 3);
  EXPECT_TRUE(Item(zeri, 19)->Open());
  EXPECT_FALSE(Item(zeri, 19)->Completed());
  // One win opens one step only.
  EXPECT_FALSE(Item(zeri, 20)->Open());
}

// With no rewarded video loaded the replay starts at once; the third star counts the meter on by
// one and no line grows (the next practice is open already).
TEST(ZeriMapJourney, APracticeReplayedWithNoVideoLoadedCountsTheMeterOnWithoutALine) {
  Journey j("zeri-path-end", "zeri_replay.json");
  j.opt.practiceMinigame = "harness";
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  // Node 7 had two of its three stars, so the total goes from 14 to 15. The stars are drawn before
  // the meter counts.
  const std::vector<std::string> want = {"setup -1 layout", "select 7 tap",   "play 7 replay",         "practice",
                                         "setup 7 layout",  "anim 7 stars",   "meter 10 count",        "meter 10 from 14 to 15"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  bool noVideo = false;
  for (const auto& l : Trace(j.TraceFile()))
    if (l["event"] == "ad_rewarded_availability" && l["available"] == false) noVideo = true;
  EXPECT_TRUE(noVideo);
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  ASSERT_TRUE(zeri.LoadProgress(false));
  EXPECT_EQ(Item(zeri, 7)->NumStars(), 3);
  EXPECT_EQ(zeri.TotalStars(), 15);
  EXPECT_TRUE(Item(zeri, 21)->Open());
  EXPECT_FALSE(Item(zeri, 21)->Completed()) << "the path's end is still to play";
}

TEST(ZeriMapJourney, ALostGroupMatchShowsTheBubbleAndReplaysThroughTheVideoGate) {
  Journey j("zeri-qualified", "zeri_lost.json");
  j.opt.autoplay = true;
  j.opt.startMinute = 85;
  j.opt.startScore = "0:3";  // the user's side is at home
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  // After a loss the map is set up with level -1 and the step "lost 11", where the won match came
  // back as "setup 11 layout". The story ends at the replay's start, with no second match scene.
  const std::vector<std::string> want = {"setup -1 layout",  "select 11 tap", "play 11 play",  "match",
                                         "setup -1 lost 11", "bubble 11",     "select 11 tap", "play 11 replay"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  int previews = 0;
  // Team 32 is the user's side and plays at home, so other previews aren't counted.
  for (const auto& l : Trace(j.TraceFile()))
    if (l["event"] == "menu_preview" && l["home"] == 32) ++previews;
  EXPECT_EQ(previews, 2) << "the match, then its replay";
  pwtest::TestEngine te(1, j.opt.dataDir);
  CopaProgress zeri;
  ASSERT_TRUE(zeri.LoadProgress(false));
  // WasPlayed is asked of the match type, so the node is cast, and a node of another type stops
  // the test at the next line.
  auto* match = dynamic_cast<CopaMatchProgressNode*>(Item(zeri, 11));
  ASSERT_TRUE(match);
  EXPECT_TRUE(match->Open());
  EXPECT_FALSE(match->Completed());
  EXPECT_TRUE(match->WasPlayed());
  // A lost match stays open to be played again and keeps the next one shut.
  EXPECT_FALSE(Item(zeri, 12)->Open());
}

TEST(ZeriMapJourney, TheQuarterFinalsPreviewCarriesItsTitle) {
  Journey j("zeri-knockout", "zeri_knockout.json");
  ASSERT_EQ(pwtest::RunGame(j.opt), 0);
  const std::vector<std::string> want = {"setup -1 layout", "select 14 tap", "play 14 play"};
  EXPECT_EQ(Story(j.TraceFile()), want);
  std::string title;
  // The last preview's title wins. With no preview, or one without a title, the string stays empty
  // and the check fails.
  for (const auto& l : Trace(j.TraceFile()))
    if (l["event"] == "menu_preview") title = l.value("title", "");
  EXPECT_EQ(title, "Quarter-finals");
}

}  // namespace
