#include "game/ui/maps/CopaUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CopaDatabase.h"
#include "game/content/CopaDefinition.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/match/GameInfo.h"
#include "game/practice/Bublinka.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CopaFinalNode2.h"
#include "game/ui/maps/CopaInfo.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaTeamNode.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/shell/MainMenu.h"

namespace {
const CopaDefinition* Level(int id) { return Database::Zeri() ? Database::Zeri()->GetLevelDataById(id) : nullptr; }
MainMenu* Hub() { return MainMenu::Instance(); }
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
bool IsMatch(CopaNodeType t) { return t == CopaNodeType::GroupMatch || t == CopaNodeType::PlayoffMatch; }
pw::Ref<pw::GameObject> Focus(MapNode* n) { return pw::Ref<pw::GameObject>(n ? n->gameObject() : nullptr); }
}  // namespace

CopaUI::CopaUI() : MapScreen(GameModeType::Zeri) {
  rules.map = "zeri";
  rules.gameType = GameType::Zeri;
  rules.adType = 3;
  rules.normalType = static_cast<int>(CopaNodeType::NormalMode);
  rules.interactiveType = static_cast<int>(CopaNodeType::Interactive);
  rules.qualifyType = static_cast<int>(CopaNodeType::QualifyFinal);
  rules.trophyType = static_cast<int>(CopaNodeType::Trophy);
  rules.matchTypes = {static_cast<int>(CopaNodeType::GroupMatch), static_cast<int>(CopaNodeType::PlayoffMatch)};
  // The meter is pinned to the screen's edge: it counts in place.
  rules.meterScrolls = false;
  rules.matchesPause = false;
  rules.maxStarsAchievement = Core::AchievementCopaMaxStarsId;
  // Wave templates: practice [0], match [1], team pick [2], trophy [3].
  rules.waveByType = {0, 0, 2, 0, 1, 1, 3};
}

CopaBaseNode* CopaUI::Node(MapNode* n) const { return dynamic_cast<CopaBaseNode*>(n); }

GameWindow* CopaUI::LevelPanel() const { return levelInfo.Get(); }

CopaProgressNode* CopaUI::ItemOf(int levelId) const {
  CopaProgressNode* item = nullptr;
  if (_progress) _progress->GetProgressById(levelId, item);
  return item;
}

// --- the hub

void CopaUI::SetupMode() {
  GameMode::SetupMode();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : Hub()) hub->SetupCopaMode(this);
}

void CopaUI::Setup(std::shared_ptr<CopaProgress> p) {
  ClearSelection();
  _progress = p ? std::move(p) : std::make_shared<CopaProgress>();
  if (MapScrollRect* s = scrollMain.Get()) s->SetParent(this);
  // A file that does not load is set aside by the store before the fresh one is saved over it.
  if (!_progress->LoadProgress(false)) {
    _progress->Create();
    _progress->SaveProgress();
  }
  if (CopaInfo* info = levelInfo.Get()) info->Hide();
  SetupNodes(true, true);
}

void CopaUI::UpdateTexts() {
  for (const auto& n : _matchNodes)
    if (auto* m = dynamic_cast<CopaMatchNode*>(n.Get()); m && IsMatch(m->NodeType())) m->UpdateName();
}

void CopaUI::DialogHideCallback() {
  if (MainMenu* hub = Hub())
    if (ConfirmWindow* c = hub->confirmWindow.Get()) c->Hide();
}

// --- taps and the panel

void CopaUI::NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) {
  if (eventData && !opened && scrollMain) scrollMain->isClick = true;
  if (_blockButtons || opening) return;
  HideBubbleNow();
  if (!node || node->LevelId() <= 0) return;
  if (node->Type() == _selectedNodeType && node->LevelId() == _selectedNode) {
    ScrollViewClicked();
    return;
  }
  const CopaNodeType t = static_cast<CopaNodeType>(node->Type());
  const CopaDefinition* def = t != CopaNodeType::QualifyFinal && t != CopaNodeType::Unknown ? Level(node->LevelId()) : nullptr;
  CopaProgressNode* item = def ? ItemOf(node->LevelId()) : nullptr;
  if (item) {
    if (CopaInfo* info = levelInfo.Get()) info->Setup(def, item, node);
    DeselectNodeParticles();
    _selectedNode = node->LevelId();
    _selectedNodeType = node->Type();
    // Frames: practice [0], match [1], team pick [2], trophy [3].
    const size_t frame = IsMatch(t) ? 1 : t == CopaNodeType::Interactive ? 2 : t == CopaNodeType::Trophy ? 3 : 0;
    ActivateSelector(frame, &node->transform());
    if (pw::GameObject* w = node->OpenParticles()) SetWaveAlpha(w, 0.4f, true);
    OpenPanel();
    SetScrolling(&node->transform(), false, false);
    TraceMap("select", _selectedNode, eventData ? "tap" : "routine");
  }
  Click();
}

void CopaUI::PlayClicked() {
  const CopaDefinition* def = _selectedNode >= 1 ? Level(_selectedNode) : nullptr;
  if (!def || static_cast<int>(def->CopaLevelType()) != _selectedNodeType) return;
  CopaProgressNode* item = ItemOf(_selectedNode);
  const PratciseDatabase* practices = Database::Pratcises();
  switch (def->CopaLevelType()) {
    case CopaNodeType::NormalMode:
      if (def->Type() != LevelChallengeType::Unknown && def->PratciseId() >= 1 && practices &&
          practices->GetPratciseById(def->PratciseId()) && item && item->Open() && !_playClicked)
        StartRoutine(Play_Coroutine());
      break;
    case CopaNodeType::Interactive:
      if (item && item->Open()) {
        MainMenu* hub = Hub();
        ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr;
        if (_progress->IsQualified() && confirm) {
          confirm->Show();
          confirm->Setup(this, ConfirmWindowContext::CopaTeam);
        } else {
          ProceedSelectCopaTeam();
        }
      }
      break;
    case CopaNodeType::GroupMatch:
    case CopaNodeType::PlayoffMatch:
      if (def->MatchId() >= 1 && practices && practices->GetPratciseMatchById(def->MatchId()) && item && item->Open() &&
          !_playClicked)
        StartRoutine(Play_Coroutine());
      break;
    case CopaNodeType::Trophy: {
      const TrophyDatabase* trophies = Database::Trophies();
      const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByCareerId(_selectedNode, GameType::Zeri) : nullptr;
      if (!trophy || !item || !item->Open() || item->Completed()) break;
      MainMenu* hub = Hub();
      std::shared_ptr<CareerProgress> career = hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics) : nullptr;
      CareerProgress none;
      // Completes the slot, saves, and completes the trophy's career node.
      _progress->ClaimTrophy(career ? *career : none);
      TraceMap("trophy", _selectedNode, "claim");
      CloseLevelInfo();
      if (hub) {
        hub->SetTrophyMark(true);
        hub->SetCareerMark(false, true);
        pw::Ref<CopaUI> self(this);
        hub->RewardScreen(trophy->ID(), [self] {
          if (self) self->OnRewardScreenLoaded();
        });
      }
      if (career) career->SaveProgress();
      break;
    }
    default: break;
  }
  Click();
}

void CopaUI::ProceedSelectCopaTeam() {
  DeselectNodeParticles();
  if (CopaInfo* info = levelInfo.Get()) info->Hide();
  LevelInfoDefault();
  TraceMap("select", _selectedNode, "team_pick");
  // The hub hides this screen and opens the team picker; the selection stays for
  // UpdateSelectedTeam.
  if (MainMenu* hub = Hub()) hub->SelectCopaTeam();
}

bool CopaUI::CompleteNode() {
  MapNode* node = GetNodeById(_selectedNode);
  CopaProgressNode* item = ItemOf(_selectedNode);
  if (!item) return false;
  if (!item->Open() || item->Completed()) {
    ClearSelection();
    return false;
  }
  item->Completed(true);
  if (CopaBaseNode* b = Node(node)) b->UpdateProgress(item, false);
  DestroyWave(node);
  _soundIsPlayed = false;
  // Draining the sequence opens the levels that follow; each gets its line and opening.
  pw::Ref<MapNode> n(node);
  for (int id : _progress->ContinueProgress(_selectedNode))
    if (n) OpenAnimation(n.Get(), GetNodeById(id));
  return true;
}

void CopaUI::UpdateSelectedTeam() {
  MainMenu* hub = Hub();
  const int team = hub ? hub->SelectedCopaTeamID() : 0;
  if (team < 1 || !_progress) {
    ClearSelection();
    return;
  }
  const bool reset = _progress->IsQualified();
  const bool completed = CompleteNode();
  if (!reset && !completed)
    if (MapNode* n = GetNodeByType(CopaNodeType::Interactive))
      if (CopaBaseNode* b = Node(n)) b->UpdateProgress(ItemOf(n->LevelId()), false);
  _progress->CreateGroupStage(team, reset);
  _progress->SaveProgress();
  TraceMap("team", team, reset ? "reset" : completed ? "first" : "again");
  if (hub) hub->SetCareerMark(false, true);
  HideBubbleNow();
  ClearSelection();
  if (reset) SetupNodes(true, false);
}

void CopaUI::BackFromRewardScreen() {
  Show();
  if (MapNode* trophy = GetNodeById(Core::CopaTrophyId); trophy && trophy->Type() == static_cast<int>(CopaNodeType::Trophy)) {
    DestroyWave(trophy);
    if (CopaBaseNode* b = Node(trophy)) b->UpdateProgress(ItemOf(trophy->LevelId()), false);
    if (!_allNodes.empty() && _allNodes.front()) focusTr = Focus(_allNodes.front().Get());
  }
  if (MapNode* team = GetNodeByType(CopaNodeType::Interactive)) {
    DestroyWave(team);
    if (auto* t = dynamic_cast<CopaTeamNode*>(team)) t->ExclPointActive(true);
    AddWave(team, 2, nullptr, 1.0f);
    if (MainMenu* hub = Hub()) hub->SetCareerMark(false, true);
  }
  TraceMap("trophy", Core::CopaTrophyId, "back");
}

// --- scrolling

void CopaUI::ScrollChanged() {
  pw::ui::RectTransform* anchor = qualifyFinalNodeAnchor.Get();
  pw::ui::RectTransform* ref = qualifyFinalNodeRef.Get();
  pw::GameObject* meter = _qualifyFinalNodeTransform.Get();
  if (!anchor || !ref || !meter) return;
  const pw::Vector3 a = anchor->transform().position();
  PlaceAt(meter, a);
  const float refX = ref->transform().position().x;
  if (pw::ui::Image* g = qualifyBgGradient.Get()) {
    // Transparent while the anchor is left of the reference, full once 2 units right of it.
    const float t = std::clamp(refX - a.x, -GradientAlphaMaxDistance, 0.0f) / -GradientAlphaMaxDistance;
    g->SetAlpha(pw::Mathf::Lerp(0.0f, GradientMaxAlpha, t));
  }
  PlaceAt(meter, {std::min(refX, a.x), a.y, a.z});
}

void CopaUI::UpdateMap() {
  RepeatAnimationTimer();
  SlidePanel();
  FocusScroll();
  PulseSelector();
  UpdateBubble();
}

// --- lookups

MapNode* CopaUI::GetNodeByType(CopaNodeType t) const {
  const CopaDatabase* table = Database::Zeri();
  if (!table) return nullptr;
  for (const auto& row : table->levels)
    if (row && row->CopaLevelType() == t)
      if (MapNode* n = GetNodeById(row->Id())) return n;
  return nullptr;
}

std::string CopaUI::CopaMatchTitle(CopaNodeType t, int n) {
  if (t == CopaNodeType::PlayoffMatch) {
    if (n < 3 || n > 5) return {};
    return Vud::Get("tournament_stage" + std::to_string(n - 2), "Not Translated");
  }
  if (t == CopaNodeType::GroupMatch) return StringFormat(RoundNumFormat, Vud::Get("label_round", "Not Translated"), std::to_string(n + 1));
  return {};
}

// --- hooks of the base

void CopaUI::SetupNodeFromItem(MapNode* node) {
  if (CopaBaseNode* b = Node(node))
    if (CopaProgressNode* item = ItemOf(node->LevelId())) b->Setup(this, item, false);
}

bool CopaUI::IsReplaySelected() const {
  CopaProgressNode* item = ItemOf(_selectedNode);
  if (!item) return false;
  if (item->Completed()) return true;
  auto* m = dynamic_cast<CopaMatchProgressNode*>(item);
  return m && m->WasPlayed();
}

void CopaUI::StartSelectedGame() {
  GameInfo* info = GameInfo::Instance();
  MainMenu* hub = Hub();
  if (!info) return;
  if (_selectedNodeType == static_cast<int>(CopaNodeType::NormalMode)) {
    info->SetCopaGame(_selectedNode);
    if (hub) hub->PlayPratciseClicked(false);
    return;
  }
  const int team = hub ? hub->SelectedCopaTeamID() : 0;
  auto* m = dynamic_cast<CopaMatchProgressNode*>(ItemOf(_selectedNode));
  if (team <= 0 || !m || m->EnemyTeamId() <= 0) return;
  auto* node = dynamic_cast<CopaMatchNode*>(GetNodeById(m->LevelId()));
  if (!node || node->Type() != _selectedNodeType) {
    info->SetCopaGame(_selectedNode);
    return;
  }
  const int n = node->Num();
  const CopaNodeType t = node->NodeType();
  if (t == CopaNodeType::GroupMatch) info->SetCopaGame(_selectedNode, n + 1, 0);
  else info->SetCopaGame(_selectedNode, 0, std::clamp(n, 3, 5));
  // The user always plays at home.
  info->SetHomeTeamId(team, true, KitType::Home);
  info->SetAwayTeamId(m->EnemyTeamId(), false, KitType::Away);
  const CopaDefinition* def = Level(_selectedNode);
  if (hub) hub->ShowMatchPreview(GameType::Zeri, team, m->EnemyTeamId(), CopaMatchTitle(t, n), def ? def->StadiumId() : 0);
}

bool CopaUI::TakeFirstMatchOpening() {
  CopaMatchProgressNode* first = _progress && _progress->Save() ? _progress->Save()->FirstMatch() : nullptr;
  if (!first || !first->Open() || first->Seen() || !_progress->CanQualify()) return false;
  first->Seen(true);
  _firstMatchUnlock = true;
  _blockAnimation = true;
  _progress->SaveProgress();
  return true;
}

bool CopaUI::AllStarsCollected() const { return _progress && _progress->TotalStars() >= _progress->MaxStars(); }

// --- the layout from the progress

void CopaUI::SetupNodes(bool focus, bool instantFocus) {
  if (_allNodes.empty() || _matchNodes.empty() || !_progress || !_progress->Save()) return;
  GameInfo* info = GameInfo::Instance();
  int animLevelId = -1;
  if (info && info->GameType() == GameType::Zeri && (info->CareerAnim() || info->CopaNodeUpdate())) {
    animLevelId = info->PratciseId();
    info->SetCareerAnim(false);
  }
  focusTr = nullptr;
  if (!_qualifyFinalNodeTransform && _allNodes.back()) _qualifyFinalNodeTransform = Focus(_allNodes.back().Get());
  const int matchLostID = info && info->IsMatchLost() ? info->PratciseId() : 0;
  const bool nodeUpdate = info && info->CopaNodeUpdate();
  SubSetupNodes(false, animLevelId, 0, true, nodeUpdate);
  SubSetupNodes(true, animLevelId, matchLostID, false, false);
  if (focus) {
    if (!focusTr && _allNodes.front()) focusTr = Focus(_allNodes.front().Get());
    if (instantFocus) ScrollInstantFocus();
    else if (focusTr) SetScrolling(&focusTr->transform(), true, false);
  }
  _setupDone = true;
  UpdateTexts();
  UpdateParallax();
  TraceMap("setup", animLevelId, matchLostID > 0 ? "lost " + std::to_string(matchLostID) : "layout");
}

void CopaUI::SubSetupNodes(bool matches, int animLevelId, int matchLostID, bool wavesEverywhere, bool nodeUpdate) {
  std::vector<CopaProgressNode*> items;
  if (matches)
    for (CopaMatchProgressNode* m : _progress->Save()->Matches()) items.push_back(m);
  else
    items = _progress->Save()->Items();
  std::vector<pw::Ref<MapNode>>& nodes = matches ? _matchNodes : _allNodes;
  GameInfo* info = GameInfo::Instance();
  // The repair flag: the meter is open but the stars are too few; completed practices that can
  // still earn stars invite play again.
  const bool repair = wavesEverywhere && _progress->OpenButCantQualify();
  CopaNodeType animatedType = CopaNodeType::Unknown;
  const int len = static_cast<int>(nodes.size());
  for (int i = 0; i < static_cast<int>(items.size()) && i < len; ++i) {
    CopaBaseNode* node = Node(nodes[static_cast<size_t>(i)].Get());
    if (!node) break;
    CopaProgressNode* item = items[static_cast<size_t>(i)];
    auto* meter = dynamic_cast<CopaFinalNode2*>(node);
    if (auto* m = dynamic_cast<CopaMatchNode*>(node)) m->SetNum(i);
    // The first visit: the team pick bursts open (the first match opens by its own routine).
    if (i == 0 && item->Open() && !item->Seen()) {
      _blockAnimation = true;
      _keepLocked = true;
      if (dynamic_cast<CopaTeamNode*>(node)) {
        StartRoutine(ExplosionAnim(node));
        focusTr = Focus(node);
        item->Seen(true);
      }
      _progress->SaveProgress();
    }
    bool locked = false;
    if (meter) {
      meter->Setup(this, item, animatedType == CopaNodeType::NormalMode);
    } else {
      locked = matches && i == 0 ? _firstMatchUnlock : _keepLocked;
      node->Setup(this, item, locked);
    }
    const bool isAnimated = node->LevelId() == animLevelId;
    const CopaNodeType type = node->NodeType();
    if (type != CopaNodeType::QualifyFinal && !focusTr) {
      if (repair && type == CopaNodeType::NormalMode && !isAnimated && item->Open() && item->Completed() && item->NumStars() <= 2)
        focusTr = Focus(node);
      else if (!nodeUpdate && !_keepLocked && item->Open() && !item->Completed() && !isAnimated)
        focusTr = Focus(node);
    }
    // The line to the following node (none to the meter).
    bool nextIsMeter = false, lineDrawn = false;
    MapNode* following = i + 1 < len ? nodes[static_cast<size_t>(i + 1)].Get() : nullptr;
    if (following) {
      if (dynamic_cast<CopaFinalNode2*>(following)) {
        nextIsMeter = true;
        if (isAnimated && info) info->SetCopaNodeUpdate(true);
      } else if (linePrefab && linesParent) {
        if (pw::ui::RectTransform* line = linePrefab(linesParent.Get())) {
          PlaceAt(line->gameObject(), node->transform().position());
          const bool passed = item->Completed() && (!isAnimated || nodeUpdate);
          if (auto* img = line->GetComponent<pw::ui::Image>()) {
            img->SetSprite(lineSprites[passed ? 0 : 1]);
            img->SetColor(passed ? pw::Color::White() : pw::Color(1, 1, 1, 0.2f));
          }
          // From this node's holder to the next one's, in the holders' parent space.
          const pw::Vector3 a = node->transform().parent() ? node->transform().parent()->localPosition() : pw::Vector3(0);
          const pw::Vector3 b = following->transform().parent() ? following->transform().parent()->localPosition() : pw::Vector3(0);
          const float dx = b.x - a.x, dy = b.y - a.y;
          line->SetSizeDelta({std::hypot(dx, dy), 10});
          line->transform().SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * pw::Mathf::Rad2Deg});
          line->gameObject()->SetActive(true);
          if (pw::ui::RectTransform* old = node->Line()) pw::Destroy(old->gameObject());
          node->SetLine(line);
          lineDrawn = true;
        }
      }
    }
    DestroyWave(node);
    if (IsMatch(type) && node->LevelId() != FinalLevel && node->LevelId() == matchLostID) {
      if (Bublinka* b = bublinka.Get()) b->FailAnchorPosition(node->transform().position().x);
      StartRoutine(ShowBublinkaOnShow());
    }
    // Waves on the nodes that invite play; a node shown locked for its opening gets them then.
    if (type != CopaNodeType::QualifyFinal && item->Open() && !_keepLocked && !locked) {
      const bool missingStars = item->Completed() && repair && type != CopaNodeType::Interactive && item->NumStars() <= 2;
      if (!item->Completed() || missingStars) AddWaveToNode(node);
    }
    // After the cup is won the team pick invites a new campaign.
    if (auto* teamNode = dynamic_cast<CopaTeamNode*>(node)) {
      if (_progress->TrophyIsClaimed()) {
        DestroyWave(node);
        teamNode->ExclPointActive(true);
        AddWave(node, 2, nullptr, 1.0f);
      } else {
        teamNode->ExclPointActive(false);
      }
    }
    // A lock meant for the following node covers exactly one node (the meter does not use it).
    if (type != CopaNodeType::QualifyFinal) _keepLocked = false;
    if (isAnimated) {
      _blockAnimation = true;
      animatedType = type;
      focusTr = Focus(node);
      const int oldStars = info ? info->OldStars() : 0;
      node->SetupStarsAnimation(oldStars, item->NumStars());
      if (nextIsMeter || nodeUpdate) {
        StartRoutine(UpdateNodeStarsAnim(node));
        if (nextIsMeter && oldStars == 0) _keepLocked = true;
      } else if (lineDrawn) {
        OpenAnimation(node, following);
        _keepLocked = true;
      }
    }
    if (matches && i == 0) _firstMatchUnlock = false;
  }
}
