/*
 * Reads the description from the controller's career row and the ranked result from the counter
 * that fits the challenge type; neither method changes any state.
 */
#include "game/practice/DailyChallengePratcise.h"

#include "game/content/CopaDefinition.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/VuDDefinition.h"
#include "game/practice/PratciseGame.h"

std::string DailyChallengePratcise::LongDescription() const {
  const PratciseGame* game = _pratcise.Get();
  const BaseCareerDefinition* row = game ? game->CareerDef() : nullptr;
  if (!row) return {};
  // The row's class has to agree with the game type: a CopaDefinition row under VuD yields an
  // empty string, as does a missing controller or row.
  const bool matches = (game->GameType() == ::GameType::VuD && dynamic_cast<const VuDDefinition*>(row)) ||
                       (game->GameType() == ::GameType::Zeri && dynamic_cast<const CopaDefinition*>(row)) ||
                       (game->GameType() == ::GameType::DailyChallenge && dynamic_cast<const DailyChallengeDefinition*>(row));
  return matches ? row->LocalizedLongDescription() : std::string();
}

float DailyChallengePratcise::GetReward() const {
  switch (_challengeType) {
    case LevelChallengeType::Time: return _timer;
    case LevelChallengeType::Score: return static_cast<float>(_score);
    case LevelChallengeType::Attempts: return static_cast<float>(_objectives);
    // Challenge types without a ranked counter report 0.
    default: return 0.0f;
  }
}
