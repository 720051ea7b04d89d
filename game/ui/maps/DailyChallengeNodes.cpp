#include "game/ui/maps/DailyChallengeNodes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/core/StringFormat.h"
#include "game/match/Effects.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/services/Vud.h"
#include "game/ui/maps/DailyChallengesUI.h"

namespace {
void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void IconSize(pw::ui::Image* i, float s) {
  if (i) i->rectTransform()->SetSizeDelta({s, s});
}
void Alpha(pw::ui::Image* i, float a) {
  if (!i) return;
  pw::Color c = i->color();
  c.a = a;
  i->SetColor(c);
}
}  // namespace

pw::ui::SpritePtr DailySpecialIcon(const std::string& icon) {
  // The rule variants' badges in each mode's colours (the quick match's choice shows the same).
  static const std::pair<const char*, const char*> crests[] = {
      {"special/MaxPower", "crest/round/d32f2f/ffeb3b"},   {"special/RandomPower", "crest/round/7b1fa2/ffffff"},
      {"special/BouncyBall", "crest/round/0288d1/ffffff"}, {"special/NoGoalies", "crest/round/2e7d32/ffffff"},
      {"special/FastPlayers", "crest/round/ff6f00/212121"}};
  for (auto [name, crest] : crests)
    if (icon == name) return DescriptorArt::Sprite(crest);
  return icon.empty() ? nullptr : DescriptorArt::Sprite(icon);
}

int DailyTopReward(int levelId, bool doubleRewards) {
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  const DailyChallengeDefinition* row = daily ? daily->GetLevelDataById(levelId) : nullptr;
  if (!row || row->NumRanks() < 1) return -1;
  const int last = row->NumRanks() - 1;
  const LevelChallengeRank* rank = row->GetRank(last);
  int r = rank && rank->Reward() != 0 ? rank->Reward() : BaseChallengeDefinition::GetBaseReward(last);
  return doubleRewards ? r * 2 : r;
}

void DailyChallengeBaseNode::Setup(DailyChallengesUI* screen, const std::shared_ptr<DailyChallengeCycleItem>& progressNode, int,
                                   bool, bool) {
  parent = pw::Ref<MapScreen>(screen);
  levelId = progressNode ? progressNode->LevelId() : 0;
}

void DailyChallengeBaseNode::RepeatAnimation() {
  if (!repeatable || !repeatable->activeInHierarchy()) return;
  if (Effects* e = repeatIconEffects.Get()) {
    e->RotationLerp(1);
    e->SetScale(2);
  }
}

void DailyChallengeNode::Setup(DailyChallengesUI* screen, const std::shared_ptr<DailyChallengeCycleItem>& entry, int n,
                               bool doubleRewards, bool anim) {
  if (n > 0) {
    parent = pw::Ref<MapScreen>(screen);
    levelId = entry ? entry->LevelId() : 0;
    if (nodeNum) nodeNum->SetText(std::to_string(n));
  }
  type = static_cast<int>(DailyChallengeNodeType::NormalMode);
  pw::ui::Image* i = icon.Get();
  if (anim || !entry || !entry->Open()) {
    look = Look::Locked;
    if (i) {
      i->SetEnabled(true);
      i->SetSprite(lockIcon);
    }
    IconSize(i, 200);
    if (bg) bg->SetSprite(inactiveBg);
    Active(num, true);
    Active(completed, false);
    Active(done, false);
    Active(repeatable, false);
  } else if (!entry->Completed()) {
    look = Look::Open;
    if (i) {
      i->SetEnabled(true);
      i->SetSprite(activeIcon);
    }
    IconSize(i, 280);
    if (bg) bg->SetSprite(activeBg);
    Active(num, false);
    Active(completed, false);
    Active(done, false);
    Active(repeatable, false);
  } else {
    look = Look::Completed;
    if (i) i->SetEnabled(false);
    if (bg) bg->SetSprite(completedBg);
    Active(num, false);
    Active(completed, true);
    if (numPoints) numPoints->SetText(std::to_string(entry->MaxScore()));
    const int top = DailyTopReward(entry->LevelId(), doubleRewards);
    const bool full = top >= 0 && entry->MaxScore() >= top;
    Active(done, full);
    Active(repeatable, !full);
  }
}

void DailyChallengeSpecialNode::OnEnable() {
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateUnlockText(); });
}

void DailyChallengeSpecialNode::OnDisable() { _language.Reset(); }

void DailyChallengeSpecialNode::Setup(DailyChallengesUI* screen, const std::shared_ptr<DailyChallengeCycleItem>& entry,
                                      bool modesComplete, bool forceClose) {
  parent = pw::Ref<MapScreen>(screen);
  type = static_cast<int>(DailyChallengeNodeType::SpecialMode);
  levelId = entry ? entry->LevelId() : 0;
  pw::ui::Image* i = icon.Get();
  auto notify = [this](bool on) {
    if (Effects* e = unlockedNotify.Get()) {
      e->gameObject()->SetActive(on);
      e->SetEnabled(on);
    }
  };
  if (forceClose || !entry || !entry->Open()) {
    look = modesComplete ? Look::WaitingForFirst : Look::Locked;
    if (i) {
      i->SetEnabled(!modesComplete);
      if (!modesComplete) i->SetSprite(lockedIcon);
    }
    if (unlockInfo) unlockInfo->SetEnabled(modesComplete);
    Active(locked, modesComplete);
    if (bg) bg->SetSprite(lockedBg);
    Active(repeatable, false);
    Active(done, false);
    notify(false);
    Alpha(i, 0.5f);
  } else {
    look = Look::Open;
    DailyChallengeDatabase* daily = Database::DailyChallenges();
    const DailyChallengeSpecialDefinition* mode = daily ? daily->GetSpecialModeById(levelId) : nullptr;
    if (i) {
      i->SetEnabled(true);
      i->SetSprite(mode ? DailySpecialIcon(mode->Icon()) : nullptr);
    }
    if (bg) bg->SetSprite(unlockedBg);
    if (unlockInfo) unlockInfo->SetEnabled(false);
    Active(locked, false);
    Active(repeatable, entry->Completed());
    Active(done, false);
    notify(!entry->Seen());
    Alpha(i, 1.0f);
  }
  UpdateUnlockText();
}

void DailyChallengeSpecialNode::UpdateUnlockText() {
  if (pw::ui::Text* t = unlockInfo.Get())
    t->SetText(StringFormat(Vud::Get("challenge_unlock_firstplace", "Not Translated"),
                            StringFormat(FirstPlaceFormat, Vud::Get("challenge_unlock_firstplace_param", "Not Translated"))));
}
