/*
 * Runs the cup maps' shared screen, with the Map traits supplying each map's types, table and hub
 * calls. SetupProgress loads or creates the progress, and SetupNodes lays out the path row and
 * then the match row from it. A tap goes through TakeNodeTap, the derived screen and
 * FinishNodeTap; PlayClicked then acts on the stored _selectedNode and _selectedNodeType. Team
 * picks and trophy claims change the progress, save it and refresh the nodes. Flags such as
 * _keepLocked and _firstMatchUnlock carry a pending opening into the layout, so the order of nodes
 * and rows matters.
 */
#include "game/ui/maps/CupMapScreen.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/match/GameInfo.h"
#include "game/practice/Bublinka.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/services/AudioManager.h"
#include "game/ui/maps/CopaFinalNode2.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaTeamNode.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/maps/VuDFinalNode.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDTeamNode.h"
#include "game/ui/shell/MainMenu.h"

namespace {
MainMenu* Hub() { return MainMenu::Instance(); }
pw::Ref<pw::GameObject> Focus(MapNode* n) { return pw::Ref<pw::GameObject>(n ? n->gameObject() : nullptr); }
}  // namespace

void MapClickSound() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

// The cast is unchecked: it holds because the traits name as Screen the very class that derives
// from this template with the same traits.
template <class Map>
typename Map::Screen* CupMapScreen<Map>::Self() {
  return static_cast<typename Map::Screen*>(this);
}

// Gives null for a null node or one of another kind, which callers use as their type test.
template <class Map>
typename CupMapScreen<Map>::BaseNode* CupMapScreen<Map>::Node(MapNode* n) const {
  return dynamic_cast<BaseNode*>(n);
}

// The item stays null when there is no progress, so callers test just the pointer.
template <class Map>
typename CupMapScreen<Map>::Item* CupMapScreen<Map>::ItemOf(int levelId) const {
  Item* item = nullptr;
  if (_progress) _progress->GetProgressById(levelId, item);
  return item;
}

// --- the hub

template <class Map>
void CupMapScreen<Map>::SetupProgress(std::shared_ptr<ProgressType> p) {
  // The old selection refers to the previous progress, so it is dropped before the new one takes
  // its place.
  ClearSelection();
  _progress = p ? std::move(p) : std::make_shared<ProgressType>();
  if (MapScrollRect* s = scrollMain.Get()) s->SetParent(this);
  // A file that does not load is set aside by the store before the fresh one is saved over it.
  if (!_progress->LoadProgress(false)) {
    _progress->Create();
    _progress->SaveProgress();
  }
  if (GameWindow* info = LevelPanel()) info->Hide();
  SetupNodes(true, true);
}

template <class Map>
void CupMapScreen<Map>::UpdateTexts() {
  // The match row also holds the trophy; the cast and the type test leave it out.
  for (const auto& n : _matchNodes)
    if (auto* m = dynamic_cast<typename Map::MatchNode*>(n.Get()); m && rules.IsMatch(m->Type())) m->UpdateName();
}

template <class Map>
void CupMapScreen<Map>::DialogHideCallback() {
  if (MainMenu* hub = Hub())
    if (ConfirmWindow* c = hub->confirmWindow.Get()) c->Hide();
}

// --- taps and the panel

template <class Map>
bool CupMapScreen<Map>::TakeNodeTap(MapNode* node, pw::ui::PointerEventData* eventData) {
  // The scroll view is told of the click before the checks below, so even a tap refused by blocked
  // buttons is marked. Taps made by code pass no event data and skip this.
  if (eventData && !opened && scrollMain) scrollMain->isClick = true;
  if (_blockButtons || opening) return false;
  HideBubbleNow();
  if (!node || node->LevelId() <= 0) return false;
  // A second tap on the selected node counts as a tap on the scroll view and does not select it
  // again.
  if (node->Type() == _selectedNodeType && node->LevelId() == _selectedNode) {
    ScrollViewClicked();
    return false;
  }
  return true;
}

// Expects the caller to have stored the new selection, because the trace reads _selectedNode. The
// node's wave is dimmed to 0.4 while its panel is open.
template <class Map>
void CupMapScreen<Map>::FinishNodeTap(MapNode* node, pw::ui::PointerEventData* eventData) {
  if (pw::GameObject* w = node->OpenParticles()) SetWaveAlpha(w, 0.4f, true);
  OpenPanel();
  SetScrolling(&node->transform(), false, false);
  TraceMap("select", _selectedNode, eventData ? "tap" : "routine");
}

template <class Map>
void CupMapScreen<Map>::PlayClicked() {
  const typename Map::Definition* def = _selectedNode >= 1 ? Map::Level(_selectedNode) : nullptr;
  // The table must agree with the type stored at the tap; a missing selection or a mismatch ends
  // here without a click sound.
  if (!def || static_cast<int>(Map::TypeOf(*def)) != _selectedNodeType) return;
  Item* item = ItemOf(_selectedNode);
  const PratciseDatabase* practices = Database::Pratcises();
  const NodeType type = Map::TypeOf(*def);
  if (type == NodeType::NormalMode) {
    // The level must name an existing practice and be open. _playClicked keeps a second press from
    // starting the coroutine again.
    if (def->Type() != LevelChallengeType::Unknown && def->PratciseId() >= 1 && practices &&
        practices->GetPratciseById(def->PratciseId()) && item && item->Open() && !_playClicked)
      StartRoutine(Play_Coroutine());
  } else if (type == NodeType::Interactive) {
    if (item && item->Open()) {
      MainMenu* hub = Hub();
      ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr;
      // A new team after qualifying starts the competition over, so the player is asked first.
      // Before that, or without a confirm window, the team picker opens directly.
      if (_progress->IsQualified() && confirm) {
        confirm->Show();
        confirm->Setup(this, Map::TeamContext);
      } else {
        ProceedSelectTeam();
      }
    }
  } else if (rules.IsMatch(static_cast<int>(type))) {
    if (def->MatchId() >= 1 && practices && practices->GetPratciseMatchById(def->MatchId()) && item && item->Open() &&
        !_playClicked)
      StartRoutine(Play_Coroutine());
  } else if (type == NodeType::Trophy) {
    ClaimSelectedTrophy(item);
  }
  MapClickSound();
}

template <class Map>
void CupMapScreen<Map>::ClaimSelectedTrophy(Item* item) {
  const TrophyDatabase* trophies = Database::Trophies();
  const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByCareerId(_selectedNode, Map::Game) : nullptr;
  // A completed trophy stops here, so the claim and its reward screen cannot be repeated.
  if (!trophy || !item || !item->Open() || item->Completed()) return;
  MainMenu* hub = Hub();
  std::shared_ptr<CareerProgress> career = hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics) : nullptr;
  // Stands in when the hub has no career progress, since ClaimTrophy needs an object to work on;
  // what it writes there is dropped.
  CareerProgress none;
  // Completes the slot, saves, and completes the trophy's career node.
  _progress->ClaimTrophy(career ? *career : none);
  TraceMap("trophy", _selectedNode, "claim");
  CloseLevelInfo();
  if (hub) {
    hub->SetTrophyMark(true);
    hub->SetCareerMark(false, true);
    // The reward screen may call back after this screen is gone, so the callback holds a reference
    // it can test instead of a bare this.
    pw::Ref<MapScreen> self(this);
    hub->RewardScreen(trophy->ID(), [self] {
      if (self) self->Hide();
    });
  }
  if (career) career->SaveProgress();
}

template <class Map>
void CupMapScreen<Map>::ProceedSelectTeam() {
  DeselectNodeParticles();
  if (GameWindow* info = LevelPanel()) info->Hide();
  LevelInfoDefault();
  TraceMap("select", _selectedNode, "team_pick");
  // The hub hides this screen and opens the team picker; the selection stays for
  // UpdateSelectedTeam.
  if (MainMenu* hub = Hub()) Map::OpenTeamPicker(*hub);
}

// Completes the selected node and opens what follows it. Returns false, with the selection
// cleared, when the item is missing, locked or already completed; a repeated team pick takes that
// way.
template <class Map>
bool CupMapScreen<Map>::CompleteNode() {
  MapNode* node = GetNodeById(_selectedNode);
  Item* item = ItemOf(_selectedNode);
  if (!item || !item->Open() || item->Completed()) {
    ClearSelection();
    return false;
  }
  // Set before UpdateProgress, which reads it: the team node shows the flag for a completed item.
  item->Completed(true);
  if (BaseNode* b = Node(node)) b->UpdateProgress(item, false);
  DestroyWave(node);
  _soundIsPlayed = false;
  // Draining the sequence opens the levels that follow, in table order; each gets its line
  // and opening.
  pw::Ref<MapNode> n(node);
  for (int id : _progress->ContinueProgress(_selectedNode))
    if (n) OpenAnimation(n.Get(), GetNodeById(id));
  return true;
}

template <class Map>
void CupMapScreen<Map>::UpdateSelectedTeam() {
  MainMenu* hub = Hub();
  const int team = hub ? Map::SelectedTeam(*hub) : 0;
  if (team < 1 || !_progress) {
    ClearSelection();
    return;
  }
  // Read before the progress is changed below, so it describes the run the player had when
  // picking.
  const bool qualified = _progress->IsQualified();
  const bool completed = CompleteNode();
  // Picking another team before qualifying completes nothing, so CompleteNode has left the node
  // alone; it is refreshed here to show the new flag.
  if (!qualified && !completed)
    if (MapNode* n = GetNodeByType(NodeType::Interactive))
      if (BaseNode* b = Node(n)) b->UpdateProgress(ItemOf(n->LevelId()), false);
  NewTeam(team, qualified, completed);
  _progress->SaveProgress();
  if (hub) hub->SetCareerMark(false, true);
  HideBubbleNow();
  // Cleared this late because CompleteNode works on the selected node.
  ClearSelection();
  // For a qualified player the matches have been created anew, so both rows are laid out again,
  // this time scrolling to the focus instead of jumping.
  if (qualified) SetupNodes(true, false);
}

template <class Map>
MapNode* CupMapScreen<Map>::ReturnFromReward() {
  // The claim had the reward screen hide this map, so it is shown again first.
  Show();
  if (MapNode* trophy = GetNodeById(Map::TrophyId); trophy && trophy->Type() == static_cast<int>(NodeType::Trophy)) {
    DestroyWave(trophy);
    if (BaseNode* b = Node(trophy)) b->UpdateProgress(ItemOf(trophy->LevelId()), false);
    if (!_allNodes.empty() && _allNodes.front()) focusTr = Focus(_allNodes.front().Get());
  }
  MapNode* team = GetNodeByType(NodeType::Interactive);
  if (team) {
    // The old wave goes before the new one is added, so that two do not lie on the same node.
    DestroyWave(team);
    if (auto* t = dynamic_cast<typename Map::TeamNode*>(team)) t->ExclPointActive(true);
    AddWave(team, 2, nullptr, 1.0f);
    if (MainMenu* hub = Hub()) hub->SetCareerMark(false, true);
  }
  return team;
}

// --- starting a game

template <class Map>
typename Map::MatchNode* CupMapScreen<Map>::SelectedMatch(int& team, typename Map::MatchItem*& slot) {
  // Returns a node just for a match that is ready to start, with team and slot filled in. A
  // practice is started right here and gives null, as do a missing game info, team, slot or
  // opponent. If the placed node does not fit the selection, the game is set but null is still
  // returned.
  GameInfo* info = GameInfo::Instance();
  MainMenu* hub = Hub();
  if (!info) return nullptr;
  if (_selectedNodeType == static_cast<int>(NodeType::NormalMode)) {
    Map::SetGame(*info, _selectedNode);
    if (hub) hub->PlayPratciseClicked(false);
    return nullptr;
  }
  team = hub ? Map::SelectedTeam(*hub) : 0;
  slot = dynamic_cast<typename Map::MatchItem*>(ItemOf(_selectedNode));
  if (team <= 0 || !slot || slot->EnemyTeamId() <= 0) return nullptr;
  auto* node = dynamic_cast<typename Map::MatchNode*>(GetNodeById(slot->LevelId()));
  if (!node || node->Type() != _selectedNodeType) {
    Map::SetGame(*info, _selectedNode);
    return nullptr;
  }
  return node;
}

// --- lookups

template <class Map>
MapNode* CupMapScreen<Map>::GetNodeByType(NodeType t) const {
  const auto* table = Map::Table();
  if (!table) return nullptr;
  // Rows are tried in table order, and a row whose level has no node on the map is passed over for
  // the next of the same type.
  for (const auto& row : table->levels)
    if (row && Map::TypeOf(*row) == t)
      if (MapNode* n = GetNodeById(row->Id())) return n;
  return nullptr;
}

// --- hooks of the base

template <class Map>
void CupMapScreen<Map>::SetupNodeFromItem(MapNode* node) {
  if (BaseNode* b = Node(node))
    if (Item* item = ItemOf(node->LevelId())) b->Setup(Self(), item, false);
}

template <class Map>
bool CupMapScreen<Map>::IsReplaySelected() const {
  Item* item = ItemOf(_selectedNode);
  if (!item) return false;
  if (item->Completed()) return true;
  // A match counts as a replay once it has been played, even if it is not completed.
  auto* m = dynamic_cast<typename Map::MatchItem*>(item);
  return m && m->WasPlayed();
}

template <class Map>
bool CupMapScreen<Map>::TakeFirstMatchOpening() {
  auto* first = _progress && _progress->Save() ? _progress->Save()->FirstMatch() : nullptr;
  if (!first || !first->Open() || first->Seen() || !_progress->CanQualify()) return false;
  // Marked as seen and saved at once, so the opening is not offered again. _firstMatchUnlock makes
  // the next layout draw the first match locked, ready to be opened.
  first->Seen(true);
  _firstMatchUnlock = true;
  _blockAnimation = true;
  _progress->SaveProgress();
  return true;
}

template <class Map>
bool CupMapScreen<Map>::AllStarsCollected() const {
  return _progress && _progress->TotalStars() >= _progress->MaxStars();
}

// --- the layout from the progress

template <class Map>
void CupMapScreen<Map>::SetupNodes(bool focus, bool instantFocus) {
  // BeforeLayout is tested last because it may read the last entry of _allNodes, which must not be
  // empty by then.
  if (_allNodes.empty() || _matchNodes.empty() || !_progress || !_progress->Save() || !BeforeLayout()) return;
  GameInfo* info = GameInfo::Instance();
  const bool nodeUpdate = info && Map::NodeUpdate(*info);
  // Stays -1 when no result is waiting, which means no node to animate. Clearing the career flag
  // keeps a later layout from playing the same result again.
  int animLevelId = -1;
  if (info && info->GameType() == Map::Game && (info->CareerAnim() || nodeUpdate)) {
    animLevelId = info->PratciseId();
    info->SetCareerAnim(false);
  }
  focusTr = nullptr;
  const int matchLostID = info && info->IsMatchLost() ? info->PratciseId() : 0;
  // The path goes first: a focus found there keeps the match row from choosing its own, unless a
  // match is animated, and a lock raised by the last practice passes over the meter to the first
  // match.
  SubSetupNodes(false, animLevelId, 0, true, nodeUpdate);
  SubSetupNodes(true, animLevelId, matchLostID, false, false);
  if (focus) {
    if (!focusTr && _allNodes.front()) focusTr = Focus(_allNodes.front().Get());
    if (instantFocus) ScrollInstantFocus();
    else if (focusTr) SetScrolling(&focusTr->transform(), true, false);
  }
  _setupDone = true;
  // Names are refreshed after the rows are laid out, when the matches have received their numbers.
  UpdateTexts();
  UpdateParallax();
  TraceMap("setup", animLevelId, matchLostID > 0 ? "lost " + std::to_string(matchLostID) : "layout");
}

template <class Map>
void CupMapScreen<Map>::SubSetupNodes(bool matches, int animLevelId, int matchLostID, bool wavesEverywhere, bool nodeUpdate) {
  std::vector<Item*> items;
  if (matches)
    for (auto* m : _progress->Save()->Matches()) items.push_back(m);
  else
    items = _progress->Save()->Items();
  std::vector<pw::Ref<MapNode>>& nodes = matches ? _matchNodes : _allNodes;
  GameInfo* info = GameInfo::Instance();
  // The repair flag: the meter is open but the stars are too few; completed practices that can
  // still earn stars invite play again.
  const bool repair = wavesEverywhere && _progress->OpenButCantQualify();
  NodeType animatedType = NodeType::Unknown;
  const int len = static_cast<int>(nodes.size());
  for (int i = 0; i < static_cast<int>(items.size()) && i < len; ++i) {
    BaseNode* node = Node(nodes[static_cast<size_t>(i)].Get());
    // Items and nodes are paired by index, so a foreign or missing node ends the row; skipping it
    // would shift no index but would leave a gap in the path.
    if (!node) break;
    Item* item = items[static_cast<size_t>(i)];
    auto* meter = dynamic_cast<typename Map::Meter*>(node);
    // The index is the match number: 0 to 2 for the group, 3 to 5 for the knock-out. It is set
    // before Setup runs on the node.
    if (auto* m = dynamic_cast<typename Map::MatchNode*>(node)) m->SetNum(i);
    // The first visit: the team pick bursts open (the first match opens by its own routine).
    if (i == 0 && item->Open() && !item->Seen()) {
      _blockAnimation = true;
      _keepLocked = true;
      if (dynamic_cast<typename Map::TeamNode*>(node)) {
        StartRoutine(ExplosionAnim(node));
        focusTr = Focus(node);
        item->Seen(true);
        _progress->SaveProgress();
      }
    }
    // The first match follows _firstMatchUnlock and not _keepLocked, so it is drawn locked just
    // when TakeFirstMatchOpening has asked for its opening.
    const bool locked = !meter && (matches && i == 0 ? _firstMatchUnlock : _keepLocked);
    // The flag tells the meter that a practice earlier in this same pass is being animated;
    // animatedType therefore lives outside the loop.
    if (meter) meter->Setup(Self(), item, animatedType == NodeType::NormalMode);
    else node->Setup(Self(), item, locked);
    const bool isAnimated = node->LevelId() == animLevelId;
    const NodeType type = node->NodeType();
    // The first fitting node wins. In a repair run a completed practice with 2 stars or fewer can
    // take the focus; otherwise it goes to an open, uncompleted node. The animated node takes it
    // over further down in either case.
    if (!meter && !focusTr) {
      if (repair && type == NodeType::NormalMode && !isAnimated && item->Open() && item->Completed() && item->NumStars() <= 2)
        focusTr = Focus(node);
      else if (!(repair && Map::RepairFocusOnly) && !nodeUpdate && !_keepLocked && item->Open() && !item->Completed() &&
               !isAnimated)
        focusTr = Focus(node);
    }
    // The team pick's line may be the layout's: drawn passed once the pick is done.
    if (Map::TeamLineFromLayout && !matches && i == 0)
      if (pw::ui::RectTransform* line = node->Line())
        if (auto* img = line->GetComponent<pw::ui::Image>()) {
          img->SetSprite(lineSprites[item->Completed() ? 0 : 1]);
          img->SetColor(item->Completed() ? pw::Color::White() : pw::Color(1, 1, 1, Map::DimLineAlpha));
        }
    // The line to the following node (none to the meter, nor from a team pick whose line is
    // the layout's; a map may draw none between its matches).
    MapNode* following = i + 1 < len ? nodes[static_cast<size_t>(i + 1)].Get() : nullptr;
    if (Map::TeamLineFromLayout && !matches && i == 0) following = nullptr;
    bool nextIsMeter = false;
    if (following && dynamic_cast<typename Map::Meter*>(following)) {
      nextIsMeter = true;
      following = nullptr;
      // The local nodeUpdate has already been read, so this does not change the current pass; it
      // is left for a later layout.
      if (isAnimated && info) Map::SetNodeUpdate(*info, true);
    } else if (following && (!matches || Map::MatchLines) && linePrefab && linesParent) {
      if (pw::ui::RectTransform* line = linePrefab(linesParent.Get())) {
        PlaceAt(line->gameObject(), node->transform().position());
        // The line after an animated node is still drawn dim although the item is completed,
        // because the passage is about to be shown; with nodeUpdate set it is drawn as passed
        // straight away.
        const bool passed = item->Completed() && (!isAnimated || nodeUpdate);
        if (auto* img = line->GetComponent<pw::ui::Image>()) {
          img->SetSprite(lineSprites[passed ? 0 : 1]);
          img->SetColor(passed ? pw::Color::White() : pw::Color(1, 1, 1, Map::DimLineAlpha));
        }
        // From this node's holder to the next one's, in the holders' parent space.
        const pw::Vector3 a = node->transform().parent() ? node->transform().parent()->localPosition() : pw::Vector3(0);
        const pw::Vector3 b = following->transform().parent() ? following->transform().parent()->localPosition() : pw::Vector3(0);
        const float dx = b.x - a.x, dy = b.y - a.y;
        // For holders at (0, 0) and (300, 400) the line becomes 500 long and 10 thick, turned by
        // about 53 degrees.
        line->SetSizeDelta({std::hypot(dx, dy), 10});
        line->transform().SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * pw::Mathf::Rad2Deg});
        line->gameObject()->SetActive(true);
        // Each layout makes new lines, so the node's old one is destroyed before its reference is
        // replaced; otherwise lines would pile up.
        if (pw::ui::RectTransform* old = node->Line()) pw::Destroy(old->gameObject());
        node->SetLine(line);
      }
    }
    // Waves are rebuilt on each layout; removing the old one first keeps them from stacking and
    // clears it from a node that no longer invites play.
    DestroyWave(node);
    // The lost-match bubble (not after the final).
    if (rules.IsMatch(static_cast<int>(type)) && node->LevelId() != Map::FinalLevel && node->LevelId() == matchLostID) {
      if (Bublinka* b = bublinka.Get()) b->FailAnchorPosition(node->transform().position().x);
      StartRoutine(ShowBublinkaOnShow(node->LevelId()));
    }
    // Waves on the nodes that invite play; a node shown locked for its opening gets them then.
    if (!meter && item->Open() && !_keepLocked && !locked && !_firstMatchUnlock) {
      const bool missingStars = item->Completed() && repair && type != NodeType::Interactive && item->NumStars() <= 2;
      if (!item->Completed() || missingStars) AddWaveToNode(node);
    }
    // After the cup is won the team pick invites a new run.
    if (auto* teamNode = dynamic_cast<typename Map::TeamNode*>(node)) {
      if (_progress->TrophyIsClaimed()) {
        DestroyWave(node);
        teamNode->ExclPointActive(true);
        AddWave(node, 2, nullptr, 1.0f);
      } else {
        teamNode->ExclPointActive(false);
      }
    }
    // A lock meant for the following node covers exactly one node (the meter does not use it).
    if (!meter) _keepLocked = false;
    if (isAnimated) {
      _blockAnimation = true;
      animatedType = type;
      focusTr = Focus(node);
      const int oldStars = info ? info->OldStars() : 0;
      // Setup has already painted the new star count, so this goes back to the old one for the new
      // stars to fly in.
      node->SetupStarsAnimation(oldStars, item->NumStars());
      if (nextIsMeter || nodeUpdate) {
        StartRoutine(UpdateNodeStarsAnim(node));
        // With 0 old stars this is the first time the last practice is completed. The lock
        // outlasts the meter, so the first match gets no wave and no focus in this layout.
        if (nextIsMeter && oldStars == 0) _keepLocked = true;
      } else if (following) {
        // OpenAnimation shows the next node opening, so the lock has the next turn of the loop
        // draw it closed first.
        OpenAnimation(node, following);
        _keepLocked = true;
      }
    }
    // The request to hold the first match closed lasts for one layout; leaving it set would lock
    // that match again next time.
    if (matches && i == 0) _firstMatchUnlock = false;
  }
}

// The member definitions live in this file, so each map needs its instantiation here, with the
// headers of its node, progress and screen types included above.
template class CupMapScreen<ZeriMapTraits>;
template class CupMapScreen<VuDMapTraits>;
