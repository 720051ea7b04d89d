#pragma once
// Object templates of the second-generation field player and goalkeeper: the figure in kit, the
// animator on "Animations/Footballer2", a kinematic body with its capsule on "FieldPlayer" or
// "Goalkeeper", the keeper's catch colliders, ball anchors, trophy locator and shadow, and the
// controller of the generation.
#include <string>

#include "engine/core/Math.h"
#include "game/players/HumanoidFigure.h"

class SoccerPlayer;
class TeamBase;

struct Footballer2Options {
  std::string name = "Footballer";
  HumanoidLook look;
  bool goalkeeper = false;
  pw::Vector3 position{0.0f};
  float yaw = 0.0f;  // degrees; 0 faces +z
  TeamBase* team = nullptr;
  int number = 1;
};

// The footballer, active and set up with his team (when given).
SoccerPlayer* CreateFootballer2(const Footballer2Options& o);
