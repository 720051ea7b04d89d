/*
 * Builds the quick-match screen in code: canvas, light, four pages, the title and team-type
 * buttons, the edge chevrons and the animators. BuildQuickMatch adds the QuickMatchNew component
 * first; the builders then create widgets and store references to them in its fields. Roster lines
 * and team cells are handed over as functions, so the screen can make them itself. Clicks return
 * to the screen through references tested at the time of the click. Order matters for the Play
 * button, which must exist before the customisation page that keeps a reference to it.
 */
#include "game/ui/screens/QuickMatchPrefabs.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModelView.h"
#include "game/content/DescriptorArt.h"
#include "game/services/LocalizedUIText.h"
#include "game/services/Vud.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/OverlayClips.h"
#include "game/ui/screens/QuickMatchCustomization.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/screens/QuickMatchTeam.h"

namespace QuickMatchPrefabs {

using namespace pw::ui;
using pw::Color;
using pw::Vector2;

namespace {
const Color Accent = Color::FromBytes(0, 200, 220);
const Color Panel = Color(0.02f, 0.06f, 0.2f, 0.75f);
const Color Soft = Color(1, 1, 1, 0.75f);
// Given both to the figure and to the UiModelView that looks at it; the two must stay equal for
// the view to find its figure.
constexpr int ShirtLayer = 31;
// The centre of a button in a bottom corner, from its edge of the screen.
constexpr float BottomCornerX = 165.0f;
// The strip along each side edge that the chevrons take: the shirts and team grids keep out of it.
constexpr float ChevronStrip = 48.0f;
}  // namespace

// Anchor and pivot are both the centre, so pos is measured from the middle of the parent to the
// middle of the text. Picture and Action place their objects the same way, and the coordinates in
// the builders below rely on it.
Text* Label(const std::string& name, pw::GameObject* parent, const std::string& text, int size, Vector2 pos, Vector2 box,
            Color c, TextAnchor a) {
  Text* t = CreateText(name, parent, text, size, c, box);
  Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box);
  t->SetAlignment(a);
  return t;
}

Image* Picture(const std::string& name, pw::GameObject* parent, SpritePtr sprite, Vector2 pos, Vector2 size, Color c) {
  Image* i = CreateImage(name, parent, std::move(sprite), c, size);
  Place(i->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  return i;
}

Button* Action(const std::string& name, pw::GameObject* parent, const std::string& label, Vector2 pos, Vector2 size,
               std::function<void()> click, Color c) {
  Button* b = CreateButton(name, parent, label, size, c);
  Place(b->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  // The binding component on the button takes over the subscription, so nobody else has to store
  // it to keep the click connected.
  b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe(std::move(click)));
  return b;
}

void Localize(Text* t, const char* key) {
  auto* l = t->gameObject()->AddComponent<LocalizedUIText>();
  l->uiText = pw::Ref<Text>(t);
  l->SetLocalizationKey(key);
}

// Finds the text below the button. TypeButton and Shirt create their buttons with an empty label
// and use the result untested, so CreateButton has to make a text even for an empty string.
Text* ButtonLabel(Button* b) { return b->gameObject()->GetComponentInChildren<Text>(); }

Canvas* PageCanvas(const std::string& name, pw::GameObject* root) {
  RectTransform* rt = CreateUiObject(name, root);
  // Anchors at opposite corners with a zero size delta make the rectangle exactly as large as its
  // parent, whatever the size of the screen.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return rt->gameObject()->AddComponent<Canvas>();
}

TeamGridParts RegionBarAndGrid(pw::GameObject* page, const TeamGridLayout& l,
                               const std::function<void(bool increase)>& switchGroup) {
  // Builds the region bar above a scrolling grid and returns references to the pieces, without
  // knowing who fills them. The vertical layout comes from l; width and horizontal position are
  // fixed here.
  constexpr float Width = 560.0f, X = -300.0f;
  TeamGridParts parts;
  Image* bar = Picture("RegionBack", page, Sprites::Get("RoundedRect"), {X, l.barY}, {Width, l.barHeight}, Panel);
  Text* region = CreateText("Region", bar->gameObject(), "", l.fontSize, Color::White(), {0, 0});
  region->rectTransform()->SetAnchors({0, 0}, {1, 1});
  // Keeps a long region name off the arrows. The bar reaches 280 to each side, so the text ends at
  // 200, while the arrows, 60 wide and centred at 245, begin at 215.
  region->rectTransform()->SetOffsetMin({80, 0});
  region->rectTransform()->SetOffsetMax({-80, 0});
  region->SetAlignment(TextAnchor::MiddleCenter);
  region->SetFontStyle(FontStyle::Bold);
  region->SetBestFit(true, 14, l.fontSize);
  parts.region = pw::Ref<Text>(region);
  // switchGroup is a reference to the caller's function, so each click handler captures a copy; a
  // captured reference could dangle after this method returns. increase tells the two arrows
  // apart.
  auto arrow = [&](const char* name, float x, bool increase) {
    Button* b = Action(name, bar->gameObject(), increase ? ">" : "<", {x, 0}, {60, l.barHeight - 8},
                       [switchGroup, increase] { switchGroup(increase); }, Color(1, 1, 1, 0.15f));
    return pw::Ref<pw::GameObject>(b->gameObject());
  };
  parts.leftArrow = arrow("RegionLeft", -245, false);
  parts.rightArrow = arrow("RegionRight", 245, true);

  Image* back = Picture("Grid", page, Sprites::Get("RoundedRectSmall"), {X, l.gridY}, {Width, l.gridHeight}, Color(0, 0, 0, 0.3f));
  auto* scroll = back->gameObject()->AddComponent<QuickMatchScrollRect>();
  FinishScrollView(scroll, {Width, l.gridHeight}, true);
  scroll->movementType = ScrollRect::MovementType::Clamped;
  parts.scroll = pw::Ref<QuickMatchScrollRect>(scroll);
  // A child of the content, so it scrolls along with the cells. It is 6 larger than a cell in both
  // directions and shows as a rim 3 wide on each side.
  Image* selector = CreateImage("Selector", scroll->content->gameObject(), Sprites::Get("RoundedRect"),
                                Color(Accent.r, Accent.g, Accent.b, 0.45f), {CellSize.x + 6, CellSize.y + 6});
  // The same top-centre anchor as in TeamCell, because SelectTeam copies a cell's local position
  // straight to the selector.
  selector->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Taps have to pass through the marker to the cell it covers. It stays hidden until a team is
  // selected, as it has no meaningful place before that.
  selector->raycastTarget = false;
  selector->gameObject()->SetActive(false);
  parts.selector = pw::Ref<RectTransform>(selector->rectTransform());
  // Shown while the list is longer than the view.
  for (bool top : {true, false}) {
    // Half the strip's height of 30 is taken off, so the strip lies flush inside the edge: a grid
    // 410 high gives 190, and the top strip covers 175 to 205.
    const float y = l.gridHeight / 2 - 15;
    Image* g = Picture(top ? "GradientTop" : "GradientBottom", back->gameObject(), Sprites::Get("GradientVertical"),
                       {0, top ? y : -y}, {Width - 4, 30}, Color(0, 0, 0, 0.45f));
    g->raycastTarget = false;
    // Both strips use one sprite; half a turn makes the lower one fade the other way.
    if (!top) g->transform().SetLocalEulerAngles({0, 0, 180});
    (top ? parts.fadeTop : parts.fadeBottom) = pw::Ref<Image>(g);
  }
  return parts;
}

namespace {
// A full-screen page the page animator fades in and out.
pw::GameObject* Page(const std::string& name, pw::GameObject* root, QuickMatchNew* screen) {
  RectTransform* rt = CreateUiObject(name, root);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  // Starts invisible, so a page does not flash up before the page animator has chosen one.
  rt->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
  // The list keeps the order of the calls in BuildQuickMatch: roster, teams, customisation, bottom
  // bar. Code that uses pages by index depends on that order.
  screen->pages.emplace_back(rt->gameObject());
  return rt->gameObject();
}

// A team-type button's looks: the bool "active" lifts it, the trigger "random" gives it a shake.
pw::Animator* ButtonAnimator(pw::GameObject* go) {
  using nlohmann::json;
  // Wraps one scale curve of time and value pairs in a clip that does not loop. The active curve
  // ends at 1.08, and the shake peaks at 1.12 after 0.1 seconds and returns to 1.
  auto clip = [](json curve, float length) {
    return json{{"length", length}, {"loop", false}, {"properties", json::array({{{"property", "scale"}, {"curves", json::array({curve})}}})}};
  };
  // "active" stays set, so its transition from Any State must not re-enter its own state, or the
  // lift would begin again and again. "random" is a trigger and may restart a running shake. The
  // shake ends in Inactive by exit time; if "active" is still on, Any State leads back to the
  // lifted state.
  json controller = {
      {"parameters", json::array({{{"name", "active"}, {"type", "bool"}}, {{"name", "random"}, {"type", "trigger"}}})},
      {"clips", {{"TypeInactive", clip(json::array({{0, 1.0}, {0.15, 1.0}}), 0.15f)},
                 {"TypeActive", clip(json::array({{0, 1.0}, {0.15, 1.08}}), 0.15f)},
                 {"TypeShake", clip(json::array({{0, 1.0}, {0.1, 1.12}, {0.3, 1.0}}), 0.3f)}}},
      {"layers", json::array({{{"name", "Base"},
                               {"defaultState", "Inactive"},
                               {"states", json::array({{{"name", "Inactive"}, {"motion", "TypeInactive"}},
                                                       {{"name", "Active"}, {"motion", "TypeActive"}},
                                                       {{"name", "Shake"}, {"motion", "TypeShake"}}})},
                               {"transitions",
                                json::array({{{"from", "Any State"}, {"to", "Active"}, {"duration", 0},
                                              {"conditions", json::array({{{"parameter", "active"}, {"mode", "if"}}})},
                                              {"canTransitionToSelf", false}},
                                             {{"from", "Active"}, {"to", "Inactive"}, {"duration", 0},
                                              {"conditions", json::array({{{"parameter", "active"}, {"mode", "ifNot"}}})}},
                                             {{"from", "Any State"}, {"to", "Shake"}, {"duration", 0},
                                              {"conditions", json::array({{{"parameter", "random"}, {"mode", "if"}}})},
                                              {"canTransitionToSelf", true}},
                                             {{"from", "Shake"}, {"to", "Inactive"}, {"duration", 0},
                                              {"conditions", json::array()}, {"hasExitTime", true}, {"exitTime", 1.0}}})}}})}};
  auto* a = go->AddComponent<pw::Animator>();
  a->SetController(pw::AnimatorController::FromJson(controller));
  // Unscaled time keeps the button moving when the game's time scale is lowered or zero.
  a->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  return a;
}

// A team-type button: a small badge and a label, with the "active" bool on its animator.
Button* TypeButton(const std::string& name, pw::GameObject* parent, float x, const char* badge,
                   std::function<void()> click, pw::Ref<Text>& text, pw::Ref<RectTransform>& icon,
                   pw::Ref<pw::Animator>& animator, Color tint) {
  // Creates the button with an empty label and gives its text, icon and animator back through the
  // three reference parameters, which BuildQuickMatch points straight at fields of the screen.
  Button* b = Action(name, parent, "", {x, 0}, {240, 50}, std::move(click), tint);
  Text* t = ButtonLabel(b);
  // The label is moved aside for the badge. The badge covers -107 to -73 and the text -72 to 108,
  // inside a button that reaches 120 to each side.
  t->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t->rectTransform()->SetSizeDelta({180, 40});
  t->rectTransform()->SetAnchoredPosition({18, 0});
  text = pw::Ref<Text>(t);
  Image* i = Picture(name + "Icon", b->gameObject(), DescriptorArt::Sprite(badge), {-90, 0}, {34, 34}, Color::White());
  icon = pw::Ref<RectTransform>(i->rectTransform());
  pw::Animator* a = ButtonAnimator(b->gameObject());
  animator = pw::Ref<pw::Animator>(a);
  return b;
}

}  // namespace

QuickMatchRosterPlayer* RosterLine(pw::Transform* parent, TeamSelectType side) {
  RectTransform* rt = CreateUiObject("player", parent->gameObject());
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With the pivot on the upper edge, a line's position is where its top lies, so lines stack
  // downwards from the top of the roster in steps of LineHeight.
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({340, LineHeight});
  Image* bar = CreateImage("Bar", rt->gameObject(), Sprites::Get("RoundedRectSmall"), Color(1, 1, 1, 0.06f), {336, LineHeight - 4});
  bar->rectTransform()->SetAnchoredPosition({0, 0});
  auto* line = rt->gameObject()->AddComponent<QuickMatchRosterPlayer>();
  const bool home = side == TeamSelectType::Home;
  // The shirt number stands on the side of the shirt.
  line->posText = pw::Ref<Text>(Label("Position", rt->gameObject(), "", 16, {home ? 140.0f : -140.0f, 0}, {50, 26}, Accent));
  // The columns are mirrored for the two sides. For home the number takes -170 to -130, the name
  // -120 to 100 and the position 115 to 165, so the columns do not overlap within the width of
  // 340.
  line->nameText = pw::Ref<Text>(Label("Name", rt->gameObject(), "", 18, {home ? -10.0f : 10.0f, 0}, {220, 26}, Color::White(),
                                       home ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft));
  line->numText = pw::Ref<Text>(Label("Number", rt->gameObject(), "", 18, {home ? -150.0f : 150.0f, 0}, {40, 26}, Soft));
  // Hidden until it is given a player, as its texts are still empty.
  rt->gameObject()->SetActive(false);
  return line;
}

QuickMatchTeam* TeamCell(pw::Transform* parent) {
  // Makes an empty cell: SetupTeamList positions it, and its Setup call supplies the team. It is
  // anchored at the top centre like the selector, so both share one coordinate origin inside the
  // content.
  RectTransform* rt = CreateUiObject("cell", parent->gameObject());
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetSizeDelta(CellSize);
  // The background takes the taps.
  CreateImage("Back", rt->gameObject(), Sprites::Get("RoundedRect"), Color(1, 1, 1, 0.07f), CellSize);
  auto* cell = rt->gameObject()->AddComponent<QuickMatchTeam>();
  Image* logo = Picture("Logo", rt->gameObject(), nullptr, {0, 14}, {110, 110}, Color::White());
  logo->SetPreserveAspect(true);
  // Logo and name let taps through, so a tap anywhere on the cell reaches the background.
  logo->raycastTarget = false;
  cell->logo = pw::Ref<Image>(logo);
  Text* name = Label("Name", rt->gameObject(), "", 20, {0, -58}, {150, 28});
  name->raycastTarget = false;
  cell->nameText = pw::Ref<Text>(name);
  return cell;
}

QuickMatchSelectedTeam* SelectedPanel(const std::string& name, pw::GameObject* parent, Vector2 pos, bool home) {
  Image* back = Picture(name, parent, Sprites::Get("RoundedRect"), pos, {560, 64}, Panel);
  auto* panel = back->gameObject()->AddComponent<QuickMatchSelectedTeam>();
  // Mirrors the panel: home has flag left and rating right, away the reverse. Note that home is +1
  // here but -1 in RosterSide and SideGrid, where the sign stands for the half of the screen.
  const float s = home ? 1.0f : -1.0f;
  // Created before the flag so that it lies underneath. The offset of 3 is added after the
  // mirroring, so the shadow falls to the lower right on both sides.
  Image* shadow = Picture("FlagShadow", back->gameObject(), nullptr, {s * -236 + 3, -3}, {52, 52}, Color(0, 0, 0, 0.45f));
  shadow->SetPreserveAspect(true);
  panel->tienLogo = pw::Ref<Image>(shadow);
  Image* logo = Picture("Flag", back->gameObject(), nullptr, {s * -236, 0}, {52, 52}, Color::White());
  logo->SetPreserveAspect(true);
  panel->logo = pw::Ref<Image>(logo);
  TextAnchor a = home ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
  Text* team = Label("TeamName", back->gameObject(), "", 26, {s * -20, 9}, {340, 32}, Color::White(), a);
  team->SetFontStyle(FontStyle::Bold);
  // Long team names shrink from 26 down to 14 instead of running into the flag or the rating.
  team->SetBestFit(true, 14, 26);
  panel->teamName = pw::Ref<Text>(team);
  panel->group = pw::Ref<Text>(Label("Region", back->gameObject(), "", 15, {s * -20, -17}, {340, 20}, Soft, a));
  Picture("RatingBack", back->gameObject(), Sprites::Get("Circle"), {s * 236, 0}, {54, 54}, Accent);
  Text* overall = Label("Overall", back->gameObject(), "0", 24, {s * 236, 0}, {54, 40}, Color::FromBytes(4, 20, 50));
  overall->SetFontStyle(FontStyle::Bold);
  panel->overall = pw::Ref<Text>(overall);
  return panel;
}

// The shirt of one side: the figure far below the menu, seen by its own camera into a rectangle
// that takes the taps (kit) and drags (turn).
QuickMatchPlayerModel* Shirt(const std::string& name, pw::GameObject* parent, Vector2 pos, bool home,
                             pw::Ref<Text>& kitLabel, pw::Vector3 stand) {
  RectTransform* view = Place(CreateUiObject(name, parent), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {220, 330});
  auto* modelView = view->gameObject()->AddComponent<UiModelView>();
  modelView->layer = ShirtLayer;
  pw::GameObject* standGo = pw::GameObject::Create(name + "Stand");
  // A stand whose y is 0 counts as not given and is replaced as a whole, x and z included. The
  // default places are 400 apart, which keeps one side's figure out of the other side's camera.
  standGo->transform().SetPosition(stand.y != 0.0f ? stand : pw::Vector3{home ? -200.0f : 200.0f, -1200.0f, 0.0f});
  QuickMatchPlayerModel* model =
      QuickMatchPlayerModel::Create(name + "Model", &standGo->transform(), ShirtLayer, home ? TeamSide::Home : TeamSide::Away);
  // He shows his back, turned a little towards the middle of the screen.
  model->transform().SetLocalEulerAngles({0, home ? 20.0f : -20.0f, 0});
  // The camera aims at a point 1 above the stand. It hangs on the stand and not on the figure, so
  // turning the model leaves the camera where it is.
  pw::GameObject* look = pw::GameObject::Create("LookAt", &standGo->transform());
  look->transform().SetLocalPosition({0, 1.0f, 0});
  modelView->target = pw::Ref<pw::GameObject>(look);
  modelView->cameraOffset = {0, 0.15f, -3.7f};
  modelView->fieldOfView = 32.0f;
  // View and model refer to each other: the area passes taps and drags on to the model, and the
  // model knows the rectangle they come from.
  auto* area = view->gameObject()->AddComponent<QuickMatchPlayerModelClickArea>();
  area->model = pw::Ref<QuickMatchPlayerModel>(model);
  model->clickArea = pw::Ref<pw::GameObject>(view->gameObject());
  pw::Ref<QuickMatchPlayerModel> m(model);
  // Sits just below the view: the view reaches 165 down from its centre, and the button's upper
  // edge lies at 190 - 20 = 170. The click goes to CycleKitType directly, so it works without
  // touching the figure.
  Button* kit = Action(name + "Kit", parent, "", {pos.x, pos.y - 190}, {200, 40},
                       [m] {
                         if (m) m->CycleKitType();
                       },
                       Color(1, 1, 1, 0.12f));
  kitLabel = pw::Ref<Text>(ButtonLabel(kit));
  kitLabel->SetFontSize(18);
  // The label is shared: the caller gets it through kitLabel, and the model rewrites it when the
  // kit or the language changes.
  model->kitText = kitLabel;
  model->switchKitButton = pw::Ref<Button>(kit);
  return model;
}

namespace {
void RosterSide(QuickMatchNew* screen, pw::GameObject* page, bool home) {
  // Sign of the screen half, home on the left. From the middle outwards the roster takes 0 to 340
  // and the shirt 370 to 590, so the two rosters meet at the centre line and the shirts stand
  // outside.
  const float s = home ? -1.0f : 1.0f;
  const std::string side = home ? "Home" : "Away";
  Text* caption = Label(side + "Caption", page, "", 20, {s * 320, 215}, {560, 30}, Accent,
                        home ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
  (home ? screen->homeTeamText : screen->awayTeamText) = pw::Ref<Text>(caption);
  QuickMatchSelectedTeam* panel = SelectedPanel(side + "Team", page, {s * 320, 165}, home);
  (home ? screen->homeTeam : screen->awayTeam) = pw::Ref<QuickMatchSelectedTeam>(panel);
  pw::Ref<Text> kitLabel;
  QuickMatchPlayerModel* model = Shirt(side + "Shirt", page, {s * 480, -40}, home, kitLabel);
  (home ? screen->homePlayerModel : screen->awayPlayerModel) = pw::Ref<QuickMatchPlayerModel>(model);
  // Pivot at the top edge: the roster starts at y = 120 and grows downwards with RosterSize.
  RectTransform* roster = Place(CreateUiObject(side + "Roster", page), {0.5f, 0.5f}, {0.5f, 1}, {s * 170, 120},
                                {340, LineHeight * QuickMatchNew::RosterSize});
  (home ? screen->homeRosterParent : screen->awayRosterParent) = pw::Ref<RectTransform>(roster);
}

void SideGrid(QuickMatchNew* screen, pw::GameObject* page, bool home) {
  // The bar and grid of one half take 50 to 590 from the middle, leaving 100 between the two
  // sides. Unlike RegionBarAndGrid, this one writes its references into the screen and calls it
  // directly.
  const float s = home ? -1.0f : 1.0f;
  const std::string side = home ? "Home" : "Away";
  pw::Ref<QuickMatchNew> self(screen);
  Picture(side + "RegionBack", page, Sprites::Get("RoundedRect"), {s * 320, 210}, {540, 44}, Panel);
  Text* region = Label(side + "Region", page, "", 24, {s * 320, 210}, {340, 40});
  (home ? screen->homeType : screen->awayType) = pw::Ref<Text>(region);
  // x is added without the side's sign, so "<" is on the left of the bar for both teams. The
  // arrows belong to the page and not to the bar, hence the full page coordinates.
  auto arrow = [&](const std::string& name, float x, bool increase) {
    Action(name, page, increase ? ">" : "<", {s * 320 + x, 210}, {60, 40},
           [self, home, increase] {
             // The click may come after the screen is gone; the reference then tests false and
             // nothing happens.
             if (!self) return;
             if (home) self->SwitchGroupHome(increase);
             else self->SwitchGroupAway(increase);
           },
           Color(1, 1, 1, 0.15f));
  };
  arrow(side + "RegionLeft", -235, false);
  arrow(side + "RegionRight", 235, true);
  // The grid's top lies at -25 + 205 = 180 and the region bar's bottom at 210 - 22 = 188, which
  // leaves a gap of 8.
  Image* back = Picture(side + "Grid", page, Sprites::Get("RoundedRectSmall"), {s * 320, -25}, {540, 410}, Color(0, 0, 0, 0.3f));
  auto* scroll = back->gameObject()->AddComponent<QuickMatchScrollRect>();
  FinishScrollView(scroll, {540, 410}, true);
  scroll->movementType = ScrollRect::MovementType::Clamped;
  (home ? screen->homeScrollRect : screen->awayScrollRect) = pw::Ref<QuickMatchScrollRect>(scroll);
  Image* selector = CreateImage(side + "Selector", scroll->content->gameObject(), Sprites::Get("RoundedRect"),
                                Color(Accent.r, Accent.g, Accent.b, 0.45f), {CellSize.x + 6, CellSize.y + 6});
  selector->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Without this the marker would take the taps meant for the selected cell.
  selector->raycastTarget = false;
  selector->gameObject()->SetActive(false);
  (home ? screen->homeSelector : screen->awaySelector) = pw::Ref<RectTransform>(selector->rectTransform());
}

struct Row {
  // Points at a field of the customisation component; the loop in Customization stores the value
  // text it creates there.
  pw::Ref<Text>* value;
  const char* captionKey;
  float y;
};

void Customization(QuickMatchNew* screen, pw::GameObject* page, Button* play) {
  Picture("Board", page, Sprites::Get("RoundedRect"), {0, -15}, {800, 450}, Panel);
  auto* c = page->AddComponent<QuickMatchCustomization>();
  screen->qmCustomization = pw::Ref<QuickMatchCustomization>(c);
  c->playButton = pw::Ref<Button>(play);
  pw::Ref<QuickMatchCustomization> self(c);
  // names and rows run in parallel, and their index is also the type passed to the arrow clicks.
  // Inserting or moving a row changes what the arrows act on, and GameModeRow has to remain the
  // index of the rules row.
  const char* names[] = {"Location", "Weather", "Length", "Rules"};
  const Row rows[] = {{&c->locationText, "label_location", 160},
                      {&c->weatherText, "label_weather", 95},
                      {&c->matchLengthText, "label_match_length", 30},
                      {&c->gameModeText, "label_rules", -35}};
  for (int type = 0; type < 4; ++type) {
    const Row& r = rows[type];
    const std::string n = names[type];
    auto* caption = Label(n + "Caption", page, Vud::Get(r.captionKey), 22, {-230, r.y}, {280, 44}, Soft, TextAnchor::MiddleRight);
    Localize(caption, r.captionKey);
    // type is captured by value, as the loop variable will have moved on by the time of a click.
    Button* left = Action(n + "Left", page, "<", {20, r.y}, {56, 48}, [self, type] {
      if (self) self->LeftArrowClick(type);
    });
    Button* right = Action(n + "Right", page, ">", {330, r.y}, {56, 48}, [self, type] {
      if (self) self->RightArrowClick(type);
    });
    // The value covers 55 to 295, between the left arrow ending at 48 and the right one beginning
    // at 302; best fit shrinks long values to stay within it.
    Text* value = Label(n + "Value", page, "", 24, {175, r.y}, {240, 44});
    value->SetFontStyle(FontStyle::Bold);
    value->SetBestFit(true, 14, 24);
    *r.value = pw::Ref<Text>(value);
    // Only the rules row's arrows are handed over, so the component can reach them separately from
    // those of the other rows.
    if (type == QuickMatchCustomization::GameModeRow) {
      c->gameModeArrowLeft = pw::Ref<pw::GameObject>(left->gameObject());
      c->gameModeArrowRight = pw::Ref<pw::GameObject>(right->gameObject());
    }
  }
  Image* icon = Picture("RulesIcon", page, nullptr, {-250, -140}, {96, 96}, Color::White());
  icon->SetPreserveAspect(true);
  c->gameModeImg = pw::Ref<Image>(icon);
  c->classicGameModeSprite = DescriptorArt::Sprite("crest/round/ffffff/1b5e20");
  // A padlock: a shackle over a body.
  Image* lock = Picture("RulesLock", page, Sprites::Get("RoundedRectSmall"), {-215, -180}, {40, 32}, Color::FromBytes(255, 200, 60));
  // Shackle and keyhole are children of the body, so they move with it. The lock overlaps the
  // lower right corner of the rules icon.
  Picture("Shackle", lock->gameObject(), Sprites::Get("Ring"), {0, 18}, {28, 28}, Color::FromBytes(255, 200, 60));
  Picture("Keyhole", lock->gameObject(), Sprites::Get("Circle"), {0, 0}, {9, 9}, Color::FromBytes(40, 30, 10));
  c->gameModeLockImg = pw::Ref<Image>(lock);
  Text* desc = Label("RulesDescription", page, "", 19, {90, -140}, {520, 96}, Soft, TextAnchor::MiddleLeft);
  desc->SetWrap(true);
  c->gameModeDescText = pw::Ref<Text>(desc);
  // Takes the same place as the rules description, so the two are not meant to be seen together;
  // this block therefore starts hidden. Hint and button share its height of 110 with a gap of 7
  // between them.
  RectTransform* unlock = Place(CreateUiObject("RulesUnlock", page), {0.5f, 0.5f}, {0.5f, 0.5f}, {90, -140}, {520, 110});
  Text* hint = Label("UnlockHint", unlock->gameObject(), Vud::Get("quickmatch_mode_locked"), 18, {0, 24}, {520, 50}, Soft);
  hint->SetWrap(true);
  Localize(hint, "quickmatch_mode_locked");
  Button* dc = CreateButton("DailyChallengesButton", unlock->gameObject(), Vud::Get("gamemode_challenges"), {300, 44},
                            Color::FromBytes(230, 120, 20));
  Place(dc->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {300, 44});
  Localize(ButtonLabel(dc), "gamemode_challenges");
  c->dcButton = pw::Ref<Button>(dc);
  c->gameModeUnlockObj = pw::Ref<pw::GameObject>(unlock->gameObject());
  unlock->gameObject()->SetActive(false);
}

// The two chevrons that sweep outwards now and then, each in the strip between its screen edge and
// the shirt and team grid of its side, so they never draw over either.
pw::Animator* Sweep(const std::string& name, pw::GameObject* root, bool left, const char* trigger) {
  const float dir = left ? -1.0f : 1.0f;
  // For the left side x is 26 and the text 44 wide, so at rest it covers 4 to 48, the rest of the
  // strip. The sweep moves it 4 outwards to 22, exactly up to the edge at 0. The right side
  // mirrors this.
  const float x = -dir * (ChevronStrip / 2 + 2);  // 4 from the edge: room to sweep out
  Text* chevron = Label(name, root, left ? "\u00AB" : "\u00BB", 72, {0, 0}, {ChevronStrip - 4, 120},
                        Color(Accent.r, Accent.g, Accent.b, 0.25f));
  // Label has placed the text from the centre of the screen; this second call ties it to its own
  // edge, so that the strip is kept at any width.
  Place(chevron->rectTransform(), {left ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {ChevronStrip - 4, 120});
  chevron->raycastTarget = false;
  chevron->SetWrap(false);
  OverlayClips::Clip rest{"Rest", "default", 0.1f, {{"", "alpha", {{0, 0.25f}, {0.1f, 0.25f}}}}, {}, ""};
  // Starts and ends with the alpha and x of the resting state, so there is no jump when the sweep
  // is over. Both peak at 0.3 seconds and fall back until 0.8.
  OverlayClips::Clip sweep{"Sweep", trigger, 0.8f,
                           {{"", "alpha", {{0, 0.25f}, {0.3f, 0.9f}, {0.8f, 0.25f}}},
                            {"", "anchoredPosition.x", {{0, x}, {0.3f, x + dir * 4}, {0.8f, x}}}},
                           {}, ""};
  return OverlayClips::Attach(chevron->gameObject(), {rest, sweep});
}
}  // namespace

QuickMatchNew* BuildQuickMatch(int sortingOrder) {
  Canvas* canvas = CreateCanvas("QuickMatch", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* screen = root->AddComponent<QuickMatchNew>();
  screen->mainCanvas = pw::Ref<Canvas>(canvas);
  pw::Ref<QuickMatchNew> self(screen);
  // Turns a method of the screen into a click handler. It captures the reference and not the raw
  // pointer, so a click after the screen is destroyed does nothing.
  auto call = [self](void (QuickMatchNew::*f)()) {
    return [self, f] {
      if (QuickMatchNew* s = self.Get()) (s->*f)();
    };
  };

  pw::GameObject* light = pw::GameObject::Create("QuickMatchLight");
  light->transform().SetRotation(pw::Quat::Euler(35, 20, 0));
  light->AddComponent<pw::Light>()->intensity = 1.05f;

  // Builder functions serve as prefabs. SetupTeamList calls teamPrefab whenever a team list is
  // longer than the cells made so far.
  screen->rosterPlayerPrefab = RosterLine;
  screen->rosterLineHeight = LineHeight;
  screen->teamPrefab = TeamCell;
  // Must be the size TeamCell builds with, because the grid computes cell positions and content
  // height from this value.
  screen->teamCellSize = CellSize;

  pw::GameObject* roster = Page("RosterPage", root, screen);
  pw::GameObject* teams = Page("TeamsPage", root, screen);
  pw::GameObject* custom = Page("CustomizationPage", root, screen);
  pw::GameObject* bottom = Page("BottomBar", root, screen);

  // Title area (previews, the customisation page) and the team-type buttons share the top.
  RectTransform* title = Place(CreateUiObject("TitleArea", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 262}, {700, 50});
  Text* titleText = Label("Title", title->gameObject(), "", 30, {0, 0}, {700, 50});
  titleText->SetFontStyle(FontStyle::Bold);
  screen->mpParent = pw::Ref<pw::GameObject>(title->gameObject());
  screen->mpTitle = pw::Ref<Text>(titleText);
  // Title and type buttons lie at the same height and would overlap, so the title starts hidden
  // and the buttons shown.
  title->gameObject()->SetActive(false);
  RectTransform* buttons = Place(CreateUiObject("TypeButtons", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 262}, {800, 50});
  screen->buttonsParent = pw::Ref<pw::GameObject>(buttons->gameObject());
  screen->nationsButton = pw::Ref<Button>(TypeButton("NationsButton", buttons->gameObject(), -260, "flag/disc/ffffff/0d47a1", [] {},
                                                     screen->nationsButtonText, screen->nationsButtonIcon,
                                                     screen->nationsAnimator, Color::FromBytes(0, 113, 188)));
  screen->clubsButton = pw::Ref<Button>(TypeButton("ClubsButton", buttons->gameObject(), 0, "crest/shield/c62828/ffffff", [] {},
                                                   screen->clubsButtonText, screen->clubsButtonIcon, screen->clubsAnimator,
                                                   Color::FromBytes(0, 113, 188)));
  screen->randomButton = pw::Ref<Button>(TypeButton("RandomButton", buttons->gameObject(), 260, "crest/round/ff8f00/ffffff",
                                                    call(&QuickMatchNew::Randomize), screen->randomButtonText,
                                                    screen->randomButtonIcon, screen->randomAnimator,
                                                    Color::FromBytes(230, 120, 20)));

  RosterSide(screen, roster, true);
  RosterSide(screen, roster, false);
  // Customize and Play keep to the bottom corners, under the shirts: the middle of the bottom edge
  // is left to an achievement banner, which rests there.
  Button* customize = Action("CustomizeButton", roster, Vud::Get("match_customization"), {0, 0}, {270, 52},
                             call(&QuickMatchNew::ShowCustomization), Color(1, 1, 1, 0.15f));
  // Action has centred the button, so it is placed again from the left edge. With its centre at
  // 165 and a width of 270 it covers 30 to 300; Play mirrors this from the right edge.
  Place(customize->GetComponent<RectTransform>(), {0, 0.5f}, {0.5f, 0.5f}, {BottomCornerX, -305}, {270, 52});
  Localize(ButtonLabel(customize), "match_customization");

  SideGrid(screen, teams, true);
  SideGrid(screen, teams, false);
  Localize(ButtonLabel(Action("TeamsDoneButton", teams, Vud::Get("label_done"), {0, -305}, {220, 52}, [self] {
             if (self) self->ShowRoster(true);
           })),
           "label_done");

  // Play belongs to the bottom bar, a page of its own, so it can stay visible while the other
  // pages change.
  Button* play = Action("PlayButton", bottom, Vud::Get("button_play"), {0, 0}, {270, 56}, call(&QuickMatchNew::PlayClicked),
                        Color::FromBytes(40, 170, 70));
  Place(play->GetComponent<RectTransform>(), {1, 0.5f}, {0.5f, 0.5f}, {-BottomCornerX, -305}, {270, 56});
  ButtonLabel(play)->SetFontStyle(FontStyle::Bold);
  Localize(ButtonLabel(play), "button_play");
  // Called after Play exists, because the customisation component keeps a reference to that
  // button.
  Customization(screen, custom, play);

  screen->leftV = pw::Ref<pw::Animator>(Sweep("LeftV", root, true, "left"));
  screen->rightV = pw::Ref<pw::Animator>(Sweep("RightV", root, false, "right"));

  auto* pagesAnimator = root->AddComponent<pw::Animator>();
  // The pages were created with alpha 0, so nothing on them can be seen until this animator fades
  // one in.
  pagesAnimator->LoadController("Animations/QuickMatchPages");
  pagesAnimator->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  pagesAnimator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  screen->mainAnimator = pw::Ref<pw::Animator>(pagesAnimator);
  return screen;
}

}  // namespace QuickMatchPrefabs
