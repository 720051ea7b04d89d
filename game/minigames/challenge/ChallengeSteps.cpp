/*
 * Keeps the common rules of the challenge games as free functions over one DailyChallengePratcise,
 * whose type, limit, timer and score they read and change. ReadChallenge has to run first, because
 * the later steps branch on the type and reach the controller it stores. During play the timer,
 * hazard and zone steps change the counters and pass on the new value. Their results only tell the
 * caller what happened; ending the attempt is left to the report functions, which share the
 * caller's blockAll flag so that nothing is reported after a final one.
 */
#include "game/minigames/challenge/ChallengeSteps.h"

#include "engine/core/GameObject.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/LevelChallengeRank.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/DailyChallengePratcise.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundType.h"

namespace ChallengeSteps {

void ReadChallenge(DailyChallengePratcise& g) {
  g._pratcise = PratciseGame::Instance();
  const BaseChallengeDefinition* row = g._pratcise ? g._pratcise->ChallengeDef() : nullptr;
  // A missing row gives Unknown, so the row is dereferenced below only when it exists.
  g._challengeType = row ? row->Type() : LevelChallengeType::Unknown;
  // Cleared first so that a limit read for an earlier level cannot linger when this one is of
  // another type or has no rank 0.
  g._timeLimit = 0.0f;
  if (g._challengeType == LevelChallengeType::Time)
    if (const LevelChallengeRank* r0 = row->GetRank(0)) g._timeLimit = static_cast<float>(r0->Threshold());
}

void ArrowsAtHalf(const std::vector<pw::Ref<Effects>>& arrows) {
  for (const auto& a : arrows)
    if (a) a->SetAlphaLerp(0.5f, true);
}

void ArrowsFadeOut(const std::vector<pw::Ref<Effects>>& arrows) {
  for (const auto& a : arrows)
    if (a) a->AlphaLerp(0.5f, 0.0f);
}

// Needs the type and limit from ReadChallenge. The counters are reset even without a controller;
// only the display is skipped then.
void ResetCounters(DailyChallengePratcise& g, int startScore) {
  g._objectives = 0;
  g._score = startScore;
  g._timer = 0.0f;
  PratciseGame* game = g._pratcise.Get();
  if (!game) return;
  if (g._challengeType == LevelChallengeType::Time) game->UpdateTimer(g._timeLimit);
  else if (g._challengeType == LevelChallengeType::Score) game->UpdateScore(g._score);
}

void WaitForFirstTap(DailyChallengePratcise& g, bool joystickToo, const std::vector<pw::Ref<Effects>>& arrows) {
  CareerDrillSteps::WaitForFirstTap(g._pratcise.Get(), joystickToo, true, true);
  ArrowsAtHalf(arrows);
}

PlayerInputManager* SceneControls(SoccerPlayer* p, const DrillControls& c, Team* user, Team* opponents,
                                  PlayerInputManager* fallback) {
  // The scene's instance wins over `fallback`; with neither, nothing is set up and the caller gets
  // null. A null `p` leaves the current controller as it was.
  PlayerInputManager* im = PlayerInputManager::instance();
  if (!im) im = fallback;
  if (!im) return nullptr;
  im->LockJoystick(false);
  if (p) im->SetCurrentController(p->Controller(), true);
  im->SetupControls(c.pass, c.shoot, c.special, c.jumpLeft, c.jumpRight, c.move);
  im->SetTeams(user, opponents);
  return im;
}

int ScoreSpawns(const DailyChallengePratcise& g, int own) {
  if (g._challengeType != LevelChallengeType::Score) return own;
  const BaseChallengeDefinition* row = g._pratcise ? g._pratcise->ChallengeDef() : nullptr;
  // A row giving 0 objectives counts as giving none: with `own` 6, a row of 0 yields 6 and a row
  // of 4 yields 4.
  return row && row->NumObjectives() >= 1 ? row->NumObjectives() : own;
}

std::vector<pw::Ref<SoccerPlayer>> UserFootballer(PratciseGame* game, Team* teamA) {
  std::vector<pw::Ref<SoccerPlayer>> players = CareerDrillSteps::MakeFootballers(game, teamA, 1, true);
  if (teamA) {
    // The list is filled before Setup so the team already has its footballer by then. Without a
    // team he is still made and returned.
    teamA->players = players;
    teamA->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  return players;
}

void ShowBubbles(DailyChallengePratcise& g, const pw::Vector2* focus) {
  PratciseGame* game = g._pratcise.Get();
  // An empty long description gives empty bubbles, not the controller's default hint text.
  if (!game) return;
  // The level's long text as the hint shows it, broken into lines that fit the screen.
  const std::string text = g.LongDescription().empty() ? std::string() : game->HintBubbleDefaultText();
  if (PratciseBubble* b = game->bubble.Get()) {
    b->Show();
    b->Setup(text, focus ? b->TransformPos(*focus) : pw::Vector2(0.0f, -200.0f), true,
             PratciseBubbleDirection::LeftBottom, false);
  }
  if (PratciseBubble* h = game->hintBubble.Get()) {
    h->Hide();
    h->Setup(text, {20.0f, -140.0f}, false, PratciseBubbleDirection::TopLeft, false);
  }
}

void Play(DailyChallengePratcise& g, bool joystickToo, const std::vector<pw::Ref<Effects>>& arrows) {
  PratciseGame* game = g._pratcise.Get();
  // Arrows fade only on the call that hides a visible bubble, so calling this again merely
  // switches the input on.
  if (PratciseBubble* b = game ? game->bubble.Get() : nullptr; b && !b->IsHidden()) {
    b->Hide();
    ArrowsFadeOut(arrows);
  }
  CareerDrillSteps::InputOn(game, joystickToo);
}

bool TimerStep(DailyChallengePratcise& g, float dt) {
  // Other types leave _timer untouched, and false here means "not run out".
  if (g._challengeType != LevelChallengeType::Time) return false;
  g._timer += dt;
  // May go below zero: a limit of 20 with 19.99 s played and a 0.02 s frame leaves -0.01, which is
  // displayed and then returns true.
  const float left = g._timeLimit - g._timer;
  if (PratciseGame* game = g._pratcise.Get()) game->UpdateTimer(left);
  return left <= 0.0f;
}

void PlayFailSound() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::PratciseCheckpointFail);
}

void PlayCheckpointSound() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::PratciseCheckpoint);
}

void FloatText(DailyChallengePratcise& g, const pw::Vector3& at, int number, const pw::Color& c, int size) {
  if (PratciseGame* game = g._pratcise.Get()) game->CreateScoreText(at, number, c, size);
}

void FloatText(DailyChallengePratcise& g, const pw::Vector3& at, const std::string& text, const pw::Color& c,
               int size) {
  if (PratciseGame* game = g._pratcise.Get()) game->CreateScoreText(at, text, c, size);
}

// Does not test whether the zone was consumed before, so a second call for the same zone charges
// again; callers must check the tag. The zone is consumed even when no penalty applies.
bool Hazard(DailyChallengePratcise& g, PratciseCheckpoint* zone, bool scorePenalty, float rise, int size) {
  if (!zone) return false;
  zone->SetIntData(0);
  zone->SetAlpha(0.25f, 0.125f, 1.0f);
  const pw::Vector3 at = zone->transform().position() + pw::Vector3(0.0f, rise, 0.0f);
  PratciseGame* game = g._pratcise.Get();
  if (g._challengeType == LevelChallengeType::Time) {
    g._timer += TimePenalty;
    // The text is written out separately from TimePenalty, so the two must change together.
    FloatText(g, at, "-5s", Red, size);
    PlayFailSound();
    // With a limit of 30 and 26 s played, the penalty makes 31 and leaves -1: the touch itself
    // ends the time, without waiting for the next TimerStep.
    const float left = g._timeLimit - g._timer;
    if (game) game->UpdateTimer(left);
    return left <= 0.0f;
  }
  if (scorePenalty) {
    // No floor: a score of 20 becomes -30.
    g._score -= ScorePenalty;
    if (game) game->UpdateScore(g._score);
    FloatText(g, at, -ScorePenalty, Red, size);
    PlayFailSound();
  }
  return false;
}

bool GoodZone(DailyChallengePratcise& g, PratciseCheckpoint* zone, bool sound) {
  // Tested before the zone is touched, so in other types it keeps its tag and colours.
  if (!zone || g._challengeType != LevelChallengeType::Score) return false;
  g._score += GoodZonePoints;
  if (PratciseGame* game = g._pratcise.Get()) game->UpdateScore(g._score);
  FloatText(g, zone->transform().position() + pw::Vector3(0.0f, TextRise, 0.0f), GoodZonePoints, Green);
  if (sound) PlayCheckpointSound();
  zone->GreenColors(false);
  zone->SetIntData(0);
  return true;
}

bool ReportFinal(DailyChallengePratcise& g, bool& blockAll, bool success, bool forceFail, bool joystickToo,
                 const std::function<void()>& stop, bool valueZero) {
  // The flag belongs to the caller and is only ever set here, so a new attempt must clear it
  // before it can report again.
  if (blockAll) return false;
  // Runs before the report, whereas ReportCheckpoint calls `stop` after it.
  if (stop) stop();
  PratciseGame* game = g._pratcise.Get();
  CareerDrillSteps::InputOff(game, joystickToo);
  const float value = valueZero ? 0.0f : g.GetReward();
  if (game) {
    if (success) game->PratciseSuccess(value, false, false);
    else game->PratciseFailed(value, false, valueZero ? false : forceFail);
  }
  blockAll = true;
  return true;
}

// A report without the checkpoint flag is final in every variant. TimeAndScore ignores `success`,
// so failures count as steps there too.
bool IsCountedStep(CountedSteps variant, LevelChallengeType type, bool success, bool checkpoint) {
  if (!checkpoint) return false;
  switch (variant) {
    case CountedSteps::TimeAndScore: return type == LevelChallengeType::Time || type == LevelChallengeType::Score;
    case CountedSteps::TimeSuccess: return success && type == LevelChallengeType::Time;
    case CountedSteps::EverySuccessGoesOn: return success;
  }
  return false;
}

bool ReportCheckpoint(DailyChallengePratcise& g, bool& blockAll, bool success, bool checkpoint, CountedSteps variant,
                      bool forceFail, bool joystickToo, const std::function<void()>& stop) {
  if (blockAll) return false;
  PratciseGame* game = g._pratcise.Get();
  if (IsCountedStep(variant, g._challengeType, success, checkpoint)) {
    if (game) {
      if (success) game->PratciseSuccess(g.GetReward(), true, false);
      else game->PratciseFailed(g.GetReward(), true, false);
    }
    // The third variant never ends the attempt; the others end it once the controller is done.
    if (variant == CountedSteps::EverySuccessGoesOn || !game || game->CanAcceptBall()) return true;
    CareerDrillSteps::InputOff(game, joystickToo);
    if (stop) stop();
    blockAll = true;
    return true;
  }
  CareerDrillSteps::InputOff(game, joystickToo);
  if (game) {
    // `checkpoint` is passed through even though the attempt ends: a failed checkpoint under
    // TimeSuccess arrives here with it still true.
    if (success) game->PratciseSuccess(g.GetReward(), checkpoint, false);
    else game->PratciseFailed(g.GetReward(), checkpoint, forceFail);
  }
  if (stop) stop();
  blockAll = true;
  return true;
}

// `shots` is compared but never incremented here, so the caller must have counted the settled shot
// already.
void ShotSettled(DailyChallengePratcise& g, bool cleared, int& shots, int maxShots, MissedShot missed) {
  switch (g._challengeType) {
    case LevelChallengeType::Time:
      if (!cleared) {
        g.Restart(false);
      } else {
        shots = 0;
        g.Success();
      }
      break;
    case LevelChallengeType::Attempts:
      if (missed == MissedShot::Fails) {
        g.Fail();
      } else if (cleared) {
        shots = 0;
        g.Success();
      } else if (shots < maxShots) {
        // With maxShots 3, uncleared shots 1 and 2 are reported as checkpoints and restart; the
        // third falls through to the failure below.
        g.Success(true);
        g.Restart(false);
      } else {
        shots = 0;
        g.Fail();
      }
      break;
    case LevelChallengeType::Score: {
      // Taken before the report because `shots` is a reference that may change during it.
      // `cleared` plays no part in Score levels: with maxShots 3, shots 1 and 2 go on and shot 3
      // makes the final report.
      const bool more = shots < maxShots;
      g.Success(more);
      if (more) g.Restart(false);
      else shots = 0;
      break;
    }
    default: break;
  }
}

}  // namespace ChallengeSteps
