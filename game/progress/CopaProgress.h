#pragma once
// The Zeri: a qualifying path of ten nodes passed with 16 stars, a team pick, three group
// matches against the nations of the team's default group, a quarter-final, a semi-final, the
// final and the trophy. Kept in "copaProgress.save".
#include <array>
#include <utility>

#include "game/content/CopaDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/CopaProgressSave.h"
#include "game/progress/CupProgress.h"
#include "game/progress/CupResults.h"
#include "game/progress/LeagueTable.h"

struct CopaTraits {
  using Save = CopaProgressSave;
  using Node = CopaProgressNode;
  using Match = CopaMatchProgressNode;
  using Stage = CopaMatchStage;
  using Definition = CopaDefinition;
  using NodeType = CopaNodeType;
  static constexpr int QualifyCode = Core::TypeCopaQualify;
  static constexpr const char* UnlockKey = Core::UnlockCopaKey;
  static constexpr int RequiredStars = Core::CopaRequiredStarsToQualify;
  static constexpr int TrophyId = Core::CopaTrophyId;
  static constexpr GameType Mode = GameType::Zeri;
  static constexpr int NumPathSlots = 10;
  static constexpr int NumMatchSlots = CopaProgressSave::MaxNumGroupMatches + CopaProgressSave::MaxNumPlayoffMatches + 1;
  static const CopaDatabase* Table() { return Database::Zeri(); }
  static NodeType Type(const Definition& row) { return row.CopaLevelType(); }
  static std::string SavePath() { return Core::CopaProgressSaveFile(); }
};

class CopaProgress : public CupProgress<CopaTraits> {
 public:
  static constexpr int PathLevels[CopaTraits::NumPathSlots] = {1, 7, 19, 20, 9, 23, 22, 18, 21, 10};
  static constexpr int QuarterFinalSlot = 3, SemiFinalSlot = 4, FinalSlot = 5;

  void Create() override;
  // Rebuilds every match slot for the team's default group; isReset opens group match 1, seen.
  void CreateGroupStage(int myTeamId, bool isReset = false);
  // After the user's last group win: simulates the groups and the knock-out ties without the
  // user and stores the user's knock-out opponents. False, changing nothing, when a group is
  // missing or too small or a group match of the user's is not completed.
  bool ProceedToPlayoff(int myTeamId);
  // The quarter-final pattern over the three ranked groups, home team first: G1 winner against
  // the best third not of group 1 (A), G1 against G2 runners-up, G2 winner against the G3
  // runner-up, G3 winner against the best third neither of group 3 nor A. 0 for a missing team.
  static std::array<std::pair<int, int>, 4> QuarterFinalPairs(const league::Rows& g1, const league::Rows& g2,
                                                              const league::Rows& g3);
  bool GroupStageIsDone() const { return !save || StageIsDone(CopaNodeType::GroupMatch); }

  // The callers' sequences (with LoadOrCreate, RecordPractice and ClaimTrophy of the base);
  // each saves when it changed something and reports a save that failed.
  // Map screen: the user picks the Zeri team.
  bool PickTeam(int teamId);
  // Match end of a match slot's level: the user's and the opponent's goals, a shoot-out's goal
  // included.
  CupMatchResult RecordMatch(int levelId, int myScore, int theirScore, bool shootout);
  // Match end at full time: a level score goes to penalties except in a group match.
  static bool NeedsShootout(int levelId, int homeGoals, int awayGoals);

 private:
  void Qualified() override;
  bool GroupStage(int myTeamId, league::Rows& table) const;
};

using CopaReminderSource = CupReminderSource<CopaProgress>;
