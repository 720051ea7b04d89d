/*
 * Adapts the shared cup map screen to the Zeri competition. The traits forward to the Zeri table,
 * the game info and the hub, while the constructor fills the rules the base screen reads. A tap
 * passes the base's checks in TakeNodeTap, fills the level panel and stores the selection;
 * StartSelectedGame later turns that selection into a match preview. ScrollChanged keeps the star
 * meter pinned as the map moves.
 */
#include "game/ui/maps/CopaUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CopaDatabase.h"
#include "game/content/CopaDefinition.h"
#include "game/content/Database.h"
#include "game/core/StringFormat.h"
#include "game/match/GameInfo.h"
#include "game/progress/CopaProgress.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CopaInfo.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/shell/MainMenu.h"

// Gives null both for an unknown id and while there is no Zeri table, so callers need just one
// test.
const CopaDefinition* ZeriMapTraits::Level(int id) { return Database::Zeri() ? Database::Zeri()->GetLevelDataById(id) : nullptr; }
CopaNodeType ZeriMapTraits::TypeOf(const CopaDefinition& row) { return row.CopaLevelType(); }
const CopaDatabase* ZeriMapTraits::Table() { return Database::Zeri(); }
bool ZeriMapTraits::NodeUpdate(const GameInfo& info) { return info.CopaNodeUpdate(); }
void ZeriMapTraits::SetNodeUpdate(GameInfo& info, bool on) { info.SetCopaNodeUpdate(on); }
int ZeriMapTraits::SelectedTeam(const MainMenu& hub) { return hub.SelectedCopaTeamID(); }
void ZeriMapTraits::OpenTeamPicker(MainMenu& hub) { hub.SelectCopaTeam(); }
void ZeriMapTraits::SetGame(GameInfo& info, int id) { info.SetCopaGame(id); }

namespace {
bool IsMatch(CopaNodeType t) { return t == CopaNodeType::GroupMatch || t == CopaNodeType::PlayoffMatch; }
}  // namespace

CopaUI::CopaUI() : CupMapScreen(GameModeType::Zeri) {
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

GameWindow* CopaUI::LevelPanel() const { return levelInfo.Get(); }

// --- the hub

void CopaUI::SetupMode() {
  GameMode::SetupMode();
  // The screen's own hub reference comes first; the global instance is the fallback when it is
  // empty.
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->SetupCopaMode(this);
}

// Called by UpdateSelectedTeam before it saves, so the new group stage is stored with the pick.
// The trace says "reset" when a qualified run starts over, "first" when the pick has just
// completed its node and "again" otherwise.
void CopaUI::NewTeam(int team, bool qualified, bool completed) {
  _progress->CreateGroupStage(team, qualified);
  TraceMap("team", team, qualified ? "reset" : completed ? "first" : "again");
}

void CopaUI::BackFromRewardScreen() {
  ReturnFromReward();
  TraceMap("trophy", Core::CopaTrophyId, "back");
}

// --- taps and the panel

void CopaUI::NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) {
  if (!TakeNodeTap(node, eventData)) return;
  const CopaNodeType t = static_cast<CopaNodeType>(node->Type());
  // The star meter and unknown types get no definition, hence no item: tapping them opens no panel
  // and just makes the click sound.
  const CopaDefinition* def = t != CopaNodeType::QualifyFinal && t != CopaNodeType::Unknown ? ZeriMapTraits::Level(node->LevelId()) : nullptr;
  CopaProgressNode* item = def ? ItemOf(node->LevelId()) : nullptr;
  if (item) {
    if (CopaInfo* info = levelInfo.Get()) info->Setup(def, item, node);
    // Runs while _selectedNode still holds the previous node; the new selection is stored after
    // it.
    DeselectNodeParticles();
    // Id and type are stored as a pair: TakeNodeTap compares both to spot a second tap on the same
    // node, and PlayClicked checks the type against the table. FinishNodeTap traces the id, so it
    // has to be set by then.
    _selectedNode = node->LevelId();
    _selectedNodeType = node->Type();
    // Frames: practice [0], match [1], team pick [2], trophy [3].
    const size_t frame = IsMatch(t) ? 1 : t == CopaNodeType::Interactive ? 2 : t == CopaNodeType::Trophy ? 3 : 0;
    ActivateSelector(frame, &node->transform());
    FinishNodeTap(node, eventData);
  }
  MapClickSound();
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
  // With the reference at x = 5 and the anchor at 6, the clamped distance is -1, t is 0.5 and the
  // alpha 0.4; at 7 or beyond it stays at 0.8.
  if (pw::ui::Image* g = qualifyBgGradient.Get()) {
    // Transparent while the anchor is left of the reference, full once 2 units right of it.
    const float t = std::clamp(refX - a.x, -GradientAlphaMaxDistance, 0.0f) / -GradientAlphaMaxDistance;
    g->SetAlpha(pw::Mathf::Lerp(0.0f, GradientMaxAlpha, t));
  }
  // With the reference at 5, an anchor at 3 puts the meter at 3, while an anchor at 6 leaves it at
  // 5.
  PlaceAt(meter, {std::min(refX, a.x), a.y, a.z});
}

void CopaUI::UpdateMap() {
  RepeatAnimationTimer();
  SlidePanel();
  FocusScroll();
  PulseSelector();
  UpdateBubble();
}

bool CopaUI::BeforeLayout() {
  // SetupNodes calls this after checking that _allNodes is not empty, which back() relies on. The
  // reference is kept, so later layouts do not look the object up again.
  if (!_qualifyFinalNodeTransform && _allNodes.back())
    _qualifyFinalNodeTransform = pw::Ref<pw::GameObject>(_allNodes.back()->gameObject());
  return true;
}

// --- lookups

std::string CopaUI::CopaMatchTitle(CopaNodeType t, int n) {
  // Knock-out numbers go on from the group's, so 3 gives "tournament_stage1" and 5 gives
  // "tournament_stage3"; group match 0 is shown as round 1.
  if (t == CopaNodeType::PlayoffMatch) {
    if (n < 3 || n > 5) return {};
    return Vud::Get("tournament_stage" + std::to_string(n - 2), "Not Translated");
  }
  if (t == CopaNodeType::GroupMatch) return StringFormat(RoundNumFormat, Vud::Get("label_round", "Not Translated"), std::to_string(n + 1));
  return {};
}

// --- starting a game

void CopaUI::StartSelectedGame() {
  int team = 0;
  CopaMatchProgressNode* m = nullptr;
  CopaMatchNode* node = SelectedMatch(team, m);
  // Null also means that SelectedMatch has already dealt with a practice. A node guarantees that
  // the game info exists, the team id is above 0 and m points to a slot with an opponent, so these
  // are used below without further tests.
  if (!node) return;
  GameInfo* info = GameInfo::Instance();
  MainMenu* hub = MainMenu::Instance();
  const int n = node->Num();
  const CopaNodeType t = node->NodeType();
  // One of the last two arguments is 0 to tell the stages apart: group match 1 passes 2 and 0, the
  // final passes 0 and 5.
  if (t == CopaNodeType::GroupMatch) info->SetCopaGame(_selectedNode, n + 1, 0);
  else info->SetCopaGame(_selectedNode, 0, std::clamp(n, 3, 5));
  // The user always plays at home.
  info->SetHomeTeamId(team, true, KitType::Home);
  info->SetAwayTeamId(m->EnemyTeamId(), false, KitType::Away);
  const CopaDefinition* def = ZeriMapTraits::Level(_selectedNode);
  if (hub) hub->ShowMatchPreview(GameType::Zeri, team, m->EnemyTeamId(), CopaMatchTitle(t, n), def ? def->StadiumId() : 0);
}
