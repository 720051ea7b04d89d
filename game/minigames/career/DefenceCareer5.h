#pragma once
// Two-on-two defending with both the press (Shoot) and the slide tackle (Special).
#include "game/minigames/career/DefenceCareer2.h"

class DefenceCareer5 : public DefenceCareer2 {
 public:
  static constexpr const char* Name = "DefenceCareer5";

 protected:
  Variant Look() const override {
    Variant v = Common(Name);
    v.controls.shoot = true;
    v.controls.special = true;
    v.stopBeforePlacing = true;
    return v;
  }
};
