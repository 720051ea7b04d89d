/*
 * Builds and runs the career map: SetAllCells turns database rows and saved progress into nodes,
 * lines and effects, and UpdateMap moves the panel, the scroll and the marker each frame. A click
 * goes through NodeClicked, which selects a node and slides the panel in; PlayClicked then starts
 * a practice, opens the club picker or claims a reward. Finishing a node leads through
 * OpenFollowUps to one CareerLineAnim routine per line. The parts share _progress,
 * _selectedPratcise (-1 for none) and the opened, opening and timer trio. Nodes must be added with
 * AddNode before Setup, since Setup works on that list.
 */
#include "game/ui/maps/Career.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CareerDatabase.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "engine/storage/Prefs.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapLayout.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/GameInfo.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/Leveling.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/AudioManager.h"
#include "game/ui/maps/CareerDetailWindow.h"
#include "game/ui/maps/CareerNode.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/PracticeImageArt.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Null when the map runs without the menu, so every use here tests it first.
MainMenu* Hub() { return MainMenu::Instance(); }

// Ids start at 1. Zero and the -1 that stands for "nothing selected" give null, so callers can
// pass _selectedPratcise without testing it.
const CareerDefinition* Row(int id) {
  CareerDatabase* db = Database::Career();
  return db && id > 0 ? db->GetLevelDataById(id) : nullptr;
}

// Null means no progress or no entry for the id. Callers look at the pointer, so the bool of
// GetProgressById is dropped.
std::shared_ptr<CareerProgressNode> Entry(const std::shared_ptr<CareerProgress>& p, int id) {
  std::shared_ptr<CareerProgressNode> e;
  if (p) (void)p->GetProgressById(id, e);
  return e;
}

// The state of a node that waits for the player: the focus search, the open effects and the choice
// of the first focus all use this one test.
bool OpenUnfinished(const std::shared_ptr<CareerProgressNode>& e) { return e && e->Open() && !e->Completed(); }

void SetLineLook(pw::ui::RectTransform* line, const pw::ui::SpritePtr& sprite, pw::Color c) {
  if (!line) return;
  if (auto* img = line->GetComponent<pw::ui::Image>()) {
    img->SetSprite(sprite);
    img->SetColor(c);
  }
}

void SetEffectColour(pw::GameObject* effect, float alpha, bool restart) { MapScreen::SetWaveAlpha(effect, alpha, restart); }

// One index serves both activeNodePrefabs and selectors, so the two arrays must keep the same
// order. Practice nodes and unknown types share slot 0.
int EffectIndex(CareerNodeType t) {
  switch (t) {
    case CareerNodeType::Reward: return 2;
    case CareerNodeType::Special: return 1;
    case CareerNodeType::Interactive: return 3;
    default: return 0;
  }
}

// Effects sit on their node: their parent and the nodes' parent share one origin on the map.
void PlaceOn(pw::GameObject* obj, CareerNode* node, float up = 0.0f) {
  // A UI object is anchored to the centre of its parent so that the node's local position can be
  // used as its anchored position. Anything else takes the local position directly, with z set to
  // 0.
  const pw::Vector3 at = node->transform().localPosition();
  if (auto* rt = obj->GetComponent<pw::ui::RectTransform>()) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition({at.x, at.y + up});
  } else {
    obj->transform().SetLocalPosition({at.x, at.y + up, 0});
  }
}

// Gives 0 without a trophy database or trophy. Rows have ids above 0, so a comparison with that 0
// matches no node that has a row.
int LastTrophyCareerId() {
  if (TrophyDatabase* t = Database::Trophies())
    if (const auto* tr = t->GetTrophyById(Core::LastBasicsTrophyId)) return tr->CareerId();
  return 0;
}
}  // namespace

Career::Career() : MapScreen(GameModeType::Career_Basics) {
  rules.map = "career";
  rules.gameType = GameType::Pratcise;
  // FocusClicked searches the types in this order, so an open reward is offered before an open
  // practice.
  priorityList = {CareerNodeType::Reward, CareerNodeType::Interactive, CareerNodeType::Pratcise, CareerNodeType::Special};
}

void Career::Start() {
  MapScreen::Start();
  // Started alone (no menu): the map builds itself from the saved career.
  if (!Hub() && !_progress) Setup(nullptr, false);
}

void Career::OnEnable() {
  MapScreen::OnEnable();
  // Labels hold text in the current language and must be rebuilt when it changes. The callback
  // captures this, which is why OnDisable drops the subscription.
  _language = Vud::LanguageChanged().Subscribe([this] {
    for (const auto& n : _careerNodes)
      if (n) n->UpdateLabel(true);
  });
}

void Career::OnDisable() {
  _language.Reset();
  MapScreen::OnDisable();
}

void Career::PreSetup() { MapScreen::PreSetup(); }

void Career::SetupMode() {
  MapScreen::SetupMode();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : Hub()) hub->SetupCareerBasics(this);
}

// --- set-up and the map

void Career::Setup(std::shared_ptr<CareerProgress> progress, bool blockAnim) {
  // Set before SetAllCells, because that call may start line routines and they wait on this flag.
  _blockAnimation = blockAnim;
  openNodesParticles.clear();
  if (scrollMain) scrollMain->SetParent(this);
  SetAllCells(std::move(progress));
  // Markers start at scale 0 and stay invisible until UpdateMap gives the active one its pulsing
  // scale.
  for (auto& s : selectors)
    if (s) s->transform().SetLocalScale({0, 0, 0});
  // FocusIconRotate never ends, so a second Setup must not start another one.
  if (!_focusRoutine) {
    _focusRoutine = true;
    StartRoutine(FocusIconRotate());
  }
}

// Rebuilds the whole map from the given progress, or from a fresh object filled from the save when
// it is null. Selection and panel are reset first, as both refer to the old state.
void Career::SetAllCells(std::shared_ptr<CareerProgress> progress) {
  _selectedPratcise = -1;
  ForceCloseDescription();
  _progress = progress ? std::move(progress) : std::make_shared<CareerProgress>();
  if (!_leveling) _leveling = pw::Ref<Leveling>(Leveling::Instance());
  bool changed = false;
  // With nothing to load, the career begins with node 1 open and not completed.
  if (!_progress->LoadProgress(false)) {
    _progress->SetProgress(1, std::make_shared<CareerProgressNode>(true, false));
    changed = true;
  }
  GameInfo* info = GameInfo::Instance();
  // The id of the game just played, or 0 after any other kind of game. It is compared with career
  // node ids below, and PlayClicked does hand SetPratciseGame the row's id, not the id of the
  // practice.
  const int played = info && info->GameType() == GameType::Pratcise ? info->PratciseId() : 0;
  const bool careerAnim = info && info->CareerAnim();

  for (const auto& p : openNodesParticles)
    if (p) pw::Destroy(p.Get());
  openNodesParticles.clear();
  _soundIsPlayed = false;
  CareerNode* target = nullptr;
  CareerNodeType targetType = CareerNodeType::Unknown;
  bool firstAnim = true;
  const int lastTrophy = LastTrophyCareerId();
  int lines = 0, animated = 0;

  for (const auto& ref : _careerNodes) {
    CareerNode* node = ref.Get();
    if (!node) continue;
    const int id = node->CareerId();
    const CareerDefinition* row = Row(id);
    if (!row) continue;
    auto entry = Entry(_progress, id);
    // A node the save does not know gets a closed entry, except node 1, which starts open. The
    // changed flag gathers these additions into one save after the loop.
    if (!entry) {
      entry = std::make_shared<CareerProgressNode>(id == 1, false);
      _progress->SetProgress(id, entry);
      changed = true;
    }
    node->Setup(this, row);
    node->UpgradeProgress(entry.get(), false);
    const CareerNodeType kind = row->Type();
    // Special nodes get no lines: OpenSpecialNode opens them by the player's level, not by a
    // finished neighbour.
    if (kind != CareerNodeType::Special)
      for (int prevId : row->PreviousNodes()) {
        CareerNode* prev = GetCareerNode(prevId);
        if (!prev) {
          // A line without a start: the row names a node the map does not have.
          pw::Trace::Write("career_line", {{"node", id}, {"phase", "missing"}, {"from", prevId}});
          // The empty slot takes the place of the line, so that slot j still pairs with
          // PreviousNodes()[j] when the animation below looks up where a line starts.
          node->Lines().emplace_back();
          continue;
        }
        pw::ui::RectTransform* line = linePrefab && linesParent ? linePrefab(linesParent.Get()) : nullptr;
        if (!line) continue;
        // The line sits on its start node, is as long as the gap and is turned towards the end
        // node, so the prefab needs its pivot at the starting end. For dx 30 and dy 40 it is 50
        // long and turned by about 53 degrees.
        line->transform().SetPosition(prev->transform().position());
        const pw::Vector3 a = prev->transform().localPosition(), b = node->transform().localPosition();
        const float dx = b.x - a.x, dy = b.y - a.y;
        line->SetSizeDelta({std::sqrt(dx * dx + dy * dy), 15});
        line->transform().SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.0f / 3.14159265f});
        // Sprite 0 in full white marks a way that is open, sprite 1 at 30% alpha one that is still
        // closed.
        if (entry->Open()) SetLineLook(line, lineSprites[0], pw::Color::White());
        else SetLineLook(line, lineSprites[1], pw::Color(1, 1, 1, 0.3f));
        line->gameObject()->SetActive(true);
        node->Lines().emplace_back(line);
        ++lines;
      }
    if (kind == CareerNodeType::Reward && sparklingParticles && activeNodeParent)
      if (pw::GameObject* s = sparklingParticles(activeNodeParent.Get())) {
        PlaceOn(s, node, id == lastTrophy ? 50.0f : 25.0f);
        s->SetActive(true);
      }
    if (OpenUnfinished(entry)) {
      const auto& prevs = row->PreviousNodes();
      // True when the game just played is a direct predecessor. Only then, and only if GameInfo
      // asks for the animation, do the lines grow; otherwise the node gets its open effect at
      // once. The animated case leaves that effect to CareerLineAnim.
      const bool openedByPlayed = played > 0 && std::find(prevs.begin(), prevs.end(), played) != prevs.end();
      if (openedByPlayed && careerAnim) {
        node->UpgradeProgress(entry.get(), true);
        for (size_t j = 0; j < node->Lines().size(); ++j) {
          pw::ui::RectTransform* line = node->Lines()[j].Get();
          pw::ui::RectTransform* old = nullptr;
          if (line) {
            // A dim copy lies where the line was while the real one, already in its open look,
            // stays hidden until the routine grows it.
            old = CopyLine(line);
            SetLineLook(old, lineSprites[1], pw::Color(1, 1, 1, 0.3f));
            line->gameObject()->SetActive(false);
            SetLineLook(line, lineSprites[0], pw::Color::White());
          }
          // The view starts at the node the first line leaves from, so the player sees the line
          // set out. Later lines do not move it.
          if (firstAnim && j < prevs.size())
            if (CareerNode* from = GetCareerNode(prevs[j])) target = from;
          StartRoutine(CareerLineAnim(old, line, node, id, firstAnim, true, false));
          firstAnim = false;
          ++animated;
        }
      } else {
        if (MainMenu* hub = Hub()) hub->SetCareerMark(CareerMarkActive(0), true);
        AddOpenEffect(node);
      }
      // Picks the node to focus. The first open node is taken, a special one gives way to any
      // other type, and a reward displaces everything but an earlier reward. With an open practice
      // at node 5 and rewards at 8 and 9, the focus goes from 5 to 8 and stays there.
      const bool take = !target || (targetType == CareerNodeType::Special && kind != CareerNodeType::Special) ||
                        (kind == CareerNodeType::Reward && targetType != CareerNodeType::Reward);
      if (take) target = node, targetType = kind;
    }
    // Coming back without an animation, the view returns to the node just played. targetType is
    // left as it was, so the rule above still applies to the nodes that follow.
    if (id == played && !careerAnim) target = node;
  }
  // With nothing open and nothing just played, the last node added is shown.
  if (!target && !_careerNodes.empty()) target = _careerNodes.back().Get();
  focusTr = pw::Ref<pw::GameObject>(target ? target->gameObject() : nullptr);
  if (target) CentreNow(&target->transform());
  if (changed) (void)_progress->SaveProgress();
  pw::Trace::Write("career_map", {{"nodes", static_cast<int>(_careerNodes.size())},
                                   {"lines", lines},
                                   {"focus", target ? target->CareerId() : 0},
                                   {"animated", animated},
                                   {"saved", changed}});
}

// Tells whether the menu should mark the career: an open reward or an open special node. skipId
// applies to the rewards only, so Claim can leave out the one being collected.
bool Career::CareerMarkActive(int skipId) {
  if (!_progress) return false;
  return _progress->IsNodeOfTypeOpen(CareerNodeType::Reward, skipId, false) ||
         _progress->IsNodeOfTypeOpen(CareerNodeType::Special, 0, false);
}

pw::GameObject* Career::AddOpenEffect(CareerNode* node) {
  if (!node || !activeNodeParent) return nullptr;
  const CareerDefinition* row = node->Definition();
  // A node without a definition falls back to the practice effect. A null builder for the type
  // means the node gets no effect.
  const Builder& make = activeNodePrefabs[static_cast<size_t>(EffectIndex(row ? row->Type() : CareerNodeType::Unknown))];
  if (!make) return nullptr;
  pw::GameObject* fx = make(activeNodeParent.Get());
  if (!fx) return nullptr;
  PlaceOn(fx, node);
  if (node->CareerId() == LastTrophyCareerId())
    for (pw::ParticleSystem* ps : fx->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->startSize = 6.5f;
  fx->SetActive(true);
  // 0.4 is the resting alpha of an effect; NodeClicked raises it to 1 for the selected node and
  // Deselect brings it back.
  SetEffectColour(fx, 0.4f, false);
  // Both the node and the list refer to the effect. Claim and CompleteNode therefore take it out
  // of both when they destroy it.
  node->SetOpenParticles(fx);
  openNodesParticles.emplace_back(fx);
  return fx;
}

// The order of the calls matters: FocusClicked steps through the nodes in list order, and the last
// one is the fallback focus.
void Career::AddNode(CareerNode* node) {
  if (!node) return;
  node->parent = pw::Ref<MapScreen>(this);
  _careerNodes.emplace_back(node);
  _allNodes.emplace_back(node);
}

CareerNode* Career::GetCareerNode(int id) const {
  for (const auto& n : _careerNodes)
    if (n && n->CareerId() == id) return n.Get();
  return nullptr;
}

// Searches in the order of the database, not of the map, and passes over rows for which the map
// has no node.
CareerNode* Career::GetNodeByType(CareerNodeType type) const {
  CareerDatabase* db = Database::Career();
  if (!db) return nullptr;
  for (const auto& row : db->levels)
    if (row && row->Type() == type)
      if (CareerNode* n = GetCareerNode(row->Id())) return n;
  return nullptr;
}

pw::ui::SpritePtr Career::ClubFlag() const { return TeamFlag(Hub() ? Hub()->SelectedCareerTeamID() : 0); }

pw::ui::SpritePtr Career::TeamFlag(int teamId) {
  TeamDatabase* teams = Database::Teams();
  const TeamDefinition* team = teams && teamId > 0 ? teams->GetTeamById(teamId) : nullptr;
  return team ? DescriptorArt::Sprite(team->Flag()) : nullptr;
}

void Career::SetupNodeFromItem(MapNode* node) {
  // Nodes of another class are ignored. The temporary entry lives until the end of the statement,
  // long enough for the call, and the pointer is null when the node has no progress yet.
  auto* n = dynamic_cast<CareerNode*>(node);
  if (n) n->UpgradeProgress(Entry(_progress, n->CareerId()).get(), false);
}

// --- show and hide

void Career::ShowPartial() {
  for (const auto& c : canvases)
    if (c) c->SetEnabled(true);
  // The effects have a parent of their own that is switched separately from the canvases, so both
  // have to be changed together.
  if (activeNodeParent) activeNodeParent->SetActive(true);
}

void Career::HidePartial() {
  for (const auto& c : canvases)
    if (c) c->SetEnabled(false);
  if (activeNodeParent) activeNodeParent->SetActive(false);
}

void Career::Show() {
  MapScreen::Show();
  ShowPartial();
}

void Career::Hide() {
  ForceCloseDescription();
  HidePartial();
  MapScreen::Hide();
}

// --- scrolling

pw::Vector2 Career::CentredPosition(pw::Transform* target) const {
  // Finds where the content must be for the target to sit on the view's pivot, by moving the
  // content, reading the result and putting it back. With the content at (100, 0) and the target
  // at (300, -50) in the view, the wanted position is (-200, 50).
  MapScrollRect* s = scrollMain.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  // Without a view or target the content's present position is returned, so a scroll to it goes
  // nowhere.
  if (!content || !view || !target) return content ? content->anchoredPosition() : pw::Vector2(0);
  const pw::Vector2 start = content->anchoredPosition();
  const pw::Vector3 t = view->transform().InverseTransformPoint(target->position());
  content->SetAnchoredPosition({start.x - t.x, start.y - t.y});
  // Going through the normalised position keeps the result inside the map: a node near the border
  // ends up off centre rather than showing what lies beyond the edge.
  s->SetHorizontalNormalizedPosition(std::clamp(s->horizontalNormalizedPosition(), 0.0f, 1.0f));
  s->SetVerticalNormalizedPosition(std::clamp(s->verticalNormalizedPosition(), 0.0f, 1.0f));
  const pw::Vector2 out = content->anchoredPosition();
  content->SetAnchoredPosition(start);
  return out;
}

void Career::CentreNow(pw::Transform* target) {
  MapScrollRect* s = scrollMain.Get();
  if (!s || !s->content || !target) return;
  // Leftover inertia would otherwise carry the content away from the position set next.
  s->StopMovement();
  s->content->SetAnchoredPosition(CentredPosition(target));
  UpdateParallaxBoth();
}

void Career::UpdateParallaxBoth() {
  MapScrollRect* s = scrollMain.Get();
  if (!s) return;
  const float x = std::clamp(s->horizontalNormalizedPosition(), 0.0f, 1.0f);
  const float y = std::clamp(s->verticalNormalizedPosition(), 0.0f, 1.0f);
  for (const auto& p : scrollParallaxes)
    if (p) {
      p->SetHorizontalNormalizedPosition(x);
      p->SetVerticalNormalizedPosition(y);
    }
}

void Career::SetCareerScrolling(pw::Transform* target, bool focus, bool force) {
  // A running scroll is not interrupted unless forced, so a second request in the meantime is
  // dropped.
  if (scrolling && !force) return;
  MapScrollRect* s = scrollMain.Get();
  if (!s || !s->content || !target) return;
  s->StopMovement();
  scrollStartPos = s->content->anchoredPosition();
  scrollEndPos = CentredPosition(target);
  scrollTimer = 0.0f;
  scrollSpeedModifier = SelectSpeed;
  if (focus) {
    const pw::Vector2 d = scrollEndPos - scrollStartPos;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    const float screenW = s->viewRect() ? s->viewRect()->rect().width : MapLayout::Reference.x;
    // The timer runs from 0 to 1, so the speed is one over the duration. The focus scroll covers
    // two screen widths a second: one width away gives 2, or half a second. The clamp keeps the
    // trip between a quarter of a second and two seconds, however near or far the node is.
    scrollSpeedModifier = dist > 0.0f ? std::clamp(2.0f * screenW / dist, 0.5f, 4.0f) : SelectSpeed;
  }
  // Dragging would fight the scroll. UpdateMap turns it on again when the timer reaches 1, so a
  // started scroll has to run to its end there.
  if (auto* d = dragImage.Get()) d->raycastTarget = false;
  scrolling = true;
}

void Career::UpdateMap() {
  // The panel slides, the map scrolls itself, the marker pulses.
  if (opening) {
    // opening means the panel is moving in either direction, and opened says which way. The timer
    // is the share of the way to the closed place: 0 is fully open, 1 fully closed, and 0.25
    // stands a quarter of the way out.
    if (opened) {
      timer -= pw::Time::deltaTime() * SlideRate;
      if (timer <= 0.0f) {
        timer = 0.0f, opening = false;
        pw::Trace::Write("career_panel", {{"state", "open"}, {"node", _selectedPratcise}, {"x", PanelOpenX}});
      }
    } else {
      timer += pw::Time::deltaTime() * SlideRate;
      if (timer >= 1.0f) {
        timer = 1.0f, opening = false;
        pw::Trace::Write("career_panel", {{"state", "closed"}, {"node", _selectedPratcise}, {"x", PanelClosedX}});
        // The object is switched off only once it has slid out; DescriptionIsOpen therefore stays
        // true during the slide.
        if (descriptionWindowTransform) descriptionWindowTransform->gameObject()->SetActive(false);
      }
    }
    if (pw::ui::RectTransform* p = descriptionWindowTransform.Get()) {
      pw::Vector3 lp = p->transform().localPosition();
      lp.x = PanelOpenX + (PanelClosedX - PanelOpenX) * std::clamp(timer, 0.0f, 1.0f);
      p->transform().SetLocalPosition(lp);
    }
  }
  if (scrolling) {
    MapScrollRect* s = scrollMain.Get();
    // Capped at 1 so that the last step lands exactly on scrollEndPos.
    scrollTimer = std::min(1.0f, scrollTimer + pw::Time::deltaTime() * scrollSpeedModifier);
    if (s && s->content) s->content->SetAnchoredPosition(scrollStartPos + (scrollEndPos - scrollStartPos) * scrollTimer);
    if (scrollTimer >= 1.0f) {
      scrolling = false;
      if (auto* d = dragImage.Get()) d->raycastTarget = true;
    }
  }
  // Runs after the scroll step, so the background layers follow the content in the same frame.
  UpdateParallaxBoth();
  UpdateFocusHint();
  if (pw::ui::RectTransform* m = activeSelector.Get(); m && m->gameObject()->activeInHierarchy()) {
    // A triangle wave of 0.8 seconds: t climbs to 0.4 and starts over, and the scale goes from 1.6
    // to 1.8 and back. At t 0.1 and at t 0.3 it is 1.7.
    const float t = std::fmod(pw::Time::time() * 0.5f, 0.4f);
    const float s = 1.6f + (t < 0.2f ? t : 0.4f - t);
    m->transform().SetLocalScale({s, s, 1});
  }
}

pw::Routine Career::FocusIconRotate() {
  for (;;) {
    co_await pw::Seconds(pw::Random::Float(4.0f, 6.0f));
    if (focusButton && focusButton->activeInHierarchy())
      if (auto* a = focusButton->GetComponent<pw::Animator>()) a->SetTrigger("rotate");
  }
}

// Returns 0 to 4. One visible corner is enough for UpdateFocusHint to count a node as in sight,
// and a null rect counts as out of sight.
int Career::CornersOnScreen(pw::ui::RectTransform* rt) {
  if (!rt) return 0;
  const float w = static_cast<float>(pw::Screen::width()), h = static_cast<float>(pw::Screen::height());
  int n = 0;
  for (const pw::Vector3& c : rt->GetWorldCorners()) {
    const pw::Vector2 p = pw::ui::RectUtil::WorldToScreenPoint(*rt, c);
    if (p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) ++n;
  }
  return n;
}

void Career::ShowFocusHint(const char* why) {
  if (!focusBubble) return;
  int shown = 0;
  // The stored value is 0 or absent before the hint was shown, 1 once shown and 2 after
  // FocusClicked dismissed it. Any value but 0 keeps it from coming up again, even in a later
  // session.
  if (GameData::GetInt("focusBubble", shown) && shown != 0) return;
  GameData::SetInt("focusBubble", 1);
  focusBubble->gameObject()->SetActive(true);
  pw::Trace::Write("career_hint", {{"state", "shown"}, {"why", why}});
}

void Career::UpdateFocusHint() {
  // Once, when no open level is in sight: the bubble points the player at the focus button.
  if (IsHidden()) _shownFrames = 0;
  else if (_shownFrames < HintSettleFrames) ++_shownFrames;
  // Half a second after the map shows, so its first scroll to the open node has landed.
  if (!focusBubble || IsHidden() || scrolling || _shownFrames < HintSettleFrames) return;
  int shown = 0;
  if (GameData::GetInt("focusBubble", shown) && shown != 0) return;
  if (_careerNodes.empty() || !_progress) return;
  for (const auto& ref : _careerNodes) {
    CareerNode* n = ref.Get();
    if (!n || n->CareerId() <= 0) continue;
    auto e = Entry(_progress, n->CareerId());
    if (e && e->Open() && !e->Completed() && CornersOnScreen(n->gameObject()->GetComponent<pw::ui::RectTransform>()) > 0) return;
  }
  ShowFocusHint("offscreen");
}

// Steps to the next open, unfinished node. It starts behind the selected node within that node's
// type, then goes down priorityList. With ignore set it disregards the selection and searches from
// the top.
void Career::FocusClicked(bool ignore) {
  if (scrolling || _careerNodes.empty() || !_progress) return;
  if (focusBubble) {
    int shown = 0;
    if (GameData::GetInt("focusBubble", shown) && shown == 1) {
      GameData::SetInt("focusBubble", 2);
      focusBubble->gameObject()->SetActive(false);
      pw::Trace::Write("career_hint", {{"state", "dismissed"}});
    }
  }
  CareerNode* current = GetCareerNode(_selectedPratcise);
  int startRank = 0, currentIndex = -1;
  if (current && !ignore) {
    const CareerDefinition* row = current->Definition();
    auto it = std::find(priorityList.begin(), priorityList.end(), row ? row->Type() : CareerNodeType::Unknown);
    // A selected type that is not in the list gives -1, which the loop raises to 0 and so begins
    // with the first type.
    startRank = it == priorityList.end() ? -1 : static_cast<int>(it - priorityList.begin());
    for (size_t i = 0; i < _careerNodes.size(); ++i)
      if (_careerNodes[i].Get() == current) currentIndex = static_cast<int>(i);
  }
  CareerNode* taken = nullptr;
  for (int r = std::max(startRank, 0); r < static_cast<int>(priorityList.size()) && !taken; ++r) {
    for (size_t i = 0; i < _careerNodes.size() && !taken; ++i) {
      CareerNode* n = _careerNodes[i].Get();
      const CareerDefinition* row = n ? Row(n->CareerId()) : nullptr;
      if (!row || row->Type() != priorityList[static_cast<size_t>(r)] || !OpenUnfinished(Entry(_progress, n->CareerId())))
        continue;
      // With practices at places 2 and 6, a reward at 4 and place 2 selected, the first press
      // takes 6. The next finds nothing further on, calls itself with ignore set and takes the
      // reward at 4.
      const bool after = static_cast<int>(i) > currentIndex;
      if ((after && (ignore || n != current)) || (!after && ignore)) taken = n;
    }
    // Only the first type is searched from the selection onwards; the lower ones are searched from
    // the start of the list.
    currentIndex = -1;
  }
  if (taken) {
    pw::Trace::Write("career_focus", {{"node", taken->CareerId()}});
    // Reached only with ignore set, when the selected node is itself the best choice. NodeClicked
    // would treat it as a second click and close the panel, so the map just scrolls to it.
    if (taken == current) SetCareerScrolling(&taken->transform(), true, false);
    else NodeClicked(taken, nullptr);
    return;
  }
  bool anyOpen = false;
  for (const auto& n : _careerNodes)
    if (n && n->CareerId() > 0 && OpenUnfinished(Entry(_progress, n->CareerId()))) anyOpen = true;
  // The repeat runs with ignore set and that call cannot repeat again, so the recursion is one
  // level deep. When nothing is open the map goes to the last node.
  if (anyOpen && !ignore) FocusClicked(true);
  else if (CareerNode* last = _careerNodes.back().Get()) SetCareerScrolling(&last->transform(), true, false);
}

// --- selection and the panel

void Career::Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlaySoundOfType(SoundType::ButtonClick, 0);
}

float Career::PanelX() const {
  return descriptionWindowTransform ? descriptionWindowTransform->transform().localPosition().x : PanelClosedX;
}

bool Career::DescriptionIsOpen() const {
  return descriptionWindowTransform && descriptionWindowTransform->gameObject()->activeSelf();
}

void Career::DimEffect(CareerNode* node, float alpha) {
  if (node) SetEffectColour(node->OpenParticles(), alpha, true);
}

void Career::NodeClicked(MapNode* mapNode, pw::ui::PointerEventData* eventData) {
  auto* node = dynamic_cast<CareerNode*>(mapNode);
  if (eventData && !opened && scrollMain) scrollMain->isClick = true;
  // Clicks during a slide are dropped, so the selection and the direction of the panel cannot get
  // out of step.
  if (!node || node->CareerId() == 0 || _blockButtons || opening) return;
  const CareerDefinition* row = Row(node->CareerId());
  if (!row) return;
  auto entry = Entry(_progress, node->CareerId());
  const CareerNodeType kind = row->Type();
  bool isOpen = entry && entry->Open();
  bool isClaimed = false;
  if (kind == CareerNodeType::Reward) {
    isClaimed = entry && entry->Completed();
    // A collected reward counts as claimed and not as open, so the panel gets at most one of the
    // two flags.
    isOpen = isOpen && !isClaimed;
  }
  // The first click on an open special node records it as seen, then refreshes its look and the
  // menu's mark and saves.
  if (kind == CareerNodeType::Special && OpenUnfinished(entry) && !entry->Seen()) {
    entry->Seen(true);
    node->UpgradeProgress(entry.get(), false);
    if (MainMenu* hub = Hub()) hub->SetCareerMark(CareerMarkActive(0), true);
    (void)_progress->SaveProgress();
  }
  std::string title, desc;
  if (kind == CareerNodeType::Interactive) {
    title = Vud::Get("label_pickteam");
  } else {
    title = row->LocalizedTitle();
    desc = kind == CareerNodeType::Special && !isOpen ? row->LocalizedDescriptionLocked() : row->LocalizedDescription();
    if (title.empty()) title = EmptyInfo;
    if (desc.empty()) desc = EmptyInfo;
  }
  const PratciseDefinition* practice =
      Database::Pratcises() && row->PratciseId() > 0 ? Database::Pratcises()->GetPratciseById(row->PratciseId()) : nullptr;
  pw::ui::SpritePtr picture;
  if ((kind == CareerNodeType::Pratcise || kind == CareerNodeType::Special) && practice)
    picture = PracticeImageArt::Sprite(practice->Image());
  else if (kind == CareerNodeType::Interactive)
    picture = ClubFlag();
  // The old marker is hidden before activeSelector changes, as no reference to it is kept here.
  // SetDescriptionText below then moves the new one onto the node, so this has to come first.
  if (activeSelector) activeSelector->gameObject()->SetActive(false);
  activeSelector = selectors[static_cast<size_t>(EffectIndex(kind))];
  CareerDetailWindow* panel = descriptionWindow.Get();
  const PratciseMatchDefinition* match =
      practice && practice->MatchId() > 0 ? Database::Pratcises()->GetPratciseMatchById(practice->MatchId()) : nullptr;
  if (panel) {
    // Such a match has a spare opponent for the player whose own club is the usual one: with away
    // team 7, spare 12 and club 7, the panel shows 12. Without a club the match is shown without
    // flags.
    if (match && match->AwayTeam() > 0 && match->AwayTeamAlt() > 0) {
      const int club = Hub() ? Hub()->SelectedCareerTeamID() : 0;
      if (club <= 0) {
        panel->SetMatch(match->StartTime(), match->HomeScore(), match->AwayScore(), nullptr, nullptr);
      } else {
        const int opponent = match->AwayTeam() == club ? match->AwayTeamAlt() : match->AwayTeam();
        TeamDatabase* teams = Database::Teams();
        if (teams && teams->GetTeamById(club) && teams->GetTeamById(opponent))
          panel->SetMatch(match->StartTime(), match->HomeScore(), match->AwayScore(), TeamFlag(club), TeamFlag(opponent));
        else
          panel->SetType(kind);
      }
    } else {
      panel->SetType(kind);
    }
  }
  SetDescriptionText(title, desc, picture, &node->transform(), isOpen, isClaimed);
  if (!opening) {
    // A closed panel slides in from 1, and a second click on the selected node slides it out from
    // 0. For another node an open panel stays: its timer is already 0, so the next UpdateMap ends
    // the move at once.
    if (!opened) {
      if (descriptionWindowTransform) descriptionWindowTransform->gameObject()->SetActive(true);
      opened = true, timer = 1.0f;
    } else if (node->CareerId() == _selectedPratcise) {
      opened = false, timer = 0.0f;
    }
    opening = true;
  }
  if (node->CareerId() == _selectedPratcise) {
    Deselect();
    _selectedPratcise = -1;
  } else {
    // Needs the old id, so it runs before _selectedPratcise is overwritten. With nothing selected
    // GetCareerNode finds no node and DimEffect does nothing.
    DimEffect(GetCareerNode(_selectedPratcise), 0.4f);
    DimEffect(node, 1.0f);
    _selectedPratcise = node->CareerId();
    SetCareerScrolling(&node->transform(), false, false);
  }
  pw::Trace::Write("career_select", {{"node", node->CareerId()},
                                      {"kind", static_cast<int>(kind)},
                                      {"open", isOpen},
                                      {"claimed", isClaimed},
                                      {"selected", _selectedPratcise},
                                      {"panel", opened}});
  Click();
}

void Career::SetDescriptionText(const std::string& title, const std::string& desc, pw::ui::SpritePtr sprite,
                                pw::Transform* node, bool isOpen, bool isClaimed) {
  if (pw::ui::RectTransform* m = activeSelector.Get(); m && node) {
    // As a child of the node the marker moves with it, and as the first sibling it is drawn behind
    // the node's other children.
    m->transform().SetParent(node, false);
    m->SetAsFirstSibling();
    if (!m->gameObject()->activeInHierarchy()) m->gameObject()->SetActive(true);
  }
  if (CareerDetailWindow* p = descriptionWindow.Get()) p->SetDesc(title, desc, std::move(sprite), isOpen, isClaimed);
}

// Takes the node from _selectedPratcise and leaves that field alone, so callers must call it
// before they set the field to -1; the other way round the marker would stay on.
void Career::Deselect() {
  CareerNode* n = GetCareerNode(_selectedPratcise);
  if (!n) return;
  DimEffect(n, 0.4f);
  if (activeSelector) activeSelector->gameObject()->SetActive(false);
}

// Closes at once without a slide and leaves the selection to the caller. NodeClicked sets the
// timer to 1 before it opens the panel again, so the 0 here does no harm.
void Career::ForceCloseDescription() {
  timer = 0.0f, opening = false, opened = false;
  if (pw::ui::RectTransform* p = descriptionWindowTransform.Get()) {
    p->gameObject()->SetActive(false);
    pw::Vector3 lp = p->transform().localPosition();
    p->transform().SetLocalPosition({PanelClosedX, lp.y, 0});
  }
}

// Slides the panel out but keeps the node selected, whereas ScrollViewClicked also clears the
// selection.
void Career::CloseDetailWindow() {
  if (opening || !opened) return;
  opened = false, timer = 0.0f, opening = true;
}

void Career::ScrollViewClicked() {
  if (!opened || opening) return;
  opened = false, timer = 0.0f, opening = true;
  Deselect();
  _selectedPratcise = -1;
  Click();
}

void Career::BackClicked() {
  if (_blockButtons) return;
  // The first press closes the panel and only the next one leaves the map. While the panel is
  // still sliding the press has no effect.
  if (DescriptionIsOpen()) {
    ScrollViewClicked();
    return;
  }
  if (MainMenu* hub = Hub()) hub->CareerClicked(true);
}

void Career::ResetWindow() {
  Deselect();
  _selectedPratcise = -1;
}

void Career::PlayClicked() {
  const CareerDefinition* row = Row(_selectedPratcise);
  // With nothing selected the row is null and not even the click sound is played.
  if (!row) return;
  auto entry = Entry(_progress, row->Id());
  const CareerNodeType kind = row->Type();
  MainMenu* hub = Hub();
  if (kind == CareerNodeType::Pratcise || kind == CareerNodeType::Special) {
    // The lambda lets each failed check leave the practice branch with a return, while the Click
    // at the end of the method still runs.
    if (row->PratciseId() > 0 && entry && entry->Open()) [&] {
      GameInfo* info = GameInfo::Instance();
      if (info) info->ResetGame();
      PratciseDatabase* db = Database::Pratcises();
      const PratciseDefinition* practice = db ? db->GetPratciseById(row->PratciseId()) : nullptr;
      if (!practice || !info) return;
      if (practice->MatchId() > 0) {
        const PratciseMatchDefinition* m = db->GetPratciseMatchById(practice->MatchId());
        if (!m || m->AwayTeam() < 1 || m->AwayTeamAlt() == m->AwayTeam()) return;
        int home = 0;
        // Read from the saved game data, not from the menu, so it works without one. A missing
        // value counts as no club.
        if (!GameData::GetInt(Core::SelectedCareerTeamIDKey, home)) home = 0;
        TeamDatabase* teams = Database::Teams();
        const TeamDefinition* homeTeam = teams && home > 0 ? teams->GetTeamById(home) : nullptr;
        if (!homeTeam) {
          // A practice match needs the player's club: without one the picker opens first.
          pw::Trace::Write("career_play", {{"node", row->Id()}, {"kind", "no_club"}});
          Deselect();
          _selectedPratcise = -1;
          ForceCloseDescription();
          if (hub) hub->SelectCareerTeam();
          return;
        }
        // The same choice as in NodeClicked, so the opponent on the panel is the one that is
        // played.
        const int opponent = home == m->AwayTeam() ? m->AwayTeamAlt() : m->AwayTeam();
        const TeamDefinition* away = teams->GetTeamById(opponent);
        KitType kit = KitType::Away;
        // The opponent wears its away kit unless that has the same type as the player's home
        // jersey; then it changes to its home kit.
        if (away && homeTeam->HomeJersey().Type() == away->AwayJersey().Type()) kit = KitType::Home;
        info->SetPratciseGame(row->Id());
        // The user plays his club at home; the opponent is the computer's.
        info->SetHomeTeamId(home, true, KitType::Home);
        info->SetAwayTeamId(opponent, false, kit);
        pw::Trace::Write("career_play", {{"node", row->Id()}, {"kind", "match"}, {"home", home}, {"away", opponent}});
        if (hub) hub->PlayPratciseClicked(true);
        return;
      }
      if (practice->Data().empty()) return;
      info->SetPratciseGame(row->Id());
      pw::Trace::Write("career_play", {{"node", row->Id()}, {"kind", "practice"}, {"practice", row->PratciseId()}});
      if (hub) hub->PlayPratciseClicked(false);
    }();
  } else if (kind == CareerNodeType::Interactive) {
    if (entry && entry->Open()) {
      Deselect();
      ForceCloseDescription();
      pw::Trace::Write("career_play", {{"node", row->Id()}, {"kind", "club"}});
      if (hub) hub->SelectCareerTeam();
    }
  } else {
    // Rewards end up here, as does any type not handled above.
    Claim();
  }
  Click();
}

// --- unlocking

pw::Routine Career::CareerLineAnim(pw::ui::RectTransform* oldLine, pw::ui::RectTransform* newLine, CareerNode* node,
                                   int nextNodeId, bool scroll, bool effects, bool focusHint) {
  // The routine runs over many frames, and a rebuilt map may have destroyed its nodes and lines by
  // then. The references can be tested after each wait, which plain pointers could not.
  pw::Ref<pw::ui::RectTransform> oldL(oldLine), newL(newLine);
  pw::Ref<CareerNode> n(node);
  ++_growing;
  while (IsHidden() || _blockAnimation) co_await pw::NextFrame();
  const CareerDefinition* row = n ? n->Definition() : nullptr;
  // Several lines meet at such a node, so the view goes to it before they grow. With a single
  // predecessor the view stays where it is.
  if (scroll && n && row && row->PreviousNodes().size() >= 2) CentreNow(&n->transform());
  if (oldL && newL) {
    BlockAllButtons(true);
    pw::Trace::Write("career_line", {{"node", nextNodeId}, {"phase", "start"}, {"effects", effects}, {"scroll", scroll}});
    pw::Routine grow = GrowLine(oldL.Get(), newL.Get(), 15.0f);
    co_await grow;
    pw::Trace::Write("career_line", {{"node", nextNodeId}, {"phase", "end"}});
  }
  // The effect, the burst and the new look come only after the line has arrived at the node.
  if (effects && n) {
    if (MainMenu* hub = Hub()) hub->SetCareerMark(CareerMarkActive(0), true);
    AddOpenEffect(n.Get());
    if (explosionParticles && activeNodeParent)
      if (pw::GameObject* burst = explosionParticles(activeNodeParent.Get())) {
        PlaceOn(burst, n.Get());
        burst->SetActive(true);
        StartRoutine(DestroyParticles(burst, nullptr));
      }
    PlaySound();
    if (auto e = Entry(_progress, nextNodeId)) n->UpgradeProgress(e.get(), false);
  }
  if (focusHint) ShowFocusHint("line");
  // Must come before the NodeClicked below, which refuses to work while the buttons are blocked.
  BlockAllButtons(false);
  --_growing;
  if (scroll && n) NodeClicked(n.Get(), nullptr);
}

// Opens what follows a finished node and starts a routine for each line. Returns how many opened
// nodes are on the map, and passes the same number to before ahead of the first routine. _progress
// must be set; both callers have already taken an entry from it.
int Career::OpenFollowUps(int finishedId, bool claim, const std::function<void(int)>& before) {
  _soundIsPlayed = false;
  bool first = true;
  std::vector<int> ids;
  for (int id : _progress->ContinueProgress(finishedId))
    if (GetCareerNode(id)) ids.push_back(id);
  const int opened = static_cast<int>(ids.size());
  if (before) before(opened);
  for (int id : ids) {
    CareerNode* n = GetCareerNode(id);
    pw::Trace::Write("career_line", {{"node", id}, {"phase", "opened"}, {"from", finishedId}});
    if (n->Lines().empty()) {
      // Nothing to grow: the node still bursts open.
      StartRoutine(CareerLineAnim(nullptr, nullptr, n, id, first, true, !claim && first));
      first = false;
      continue;
    }
    for (auto& ref : n->Lines()) {
      pw::ui::RectTransform* line = ref.Get();
      pw::ui::RectTransform* old = nullptr;
      if (line) {
        // Copied before the line gets its open look, so the copy keeps the closed one and stays in
        // view while the real line is hidden.
        old = CopyLine(line);
        line->gameObject()->SetActive(false);
        SetLineLook(line, lineSprites[0], pw::Color::White());
      }
      // Every opened node gets its effects; only the batch's first line scrolls and selects.
      StartRoutine(CareerLineAnim(old, line, n, id, first, true, !claim && first));
      first = false;
    }
  }
  return opened;
}

// Collects the selected reward. The first time it completes the node and opens the ones behind it;
// later calls only show the trophy again, if there is one.
void Career::Claim() {
  const int id = _selectedPratcise;
  const CareerDefinition* row = Row(id);
  auto entry = Entry(_progress, id);
  if (!row || !entry || !entry->Open()) return;
  CareerNode* node = GetCareerNode(id);
  const bool reward = row->Type() == CareerNodeType::Reward;
  TrophyDatabase* trophies = Database::Trophies();
  const TrophyDefinition* trophy = reward && trophies ? trophies->GetTrophyByCareerId(id, GameType::Pratcise) : nullptr;
  // Only a trophy overlay holds the lines back; without one they grow at once.
  const bool overlay = trophy && trophy->ID() > 0;
  const bool claimedNow = !entry->Completed();
  MainMenu* hub = Hub();
  if (claimedNow) {
    entry->Completed(true);
    const bool last = id == LastTrophyCareerId();
    if (node) {
      // Set before OpenFollowUps, as its routines check the flag when they start and would
      // otherwise grow the lines behind the overlay.
      if (overlay) _blockAnimation = true;
      const bool last2 = last;
      const int opened = OpenFollowUps(id, true, [&](int count) {
        pw::Trace::Write("career_claim", {{"node", id}, {"opened", count}, {"overlay", overlay}, {"last", last2}});
      });
      if (reward && overlay) {
        // The node keeps its old look until the overlay is done. If nothing was opened, no line
        // routine will select a node, so the delayed one is told to look for the next focus
        // itself.
        StartRoutine(DelayedRewardUpdate(node, opened == 0));
      } else {
        node->UpgradeProgress(entry.get(), false);
      }
      if (last) {
        pw::Prefs& prefs = pw::Prefs::Current();
        if (reward) {
          // Only a 0 or missing value is raised to 1, so any other value already stored is kept.
          if (prefs.GetInt("modesButtonUnlock", 0) == 0) prefs.SetInt("modesButtonUnlock", 1);
          if (prefs.GetInt("achievementCategoriesLocked", 0) == 0) prefs.SetInt("achievementCategoriesLocked", 1);
        }
        prefs.SetInt(Core::FinishedKey, Core::TypePratcise);
        // The competition-finished overlay reads it as the menu comes back: never left unwritten.
        (void)prefs.Flush();
      }
      if (pw::GameObject* fx = node->OpenParticles()) {
        // Taken out of the list before the object is destroyed, while the pointers can still be
        // compared.
        std::erase_if(openNodesParticles, [fx](const pw::Ref<pw::GameObject>& r) { return r.Get() == fx; });
        pw::Destroy(fx);
        node->SetOpenParticles(nullptr);
      }
    }
    (void)_progress->SaveProgress();
  }
  if (overlay && hub) {
    hub->SetTrophyMark(true);
    // Leaves the reward being collected out of the test, so the mark stays only if another reward
    // or a special node is open.
    hub->SetCareerMark(CareerMarkActive(id) , true);
    Deselect();
    _selectedPratcise = -1;
    ForceCloseDescription();
    // The callback may run after the map is gone, so it holds a reference it can test instead of
    // this.
    pw::Ref<Career> self(this);
    hub->RewardScreen(trophy->ID(), [self] {
      if (self) self->OnRewardScreenLoaded();
    });
  }
  if (claimedNow) {
    _selectedPratcise = -1;
    ForceCloseDescription();
  }
}

// Waits until delayReward is cleared, then updates the node. The entry is looked up after the
// wait, so the look matches the progress at that time.
pw::Routine Career::DelayedRewardUpdate(CareerNode* node, bool focusRandom) {
  pw::Ref<CareerNode> n(node);
  delayReward = true;
  while (delayReward) co_await pw::NextFrame();
  if (n) n->UpgradeProgress(Entry(_progress, n->CareerId()).get(), false);
  if (focusRandom) FocusClicked(false);
}

// Completes the selected node and opens what follows, as Claim does but without trophy or overlay.
// True means it was completed by this call. If it was closed or already done, the selection and
// the panel are cleared and the result is false.
bool Career::CompleteNode() {
  auto entry = Entry(_progress, _selectedPratcise);
  if (!entry) return false;
  if (entry->Open() && !entry->Completed()) {
    entry->Completed(true);
    CareerNode* node = GetCareerNode(_selectedPratcise);
    if (node) {
      node->UpgradeProgress(entry.get(), false);
      if (pw::GameObject* fx = node->OpenParticles()) {
        std::erase_if(openNodesParticles, [fx](const pw::Ref<pw::GameObject>& r) { return r.Get() == fx; });
        pw::Destroy(fx);
        node->SetOpenParticles(nullptr);
      }
    }
    const int id = _selectedPratcise;
    OpenFollowUps(id, false, [id](int count) {
      pw::Trace::Write("career_claim", {{"node", id}, {"opened", count}, {"overlay", false}, {"club", true}});
    });
    (void)_progress->SaveProgress();
    return true;
  }
  _selectedPratcise = -1;
  ForceCloseDescription();
  return false;
}

void Career::UpdateSelectedTeam() {
  MainMenu* hub = Hub();
  // When the choice of a club completes no node, for instance because the club was only changed,
  // the club node is still refreshed. The selection is cleared last because CompleteNode works on
  // it.
  if (hub && hub->SelectedCareerTeamID() > 0 && !CompleteNode())
    if (CareerNode* n = GetNodeByType(CareerNodeType::Interactive))
      n->UpgradeProgress(Entry(_progress, n->CareerId()).get(), false);
  _selectedPratcise = -1;
}

void Career::OpenSpecialNode() {
  // Special nodes open from level 4 on. Below that, or before Setup has filled _progress and
  // _leveling, nothing happens.
  if (!_progress || !_leveling || _leveling->CurrentLevel() < 4) return;
  for (const auto& ref : _careerNodes) {
    CareerNode* n = ref.Get();
    const CareerDefinition* row = n && n->CareerId() > 0 ? Row(n->CareerId()) : nullptr;
    if (!row) continue;
    auto entry = Entry(_progress, n->CareerId());
    if (!entry) {
      entry = std::make_shared<CareerProgressNode>(n->CareerId() == 1, false);
      _progress->SetProgress(n->CareerId(), entry);
    }
    // Opens at most one node per call: the first special one in map order that is neither open nor
    // completed. A further one needs another call.
    if (entry->Open() || entry->Completed() || row->Type() != CareerNodeType::Special) continue;
    entry->Open(true);
    n->UpgradeProgress(entry.get(), false);
    AddOpenEffect(n);
    pw::Trace::Write("career_line", {{"node", n->CareerId()}, {"phase", "special"}});
    (void)_progress->SaveProgress();
    return;
  }
}
