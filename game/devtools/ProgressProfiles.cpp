// The progress profiles: a finished career, a career with a level-up, a reward or a club pick to claim, and a daily
// challenge cycle half played. Each runs the holders' operations as the menus and scenes do.
#include <functional>

#include "engine/core/GameObject.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/ProgressProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/Leveling.h"

namespace {

// A Leveling component for the seeding, as a scene would hold one.
class SeedLeveling {
 public:
  SeedLeveling() : go_(pw::GameObject::Create("ProfileLeveling")), leveling_(go_->AddComponent<Leveling>()) {}
  ~SeedLeveling() { pw::DestroyImmediate(go_); }
  Leveling& operator*() { return *leveling_; }
  Leveling* operator->() { return leveling_; }

 private:
  pw::GameObject* go_;
  Leveling* leveling_;
};

// The career as the menu and the map meet it in a fresh folder: the map set up and saved.
CareerProgress StartCareer() {
  CareerProgress career;
  if (!career.LoadProgress(false)) career.SetUpMap();
  return career;
}

// Wins the open nodes along the chain in table order, as the player would one by one (a practice
// level won for the first time earns one experience point), until `stop` says enough. Special
// nodes are left to the map, which opens them by level.
void WinAlongTheChain(CareerProgress& career, Leveling& leveling, const std::function<bool(int)>& stopAfter) {
  CareerDatabase* rows = Database::Career();
  if (!rows) return;
  for (bool progressed = true; progressed;) {
    progressed = false;
    for (const CareerDefinition& row : rows->AllLevels()) {
      if (row.Type() == CareerNodeType::Special) continue;
      std::shared_ptr<CareerProgressNode> node;
      if (!career.GetProgressById(row.Id(), node) || !node->Open() || node->Completed()) continue;
      if (!career.WinNode(row.Id())) continue;
      if (row.Type() == CareerNodeType::Pratcise) leveling.AddXp();
      progressed = true;
      if (stopAfter(row.Id())) return;
    }
  }
}

void CareerComplete() {
  CareerProgress career = StartCareer();
  SeedLeveling leveling;
  WinAlongTheChain(career, *leveling, [](int) { return false; });
  // Special nodes: opened by the map, then won (they earn no experience).
  if (CareerDatabase* rows = Database::Career())
    for (const CareerDefinition& row : rows->AllLevels())
      if (row.Type() == CareerNodeType::Special) {
        career.OpenNode(row.Id());
        career.WinNode(row.Id());
      }
  leveling->ClaimXp();  // the level-up overlay has been shown
  if (TrophyDatabase* trophies = Database::Trophies())
    for (const TrophyDefinition& t : trophies->AllTrophies())
      if (t.CareerId() > 0) career.SetSeen(t.CareerId());
  if (TeamDatabase* teams = Database::Teams())
    for (const TeamDefinition& club : teams->GetTeamsByType(TeamType::Club)) {
      GameData::SetInt(Core::SelectedCareerTeamIDKey, club.ID());
      break;
    }
  AchievementProgress achievements;
  if (!achievements.LoadProgress(false)) {
    achievements.Create();
    achievements.SaveProgress();
  }
}

void CareerLevelUp() {
  CareerProgress career = StartCareer();
  SeedLeveling leveling;
  WinAlongTheChain(career, *leveling, [](int id) { return id == 4; });
}

// The chain up to node 33 (1, 2, 3, 32, 33) won and its level claimed: the first trophy's reward
// node (4) waits open.
void CareerReward() {
  CareerProgress career = StartCareer();
  SeedLeveling leveling;
  WinAlongTheChain(career, *leveling, [](int id) { return id == 33; });
  leveling->ClaimXp();
}

// The first trophy claimed too: the club-pick node (5) waits open, no club chosen yet.
void CareerClub() {
  CareerProgress career = StartCareer();
  SeedLeveling leveling;
  WinAlongTheChain(career, *leveling, [](int id) { return id == 4; });
  leveling->ClaimXp();
}

void DailyMidCycle() {
  DailyChallengeProgress daily;
  if (!daily.LoadProgress(false)) {
    daily.Create();
    daily.SaveProgress();
  }
  DailyChallengeDatabase* table = Database::DailyChallenges();
  if (!table) return;
  std::vector<int> challenges;
  for (const DailyChallengeDefinition& level : table->AllLevels()) {
    if (challenges.size() == DailyChallengeProgress::MaxRound) break;
    challenges.push_back(level.Id());
  }
  const DailyChallengeSpecialDefinition* special = table->SpecialModeByDivision(0);
  daily.StartWithName("Tester", challenges, special ? special->Id() : 0);
  // Two challenges won at their middle rank.
  for (size_t i = 0; i < 2 && i < challenges.size(); ++i) {
    const DailyChallengeDefinition* level = table->GetLevelDataById(challenges[i]);
    daily.ChallengePlayed(challenges[i], BaseChallengeDefinition::GetRankScore(*level, 1), true);
  }
}

}  // namespace

std::vector<DevProfiles::Profile> ProgressProfiles() {
  return {
      {"career-complete",
       "every career node won (experience claimed, trophies seen, special nodes done), the first club picked, "
       "achievements created",
       CareerComplete},
      {"career-levelup", "career nodes up to the first trophy (node 4) won with their experience points unclaimed", CareerLevelUp},
      {"career-reward", "career nodes up to 33 (1, 2, 3, 32, 33) won, their experience claimed, the first trophy's reward node 4 open", CareerReward},
      {"career-club", "career nodes up to the first trophy (node 4) won and claimed, the club-pick node 5 open, no club",
       CareerClub},
      {"daily-midcycle", "player \"Tester\", cycle 1 of the first five challenges, two won at their middle rank",
       DailyMidCycle},
  };
}
