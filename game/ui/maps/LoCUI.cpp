/*
 * Fits the shared cup-map screen to the VuD mode: the constructor fills the rules the base works
 * from, and the traits functions forward its generic lookups to the VuD database, game info and
 * hub. A tap stores the selected node's id and type and moves a selector ring onto it. Starting a
 * match later reads that stored selection, so a tap has to come first. The colour and trophy flag
 * set by the tap also steer how the ring is drawn and animated each time the map updates.
 */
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

// Gives null while there is no VuD table, so callers test the result before using it.
const VuDDefinition* VuDMapTraits::Level(int id) { return Database::VuD() ? Database::VuD()->GetLevelDataById(id) : nullptr; }
VuDNodeType VuDMapTraits::TypeOf(const VuDDefinition& row) { return row.VuDLevelType(); }
const VuDDatabase* VuDMapTraits::Table() { return Database::VuD(); }
bool VuDMapTraits::NodeUpdate(const GameInfo& info) { return info.VuDNodeUpdate(); }
void VuDMapTraits::SetNodeUpdate(GameInfo& info, bool on) { info.SetVuDNodeUpdate(on); }
int VuDMapTraits::SelectedTeam(const MainMenu& hub) { return hub.SelectedVuDTeamID(); }
void VuDMapTraits::OpenTeamPicker(MainMenu& hub) { hub.SelectVuDTeam(); }
void VuDMapTraits::SetGame(GameInfo& info, int id) { info.SetVuDGame(id); }

LoCUI::LoCUI() : CupMapScreen(GameModeType::VUD) {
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

// --- the hub

void LoCUI::SetupMode() {
  // The qualified call runs GameMode's own version directly, passing over any override in the
  // classes between.
  GameMode::SetupMode();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->SetupVuDMode(this);
}

void LoCUI::EnableNodeButtons(bool on) {
  // The last entry is left out. Writing the test as i + 1 < size keeps an empty list from wrapping
  // the unsigned size below zero.
  for (size_t i = 0; i + 1 < _matchNodes.size(); ++i)
    if (auto* m = dynamic_cast<VuDMatchNode*>(_matchNodes[i].Get())) {
      if (pw::ui::Canvas* c = m->PlayButtonCanvas()) c->SetEnabled(on);
      if (pw::ui::GraphicRaycaster* r = m->PlayButtonRaycaster()) r->SetEnabled(on);
    }
}

// --- taps and the panel

void LoCUI::NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) {
  // A refused tap ends here, with the selection, ring and colour untouched and no click sound from
  // this method.
  if (!TakeNodeTap(node, eventData)) return;
  activeSelectorColor = Core::CareerColor;
  const VuDNodeType t = static_cast<VuDNodeType>(node->Type());
  const bool selectable = t == VuDNodeType::NormalMode || t == VuDNodeType::Interactive || t == VuDNodeType::PlayoffMatch ||
                          t == VuDNodeType::Trophy;
  // For the remaining node types def stays null, and so does item, so such a tap only plays the
  // click at the end.
  const VuDDefinition* def = selectable ? VuDMapTraits::Level(node->LevelId()) : nullptr;
  VuDProgressNode* item = def ? ItemOf(node->LevelId()) : nullptr;
  if (item) {
    if (VuDInfo* info = levelInfo.Get()) info->Setup(def, item, node);
    if (t == VuDNodeType::NormalMode && !item->Open()) activeSelectorColor = pw::Color::FromBytes(131, 255, 244, 100);
    const bool playable = t == VuDNodeType::PlayoffMatch && item->Open() && !item->Completed();
    // Must run before the new selection is stored and before the trophy branch below: it tests the
    // old _selectedNode and clears activeSelectorTrophy, which would otherwise wipe the flag just
    // set for a trophy.
    DeselectNodeParticles();
    _selectedNode = node->LevelId();
    _selectedNodeType = node->Type();
    int ring = 0;
    pw::Transform* at = &node->transform();
    if (t == VuDNodeType::PlayoffMatch) {
      // An open, unfinished match takes ring 4, placed on its play button if it has one. A locked
      // or completed match takes ring 1 on the node itself. Practices keep the default ring 0.
      ring = playable ? 4 : 1;
      if (playable && node->PlayButtonTransform()) at = node->PlayButtonTransform();
    } else if (t == VuDNodeType::Interactive) {
      ring = 2;
    } else if (t == VuDNodeType::Trophy) {
      ring = 3;
      activeSelectorTrophy = true;
    }
    // A layout with fewer selectors than this index shows no new ring, yet the tap is still
    // finished below.
    if (ring < static_cast<int>(selectors.size()))
      if (pw::ui::RectTransform* r = selectors[static_cast<size_t>(ring)].Get()) {
        r->transform().SetParent(at, false);
        // First among its siblings, the ring is drawn behind the node's other children.
        r->SetAsFirstSibling();
        if (auto* img = r->GetComponent<pw::ui::Image>())
          img->SetColor(activeSelectorTrophy ? pw::Color(1, 1, 1, 0.6f) : activeSelectorColor);
        r->transform().SetLocalPosition({0, 0, 0});
        if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
        activeSelector = pw::Ref<pw::ui::RectTransform>(r);
      }
    FinishNodeTap(node, eventData);
  }
  MapClickSound();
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
  // The trophy's ring turns 10 degrees per second whatever the frame rate: a frame of 0.1 seconds
  // adds 1 degree. Other rings pulse instead.
  r->transform().SetLocalEulerAngles(r->transform().localEulerAngles() + pw::Vector3(0, 0, 10.0f * pw::Time::deltaTime()));
}

void LoCUI::UpdateMap() {
  RepeatAnimationTimer();
  SlidePanel();
  FocusScroll();
  RingAnimation();
  UpdateBubble();
}

// Does nothing for an unqualified team. Otherwise the stage is created before the progress moves
// on to the playoff, and _progress must already be set.
void LoCUI::NewTeam(int team, bool qualified, bool /*completed*/) {
  if (!qualified) return;
  _progress->CreateTournamentStage(team, false);
  _progress->ProceedToPlayoff(team);
  _progress->PromoteToTournament(true);
}

void LoCUI::BackFromRewardScreen() {
  if (MapNode* team = ReturnFromReward()) TraceMap("trophy", team->LevelId(), "new_run");
}

// --- lookups

std::string LoCUI::VuDMatchTitle(VuDNodeType t, int n) {
  // Two legs share one title through n / 2: legs 2 and 3 both give tournament_stage1, and the
  // final, 6, gives tournament_stage3. Another node type or a number outside 0 to 6 gives an empty
  // string.
  if (t != VuDNodeType::PlayoffMatch || n < 0 || n > 6) return {};
  return Vud::Get("tournament_stage" + std::to_string(n / 2), "Not Translated");
}

// --- starting a game

void LoCUI::StartSelectedGame() {
  int team = 0;
  VuDMatchProgressNode* m = nullptr;
  // Fills team and m along with the returned node; without a selected match nothing is started.
  VuDMatchNode* node = SelectedMatch(team, m);
  if (!node) return;
  GameInfo* info = GameInfo::Instance();
  MainMenu* hub = MainMenu::Instance();
  const int n = node->Num();
  // The number is clamped only for the game info. A negative one is stored as 0, and the method
  // then stops before setting teams or opening the preview.
  info->SetVuDGame(_selectedNode, std::clamp(n, 0, 6));
  if (n < 0) return;
  // First legs and the final at home, second legs away.
  const bool home = n % 2 == 0;
  // With n = 3 the enemy becomes the home side and team the away side. The flag passed with each
  // side below is true for the one holding team.
  const int homeId = home ? team : m->EnemyTeamId(), awayId = home ? m->EnemyTeamId() : team;
  info->SetHomeTeamId(homeId, home, KitType::Home);
  info->SetAwayTeamId(awayId, !home, KitType::Away);
  const VuDDefinition* def = VuDMapTraits::Level(_selectedNode);
  // The teams are set even when there is no hub; only the preview is skipped. A missing level row
  // passes 0 as the stadium.
  if (hub)
    hub->ShowMatchPreview(GameType::VuD, homeId, awayId, VuDMatchTitle(static_cast<VuDNodeType>(_selectedNodeType), n),
                          def ? def->StadiumId() : 0);
}
