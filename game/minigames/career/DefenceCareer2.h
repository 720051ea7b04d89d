#pragma once
// The later two-on-two defending drills. The user keeps defender 0 (no switching; defender 1
// stays the computer's), the attackers pass at most once an attempt, the defenders celebrate
// or cry after each outcome while the attackers, kept apart from the reacting sides, do not,
// and sparks go off on a win. DefenceCareer2 presses with Shoot; DefenceCareer4 and 5 change
// the buttons and stop every footballer fully before the restart places him.
#include <vector>

#include "game/minigames/career/DefendingTwoOnTwo.h"
#include "game/practice/PratciseWithEmotions.h"

class DefenceCareer2 : public DefendingTwoOnTwo<PratciseWithEmotions> {
 public:
  static constexpr const char* Name = "DefenceCareer2";

  // Scene setting: where the win sparks go off.
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  Variant Look() const override {
    Variant v = Common(Name);
    v.controls.shoot = true;
    return v;
  }
  static Variant Common(const char* name) {
    Variant v;
    v.name = name;
    v.emotions = true;
    v.passOnce = true;
    return v;
  }
  TwoOnTwo::Players& Defenders() override { return _player; }
  const TwoOnTwo::Players& Defenders() const override { return _player; }
  void InitSparks() override { CareerDrillSteps::InitSparks(this, sparks); }
};
