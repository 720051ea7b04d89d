/*
 * Supplies a level's two texts: the title passes its stored value along with the key format, while
 * the long description is built from the id alone.
 */
#pragma once
// A daily-challenge mini-game level.
#include "game/content/BaseChallengeDefinition.h"

class DailyChallengeDefinition : public BaseChallengeDefinition {
 public:
  static constexpr const char* ChallengeTitleVudFormat = "challenge_{0}_title";
  static constexpr const char* ChallengeLongDescVudFormat = "challenge_{0}_long";

  std::string LocalizedTitle() const override { return StoredText(title, ChallengeTitleVudFormat, id); }
  std::string LocalizedLongDescription() const override { return LongText(ChallengeLongDescVudFormat, id); }
};
