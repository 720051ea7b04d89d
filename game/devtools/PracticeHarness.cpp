/*
 * Takes the place of a mini-game and turns number keys into reports to the running PratciseGame.
 * Restart and Play decide when Update listens, and the counters change only by key press or a
 * first restart.
 */
#include "game/devtools/PracticeHarness.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/PratciseGame.h"

void PracticeHarness::Install() {
  // The override adds a new harness to the game object it is handed and returns it as the
  // mini-game.
  MiniGameRegistry::SetOverride([](pw::GameObject* go) -> PratciseData* { return go->AddComponent<PracticeHarness>(); });
}

void PracticeHarness::Init(const PratciseDefinition*) { pw::Trace::Write("harness_call", {{"call", "Init"}}); }

void PracticeHarness::Restart(bool first) {
  pw::Trace::Write("harness_call", {{"call", "Restart"}, {"first", first}});
  // A first start waits for Play; a later restart resumes at once and keeps timer, score and
  // steps.
  playing = !first;
  if (first) {
    timer = 0.0f;
    score = 0;
    steps = 0;
  }
}

void PracticeHarness::Play() {
  pw::Trace::Write("harness_call", {{"call", "Play"}});
  playing = true;
}

void PracticeHarness::Update() {
  PratciseGame* game = PratciseGame::Instance();
  if (!game || !playing) return;
  // The result a challenge is ranked by: seconds used, the score, or the counted steps.
  const BaseChallengeDefinition* row = game->ChallengeDef();
  const LevelChallengeType type = row ? row->Type() : LevelChallengeType::Unknown;
  // Worked out before the keys are read, so key 3 sends the newly raised step count instead.
  // Without a challenge row the value is the steps.
  const float value = type == LevelChallengeType::Time    ? timer
                      : type == LevelChallengeType::Score ? static_cast<float>(score)
                                                          : static_cast<float>(steps);
  if (pw::Input::GetKeyDown("1")) game->PratciseSuccess(value);
  else if (pw::Input::GetKeyDown("2")) game->PratciseFailed(value);
  else if (pw::Input::GetKeyDown("3")) {
    ++steps;
    game->PratciseSuccess(static_cast<float>(steps), true);
  } else if (pw::Input::GetKeyDown("4")) {
    timer += 5.0f;
    // The HUD counts a Time challenge down from its limit, rank 0's threshold.
    const LevelChallengeRank* limit = type == LevelChallengeType::Time && row ? row->GetRank(0) : nullptr;
    // With a limit of 60, the first press shows 55; with no limit the elapsed time is shown.
    game->UpdateTimer(limit ? static_cast<float>(limit->Threshold()) - timer : timer);
  } else if (pw::Input::GetKeyDown("5")) {
    score += 50;
    game->UpdateScore(score);
  }
}
