#pragma once
// One entry of the daily-challenge ladder: the player's own (isPc true) or a computer's, which
// scores by chance each round.
#include <functional>
#include <memory>
#include <string>

#include "engine/nrbf/Binding.h"

class BaseChallengeDefinition;

class DailyChallengeProgressLadderItem {
 public:
  static constexpr int ComputerThreshold = 50;

  DailyChallengeProgressLadderItem() = default;
  DailyChallengeProgressLadderItem(std::string name, int threshold, bool isPc)
      : playerName(std::move(name)), isPc(isPc), aiThreshold(threshold) {}

  const std::string& PlayerName() const { return playerName; }
  int Points() const { return points; }
  bool IsPc() const { return isPc; }
  int AiThreshold() const { return aiThreshold; }
  int CycleNum() const { return cycleNum; }
  int RoundNum() const { return roundNum; }

  void AddPoints(int p, bool incRound);
  // Replaces an earlier result of one challenge by a better one: newPoints + what the entry had
  // beyond the old result.
  void ResetPoints(int oldPoints, int newPoints);
  void ResetRound() { roundNum = 0; }
  // A computer entry's round on the level: the top, middle or lowest rank's points (or none) by
  // draws of 0 to 100. Nothing for the player's entry.
  void PlayRandom(const BaseChallengeDefinition& level, bool incRound, bool atLeastOneStar);
  // The same with the draws supplied (tests script them).
  void PlayRandom(const BaseChallengeDefinition& level, bool incRound, bool atLeastOneStar,
                  const std::function<int()>& draw0to100);

  static void DescribeSave(pw::nrbf::ClassDesc<DailyChallengeProgressLadderItem>& d) {
    d.Name("DailyChallengeProgressLadderItem")
        .Field("playerName", &DailyChallengeProgressLadderItem::playerName)
        .Field("points", &DailyChallengeProgressLadderItem::points)
        .Field("isPc", &DailyChallengeProgressLadderItem::isPc)
        .Field("aiThreshold", &DailyChallengeProgressLadderItem::aiThreshold)
        .Field("cycleNum", &DailyChallengeProgressLadderItem::cycleNum)
        .Field("roundNum", &DailyChallengeProgressLadderItem::roundNum);
  }

 private:
  std::string playerName;
  int points = 0;
  bool isPc = false;
  int aiThreshold = 0;
  int cycleNum = 0;
  int roundNum = 0;
};

// Ladder order: more points first; on equal points the player before a computer entry, two
// computer entries by name in the language's text order. Empty positions go last, equal among
// themselves, so the order is a strict weak ordering over a ladder with gaps.
class DailyChallengeProgressLadderItemComparer {
 public:
  using Ptr = std::shared_ptr<DailyChallengeProgressLadderItem>;
  // Negative when x comes first, positive when y does, 0 when they rank equal.
  static int Compare(const Ptr& x, const Ptr& y);
  bool operator()(const Ptr& x, const Ptr& y) const { return Compare(x, y) < 0; }
};
