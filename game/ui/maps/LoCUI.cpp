#include "game/ui/maps/LoCUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/content/VuDDefinition.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/practice/Bublinka.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/maps/VuDFinalNode.h"
#include "game/ui/maps/VuDInfo.h"
#include "game/ui/maps/VuDMatchInfo.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDNode.h"
#include "game/ui/maps/VuDTeamNode.h"
#include "game/ui/maps/VuDTrophyNode.h"
#include "game/ui/shell/MainMenu.h"

namespace {
const VuDDefinition* Level(int id) { return Database::VuD() ? Database::VuD()->GetLevelDataById(id) : nullptr; }
MainMenu* Hub() { return MainMenu::Instance(); }
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

LoCUI::LoCUI() : MapScreen(GameModeType::VUD) {
  rules.map = "vud";
  rules.gameType = GameType::VuD;
  rules.adType = 4;
  rules.normalType = static_cast<int>(VuDNodeType::NormalMode);
  rules.interactiveType = static_cast<int>(VuDNodeType::Interactive);
  rules.qualifyType = static_cast<int>(VuDNodeType::QualifyFinal);
  rules.trophyType = static_cast<int>(VuDNodeType::Trophy);
  rules.matchTypes = {static_cast<int>(VuDNodeType::PlayoffMatch)};
  rules.meterScrolls = true;
  rules.matchesPause = true;
  rules.maxStarsAchievement = Core::AchievementChampionsMaxStarsId;
  // Wave templates: practice [0], knock-out match [1], team pick [2], trophy [3].
  rules.waveByType = {0, 0, 2, 0, 1, 3};
}

GameWindow* LoCUI::LevelPanel() const { return levelInfo.Get(); }

VuDBaseNode* LoCUI::Node(MapNode* n) const { return dynamic_cast<VuDBaseNode*>(n); }

VuDProgressNode* LoCUI::ItemOf(int levelId) const {
  VuDProgressNode* item = nullptr;
  if (_progress) _progress->GetProgressById(levelId, item);
  return item;
}

// --- the hub

void LoCUI::SetupMode() {
  GameMode::SetupMode();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : Hub()) hub->SetupVuDMode(this);
}

void LoCUI::Setup(std::shared_ptr<VuDProgress> p) {
  ClearSelection();
  _progress = p ? std::move(p) : std::make_shared<VuDProgress>();
  if (MapScrollRect* s = scrollMain.Get()) s->SetParent(this);
  // A file that does not load is set aside by the store and replaced by a fresh record.
  if (!_progress->LoadProgress(false)) {
    _progress->Create();
    _progress->SaveProgress();
  }
  if (VuDInfo* info = levelInfo.Get()) info->Hide();
  SetupNodes(true, true);
}

void LoCUI::EnableNodeButtons(bool on) {
  for (size_t i = 0; i + 1 < _matchNodes.size(); ++i)
    if (auto* m = dynamic_cast<VuDMatchNode*>(_matchNodes[i].Get())) {
      if (pw::ui::Canvas* c = m->PlayButtonCanvas()) c->SetEnabled(on);
      if (pw::ui::GraphicRaycaster* r = m->PlayButtonRaycaster()) r->SetEnabled(on);
    }
}

void LoCUI::UpdateTexts() {
  for (const auto& n : _matchNodes)
    if (auto* m = dynamic_cast<VuDMatchNode*>(n.Get()); m && m->NodeType() == VuDNodeType::PlayoffMatch) m->UpdateName();
}

void LoCUI::DialogHideCallback() {
  if (MainMenu* hub = Hub())
    if (ConfirmWindow* c = hub->confirmWindow.Get()) c->Hide();
}

// --- taps and the panel

void LoCUI::NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) {
  if (eventData && !opened && scrollMain) scrollMain->isClick = true;
  if (_blockButtons || opening) return;
  HideBubbleNow();
  if (!node || node->LevelId() <= 0) return;
  if (node->Type() == _selectedNodeType && node->LevelId() == _selectedNode) {
    ScrollViewClicked();
    return;
  }
  activeSelectorColor = Core::CareerColor;
  const VuDNodeType t = static_cast<VuDNodeType>(node->Type());
  const bool selectable = t == VuDNodeType::NormalMode || t == VuDNodeType::Interactive || t == VuDNodeType::PlayoffMatch ||
                          t == VuDNodeType::Trophy;
  const VuDDefinition* def = selectable ? Level(node->LevelId()) : nullptr;
  VuDProgressNode* item = def ? ItemOf(node->LevelId()) : nullptr;
  if (item) {
    if (VuDInfo* info = levelInfo.Get()) info->Setup(def, item, node);
    if (t == VuDNodeType::NormalMode && !item->Open()) activeSelectorColor = pw::Color::FromBytes(131, 255, 244, 100);
    const bool playable = t == VuDNodeType::PlayoffMatch && item->Open() && !item->Completed();
    DeselectNodeParticles();
    _selectedNode = node->LevelId();
    _selectedNodeType = node->Type();
    int ring = 0;
    pw::Transform* at = &node->transform();
    if (t == VuDNodeType::PlayoffMatch) {
      ring = playable ? 4 : 1;
      if (playable && node->PlayButtonTransform()) at = node->PlayButtonTransform();
    } else if (t == VuDNodeType::Interactive) {
      ring = 2;
    } else if (t == VuDNodeType::Trophy) {
      ring = 3;
      activeSelectorTrophy = true;
    }
    if (ring < static_cast<int>(selectors.size()))
      if (pw::ui::RectTransform* r = selectors[static_cast<size_t>(ring)].Get()) {
        r->transform().SetParent(at, false);
        r->SetAsFirstSibling();
        if (auto* img = r->GetComponent<pw::ui::Image>())
          img->SetColor(activeSelectorTrophy ? pw::Color(1, 1, 1, 0.6f) : activeSelectorColor);
        r->transform().SetLocalPosition({0, 0, 0});
        if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
        activeSelector = pw::Ref<pw::ui::RectTransform>(r);
      }
    if (pw::GameObject* w = node->OpenParticles()) SetWaveAlpha(w, 0.4f, true);
    if (!opening && !opened) {
      if (VuDInfo* info = levelInfo.Get()) info->Show();
      timer = 1.0f;
      opening = opened = true;
    }
    SetScrolling(&node->transform(), false, false);
    TraceMap("select", _selectedNode, eventData ? "tap" : "routine");
  }
  Click();
}

void LoCUI::DeselectNodeParticles() {
  if (_selectedNode >= 1) activeSelectorTrophy = false;
  MapScreen::DeselectNodeParticles();
}

void LoCUI::RingAnimation() {
  pw::ui::RectTransform* r = activeSelector.Get();
  if (!r) return;
  if (!activeSelectorTrophy) {
    PulseSelector();
    return;
  }
  r->transform().SetLocalEulerAngles(r->transform().localEulerAngles() + pw::Vector3(0, 0, 10.0f * pw::Time::deltaTime()));
}

void LoCUI::UpdateMap() {
  RepeatAnimationTimer();
  SlidePanel();
  FocusScroll();
  RingAnimation();
  UpdateBubble();
}

// --- play

void LoCUI::PlayClicked() {
  const VuDDefinition* def = _selectedNode >= 1 ? Level(_selectedNode) : nullptr;
  if (!def || static_cast<int>(def->VuDLevelType()) != _selectedNodeType) return;
  VuDProgressNode* item = ItemOf(_selectedNode);
  const PratciseDatabase* practices = Database::Pratcises();
  switch (def->VuDLevelType()) {
    case VuDNodeType::NormalMode:
      if (def->Type() != LevelChallengeType::Unknown && def->PratciseId() >= 1 && practices &&
          practices->GetPratciseById(def->PratciseId()) && item && item->Open() && !_playClicked)
        StartRoutine(Play_Coroutine());
      break;
    case VuDNodeType::Interactive:
      if (item && item->Open()) {
        MainMenu* hub = Hub();
        ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr;
        if (_progress->IsQualified() && confirm) {
          confirm->Show();
          confirm->Setup(this, ConfirmWindowContext::VuDTeam);
        } else {
          ProceedSelectVuDTeam();
        }
      }
      break;
    case VuDNodeType::PlayoffMatch:
      if (def->MatchId() >= 1 && practices && practices->GetPratciseMatchById(def->MatchId()) && item && item->Open() &&
          !_playClicked)
        StartRoutine(Play_Coroutine());
      break;
    case VuDNodeType::Trophy: {
      const TrophyDatabase* trophies = Database::Trophies();
      const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByCareerId(_selectedNode, GameType::VuD) : nullptr;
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
        pw::Ref<LoCUI> self(this);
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

void LoCUI::ProceedSelectVuDTeam() {
  DeselectNodeParticles();
  if (VuDInfo* info = levelInfo.Get()) info->Hide();
  LevelInfoDefault();
  TraceMap("select", _selectedNode, "team_pick");
  // The hub hides this screen and opens the team picker; the selection stays for
  // UpdateSelectedTeam.
  if (MainMenu* hub = Hub()) hub->SelectVuDTeam();
}

void LoCUI::UpdateSelectedTeam() {
  MainMenu* hub = Hub();
  const int team = hub ? hub->SelectedVuDTeamID() : 0;
  if (team < 1 || !_progress) {
    ClearSelection();
    return;
  }
  const bool qualified = _progress->IsQualified();
  const bool completed = CompleteNode();
  if (!qualified && !completed)
    if (MapNode* n = GetNodeByType(VuDNodeType::Interactive))
      if (VuDBaseNode* b = Node(n)) b->UpdateProgress(ItemOf(n->LevelId()), false);
  if (qualified) {
    _progress->CreateTournamentStage(team, false);
    _progress->ProceedToPlayoff(team);
    _progress->PromoteToTournament(true);
  }
  _progress->SaveProgress();
  if (hub) hub->SetCareerMark(false, true);
  HideBubbleNow();
  ClearSelection();
  if (qualified) SetupNodes(true, false);
}

bool LoCUI::CompleteNode() {
  MapNode* node = GetNodeById(_selectedNode);
  VuDProgressNode* item = ItemOf(_selectedNode);
  if (!item || !item->Open() || item->Completed()) {
    ClearSelection();
    return false;
  }
  item->Completed(true);
  if (VuDBaseNode* b = Node(node)) b->UpdateProgress(item, false);
  DestroyWave(node);
  _soundIsPlayed = false;
  // Every level this opens gets its line drawn and its node opened, in table order.
  pw::Ref<MapNode> n(node);
  for (int id : _progress->ContinueProgress(_selectedNode)) {
    if (!n) continue;
    OpenAnimation(n.Get(), GetNodeById(id));
  }
  return true;
}

void LoCUI::BackFromRewardScreen() {
  Show();
  if (MapNode* trophy = GetNodeById(Core::VuDTrophyId); trophy && trophy->Type() == static_cast<int>(VuDNodeType::Trophy)) {
    DestroyWave(trophy);
    if (VuDBaseNode* b = Node(trophy)) b->UpdateProgress(ItemOf(trophy->LevelId()), false);
    if (!_allNodes.empty() && _allNodes.front()) focusTr = pw::Ref<pw::GameObject>(_allNodes.front()->gameObject());
  }
  if (MapNode* team = GetNodeByType(VuDNodeType::Interactive)) {
    DestroyWave(team);
    if (auto* t = dynamic_cast<VuDTeamNode*>(team)) t->ExclPointActive(true);
    AddWave(team, 2, nullptr, 1.0f);
    if (MainMenu* hub = Hub()) hub->SetCareerMark(false, true);
    TraceMap("trophy", team->LevelId(), "new_run");
  }
}

// --- lookups

MapNode* LoCUI::GetNodeByType(VuDNodeType t) const {
  const VuDDatabase* table = Database::VuD();
  if (!table) return nullptr;
  for (const auto& row : table->levels)
    if (row && row->VuDLevelType() == t)
      if (MapNode* n = GetNodeById(row->Id())) return n;
  return nullptr;
}

std::string LoCUI::VuDMatchTitle(VuDNodeType t, int n) {
  if (t != VuDNodeType::PlayoffMatch || n < 0 || n > 6) return {};
  return Vud::Get("tournament_stage" + std::to_string(n / 2), "Not Translated");
}

// --- hooks of the base

void LoCUI::SetupNodeFromItem(MapNode* node) {
  if (VuDBaseNode* b = Node(node))
    if (VuDProgressNode* item = ItemOf(node->LevelId())) b->Setup(this, item, false);
}

bool LoCUI::IsReplaySelected() const {
  VuDProgressNode* item = ItemOf(_selectedNode);
  if (!item) return false;
  if (item->Completed()) return true;
  auto* m = dynamic_cast<VuDMatchProgressNode*>(item);
  return m && m->WasPlayed();
}

void LoCUI::StartSelectedGame() {
  GameInfo* info = GameInfo::Instance();
  MainMenu* hub = Hub();
  if (!info) return;
  if (_selectedNodeType == static_cast<int>(VuDNodeType::NormalMode)) {
    info->SetVuDGame(_selectedNode);
    if (hub) hub->PlayPratciseClicked(false);
    return;
  }
  const int team = hub ? hub->SelectedVuDTeamID() : 0;
  auto* m = dynamic_cast<VuDMatchProgressNode*>(ItemOf(_selectedNode));
  if (team <= 0 || !m || m->EnemyTeamId() <= 0) return;
  auto* node = dynamic_cast<VuDMatchNode*>(GetNodeById(m->LevelId()));
  if (!node || node->Type() != _selectedNodeType) {
    info->SetVuDGame(_selectedNode);
    return;
  }
  const int n = node->Num();
  info->SetVuDGame(_selectedNode, std::clamp(n, 0, 6));
  if (n < 0) return;
  // First legs and the final at home, second legs away.
  const bool home = n % 2 == 0;
  const int homeId = home ? team : m->EnemyTeamId(), awayId = home ? m->EnemyTeamId() : team;
  info->SetHomeTeamId(homeId, home, KitType::Home);
  info->SetAwayTeamId(awayId, !home, KitType::Away);
  const VuDDefinition* def = Level(_selectedNode);
  if (hub)
    hub->ShowMatchPreview(GameType::VuD, homeId, awayId, VuDMatchTitle(static_cast<VuDNodeType>(_selectedNodeType), n),
                          def ? def->StadiumId() : 0);
}

bool LoCUI::TakeFirstMatchOpening() {
  VuDMatchProgressNode* first = _progress && _progress->Save() ? _progress->Save()->FirstMatch() : nullptr;
  if (!first || !first->Open() || first->Seen() || !_progress->CanQualify()) return false;
  first->Seen(true);
  _firstMatchUnlock = true;
  _blockAnimation = true;
  _progress->SaveProgress();
  return true;
}

bool LoCUI::AllStarsCollected() const { return _progress && _progress->TotalStars() >= _progress->MaxStars(); }

// --- the layout from the progress

void LoCUI::SetupNodes(bool focus, bool instantFocus) {
  if (_allNodes.empty() || _matchNodes.empty() || _matchParents.empty() || !_progress || !_progress->Save()) return;
  GameInfo* info = GameInfo::Instance();
  int animLevelId = -1;
  if (info && info->GameType() == GameType::VuD && (info->CareerAnim() || info->VuDNodeUpdate())) {
    animLevelId = info->PratciseId();
    info->SetCareerAnim(false);
  }
  focusTr = nullptr;
  const int matchLostID = info && info->IsMatchLost() ? info->PratciseId() : 0;
  SubSetupNodes(false, animLevelId, 0, true, info && info->VuDNodeUpdate());
  SubSetupNodes(true, animLevelId, matchLostID, false, false);
  if (focus) {
    if (!focusTr && _allNodes.front()) focusTr = pw::Ref<pw::GameObject>(_allNodes.front()->gameObject());
    if (instantFocus) ScrollInstantFocus();
    else if (focusTr) SetScrolling(&focusTr->transform(), true, false);
  }
  _setupDone = true;
  UpdateTexts();
  UpdateParallax();
  TraceMap("setup", animLevelId, matchLostID > 0 ? "lost " + std::to_string(matchLostID) : "layout");
}

void LoCUI::SubSetupNodes(bool matches, int animLevelId, int matchLostID, bool wavesEverywhere, bool nodeUpdate) {
  std::vector<VuDProgressNode*> items;
  if (matches)
    for (VuDMatchProgressNode* m : _progress->Save()->Matches()) items.push_back(m);
  else
    items = _progress->Save()->Items();
  std::vector<pw::Ref<MapNode>>& nodes = matches ? _matchNodes : _allNodes;
  GameInfo* info = GameInfo::Instance();
  const bool g = wavesEverywhere && _progress->OpenButCantQualify();
  VuDNodeType animatedType = VuDNodeType::Unknown;
  const int len = static_cast<int>(nodes.size());
  for (int m = 0; m < static_cast<int>(items.size()) && m < len; ++m) {
    VuDBaseNode* node = Node(nodes[static_cast<size_t>(m)].Get());
    if (!node) break;
    VuDProgressNode* item = items[static_cast<size_t>(m)];
    auto* match = dynamic_cast<VuDMatchNode*>(node);
    auto* meter = dynamic_cast<VuDFinalNode*>(node);
    if (match) match->SetNum(m);
    // 2. The first visit: the team pick bursts open.
    if (m == 0 && item->Open() && !item->Seen()) {
      _blockAnimation = true;
      _keepLocked = true;
      if (dynamic_cast<VuDTeamNode*>(node)) {
        StartRoutine(ExplosionAnim(node));
        focusTr = pw::Ref<pw::GameObject>(node->gameObject());
        item->Seen(true);
        _progress->SaveProgress();
      }
    }
    // 3. Set-up.
    if (meter) meter->Setup(this, item, animatedType == VuDNodeType::NormalMode);
    else if (matches && m == 0) node->Setup(this, item, _firstMatchUnlock);
    else node->Setup(this, item, _keepLocked);
    const bool isAnimated = node->LevelId() == animLevelId;
    // 4. Focus.
    if (!meter && !focusTr) {
      if (g && node->NodeType() == VuDNodeType::NormalMode && !isAnimated && item->Open() && item->Completed() &&
          item->NumStars() <= 2)
        focusTr = pw::Ref<pw::GameObject>(node->gameObject());
      else if (!g && !nodeUpdate && !_keepLocked && !isAnimated && item->Open() && !item->Completed())
        focusTr = pw::Ref<pw::GameObject>(node->gameObject());
    }
    // 5. The line to the following node.
    int next = -2;  // none; -1 the meter
    if (m == 0) {
      // The team pick's line comes from the layout: drawn passed once the pick is done.
      if (pw::ui::RectTransform* line = node->Line())
        if (auto* img = line->GetComponent<pw::ui::Image>()) {
          img->SetSprite(lineSprites[item->Completed() ? 0 : 1]);
          img->SetColor(item->Completed() ? pw::Color::White() : pw::Color(1, 1, 1, 0));
        }
    }
    // The first leg opens the second like every other leg; only the team pick's line is the
    // layout's.
    if ((m > 0 || matches) && m < len - 1 && nodes[static_cast<size_t>(m + 1)]) {
      MapNode* following = nodes[static_cast<size_t>(m + 1)].Get();
      if (dynamic_cast<VuDFinalNode*>(following)) {
        next = -1;
        if (isAnimated && info) info->SetVuDNodeUpdate(true);
      } else {
        next = m + 1;
        if (node->NodeType() != VuDNodeType::PlayoffMatch && linePrefab && linesParent) {
          if (pw::ui::RectTransform* line = linePrefab(linesParent.Get())) {
            PlaceAt(line->gameObject(), node->transform().position());
            auto* img = line->GetComponent<pw::ui::Image>();
            const bool passed = item->Completed() && (!isAnimated || nodeUpdate);
            if (img) {
              img->SetSprite(lineSprites[passed ? 0 : 1]);
              img->SetColor(passed ? pw::Color::White() : pw::Color(1, 1, 1, 0));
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
          }
        }
      }
    }
    // 6. A fresh wave each layout.
    DestroyWave(node);
    // 7. The fail bubble on a lost leg (not the final's).
    if (node->NodeType() == VuDNodeType::PlayoffMatch && node->LevelId() != 15 && node->LevelId() == matchLostID) {
      if (Bublinka* b = bublinka.Get()) b->FailAnchorPosition(node->transform().position().x);
      StartRoutine(ShowBublinkaOnShow());
    }
    // 8. Waves on the nodes that invite play.
    if (!meter && item->Open() && !_keepLocked && !_firstMatchUnlock) {
      const bool missingStars = item->Completed() && g && node->NodeType() != VuDNodeType::Interactive && item->NumStars() <= 2;
      if (!item->Completed() || missingStars) AddWaveToNode(node);
    }
    // 9. The team pick invites a new run after a claimed trophy.
    if (auto* teamNode = dynamic_cast<VuDTeamNode*>(node)) {
      if (_progress->TrophyIsClaimed()) {
        DestroyWave(node);
        teamNode->ExclPointActive(true);
        AddWave(node, 2, nullptr, 1.0f);
      } else {
        teamNode->ExclPointActive(false);
      }
    }
    // 10.
    if (!meter) _keepLocked = false;
    // 11. The animated node of a return.
    if (isAnimated) {
      _blockAnimation = true;
      animatedType = node->NodeType();
      focusTr = pw::Ref<pw::GameObject>(node->gameObject());
      node->SetupStarsAnimation(info ? info->OldStars() : 0, item->NumStars());
      if (next == -1 || nodeUpdate) {
        StartRoutine(UpdateNodeStarsAnim(node));
        if (next == -1 && info && info->OldStars() == 0) _keepLocked = true;
      } else if (next >= 0) {
        OpenAnimation(node, nodes[static_cast<size_t>(next)].Get());
        _keepLocked = true;
      }
    }
    // 12.
    if (matches && m == 0) _firstMatchUnlock = false;
  }
}
