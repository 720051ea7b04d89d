/*
 * Three ratings read from content and averaged on demand; 75 is both the starting value and the
 * fallback given to the reader.
 */
#pragma once
// Strength ratings of a team.
#include "game/content/ContentReader.h"

class TeamAttributes {
 public:
  int Attack() const { return attack; }
  int Midfield() const { return midfield; }
  int Defense() const { return defense; }
  // Integer division drops the remainder: 80, 75 and 77 sum to 232 and give 77.
  int Overall() const { return (attack + midfield + defense) / 3; }
  void Read(ContentReader& r, const nlohmann::json& o) {
    attack = r.Int(o, "attack", 75);
    midfield = r.Int(o, "midfield", 75);
    defense = r.Int(o, "defense", 75);
  }

  int attack = 75;
  int midfield = 75;
  int defense = 75;
};
