#pragma once
// Two-on-two defending with the slide tackle (Special) as the only button.
#include "game/minigames/career/DefenceCareer2.h"

class DefenceCareer4 : public DefenceCareer2 {
 public:
  static constexpr const char* Name = "DefenceCareer4";

 protected:
  Variant Look() const override {
    Variant v = Common(Name);
    v.controls.special = true;
    v.stopBeforePlacing = true;
    return v;
  }
};
