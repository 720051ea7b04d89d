#pragma once
// The VuD: a qualifying path of eight nodes passed with 14 stars and a team pick; at
// qualification the whole competition is drawn and simulated (eight groups, the user credited
// with every group game), then the user plays two-legged round of 16, quarter-final and
// semi-final ties, the one-leg final, and claims the trophy. Kept in "vudProgress.save".
#include "game/content/Database.h"
#include "game/content/TeamEnums.h"
#include "game/content/VuDDatabase.h"
#include "game/core/Core.h"
#include "game/progress/CupProgress.h"
#include "game/progress/CupResults.h"
#include "game/progress/LeagueTable.h"
#include "game/progress/VuDProgressSave.h"

struct VuDTraits {
  using Save = VuDProgressSave;
  using Node = VuDProgressNode;
  using Match = VuDMatchProgressNode;
  using Stage = VuDMatchStage;
  using Definition = VuDDefinition;
  using NodeType = VuDNodeType;
  static constexpr int QualifyCode = Core::TypeVuDQualify;
  static constexpr const char* UnlockKey = Core::UnlockVuDKey;
  static constexpr int RequiredStars = Core::VuDRequiredStarsToQualify;
  static constexpr int TrophyId = Core::VuDTrophyId;
  static constexpr GameType Mode = GameType::VuD;
  static constexpr int NumPathSlots = 10;
  static constexpr int NumMatchSlots = VuDProgressSave::MaxNumPlayoffMatches + 1;
  static const VuDDatabase* Table() { return Database::VuD(); }
  static NodeType Type(const Definition& row) { return row.VuDLevelType(); }
  static std::string SavePath() { return Core::VuDProgressSaveFile(); }
};

class VuDProgress : public CupProgress<VuDTraits> {
 public:
  static constexpr int NumPathLevels = 8;
  static constexpr int NumGroups = 8;
  static constexpr int FinalSlot = 6;

  // A new record: levels 1 to 8 on the path (the first open), empty match slots. Saves nothing.
  void Create() override;
  // The knock-out slots 9 to 15 and the trophy; with a team and isReset, slot 0 opens, seen.
  void CreateTournamentStage(int myTeamId, bool isReset = false);
  // Draws and simulates the whole competition and stores the user's opponents. False, changing
  // nothing, when a default group is missing or has fewer than two clubs.
  bool ProceedToPlayoff(int myTeamId);
  // A knock-out leg of the user's that was not won (the claimed trophy is no match).
  bool PlayerLostMatch() const;

  // The menu hub's achievement check: a lost leg is noted in "vudMatchLost" while that is 0.
  void NoteLostMatch() const;
  // The callers' sequences, as for the Zeri; each saves when it changed something and reports a
  // save that failed.
  bool PickTeam(int teamId);
  // The match of slot `stage` (0 to 6): goals with a shoot-out's goal included.
  CupMatchResult RecordMatch(int stage, int myScore, int theirScore, bool shootout);
  // The match slot (0 to 6) of a match level; -1 when no slot holds it.
  int StageOfLevel(int levelId) const;
  // Penalties follow a level final and a second leg level on aggregate; never a first leg.
  bool NeedsShootout(int stage, int myGoals, int theirGoals) const;

  // One group played home and away to its end and ranked; the user is credited 3-0 wins.
  static void GroupStage(int myTeamId, league::Rows& table);
  // Takes from the runners-up the first club of another group and association (else the first
  // left); null when none is left.
  static std::shared_ptr<SeasonProgressTeam> GetEnemy(int groupNum, FootballAssociation assoc, league::Rows& unseeded);

 private:
  void Qualified() override;
  void DrawAndSimulate(int myTeamId, league::Rows winners, league::Rows runnersUp);
};

using VuDReminderSource = CupReminderSource<VuDProgress>;
