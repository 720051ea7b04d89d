/*
 * Builds the season screen in code: canvases, lists, labels and buttons, all wired into the public
 * fields of a SeasonMainTable. BuildSeason lays out the fixed parts once and hands over row
 * builders, which SeasonMainTable::Setup calls later for each club and fixture. The row height and
 * the column positions are shared constants, so rows, list heights and column titles depend on the
 * same numbers. Texts that come from the progress or schedule start empty or with a placeholder
 * and are filled by the screen.
 */
#include "game/ui/screens/SeasonPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/services/Vud.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/screens/SeasonMainTable.h"
#include "game/ui/screens/SeasonScheduleRow.h"
#include "game/ui/screens/SeasonTableRow.h"
#include "game/ui/shell/ScrollWithGradients.h"

namespace {
using namespace pw::ui;
using namespace QuickMatchPrefabs;
using pw::Color;
using pw::Vector2;

const Color Panel = Color(0.02f, 0.06f, 0.2f, 0.75f);
const Color Soft = Color(1, 1, 1, 0.75f);
// The rows, the heights given to the screen and the list views all use this, so a list of seven
// rows shows exactly seven.
constexpr float RowH = 40.0f;
constexpr float TableW = 600.0f, FixturesW = 560.0f, DetailW = 1100.0f;

// A text cell centred on x, 4 units lower than its row. It takes no raycasts, so taps and drags
// reach what lies behind the text.
Text* Cell(const char* name, pw::GameObject* row, float x, float w, TextAnchor a = TextAnchor::MiddleCenter, int size = 20) {
  Text* t = Label(name, row, "", size, {x, 0}, {w, RowH - 4}, Color::White(), a);
  t->raycastTarget = false;
  return t;
}

// A row object anchored at its container's top centre.
RectTransform* RowObject(const char* name, pw::Transform* parent, float w) {
  RectTransform* rt = CreateUiObject(name, parent->gameObject());
  // Anchor and pivot both sit at the top, so y 0 puts a row flush with the container's top and y
  // -40 puts the next one directly below it.
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({w, RowH});
  return rt;
}

// Column x positions of the two tables, from the row's centre.
struct Columns {
  float num, logo, name, nameW, played, wins, draws, losses, gf, ga, gd, points, qualifier;
};
// The zeros from wins to goal difference are unused here, because TableRow builds those cells only
// for the detailed table. Values are matched to the fields by order, so a new field must be added
// to both sets at the same place.
constexpr Columns Compact{-270, -230, -70, 250, 160, 0, 0, 0, 0, 0, 0, 225, 275};
// The last value is unused: only the compact row has a qualifier disc.
constexpr Columns Detail{-520, -475, -300, 300, 0, 70, 140, 210, 290, 370, 450, 530, 0};

// Builds either kind of table row. Fields without a cell stay unset: the qualifier icon in a
// detailed row; wins, draws, losses and the three goal columns in a compact one.
SeasonTableRow* TableRow(pw::Transform* parent, bool detailed) {
  const float w = detailed ? DetailW : TableW;
  const Columns& c = detailed ? Detail : Compact;
  RectTransform* rt = RowObject("row", parent, w);
  auto* row = rt->gameObject()->AddComponent<SeasonTableRow>();
  Image* bg = CreateImage("Bg", rt->gameObject(), Sprites::Get("RoundedRectSmall"), Color(1, 1, 1, 0.25f), {w - 4, RowH - 4});
  bg->raycastTarget = false;
  row->bg = pw::Ref<Image>(bg);
  // Centred in the row although the row itself hangs from its top, so the column positions can be
  // counted from the middle.
  RectTransform* line = Place(CreateUiObject("Line", rt->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, RowH});
  pw::GameObject* l = line->gameObject();
  row->num = pw::Ref<Text>(Cell("Num", l, c.num, 40));
  Image* logo = Picture("Logo", l, nullptr, {c.logo, 0}, {30, 30}, Color::White());
  logo->SetPreserveAspect(true);
  logo->raycastTarget = false;
  row->logo = pw::Ref<Image>(logo);
  Text* name = Cell("Name", l, c.name, c.nameW, TextAnchor::MiddleLeft);
  // Long club names shrink, down to size 12, instead of running out of their column.
  name->SetBestFit(true, 12, 20);
  row->clubName = pw::Ref<Text>(name);
  if (detailed) {
    row->matchesPlayed = pw::Ref<Text>(Cell("Played", l, c.played, 60));
    row->wins = pw::Ref<Text>(Cell("Wins", l, c.wins, 60));
    row->draws = pw::Ref<Text>(Cell("Draws", l, c.draws, 60));
    row->loses = pw::Ref<Text>(Cell("Losses", l, c.losses, 60));
    row->goalsForward = pw::Ref<Text>(Cell("GoalsFor", l, c.gf, 70));
    row->goalsAgainst = pw::Ref<Text>(Cell("GoalsAgainst", l, c.ga, 70));
    row->goalDiff = pw::Ref<Text>(Cell("GoalDiff", l, c.gd, 70));
  } else {
    row->matchesPlayed = pw::Ref<Text>(Cell("Played", l, c.played, 50));
    // The top two go on to the play-offs: a small gold disc beside their points.
    Image* q = Picture("Qualifier", l, Sprites::Get("Circle"), {c.qualifier, 0}, {14, 14}, Color::FromBytes(255, 200, 60));
    q->raycastTarget = false;
    row->qualifierIcon = pw::Ref<Image>(q);
  }
  Text* points = Cell("Points", l, c.points, 60);
  points->SetFontStyle(FontStyle::Bold);
  row->points = pw::Ref<Text>(points);
  return row;
}

SeasonScheduleRow* FixtureRow(pw::Transform* parent) {
  RectTransform* rt = RowObject("fixture", parent, FixturesW);
  auto* row = rt->gameObject()->AddComponent<SeasonScheduleRow>();
  Image* bg = CreateImage("Bg", rt->gameObject(), Sprites::Get("RoundedRectSmall"), Color(1, 1, 1, 0.25f),
                          {FixturesW - 4, RowH - 4});
  bg->raycastTarget = false;
  row->bg = pw::Ref<Image>(bg);
  RectTransform* line =
      Place(CreateUiObject("Line", rt->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {FixturesW, RowH});
  pw::GameObject* l = line->gameObject();
  for (bool home : {true, false}) {
    // Mirrors one layout around the score: the logos stand at -250 and 250, the names at -135 and
    // 135. A name 180 wide ends 45 from the middle and the score reaches 40, which leaves a gap of
    // 5 on each side.
    const float s = home ? -1.0f : 1.0f;
    Image* logo = Picture(home ? "HomeLogo" : "AwayLogo", l, nullptr, {s * 250, 0}, {30, 30}, Color::White());
    logo->SetPreserveAspect(true);
    logo->raycastTarget = false;
    // Each name is aligned towards the score, so short names stay next to it.
    Text* name = Cell(home ? "HomeName" : "AwayName", l, s * 135, 180, home ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft, 19);
    name->SetBestFit(true, 12, 19);
    (home ? row->homeLogo : row->awayLogo) = pw::Ref<Image>(logo);
    (home ? row->homeClubName : row->awayClubName) = pw::Ref<Text>(name);
  }
  Text* score = Cell("Score", l, 0, 80);
  score->SetText("- : -");
  score->SetFontStyle(FontStyle::Bold);
  row->score = pw::Ref<Text>(score);
  return row;
}

// A scroll view with fades at both ends; the container is its content. The view's pivot is its
// top, so a row scrolled to the view's origin sits at the top of the list.
ScrollWithGradients* List(const char* name, pw::GameObject* parent, Vector2 topCentre, Vector2 size,
                          pw::Ref<RectTransform>& container) {
  // This one object carries the background, the scroll view and the fades, and its visible size is
  // the given size.
  Image* back = CreateImage(name, parent, Sprites::Get("RoundedRectSmall"), Color(0, 0, 0, 0.25f), size);
  Place(back->rectTransform(), {0.5f, 0.5f}, {0.5f, 1}, topCentre, size);
  auto* scroll = back->gameObject()->AddComponent<ScrollRect>();
  FinishScrollView(scroll, size, true);
  scroll->horizontal = false;
  // Clamped scrolling stops at the content's ends, so the container must have its full height
  // before anything scrolls to a row; SeasonMainTable::Setup sets the heights first for that
  // reason.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // The caller's container is the scroll's content itself, so rows added to it and the height set
  // on it are what moves.
  container = scroll->content;
  auto* g = back->gameObject()->AddComponent<ScrollWithGradients>();
  g->scrollRect = pw::Ref<ScrollRect>(scroll);
  for (bool top : {true, false}) {
    Image* fade = Picture(top ? "FadeTop" : "FadeBottom", back->gameObject(), Sprites::Get("GradientVertical"),
                          {0, top ? -14.0f : -size.y + 14.0f}, {size.x - 4, 28}, Color(0.02f, 0.06f, 0.2f, 0.9f));
    fade->raycastTarget = false;
    // Both fades use the same sprite; the bottom one is turned upside down.
    if (!top) fade->transform().SetLocalEulerAngles({0, 0, 180});
    (top ? g->hornyGradient : g->dolnyGradient) = pw::Ref<Image>(fade);
  }
  // The subscription is handed to a component on the list's own object, which ties it to that
  // object. The Ref in the callback is tested, so a scroll event after the fades' component is
  // gone does nothing.
  back->gameObject()->AddComponent<ButtonBinding>(scroll->onValueChanged.Subscribe([w = pw::Ref<ScrollWithGradients>(g)](Vector2 p) {
    if (w) w->OnScrolled(p);
  }));
  return g;
}

// The key serves as object name, as the lookup for the first text and as the key given to
// Localize, so a title needs just one string.
void Header(pw::GameObject* parent, const char* key, Vector2 pos, float w, TextAnchor a = TextAnchor::MiddleLeft) {
  Text* t = Label(key, parent, Vud::Get(key), 20, pos, {w, 30}, Core::SeasonColor, a);
  t->SetFontStyle(FontStyle::Bold);
  t->SetBestFit(true, 12, 20);
  Localize(t, key);
}

// A button whose caption is a text key. The caption shrinks to fit the given size, since
// translations differ in length.
Button* KeyButton(const char* name, pw::GameObject* parent, const char* key, Vector2 pos, Vector2 size,
                  std::function<void()> click, Color c) {
  Button* b = Action(name, parent, Vud::Get(key), pos, size, std::move(click), c);
  ButtonLabel(b)->SetFontStyle(FontStyle::Bold);
  ButtonLabel(b)->SetBestFit(true, 12, 22);
  Localize(ButtonLabel(b), key);
  return b;
}
}  // namespace

namespace SeasonPrefabs {

SeasonMainTable* BuildSeason(int sortingOrder) {
  Canvas* canvas = CreateCanvas("SeasonMainTable", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* s = root->AddComponent<SeasonMainTable>();
  s->mainCanvas = pw::Ref<Canvas>(canvas);
  pw::Ref<SeasonMainTable> self(s);
  // Turns a member function into a click handler. It holds a Ref and not the bare pointer, so a
  // click after the screen is gone is ignored.
  auto call = [self](void (SeasonMainTable::*f)()) {
    return [self, f] {
      if (SeasonMainTable* t = self.Get()) (t->*f)();
    };
  };
  // Each call makes a new row under the given parent; the screen positions and fills it
  // afterwards.
  s->tableRowPrefab = [](pw::Transform* p) { return TableRow(p, false); };
  s->tableRowDetailPrefab = [](pw::Transform* p) { return TableRow(p, true); };
  s->scheduleRowPrefab = FixtureRow;
  // Must equal the height the row builders use; a smaller value would make the rows overlap and a
  // larger one would leave gaps.
  s->tableRowHeight = s->tableRowDetailHeight = s->scheduleRowHeight = RowH;

  // The compact table on the left, seven rows in view.
  RectTransform* mainRt = CreateUiObject("MainTable", root);
  // Anchors at opposite corners with a zero size delta make the canvas fill its parent.
  mainRt->SetAnchors({0, 0}, {1, 1});
  mainRt->SetSizeDelta({0, 0});
  Canvas* main = mainRt->gameObject()->AddComponent<Canvas>();
  s->mainTableCanvas = pw::Ref<Canvas>(main);
  pw::GameObject* m = main->gameObject();
  Picture("TablePanel", m, Sprites::Get("RoundedRect"), {-320, 50}, {TableW + 20, 400}, Panel);
  Header(m, "season_col_team", {-320 + Compact.name + 125, 225}, 250);
  // The list is centred on x -320, so adding a column's own position puts the title over its
  // cells: -320 + 160 = -160 for matches played and -320 + 225 = -95 for points.
  Label("ColPlayed", m, Vud::Get("season_col_played"), 18, {-320 + Compact.played, 225}, {50, 30}, Soft);
  Label("ColPoints", m, Vud::Get("season_col_points"), 18, {-320 + Compact.points, 225}, {60, 30}, Soft);
  // SeasonMainTable::Setup counts on these seven rows: it scrolls to the sixth row before the
  // user's, which makes the user's the last in view.
  s->tableScroll = pw::Ref<ScrollWithGradients>(List("Table", m, {-320, 205}, {TableW, RowH * 7}, s->tableRowContainer));
  KeyButton("ExpandButton", m, "label_expand", {-320, -110}, {260, 48}, call(&SeasonMainTable::ExpandTableClicked),
            Color(1, 1, 1, 0.15f));

  // The detailed table over the whole width.
  RectTransform* detailRt = CreateUiObject("DetailTable", root);
  detailRt->SetAnchors({0, 0}, {1, 1});
  detailRt->SetSizeDelta({0, 0});
  // The canvas is left enabled here; SeasonMainTable::Start turns it off, so the screen opens with
  // the compact table.
  Canvas* detail = detailRt->gameObject()->AddComponent<Canvas>();
  // Over the fixtures and the next match, taking their taps while it is open.
  detail->overrideSorting = true;
  detail->sortingOrder = sortingOrder + 5;
  detailRt->gameObject()->AddComponent<GraphicRaycaster>();
  s->tableDetailCanvas = pw::Ref<Canvas>(detail);
  pw::GameObject* d = detail->gameObject();
  Picture("DetailPanel", d, Sprites::Get("RoundedRect"), {0, -5}, {DetailW + 40, 530}, Color::FromBytes(6, 16, 48));
  Header(d, "season_col_team", {Detail.name + 150, 245}, 300);
  // Title positions come from the same Detail set as the cells, so a moved column takes its title
  // along. This panel is centred on x 0 and needs no offset.
  const std::pair<const char*, float> cols[] = {{"season_col_played", Detail.played}, {"season_col_wins", Detail.wins},
                                                {"season_col_draws", Detail.draws},   {"season_col_losses", Detail.losses},
                                                {"season_col_gf", Detail.gf},         {"season_col_ga", Detail.ga},
                                                {"season_col_gd", Detail.gd},         {"season_col_points", Detail.points}};
  for (auto [key, x] : cols) Localize(Label(key, d, Vud::Get(key), 18, {x, 245}, {70, 30}, Soft), key);
  s->tableDetailScroll =
      pw::Ref<ScrollWithGradients>(List("Detail", d, {0, 225}, {DetailW, RowH * 10}, s->tableDetailRowContainer));
  KeyButton("CollapseButton", d, "label_collapse", {0, -240}, {260, 48}, call(&SeasonMainTable::ExpandTableCloseClicked),
            Color(1, 1, 1, 0.15f));

  // The fixtures on the right, five in view, with the next match or the final position below.
  Picture("FixturesPanel", root, Sprites::Get("RoundedRect"), {320, 50}, {FixturesW + 20, 400}, Panel);
  Header(root, "season_fixtures", {330, 225}, FixturesW - 20);
  // The view starts at y 205 and is 200 high, so it ends at 5, above the block below it.
  s->scheduleScroll =
      pw::Ref<ScrollWithGradients>(List("Fixtures", root, {320, 205}, {FixturesW, RowH * 5}, s->scheduleRowContainer));
  // Reaches from y -10 to -140, inside the panel, whose lower edge is at -150. The Complete block
  // has the same place and size, so only one of the two may be active; SeasonMainTable::Setup
  // switches them.
  RectTransform* next = Place(CreateUiObject("NextMatch", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {320, -75}, {FixturesW, 130});
  s->goNextMatch = pw::Ref<pw::GameObject>(next->gameObject());
  Header(next->gameObject(), "label_next_match", {0, 45}, FixturesW - 20, TextAnchor::MiddleCenter);
  for (bool home : {true, false}) {
    // The logos stand at -200 and -60, with the dash halfway between at -130 and the play button
    // to the right.
    Image* logo = Picture(home ? "NextHome" : "NextAway", next->gameObject(), nullptr, {home ? -200.0f : -60.0f, -15}, {64, 64},
                          Color::White());
    logo->SetPreserveAspect(true);
    (home ? s->nextMatchHomeTeamLogo : s->nextMatchAwayTeamLogo) = pw::Ref<Image>(logo);
  }
  Label("Vs", next->gameObject(), "-", 30, {-130, -15}, {40, 40}, Soft);
  Button* play = KeyButton("SeasonPlayButton", next->gameObject(), "button_play", {150, -15}, {220, 56},
                           call(&SeasonMainTable::PlayClicked), Color::FromBytes(40, 170, 70));
  (void)play;
  RectTransform* done = Place(CreateUiObject("Complete", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {320, -75}, {FixturesW, 130});
  s->goComplete = pw::Ref<pw::GameObject>(done->gameObject());
  Header(done->gameObject(), "season_complete", {0, 45}, FixturesW - 20, TextAnchor::MiddleCenter);
  Image* badge = Picture("CompleteLogo", done->gameObject(), nullptr, {-200, -15}, {64, 64}, Color::White());
  badge->SetPreserveAspect(true);
  s->completeLogo = pw::Ref<Image>(badge);
  // Prefix, number and affix start empty and are written by UpdateFinalPosition once there is a
  // final position.
  s->finalPos = pw::Ref<Text>(Label("FinalPrefix", done->gameObject(), "", 22, {10, -15}, {300, 40}, Soft, TextAnchor::MiddleRight));
  Text* pos = Label("Position", done->gameObject(), "", 40, {200, -15}, {90, 56}, Core::SeasonColor);
  pos->SetFontStyle(FontStyle::Bold);
  s->position = pw::Ref<Text>(pos);
  s->affix = pw::Ref<Text>(Label("FinalAffix", done->gameObject(), "", 22, {240, -55}, {150, 30}, Soft, TextAnchor::MiddleLeft));
  // Hidden until Setup finds no next match, so the two blocks don't overlap before the first data
  // arrives.
  done->gameObject()->SetActive(false);

  Button* startNew = KeyButton("SeasonStartNewButton", root, "label_new_competition", {-440, -300}, {260, 48},
                               call(&SeasonMainTable::StartNew), Color(1, 1, 1, 0.15f));
  // The wrapper component gives the screen a handle to enable the button in Show and disable it in
  // Hide.
  s->startNewButton = pw::Ref<GameWindowChild>(startNew->gameObject()->AddComponent<GameWindowChild>());
  // The question mark needs no translation, so this is a plain action button without a text key.
  Action("SeasonHelpButton", root, "?", {590, -300}, {52, 48}, call(&SeasonMainTable::ShowHelpWindow), Color(1, 1, 1, 0.15f));
  return s;
}

}  // namespace SeasonPrefabs
