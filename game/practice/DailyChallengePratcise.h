#pragma once
// A challenge mini-game (daily challenge, Zeri, VuD): the counters it keeps and the result its
// level is ranked by, which it passes with each report.
#include <string>

#include "engine/core/Ref.h"
#include "game/content/LevelEnums.h"
#include "game/practice/PratciseWithEmotions.h"

class PratciseGame;

class DailyChallengePratcise : public PratciseWithEmotions {
 public:
  // The level row's long description, when the row is of the controller's game type.
  virtual std::string LongDescription() const;
  // The ranked result: seconds used (Time), the score (Score) or objectives reached (Attempts).
  float GetReward() const;

  int _objectives = 0;
  int _score = 0;
  float _timer = 0.0f;  // seconds used; the HUD shows _timeLimit - _timer
  float _timeLimit = 0.0f;
  LevelChallengeType _challengeType = LevelChallengeType::Unknown;
  pw::Ref<PratciseGame> _pratcise;
};
