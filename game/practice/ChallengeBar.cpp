/*
 * Lays out the challenge result bar and animates its fill. Setup comes first: it places and labels
 * the markers, remembers the old rank and works out newValue and lerpSpeed. StartLerp then sets
 * the fill going, and Update advances it and calls ChangeTextColors as the value passes each
 * marker. colorChanged keeps a marker from being lit twice before the next Setup. Outside the
 * daily challenge, passing a rank above the old one also starts AnimCor.
 */
#include "game/practice/ChallengeBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"

namespace {
// A bad index and an empty reference both give null, so callers can skip markers whose widgets are
// not filled in.
template <class T>
T* At(const std::vector<pw::Ref<T>>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[i].Get() : nullptr;
}
}  // namespace

void ChallengeBar::StopAnimations() {
  StopAllRoutines();
  anim = {};
}

void ChallengeBar::OnDestroy() { StopAnimations(); }

void ChallengeBar::SetMarkerLook(int i, float alpha, float scale) {
  const pw::Color c{1, 1, 1, alpha};
  if (auto* icon = At(rankIcons, i)) {
    icon->SetColor(c);
    icon->transform().SetLocalScale({scale, scale, 1});
  }
  if (auto* t = At(scoreTexts, i)) {
    t->SetColor(c);
    t->transform().SetLocalScale({scale, scale, 1});
  }
  if (auto* t = At(thresholdTexts, i)) t->SetColor(c);
}

void ChallengeBar::Setup(const BaseChallengeDefinition* cDef, GameType gameType, int oldRank, int newRank, int result,
                         bool doubleRewards) {
  // The layout counts on three ranks; with fewer, everything from the previous setup is left as it
  // was.
  if (!cDef || cDef->NumRanks() < 3) return;
  StopAnimations();
  _gameType = gameType;
  _oldRank = oldRank;
  colorChanged.fill(false);
  if (auto* o = oldBar.Get()) o->SetValueWithoutNotify(oldRank / 3.0f);
  if (auto* b = bar.Get()) b->SetValueWithoutNotify(0.0f);
  const float W = bar ? bar->GetComponent<pw::ui::RectTransform>()->rect().width : 0.0f;
  for (int i = 0; i < Markers; ++i)
    if (auto* m = At(ranks, i)) {
      pw::Vector3 p = m->transform().localPosition();
      // Spreads the four markers evenly about the centre, 10 units in from each end: a width of
      // 320 gives -150, -50, 50 and 150.
      m->transform().SetLocalPosition({(W - 20) / 3 * i - (W - 20) / 2, p.y, p.z});
    }
  auto threshold = [&](int rank) {
    const LevelChallengeRank* r = cDef->GetRank(rank);
    return r ? r->Threshold() : 0;
  };
  const bool daily = gameType == GameType::DailyChallenge;
  for (int i = 0; i < Markers; ++i) {
    auto* score = At(scoreTexts, i);
    auto* thr = At(thresholdTexts, i);
    if (daily) {
      // Marker 0 stands for the failed result, so marker i shows rank i - 1. Doubling applies to
      // the ranks but not to the fail reward.
      int value = i == 0 ? BaseChallengeDefinition::GetBaseFailReward() : BaseChallengeDefinition::GetRankScore(*cDef, i - 1);
      if (i > 0 && doubleRewards) value *= 2;
      if (score) score->SetText(std::to_string(value));
      if (thr) thr->SetText(i == 0 ? std::string() : std::to_string(threshold(i - 1)));
      if (auto* icon = At(rankIcons, i); icon && !icons.empty()) icon->SetSprite(icons[0]);
      SetMarkerLook(i, i <= oldRank ? 1.0f : 0.4f, 1.0f);
    } else {
      if (auto* m = At(ranks, i)) m->gameObject()->SetActive(i > 0);
      if (thr && i > 0) thr->SetText(std::to_string(threshold(i - 1)));
      const size_t sprite = gameType == GameType::VuD ? 2 : gameType == GameType::Zeri ? 1 : 0;
      if (auto* icon = At(rankIcons, i); icon && sprite < icons.size()) icon->SetSprite(icons[sprite]);
      const bool cup = gameType == GameType::VuD || gameType == GameType::Zeri;
      if (score) score->SetText(std::to_string(cup ? i : 0));
      // Here only the rank held before stands out, while the daily branch lights all markers up to
      // it. AnimCor starts from these same values, 1.5 and 0.4.
      SetMarkerLook(i, i == oldRank ? 1.0f : 0.4f, i == oldRank ? 1.5f : 1.0f);
    }
  }
  // Fill: whole thirds for the ranks passed, the share of the way to the next rank on top.
  if (newRank <= 0) {
    newValue = 0.0f;
  } else if (newRank >= 3) {
    newValue = 1.0f;
  } else {
    // With thresholds 10 and 20, new rank 1 and result 15, the share is 0.5 and the fill ends at
    // 1/3 + 1/6 = 0.5.
    const float lo = static_cast<float>(threshold(newRank - 1)), hi = static_cast<float>(threshold(newRank));
    // Equal neighbouring thresholds leave no way to go: the segment counts as full.
    const float part = hi != lo ? (result - lo) / (hi - lo) : 1.0f;
    newValue = pw::Mathf::Clamp01(newRank / 3.0f + part / 3.0f);
  }
  // Longer fills run at a lower speed, from 2 near empty down to 0.75 when full, so a full bar
  // takes about 1.33 s.
  lerpSpeed = 2.0f + (0.75f - 2.0f) * newValue;
}

void ChallengeBar::StartLerp() {
  lerp = false;
  // Without a rank there is nothing to fill, so the first marker is lit at once.
  if (newValue == 0.0f) {
    ChangeTextColors(0);
    return;
  }
  timer = 0.0f;
  lerp = true;
  if (auto* ps = psSlider.Get()) ps->Play();
}

void ChallengeBar::Update() {
  if (test) {
    test = false;
    StartLerp();
  }
  if (!lerp) return;
  timer += pw::Time::unscaledDeltaTime() * lerpSpeed;
  const float v = newValue * std::min(timer, 1.0f);
  if (auto* b = bar.Get()) b->SetValueWithoutNotify(v);
  if (v > 0.0f) ChangeTextColors(0);
  // The limits lie just under the thirds, so a fill that ends exactly on 1/3 still lights its
  // marker. The separate checks also let one long frame light several markers in order.
  if (v > 0.33f) ChangeTextColors(1);
  if (v > 0.66f) ChangeTextColors(2);
  if (v >= 1.0f) ChangeTextColors(3);
  if (timer >= 1.0f) {
    if (auto* ps = psSlider.Get()) ps->Stop();
    lerp = false;
  }
}

void ChallengeBar::ChangeTextColors(int rank) {
  if (rank < 0 || rank >= Markers || colorChanged[rank]) return;
  // Returning before the flag is set leaves the marker unlit, so a later call can try again.
  if (!At(scoreTexts, rank) || !At(thresholdTexts, rank)) return;
  colorChanged[rank] = true;
  if (_gameType == GameType::DailyChallenge) {
    SetMarkerLook(rank, 1.0f, 1.0f);
    return;
  }
  if (rank > 0 && rank > _oldRank) {
    // The running pop is stopped first, since two of them would write the scale and colour of the
    // same marker.
    StopAnimations();
    anim = StartRoutine(AnimCor(rank, rank - 1));
  }
}

pw::Routine ChallengeBar::AnimCor(int newRank, int prevRank) {
  if (auto* ps = At(psExplosions, prevRank)) ps->Stop(true);
  if (auto* ps = At(psExplosions, newRank)) ps->Play();
  auto scaleOf = [this](int i, float s) {
    if (auto* icon = At(rankIcons, i)) icon->transform().SetLocalScale({s, s, 1});
    if (auto* t = At(scoreTexts, i)) t->transform().SetLocalScale({s, s, 1});
  };
  auto alphaOf = [this](int i, float a) {
    const pw::Color c{1, 1, 1, a};
    if (auto* icon = At(rankIcons, i)) icon->SetColor(c);
    if (auto* t = At(scoreTexts, i)) t->SetColor(c);
    if (auto* t = At(thresholdTexts, i)) t->SetColor(c);
  };
  // First stage, 1/8 s: the new marker grows from 1 to 1.7 and turns opaque, while the previous
  // one shrinks from 1.5 to 1 and dims to 0.4. Capping t at 1 makes the last step land on these
  // end values.
  float t = 0.0f;
  while (t < 1.0f) {
    t = std::min(t + 8.0f * pw::Time::deltaTime(), 1.0f);
    scaleOf(newRank, 1.0f + 0.7f * t);
    alphaOf(newRank, 0.4f + 0.6f * t);
    scaleOf(prevRank, 1.5f - 0.5f * t);
    alphaOf(prevRank, 1.0f - 0.6f * t);
    co_await pw::NextFrame();
  }
  // Second stage, 1/16 s: the new marker settles from 1.7 to 1.5, the size Setup gives to a held
  // rank.
  t = 0.0f;
  while (t < 1.0f) {
    t = std::min(t + 16.0f * pw::Time::deltaTime(), 1.0f);
    scaleOf(newRank, 1.7f - 0.2f * t);
    co_await pw::NextFrame();
  }
}
