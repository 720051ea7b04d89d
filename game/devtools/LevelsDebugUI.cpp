/*
 * Runs the debug map from node set-up to starting a level. Setup binds each node to the row of its
 * level id and focuses one; NodeClicked records the selected id and type and opens the panel;
 * PlayClicked checks that selection and starts the play routine, while StartSelectedGame hands the
 * id to GameInfo and the hub. The mode card at the end is clickable only once it has found the
 * Debug mode's window.
 */
#include "game/devtools/LevelsDebugUI.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/GameInfo.h"
#include "game/match/Effects.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapInfoPanel.h"
#include "game/ui/modes/ModesUI.h"
#include "game/ui/shell/MainMenu.h"

namespace {
MainMenu* Hub() { return MainMenu::Instance(); }
void Click() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
// Level ids start at 1. A lower id or a missing database gives null, which callers treat as a node
// without a level.
const DailyChallengeDefinition* Row(int id) {
  const DailyChallengeDatabase* db = Database::DailyChallenges();
  return db && id >= 1 ? db->GetLevelDataById(id) : nullptr;
}
constexpr int Normal = static_cast<int>(CopaNodeType::NormalMode);
}  // namespace

// --- nodes

void LevelsDebugBaseNode::Setup(LevelsDebugUI* screen, const DailyChallengeDefinition*, bool) {
  parent = pw::Ref<MapScreen>(screen);
}

void LevelsDebugNode::Setup(LevelsDebugUI* screen, const DailyChallengeDefinition* row, bool forceLock) {
  LevelsDebugBaseNode::Setup(screen, row, forceLock);
  type = Normal;
  if (pw::ui::Image* i = icon.Get()) {
    i->transform().SetLocalEulerAngles(pw::Vector3(0, 0, 0));
    i->SetEnabled(true);
    i->SetSprite(activeIcon);
    i->rectTransform()->SetSizeDelta({IconSize, IconSize});
    i->SetColor(pw::Color(1, 1, 1, 1));
  }
  if (pw::ui::Image* b = bg.Get()) b->SetSprite(activeBg);
  // The map keeps no progress, so the markers for finished or repeatable levels stay hidden.
  for (pw::GameObject* o : {completed.Get(), done.Get(), repeatable.Get()})
    if (o) o->SetActive(false);
  canRotate = true;
  rotateTimer = pw::Random::Float(3.0f, 6.0f);
  // A level id naming no row keeps its name empty rather than showing a stale title.
  if (pw::ui::Text* t = nodeName.Get()) {
    // The text is set before preferredWidth is read below, so the parent plate is sized for the
    // new title: a width of 240 gives a plate of 340 by 95.
    t->SetText(row ? row->LocalizedTitle() : std::string());
    pw::Transform* up = t->transform().parent();
    if (auto* p = up ? up->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr)
      p->SetSizeDelta({t->preferredWidth() + 100.0f, 95.0f});
  }
}

void LevelsDebugNode::Update() {
  if (!canRotate) return;
  rotateTimer -= pw::Time::deltaTime();
  pw::ui::Image* i = icon.Get();
  if (rotateTimer <= 0.0f) {
    if (i) i->transform().SetLocalEulerAngles(pw::Vector3(0, 0, 0));
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
    return;
  }
  // SmoothStep holds its end value while the timer is above 1, and 360 degrees looks the same as
  // rest. Below 1 the angle runs back from 360 to 0: at 0.5 s left it is 180. The reset to 0 at
  // the end therefore causes no visible jump.
  if (i) i->transform().SetLocalEulerAngles(pw::Vector3(0, 0, pw::Mathf::SmoothStep(0.0f, 360.0f, rotateTimer)));
}

void LevelsDebugNode::SetupStars(int num) {
  // Lights the first num stars: 2 lights indexes 0 and 1, and zero or less lights none.
  for (size_t k = 0; k < stars.size(); ++k)
    if (pw::ui::Image* s = stars[k].Get()) s->SetSprite(static_cast<int>(k) < num ? starSpriteOn : starSpriteOff);
}

// --- the panel

void LevelsDebugInfo::Setup(const BaseChallengeDefinition* baseItem, MapNode*) {
  if (!baseItem) return;
  if (pw::ui::Text* t = playButtonText.Get()) t->SetFontSize(PlayFontSize);
  if (pw::ui::Text* t = title.Get()) t->SetText(baseItem->LocalizedTitle());
  if (pw::ui::Text* t = playButtonText.Get()) t->SetText(Vud::Get("pratcise_play"));
  if (pw::GameObject* n = normalModeCanvas.Get()) n->SetActive(true);
  for (pw::GameObject* o : {teamModeCanvas.Get(), matchModeCanvas.Get(), rewardModeCanvas.Get()})
    if (o) o->SetActive(false);
  // The play button's animation is restarted from its default state for each level shown, with a
  // fresh random delay for the gradient.
  playButtonAnimation = true;
  if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger("default");
  gradientTimer = pw::Random::Float(3.0f, 5.0f);
  MapInfoPanel::ShowPlayButtons(*this, false, true, true, "challenge_ad");
  // Only a daily-challenge row fills the practice layout; another kind of definition gets just the
  // title and the buttons.
  if (dynamic_cast<const DailyChallengeDefinition*>(baseItem))
    MapInfoPanel::FillPractice(*this, *baseItem, baseItem->PratciseId());
}

// --- the screen

LevelsDebugUI::LevelsDebugUI() : MapScreen(GameModeType::Debug) {
  // Normal is the one node kind given a real value here; the other three kinds are set to -1.
  rules.map = "levels";
  rules.gameType = GameType::DailyChallenge;
  rules.normalType = Normal;
  rules.interactiveType = -1;
  rules.qualifyType = -1;
  rules.trophyType = -1;
}

void LevelsDebugUI::SetupMode() {
  // No base pre-set-up: the screen keeps no progress.
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : Hub()) hub->SetupLevelsDebugMode(this);
}

void LevelsDebugUI::Setup() {
  ClearSelection();
  if (MapScrollRect* s = scrollMain.Get()) s->SetParent(this);
  SetupNodes();
}

void LevelsDebugUI::SetupNodes() {
  if (_allNodes.empty()) return;
  const GameInfo* info = GameInfo::Instance();
  // Without a GameInfo this is 0, below the first valid level id, so the focus falls back to the
  // first node.
  const int last = info ? info->PratciseId() : 0;
  MapNode* focus = nullptr;
  for (auto& ref : _allNodes) {
    auto* node = dynamic_cast<LevelsDebugBaseNode*>(ref.Get());
    // The first entry that is not a debug node ends the loop, so nodes after it are left without
    // set-up.
    if (!node) break;
    const DailyChallengeDefinition* row = Row(node->LevelId());
    node->Setup(this, row, false);
    if (row && row->Id() == last) focus = node;
  }
  UpdateTexts();
  UpdateParallax();
  // The list is known to be non-empty here, which front() requires.
  MapNode* at = focus ? focus : _allNodes.front().Get();
  ScrollInstantFocus(at);
  TraceMap("focus", at ? at->LevelId() : 0, focus ? "last_played" : "first");
}

void LevelsDebugUI::ScrollInstantFocus(MapNode* node) {
  if (!node) return;
  // The base class scroll takes no argument, so the target is passed through focusTr and must be
  // set first.
  focusTr = pw::Ref<pw::GameObject>(node->gameObject());
  MapScreen::ScrollInstantFocus();
}

void LevelsDebugUI::NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) {
  // Only a real tap carries event data; a selection made by code passes null and leaves the scroll
  // view's click flag alone.
  if (eventData && !opened && scrollMain) scrollMain->isClick = true;
  if (opening || !node || node->LevelId() <= 0) return;
  // A second tap on the selected node is handled like a tap on the scroll view instead of filling
  // the panel again. It returns before the click sound below.
  if (node->Type() == _selectedNodeType && node->LevelId() == _selectedNode) {
    ScrollViewClicked();
    return;
  }
  if (node->Type() == Normal)
    if (const DailyChallengeDefinition* row = Row(node->LevelId())) {
      // The panel is filled before OpenPanel shows it. A node without a row skips this whole
      // block, so the former selection stays and only the click sounds.
      if (LevelsDebugInfo* info = levelInfo.Get()) info->Setup(row, node);
      DeselectNodeParticles();
      _selectedNode = node->LevelId();
      _selectedNodeType = node->Type();
      ActivateSelector(0, &node->transform());
      OpenPanel();
      SetScrolling(&node->transform(), false);
      TraceMap("select", _selectedNode, eventData ? "tap" : "routine");
    }
  Click();
}

void LevelsDebugUI::PlayClicked() {
  const DailyChallengeDefinition* row = Row(_selectedNode);
  if (!row) return;
  const PratciseDatabase* practices = Database::Pratcises();
  // The level must point to a practice that exists in the database, and _playClicked blocks a
  // second start. When a check fails, the button still clicks but nothing starts.
  if (_selectedNodeType == Normal && row->Type() != LevelChallengeType::Unknown && row->PratciseId() >= 1 && practices &&
      practices->GetPratciseById(row->PratciseId()) && !_playClicked)
    StartRoutine(Play_Coroutine());
  Click();
}

void LevelsDebugUI::StartSelectedGame() {
  GameInfo* info = GameInfo::Instance();
  if (!info || _selectedNode < 1 || _selectedNodeType != Normal) return;
  // The chosen level goes into GameInfo before the hub is asked to play, so the hub finds it
  // there.
  info->SetLevelsDebugGame(_selectedNode);
  if (MainMenu* hub = Hub()) hub->PlayPratciseClicked(false);
}

GameWindow* LevelsDebugUI::LevelPanel() const { return levelInfo.Get(); }

void LevelsDebugUI::DialogConfirm() {
  // Clears the selection effects and hides the panel before the hub moves on to the team choice.
  DeselectNodeParticles();
  if (LevelsDebugInfo* info = levelInfo.Get()) info->Hide();
  LevelInfoDefault();
  if (MainMenu* hub = Hub()) hub->SelectCopaTeam();
}

void LevelsDebugUI::DialogHideCallback() {
  if (MainMenu* hub = Hub())
    if (ConfirmWindow* w = hub->confirmWindow.Get()) w->Hide();
}

void LevelsDebugUI::UpdateMap() {
  SlidePanel();
  FocusScroll();
  PulseSelector();
}

// --- the mode card

LevelsDebugCareerMode::LevelsDebugCareerMode() { shineTimer = 10.0f; }

void LevelsDebugCareerMode::Setup() {
  // Starts locked, so the early return below leaves a card that ignores clicks. Setup also serves
  // as the unlock event and may run again; a window found earlier is reused.
  interactable = false;
  if (!modeWindow)
    if (MainMenu* hub = mainMenu ? mainMenu.Get() : Hub()) modeWindow = pw::Ref<GameMode>(hub->GetBaseModeByType(GameModeType::Debug));
  if (!modeWindow) {
    SetState(false);
    return;
  }
  shineEffect = true;
  interactable = true;
  ShowNotify(false);
  SetState(true);
}

void LevelsDebugCareerMode::OnPointerClick(pw::ui::PointerEventData& e) {
  if (interactable) CareerMode::OnPointerClick(e);
}

void LevelsDebugCareerMode::Update() {
  CareerMode::Update();
  ShineCountdown(shineTimer, shineEffect, 3.0f, 6.0f);
}

void LevelsDebugCareerMode::Show() {
  CareerMode::Show();
  ShowNotify(false);
  UpdateBottomText();
  UpdateHeaderHeight();
  // The shine is on only after Setup found the window or an unlock finished. Otherwise the card
  // shows without a badge.
  if (!shineEffect) return;
  shineTimer = pw::Random::Float(4.0f, 6.0f);
  SetBadge(true, true);
}

void LevelsDebugCareerMode::UnlockEndEvent() {
  // A short wait, against the 4 to 6 s of Show, makes the shine follow soon after the unlock.
  shineTimer = 0.5f;
  shineEffect = true;
  SetBadge(true, true);
  if (ModesUI* p = parent.Get()) p->SetBlockInput(false);
  ShowNotify(false);
}

void LevelsDebugCareerMode::UpdateBottomText() {
  pw::ui::Text* t = bottomText.Get();
  if (!t) return;
  // The hint is for a locked card only; an interactable one hides the whole text object.
  t->gameObject()->SetActive(!interactable);
  if (!interactable) t->SetText(UnlockHint());
}
