#pragma once
// The match rules of a scene: which actions footballers and controls may use. Everything is
// allowed by default; when tackling is not, a footballer only takes a free ball on contact.
#include "engine/core/Component.h"

class GameSettings : public pw::Component {
 public:
  bool AllowShooting() const { return allowShooting; }
  bool AllowShortPass() const { return allowShortPass; }
  bool UseShortPassMaxRange() const { return useShortPassMaxRange; }
  // Cell distances for the computer's short pass: both axes strictly between the two.
  int ShortPassMinRange() const { return shortPassMinRange; }
  int ShortPassMaxRange() const { return shortPassMaxRange; }
  bool AllowDirectPass() const { return allowDirectPass; }
  bool AllowMovement() const { return allowMovement; }
  bool AllowTackle() const { return allowTackle; }
  bool AllowSprint() const { return allowSprint; }

  // Scene settings.
  bool allowShooting = true;
  bool allowShortPass = true;
  bool useShortPassMaxRange = true;
  int shortPassMinRange = 1;
  int shortPassMaxRange = 12;
  bool allowDirectPass = true;
  bool allowMovement = true;
  bool allowTackle = true;
  bool allowSprint = true;
};
