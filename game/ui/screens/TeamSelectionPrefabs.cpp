/*
 * Builds the team picker's objects in code and wires them into the TeamSelection that runs them.
 * BuildTeamSelection makes the window and its two page canvases, then GridPage and OverviewPage
 * fill one each and store references to what the window later updates. The shirt is added last, on
 * the root, because both pages use it. Buttons hold a reference to the window and call its click
 * methods.
 */
#include "game/ui/screens/TeamSelectionPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/screens/TeamSelection.h"

namespace {
using namespace pw::ui;
using namespace QuickMatchPrefabs;
using pw::Color;
using pw::Vector2;

const Color Accent = Color::FromBytes(0, 200, 220);
const Color Panel = Color(0.02f, 0.06f, 0.2f, 0.75f);
const Color Soft = Color(1, 1, 1, 0.75f);
// The picker's figure stands apart from the quick match's two.
const pw::Vector3 Stand{0.0f, -2400.0f, 0.0f};

// The key gives the first text and is also passed to Localize for the label. Best fit lets the
// font range from 14 to 24, so longer translations still fit the button.
Button* KeyButton(const std::string& name, pw::GameObject* parent, const char* key, Vector2 pos, Vector2 size,
                  std::function<void()> click, Color c) {
  Button* b = Action(name, parent, Vud::Get(key), pos, size, std::move(click), c);
  Text* t = ButtonLabel(b);
  t->SetFontStyle(FontStyle::Bold);
  t->SetBestFit(true, 14, 24);
  Localize(t, key);
  return b;
}

void GridPage(TeamSelection* w, pw::GameObject* page) {
  // The click handlers hold this reference and test it, so a click does nothing once it is empty.
  pw::Ref<TeamSelection> self(w);
  BuildTeamGrid(w, page, {215, 48, 24, -35, 430});

  w->team = pw::Ref<QuickMatchSelectedTeam>(SelectedPanel("Team", page, {330, 215}, true));
  // Its height is eleven lines of LineHeight, the same step BuildTeamSelection gives the window as
  // rosterLineHeight; the two must stay equal or the lines leave the box. The lines run downwards
  // from the top.
  RectTransform* roster = Place(CreateUiObject("Roster", page), {0.5f, 0.5f}, {0.5f, 1}, {210, 170},
                                {340, LineHeight * TeamRoster::Size});
  w->rosterParent = pw::Ref<RectTransform>(roster);
  KeyButton("PickerAcceptButton", page, "label_accept", {330, -300}, {320, 56}, [self] {
    if (self) self->AcceptClicked();
  }, Color::FromBytes(40, 170, 70));
}

void OverviewPage(TeamSelection* w, pw::GameObject* page) {
  pw::Ref<TeamSelection> self(w);
  Picture("Board", page, Sprites::Get("RoundedRect"), {170, -10}, {620, 470}, Panel);
  w->infoTeam = pw::Ref<QuickMatchSelectedTeam>(SelectedPanel("InfoTeam", page, {170, 170}, true));
  // Empty until SetupModeInfo writes the round.
  Text* round = Label("Round", page, "", 34, {170, 85}, {560, 50}, Accent);
  round->SetFontStyle(FontStyle::Bold);
  round->SetBestFit(true, 16, 34);
  w->roundText = pw::Ref<Text>(round);
  // The order is fixed by SetupModeInfo, which writes wins, draws and losses into modeStats by
  // index.
  const char* keys[] = {"label_wins", "label_draws", "label_losses"};
  for (int i = 0; i < 3; ++i) {
    // Centres the three cells on x 170, at -15, 170 and 355; being 170 wide, they stand 15 apart.
    const float x = 170.0f + (i - 1) * 185.0f;
    Image* cell = Picture(std::string(keys[i]) + "Cell", page, Sprites::Get("RoundedRectSmall"), {x, -5}, {170, 100},
                          Color(1, 1, 1, 0.07f));
    auto* stat = cell->gameObject()->AddComponent<teamui::TeamStat>();
    Text* name = Label("Name", cell->gameObject(), Vud::Get(keys[i]), 18, {0, 28}, {160, 30}, Soft);
    name->SetBestFit(true, 12, 18);
    Localize(name, keys[i]);
    Text* value = Label("Value", cell->gameObject(), "0", 40, {0, -14}, {160, 50});
    value->SetFontStyle(FontStyle::Bold);
    stat->statName = pw::Ref<Text>(name);
    stat->statValue = pw::Ref<Text>(value);
    w->modeStats[static_cast<size_t>(i)] = pw::Ref<teamui::TeamStat>(stat);
  }
  KeyButton("PickerContinueButton", page, "label_continue", {170, -120}, {360, 60}, [self] {
    if (self) self->ContinueClicked();
  }, Color::FromBytes(40, 170, 70));
  // Only opens the question; the running competition is cancelled in DialogConfirm.
  KeyButton("PickerNewButton", page, "label_new_competition", {170, -200}, {360, 52}, [self] {
    if (self) self->ShowConfirmWindow();
  }, Color(1, 1, 1, 0.15f));
}
}  // namespace

namespace TeamSelectionPrefabs {

TeamSelection* BuildTeamSelection(int sortingOrder) {
  Canvas* canvas = CreateCanvas("SelectTeam", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<TeamSelection>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  // The window makes its cells and roster lines through these functions when it first needs them,
  // so they must be set before its first setup call.
  w->rosterPlayerPrefab = [](pw::Transform* parent) { return RosterLine(parent, TeamSelectType::Home); };
  w->rosterLineHeight = LineHeight;
  w->teamPrefab = TeamCell;
  // SetupTeamList spaces the grid by this size, so it has to agree with the cells TeamCell makes.
  w->teamCellSize = CellSize;

  Canvas* grid = PageCanvas("TeamSelectPage", root);
  Canvas* info = PageCanvas("InfoPage", root);
  w->teamSelectCanvas = pw::Ref<Canvas>(grid);
  w->infoCanvas = pw::Ref<Canvas>(info);
  GridPage(w, grid->gameObject());
  OverviewPage(w, info->gameObject());

  // One shirt for both pages, on the window itself; the picker moves it per page.
  pw::Ref<Text> kitLabel;
  QuickMatchPlayerModel* model = Shirt("PickerShirt", root, {520, -40}, true, kitLabel, Stand);
  // The picker always shows the home kit.
  if (model->switchKitButton) model->switchKitButton->gameObject()->SetActive(false);
  w->playerModel = pw::Ref<QuickMatchPlayerModel>(model);
  // SetCanvases moves the shirt through this rectangle. Without a click area the reference stays
  // empty and the shirt keeps its place on both pages.
  if (model->clickArea) w->shirtView = pw::Ref<RectTransform>(model->clickArea->GetComponent<RectTransform>());
  // The same place the shirt was built at above; change both together, or it will jump when the
  // grid page is set.
  w->gridShirtPosition = {520, -40};
  w->infoShirtPosition = {-340, -30};
  // The window is returned switched off, so building it puts nothing on screen.
  canvas->SetEnabled(false);
  return w;
}

}  // namespace TeamSelectionPrefabs
