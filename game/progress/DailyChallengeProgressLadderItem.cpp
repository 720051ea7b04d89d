/*
 * Scores ladder entries, the computer's by PlayRandom and the player's by AddPoints and
 * ResetPoints, and ranks two of them by the totals.
 */
#include "game/progress/DailyChallengeProgressLadderItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/services/NameOrder.h"

void DailyChallengeProgressLadderItem::AddPoints(int p, bool incRound) {
  points += p;
  if (incRound) roundNum += 1;
}

void DailyChallengeProgressLadderItem::ResetPoints(int oldPoints, int newPoints) {
  // A total of 500 with an old result of 200 and a new one of 300 becomes 300 + 300 = 600; a total
  // below the old result counts as nothing beyond it.
  points = newPoints + std::max(0, points - oldPoints);
}

void DailyChallengeProgressLadderItem::PlayRandom(const BaseChallengeDefinition& level, bool incRound,
                                                  bool atLeastOneStar) {
  PlayRandom(level, incRound, atLeastOneStar, [] { return pw::Random::IntInclusive(0, 100); });
}

void DailyChallengeProgressLadderItem::PlayRandom(const BaseChallengeDefinition& level, bool incRound,
                                                  bool atLeastOneStar, const std::function<int()>& draw) {
  if (isPc) return;
  const int a = std::clamp(aiThreshold, 0, 100);
  int gained = 0;
  // Each test takes a fresh draw: at threshold 50, draws of 0 to 50 give the top rank, then 0 to
  // 60 the middle one. With atLeastOneStar the third draw is not taken.
  if (a >= draw()) {
    gained = BaseChallengeDefinition::GetRankScore(level, 2);
  } else {
    const int c = std::clamp(a + 10, 0, 100);
    if (c >= draw()) gained = BaseChallengeDefinition::GetRankScore(level, 1);
    else if (atLeastOneStar || std::clamp(c + 10, 0, 100) >= draw())
      gained = BaseChallengeDefinition::GetRankScore(level, 0);
  }
  points += gained;
  if (incRound) roundNum += 1;
}

int DailyChallengeProgressLadderItemComparer::Compare(const Ptr& x, const Ptr& y) {
  if (!x || !y) return (x ? 0 : 1) - (y ? 0 : 1);
  if (x->Points() != y->Points()) return x->Points() > y->Points() ? -1 : 1;
  if (x->IsPc() != y->IsPc()) return x->IsPc() ? -1 : 1;
  if (x->IsPc()) return 0;
  return NameOrder::Compare(x->PlayerName(), y->PlayerName());
}
