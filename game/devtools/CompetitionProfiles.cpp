// The competition profiles: each starts from a finished career (the modes are unlocked then) and
// plays on through the holders' own operations, as the menu, the map screens, the practice scene
// and the match end would. The codes the menu shows once ("finished", "reward") are cleared as
// the menu clears them after showing.
#include "game/devtools/CompetitionProfiles.h"

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"

namespace {

void CareerComplete() {
  if (const DevProfiles::Profile* career = DevProfiles::Find("career-complete")) career->seed();
}

void ClearShownCodes() {
  pw::Prefs::Current().DeleteKey(Core::FinishedKey);
  pw::Prefs::Current().DeleteKey(Core::RewardKey);
}

// The menu hub's set-up of a cup on a finished career.
template <class P>
void SetUpCup(P& cup) {
  CareerProgress career;
  cup.LoadOrCreate(career.LoadProgress(false) && career.LastTrophyIsClaimed());
}

void SeasonStart() {
  CareerComplete();
  SeasonSchedule::StartSeason(101);
  ClearShownCodes();
}

void SeasonLastRound() {
  SeasonStart();
  for (int round = 1; round <= 8; ++round) SeasonSchedule::RecordMatch(round, 2, 1);
  ClearShownCodes();
}

void TournamentStart() {
  CareerComplete();
  TournamentProgress::StartTournament(1);
  ClearShownCodes();
}

void TournamentFinal() {
  TournamentStart();
  for (int stage = 0; stage < GenericPlayoffProgress::FinalStage; ++stage)
    for (int leg = 0; leg < 2; ++leg) TournamentProgress::RecordLeg(stage, 2, 0, 0);
  ClearShownCodes();
}

// The Zeri map seen: the team pick and an open first match do not burst open again.
void SeenZeri() {
  CopaProgress zeri;
  if (!zeri.LoadProgress(false) || !zeri.Save()) return;
  if (CopaProgressNode* team = zeri.Save()->GetItem(1)) team->Seen(true);
  if (CopaMatchProgressNode* first = zeri.Save()->FirstMatch(); first && first->Open()) first->Seen(true);
  zeri.SaveProgress();
}

void ZeriQualified() {
  CareerComplete();
  CopaProgress zeri;
  SetUpCup(zeri);
  zeri.PickTeam(32);
  // The path's levels in order until the qualification node completes with them.
  for (int level : CopaProgress::PathLevels)
    if (level != 1 && !zeri.IsQualified()) zeri.RecordPractice(level, true, 3);
  SeenZeri();
  ClearShownCodes();
}

// zeri-start with the path but its last practice won at 2 stars each: 14 stars, two short of
// the 16 the knock-out asks, level 21 open.
void ZeriPathEnd() {
  if (const DevProfiles::Profile* start = DevProfiles::Find("zeri-start")) start->seed();
  CopaProgress zeri;
  zeri.LoadProgress(false);
  for (int level : {7, 19, 20, 9, 23, 22, 18}) zeri.RecordPractice(level, true, 2);
  SeenZeri();
  ClearShownCodes();
}


void ZeriKnockout() {
  ZeriQualified();
  CopaProgress zeri;
  zeri.LoadProgress(false);
  for (int level = 11; level <= 13; ++level) zeri.RecordMatch(level, 2, 0, false);
  ClearShownCodes();
}

void ZeriTrophy() {
  ZeriKnockout();
  CopaProgress zeri;
  zeri.LoadProgress(false);
  for (int level = 14; level <= 16; ++level) zeri.RecordMatch(level, 2, 0, false);
  ClearShownCodes();
}

// As a run played on the map leaves it: the team pick and the first match's opening seen, so the
// map opens on the first leg.
void VuDQualified() {
  CareerComplete();
  VuDProgress vud;
  SetUpCup(vud);
  vud.PickTeam(101);
  for (int level = 2; level <= VuDProgress::NumPathLevels && !vud.IsQualified(); ++level) vud.RecordPractice(level, true, 3);
  if (const auto& save = vud.Save()) {
    if (VuDProgressNode* team = save->GetItem(1)) team->Seen(true);
    if (VuDMatchProgressNode* first = save->FirstMatch()) first->Seen(true);
  }
  vud.SaveProgress();
  ClearShownCodes();
}

// The VuD path with the team picked (club 101) and seen, so the map opens without the first
// visit's burst.
void VuDStart() {
  CareerComplete();
  VuDProgress vud;
  SetUpCup(vud);
  vud.PickTeam(101);
  if (VuDProgressNode* team = vud.Save() ? vud.Save()->GetItem(1) : nullptr) team->Seen(true);
  vud.SaveProgress();
  ClearShownCodes();
}

void VuDPathEnd() {
  VuDStart();
  VuDProgress vud;
  vud.LoadProgress(false);
  const int stars[] = {3, 3, 3, 2, 2};
  for (int level = 2; level <= 6; ++level) vud.RecordPractice(level, true, stars[level - 2]);
  ClearShownCodes();
}

// The team pick seen: the map opens on the open leg, not on the first visit's burst.
void SeenTeamPick(VuDProgress& vud) {
  if (VuDProgressNode* team = vud.Save() ? vud.Save()->GetItem(1) : nullptr) team->Seen(true);
  vud.SaveProgress();
}

void VuDSecondLeg() {
  VuDQualified();
  VuDProgress vud;
  vud.LoadProgress(false);
  vud.RecordMatch(0, 1, 0, false);
  SeenTeamPick(vud);
  ClearShownCodes();
}

void VuDTrophy() {
  VuDQualified();
  VuDProgress vud;
  vud.LoadProgress(false);
  for (int stage = 0; stage <= VuDProgress::FinalSlot; ++stage) vud.RecordMatch(stage, 2, 0, false);
  SeenTeamPick(vud);
  ClearShownCodes();
}

}  // namespace

std::vector<DevProfiles::Profile> CompetitionProfiles() {
  return {
      {"season-start", "career-complete, then a season started with club 101", SeasonStart},
      {"season-last-round", "season-start with rounds 1 to 8 won 2:1", SeasonLastRound},
      {"tournament-start", "career-complete, then a tournament started with nation 1", TournamentStart},
      {"tournament-final", "tournament-start with every leg won 2:0 up to the open final", TournamentFinal},
      {"zeri-qualified", "career-complete, the Zeri path at 3 stars with team 32, group match 1 open", ZeriQualified},
      {"zeri-knockout", "zeri-qualified with the group matches won, the quarter-final open", ZeriKnockout},
      {"zeri-path-end", "zeri-start with levels 7, 19, 20, 9, 23, 22, 18 won at 2 stars (14), level 21 open", ZeriPathEnd},
      {"zeri-trophy", "zeri-knockout with the three knock-out matches won 2:0, the trophy open", ZeriTrophy},
      {"vud-qualified", "career-complete, the VuD path at 3 stars with club 101, the first leg open", VuDQualified},
      {"vud-start", "career-complete, the VuD team pick done with club 101, level 2 open", VuDStart},
      {"vud-path-end", "vud-start with levels 2 to 6 at 3, 3, 3, 2, 2 stars, level 7 open", VuDPathEnd},
      {"vud-second-leg", "vud-qualified with the first leg won 1:0, the second leg open", VuDSecondLeg},
      {"vud-trophy", "vud-qualified with every leg and the final won 2:0, the trophy open", VuDTrophy},
  };
}
