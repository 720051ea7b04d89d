// The team editor as a player uses it, by the committed script: home, the team editor, club 107
// unlocked by a rewarded video watched to its end, its eleventh footballer renamed and numbered,
// then the quick match with that club at home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Events(const std::string& path, const std::string& key, const std::string& name) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.value(key, "") == name) out.push_back(j);
  }
  return out;
}
}  // namespace

TEST(TeamEditorJourney, AClubUnlockedByAVideoTakesTheNewNameAndNumberIntoTheQuickMatch) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 8000;
  opt.seed = 1;
  opt.profile = "career-complete";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = PW_SOURCE_DIR "/tests/e2e/team_editor.json";
  // The ad stand-in fills only with an application key; the video then plays to its end.
  std::filesystem::create_directories(opt.dataDir);
  std::ofstream(std::filesystem::path(opt.dataDir) / "platform_settings.json") << R"({"adAppKey": "test", "adFill": "always"})";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";

  const auto unlocks = Events(opt.trace, "event", "team_edit_unlock");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["team"], 107);
  EXPECT_EQ(unlocks[0]["result"], "granted");
  const auto home = Events(opt.trace, "event", "quickmatch_team");
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home.back()["team"], 107);

  const std::string analytics = (std::filesystem::path(opt.dataDir) / "analytics.jsonl").string();
  const auto ads = Events(analytics, "name", "ad_complete");
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads[0]["params"]["type"], 5);
  EXPECT_EQ(ads[0]["params"]["placement"], "DefaultRewardedVideo");
  const auto edits = Events(analytics, "name", "edited_player");
  ASSERT_EQ(edits.size(), 2u);  // the surname, then the number
  EXPECT_EQ(edits.back()["params"]["teamId"], 107);

  pwtest::TestEngine te(1, opt.dataDir);
  std::string unlocked;
  EXPECT_TRUE(GameData::GetString("editTeamsUnlocked", unlocked)) << "stored with its integrity companion";
  EXPECT_EQ(unlocked, "107,");
  TeamCustomizationProgress saved;
  ASSERT_TRUE(saved.LoadProgress(true));
  std::shared_ptr<TeamCustomizationPlayer> p;
  ASSERT_TRUE(saved.GetPlayerById(edits.back()["params"]["playerId"], p) && p);
  EXPECT_EQ(p->LastName(), "Rossi");
  EXPECT_EQ(p->JerseyNumber(), 7);
  EXPECT_EQ(p->TeamId(), 107);
}
