#include "game/ui/maps/DailyChallengePanels.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/progress/DailyChallengeProgressLadder.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/maps/DailyChallengeCycleLife.h"
#include "game/ui/maps/DailyChallengeNodes.h"
#include "game/ui/maps/MapInfoPanel.h"
#include "game/ui/maps/PracticeImageArt.h"
#include "game/ui/screens/DivisionUp.h"

namespace {
std::string Get(const char* key) { return Vud::Get(key, "Not Translated"); }
void SetText(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

// --- the info panel

void DailyChallengeInfo::Setup(const BaseCareerDefinition* baseItem, const std::shared_ptr<DailyChallengeCycleItem>& cycleItem,
                               bool doubleRewards, bool claim, bool isSpecialMode, const std::string& trophyName) {
  if (!baseItem) return;
  SetText(title, baseItem->LocalizedTitle());
  replay = !isSpecialMode && cycleItem && cycleItem->MaxScore() > 0;
  MapInfoPanel::ShowPlayButtons(*this, replay, cycleItem && cycleItem->Open(), true, "challenge_ad");
  if (!replay) SetText(playAdInfoText, "");
  SetText(playButtonText, Get("pratcise_play"));
  if (isSpecialMode) {
    Active(specialModeCanvas, true);
    Active(normalModeCanvas, false);
    if (claim) {
      Active(trophyObj, true);
      Active(specialObj, false);
      SetText(title, trophyName);
      SetText(playButtonText, Get("mainmenu_reward_claim"));
    } else {
      Active(trophyObj, false);
      Active(specialObj, true);
      const auto* mode = dynamic_cast<const DailyChallengeSpecialDefinition*>(baseItem);
      if (pw::ui::Image* i = specialImage.Get()) i->SetSprite(mode ? DailySpecialIcon(mode->Icon()) : nullptr);
      SetText(specialDesc, baseItem->LocalizedLongDescription());
    }
    return;
  }
  Active(specialModeCanvas, false);
  Active(normalModeCanvas, true);
  const auto* row = dynamic_cast<const BaseChallengeDefinition*>(baseItem);
  if (!row) return;
  MapInfoPanel::FillPractice(*this, *row, row->PratciseId());
  // A level whose ranks do not match the panel's rows shows none; the rewards double in a
  // double-reward cycle.
  const bool rowsMatch = !ranks.empty() && static_cast<int>(ranks.size()) == row->NumRanks();
  for (auto& r : ranks) {
    if (r.Reward()) r.Reward()->gameObject()->SetActive(rowsMatch);
    if (r.Label()) r.Label()->gameObject()->SetActive(rowsMatch);
  }
  if (!rowsMatch || !doubleRewards) return;
  for (int i = 0; i < 3 && i < static_cast<int>(ranks.size()); ++i)
    if (const LevelChallengeRank* rank = row->GetRank(i))
      if (pw::ui::Text* t = ranks[static_cast<size_t>(i)].Reward())
        t->SetText(std::to_string(2 * (rank->Reward() >= 1 ? rank->Reward() : BaseChallengeDefinition::GetBaseReward(i))));
}

// --- ladder rows

void DailyChallengeModeInfo::Setup(const DailyChallengeSpecialDefinition& item) {
  if (pw::ui::Image* i = icon.Get()) i->SetSprite(DailySpecialIcon(item.Icon()));
  SetText(modeName, item.LocalizedTitle());
}

void LeaderboardPlayer::Setup(int pRank, const std::string& pName, int pPoints, bool isSelected) {
  SetText(rank, std::to_string(pRank));
  UpdateInfo(pName, pPoints, isSelected);
}

void LeaderboardPlayer::UpdateInfo(const std::string& pName, int pPoints, bool isSelected) {
  SetText(playerName, pName);
  SetText(points, DailyCycleLife::LadderPoints(pPoints));
  if (pw::ui::Image* b = selectionBorder.Get()) b->SetEnabled(isSelected);
}

// --- the ladder window

std::string DailyChallengeLadder::DivisionName(int division) { return DivisionUp::DivisionName(division); }

void DailyChallengeLadder::OnEnable() {
  _language = Vud::LanguageChanged().Subscribe([this] { OnLanguageChange(); });
  UpdateDivision();
  UpdateSpecialModesInfo();
}

void DailyChallengeLadder::OnDisable() { _language.Reset(); }

void DailyChallengeLadder::OnLanguageChange() {
  UpdateDivision();
  UpdateSpecialModesInfo();
}

void DailyChallengeLadder::Show() {
  animTimer = pw::Random::Float(3.0f, 5.0f);
  GameWindow::Show();
}

void DailyChallengeLadder::Update() {
  if (IsHidden() || !_ladderMode) return;
  animTimer -= pw::Time::deltaTime();
  if (animTimer > 0.0f) return;
  if (divisionBg)
    if (auto* a = divisionBg->GetComponent<pw::Animator>()) a->SetTrigger("gradient");
  animTimer = pw::Random::Float(6.0f, 10.0f);
}

void DailyChallengeLadder::Setup(const DailyChallengeProgressLadder* ladderData) {
  if (!playerPrefab || !playerParent || !ladderData || ladderData->NumItems() == 0) return;
  if (players.empty()) players.resize(static_cast<size_t>(ladderData->NumItems()));
  const auto items = ladderData->Items();
  for (size_t i = 0; i < items.size() && i < players.size(); ++i) {
    const auto& e = items[i];
    if (!players[i]) {
      LeaderboardPlayer* row = playerPrefab(playerParent->gameObject());
      if (!row) continue;
      auto* rt = row->GetComponent<pw::ui::RectTransform>();
      const float h = rt ? rt->sizeDelta().y : RowHeight;
      if (rt) rt->SetAnchoredPosition({0, -(static_cast<float>(i) * (h + padding))});
      players[i] = pw::Ref<LeaderboardPlayer>(row);
      row->Setup(static_cast<int>(i) + 1, e->PlayerName(), e->Points(), e->IsPc());
    } else {
      players[i]->UpdateInfo(e->PlayerName(), e->Points(), e->IsPc());
    }
  }
  UpdateSpecialModesInfo();
  if (divisionName && !divisionBgs.empty()) {
    _currentDivision = ladderData->CurrentDivision();
    UpdateDivision();
    UpdateLadderMode();
  }
}

void DailyChallengeLadder::UpdateSpecialModesInfo() {
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  if (specialModeInfos.size() != 5 || !daily) return;
  for (int d = 0; d < 5; ++d)
    if (const DailyChallengeSpecialDefinition* mode = daily->SpecialModeByDivision(d))
      if (DailyChallengeModeInfo* row = specialModeInfos[static_cast<size_t>(d)].Get()) row->Setup(*mode);
}

void DailyChallengeLadder::UpdateDivision() {
  if (_currentDivision < 0 || _currentDivision >= static_cast<int>(divisionBgs.size())) return;
  SetText(divisionName, DivisionName(_currentDivision));
  if (pw::ui::Image* i = divisionBg.Get()) i->SetSprite(divisionBgs[static_cast<size_t>(_currentDivision)]);
}

void DailyChallengeLadder::UpdateLadderMode() { _ladderMode = leaderboardsObj && leaderboardsObj->activeSelf(); }

void DailyChallengeLadder::Tab(pw::ui::Image* activeImg, pw::ui::Text* activeText, pw::ui::SpritePtr activeSprite,
                               pw::ui::Image* otherImg, pw::ui::Text* otherText, bool leaderboards) {
  auto height = [](pw::ui::Image* i, float h) {
    if (!i) return;
    const pw::Vector2 s = i->rectTransform()->sizeDelta();
    i->rectTransform()->SetSizeDelta({s.x, h});
  };
  if (activeImg) activeImg->SetSprite(std::move(activeSprite));
  height(activeImg, ActiveTabHeight);
  if (activeText) activeText->SetColor(pw::Color::White());
  if (otherImg) {
    otherImg->SetSprite(buttonSprites.empty() ? nullptr : buttonSprites[0]);
    height(otherImg, TabHeight);
    otherImg->rectTransform()->SetAsFirstSibling();
  }
  if (otherText) otherText->SetColor(pw::Color(1, 1, 1, 0.7f));
  Active(leaderboardsObj, leaderboards);
  Active(rewardsObj, !leaderboards);
  UpdateLadderMode();
  Click();
}

void DailyChallengeLadder::RewardsTab() {
  Tab(rewardsButtonImage.Get(), rewardsButtonText.Get(), buttonSprites.size() > 2 ? buttonSprites[2] : nullptr,
      leaderboardsButtonImage.Get(), leaderboardsButtonText.Get(), false);
}

void DailyChallengeLadder::LeaderboardsTab() {
  Tab(leaderboardsButtonImage.Get(), leaderboardsButtonText.Get(), buttonSprites.size() > 1 ? buttonSprites[1] : nullptr,
      rewardsButtonImage.Get(), rewardsButtonText.Get(), true);
}
