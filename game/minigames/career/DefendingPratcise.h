#pragma once
// The career's first two-on-two defending drill: the user defends with either defender and
// switches between them with Pass (the one nearest the ball); Shoot sends him at the carrier.
// The attackers pass as often as the pass rule lets them.
#include "game/minigames/career/DefendingTwoOnTwo.h"
#include "game/practice/PratciseData.h"

class DefendingPratcise : public DefendingTwoOnTwo<PratciseData> {
 public:
  static constexpr const char* Name = "DefendingPratcise";

 protected:
  Variant Look() const override {
    Variant v;
    v.name = Name;
    v.controls.pass = true;
    v.controls.shoot = true;
    return v;
  }
  TwoOnTwo::Players& Defenders() override { return _players; }
  const TwoOnTwo::Players& Defenders() const override { return _players; }

 private:
  TwoOnTwo::Players _players;
};
