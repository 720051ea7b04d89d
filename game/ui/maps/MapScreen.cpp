/*
 * Runs a scrolling map of level nodes: its showing and hiding, the sliding level panel, the
 * automatic scroll, and the routines that play a level or animate a result. Calls such as
 * SetScrolling and OpenPanel only set flags and timers; step functions driven from Update then
 * move things, and they stand still while the map is hidden. The result routines wait until the
 * map is shown and _blockAnimation is clear, then block the buttons and go through stars, meter
 * and line. Where a node is to open they end in OpenNode, which frees the buttons and selects it.
 * Objects are held as pw::Ref across waits, since they may be gone afterwards.
 */
#include "game/ui/maps/MapScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/match/GameInfo.h"
#include "game/practice/Bublinka.h"
#include "game/services/AudioManager.h"
#include "game/ui/maps/MapNode.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/shell/MainMenu.h"

// Type 0 is never a match, even if matchTypes lists it: ClearSelection uses 0 for no selection,
// and LineAnim for a node that is gone.
bool CupMapRules::IsMatch(int type) const {
  return type != 0 && std::find(matchTypes.begin(), matchTypes.end(), type) != matchTypes.end();
}

int CupMapRules::WaveIndex(int type) const {
  return type >= 0 && type < static_cast<int>(waveByType.size()) ? waveByType[static_cast<size_t>(type)] : 0;
}

// The first step comes a frame after the start, and the last one sees exactly 1. A rate of 2 lasts
// about 0.5 s; the rate must be positive, or t never reaches 1 and the routine does not end.
// Without `step` it is a plain timer.
pw::Routine MapPhase(float rate, std::function<void(float)> step) {
  float t = 0.0f;
  for (;;) {
    co_await pw::NextFrame();
    t += rate * pw::Time::deltaTime();
    if (step) step(std::min(t, 1.0f));
    if (t >= 1.0f) break;
  }
}

void MapNode::OnPointerClick(pw::ui::PointerEventData& e) {
  if (MapScreen* p = parent.Get()) p->NodeClicked(this, &e);
}

namespace {
MainMenu* Hub() { return MainMenu::Instance(); }

}  // namespace

void MapScreen::PlaceAt(pw::GameObject* obj, const pw::Vector3& world) {
  if (!obj) return;
  obj->transform().SetPosition(world);
  // An object made under an inactive parent (the map hidden) is laid out when it first wakes:
  // pin its rectangle to where it was put, so waking keeps the place.
  if (auto* rt = obj->GetComponent<pw::ui::RectTransform>()) rt->SetAnchoredPosition(rt->anchoredPosition());
}

namespace {
bool HasParticles(pw::GameObject* obj) {
  if (!obj) return false;
  for (pw::ParticleSystem* ps : obj->GetComponentsInChildren<pw::ParticleSystem>(true))
    if (ps->particleCount() > 0) return true;
  return false;
}
}  // namespace

void MapScreen::OnDisable() {
  // Both are cleared together: with _watched still set, WatchScroll would see no change after the
  // next enable and the parallax would lose its subscription for good.
  _scrollChanged.Reset();
  _watched = nullptr;
  GameMode::OnDisable();
}

void MapScreen::WatchScroll() {
  // The parallax layers follow every change of the view, drags and automatic scrolls alike; the
  // layout may hand the view over after this component is enabled.
  if (scrollMain.Get() == _watched.Get()) return;
  _watched = scrollMain;
  // The old view's subscription goes even when the new scrollMain is null and nothing replaces it.
  _scrollChanged.Reset();
  if (MapScrollRect* s = scrollMain.Get())
    _scrollChanged = s->onValueChanged.Subscribe([this](pw::Vector2) { UpdateParallax(); });
}

void MapScreen::Update() {
  // This comes before the hidden test, so a view handed over while the map is hidden is followed
  // too.
  WatchScroll();
  if (IsHidden()) return;
  UpdateMap();
}

void MapScreen::UpdateMap() {
  FocusScroll();
  UpdateBubble();
}

// --- showing and hiding, the selection and the panel

namespace {
void Raycasters(MapScreen& s, bool on) {
  if (auto* r = s.mainRaycaster.Get()) r->SetEnabled(on);
  if (auto* r = s.infoWindowRaycaster.Get()) r->SetEnabled(on);
}
void SetX(pw::ui::RectTransform* rt, float x) {
  if (!rt) return;
  const pw::Vector2 p = rt->anchoredPosition();
  rt->SetAnchoredPosition({x, p.y});
}
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

void MapScreen::Show() {
  HideBubbleNow();
  GameMode::Show();
  Raycasters(*this, true);
  EnableNodeButtons(true);
  ClearSelection();
  if (wavesParent) wavesParent->SetActive(true);
  ScrollInstantFocus();
}

void MapScreen::Hide() {
  HideBubbleNow();
  Raycasters(*this, false);
  // Closed at once and not slid out: Update steps nothing while the map is hidden, so a slide
  // would stop halfway.
  if (GameWindow* panel = LevelPanel(); panel && !panel->IsHidden()) CloseLevelInfo();
  EnableNodeButtons(false);
  if (wavesParent) wavesParent->SetActive(false);
  GameMode::Hide();
}

void MapScreen::HideWithoutReset() {
  HideBubbleNow();
  Raycasters(*this, false);
  // Only the panel goes: the selection, its frame and the slide state stay for the return.
  if (GameWindow* panel = LevelPanel()) panel->Hide();
  EnableNodeButtons(false);
  if (wavesParent) wavesParent->SetActive(false);
  GameMode::Hide();
}

void MapScreen::ShowWithoutReset() {
  HideBubbleNow();
  GameMode::Show();
  Raycasters(*this, true);
  EnableNodeButtons(true);
  if (GameWindow* panel = LevelPanel()) panel->Show();
  if (wavesParent) wavesParent->SetActive(true);
}

void MapScreen::BackClicked() {
  if (_blockButtons) return;
  HideBubbleNow();
  GameWindow* panel = LevelPanel();
  if (!panel || panel->IsHidden()) {
    if (MainMenu* hub = Hub()) hub->CareerClicked(true);
  } else {
    // ScrollViewClicked ignores calls during a slide, so a back press while the panel moves does
    // nothing and does not leave the map.
    ScrollViewClicked();
  }
}

void MapScreen::ClearSelection() {
  _selectedNode = 0;
  _selectedNodeType = 0;
}

void MapScreen::ScrollViewClicked() {
  if (opening || !opened) return;
  // `opened` is where the panel is heading and `opening` that it is still moving; timer is its
  // place, 0 for in and 1 for out. These three lines therefore start a slide out from the fully
  // open place.
  timer = 0.0f;
  opening = true;
  opened = false;
  // This must come before ClearSelection, here and in CloseLevelInfo: it finds the node through
  // _selectedNode and does nothing once that is 0.
  DeselectNodeParticles();
  ClearSelection();
  Click();
  HideBubbleNow();
}

// Unlike ScrollViewClicked, this leaves the selection and its frame as they are.
void MapScreen::CloseDetailWindow() {
  if (opening) return;
  if (opened) {
    opened = false;
    timer = 0.0f;
  }
  opening = true;
}

void MapScreen::CloseLevelInfo() {
  DeselectNodeParticles();
  if (GameWindow* panel = LevelPanel()) panel->Hide();
  ClearSelection();
  LevelInfoDefault();
  HideBubbleNow();
}

void MapScreen::LevelInfoDefault() {
  timer = 0.0f;
  opening = opened = false;
  SetX(levelInfoTr.Get(), PanelOut);
}

void MapScreen::ToggleLevelInfo(bool t) {
  if (GameWindow* panel = LevelPanel()) t ? panel->Show() : panel->Hide();
}

void MapScreen::DeselectNodeParticles() {
  if (_selectedNode < 1) return;
  if (pw::ui::RectTransform* r = activeSelector.Get()) r->gameObject()->SetActive(false);
  activeSelector = nullptr;
  if (MapNode* n = GetNodeById(_selectedNode))
    if (pw::GameObject* w = n->OpenParticles()) SetWaveAlpha(w, 1.0f, true);
}

// Each selector is one shared object that moves from node to node. A bad index, an empty slot or
// no target gives null and leaves the current activeSelector in place.
pw::ui::RectTransform* MapScreen::ActivateSelector(size_t index, pw::Transform* at) {
  pw::ui::RectTransform* r = index < selectors.size() ? selectors[index].Get() : nullptr;
  if (!r || !at) return nullptr;
  r->transform().SetParent(at, false);
  r->SetAsFirstSibling();
  r->transform().SetLocalPosition({0, 0, 0});
  if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
  activeSelector = pw::Ref<pw::ui::RectTransform>(r);
  return r;
}

void MapScreen::OpenPanel() {
  if (opening || opened) return;
  if (GameWindow* panel = LevelPanel()) panel->Show();
  // The slide in starts from fully out and counts down to 0. The panel is shown before it, as
  // SlidePanel moves and hides the panel but never shows it.
  timer = 1.0f;
  opening = opened = true;
}

void MapScreen::SlidePanel() {
  if (!opening) return;
  const float step = PanelRate * pw::Time::deltaTime();
  if (opened) {
    timer = std::max(0.0f, timer - step);
    if (timer <= 0.0f) opening = false;
  } else {
    timer = std::min(1.0f, timer + step);
    if (timer >= 1.0f) {
      // The panel is hidden only once it is fully out, so it stays visible for the whole slide.
      if (GameWindow* panel = LevelPanel()) panel->Hide();
      opening = false;
    }
  }
  // Halfway, timer 0.5 gives x = -50 + 0.5 * 800 = 350. At 60 frames a second each step is 0.05,
  // so a slide takes about 20 frames.
  SetX(levelInfoTr.Get(), pw::Mathf::Lerp(PanelIn, PanelOut, timer));
}

void MapScreen::RepeatAnimationTimer() {
  if (!_setupDone) return;
  // Unscaled time keeps the pulses at their pace when the game's time scale changes.
  repeatAnimTimer -= pw::Time::unscaledDeltaTime();
  if (repeatAnimTimer > 0.0f) return;
  for (const auto& n : _allNodes)
    if (n) n->RepeatAnimation();
  for (const auto& n : _matchNodes)
    if (n) n->RepeatAnimation();
  repeatAnimTimer = pw::Random::Float(5.0f, 8.0f);
}

void MapScreen::PulseSelector() {
  pw::ui::RectTransform* r = activeSelector.Get();
  if (!r) return;
  // p is a triangle wave between 0 and 0.2. At 0 s the inner difference is 0.2, so p is 0 and the
  // scale 1.5; at 0.4 s t is 0.2, the difference 0, and the scale 1.7; at 0.8 s it is back at 1.5.
  const float t = pw::Time::time() * 0.5f, p = 0.2f - std::fabs(std::fmod(t, 0.4f) - 0.2f);
  r->transform().SetLocalScale({1.5f + p, 1.5f + p, 1});
}

// --- nodes

MapNode* MapScreen::GetNodeById(int id) const {
  // Path nodes are searched first, so one of them wins over a match node with the same id.
  for (const auto& n : _allNodes)
    if (n && n->LevelId() == id) return n.Get();
  for (const auto& n : _matchNodes)
    if (n && n->LevelId() == id) return n.Get();
  return nullptr;
}

// This is the last path node whether or not it is a meter. Meter checks with a cast, which gives
// null for another kind of node and for an empty list.
MapNode* MapScreen::MeterNode() const { return _allNodes.empty() ? nullptr : _allNodes.back().Get(); }

MapMeter* MapScreen::Meter() const { return dynamic_cast<MapMeter*>(MeterNode()); }

MapNode* MapScreen::FirstMatchNode() const { return _matchNodes.empty() ? nullptr : _matchNodes.front().Get(); }

// --- scrolling

pw::Vector2 MapScreen::FocusPosition(pw::Transform* tr) const {
  MapScrollRect* s = scrollMain.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  pw::ui::RectTransform* view = s ? s->viewRect() : nullptr;
  if (!content || !view || !tr) return content ? content->anchoredPosition() : pw::Vector2(0);
  const pw::Vector2 start = content->anchoredPosition();
  const pw::Vector3 c = view->transform().InverseTransformPoint(content->transform().position());
  const pw::Vector3 t = view->transform().InverseTransformPoint(tr->position());
  // c.x - t.x is the content's origin as seen from the target, so the current scroll drops out.
  // With the content at -100 and the target at 400 in the view's space, the content goes to -500,
  // which brings the target to the view's pivot.
  content->SetAnchoredPosition({c.x - t.x, start.y});
  s->SetHorizontalNormalizedPosition(std::clamp(s->horizontalNormalizedPosition(), 0.0f, 1.0f));
  const pw::Vector2 out = content->anchoredPosition();
  // The content is moved only to measure and is then put back, because SetScrolling needs it at
  // its start place to animate from.
  content->SetAnchoredPosition(start);
  return out;
}

void MapScreen::SetScrolling(pw::Transform* tr, bool force, bool toMiddle) {
  if (scrolling && !force) return;
  MapScrollRect* s = scrollMain.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  // Without content or target `scrolling` stays as it was, so a ScrollTo with no target ends at
  // once unless an earlier scroll is still running.
  if (!content || !tr) return;
  // Any leftover drag momentum is stopped first, or it would pull against the automatic scroll.
  s->StopMovement();
  scrollStartPos = content->anchoredPosition();
  scrollEndPos = FocusPosition(tr);
  if (toMiddle) scrollEndPos.x += MiddleShift;
  scrollTimer = 0.0f;
  // The drag surface takes no touches during the scroll, so a finger cannot fight it; FocusScroll
  // turns it on again at the end.
  if (auto* d = dragImage.Get()) d->raycastTarget = false;
  scrolling = true;
}

void MapScreen::FocusScroll() {
  if (!scrolling) return;
  MapScrollRect* s = scrollMain.Get();
  pw::ui::RectTransform* content = s ? s->content.Get() : nullptr;
  scrollTimer = std::min(1.0f, scrollTimer + ScrollSpeed * pw::Time::deltaTime());
  // A quarter sine fed into a smoothstep: a soft start and a long, soft stop. At half time sn is
  // about 0.707 and w about 0.79, so most of the way is already done.
  const float sn = std::sin(scrollTimer * 3.14159265f / 2.0f);
  const float w = std::clamp(sn * sn * (3.0f - 2.0f * sn), 0.0f, 1.0f);
  if (content) content->SetAnchoredPosition(scrollStartPos + (scrollEndPos - scrollStartPos) * w);
  if (scrollTimer >= 1.0f) {
    scrolling = false;
    if (auto* d = dragImage.Get()) d->raycastTarget = true;
  }
}

void MapScreen::ScrollInstantFocus() {
  pw::Transform* tr = focusTr ? &focusTr->transform() : nullptr;
  MapScrollRect* s = scrollMain.Get();
  if (!tr || !s || !s->content) return;
  s->StopMovement();
  s->content->SetAnchoredPosition(FocusPosition(tr));
  // Called directly, so the layers are in place at once without relying on the view's change
  // event.
  UpdateParallax();
}

void MapScreen::UpdateParallax() {
  MapScrollRect* s = scrollMain.Get();
  if (!s) return;
  // A pull past either end of the map leaves the layers at their own ends.
  const float x = std::clamp(s->horizontalNormalizedPosition(), 0.0f, 1.0f);
  for (const auto& p : scrollParallaxes)
    if (p) p->SetHorizontalNormalizedPosition(x);
  ScrollChanged();
}

pw::Routine MapScreen::ScrollTo(pw::Transform* tr, bool toMiddle) {
  // The wait ends when FocusScroll clears `scrolling`. An UpdateMap override that leaves
  // FocusScroll out would hold this routine, and the button block of its caller, for good.
  SetScrolling(tr, true, toMiddle);
  while (scrolling) co_await pw::NextFrame();
}

// --- sound, waves, bubble, lines

void MapScreen::PlaySound() {
  // The sound plays once for as long as the flag stays set, even if several nodes open. The flag
  // is set without an AudioManager too.
  if (_soundIsPlayed) return;
  _soundIsPlayed = true;
  if (AudioManager* a = AudioManager::Instance()) a->PlaySoundOfType(SoundType::CareerOpenNode, 0);
}

pw::GameObject* MapScreen::AddWave(MapNode* node, int templateIndex, pw::Transform* at, float alpha) {
  if (!node || templateIndex < 0 || templateIndex >= static_cast<int>(wavePrefabs.size()) ||
      !wavePrefabs[static_cast<size_t>(templateIndex)] || !wavesParent)
    return nullptr;
  pw::GameObject* wave = wavePrefabs[static_cast<size_t>(templateIndex)](wavesParent.Get());
  if (!wave) return nullptr;
  // Without `at` the wave sits on the node itself.
  PlaceAt(wave, (at ? at : &node->transform())->position());
  wave->SetActive(true);
  SetWaveAlpha(wave, alpha, false);
  // The node remembers its wave; DestroyWave and DeselectNodeParticles find it this way.
  node->SetOpenParticles(wave);
  return wave;
}

pw::GameObject* MapScreen::AddWaveToNode(MapNode* node) {
  if (!node) return nullptr;
  // A match node's wave goes on its play button. Other nodes, and a match node without a button,
  // get it at their own position.
  pw::Transform* at = rules.IsMatch(node->Type()) ? node->PlayButtonTransform() : nullptr;
  return AddWave(node, rules.WaveIndex(node->Type()), at, 1.0f);
}

void MapScreen::DestroyWave(MapNode* node) {
  if (!node) return;
  if (pw::GameObject* w = node->OpenParticles()) pw::Destroy(w);
  // Cleared so that a later deselection does not reach for the destroyed wave.
  node->SetOpenParticles(nullptr);
}

void MapScreen::SetWaveAlpha(pw::GameObject* wave, float alpha, bool restart) {
  if (!wave) return;
  for (pw::ParticleSystem* ps : wave->GetComponentsInChildren<pw::ParticleSystem>(true)) {
    // The start colour is given to a particle at birth, so a restart shows the new alpha without
    // waiting for older particles to die.
    if (restart) ps->Stop(true);
    ps->startColor.a = alpha;
    ps->startColorMax.a = alpha;
    if (restart) ps->Play();
  }
}

void MapScreen::HideBubbleNow() {
  if (Bublinka* b = bublinka.Get()) b->HideBublinka(true);
}

void MapScreen::UpdateBubble() {
  if (Bublinka* b = bublinka.Get()) b->UpdateBublinka();
}

pw::ui::RectTransform* MapScreen::CopyLine(pw::ui::RectTransform* line) {
  if (!line || !linePrefab || !linesParent) return nullptr;
  pw::ui::RectTransform* copy = linePrefab(linesParent.Get());
  if (!copy) return nullptr;
  // Anchors and pivot come before PlaceAt: the anchored position it pins is measured against them,
  // so changing them later would move the copy.
  copy->SetAnchors(line->anchorMin(), line->anchorMax());
  copy->SetPivot(line->pivot());
  PlaceAt(copy->gameObject(), line->transform().position());
  copy->transform().SetLocalRotation(line->transform().localRotation());
  copy->SetSizeDelta(line->sizeDelta());
  auto* from = line->GetComponent<pw::ui::Image>();
  if (auto* to = copy->GetComponent<pw::ui::Image>(); to && from) {
    to->SetSprite(from->sprite());
    to->SetColor(from->color());
  }
  copy->SetAsFirstSibling();
  copy->gameObject()->SetActive(true);
  return copy;
}

void MapScreen::BlockAllButtons(bool block) {
  // This is a flag and not a count: one release frees the buttons however many routines have
  // blocked them.
  _blockButtons = block;
  if (MainMenu* m = Hub()) m->BlockButtons(block);
}

void MapScreen::TraceMap(const char* what, int level, const std::string& event) const {
  pw::Trace::Write(std::string("cupmap_") + what, {{"map", rules.map}, {"level", level}, {"step", event}});
}

// --- routines

pw::Routine MapScreen::Play_Coroutine() {
  if (_playClicked || _waitingForConnectionCheck || _selectedNode < 1 || !rules.IsPlayable(_selectedNodeType)) co_return;
  // This keeps a second tap from starting another play while the ad gate waits. It is cleared only
  // at the end, so a new early exit below must clear it too.
  _playClicked = true;
  _canPlay = false;
  // Copied before the wait, as the selection may change while the ad is up and the trace should
  // name the level that was tapped.
  const int level = _selectedNode;
  const bool replay = IsReplaySelected();
  if (replay) {
    // The ad's answer sets _canPlay (a field: the callback outlives no frame of this routine).
    RewardResultCallback answer = [this](bool canConnect, bool adClosed, bool giveReward, bool noAd) {
      OnReplayAnswer(canConnect, adClosed, giveReward, noAd);
    };
    // The gate is made before the wait: no temporary of the call lives across the suspension.
    pw::Routine gate = ProceedAfterRewardedAd(std::move(answer));
    co_await gate;
  } else {
    _canPlay = true;
  }
  const bool go = _canPlay;
  TraceMap("play", level, go ? (replay ? "replay" : "play") : "refused");
  if (go) {
    if (GameInfo* info = GameInfo::Instance()) info->ResetGame();
    StartSelectedGame();
    // _playClicked stays set for one more frame, so another tap in the frame the game starts is
    // still ignored.
    co_await pw::NextFrame();
  }
  _playClicked = false;
}

void MapScreen::OnReplayAnswer(bool canConnect, bool adClosed, bool giveReward, bool noAd) {
  if (!canConnect) {
    if (Bublinka* b = bublinka.Get()) b->ShowBublinkaEvent(rules.gameType, levelInfoTr.Get(), false, BubbleSeconds);
    return;
  }
  if (noAd) {
    _canPlay = true;
    return;
  }
  if (!adClosed) return;
  // An ad closed without the reward leaves _canPlay false, and Play_Coroutine then traces
  // "refused" and starts nothing. HandleAdShowResult runs either way.
  if (giveReward) {
    pw::PlatformServices::Get().analytics().CustomEvent(
        "ad_complete", {{"rewarded", true}, {"placement", Core::RewardAdPlacementId}, {"type", rules.adType}});
    _canPlay = true;
  }
  Utils::HandleAdShowResult();
}

pw::Routine MapScreen::UpdateNodeStarsAnim(MapNode* node) {
  pw::Ref<MapNode> n(node);
  // Asked before the first wait, because the hook may itself set _blockAnimation, which that wait
  // has to respect.
  const bool openFirstMatch = TakeFirstMatchOpening();
  while (IsHidden() || _blockAnimation) co_await pw::NextFrame();
  // Nothing is blocked yet, so leaving here needs no release.
  if (!n) co_return;
  BlockAllButtons(true);
  TraceMap("anim", n->LevelId(), "stars");
  n->StarsAnimation();
  while (n && n->StarsAnimating()) co_await pw::NextFrame();
  if (rules.meterScrolls)
    if (MapNode* m = MeterNode()) co_await ScrollTo(&m->transform(), true);
  // The wait below asks for the meter anew each frame and does not keep `m`, so a meter that goes
  // away ends the wait.
  if (MapMeter* m = Meter()) {
    TraceMap("meter", MeterNode()->LevelId(), "count");
    m->SliderAnimation();
    while (Meter() && Meter()->MeterBusy()) co_await pw::NextFrame();
  }
  if (n && n->Type() == rules.normalType && AllStarsCollected())
    if (MainMenu* hub = Hub()) hub->AchievementUpdate(rules.maxStarsAchievement, true);
  // The trip back to the node is left out when the first match opens, since the view goes there
  // next.
  if (rules.meterScrolls && !openFirstMatch && n) co_await ScrollTo(&n->transform(), false);
  // ExplosionAnim blocks the buttons again for itself, and OpenNode ends that block.
  BlockAllButtons(false);
  if (openFirstMatch)
    if (MapNode* first = FirstMatchNode()) {
      pw::Ref<MapNode> f(first);
      focusTr = pw::Ref<pw::GameObject>(first->gameObject());
      co_await ScrollTo(&first->transform(), false);
      if (f) StartRoutine(ExplosionAnim(f.Get()));
    }
}

void MapScreen::OpenAnimation(MapNode* node, MapNode* nextNode) {
  if (!node) return;
  pw::ui::RectTransform* oldLine = nullptr;
  pw::ui::RectTransform* line = node->Line();
  if (line) {
    // The copy keeps the full length and the old look while the node's own line grows.
    oldLine = CopyLine(line);
    line->gameObject()->SetActive(false);
    if (auto* img = line->GetComponent<pw::ui::Image>()) {
      img->SetSprite(lineSprites[0]);
      img->SetColor(pw::Color::White());
    }
  }
  // A node without a line passes null for both; LineAnim then skips the growth and still opens
  // nextNode.
  StartRoutine(LineAnim(oldLine, line, node, nextNode));
}

pw::Routine MapScreen::GrowLine(pw::ui::RectTransform* oldLine, pw::ui::RectTransform* newLine, float height) {
  pw::Ref<pw::ui::RectTransform> oldL(oldLine), newL(newLine);
  if (!oldL || !newL) co_return;
  // Sparks ride the line's head (its first child) while it grows over one second to the copy's
  // length; then the copy goes and the sparks die out before they are cleaned up.
  pw::Transform* head = newL->transform().childCount() > 0 ? newL->transform().GetChild(0) : nullptr;
  pw::Ref<pw::GameObject> headObj(head ? head->gameObject() : nullptr);
  pw::Ref<pw::GameObject> particles;
  if (head) {
    head->gameObject()->SetActive(true);
    if (lineParticles)
      if (pw::GameObject* p = lineParticles(head->gameObject())) {
        p->transform().SetLocalScale({1, 1, 1});
        p->transform().SetLocalPosition({0, 0, 0});
        p->SetActive(true);
        particles = pw::Ref<pw::GameObject>(p);
      }
  }
  float timer = 0.0f;
  const float width = oldL->sizeDelta().x;
  // The length is set to 0 before the line is shown, or it would flash at full length for a frame.
  newL->SetSizeDelta({0, height});
  newL->gameObject()->SetActive(true);
  while (timer < 1.0f && newL) {
    timer += pw::Time::deltaTime();
    // With a copy 240 long, the line is 60 long after 0.25 s. The cap makes the last step land on
    // the full length, however long that frame was.
    newL->SetSizeDelta({width * std::min(timer, 1.0f), height});
    co_await pw::NextFrame();
  }
  if (oldL) pw::Destroy(oldL->gameObject());
  if (pw::GameObject* p = particles.Get()) {
    for (pw::ParticleSystem* ps : p->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->Stop(false);
    // The line's head goes along so that it is switched off only after the last spark has died.
    StartRoutine(DestroyParticles(p, headObj.Get()));
  }
}

pw::Routine MapScreen::LineAnim(pw::ui::RectTransform* oldLine, pw::ui::RectTransform* newLine, MapNode* node,
                               MapNode* nextNode) {
  pw::Ref<pw::ui::RectTransform> oldL(oldLine), newL(newLine);
  pw::Ref<MapNode> n(node), next(nextNode);
  while (IsHidden() || _blockAnimation) co_await pw::NextFrame();
  BlockAllButtons(true);
  if (n) {
    n->StarsAnimation();
    while (n && n->StarsAnimating()) co_await pw::NextFrame();
  }
  // Read after the star wait; a node destroyed meanwhile gives 0, which is not a match, so
  // `pauseOnly` does not come from IsMatch.
  const int type = n ? n->Type() : 0;
  const bool pauseOnly = rules.matchesPause && (type == rules.interactiveType || rules.IsMatch(type));
  if (pauseOnly) {
    co_await pw::Seconds(LinePause);
  } else {
    if (rules.meterScrolls)
      if (MapNode* m = MeterNode()) co_await ScrollTo(&m->transform(), true);
    if (MapMeter* m = Meter()) {
      TraceMap("meter", MeterNode()->LevelId(), "count");
      m->SliderAnimation();
      while (Meter() && Meter()->MeterBusy()) co_await pw::NextFrame();
    }
    if (type == rules.normalType && AllStarsCollected())
      if (MainMenu* hub = Hub()) hub->AchievementUpdate(rules.maxStarsAchievement, true);
    if (rules.meterScrolls && n) co_await ScrollTo(&n->transform(), false);
    // With matchesPause off, an interactive node takes this branch and still gets its pause, after
    // the meter.
    if (type == rules.interactiveType) co_await pw::Seconds(LinePause);
  }
  if (oldL && newL) {
    TraceMap("anim", n ? n->LevelId() : 0, "line");
    pw::Routine grow = GrowLine(oldL.Get(), newL.Get(), 10.0f);
    co_await grow;
  }
  // Both branches end the block taken at the start: OpenNode releases it inside, the other one
  // here. A path that skipped both would leave the buttons dead.
  if (MapNode* nx = next.Get()) {
    TraceMap("anim", nx->LevelId(), "open");
    OpenNode(nx);
  } else {
    BlockAllButtons(false);
  }
}

// `node` must not be null; LineAnim and ExplosionAnim check it before they call.
void MapScreen::OpenNode(MapNode* node) {
  AddWaveToNode(node);
  if (explosionParticles && explosionParent)
    if (pw::GameObject* burst = explosionParticles(explosionParent.Get())) {
      PlaceAt(burst, node->transform().position());
      burst->SetActive(true);
      StartRoutine(DestroyParticles(burst, nullptr));
    }
  PlaySound();
  SetupNodeFromItem(node);
  // The buttons are freed before the selection, so a NodeClicked that ignores taps while they are
  // blocked still accepts this one.
  BlockAllButtons(false);
  NodeClicked(node, nullptr);
  // The next Show jumps to this node through ScrollInstantFocus.
  focusTr = pw::Ref<pw::GameObject>(node->gameObject());
}

pw::Routine MapScreen::ExplosionAnim(MapNode* node) {
  pw::Ref<MapNode> n(node);
  while (IsHidden() || _blockAnimation) co_await pw::NextFrame();
  // No wait follows this check, so the plain pointer holds to the end of the routine.
  MapNode* nd = n.Get();
  if (!nd) co_return;
  BlockAllButtons(true);
  TraceMap("anim", nd->LevelId(), "burst");
  OpenNode(nd);
}

pw::Routine MapScreen::DestroyParticles(pw::GameObject* obj, pw::GameObject* parent) {
  pw::Ref<pw::GameObject> o(obj), p(parent);
  // A burst made in this frame may have no particles yet; without this wait the count could be 0
  // and it would be destroyed before it is seen.
  co_await pw::NextFrame();
  while (o && HasParticles(o.Get()) && !IsHidden()) co_await pw::NextFrame();
  // Hiding the map also ends the wait, so no leftovers stay for the next time it is shown. The
  // parent is only switched off, ready for another use.
  if (o) pw::Destroy(o.Get());
  if (p) p->SetActive(false);
}

pw::Routine MapScreen::ShowBublinkaOnShow(int level) {
  while (IsHidden()) co_await pw::NextFrame();
  // The view is read after the wait, as the layout may have set another one while the map was
  // hidden.
  pw::ui::RectTransform* content = scrollMain ? scrollMain->content.Get() : nullptr;
  if (Bublinka* b = bublinka.Get()) {
    b->ShowBublinkaEvent(rules.gameType, content, true, BubbleSeconds);
    pw::Trace::Write("map_bubble", {{"map", rules.map}, {"level", level}});
  }
}
