/*
 * Dresses a challenge's rank icons and type icon and drives the type icon's pulse. Init picks
 * sprites by game type and challenge type and starts the pulse, which Update then steps by frame
 * time.
 */
#include "game/practice/PratciseChallengeStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void PratciseChallengeStars::Init(GameType gameType, LevelChallengeType challengeType) {
  const pw::ui::SpritePtr& rank =
      gameType == GameType::DailyChallenge ? trophySprite : gameType == GameType::VuD ? starVudSprite : starCopaSprite;
  for (auto& i : icons)
    if (pw::ui::Image* img = i.Get()) img->SetSprite(rank);
  pw::ui::Image* type = iconTr.Get();
  if (!type) return;
  type->SetColor({1, 1, 1, 0.9f});
  pw::ui::SpritePtr s;
  switch (challengeType) {
    case LevelChallengeType::Time: s = timeSprite; break;
    case LevelChallengeType::Score: s = scoreSprite; break;
    case LevelChallengeType::Attempts: s = gameType == GameType::VuD ? attemptsVudSprite : attemptsSprite; break;
    default: break;
  }
  // A type without an icon and a sprite field left unset both end here: the icon is disabled and
  // no pulse starts.
  if (!s) {
    type->SetEnabled(false);
    return;
  }
  type->SetEnabled(true);
  type->SetSprite(s);
  IconAnimation();
}

void PratciseChallengeStars::IconAnimation() { pulse.Start(iconTr ? iconTr->gameObject() : nullptr, startTransform.Get()); }

void PratciseChallengeStars::UpdateIcons(int stars) {
  // Ranks differ by alpha alone: with 2 stars and three icons, the first two get 0.9 and the third
  // 0.3.
  for (size_t i = 0; i < icons.size(); ++i)
    if (pw::ui::Image* img = icons[i].Get()) img->SetColor({1, 1, 1, static_cast<int>(i) < stars ? 0.9f : 0.3f});
}

void PratciseChallengeStars::Update() {
  pulse.Step(pw::Time::deltaTime(), 3.0f, iconTr ? iconTr->gameObject() : nullptr, startTransform.Get(), endTransform.Get());
}

// Start only arms the pulse; the motion comes from Update stepping it each frame.
void PratciseChallengeIcon::TimerAnimation() { pulse.Start(iconTr.Get(), startTransform.Get()); }

void PratciseChallengeIcon::Update() {
  pulse.Step(pw::Time::deltaTime(), 2.0f, iconTr.Get(), startTransform.Get(), endTransform.Get());
}
