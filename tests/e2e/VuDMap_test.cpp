// The VuD map as a player reaches it: from the splash through home, the career section and the
// VuD card, a practice level played by the developer harness, and back to the map's return
// animation (stars, the meter's count-up, the line to the next level).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/Game.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/VuDProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// The map's story in a trace: each cupmap line as "what level step", the practice and match
// scenes as they load.
std::vector<std::string> Story(const std::filesystem::path& file, bool sections = false) {
  std::vector<std::string> story;
  for (const auto& j : Trace(file)) {
    const std::string e = j["event"];
    if (e.rfind("cupmap_", 0) == 0) story.push_back(e.substr(7) + " " + std::to_string(j["level"].get<int>()) + " " + j["step"].get<std::string>());
    if (e == "scene_loaded" && (j["index"] == 7 || j["index"] == 2)) story.push_back(j["index"] == 7 ? "practice" : "match");
    if (e == "menu_preview") story.push_back("preview " + std::to_string(j["home"].get<int>()));
    if (e == "team_picked") story.push_back("picked " + std::to_string(j["id"].get<int>()));
    if (e == "menu_overlay" && (j["state"] == "shown" || j["state"] == "closed"))
      story.push_back(j["overlay"].get<std::string>() + " " + j["state"].get<std::string>());
    if (sections && e == "menu_section" && j.contains("context")) story.push_back("section " + j["context"].get<std::string>());
  }
  return story;
}

TEST(VuDMapJourney, LevelTwoWonByTheHarnessReturnsToTheLineToLevelThree) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.script = PW_SOURCE_DIR "/tests/e2e/vud_map.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "vud-start";
  opt.practiceMinigame = "harness";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  // The map's story: set up, level 2 picked and played, then after the game the layout with
  // level 2 animated, the meter counting 0 to 3, the line of level 2 and level 3 opened.
  const std::vector<std::string> story = Story(dir.path() / "trace.jsonl");
  const std::vector<std::string> want = {"setup -1 layout", "select 2 tap",        "play 2 play",  "practice",
                                         "setup 2 layout",  "meter 8 count",       "meter 8 from 0 to 3",
                                         "anim 2 line",     "anim 3 open",         "select 3 routine"};
  EXPECT_EQ(story, want);

  // On disk: level 2 completed with its three stars, level 3 open.
  pwtest::TestEngine te(1, opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  VuDProgressNode *two = nullptr, *three = nullptr;
  ASSERT_TRUE(vud.GetProgressById(2, two));
  ASSERT_TRUE(vud.GetProgressById(3, three));
  EXPECT_TRUE(two->Completed());
  EXPECT_EQ(two->NumStars(), 3);
  EXPECT_TRUE(three->Open());
  EXPECT_FALSE(three->Completed());
}



// The first leg as a player reaches it on a qualified run: the map opens on it; the player taps
// it and plays it through the preview (both sides on the computer from 85', 2:0 up) and comes
// back to the second leg opening.
TEST(VuDMapJourney, TheFirstLegWonThroughThePreviewOpensTheSecondLeg) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 20000;
  opt.seed = 1;
  opt.autoplay = true;
  opt.startMinute = 85;
  opt.startScore = "2:0";
  opt.script = PW_SOURCE_DIR "/tests/e2e/vud_match.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "vud-qualified";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  const std::vector<std::string> want = {"setup -1 layout", "select 9 tap", "play 9 play",  "preview 101",
                                         "match",           "setup 9 layout", "anim 10 open", "select 10 routine"};
  EXPECT_EQ(Story(dir.path() / "trace.jsonl"), want);

  pwtest::TestEngine te(1, opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  VuDProgressNode *first = nullptr, *second = nullptr;
  ASSERT_TRUE(vud.GetProgressById(9, first));
  ASSERT_TRUE(vud.GetProgressById(10, second));
  EXPECT_TRUE(first->Completed());
  auto* leg = dynamic_cast<VuDMatchProgressNode*>(first);
  ASSERT_TRUE(leg);
  EXPECT_GT(leg->MyScore(), leg->TheirScore());
  EXPECT_TRUE(second->Open());
  EXPECT_FALSE(second->Completed());
}


// A scripted run of the game from the splash over a data folder (seeded with `profile`, or as it
// is when empty), headless, seed 1.
struct GameRun {
  pwtest::TempDir dir;
  GameOptions opt;
  explicit GameRun(const char* script, const char* profile) {
    opt.headless = true;
    opt.frames = 20000;
    opt.seed = 1;
    opt.script = std::string(PW_SOURCE_DIR "/tests/e2e/") + script;
    opt.dataDir = (dir.path() / "data").string();
    opt.trace = (dir.path() / "trace.jsonl").string();
    if (profile) opt.profile = profile;
    std::filesystem::create_directories(opt.dataDir);
  }
  int Go() {
    const int rc = pwtest::RunGame(opt);
    return rc;
  }
  std::filesystem::path Data(const char* file) const { return std::filesystem::path(opt.dataDir) / file; }
  std::vector<std::string> Story(bool sections = false) const { return ::Story(opt.trace, sections); }
};

VuDProgressNode* Item(VuDProgress& vud, int level) {
  VuDProgressNode* n = nullptr;
  vud.GetProgressById(level, n);
  return n;
}

// The first visit on a finished career: the team pick bursts open with its panel; the player
// picks a club, the line grows to level 2, which opens; back closes the panel, back again leaves
// for the mode cards.
TEST(VuDMapJourney, AFirstVisitPicksAClubAndOpensTheFirstLevel) {
  GameRun r("vud_first_visit.json", "career-complete");
  ASSERT_EQ(r.Go(), 0);
  std::vector<std::string> story = r.Story(true);
  // From the map's set-up on.
  story.erase(story.begin(), std::find(story.begin(), story.end(), "setup -1 layout"));
  const std::vector<std::string> want = {"setup -1 layout", "section GameMode", "anim 1 burst",     "select 1 routine",
                                         "select 1 team_pick", "picked 103",    "anim 1 line",      "anim 2 open",
                                         "select 2 routine", "section Career"};
  EXPECT_EQ(story, want);
  pwtest::TestEngine te(1, r.opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  ASSERT_TRUE(Item(vud, 1) && Item(vud, 2));
  EXPECT_TRUE(Item(vud, 1)->Seen());
  EXPECT_TRUE(Item(vud, 1)->Completed());
  EXPECT_TRUE(Item(vud, 2)->Open());
  int team = 0;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedVuDTeamIDKey, team));
  EXPECT_EQ(team, 103);
}

// A VuD file that does not load: it is set aside as it was, and the map starts a fresh run as a
// first visit does.
TEST(VuDMapJourney, ADamagedFileIsSetAsideAndTheMapStartsAfresh) {
  GameRun r("vud_first_visit.json", nullptr);
  std::string error;
  {
    pwtest::TestEngine te(1, r.opt.dataDir);
    ASSERT_TRUE(DevProfiles::Seed("vud-path-end", r.opt.dataDir, error)) << error;
  }
  const std::string junk = "not a save at all";
  {
    std::ofstream out(r.Data("vudProgress.save"), std::ios::binary | std::ios::trunc);
    out << junk;
  }
  ASSERT_EQ(r.Go(), 0);
  std::ifstream bad(r.Data("vudProgress.save.bad"), std::ios::binary);
  ASSERT_TRUE(bad) << "the damaged file is kept aside";
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), junk);
  const std::vector<std::string> story = r.Story();
  EXPECT_NE(std::find(story.begin(), story.end(), "anim 1 burst"), story.end()) << "a fresh run's first visit";
  pwtest::TestEngine te(1, r.opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  EXPECT_TRUE(Item(vud, 2)->Open());
  EXPECT_FALSE(Item(vud, 3)->Open()) << "the old run's levels are not kept";
}

// The path's last level won with two stars by the harness: the qualification is finished
// (the competition-finished overlay), the meter counts 13 to 15 and the first leg bursts open.
TEST(VuDMapJourney, TheLastLevelQualifiesAndTheFirstLegBurstsOpen) {
  GameRun r("vud_path_end.json", "vud-path-end");
  r.opt.practiceMinigame = "harness";
  ASSERT_EQ(r.Go(), 0);
  const std::vector<std::string> want = {"setup -1 layout",    "select 7 tap",        "play 7 play",
                                         "practice",           "setup 7 layout",      "cup_finished shown",
                                         "cup_finished closed", "anim 7 stars",       "meter 8 count",
                                         "meter 8 from 13 to 15", "anim 9 burst",     "select 9 routine"};
  EXPECT_EQ(r.Story(), want);
  pwtest::TestEngine te(1, r.opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  EXPECT_EQ(Item(vud, 7)->NumStars(), 2);
  EXPECT_EQ(vud.TotalStars(), 15);
  EXPECT_TRUE(vud.IsQualified());
  EXPECT_TRUE(Item(vud, 9)->Open());
  EXPECT_TRUE(Item(vud, 9)->Seen()) << "the first match's opening is played once";
}

// The second leg lost 0:3 away: back on the map the layout names the lost leg (its bubble), the
// leg stays open, and its replay goes through the rewarded-video gate (no video to show: it
// starts) to the preview.
TEST(VuDMapJourney, ALostSecondLegCanBeReplayedAfterTheVideoGate) {
  GameRun r("vud_second_leg_lost.json", "vud-second-leg");
  r.opt.autoplay = true;
  r.opt.startMinute = 85;
  r.opt.startScore = "3:0";  // the user's side is away
  ASSERT_EQ(r.Go(), 0);
  const std::vector<std::string> want = {"setup -1 layout", "select 10 tap", "play 10 play",    "preview 120",  "match",
                                         "setup -1 lost 10", "select 10 tap", "play 10 replay", "preview 120"};
  EXPECT_EQ(r.Story(), want);
  pwtest::TestEngine te(1, r.opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  auto* leg = dynamic_cast<VuDMatchProgressNode*>(Item(vud, 10));
  ASSERT_TRUE(leg);
  EXPECT_TRUE(leg->Open());
  EXPECT_FALSE(leg->Completed());
  EXPECT_TRUE(leg->WasPlayed());
  EXPECT_FALSE(Item(vud, 11)->Open());
}

// The trophy claimed from the map: the reward screen, then the map again with the team pick
// inviting a new run; the VuD and career saves both hold the claim.
TEST(VuDMapJourney, AClaimedTrophyShowsTheRewardAndInvitesANewRun) {
  GameRun r("vud_trophy.json", "vud-trophy");
  ASSERT_EQ(r.Go(), 0);
  const std::vector<std::string> want = {"setup -1 layout",      "select 16 tap",        "trophy 16 claim",
                                         "reward_screen shown",  "reward_screen closed", "trophy 1 new_run"};
  EXPECT_EQ(r.Story(), want);
  pwtest::TestEngine te(1, r.opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  EXPECT_TRUE(Item(vud, 16)->Completed());
  EXPECT_TRUE(vud.TrophyIsClaimed());
  const TrophyDefinition* trophy = Database::Trophies()->GetTrophyByCareerId(16, GameType::VuD);
  ASSERT_TRUE(trophy);
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> node;
  ASSERT_TRUE(career.GetProgressById(trophy->CareerId(), node));
  EXPECT_TRUE(node->Completed()) << "the career's trophy node";
}

}  // namespace
