// The line-up scene (build index 4, "MatchDay"), loaded over the match during its preview: the
// line-up window at the 1280x720 reference, each side a column of badge, ratings and formation
// diagram beside its squad list, the title on top. An animator fades it in, arms the taps and,
// after a while, ends the preview as the last tap would.
#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/FormationSO.h"
#include "game/core/Core.h"
#include "game/match/Game.h"
#include "game/match/ui/MatchDay.h"
#include "game/scenes/GameApp.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"

namespace ui = pw::ui;
using pw::Color;
using pw::GameObject;
using pw::Vector2;

namespace {
const Color PanelColor = Color::FromBytes(10, 20, 42, 225);
const Color RowShade = Color(1, 1, 1, 0.08f);
const Color PitchColor = Color::FromBytes(40, 120, 60, 235);
const Color LineColor = Color(1, 1, 1, 0.55f);
const Color LabelColor = Color(1, 1, 1, 0.7f);
// Caps the shirts drawn per side, and also sets how many positions a formation needs before
// DiagramSlots accepts it.
constexpr int SquadSlots = 11;
constexpr Vector2 DiagramSize{250, 300};

// Position and size are in the parent's units, measured from its centre, because anchor and pivot
// are both placed at (0.5, 0.5). Wrapping is off, so a long text stays on one line; callers that
// expect long names turn on best fit afterwards.
ui::Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vector2 pos, Vector2 size,
                int fontSize, Color color = Color::White(), ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  ui::Text* t = ui::CreateText(name, parent, text, fontSize, color, size);
  t->SetFontStyle(ui::FontStyle::Bold);
  t->SetAlignment(align);
  t->SetWrap(false);
  ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  return t;
}

ui::Image* Panel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
  ui::Image* p = ui::CreateImage(name, parent, ui::Sprites::Get("RoundedRect"), c, size);
  p->SetType(ui::Image::Type::Sliced);
  ui::Place(p->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  return p;
}

// A white shirt, tinted per footballer.
ui::SpritePtr ShirtSprite() {
  // The local type serves as the key of the engine's state, so the sprite is drawn once per engine
  // and a later engine draws its own.
  struct Shirt {
    ui::SpritePtr sprite;
  };
  ui::SpritePtr& s = pw::Engine::Current().State<Shirt>().sprite;
  if (s) return s;
  constexpr int N = 32;
  std::vector<uint8_t> px(N * N * 4, 0);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      // Row 0 of the buffer is the bottom of the picture, so the shape is described from the top:
      // y = 31 gives fromTop 0.
      const int fromTop = N - 1 - y;
      // Twice the distance from the vertical centre line, which keeps it whole for an even width:
      // columns 15 and 16 both give 1, columns 0 and 31 both give 31.
      const int dx = std::abs(2 * x - (N - 1));
      // Sleeves reach dx 30 down to row 8, then lose 4 per row: 26, 22 and 18 at rows 9 to 11. The
      // last is already narrower than the body's 19, so the sleeve runs into the side.
      const bool sleeves = fromTop >= 2 && fromTop < 12 && dx <= 30 - (fromTop > 8 ? (fromTop - 8) * 4 : 0);
      const bool body = fromTop >= 2 && fromTop < 31 && dx <= 19;
      // A V-shaped cut: four pixels wide at rows 2 and 3, two at rows 4 and 5.
      const bool collar = fromTop < 6 && dx <= 6 - fromTop;
      // Sets colour and alpha together to 255; pixels left at zero stay transparent.
      if ((sleeves || body) && !collar)
        for (int c = 0; c < 4; ++c) px[(y * N + x) * 4 + c] = 255;
    }
  s = ui::Sprites::FromPixels("MatchDayShirt", N, N, px);
  return s;
}

// Lines from the goal out (keeper, defence, midfield, attack), left to right within a line.
std::vector<Vector2> DiagramSlots(const FormationSO* formation) {
  // The map is ordered by line number, which gives the goal-out order when it is walked below.
  std::map<int, std::vector<std::pair<int, int>>> lines;  // line -> (side, slot)
  const auto line = [](PlayerRolePosition p) {
    switch (p) {
      case PlayerRolePosition::Goalkeeper: return 0;
      case PlayerRolePosition::Defender: return 1;
      case PlayerRolePosition::Midfielder: return 2;
      default: return 3;
    }
  };
  int slot = 0;
  // Null entries are skipped without using up a slot number, so slot ends as the count of usable
  // positions.
  if (formation)
    for (const auto& p : formation->positions)
      if (p) lines[line(p->Role().Position())].push_back({static_cast<int>(p->Role().Side()), slot++});
  // Adds a keeper when the formation lists none. He is not counted in slot, so ten outfield
  // positions pass the next check and give eleven shirts.
  if (lines.empty() || lines.begin()->first != 0) lines[0].push_back({2, -1});
  if (slot < SquadSlots - 1) {  // no formation: 4-4-2
    // Drops whatever was gathered, including a keeper added just above, so that the fallback holds
    // exactly eleven.
    lines.clear();
    lines[0] = {{2, 0}};
    for (int i = 0; i < 4; ++i) lines[1].push_back({i, 1 + i});
    for (int i = 0; i < 4; ++i) lines[2].push_back({i, 5 + i});
    for (int i = 0; i < 2; ++i) lines[3].push_back({i, 9 + i});
  }
  std::vector<Vector2> out;
  // Heights by line, from the diagram's centre; its bottom edge is at -150.
  const float ys[4] = {-120, -50, 30, 105};
  for (auto& [l, members] : lines) {
    // Pairs compare by side first, then by slot, so players on the same side keep the formation's
    // order.
    std::stable_sort(members.begin(), members.end());
    const int n = static_cast<int>(members.size());
    for (int i = 0; i < n; ++i) {
      // Spreads a line evenly from -92 to 92: four players stand at about -92, -31, 31 and 92. A
      // lone player is centred, which also avoids dividing by zero.
      const float x = n == 1 ? 0.0f : -92.0f + 184.0f * i / (n - 1);
      out.push_back({x, ys[std::min(l, 3)]});
    }
  }
  return out;
}

// Builds one side and appends to that side's lists in the window, so it must run once per side; a
// second call would double the entries. The two sides mirror each other through the sign s.
void BuildSide(MatchDay* w, GameObject* root, bool home, const FormationSO* formation) {
  const float s = home ? -1.0f : 1.0f;
  // The inner column: badge, ratings and diagram.
  const float cx = s * 180.0f;
  Panel(home ? "HomePanel" : "AwayPanel", root, {cx, -30}, {290, 640}, PanelColor);
  ui::RectTransform* badgeRoot =
      ui::Place(ui::CreateUiObject(home ? "HomeTeam" : "AwayTeam", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {cx, 215}, {270, 110});
  auto* badge = badgeRoot->gameObject()->AddComponent<teamui::Team>();
  ui::Image* logo = ui::CreateImage("Logo", badgeRoot->gameObject(), nullptr, Color::White(), {90, 60});
  ui::Place(logo->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {90, 60});
  logo->SetPreserveAspect(true);
  badge->logo = logo;
  ui::Text* name = Label("Name", badgeRoot->gameObject(), "", {0, -32}, {270, 34}, 24);
  name->SetBestFit(true, 14, 24);
  badge->teamName = name;
  if (home) w->homeTeam = badge;
  else w->awayTeam = badge;
  // The order of the keys fixes the order of the list: attack, midfield, defence.
  auto& stats = home ? w->homeStats : w->awayStats;
  const char* keys[3] = {"matchday_attack", "matchday_midfield", "matchday_defense"};
  for (int i = 0; i < 3; ++i) {
    ui::RectTransform* r = ui::Place(ui::CreateUiObject(std::string("Stat_") + keys[i], root), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {cx, 130.0f - 32.0f * i}, {250, 30});
    auto* stat = r->gameObject()->AddComponent<teamui::TeamStat>();
    stat->statName = Label("Name", r->gameObject(), Vud::Get(keys[i]), {-30, 0}, {190, 30}, 18, LabelColor,
                           ui::TextAnchor::MiddleLeft);
    stat->statValue = Label("Value", r->gameObject(), "0", {95, 0}, {60, 30}, 22, Color::White(), ui::TextAnchor::MiddleRight);
    stats.push_back(stat);
  }
  // The diagram: half a pitch, the goal at the bottom.
  ui::Image* pitch = ui::CreateImage(home ? "HomeFormation" : "AwayFormation", root, ui::Sprites::White(), PitchColor,
                                     DiagramSize);
  ui::Place(pitch->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {cx, -180}, DiagramSize);
  GameObject* p = pitch->gameObject();
  ui::Image* box = ui::CreateImage("Box", p, ui::Sprites::White(), LineColor, {130, 2});
  ui::Place(box->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -95}, {130, 2});
  ui::Image* half = ui::CreateImage("Halfway", p, ui::Sprites::White(), LineColor, {DiagramSize.x, 2});
  ui::Place(half->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 148}, {DiagramSize.x, 2});
  // These three lists run in parallel: the same index in each belongs to one shirt.
  auto& dresses = home ? w->homeFormationDresses : w->awayFormationDresses;
  auto& numbers = home ? w->homeFormationNumber : w->awayFormationNumber;
  auto& names = home ? w->homeFormationName : w->awayFormationName;
  const std::vector<Vector2> slots = DiagramSlots(formation);
  // Slots past the eleventh are dropped, which takes them from the end of the most forward line.
  for (size_t i = 0; i < slots.size() && i < SquadSlots; ++i) {
    ui::Image* shirt = ui::CreateImage("Dress" + std::to_string(i), p, ShirtSprite(), Color::White(), {38, 38});
    ui::Place(shirt->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, slots[i], {38, 38});
    dresses.push_back(shirt);
    numbers.push_back(Label("Number", shirt->gameObject(), "", {0, -2}, {38, 26}, 17, Color::Black()));
    // Parented to the pitch, unlike the number, so its place is the slot plus an offset.
    ui::Text* n = Label("Name", p, "", slots[i] + Vector2(0, -28), {58, 18}, 12);
    n->SetBestFit(true, 7, 12);
    names.push_back(n);
  }
  // The squad list at the outer edge, rows 60 apart.
  const float lx = s * 485.0f;
  Panel(home ? "HomeListPanel" : "AwayListPanel", root, {lx, -30}, {290, 660}, PanelColor);
  // The holder has the size and place of the first row. Eleven rows at that spacing put the last
  // at -332, its lower edge at -359, just inside the panel's -360.
  ui::RectTransform* list =
      ui::Place(ui::CreateUiObject(home ? "HomePlayers" : "AwayPlayers", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {lx, 268}, {280, 54});
  if (home) w->homePlayers = list->gameObject();
  else w->awayPlayers = list->gameObject();
}

// Makes one empty row at its parent's centre; it applies no offset for the row's place in the
// list.
MatchDayPlayer* MakeRow(GameObject* parent) {
  ui::RectTransform* r = ui::Place(ui::CreateUiObject("MatchDayPlayer", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {280, 54});
  GameObject* g = r->gameObject();
  auto* row = g->AddComponent<MatchDayPlayer>();
  ui::Image* shade = ui::CreateImage("Gradient", g, ui::Sprites::Get("RoundedRectSmall"), RowShade, {276, 52});
  shade->SetType(ui::Image::Type::Sliced);
  ui::Place(shade->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {276, 52});
  row->gradient = shade;
  row->num = Label("Num", g, "", {-112, 0}, {46, 40}, 24, Color::FromBytes(255, 210, 0));
  // The name's box starts at -86, just right of the number's, which ends at -89.
  ui::Text* n = Label("PlayerName", g, "", {24, 0}, {220, 40}, 19, Color::White(), ui::TextAnchor::MiddleLeft);
  n->SetBestFit(true, 12, 19);
  row->playerName = n;
  return row;
}

void BuildMatchDay(pw::Scene&) {
  ui::Canvas* canvas = ui::CreateCanvas("MatchDay", 20);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);  // woken wired
  root->AddComponent<ui::CanvasGroup>();
  auto* w = root->AddComponent<MatchDay>();
  w->mainCanvas = canvas;
  ui::RectTransform* body = ui::Place(ui::CreateUiObject("Body", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  GameObject* b = body->gameObject();
  Game* g = Game::Instance();
  // Without a game the formation is null, and DiagramSlots falls back to 4-4-2.
  const FormationSO* formation = g ? g->selectedFormation.get() : nullptr;
  BuildSide(w, b, true, formation);
  BuildSide(w, b, false, formation);
  ui::Image* titleBar = Panel("TitleBar", b, {0, 330}, {520, 52}, Color::FromBytes(0, 113, 188, 235));
  (void)titleBar;
  w->title = Label("Title", b, "", {0, 330}, {500, 48}, 30);
  w->title->SetBestFit(true, 16, 30);
  Label("Versus", b, "VS", {0, 215}, {60, 40}, 30, Color::FromBytes(255, 210, 0));
  // Stores the function itself, so no row exists until the window calls it.
  w->playerTemplate = MakeRow;
  auto* a = root->AddComponent<pw::Animator>();
  a->LoadController("Animations/MatchDay");
  // The animator also times the end of the preview, so it has to advance even while the canvas is
  // not visible.
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  root->SetActive(true);
  // Comes after activation, so it acts on a window that has woken with its references set.
  w->Hide();
}
}  // namespace

void RegisterMatchDayScene(pw::SceneSystem& scenes) { scenes.Register(Core::SceneMatchDay, "MatchDay", BuildMatchDay); }
