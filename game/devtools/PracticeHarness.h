#pragma once
// A developer stand-in for a row's mini-game, only behind --practice-minigame harness: keys
// report to the practice controller so a real level row runs the real flow without its game.
//   1 success, 2 failure, 3 a counted step (success with the checkpoint flag),
//   4 the timer 5 s on, 5 the score 50 up.
// The timer counts a Time challenge down from its limit. Each report carries the harness's result value (timer, score or steps by the row's challenge).
#include "game/practice/PratciseData.h"

class PracticeHarness : public PratciseData {
 public:
  static constexpr const char* Name = "harness";
  // Puts the harness in place of every row's mini-game.
  static void Install();

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  void Update() override;

  bool playing = false;
  float timer = 0.0f;
  int score = 0;
  int steps = 0;
};
