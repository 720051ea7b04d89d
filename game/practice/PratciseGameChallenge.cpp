// Ranking of challenge reports (daily challenges, Zeri and VuD levels) and the live rank icons.
#include <cmath>

#include "engine/core/Trace.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/CopaDefinition.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/LevelChallengeRank.h"
#include "game/content/VuDDefinition.h"
#include "game/practice/PratciseBlock.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseTapToContinue.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundType.h"
#include "game/services/Vud.h"

using Flag = LevelChallengeTypeFlag;

bool PratciseGame::IsChallenge() const {
  return _gameType == ::GameType::DailyChallenge || _gameType == ::GameType::Zeri || _gameType == ::GameType::VuD;
}

// Null when the game type is no challenge, or when _careerDef is of another kind than the game
// type demands. GetActualRank then answers 0 and ChallengeOver drops the report.
const BaseChallengeDefinition* PratciseGame::ChallengeDef() const {
  switch (_gameType) {
    case ::GameType::DailyChallenge: return dynamic_cast<const DailyChallengeDefinition*>(_careerDef);
    case ::GameType::Zeri: return dynamic_cast<const CopaDefinition*>(_careerDef);
    case ::GameType::VuD: return dynamic_cast<const VuDDefinition*>(_careerDef);
    default: return nullptr;
  }
}

// Picks the number that is held against the rank thresholds. `reward` is only the last choice: a
// counter replaces it in goal mode and in Basics rows that carry both the Attempts and the
// Objectives flag.
int PratciseGame::ChallengeValue(float reward) const {
  const BaseChallengeDefinition* row = ChallengeDef();
  if (_isGoalObjectiveMode) return _actualObjectives;
  LevelSourceType source = LevelSourceType::None;
  if (auto* z = dynamic_cast<const CopaDefinition*>(row)) source = z->SourceType();
  if (auto* v = dynamic_cast<const VuDDefinition*>(row)) source = v->SourceType();
  if (row && source == LevelSourceType::Basics && row->HasType(Flag::Attempts) && row->HasType(Flag::Objectives))
    return _actualAttempts;
  // Truncation goes toward zero, so 12.9 counts as 12 and misses a score threshold of 13.
  return static_cast<int>(std::trunc(reward));
}

// Ranks are taken in row order and the walk ends at the first one not reached. Time needs a value
// at or below the threshold: with 30, 20, 10 and v = 15 the first two hold and the result is 1.
// Score needs at least the threshold: with 10, 20, 30 and v = 25 the result is 1 as well.
int PratciseGame::WalkRanks(const BaseChallengeDefinition& row, int v, bool timeNeedsSuccess, bool success) {
  const LevelChallengeType type = row.Type();
  const LevelChallengeRank* r0 = row.GetRank(0);
  const LevelChallengeRank* r1 = row.GetRank(1);
  // Attempts thresholds may run either way, and the first two ranks tell the direction. Falling
  // ones (5, 3, 1) reward few attempts, so v = 3 gives index 1; rising ones reward a high count.
  const bool descending = r0 && r1 && r1->Threshold() < r0->Threshold();
  int last = -1;
  for (int i = 0; i < row.NumRanks(); ++i) {
    const LevelChallengeRank* r = row.GetRank(i);
    if (!r) break;
    const int t = r->Threshold();
    bool reached;
    // With timeNeedsSuccess a failed report reaches no Time rank. An Attempts row with fewer than
    // three ranks skips its thresholds, so each of its ranks counts as reached.
    if (type == LevelChallengeType::Time) reached = t >= v && (!timeNeedsSuccess || success);
    else if (type == LevelChallengeType::Attempts) reached = row.NumRanks() < 3 || (descending ? v <= t : v >= t);
    else reached = v >= t;
    if (!reached) break;
    last = i;
  }
  return last;
}

// One-based, with 0 for no rank. Time is not tied to success here, so the icons can show a rank
// while the attempt still runs.
int PratciseGame::GetActualRank(float reward) const {
  const BaseChallengeDefinition* row = ChallengeDef();
  if (!row) return 0;
  return WalkRanks(*row, ChallengeValue(reward), false, true) + 1;
}

void PratciseGame::UpdateChallengeStars(bool fail) {
  PratciseChallengeStars* stars = challengeStars.Get();
  if (fail) {
    if (stars) stars->UpdateIcons(0);
    return;
  }
  const BaseChallengeDefinition* row = ChallengeDef();
  if (!IsChallenge() || !row) return;
  float value = 0.0f;
  switch (row->Type()) {
    case LevelChallengeType::Score: value = static_cast<float>(_actualScore); break;
    case LevelChallengeType::Time: {
      const LevelChallengeRank* r0 = row->GetRank(0);
      if (!r0) return;
      // _actualTime is taken as the time left from the first threshold. With a threshold of 30 and
      // 12.7 s left, 30 - 12 = 18 s are used, which meets ranks of 30 and 20 but not one of 10.
      value = static_cast<float>(r0->Threshold() - static_cast<int>(_actualTime));
      break;
    }
    // With objectives, the value is the attempt on which the level would end if each one from now
    // on succeeded: 3 objectives, 1 reached, now on attempt 2 gives 3 + 2 - 1 - 1 = 3.
    case LevelChallengeType::Attempts:
      if (row->HasType(Flag::Goals)) value = static_cast<float>(_actualObjectives);
      else if (_numObjectives < 1) value = static_cast<float>(_actualAttempts);
      else value = static_cast<float>(_numObjectives + _actualAttempts - _actualObjectives - 1);
      break;
    default: return;
  }
  if (stars) stars->UpdateIcons(GetActualRank(value));
}

// A report is first counted, then checked for ending the level, then ranked, and at last written
// as won or lost or left waiting for a tap. Counting has to come first, as the later tests read
// the updated counters.
void PratciseGame::ChallengeOver(bool success, float reward, bool checkpoint, bool forceFail, bool forceWin) {
  const BaseChallengeDefinition* row = ChallengeDef();
  if (!row) return;
  _wasCheckpoint = checkpoint;
  const LevelChallengeType type = row->Type();
  bool final = false;
  if (checkpoint) {
    if (_numObjectives >= 1) {
      if (success) {
        ++_actualObjectives;
        DrawObjectives();
        final = _actualObjectives == _numObjectives;
      }
    } else if (_numAttempts >= 1) {
      // Without objectives each checkpoint uses up an attempt, hit or miss. The last one is not
      // counted on, so _actualAttempts does not pass _numAttempts.
      if (_actualAttempts == _numAttempts) {
        final = true;
      } else {
        ++_actualAttempts;
        DrawAttempts();
      }
    }
    UpdateChallengeStars(false);
  } else if (type == LevelChallengeType::Attempts) {
    if (success) {
      ++_actualObjectives;
      DrawObjectives();
    }
    if (_numObjectives >= 1) {
      // _actualAttempts includes the attempt just reported. The last test ends a level that can no
      // longer be completed: on attempt 4 of 5 with 1 of 3 objectives, one attempt is left for two
      // objectives.
      final = _actualAttempts == _numAttempts || _actualObjectives == _numObjectives ||
              _numAttempts - _actualAttempts < _numObjectives - _actualObjectives;
    } else if (_actualAttempts >= 1) {
      final = _actualAttempts == _numAttempts;
      // Goal mode plays on to the last attempt, since its rank depends on the total reached;
      // otherwise the first success ends the level.
      if (_isGoalObjectiveMode) UpdateChallengeStars(false);
      else final = final || success;
    }
  } else if (type == LevelChallengeType::Score && _numObjectives == 0 && _numAttempts >= 1) {
    final = _actualAttempts == _numAttempts;
  } else {
    final = true;
  }
  if (!final && !forceWin) {
    // Set before the call, because ChallengeFeedback reads the flag for its sound and clears it
    // again after a successful checkpoint.
    _isSuccessOrFail = true;
    ChallengeFeedback(success, false, checkpoint, forceFail);
    return;
  }
  // `forced` bars the rank walk. For Attempts with objectives the count alone decides, so
  // forceFail has no effect once 3 of 3 are reached.
  bool forced = forceFail;
  if (type == LevelChallengeType::Attempts && _numObjectives >= 1) {
    forced = _actualObjectives != _numObjectives;
  } else if (type == LevelChallengeType::Attempts && _numAttempts >= 1 && !_isGoalObjectiveMode) {
    forced = forceFail || (!checkpoint && !success);
  } else if (type == LevelChallengeType::Score && _numObjectives >= 1) {
    // A successful checkpoint was already counted above; counting it here too would make one hit
    // worth two objectives.
    if (success && !checkpoint) {
      ++_actualObjectives;
      DrawObjectives();
    }
    forced = _actualObjectives != _numObjectives;
  }
  int c = -1, b = 0;
  if (!forced) {
    c = WalkRanks(*row, ChallengeValue(reward), true, success);
    if (c >= 0) {
      const LevelChallengeRank* r = row->GetRank(c);
      // A rank whose own reward is below 1 takes the base reward for its index.
      b = r && r->Reward() >= 1 ? r->Reward() : BaseChallengeDefinition::GetBaseReward(c);
    }
  }
  const int id = _careerDef ? _careerDef->Id() : 0;
  auto& analytics = pw::PlatformServices::Get().analytics();
  const char* prefix = _gameType == ::GameType::DailyChallenge ? "challenge" : _gameType == ::GameType::Zeri ? "copa_challenge" : "vud_challenge";
  if (c >= 0) {
    // A reached rank does not win while objectives are missing. Score reports and Time checkpoints
    // were counted above, so they must not add one here. With 1 of 3 the attempt stops for a tap;
    // with 3 of 3 the win goes on.
    if (type != LevelChallengeType::Attempts && _numObjectives > 0 && !(checkpoint && type == LevelChallengeType::Time)) {
      if (type != LevelChallengeType::Score) {
        ++_actualObjectives;
        DrawObjectives();
      }
      if (_actualObjectives != _numObjectives) {
        _isSuccessOrFail = true;
        ChallengeFeedback(success, false, checkpoint, forced);
        return;
      }
    }
    for (auto& k : konfetti)
      if (pw::ParticleSystem* p = k.Get()) {
        p->gravityModifier = GravityModifier(0.5f, pw::Physics::gravity().y);
        p->Play();
      }
    PlaySound(static_cast<int>(SoundType::PratciseSuccess));
    // _xpTo holds points only while CompleteProgress reads it. The one-based rank replaces it
    // afterwards, to match _xpFrom, which the completion sets to the earlier rank or stars.
    _xpTo = b;
    _challengeSuccess = true;
    _won = true;
    const bool firstRun = CompleteProgress(true);
    nlohmann::json params = {{"firstRun", firstRun}, {"instanceId", _pratciseInstanceId}, {"challenge_id", id}};
    params[_gameType == ::GameType::DailyChallenge ? "rank" : "stars"] = c + 1;
    analytics.CustomEvent(std::string(prefix) + "_complete", params);
    pw::Trace::Write("practice_complete", {{"type", static_cast<int>(_gameType)}, {"row", id}, {"win", true},
                                           {"firstRun", firstRun}, {"rank", c + 1}, {"points", b}});
    _xpTo = c + 1;
    OverAfterOneSecond();
    PlaySound(static_cast<int>(SoundType::WhistleShortLong));
    PlaySound(static_cast<int>(SoundType::GoalCheer));
    ChallengeFeedback(true, true, checkpoint, false);
    return;
  }
  // A miss ends the level only if no further attempt can follow; otherwise just this attempt is
  // over.
  if (type == LevelChallengeType::Attempts || _numAttempts < 1 || _actualAttempts == _numAttempts) {
    _xpTo = 0;
    // Losses are passed on too: an open daily challenge not yet completed is reported as played
    // with 0 points, while an uncompleted cup level returns before it records.
    CompleteProgress(false);
    analytics.CustomEvent(std::string(prefix) + "_fail", {{"challenge_id", id}, {"instanceId", _pratciseInstanceId}});
    pw::Trace::Write("practice_complete", {{"type", static_cast<int>(_gameType)}, {"row", id}, {"win", false},
                                           {"firstRun", false}, {"rank", 0}, {"points", 0}});
    OverAfterOneSecond();
  } else {
    _isSuccessOrFail = true;
  }
  ChallengeFeedback(false, false, checkpoint, forced);
}

void PratciseGame::ChallengeFeedback(bool success, bool won, bool checkpoint, bool forced) {
  if (success) {
    if (!won && checkpoint) {
      // Returning before the tap prompt is what keeps the attempt running.
      _isSuccessOrFail = false;  // a counted step: play goes on
      if (forced) UpdateChallengeStars(true);
      return;
    }
    if (_isSuccessOrFail) PlaySound(static_cast<int>(SoundType::PratciseCheckpoint));
    if (PratciseData* d = data.Get()) d->StartEmocie(true);
    if (won || !checkpoint) {
      if (PratciseBlock* b = successBlock.Get()) b->CanvasActive(true);
      const BaseChallengeDefinition* row = ChallengeDef();
      std::string text = Vud::Get("pratcise_success");
      if (row && row->Type() == LevelChallengeType::Attempts && _numObjectives >= 1)
        text += "   " + std::to_string(_actualObjectives) + "/" + std::to_string(_numObjectives);
      if (pw::ui::Text* t = successText.Get()) t->SetText(text);
    }
  } else {
    PlaySound(static_cast<int>(SoundType::PratciseCheckpointFail));
    if (PratciseData* d = data.Get()) d->StartEmocie(false);
    // A missed checkpoint gets the sound and the tap prompt, but not the fail block.
    if (!checkpoint)
      if (PratciseBlock* b = failBlock.Get()) b->CanvasActive(true);
  }
  _waitForTap = true;
  if (PratciseTapToContinue* t = tapToContinue.Get()) t->CanvasActive(true);
  if (forced) UpdateChallengeStars(true);
}
