#include "game/devtools/PracticeProfiles.h"

#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"

namespace {
// The career map's set-up on a first visit: node 1 open, every other map node closed, saved.
void CareerStart() {
  CareerProgress career;
  if (!career.LoadProgress(false)) career.SetUpMap();
}

// A finished career unlocks the Zeri; the menu then sets it up and the user picks a nation.
void ZeriStart() {
  if (const DevProfiles::Profile* done = DevProfiles::Find("career-complete")) done->seed();
  CareerProgress career;
  CopaProgress zeri;
  zeri.LoadOrCreate(career.LoadProgress(false) && career.LastTrophyIsClaimed());
  zeri.PickTeam(32);
  // A picked team means the map was seen: the team pick does not burst open again.
  if (CopaProgressNode* team = zeri.Save() ? zeri.Save()->GetItem(1) : nullptr) team->Seen(true);
  zeri.SaveProgress();
}
}  // namespace

std::vector<DevProfiles::Profile> PracticeProfiles() {
  return {
      {"career-start", "the career map as a first visit leaves it: node 1 open, the others closed", CareerStart},
      {"zeri-start", "career-complete with the Zeri set up, team 32 picked and its first practice level open", ZeriStart},
  };
}
