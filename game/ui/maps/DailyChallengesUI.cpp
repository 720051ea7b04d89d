#include "game/ui/maps/DailyChallengesUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "game/core/GameData.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/match/GameInfo.h"
#include "game/practice/Bublinka.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/maps/DailyChallengeCycleLife.h"
#include "game/ui/maps/DailyChallengePanels.h"
#include "game/ui/shell/MainMenu.h"

namespace {
MainMenu* Hub() { return MainMenu::Instance(); }
std::string Get(const char* key) { return Vud::Get(key, "Not Translated"); }
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
void SetText(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
std::string Trimmed(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}
const DailyChallengeDefinition* Challenge(int id) {
  DailyChallengeDatabase* d = Database::DailyChallenges();
  return d ? d->GetLevelDataById(id) : nullptr;
}
const DailyChallengeSpecialDefinition* Special(int id) {
  DailyChallengeDatabase* d = Database::DailyChallenges();
  return d ? d->GetSpecialModeById(id) : nullptr;
}
}  // namespace

DailyChallengesUI::DailyChallengesUI() : MapScreen(GameModeType::DailyChallenges) {
  rules.map = "daily";
  rules.gameType = GameType::DailyChallenge;
  rules.adType = 2;
  rules.normalType = static_cast<int>(DailyChallengeNodeType::NormalMode);
  rules.interactiveType = -1;
  rules.qualifyType = -1;
  rules.trophyType = -1;
  // Waves: [0] on a challenge node, [1] on the special node.
  rules.waveByType = {0, 0, 1};
}

CareerProgress* DailyChallengesUI::Career() const {
  MainMenu* hub = Hub();
  return hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics).get() : nullptr;
}

void DailyChallengesUI::Achievement(int id) const {
  if (MainMenu* hub = Hub(); hub && id > 0) hub->AchievementUpdate(id, true);
}

std::shared_ptr<DailyChallengeCycleItem> DailyChallengesUI::SpecialEntry() const {
  const auto& save = _progress ? _progress->Save() : nullptr;
  return save && save->Cycle() ? save->Cycle()->SpecialMode() : nullptr;
}

DailyChallengeNode* DailyChallengesUI::ChallengeNode(int index) const {
  return index >= 0 && index < static_cast<int>(_allNodes.size()) ? dynamic_cast<DailyChallengeNode*>(_allNodes[static_cast<size_t>(index)].Get())
                                                                    : nullptr;
}

DailyChallengeBaseNode* DailyChallengesUI::SelectedBaseNode() const {
  if (_selectedNode < 1) return nullptr;
  if (_selectedNodeType == static_cast<int>(DailyChallengeNodeType::SpecialMode))
    return _specialNode && _specialNode->LevelId() == _selectedNode ? _specialNode.Get() : nullptr;
  for (const auto& n : _allNodes)
    if (n && n->LevelId() == _selectedNode) return dynamic_cast<DailyChallengeBaseNode*>(n.Get());
  return nullptr;
}

bool DailyChallengesUI::InfoShown() const { return levelInfo && !levelInfo->IsHidden(); }

// --- the hub

void DailyChallengesUI::Start() {
  GameMode::Start();
  // Narrow screens keep the width, wide ones the height.
  if (mainCanvas)
    if (auto* scaler = mainCanvas->GetComponent<pw::ui::CanvasScaler>()) {
      pw::Camera* cam = pw::Camera::main();
      const float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
      scaler->matchWidthOrHeight = aspect < 1.6f ? 0.0f : aspect < 1.75f ? 0.5f : 1.0f;
    }
}

void DailyChallengesUI::SetupMode() {
  GameMode::SetupMode();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : Hub()) hub->SetupDailyChallenges(this);
  if (BgClick* b = bg.Get()) b->SetParent(this);
}

void DailyChallengesUI::Setup(std::shared_ptr<DailyChallengeProgress> p) {
  ClearSelectedLevel();
  _progress = p ? std::move(p) : std::make_shared<DailyChallengeProgress>();
  endCycle = false;
  bool created = false;
  // A file that does not load is set aside by the store; a fresh, unnamed state replaces it.
  if (!_progress->LoadProgress(false)) {
    _progress->Create();
    endCycle = true;
    created = true;
  }
  if (CareerProgress* career = Career()) {
    bool added = false;
    if (DailyChallengeDatabase* daily = Database::DailyChallenges())
      for (const auto& mode : daily->AllSpecialModes()) {
        std::shared_ptr<CareerProgressNode> node;
        if (!career->GetProgressById(mode.UniqueID(), node)) {
          career->SetProgress(mode.UniqueID(), std::make_shared<CareerProgressNode>(false, false));
          added = true;
        }
      }
    if (added) career->SaveProgress();
  }
  if (_progress->HasName()) {
    SetupWithValidName();
  } else {
    if (playerNameWindow) playerNameWindow->SetActive(true);
    if (mainWindow) mainWindow->SetActive(false);
    ShowLadder(false);
    if (levelInfo) levelInfo->Hide();
    EnterNameUpdate();
  }
  if (created) _progress->SaveProgress();
}

void DailyChallengesUI::SetupWithValidName() {
  if (playerNameWindow) playerNameWindow->SetActive(false);
  if (mainWindow) mainWindow->SetActive(true);
  ShowLadder(!IsHidden());
  SetupLadder();
  if (levelInfo) levelInfo->Hide();
  SetupNodes();
  UpdateTimerText(false);
  DoubleRewardTexts();
}

void DailyChallengesUI::ShowLadder(bool on) {
  if (DailyChallengeLadder* l = ladder.Get()) {
    if (on) l->Show();
    else l->Hide();
  }
}

void DailyChallengesUI::Raycasters(bool on) {
  for (auto* r : {mainRaycaster.Get(), playerNameRaycaster.Get(), infoWindowRaycaster.Get(), tableWindowRaycaster.Get()})
    if (r) r->SetEnabled(on);
}

void DailyChallengesUI::Show() {
  GameMode::Show();
  Raycasters(true);
  if (wavesParent) wavesParent->SetActive(true);
  HideBubbleNow();
  const bool named = _progress && _progress->HasName();
  ShowLadder(named && !InfoShown());
  UpdateTimerText(true);
}

void DailyChallengesUI::Hide() {
  HideBubbleNow();
  Raycasters(false);
  if (InfoShown()) CloseLevelInfo(false);
  ShowLadder(false);
  if (wavesParent) wavesParent->SetActive(false);
  GameMode::Hide();
}

void DailyChallengesUI::HideWithoutReset() {
  HideBubbleNow();
  Raycasters(false);
  // The panel goes with the screen; the selection stays for the return.
  if (levelInfo) levelInfo->Hide();
  ShowLadder(false);
  if (wavesParent) wavesParent->SetActive(false);
  GameMode::Hide();
}

void DailyChallengesUI::ShowWithoutReset() {
  Show();
  if (_selectedNode > 0 && levelInfo) levelInfo->Show();
  ShowLadder(_selectedNode < 1);
}

void DailyChallengesUI::BackClicked() {
  if (_blockButtons) return;
  HideBubbleNow();
  if (!InfoShown()) {
    if (MainMenu* hub = Hub()) hub->GameModeBackClicked(type, true);
  } else {
    CloseLevelInfo(true);
  }
}

void DailyChallengesUI::BgClicked() {
  HideBubbleNow();
  if (InfoShown()) CloseLevelInfo(true);
}

void DailyChallengesUI::RewardsButton() {
  if (!_progress || !_progress->Save() || !_progress->Save()->Ladder()) return;
  CloseLevelInfo(false);
  if (DailyChallengeLadder* l = ladder.Get()) l->RewardsTab();
}

void DailyChallengesUI::ClearSelectedLevel() {
  _selectedNode = 0;
  _selectedNodeType = static_cast<int>(DailyChallengeNodeType::Unknown);
}

// --- the name

void DailyChallengesUI::EnterNameUpdate() {
  // Blank text is no name: the button waits for a letter.
  const bool ok = playerNameInput && !Trimmed(playerNameInput->text()).empty();
  if (pw::ui::Button* b = playerNameSubmitButton.Get()) b->SetInteractable(ok);
}

void DailyChallengesUI::EnterNameSubmit() {
  if (!_progress || _progress->HasName() || !playerNameInput) return;
  const std::string name = Trimmed(playerNameInput->text());
  if (name.empty()) return;
  if (!_progress->Save()) _progress->Create();
  _progress->Save()->SetName(name);
  pw::Trace::Write("daily_name", {{"length", static_cast<int>(name.size())}});
  CreateCycle(false, 0);
  CreateLadder();
  _progress->SaveProgress(true);
  SetupWithValidName();
  Achievement(Core::AchievementDailyChallengeProfileId);
  if (MainMenu* hub = Hub()) {
    hub->SetCareerMark(false, true);
    hub->SetupGameModesUI();
  }
  Click();
}

// --- the cycle

void DailyChallengesUI::CreateCycle(bool doubleRewards, int division) {
  if (_progress) DailyCycleLife::CreateCycle(*_progress, doubleRewards, division, [this](int id) { Achievement(id); });
}

void DailyChallengesUI::CreateLadder() {
  if (_progress) DailyCycleLife::CreateLadder(*_progress, aiHeadStartCycles);
}

void DailyChallengesUI::SetupLadder() {
  if (_progress && _progress->Save() && _progress->Save()->Ladder())
    if (DailyChallengeLadder* l = ladder.Get()) l->Setup(_progress->Save()->Ladder().get());
}

void DailyChallengesUI::SpecialModeAchievement(SpecialMode t) { Achievement(DailyCycleLife::SpecialModeAchievementId(t)); }

int DailyChallengesUI::GetRandomAwayTeam(int myTeam) const { return DailyCycleLife::RandomAwayTeam(awayTeams, myTeam); }

void DailyChallengesUI::EndCycle(bool doubleRewardsNext) {
  if (_progress && _progress->Save() && _progress->Save()->Ladder()) StartRoutine(EndCycle_Coroutine(doubleRewardsNext));
}

pw::Routine DailyChallengesUI::EndCycle_Coroutine(bool doubleRewardsNext) {
  const DailyCycleLife::CycleEnd verdict = DailyCycleLife::Decide(*_progress);
  _cycleIsEnding = true;
  int trophy = 0;
  if (verdict.playerFirst) {
    trophy = DailyCycleLife::AwardDivisionTrophy(*_progress, Career(), [this](int id) { Achievement(id); });
    if (trophy > 0) {
      _waitingForResultScreen = true;
      rewardScreenClaim = false;
      MainMenu* hub = Hub();
      pw::Ref<DailyChallengesUI> self(this);
      std::function<void()> loaded = [self] {
        if (self) self->OnRewardScreenLoaded();
      };
      // Without a reward screen to wait for, the cycle end goes on at once.
      if (!hub || !hub->RewardScreen(trophy, std::move(loaded))) _waitingForResultScreen = false;
      while (_waitingForResultScreen) co_await pw::NextFrame();
    }
  }
  pw::Trace::Write("daily_cycle_end",
                   {{"promoted", verdict.promoted}, {"from", verdict.from}, {"to", verdict.to}, {"trophy", trophy}});
  MainMenu* hub = Hub();
  const bool shown = hub && (verdict.promoted ? hub->DivisionUp(true, verdict.from, verdict.to, doubleRewardsNext)
                                              : hub->DivisionUp(false, 0, 0, doubleRewardsNext));
  co_await pw::NextFrame();
  // No overlay to hand the flag back: the next cycle starts here.
  if (!shown) EndCycleEnd(doubleRewardsNext);
}

void DailyChallengesUI::EndCycleEnd(bool doubleRewards) {
  _cycleIsEnding = false;
  CloseLevelInfo(false);
  if (!_progress || !DailyCycleLife::EndCycleEnd(*_progress, Career(), doubleRewards, aiHeadStartCycles,
                                                 [this](int id) { Achievement(id); }))
    return;
  SetupLadder();
  if (MainMenu* hub = Hub()) hub->SetCareerMark(false, true);
  SetupNodes();
  DoubleRewardTexts();
}

void DailyChallengesUI::UpdateTimerText(bool doEndCycle) {
  if (!_setupDone || IsHidden() || _cycleIsEnding || !_progress || !_progress->Save()) return;
  int64_t ticks = 0;
  if (!_progress->Save()->ValidTimeSpan(ticks)) _progress->SaveTimeout();
  const std::string format = Get("challenge_cycle_timeout");
  if (ticks >= GameClock::TicksPerSecond) {
    const int64_t secs = ticks / GameClock::TicksPerSecond;
    // The next refresh falls when the shown second runs out.
    updateTimer = 1.0f - static_cast<float>(ticks % GameClock::TicksPerSecond) / GameClock::TicksPerSecond;
    endCycle = false;
    SetText(timerText, StringFormat(format, Utils::WhiteBold(Utils::FormatTime(static_cast<int>(secs / 3600),
                                                                               static_cast<int>(secs / 60 % 60),
                                                                               static_cast<int>(secs % 60)))));
    return;
  }
  if (ticks > 0) {
    // Under a second left: 00:00:00, and the end a moment later.
    updateTimer = 1.0f - static_cast<float>(ticks) / GameClock::TicksPerSecond;
    SetText(timerText, StringFormat(format, Utils::WhiteBold(std::string(ZeroTime))));
    return;
  }
  const int64_t overdue = std::min<int64_t>(std::llabs(ticks / GameClock::TicksPerSecond), DailyCycleLife::OverdueClampSeconds);
  updateTimer = 0.0f;
  SetText(timerText, StringFormat(format, Utils::WhiteBold(std::string(ZeroTime))));
  if (!doEndCycle || endCycle) return;
  endCycle = true;
  const bool doubleNext = DailyCycleLife::DoubleRewardsAfter(overdue);
  EndCycle(doubleNext);
  Achievement(Core::AchievementDailyChallengeProfileId);
  if (doubleNext) pw::Prefs::Current().SetInt("dailyChallengeConsecutivePlaysResetCheck", 1);
}

void DailyChallengesUI::UpdateTexts() {
  const auto& save = _progress ? _progress->Save() : nullptr;
  if (save && save->Ladder()) {
    const auto& l = *save->Ladder();
    const auto top = l.GetItem(0);
    auto images = [this](bool first) {
      if (rewardsImg[0]) rewardsImg[0]->SetEnabled(first);
      if (rewardsImg[1]) rewardsImg[1]->SetEnabled(!first);
    };
    if (l.CurrentDivision() < DailyChallengeProgressLadder::MaxDivision && top && top->IsPc() && _progress->CycleIsComplete()) {
      const int next = std::clamp(l.CurrentDivision() + 1, 0, DailyChallengeProgressLadder::MaxDivision);
      SetText(rewardsTextPrefix, Vud::Get(StringFormat("division_{0}", next), "Not Translated"));
      SetText(rewardsText, Utils::WhiteBold(Get("challenge_return_tomorrow")));
      images(false);
      if (rewardsObj) rewardsObj->SetActive(true);
    } else if (save->DoubleRewards()) {
      if (rewardsObj) rewardsObj->SetActive(false);
    } else {
      SetText(rewardsTextPrefix, Get("challenge_reward_prefix"));
      SetText(rewardsText, Utils::WhiteBold(Get("challenge_reward_tomorrow")));
      images(true);
      if (rewardsObj) rewardsObj->SetActive(true);
    }
  }
  DoubleRewardTexts();
}

void DailyChallengesUI::DoubleRewardTexts() {
  const bool doubled = _progress && _progress->Save() && _progress->Save()->DoubleRewards();
  if (pw::ui::Text* t = doubleRewardsText.Get()) {
    t->SetColor(doubled ? Core::CareerColor : pw::Color(1, 0, 0, 1));
    t->SetText(Get(doubled ? "challenge_bonus_active" : "challenge_bonus_inactive"));
  }
  SetText(doubleRewardsInfoText, StringFormat(Get(doubled ? "challenge_return_keep" : "challenge_return_activate"),
                                              Utils::WhiteBold(Get("challenge_return_tomorrow"))));
}

// --- each frame

void DailyChallengesUI::Update() {
  updateTimer += pw::Time::unscaledDeltaTime();
  if (updateTimer >= 1.0f) UpdateTimerText(true);
  MapScreen::Update();
}

void DailyChallengesUI::UpdateMap() {
  RepeatAnimationTimer();
  if (pw::ui::RectTransform* s = activeSelector.Get()) {
    const float t = pw::Time::time() * 0.5f;
    const float ping = 0.2f - std::fabs(std::fmod(t, 0.4f) - 0.2f);
    s->transform().SetLocalScale({1.5f + ping, 1.5f + ping, 1.0f});
  }
  MapScreen::UpdateMap();
}

void DailyChallengesUI::RepeatAnimationTimer() {
  if (!_setupDone || IsHidden()) return;
  repeatAnimTimer -= pw::Time::unscaledDeltaTime();
  if (repeatAnimTimer > 0.0f) return;
  for (const auto& n : _allNodes)
    if (n) n->RepeatAnimation();
  if (_specialNode) _specialNode->RepeatAnimation();
  repeatAnimTimer = pw::Random::Float(5.0f, 8.0f);
}

// --- selection

void DailyChallengesUI::NodeClicked(MapNode* n, pw::ui::PointerEventData* eventData) {
  // The shared reveal selects the node it opened; this map leaves the selection to the player.
  if (!eventData && _revealing) {
    _revealing = false;
    return;
  }
  if (_blockButtons) return;
  HideBubbleNow();
  auto* node = dynamic_cast<DailyChallengeBaseNode*>(n);
  if (!node || node->LevelId() <= 0) {
    Click();
    return;
  }
  if (node->Type() == _selectedNodeType && node->LevelId() == _selectedNode) {
    if (InfoShown()) CloseLevelInfo(false);
    Click();
    return;
  }
  const bool doubled = _progress && _progress->Save() && _progress->Save()->DoubleRewards();
  DailyChallengeInfo* info = levelInfo.Get();
  if (node->NodeType() == DailyChallengeNodeType::SpecialMode) {
    const DailyChallengeSpecialDefinition* mode = Special(node->LevelId());
    const auto entry = SpecialEntry();
    if (!mode || !entry) {
      Click();
      return;
    }
    TrophyDatabase* trophies = Database::Trophies();
    const int division = _progress->Save()->Ladder() ? _progress->Save()->Ladder()->CurrentDivision() : 0;
    const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByChallengeDivision(division) : nullptr;
    bool claim = false;
    if (entry->Open() && trophy) {
      claim = true;
      if (trophy->ID() > 0)
        if (CareerProgress* career = Career()) {
          std::shared_ptr<CareerProgressNode> won;
          if (career->GetProgressById(trophy->CareerId(), won) && won->Open() && won->Completed()) claim = false;
        }
    }
    if (info) info->Setup(mode, entry, doubled, claim, true, claim ? Vud::Get(trophy->Title()) : std::string());
  } else {
    const DailyChallengeDefinition* row = Challenge(node->LevelId());
    std::shared_ptr<DailyChallengeCycleItem> entry;
    if (!row || !_progress || !_progress->GetProgressById(node->LevelId(), entry)) {
      Click();
      return;
    }
    if (info) info->Setup(row, entry, doubled, false, false, "");
  }
  DeselectNodeParticles();
  _selectedNode = node->LevelId();
  _selectedNodeType = node->Type();
  if (info) info->Show();
  ShowLadder(false);
  pw::ui::RectTransform* sel = selectors[node->NodeType() == DailyChallengeNodeType::SpecialMode ? 1 : 0].Get();
  if (sel) {
    activeSelector = pw::Ref<pw::ui::RectTransform>(sel);
    sel->transform().SetParent(&node->transform(), false);
    sel->SetAsFirstSibling();
    sel->gameObject()->SetActive(true);
  }
  SetWaveAlpha(node->OpenParticles(), 0.4f, true);
  pw::Trace::Write("daily_select", {{"id", _selectedNode}, {"type", _selectedNodeType}});
  Click();
}

void DailyChallengesUI::DeselectNodeParticles() {
  if (_selectedNode < 1) return;
  if (pw::ui::RectTransform* s = activeSelector.Get()) s->gameObject()->SetActive(false);
  activeSelector = nullptr;
  if (DailyChallengeBaseNode* n = SelectedBaseNode()) SetWaveAlpha(n->OpenParticles(), 1.0f, true);
}

void DailyChallengesUI::CloseLevelInfo(bool audio) {
  DeselectNodeParticles();
  if (levelInfo) levelInfo->Hide();
  ShowLadder(!IsHidden() && _progress && _progress->HasName());
  ClearSelectedLevel();
  _waitingForConnectionCheck = false;
  if (audio) Click();
}

// --- play

void DailyChallengesUI::PlayClicked() {
  if (_selectedNode < 1) return;
  if (_selectedNodeType == static_cast<int>(DailyChallengeNodeType::NormalMode)) {
    const DailyChallengeDefinition* row = Challenge(_selectedNode);
    PratciseDatabase* practices = Database::Pratcises();
    std::shared_ptr<DailyChallengeCycleItem> entry;
    if (row && row->PratciseId() > 0 && practices && practices->GetPratciseById(row->PratciseId()) && _progress &&
        _progress->GetProgressById(_selectedNode, entry) && entry->Open() && !_playClicked)
      StartRoutine(PlayRoutine());
    Click();
    return;
  }
  const auto entry = SpecialEntry();
  if (!entry || !entry->Open()) {
    Click();
    return;
  }
  if (entry->Seen()) {
    StartSpecialMatch();
    return;
  }
  TrophyDatabase* trophies = Database::Trophies();
  const int division = _progress->Save()->Ladder() ? _progress->Save()->Ladder()->CurrentDivision() : 0;
  const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByChallengeDivision(division) : nullptr;
  if (!trophy || trophy->ID() <= 0) {
    OpenRewardScreen(0);
    return;
  }
  CareerProgress* career = Career();
  if (!career) {
    OpenRewardScreen(trophy->ID());
    return;
  }
  std::shared_ptr<CareerProgressNode> node;
  if (!career->GetProgressById(trophy->CareerId(), node)) {
    career->AddAndCompleteNode(trophy->CareerId());
    DailyCycleLife::UnlockSpecialMode(*career, entry->LevelId(), [this](int id) { Achievement(id); });
    OpenRewardScreen(trophy->ID());
  } else if (node->Open() && node->Completed()) {
    StartSpecialMatch();
  } else {
    OpenRewardScreen(trophy->ID());
  }
}

void DailyChallengesUI::OpenRewardScreen(int trophyId) {
  rewardScreenClaim = true;
  pw::Trace::Write("daily_claim", {{"trophy", trophyId}});
  if (MainMenu* hub = Hub()) {
    pw::Ref<DailyChallengesUI> self(this);
    hub->RewardScreen(trophyId, [self] {
      if (self) self->OnRewardScreenLoaded();
    });
  }
  Click();
}

void DailyChallengesUI::StartSpecialMatch() {
  int team = 0;
  if (!GameData::GetInt(Core::SelectedCareerTeamIDKey, team)) team = 0;
  const auto entry = SpecialEntry();
  const DailyChallengeSpecialDefinition* mode = entry ? Special(entry->LevelId()) : nullptr;
  PratciseDatabase* practices = Database::Pratcises();
  const PratciseMatchDefinition* match = mode && mode->MatchId() > 0 && practices ? practices->GetPratciseMatchById(mode->MatchId()) : nullptr;
  if (team > 0 && mode && mode->ModeType() != SpecialMode::None && match && match->AwayTeam() > 0 &&
      match->AwayTeamAlt() != match->AwayTeam()) {
    if (!entry->Seen()) {
      entry->Seen(true);
      _progress->SaveProgress();
    }
    const int away = GetRandomAwayTeam(team);
    if (GameInfo* info = GameInfo::Instance()) {
      info->ResetGame();
      info->SetChallengeGame(entry->LevelId(), mode->ModeType());
      // The user plays his club at home; the opponent is the computer's.
      info->SetHomeTeamId(team, true, KitType::Home);
      info->SetAwayTeamId(away, false, KitType::Away);
    }
    pw::Trace::Write("daily_special_match", {{"id", entry->LevelId()}, {"home", team}, {"away", away}});
    if (MainMenu* hub = Hub()) hub->ShowMatchPreview(GameType::DailyChallenge, team, away, mode->LocalizedTitle(), mode->StadiumId());
  }
  Click();
}

pw::Routine DailyChallengesUI::PlayRoutine() {
  const int id = _selectedNode;
  const bool replay = IsReplaySelected();
  _started = false;
  pw::Routine play = Play_Coroutine();
  co_await play;
  pw::Trace::Write("daily_play", {{"id", id}, {"replay", replay}, {"started", _started}});
}

bool DailyChallengesUI::IsReplaySelected() const {
  std::shared_ptr<DailyChallengeCycleItem> entry;
  return _progress && _progress->GetProgressById(_selectedNode, entry) && entry->Completed() && entry->MaxScore() > 0;
}

void DailyChallengesUI::StartSelectedGame() {
  if (GameInfo* info = GameInfo::Instance()) info->SetChallengeGame(_selectedNode, SpecialMode::None);
  _started = true;
  if (MainMenu* hub = Hub()) hub->PlayPratciseClicked(false);
}

void DailyChallengesUI::BackFromRewardScreen() {
  Show();
  _waitingForResultScreen = false;
  if (!rewardScreenClaim) return;
  CloseLevelInfo(false);
  SetupNodes();
  NodeClicked(_specialNode.Get(), nullptr);
  rewardScreenClaim = false;
}

// --- the node map

void DailyChallengesUI::SetupNodes() {
  if (!_specialNode || _allNodes.empty() || !_progress || !_progress->Save() || !_progress->Save()->Cycle()) return;
  const auto& save = _progress->Save();
  int animated = -1;
  if (GameInfo* info = GameInfo::Instance(); info && info->GameType() == GameType::DailyChallenge && info->CareerAnim()) {
    animated = info->PratciseId();
    info->SetCareerAnim(false);
  }
  const auto items = save->Cycle()->Items();
  const size_t count = _allNodes.size();
  bool anim = false;
  for (size_t i = 0; i < items.size() && i < count; ++i) {
    DailyChallengeNode* node = ChallengeNode(static_cast<int>(i));
    if (!node) break;
    const auto& entry = items[i];
    node->Setup(this, entry, static_cast<int>(i) + 1, save->DoubleRewards(), anim);
    const size_t next = i + 1 == count ? 0 : i + 1;
    MapNode* nextNode = _allNodes[next].Get();
    if (linePrefab && linesParent && nextNode)
      if (pw::ui::RectTransform* line = linePrefab(linesParent.Get())) {
        PlaceAt(line->gameObject(), node->transform().position());
        const bool passed = entry->Completed() && entry->LevelId() != animated;
        if (auto* img = line->GetComponent<pw::ui::Image>()) {
          img->SetSprite(lineSprites[passed ? 0 : 1]);
          img->SetColor(passed ? pw::Color::White() : pw::Color(1, 1, 1, 0.3f));
        }
        const pw::Vector3 a = node->transform().localPosition(), b = nextNode->transform().localPosition();
        line->SetSizeDelta({std::hypot(b.x - a.x, b.y - a.y), 10});
        line->transform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * pw::Mathf::Rad2Deg});
        line->gameObject()->SetActive(true);
        if (pw::ui::RectTransform* old = node->Line()) pw::Destroy(old->gameObject());
        node->SetLine(line);
      }
    DestroyWave(node);
    if (entry->Open() && !entry->Completed() && !anim) AddWave(node, 0, nullptr, 1.0f);
    anim = false;
    if (entry->LevelId() == animated) {
      _blockAnimation = true;
      anim = true;
      OpenAnimation(node, next == 0 ? static_cast<MapNode*>(_specialNode.Get()) : nextNode, next == 0);
    }
  }
  DailyChallengeSpecialNode* special = _specialNode.Get();
  const auto specialEntry = SpecialEntry();
  DestroyWave(special);
  if (anim) {
    special->Setup(this, specialEntry, false, true);
  } else {
    special->Setup(this, specialEntry, _progress->CycleIsComplete(), false);
    // The waves mark the match still to play, as on the challenge nodes.
    if (specialEntry && specialEntry->Open() && !specialEntry->Completed()) AddWave(special, 1, nullptr, 1.0f);
  }
  _setupDone = true;
  repeatAnimTimer = pw::Random::Float(5.0f, 8.0f);
  pw::Trace::Write("daily_layout", {{"animated", animated}, {"cycle_num", save->CycleNum()}});
  UpdateTexts();
}

void DailyChallengesUI::OpenAnimation(DailyChallengeNode* node, MapNode* nextNode, bool specialNode) {
  if (!node || !node->Line()) return;
  _lineFrom = node->LevelId();
  (void)specialNode;
  MapScreen::OpenAnimation(node, nextNode);
}

void DailyChallengesUI::SetupNodeFromItem(MapNode* node) {
  // The shared line routine's reveal: the node it leads to shows open.
  _revealing = true;
  const auto& save = _progress ? _progress->Save() : nullptr;
  if (!save) return;
  if (node == _specialNode.Get()) {
    const auto entry = SpecialEntry();
    _specialNode->Setup(this, entry, _progress->CycleIsComplete(), false);
    if (!entry || !entry->Open() || entry->Completed()) DestroyWave(node);
  } else if (auto* n = dynamic_cast<DailyChallengeNode*>(node)) {
    std::shared_ptr<DailyChallengeCycleItem> entry;
    if (_progress->GetProgressById(n->LevelId(), entry)) n->Setup(this, entry, 0, save->DoubleRewards(), false);
  }
  pw::Trace::Write("daily_line", {{"from", _lineFrom}, {"to", node ? node->LevelId() : 0}});
}
