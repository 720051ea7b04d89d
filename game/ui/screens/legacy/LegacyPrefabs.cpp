/*
 * Builds the widget trees of the older screens in code. Each Build function makes a frame (canvas,
 * backdrop, title, Back button), adds the window's component to the canvas object, creates the
 * children, stores them in the component's Ref fields and ends in Finish, which leaves the window
 * hidden. Lists of unknown length are not built here: the window gets a factory function and makes
 * its own cells, names or rows. Button callbacks outlive the builder, so they hold a Ref to their
 * window or widget and test it first.
 */
#include "game/ui/screens/legacy/LegacyPrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/Effects.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/screens/legacy/LegacyArt.h"
#include "game/ui/screens/legacy/MatchPreview.h"
#include "game/ui/screens/legacy/PracticeMenu.h"
#include "game/ui/screens/legacy/PracticeSelect.h"
#include "game/ui/screens/legacy/QuickMatch.h"
#include "game/ui/screens/legacy/SelectTeamScrollCell.h"
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"
#include "game/ui/screens/legacy/SelectTeamWindow.h"
#include "game/ui/screens/legacy/TeamSelectMenu.h"
#include "game/ui/shell/GradientButtonEffect.h"
#include "game/ui/shell/MenuArt.h"
#include "game/ui/shell/TwoValueTextToggle.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiModelView.h"
#include "game/content/TrophyDatabase.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"
#include "game/ui/screens/legacy/Trophies.h"
#include "game/ui/screens/legacy/Trophies2.h"
#include "game/ui/screens/legacy/UserProfile.h"
#include "game/ui/screens/legacy/UserProfileDetail.h"
#include "game/ui/screens/legacy/UserProfileDetailRow.h"
#include "game/content/FormationSO.h"
#include "game/ui/base/PromptWindow.h"

namespace LegacyPrefabs {
namespace {
using namespace pw::ui;
using QuickMatchPrefabs::ButtonLabel;
using QuickMatchPrefabs::Label;
using QuickMatchPrefabs::Localize;
using QuickMatchPrefabs::Picture;
using pw::Color;
using pw::Vector2;

const Color Navy = Color::FromBytes(8, 18, 52);
const Color Panel(0.02f, 0.06f, 0.2f, 0.85f);
const Color Accent = Color::FromBytes(131, 255, 244);
const Color Soft(1, 1, 1, 0.7f);
const Color Green = Color::FromBytes(40, 170, 70);

// The label may shrink from `font` down to 16, so a long translation stays on the button. Use this
// directly when the window writes the label itself, and KeyAct when the label is a fixed text key.
Button* Act(const std::string& name, pw::GameObject* parent, const std::string& label, Vector2 pos, Vector2 size,
            std::function<void()> click, Color c = Color::FromBytes(0, 113, 188), int font = 34) {
  Button* b = QuickMatchPrefabs::Action(name, parent, label, pos, size, std::move(click), c);
  if (Text* t = ButtonLabel(b)) {
    t->SetFontStyle(FontStyle::Bold);
    t->SetBestFit(true, 16, font);
  }
  return b;
}
// Shows the translated text at once and also hands the label to Localize under the same key.
Button* KeyAct(const std::string& name, pw::GameObject* parent, const char* key, Vector2 pos, Vector2 size,
               std::function<void()> click, Color c = Color::FromBytes(0, 113, 188), int font = 34) {
  Button* b = Act(name, parent, Vud::Get(key), pos, size, std::move(click), c, font);
  if (Text* t = ButtonLabel(b)) Localize(t, key);
  return b;
}
// `size` is both the starting size and the upper limit of the best fit; the text can shrink to 14
// to stay inside `box`.
Text* KeyLabel(const std::string& name, pw::GameObject* parent, const char* key, int size, Vector2 pos, Vector2 box,
               Color c = Color::White()) {
  Text* t = Label(name, parent, Vud::Get(key), size, pos, box, c);
  t->SetBestFit(true, 14, size);
  Localize(t, key);
  return t;
}

// A window's canvas on the 1920x1080 reference: a full backdrop, a title and the Back button.
struct Frame {
  // Plain pointers for use during one builder; the window keeps its own Refs to what it needs
  // later.
  Canvas* canvas = nullptr;
  pw::GameObject* root = nullptr;
  Text* title = nullptr;
};
// A null titleKey gives an empty title without a key, for windows that write their own title. The
// backdrop is created first so that everything added later lies over it. The Back button's object
// is named after the window, as in "PracticeMenuBack".
Frame MakeFrame(const std::string& name, int order, const char* titleKey, Action back) {
  Frame f;
  f.canvas = MapLayout::CreateCanvas(name, order);
  f.root = f.canvas->gameObject();
  Image* bg = CreateImage("Backdrop", f.root, Sprites::White(), Navy, {0, 0});
  bg->rectTransform()->Stretch();
  Image* glow = CreateImage("Glow", f.root, Sprites::Get("GradientVertical"), Color::FromBytes(30, 70, 150, 170), {0, 0});
  // The glow spans the upper 60 percent of the canvas, 648 of 1080 units, and follows the canvas
  // size because its size delta is zero.
  glow->rectTransform()->SetAnchors({0, 0.4f}, {1, 1});
  glow->rectTransform()->SetSizeDelta({0, 0});
  glow->raycastTarget = false;
  f.title = titleKey ? KeyLabel("Title", f.root, titleKey, 64, {0, 470}, {1100, 90}) : Label("Title", f.root, "", 64, {0, 470}, {1100, 90});
  f.title->SetFontStyle(FontStyle::Bold);
  KeyAct(name + "Back", f.root, "label_back", {-800, 470}, {240, 90}, std::move(back), Color(1, 1, 1, 0.15f));
  return f;
}
// The last step of every builder here. W needs a mainCanvas field; the concrete type comes back,
// so a builder can return the result directly. The canvas is disabled only after all children
// exist.
template <class W>
W* Finish(const Frame& f, W* w) {
  w->mainCanvas = pw::Ref<Canvas>(f.canvas);
  f.canvas->SetEnabled(false);
  return w;
}

// Both texts scale with the cell: at width 250 the name covers -120 to 30 and the value 57.5 to
// 122.5, inside the half width of 125. The "0" is a stand-by until the window sets a value.
teamui::TeamStat* Stat(const std::string& name, pw::GameObject* parent, const char* key, Vector2 pos, float width) {
  Image* cell = Picture(name, parent, Sprites::Get("RoundedRectSmall"), pos, {width, 64}, Color(1, 1, 1, 0.07f));
  auto* stat = cell->gameObject()->AddComponent<teamui::TeamStat>();
  Text* n = KeyLabel("Name", cell->gameObject(), key, 28, {-width * 0.18f, 0}, {width * 0.6f, 50}, Soft);
  Text* v = Label("Value", cell->gameObject(), "0", 40, {width * 0.36f, 0}, {width * 0.26f, 56});
  v->SetFontStyle(FontStyle::Bold);
  stat->statName = pw::Ref<Text>(n);
  stat->statValue = pw::Ref<Text>(v);
  return stat;
}
// The order attack, midfield, defence is shared by every three-place stats array filled from it,
// so the index of a cell is also the index of its rating. The keys double as object names in most
// of those places.
const char* RatingKeys[3] = {"matchday_attack", "matchday_midfield", "matchday_defense"};

// A cell of the carousel or the practice strip: picture on a rounded tile, lock or done mark in
// its corner, the title on a bar beneath and its piece of the progress line.
SelectTeamScrollCell* Cell(pw::GameObject* parent, float tile, bool curves, bool marks = true) {
  RectTransform* root = CreateUiObject("Cell", parent);
  // The root is larger than the tile to make room for the title bar. With a tile of 200 it is 240
  // x 300: the tile is raised by 20 and ends at -80, and the bar covers -145 to -91, just above
  // the lower edge at -150.
  Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {tile + 40, tile + 100});
  auto* cell = root->gameObject()->AddComponent<SelectTeamScrollCell>();
  // 274 wide, the same as the distance between cells in the carousel and in the practice strip, so
  // the pieces of neighbours meet and read as one line. Created first, so it passes behind the
  // tile.
  Image* line = Picture("Line", root->gameObject(), Sprites::White(), {0, 20}, {274, 10}, Color(1, 1, 1, 0.3f));
  line->raycastTarget = false;
  Image* bg = Picture("Tile", root->gameObject(), Sprites::Get("Ring"), {0, 20}, {tile, tile}, Accent);
  Image* logo = Picture("Logo", root->gameObject(), nullptr, {0, 20}, {tile * 0.56f, tile * 0.56f}, Color::White());
  logo->SetPreserveAspect(true);
  logo->raycastTarget = false;
  cell->line = pw::Ref<Image>(line);
  cell->bg = pw::Ref<Image>(bg);
  cell->logo = pw::Ref<Image>(logo);
  // The tile is the button, not the whole cell. No click is subscribed here: the carousel and the
  // practice strip each bind their own action.
  cell->button = pw::Ref<Button>(bg->gameObject()->AddComponent<Button>());
  // Cells of the practice strip stand still in their content and keep the component's default
  // curves.
  if (curves) {
    // Full size and colour at the centre, smaller and fainter toward the ends.
    cell->scaleCurve = pw::AnimationCurve({{0, 0.55f}, {0.5f, 1.0f}, {1, 0.55f}});
    // With an interval of 1/7 the neighbours of the centred cell sit near 0.36 and 0.64, just
    // inside the keys at 0.35 and 0.65; beyond those the cells fade quickly.
    cell->transparencyCurve = pw::AnimationCurve({{0, 0.15f}, {0.35f, 0.8f}, {0.5f, 1.0f}, {0.65f, 0.8f}, {1, 0.15f}});
  }
  // The early return leaves locked, done, titleObject and title as empty Refs, so code that
  // handles both kinds of cell has to test them.
  if (!marks) {
    line->gameObject()->SetActive(false);  // a team row has no progress
    return cell;
  }
  // The tile's centre is at y 20, hence the extra 20: on a tile of 200 the marks sit at (72, 92),
  // its upper right corner. The lock and the check mark share the place, since a cell is meant to
  // show one of them at a time.
  Image* lock = Picture("Locked", root->gameObject(), MenuArt::Icon("lock"), {tile * 0.36f, tile * 0.36f + 20}, {56, 56}, Color::White());
  lock->raycastTarget = false;
  Image* done = Picture("Done", root->gameObject(), MenuArt::Icon("check"), {tile * 0.36f, tile * 0.36f + 20}, {56, 56}, Color::FromBytes(120, 255, 120));
  done->raycastTarget = false;
  Image* bar = Picture("TitleBar", root->gameObject(), Sprites::Get("RoundedRectSmall"), {0, -tile * 0.5f - 18}, {tile + 30, 54}, Color(0, 0, 0, 0.3f));
  bar->raycastTarget = false;
  Text* title = Label("Title", bar->gameObject(), "", 24, {0, 0}, {tile + 20, 48});
  title->SetBestFit(true, 12, 24);
  title->SetFontStyle(FontStyle::Bold);
  cell->locked = pw::Ref<pw::GameObject>(lock->gameObject());
  cell->done = pw::Ref<pw::GameObject>(done->gameObject());
  cell->titleObject = pw::Ref<Image>(bar);
  cell->title = pw::Ref<Text>(title);
  return cell;
}
}  // namespace

// The picker shared by the practice categories and the team list. `lines` turns on both the
// progress line behind the cells and the marks and titles on them; without it the cells are bare
// pictures.
SelectTeamScrollRect* BuildCarousel(pw::GameObject* parent, Vector2 pos, BaseScrollRectWindow* window, bool lines) {
  RectTransform* rt = CreateUiObject("Carousel", parent);
  // 1918 is 7 x 274: with 274 units per item and an interval of 1/7, seven cells fill the width
  // exactly and dragging by one cell's width moves the list by one item. Change the three numbers
  // together.
  Place(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {1918, 300});
  rt->gameObject()->AddComponent<RectMask>();
  // Draws nothing but takes the pointer, so a drag can also start in the gaps between the cells.
  auto* drag = rt->gameObject()->AddComponent<NonDrawingGraphic>();
  drag->raycastTarget = true;
  auto* controller = rt->gameObject()->AddComponent<ScrollPositionController>();
  controller->unitsPerItem = 274;
  RectTransform* cells = CreateUiObject("Cells", rt->gameObject());
  cells->Stretch();
  SelectTeamScrollRect* view = nullptr;
  if (lines) {
    // The passed part of the line in the accent colour, the rest faint; both start at the centre.
    Image* l1 = Picture("LinePassed", cells->gameObject(), Sprites::White(), {0, 20}, {0, 10}, Accent);
    Image* l2 = Picture("LineAhead", cells->gameObject(), Sprites::White(), {0, 20}, {0, 10}, Color(1, 1, 1, 0.3f));
    for (Image* l : {l1, l2}) {
      // Both lines are built with no width; with the pivot on the left edge, a width set later
      // extends them to the right only.
      l->rectTransform()->SetPivot({0, 0.5f});
      l->raycastTarget = false;
    }
    view = rt->gameObject()->AddComponent<SelectTeamScrollRect>();
    view->bgLine = pw::Ref<RectTransform>(l1->rectTransform());
    view->bgLine2 = pw::Ref<RectTransform>(l2->rectTransform());
  } else {
    view = rt->gameObject()->AddComponent<SelectTeamScrollRect>();
  }
  view->cellInterval = 1.0f / 7.0f;
  view->cellContainer = cells->gameObject();
  // Practice cells carry their marks and title; team cells are flags alone.
  view->cellTemplate = [lines](pw::GameObject* p) -> SelectTeamScrollRect::Cell* {
    // This runs whenever the view asks for a cell, after the builder has returned, so `lines` is
    // captured by value.
    SelectTeamScrollCell* c = Cell(p, 190, true, lines);
    pw::Ref<SelectTeamScrollCell> self(c);
    // The subscription is handed to a ButtonBinding on the button's own object, so it lasts as
    // long as the button does instead of ending with this statement.
    c->button->gameObject()->AddComponent<ButtonBinding>(c->button->onClick.Subscribe([self] {
      if (self) self->OnPressedCell();
    }));
    return c;
  };
  view->scrollPositionController = pw::Ref<ScrollPositionController>(controller);
  view->parent = pw::Ref<BaseScrollRectWindow>(window);
  // Comes last, once the controller, the cell template and the owning window are all in place.
  view->Hook();
  return view;
}

// Works in two passes: the database is first flattened into a list of slots, which fixes the
// strip's length and the sizes of the two cell arrays, and then one cell is built per slot.
// Without a database the screen still opens, with an empty strip.
PracticeSelect* BuildPracticeSelect(int order, Action back) {
  Frame f = MakeFrame("PracticeSelect", order, "pratcise_categories", std::move(back));
  auto* ps = f.root->AddComponent<PracticeSelect>();
  pw::Ref<PracticeSelect> self(ps);
  const PratciseDatabase* db = Database::Pratcises();
  // The level sequence: each practice, and after it the rewards standing at its place.
  struct Slot {
    // For a level, its running number over all practices; for a reward, its number in the whole
    // reward list, not among the rewards of one level.
    int index;
    bool reward;
  };
  std::vector<Slot> slots;
  if (db) {
    int i = 0;
    for (const auto& p : db->GetPratcises()) {
      if (!p) continue;
      slots.push_back({i++, false});
      // Starts again for every practice and also counts the rewards that stand elsewhere, so a
      // reward gets the same number whichever practice places it. With rewards at positions 3, 5,
      // 5, the practice with id 5 places rewards 1 and 2.
      int r = 0;
      for (const auto& rw : db->GetPratciseRewards())
        if (rw && rw->Position() == p->Id()) slots.push_back({r++, true});
        else if (rw) ++r;
    }
  }
  constexpr float Spacing = 274, Margin = 300;
  // Ten slots give 600 + 2740 = 3340. The first cell's centre is 300 from the left and the last
  // one's 2766, so 574 remain behind it: the margin and one more spacing.
  const float width = Margin * 2 + Spacing * static_cast<float>(slots.size());

  // Three background layers drift with the strip: stands far back, pitch stripes, near lights.
  pw::Ref<ScrollRect> layers[3];
  // Layer k is 1920 + 900 x (k + 1) wide, so 2820, 3720 and 4620: a nearer layer has more room to
  // travel than a farther one, which is what gives the depth.
  for (int k = 0; k < 3; ++k) {
    RectTransform* view = CreateUiObject("Parallax" + std::to_string(k + 1), f.root);
    view->Stretch();
    auto* s = view->gameObject()->AddComponent<ScrollRect>();
    s->vertical = false;
    // Unrestricted and without inertia, a layer neither springs back nor glides on by itself and
    // stays where its position is put.
    s->movementType = ScrollRect::MovementType::Unrestricted;
    s->inertia = false;
    RectTransform* content = CreateUiObject("Content", view->gameObject());
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    const float w = 1920 + 900.0f * static_cast<float>(k + 1);
    content->SetSizeDelta({w, 1080});
    s->content = pw::Ref<RectTransform>(content);
    // The pictures are placed from the content's centre, so x - w / 2 turns a distance from the
    // left edge into a position. The steps are 160, 240 and 320, which makes 18 stands, 16 stripes
    // and 15 lights.
    for (float x = 0; x < w; x += 160.0f + 80.0f * static_cast<float>(k)) {
      Image* i = nullptr;
      if (k == 0) i = Picture("Stand", content->gameObject(), Sprites::White(), {x - w / 2, 300}, {120, 260}, Color(1, 1, 1, 0.04f));
      else if (k == 1) i = Picture("Stripe", content->gameObject(), Sprites::White(), {x - w / 2, 60}, {120, 620}, Color(0.3f, 0.9f, 0.6f, 0.04f));
      else i = Picture("Light", content->gameObject(), Sprites::Get("Circle"), {x - w / 2, -250}, {26, 26}, Color(1, 1, 1, 0.12f));
      i->raycastTarget = false;
    }
    layers[k] = pw::Ref<ScrollRect>(s);
  }
  ps->scrollParallax1 = layers[0];
  ps->scrollParallax2 = layers[1];
  ps->scrollParallax3 = layers[2];

  // The strip.
  RectTransform* view = CreateUiObject("Strip", f.root);
  Place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {1920, 460});
  auto* strip = view->gameObject()->AddComponent<ScrollRect>();
  strip->vertical = false;
  // Clamped, so unlike the background layers the strip cannot be pulled past its ends.
  strip->movementType = ScrollRect::MovementType::Clamped;
  RectTransform* viewport = CreateUiObject("Viewport", view->gameObject());
  viewport->Stretch();
  viewport->gameObject()->AddComponent<RectMask>();
  // An invisible surface behind the cells that takes the drag; the window keeps it as dragImage.
  auto* drag = viewport->gameObject()->AddComponent<NonDrawingGraphic>();
  RectTransform* content = CreateUiObject("Content", viewport->gameObject());
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width, 460});
  strip->content = pw::Ref<RectTransform>(content);
  strip->viewport = pw::Ref<RectTransform>(viewport);
  ps->scrollMain = pw::Ref<ScrollRect>(strip);
  ps->dragImage = pw::Ref<NonDrawingGraphic>(drag);
  int nLevels = 0, nRewards = 0;
  // Each array is sized by the highest index placed, not by the number of slots. If only rewards 0
  // and 2 have a place, rewardCells gets three entries and entry 1 stays an empty Ref.
  for (const Slot& s : slots) (s.reward ? nRewards : nLevels) = std::max(s.reward ? nRewards : nLevels, s.index + 1);
  ps->allCells.resize(static_cast<size_t>(nLevels));
  ps->rewardCells.resize(static_cast<size_t>(nRewards));
  for (size_t k = 0; k < slots.size(); ++k) {
    const Slot s = slots[k];
    // Rewards use a smaller tile, 170 against 200, so they stand out from the levels in the same
    // row.
    SelectTeamScrollCell* c = Cell(content->gameObject(), s.reward ? 170 : 200, false);
    auto* rt = c->gameObject()->GetComponent<RectTransform>();
    // Cell centres its root by default; the anchor moves to the content's left edge so that the x
    // below counts from the start of the strip.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetAnchoredPosition({Margin + Spacing * static_cast<float>(k), 0});
    c->gameObject()->SetName(std::string(s.reward ? "Reward" : "Level") + std::to_string(s.index + 1));
    // A level's icon is the scene's; a reward takes its own from the list.
    if (!s.reward && db) c->logo->SetSprite(LegacyArt::PracticeLogo(db->GetPratcises()[static_cast<size_t>(s.index)]->Id()));
    // The pick is passed as text, the index followed by .0 for a level or .1 for a reward: "3.0"
    // is level 3 and "3.1" reward 3, both counted from 0, while the object names count from 1.
    const std::string desc = std::to_string(s.index) + (s.reward ? ".1" : ".0");
    c->button->gameObject()->AddComponent<ButtonBinding>(c->button->onClick.Subscribe([self, desc] {
      if (self) self->SetDesc(desc);
    }));
    (s.reward ? ps->rewardCells : ps->allCells)[static_cast<size_t>(s.index)] = pw::Ref<SelectTeamScrollCell>(c);
  }
  // A child of the scrolled content, so it travels with the cells. It is created after them and
  // therefore lies over them, and it takes no taps, so the cell beneath stays clickable.
  Image* selector = Picture("Selector", content->gameObject(), Sprites::Get("Circle"), {0, 20}, {150, 150}, Color(Accent.r, Accent.g, Accent.b, 0.35f));
  selector->raycastTarget = false;
  selector->gameObject()->SetActive(false);
  ps->selector = pw::Ref<RectTransform>(selector->rectTransform());
  // A factory, not an object: the window asks for a marker under the parent it names and gets the
  // new rectangle back. The y of 20 matches the raised tile of a cell.
  ps->activeSelector = [](pw::GameObject* parent) {
    Image* m = Picture("OpenMarker", parent, Sprites::Get("Ring"), {0, 20}, {250, 250}, Color(Accent.r, Accent.g, Accent.b, 0.45f));
    m->raycastTarget = false;
    return m->rectTransform();
  };

  // The category listing on the carousel.
  ps->scrollRect = pw::Ref<SelectTeamScrollRect>(BuildCarousel(f.root, {0, -330}, ps, true));

  // The description panel on the right half, sliding in from the right edge.
  RectTransform* panel = CreateUiObject("Description", f.root);
  panel->SetAnchors({0, 0.5f}, {0, 0.5f});
  panel->SetPivot({0, 0.5f});
  panel->SetSizeDelta({960, 900});
  // The panel is anchored and pivoted at the left middle, so x is the distance of its left edge
  // from the canvas's left edge. 960 is half the reference width: at x 960 the panel fills exactly
  // the right half.
  panel->SetAnchoredPosition({PracticeSelect::PanelHiddenX, -70});  // below the title bar
  Image* pbg = CreateImage("PanelBg", panel->gameObject(), Sprites::White(), Panel, {0, 0});
  pbg->rectTransform()->Stretch();
  // No sprite yet; the window fills the picture, the title and the text for each pick.
  Image* field = Picture("Field", panel->gameObject(), nullptr, {0, 190}, {640, 400}, Color::White());
  field->SetPreserveAspect(true);
  Text* title = Label("DescTitle", panel->gameObject(), "", 54, {0, -60}, {860, 80}, Accent);
  title->SetFontStyle(FontStyle::Bold);
  title->SetBestFit(true, 20, 54);
  Text* desc = Label("DescText", panel->gameObject(), "", 30, {0, -175}, {820, 150});
  desc->SetBestFit(true, 14, 30);
  // Its label is set per pick (play or claim).
  Button* play = Act("PlayButton", panel->gameObject(), Vud::Get("pratcise_play"), {0, -320}, {440, 110}, [self] {
    if (self) self->PlayClicked();
  }, Green, 44);
  ps->descriptionWindow = pw::Ref<RectTransform>(panel);
  ps->fieldImage = pw::Ref<Image>(field);
  ps->titleText = pw::Ref<Text>(title);
  ps->descriptionText = pw::Ref<Text>(desc);
  ps->playButtonText = pw::Ref<Text>(ButtonLabel(play));
  return Finish(f, ps);
}

// Builds one tile per category with an open look and a locked cover, both present from the start.
// `categoryOpened` may be empty; it is copied into each tile's callback.
PracticeMenu* BuildPracticeMenu(int order, Action back, std::function<void(int)> categoryOpened) {
  Frame f = MakeFrame("PracticeMenu", order, "pratcise_categories", std::move(back));
  auto* menu = f.root->AddComponent<PracticeMenu>();
  pw::Ref<PracticeMenu> self(menu);
  // Each pass adds one entry to each of the five lists of the menu, so index c means the same
  // category in all of them.
  for (int c = 0; c < menu->categories; ++c) {
    // Tiles 400 wide with a gap of 60; four of them stand at -690, -230, 230 and 690, centred on
    // the screen. Another number of categories needs another starting x.
    const float x = -690.0f + 460.0f * static_cast<float>(c);
    Image* tile = Picture("Category" + std::to_string(c), f.root, Sprites::Get("RoundedRect"), {x, -20}, {400, 600}, Panel);
    auto* b = tile->gameObject()->AddComponent<Button>();
    b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe([self, c, categoryOpened] {
      if (!self) return;
      // The menu hears of every tap, the outer callback only of taps on an unlocked category. With
      // 2 unlocked, tiles 0 and 1 open, while a tap on tile 2 ends with CategoryClicked.
      self->CategoryClicked(c);
      if (static_cast<float>(c) < self->UnlockedCategories() && categoryOpened) categoryOpened(c);
    }));
    Image* open = Picture("Open", tile->gameObject(), Sprites::Get("RoundedRect"), {0, 0}, {410, 610}, Color(Accent.r, Accent.g, Accent.b, 0.25f));
    open->raycastTarget = false;
    // Sent behind the tile's other children. It is 10 units larger than the tile each way, so it
    // also shows as a thin rim around it.
    open->transform().SetSiblingIndex(0);
    Image* icon = Picture("Icon", tile->gameObject(), LegacyArt::CategoryIcon(c), {0, 120}, {190, 190}, Accent);
    icon->SetPreserveAspect(true);
    icon->raycastTarget = false;
    const std::string key = "pratcise_category_" + std::to_string(c);
    Text* name = Label("Name", tile->gameObject(), Vud::Get(key), 46, {0, -50}, {360, 70});
    name->SetFontStyle(FontStyle::Bold);
    name->SetBestFit(true, 18, 46);
    Localize(name, key.c_str());
    Text* done = Label("Done", tile->gameObject(), "0/0", 56, {0, -170}, {360, 80}, Accent);
    done->SetFontStyle(FontStyle::Bold);
    // Groups the dark cover and the padlock under one object, so the locked look is switched as a
    // whole. It is created after the icon, the name and the count, and so covers them.
    RectTransform* lockedRoot = CreateUiObject("Locked", tile->gameObject());
    lockedRoot->Stretch();
    Image* cover = CreateImage("Cover", lockedRoot->gameObject(), Sprites::Get("RoundedRect"), Color(0, 0, 0, 0.55f), {0, 0});
    cover->rectTransform()->Stretch();
    cover->raycastTarget = false;
    Image* lock = Picture("Lock", lockedRoot->gameObject(), MenuArt::Icon("lock"), {0, 120}, {150, 150}, Color::White());
    lock->raycastTarget = false;
    // Sits on the padlock alone, so its motion leaves the cover and the tile where they are.
    auto* shake = lock->gameObject()->AddComponent<Effects>();
    menu->unlocked.emplace_back(open->gameObject());
    menu->locked.emplace_back(lockedRoot->gameObject());
    menu->buttons.emplace_back(b);
    menu->completeText.emplace_back(done);
    menu->locks.emplace_back(shake);
  }
  return Finish(f, menu);
}

// Lays out two mirrored cards and a play button. The flags, names, ratings and title stay blank
// here; the window fills them for each match.
MatchPreview* BuildMatchPreview(int order, Action back) {
  Frame f = MakeFrame("MatchPreview", order, nullptr, std::move(back));
  auto* w = f.root->AddComponent<MatchPreview>();
  pw::Ref<MatchPreview> self(w);
  // The frame was made without a title key, so the window writes this text itself.
  w->title = pw::Ref<Text>(f.title);
  // Side 0 is home on the left, side 1 away on the right; both cards are built alike and only the
  // fields they are stored in differ.
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -480.0f : 480.0f;
    Image* card = Picture(side == 0 ? "HomeSide" : "AwaySide", f.root, Sprites::Get("RoundedRect"), {x, 20}, {760, 640}, Panel);
    auto* team = card->gameObject()->AddComponent<teamui::Team>();
    Image* flag = Picture("Flag", card->gameObject(), nullptr, {0, 170}, {330, 220}, Color::White());
    flag->SetPreserveAspect(true);
    Text* name = Label("Name", card->gameObject(), "", 56, {0, 10}, {700, 80});
    name->SetFontStyle(FontStyle::Bold);
    name->SetBestFit(true, 20, 56);
    team->logo = pw::Ref<Image>(flag);
    team->teamName = pw::Ref<Text>(name);
    (side == 0 ? w->homeTeam : w->awayTeam) = pw::Ref<teamui::Team>(team);
    // The cells stand at y -100, -180 and -260; the lowest ends at -292, inside the card's half
    // height of 320.
    for (int i = 0; i < 3; ++i)
      (side == 0 ? w->homeStats : w->awayStats)[static_cast<size_t>(i)] =
          pw::Ref<teamui::TeamStat>(Stat(RatingKeys[i], card->gameObject(), RatingKeys[i], {0, -100.0f - 80.0f * i}, 560));
  }
  Image* ball = Picture("Versus", f.root, MenuArt::Icon("ball"), {0, 20}, {110, 110}, Color(1, 1, 1, 0.8f));
  ball->raycastTarget = false;
  Button* play = KeyAct("PreviewPlay", f.root, "pratcise_play", {0, -400}, {460, 120}, [self] {
    if (self) self->PlayClicked();
  }, Accent, 48);
  // The plate is light here, so the label is turned dark to stay readable.
  if (Text* t = ButtonLabel(play)) t->SetColor(Navy);
  // The window holds the plate's picture rather than the Button, so it can change the look of the
  // button directly.
  w->playButton = pw::Ref<Image>(play->gameObject()->GetComponent<Image>());
  // Placed beside the button, not in it: the button covers -230 to 230, the icon -340 to -260.
  Image* icon = Picture("PlayIcon", f.root, MenuArt::Icon("ball"), {-300, -400}, {80, 80}, Color::White());
  icon->raycastTarget = false;
  w->playIcon = pw::Ref<Image>(icon);
  return Finish(f, w);
}

namespace {
// One side of the older quick match: logo, sliding name row, arrows and ratings. Both sides share
// this layout; `type` decides the object names and tells the strip which side it is. The strip
// holds its owner by Ref.
TeamSelectMenu* Strip(pw::GameObject* parent, float x, TeamSelectType type, QuickMatch* owner) {
  Image* bg = Picture(type == TeamSelectType::Home ? "HomeStrip" : "AwayStrip", parent, Sprites::Get("RoundedRect"), {x, 0},
                      {840, 560}, Color(0.05f, 0.15f, 0.4f, 0.78f));
  auto* strip = bg->gameObject()->AddComponent<TeamSelectMenu>();
  strip->parentMenu = pw::Ref<QuickMatch>(owner);
  strip->type = type;
  strip->bg = pw::Ref<Image>(bg);
  Image* logoBg = Picture("LogoBack", bg->gameObject(), Sprites::Get("Circle"), {0, 130}, {250, 250}, Color(1, 1, 1, 1));
  logoBg->raycastTarget = false;
  Image* logo = Picture("Logo", bg->gameObject(), nullptr, {0, 130}, {220, 150}, Color::White());
  logo->SetPreserveAspect(true);
  logo->raycastTarget = false;
  strip->teamLogoBg = pw::Ref<Image>(logoBg);
  strip->teamLogo = pw::Ref<Image>(logo);
  // The name row: one name shows through the mask; the highlight sweeps over it.
  RectTransform* row = CreateUiObject("NameMask", bg->gameObject());
  Place(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {600, 90});
  // Clips the row, so names waiting left or right of the current one stay invisible while they
  // slide.
  row->gameObject()->AddComponent<RectMask>();
  Image* gradient = Picture("Gradient", row->gameObject(), Sprites::Get("GradientHorizontal"), {0, 0}, {600, 90}, Color(Accent.r, Accent.g, Accent.b, 0.25f));
  gradient->raycastTarget = false;
  auto* effect = row->gameObject()->AddComponent<GradientButtonEffect>();
  // The effect works on the mask added just above, so the mask must be there first.
  effect->mask = pw::Ref<RectMask>(row->gameObject()->GetComponent<RectMask>());
  Image* streaks[3];
  const float sx[3] = {-220, 0, 220};
  // Three streaks 220 apart; they lie inside the mask, so whatever the sweep moves out of the row
  // is cut off.
  for (int i = 0; i < 3; ++i) {
    streaks[i] = Picture("Streak" + std::to_string(i), row->gameObject(), Sprites::Get("GradientHorizontal"), {sx[i], 0}, {60, 90}, Color(1, 1, 1, 0.18f));
    streaks[i]->raycastTarget = false;
  }
  effect->leftEffect = pw::Ref<Image>(streaks[0]);
  effect->middleEffect = pw::Ref<Image>(streaks[1]);
  effect->rightEffect = pw::Ref<Image>(streaks[2]);
  RectTransform* container = CreateUiObject("Container", row->gameObject());
  Place(container, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 90});
  strip->container = pw::Ref<RectTransform>(container);
  // The same 600 as the mask and the container: one name fills the row exactly and its neighbours
  // begin outside it. A different width has to change in all of these places and in the name
  // template below.
  strip->templateWidth = 600;
  // Called by the strip for each name it needs. The names take no taps, and they may shrink to 18
  // so that a long team name fits the row.
  strip->teamNamePrefab = [](pw::GameObject* p) {
    Text* t = Label("Name", p, "", 50, {0, 0}, {600, 80});
    t->SetFontStyle(FontStyle::Bold);
    t->SetBestFit(true, 18, 50);
    t->raycastTarget = false;
    return t->gameObject()->AddComponent<TeamSelectName>();
  };
  // The row covers y -85 to 5, so the 4-unit borders centred at 7 and -87 touch it from outside.
  // They are children of the strip, not of the row, or the mask would cut them away.
  Image* top = Picture("BorderTop", bg->gameObject(), Sprites::White(), {0, 7}, {600, 4}, Accent);
  Image* bottom = Picture("BorderBottom", bg->gameObject(), Sprites::White(), {0, -87}, {600, 4}, Accent);
  strip->countriesGradient = pw::Ref<Image>(gradient);
  strip->borderTop = pw::Ref<Image>(top);
  strip->borderBottom = pw::Ref<Image>(bottom);
  pw::Ref<TeamSelectMenu> s(strip);
  Button* left = Act(type == TeamSelectType::Home ? "HomeLeft" : "AwayLeft", bg->gameObject(), "<", {-370, -40}, {80, 90}, [s] {
    if (s) s->LeftClicked();
  }, Color(1, 1, 1, 0.15f), 48);
  Button* right = Act(type == TeamSelectType::Home ? "HomeRight" : "AwayRight", bg->gameObject(), ">", {370, -40}, {80, 90}, [s] {
    if (s) s->RightClicked();
  }, Color(1, 1, 1, 0.15f), 48);
  strip->leftArrow = pw::Ref<pw::GameObject>(left->gameObject());
  strip->rightArrow = pw::Ref<pw::GameObject>(right->gameObject());
  strip->teamSelectEffect = pw::Ref<GradientButtonEffect>(effect);
  // Cells 250 wide at -260, 0 and 260 leave gaps of 10 and stay inside the strip's half width of
  // 420.
  for (int i = 0; i < 3; ++i)
    strip->stats[static_cast<size_t>(i)] =
        pw::Ref<teamui::TeamStat>(Stat(RatingKeys[i], bg->gameObject(), RatingKeys[i], {-260.0f + 260.0f * i, -190}, 250));
  // The animator comes after the strip component, so the strip is woken by hand below, once both
  // the animator and its controller exist.
  auto* anim = bg->gameObject()->AddComponent<pw::Animator>();
  anim->SetController(pw::AnimatorController::FromJson(TeamSelectMenu::ControllerJson()));
  strip->Awake();  // takes the animator just added
  return strip;
}
}  // namespace

// Joins two team strips, the nations and clubs toggle and the play controls into one window. The
// strips need their owner, so the QuickMatch component is added before they are built.
QuickMatch* BuildQuickMatch(int order, Action back) {
  Frame f = MakeFrame("OlderQuickMatch", order, "menu_quickmatch", std::move(back));
  auto* w = f.root->AddComponent<QuickMatch>();
  pw::Ref<QuickMatch> self(w);
  // Each strip is 840 wide and centred 470 from the middle, which leaves a gap of 100 between
  // them.
  w->homeSelect = pw::Ref<TeamSelectMenu>(Strip(f.root, -470, TeamSelectType::Home, w));
  w->awaySelect = pw::Ref<TeamSelectMenu>(Strip(f.root, 470, TeamSelectType::Away, w));
  // The side being edited: a tap on a side's label makes it the active strip.
  KeyAct("EditHome", f.root, "quickmatch_yourteam", {-470, 340}, {520, 70}, [self] {
    if (self) self->SwitchSide(TeamSelectType::Home);
  }, Color(1, 1, 1, 0.12f), 30);
  KeyAct("EditAway", f.root, "quickmatch_opponentteam", {470, 340}, {520, 70}, [self] {
    if (self) self->SwitchSide(TeamSelectType::Away);
  }, Color(1, 1, 1, 0.12f), 30);
  // Nations | clubs: one button that flips, its two labels lit by turn.
  Image* toggleBg = Picture("TeamTypeToggle", f.root, Sprites::Get("RoundedRect"), {-420, -400}, {560, 100}, Color(1, 1, 1, 0.12f));
  // Each side has two labels at the same place, a faint one that stays and a bright one above it
  // that is turned on and off, so the toggle only has to enable one bright label at a time.
  auto* toggle = toggleBg->gameObject()->AddComponent<TwoValueTextToggle>();
  Text* nations = KeyLabel("Nations", toggleBg->gameObject(), "quickmatch_nations", 34, {-140, 0}, {260, 80});
  Text* clubs = KeyLabel("Clubs", toggleBg->gameObject(), "quickmatch_clubs", 34, {140, 0}, {260, 80});
  nations->SetFontStyle(FontStyle::Bold);
  clubs->SetFontStyle(FontStyle::Bold);
  Text* dimN = KeyLabel("NationsDim", toggleBg->gameObject(), "quickmatch_nations", 34, {-140, 0}, {260, 80}, Color(1, 1, 1, 0.35f));
  Text* dimC = KeyLabel("ClubsDim", toggleBg->gameObject(), "quickmatch_clubs", 34, {140, 0}, {260, 80}, Color(1, 1, 1, 0.35f));
  nations->SetColor(Accent);
  clubs->SetColor(Accent);
  // Moves the faint labels behind the bright ones, which were created earlier and would otherwise
  // lie underneath.
  dimN->transform().SetSiblingIndex(0);
  dimC->transform().SetSiblingIndex(0);
  toggle->value0 = pw::Ref<Text>(nations);
  toggle->value1 = pw::Ref<Text>(clubs);
  // The starting state matches value 0: nations lit, clubs showing only its faint copy.
  clubs->SetEnabled(false);
  pw::Ref<TwoValueTextToggle> tg(toggle);
  auto* tb = toggleBg->gameObject()->AddComponent<Button>();
  // The tap goes to the toggle, not to the window; the window reaches the toggle through
  // teamTypeToggle.
  tb->gameObject()->AddComponent<ButtonBinding>(tb->onClick.Subscribe([tg] {
    if (tg) tg->ToggleClicked();
  }));
  w->teamTypeToggle = pw::Ref<TwoValueTextToggle>(toggle);
  KeyAct("RandomButton", f.root, "button_random", {80, -400}, {340, 100}, [self] {
    if (self) self->Randomize();
  }, Color(1, 1, 1, 0.15f));
  KeyAct("QuickPlay", f.root, "pratcise_play", {560, -400}, {420, 110}, [self] {
    if (self) self->PlayClicked();
  }, Green, 44);
  return Finish(f, w);
}

// Builds the team picker: a carousel of flags, the chosen team's name and ratings, and four
// buttons that choose which list is shown. Nothing is loaded here; a list appears once Setup is
// called with a type and a region.
SelectTeamWindow* BuildTeamWindow(int order, Action back) {
  Frame f = MakeFrame("TeamWindow", order, nullptr, std::move(back));
  auto* w = f.root->AddComponent<SelectTeamWindow>();
  pw::Ref<SelectTeamWindow> self(w);
  w->titleText = pw::Ref<Text>(f.title);
  // Without lines, so the cells are flags alone and their lock, check mark and title Refs are
  // empty.
  w->scrollRect = pw::Ref<SelectTeamScrollRect>(BuildCarousel(f.root, {0, 120}, w, false));
  Text* name = Label("SelectedTeam", f.root, "", 70, {0, -110}, {1200, 100}, Accent);
  name->SetFontStyle(FontStyle::Bold);
  name->SetBestFit(true, 24, 70);
  // The name stands apart from the carousel because the team cells carry no title of their own.
  w->selectedTeamName = pw::Ref<Text>(name);
  RectTransform* statsRoot = CreateUiObject("Stats", f.root);
  Place(statsRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -230}, {1200, 80});
  auto* stats = statsRoot->gameObject()->AddComponent<teamui::TeamStatsUI>();
  stats->attack = pw::Ref<teamui::TeamStat>(Stat("Attack", statsRoot->gameObject(), RatingKeys[0], {-400, 0}, 370));
  stats->midfield = pw::Ref<teamui::TeamStat>(Stat("Midfield", statsRoot->gameObject(), RatingKeys[1], {0, 0}, 370));
  stats->defense = pw::Ref<teamui::TeamStat>(Stat("Defense", statsRoot->gameObject(), RatingKeys[2], {400, 0}, 370));
  w->stats = pw::Ref<teamui::TeamStatsUI>(stats);
  // The type and region of the list.
  struct Choice {
    // One list button: object name, label key and the two arguments for Setup. Setup takes a
    // region for clubs as well, so that entry also names one.
    const char* name;
    const char* key;
    TeamType type;
    TeamTypeFlag flag;
  };
  const Choice choices[] = {{"ListEurope", "label_europe", TeamType::Nation, TeamTypeFlag::Europe},
                            {"ListAmerica", "label_america", TeamType::Nation, TeamTypeFlag::America},
                            {"ListOthers", "label_others", TeamType::Nation, TeamTypeFlag::Other},
                            {"ListClubs", "quickmatch_clubs", TeamType::Club, TeamTypeFlag::Europe}};
  for (int i = 0; i < 4; ++i) {
    // Copied into the callback, because the array is local and gone by the time a button is
    // pressed.
    const Choice c = choices[i];
    // Buttons of 340 at -555, -185, 185 and 555: a gap of 30 each, centred for exactly four lists.
    KeyAct(c.name, f.root, c.key, {-555.0f + 370.0f * i, 340}, {340, 76}, [self, c] {
      if (self) self->Setup(c.type, c.flag);
    }, Color(1, 1, 1, 0.12f), 30);
  }
  KeyAct("TeamAccept", f.root, "label_accept", {0, -400}, {460, 110}, [self] {
    if (self) self->AcceptClicked();
  }, Green, 44);
  return Finish(f, w);
}

namespace {
// Where the 3D cabinet's cups stand, far from everything else of the menu.
struct CabinetSlots {
  // The next free place for a model. It is kept in the engine's state and not reset by the
  // builder, so a second cabinet does not put its cups where the first one's stand.
  int next = 0;
};
}  // namespace

// Builds one of two cabinets over the same sixteen places. Without `cups` each place gets a flat
// picture, a glow and a twinkle; with it, a turning 3D model seen through its own view. The two
// kinds fill different lists of the component, and leagueOfChampions tells the window which kind
// it has.
Trophies* BuildCabinet(int order, Action back, bool cups) {
  Frame f = MakeFrame(cups ? "Cabinet3D" : "Cabinet", order, "trophies_cabinet", std::move(back));
  auto* w = f.root->AddComponent<Trophies>();
  pw::Ref<Trophies> self(w);
  w->leagueOfChampions = cups;
  // The animated part: the animator's object holds the cabinet and passes the end event on.
  RectTransform* animRoot = CreateUiObject("CabinetRoot", f.root);
  animRoot->Stretch();
  RectTransform* cabinet = CreateUiObject("Cabinet", animRoot->gameObject());
  Place(cabinet, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {1560, 840});
  // The body shows as a frame around the face, which is drawn over it with an inset of 24.
  Image* body = CreateImage("Body", cabinet->gameObject(), Sprites::Get("RoundedRect"), Color::FromBytes(38, 26, 20, 255), {0, 0});
  body->rectTransform()->Stretch();
  body->raycastTarget = false;
  Image* back2 = CreateImage("CabinetFace", cabinet->gameObject(), Sprites::Get("RoundedRectSmall"), Color::FromBytes(14, 22, 48, 255), {0, 0});
  back2->rectTransform()->Stretch(24);
  // A tap anywhere on the cabinet skips its show.
  auto* skip = back2->gameObject()->AddComponent<Button>();
  // No pressed or highlighted look: the button covers the whole face, and a tint would flash
  // across the cabinet on each tap.
  skip->transition = Selectable::Transition::None;
  back2->gameObject()->AddComponent<ButtonBinding>(skip->onClick.Subscribe([self] {
    if (self) self->ForceShow();
  }));
  // The animator drives the objects below animRoot, so the cabinet is its child and the backdrop,
  // the title and the Back button stay outside the animation.
  auto* anim = animRoot->gameObject()->AddComponent<pw::Animator>();
  anim->SetController(pw::AnimatorController::FromJson(Trophies::ControllerJson()));
  w->trophiesAnimator = pw::Ref<pw::Animator>(anim);
  animRoot->gameObject()->AddComponent<TrophiesChild>()->parent = self;

  // Sixteen places on four shelves: the league's six, the tournament's five, the practice's five.
  constexpr int Count = 16;
  // Places 0 to 5 give group 0, 6 to 10 group 1 and 11 to 15 group 2. The groups do not follow the
  // shelves: shelf 1 holds places 4 to 7, two of each of the first two groups.
  auto group = [](int i) { return i < 6 ? 0 : (i < 11 ? 1 : 2); };
  const Color groupColor[3] = {Color::FromBytes(0, 230, 235), Color::FromBytes(69, 255, 182), Color::FromBytes(255, 200, 60)};
  // The planks lie at y 200, 0, -200 and -400, each 100 below the middle of the places standing on
  // it.
  for (int row = 0; row < 4; ++row) {
    Image* plank = Picture("Shelf" + std::to_string(row), cabinet->gameObject(), Sprites::White(), {0, 300.0f - 200.0f * row - 100},
                           {1480, 14}, Color::FromBytes(92, 62, 40, 255));
    plank->raycastTarget = false;
  }
  // Pointers into the trophy table, used only while this builder runs; the window does not keep
  // them.
  std::vector<const TrophyDefinition*> rows;
  if (const TrophyDatabase* db = Database::Trophies())
    for (const TrophyDefinition& r : db->AllTrophies()) rows.push_back(&r);
  // Stays null for the 3D cabinet; it is used only in the branch for the flat one.
  TrophyLights* twinkle = nullptr;
  if (!cups) {
    twinkle = f.root->AddComponent<TrophyLights>();
    // Starts disabled, so no star twinkles before the window turns it on.
    twinkle->SetEnabled(false);
    w->trophyLights = pw::Ref<TrophyLights>(twinkle);
  }
  for (int i = 0; i < Count; ++i) {
    // Four places to a shelf: place 6 is column 2 of shelf 1, at x 185 and y 100.
    const float x = -555.0f + 370.0f * static_cast<float>(i % 4);
    const float y = 300.0f - 200.0f * static_cast<float>(i / 4);
    const int g = group(i);
    RectTransform* slot = Place(CreateUiObject("Entry" + std::to_string(i + 1), cabinet->gameObject()), {0.5f, 0.5f},
                                {0.5f, 0.5f}, {x, y}, {300, 180});
    if (!cups) {
      // Created before the cup picture, so the glow lies behind it; its colour tells the group.
      Image* light = Picture("Light", slot->gameObject(), OverlayArt::Sprite("glow/soft"), {0, 10}, {260, 260},
                             Color(groupColor[g].r, groupColor[g].g, groupColor[g].b, 0.55f));
      light->raycastTarget = false;
      Image* cup = Picture("Picture", slot->gameObject(), MenuArt::Icon("trophy"), {0, 10}, {150, 150}, Color::White());
      cup->SetPreserveAspect(true);
      cup->raycastTarget = false;
      // The two lists grow together, so the same index means the same place in both.
      w->lights.emplace_back(light->gameObject());
      w->trophies.emplace_back(cup);
      // The twinkles: a star on the cup's rim, resting at nothing.
      Image* star = Picture("Twinkle", slot->gameObject(), Sprites::Get("Star"), {48, 62}, {300, 300}, Color::White());
      star->raycastTarget = false;
      // A scale of zero hides the star while its object stays active, so raising the scale is
      // enough to make it appear.
      star->transform().SetLocalScale({0, 0, 1});
      (g == 0 ? twinkle->league : (g == 1 ? twinkle->tournament : twinkle->practice)).lights.emplace_back(star->gameObject());
    } else {
      RectTransform* view = Place(CreateUiObject("CupView", slot->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {200, 190});
      auto* modelView = view->gameObject()->AddComponent<UiModelView>();
      pw::GameObject* model = pw::GameObject::Create("CabinetCup" + std::to_string(i + 1));
      CabinetSlots& slots = pw::Engine::Current().State<CabinetSlots>();
      // Models stand 40 apart, so a view looking at one cup from about 6 away does not catch its
      // neighbours. Sixteen cups use x 0 to 600 and the next cabinet starts at 640.
      model->transform().SetPosition({static_cast<float>(slots.next++) * 40.0f, -4000.0f, 0});
      model->SetLayer(modelView->layer);
      auto* renderer = model->AddComponent<pw::MeshRenderer>();
      // A table shorter than sixteen rows repeats from its start: with 12 rows, place 12 shows row
      // 0 again. An empty table gives null, which also keeps the remainder from dividing by zero.
      const TrophyDefinition* row = rows.empty() ? nullptr : rows[static_cast<size_t>(i) % rows.size()];
      renderer->mesh = OverlayArt::TrophyMesh(row ? row->Mesh() : "");
      renderer->SetMaterial(OverlayArt::TrophyMaterial(row ? row->Material() : ""));
      auto* spin = model->AddComponent<Effects>();
      spin->rotationSpeedY = 60;
      modelView->target = pw::Ref<pw::GameObject>(model);
      modelView->cameraOffset = {0, 0.7f, -6.2f};
      // Model, renderer and view are added in step, so one index finds all three parts of a cup.
      w->trophyTransforms.emplace_back(model);
      w->trophyMaterials.emplace_back(renderer);
      w->trophiesChampions.emplace_back(view->gameObject());
      // The views start hidden and are kept in trophiesChampions for the window to reveal.
      view->gameObject()->SetActive(false);
    }
    Text* number = Label("Number", slot->gameObject(), std::to_string(i + 1), 24, {-120, -66}, {60, 30}, Color(1, 1, 1, 0.6f));
    number->raycastTarget = false;
  }
  return Finish(f, w);
}

// Builds an empty scrolling shelf. The trophies, separators and claim buttons are not created
// here: the window gets two factories and makes as many as it needs inside `contents`.
Trophies2* BuildTrophyShelf(int order, Action back) {
  Frame f = MakeFrame("TrophyShelf2", order, "menu_trophyroom", std::move(back));
  auto* w = f.root->AddComponent<Trophies2>();
  RectTransform* view = CreateUiObject("Shelf", f.root);
  Place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1920, 820});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->vertical = false;
  // Clamped, so the shelf cannot be pulled past its first or last trophy.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  RectTransform* viewport = CreateUiObject("Viewport", view->gameObject());
  viewport->Stretch();
  viewport->gameObject()->AddComponent<RectMask>();
  viewport->gameObject()->AddComponent<NonDrawingGraphic>();
  RectTransform* content = CreateUiObject("Contents", viewport->gameObject());
  // Fixed to the left edge and stretched over the viewport's height: only the width has to change
  // to fit more trophies, and it grows to the right. 1820 is just the starting width.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({1820, 0});
  Image* plank = Picture("Plank", content->gameObject(), Sprites::White(), {0, -168}, {0, 16}, Color::FromBytes(40, 60, 110, 255));
  plank->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
  // Set after the anchors, because with stretched anchors x is the difference from the parent's
  // width: 0 keeps the plank as long as the content however wide that becomes.
  plank->rectTransform()->SetSizeDelta({0, 16});
  plank->raycastTarget = false;
  scroll->content = pw::Ref<RectTransform>(content);
  scroll->viewport = pw::Ref<RectTransform>(viewport);
  w->scrollRect = pw::Ref<ScrollRect>(scroll);
  w->contents = pw::Ref<RectTransform>(content);
  // Claim button and position both come from Trophy, so the place always fits the trophy's own
  // layout.
  w->claimButton = [](pw::GameObject* p) { return Trophy::CreateClaimButton(p); };
  w->claimButtonPosition = Trophy::ClaimButtonPosition();
  w->separator = [](pw::GameObject* p) { return TrophySeparator::Create(p); };
  // Its default speed of 1 slides each trophy for 18 s.
  w->animSpeed = 25;
  return Finish(f, w);
}

// Builds a card with two alternative contents, one for a running competition and one for none,
// plus a continue button that belongs to both. Team, numbers and captions are filled by the
// window.
UserProfile* BuildProfileCard(int order, Action back) {
  Frame f = MakeFrame("ProfileCard", order, nullptr, std::move(back));
  auto* w = f.root->AddComponent<UserProfile>();
  pw::Ref<UserProfile> self(w);
  w->title = pw::Ref<Text>(f.title);
  Image* card = Picture("Card", f.root, Sprites::Get("RoundedRect"), {0, -20}, {1100, 760}, Panel);
  // A running competition: the team, its ratings and its record.
  RectTransform* running = CreateUiObject("Running", card->gameObject());
  running->Stretch();
  auto* team = running->gameObject()->AddComponent<teamui::Team>();
  Image* flag = Picture("Flag", running->gameObject(), nullptr, {0, 230}, {300, 200}, Color::White());
  flag->SetPreserveAspect(true);
  Text* name = Label("TeamName", running->gameObject(), "", 60, {0, 80}, {1000, 90});
  name->SetFontStyle(FontStyle::Bold);
  name->SetBestFit(true, 24, 60);
  team->logo = pw::Ref<Image>(flag);
  team->teamName = pw::Ref<Text>(name);
  w->tournamentTeam = pw::Ref<teamui::Team>(team);
  const char* recordKeys[3] = {"label_wins", "label_draws", "label_losses"};
  // Ratings in the upper row, the record of wins, draws and losses below it; each row has cells of
  // 320 at -340, 0 and 340, with gaps of 20.
  for (int i = 0; i < 3; ++i) {
    w->teamStats[static_cast<size_t>(i)] = pw::Ref<teamui::TeamStat>(
        Stat(RatingKeys[i], running->gameObject(), RatingKeys[i], {-340.0f + 340.0f * i, -40}, 320));
    w->tournamentStats[static_cast<size_t>(i)] = pw::Ref<teamui::TeamStat>(
        Stat(recordKeys[i], running->gameObject(), recordKeys[i], {-340.0f + 340.0f * i, -130}, 320));
  }
  // No competition: an empty shirt waits for a team.
  RectTransform* none = CreateUiObject("NoCompetition", card->gameObject());
  none->Stretch();
  Image* shirt = Picture("Shirt", none->gameObject(), MenuArt::Icon("shirt"), {0, 120}, {300, 300}, Color(1, 1, 1, 0.35f));
  shirt->SetPreserveAspect(true);
  shirt->raycastTarget = false;
  // Each state hangs under one object, so switching it takes all its texts, pictures and buttons
  // along. Both are left active here.
  w->tournamentObjects.emplace_back(running->gameObject());
  w->noTournamentObjects.emplace_back(none->gameObject());
  // A child of the card itself, so it remains when either state is hidden. Its caption starts
  // blank and is written through tournamentButton.
  Button* go = Act("ProfileContinue", card->gameObject(), "", {-200, -290}, {400, 100}, [self] {
    if (self) self->ContinueClicked();
  }, Green, 40);
  w->tournamentButton = pw::Ref<Text>(ButtonLabel(go));
  // Belongs to the running state and disappears with it; the press goes to ShowConfirmWindow
  // rather than straight to a new competition.
  KeyAct("ProfileNew", running->gameObject(), "label_new_competition", {250, -290}, {440, 100}, [self] {
    if (self) self->ShowConfirmWindow(true);
  }, Color(1, 1, 1, 0.15f), 32);
  return Finish(f, w);
}

namespace {
// A line of the squad page: shirt with number, name, role; the detailed line adds the flag and
// the four statistics. Anchored at its container's top, `height` tall.
UserProfileDetailRow* SquadRow(pw::GameObject* parent, bool detailed, float width, float height) {
  RectTransform* rt = CreateUiObject(detailed ? "DetailedRow" : "Row", parent);
  Place(rt, {0.5f, 1}, {0.5f, 1}, {0, 0}, {width, height});
  auto* row = rt->gameObject()->AddComponent<UserProfileDetailRow>();
  pw::GameObject* o = rt->gameObject();
  // Children sit on the row's middle line.
  const float cy = 0, left = -width / 2;
  // 4 units shorter than the row, which leaves a thin line between rows stacked at full height.
  Image* bg = Picture("Bg", o, Sprites::White(), {0, cy}, {width, height - 4}, Color(1, 1, 1, 0.125f));
  bg->raycastTarget = false;
  Image* shirt = Picture("Shirt", o, MenuArt::Icon("shirt"), {left + 50, cy}, {height - 8, height - 8}, Color::White());
  shirt->SetPreserveAspect(true);
  shirt->raycastTarget = false;
  Text* num = Label("Number", o, "", 20, {left + 50, cy - 2}, {60, 40});
  num->SetFontStyle(FontStyle::Bold);
  // In the compact row of 590 the name is 360 wide and ends at 165, before the role that starts at
  // 190. In the detailed row it ends 570 from the left, which leaves room for the flag at 630 and
  // the role at 740.
  const float nameW = detailed ? 470.0f : width - 230.0f;
  Text* name = Label("Name", o, "", 28, {left + 100 + nameW / 2, cy}, {nameW, height - 8}, Color::White(), TextAnchor::MiddleLeft);
  name->SetBestFit(true, 14, 28);
  Text* role = Label("Role", o, "", 26, {detailed ? left + 740 : width / 2 - 60, cy}, {90, height - 8}, Accent);
  role->SetFontStyle(FontStyle::Bold);
  row->bg = pw::Ref<Image>(bg);
  row->dress = pw::Ref<Image>(shirt);
  row->num = pw::Ref<Text>(num);
  row->playerName = pw::Ref<Text>(name);
  row->position = pw::Ref<Text>(role);
  // A compact row ends here, with nationality and the four statistics as empty Refs.
  if (!detailed) return row;
  Image* flag = Picture("Flag", o, nullptr, {left + 630, cy}, {66, 44}, Color::White());
  flag->SetPreserveAspect(true);
  flag->raycastTarget = false;
  row->nationality = pw::Ref<Image>(flag);
  // Pointers to the row's own fields, in the order of the table's columns, so one loop can build
  // and store all four. `names` has to keep the same order.
  pw::Ref<Text>* stats[4] = {&row->matchesPlayed, &row->goals, &row->assists, &row->points};
  const char* names[4] = {"Matches", "Goals", "Assists", "Points"};
  for (int k = 0; k < 4; ++k) {
    // The columns stand 880, 1010, 1140 and 1270 from the left edge. The heads in BuildSquadPage
    // repeat these offsets, so a column moved here must move there too. The last one, the points,
    // is set apart by colour and weight.
    Text* t = Label(names[k], o, "0", 30, {left + 880 + 130.0f * k, cy}, {110, height - 8}, k == 3 ? Accent : Color::White());
    if (k == 3) t->SetFontStyle(FontStyle::Bold);
    *stats[k] = pw::Ref<Text>(t);
  }
  return row;
}

// A vertical list: a masked view whose content grows downward from its top.
RectTransform* SquadList(const std::string& name, pw::GameObject* parent, Vector2 pos, Vector2 size) {
  // The view serves as its own viewport: mask, drag surface and scroll sit on one object.
  RectTransform* view = Place(CreateUiObject(name, parent), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  view->gameObject()->AddComponent<RectMask>();
  view->gameObject()->AddComponent<NonDrawingGraphic>();
  RectTransform* content = CreateUiObject("Contents", view->gameObject());
  // As wide as the view and fixed to its top with no height of its own; whoever adds the rows must
  // also set the height, or there is nothing to scroll. The content is returned because the rows
  // are parented to it.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->content = pw::Ref<RectTransform>(content);
  scroll->viewport = pw::Ref<RectTransform>(view);
  return content;
}
}  // namespace

// Builds the squad page as numbered parts shown side by side, and a statistics table that covers
// the left of them when opened. The numbers in the comments below are the indices in normalWindow,
// which come from the order of the emplace_back calls, so a new part belongs at the end. Both
// squad lists start empty and are filled through the row factories.
UserProfileDetail* BuildSquadPage(int order, Action back) {
  Frame f = MakeFrame("SquadPage", order, nullptr, std::move(back));
  auto* w = f.root->AddComponent<UserProfileDetail>();
  pw::Ref<UserProfileDetail> self(w);
  w->title = pw::Ref<Text>(f.title);
  w->formation = FormationSO::Load("442");
  // The title bar: a tap on the title opens the competition's own screen.
  Image* titleGlow = Picture("TitleGradient", f.root, Sprites::Get("GradientHorizontal"), {0, 470}, {1100, 96}, Color(1, 1, 1, 0.18f));
  // Taking the title's own index pushes the title one place up, so the glow lies directly behind
  // it and still above the backdrop.
  titleGlow->transform().SetSiblingIndex(f.title->transform().GetSiblingIndex());
  titleGlow->raycastTarget = false;
  w->titleGradient = pw::Ref<Image>(titleGlow);
  auto* titleButton = f.title->gameObject()->AddComponent<Button>();
  // The title keeps its look when pressed; it is a hidden shortcut rather than a visible button.
  titleButton->transition = Selectable::Transition::None;
  f.title->gameObject()->AddComponent<ButtonBinding>(titleButton->onClick.Subscribe([self] {
    if (self) self->TitleClicked();
  }));
  Button* help = Act("SquadHelp", f.root, "", {820, 470}, {110, 90}, [self] {
    if (self) self->ShowHelpWindow();
  }, Color(1, 1, 1, 0.15f));
  Image* q = Picture("Icon", help->gameObject(), MenuArt::Icon("question"), {0, 0}, {60, 60}, Color::White());
  q->raycastTarget = false;

  // 0: the formation picture, one shirt per place of the formation.
  Image* pitch = Picture("Formation", f.root, Sprites::Get("RoundedRect"), {-600, -40}, {600, 820}, Color::FromBytes(22, 96, 58, 255));
  pitch->raycastTarget = false;
  const Color chalk(1, 1, 1, 0.35f);
  Picture("Halfway", pitch->gameObject(), Sprites::White(), {0, 0}, {560, 4}, chalk)->raycastTarget = false;
  Picture("Centre", pitch->gameObject(), Sprites::Get("Ring"), {0, 0}, {150, 150}, chalk)->raycastTarget = false;
  // One box per goal: the line lies at y -340 or 340, and its two sides, 70 tall and centred at
  // 375, reach from there to the picture's edge at 410.
  for (float y : {-410.0f + 70, 410.0f - 70}) {
    Picture("Box", pitch->gameObject(), Sprites::White(), {0, y}, {300, 4}, chalk)->raycastTarget = false;
    for (float x : {-150.0f, 150.0f})
      Picture("BoxSide", pitch->gameObject(), Sprites::White(), {x, y + (y < 0 ? -35.0f : 35.0f)}, {4, 70}, chalk)->raycastTarget = false;
  }
  // Without a formation the pitch is drawn with no shirts, and both lists of places stay empty.
  const int places = w->formation ? static_cast<int>(w->formation->positions.size()) : 0;
  for (int k = 0; k < places; ++k) {
    const FormationPosition& p = *w->formation->positions[static_cast<size_t>(k)];
    // Depth along the pitch and the side across it, halfway between the defending and the
    // attacking cell; the side attacks up the picture.
    const float depth = 0.5f * static_cast<float>(p.DefenseRegionIndex() % FormationSO::GridColumns +
                                                  p.AttackRegionIndex() % FormationSO::GridColumns);
    // A region index holds side x GridColumns + depth, so the quotient gives the side and the
    // remainder, used above, the depth. Adding the defending and attacking values and halving
    // gives the middle of the two.
    const float side = 0.5f * static_cast<float>(p.DefenseRegionIndex() / FormationSO::GridColumns +
                                                 p.AttackRegionIndex() / FormationSO::GridColumns);
    // Side 12 is the middle of the picture and larger sides lie to the left: side 10 gives x 60,
    // side 14 gives -60. Depth 0 stands at y -360 and each step adds 21, so depth 20 gives y 60.
    const Vector2 at{-(side - 12.0f) * 30.0f, -360.0f + depth * 21.0f};
    Image* shirt = Picture("Place" + std::to_string(k + 1), pitch->gameObject(), MenuArt::Icon("shirt"), at, {96, 96}, Color::White());
    shirt->SetPreserveAspect(true);
    shirt->raycastTarget = false;
    Text* n = Label("Number", shirt->gameObject(), "", 30, {0, -4}, {70, 44});
    n->SetFontStyle(FontStyle::Bold);
    // Shirt and number are added in step, so index k is the same place of the formation in both
    // lists.
    w->formationDresses.emplace_back(shirt);
    w->formationNumber.emplace_back(n);
  }
  w->normalWindow.emplace_back(pitch->gameObject());

  // 1: the compact list.
  Image* squad = Picture("Squad", f.root, Sprites::Get("RoundedRect"), {60, -40}, {620, 820}, Panel);
  KeyLabel("SquadTitle", squad->gameObject(), "squad_title", 40, {-130, 360}, {320, 70}, Accent)->SetFontStyle(FontStyle::Bold);
  // Each height is used for the rows, the list's view and the window's row step, which must agree.
  // Eleven rows fill a view: 704 units in the compact list and 682 in the detailed one; more rows
  // scroll.
  constexpr float RowH = 64, DetailH = 62;
  w->squadContents = pw::Ref<RectTransform>(SquadList("SquadList", squad->gameObject(), {0, -50}, {600, 11 * RowH}));
  // RowH needs no capture, being a compile-time constant passed by value, so the factory stays
  // valid after the builder returns.
  w->playerPrefab = [](pw::GameObject* p) { return SquadRow(p, false, 590, RowH); };
  w->playerHeight = RowH;
  w->normalWindow.emplace_back(squad->gameObject());
  // 2: the way into the statistics.
  Button* stats = KeyAct("SquadStats", f.root, "squad_stats", {220, 320}, {280, 70}, [self] {
    if (self) self->OpenDetailedWindow();
  }, Color(1, 1, 1, 0.15f), 28);
  Image* tri = Picture("Triangle", stats->gameObject(), MenuArt::Icon("arrow_back"), {118, 0}, {34, 34}, Color::White());
  // The icon is the back arrow; the half turn makes it point forward, into the statistics. The
  // matching arrow on the table's close button is left unturned.
  tri->transform().SetLocalEulerAngles({0, 0, 180});
  tri->raycastTarget = false;
  w->triangle = pw::Ref<Image>(tri);
  w->normalWindow.emplace_back(stats->gameObject());

  // 3: the running competition: the next match and its play button.
  Image* running = Picture("Running", f.root, Sprites::Get("RoundedRect"), {700, 60}, {480, 620}, Panel);
  KeyLabel("NextMatch", running->gameObject(), "label_next_match", 38, {0, 250}, {440, 70}, Soft)->SetFontStyle(FontStyle::Bold);
  // Only the logos are set; these two teams have no name text, so teamName stays an empty Ref.
  for (int s = 0; s < 2; ++s) {
    RectTransform* side = Place(CreateUiObject(s == 0 ? "Home" : "Away", running->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                                {s == 0 ? -110.0f : 110.0f, 110}, {190, 130});
    auto* team = side->gameObject()->AddComponent<teamui::Team>();
    // A question mark until the next match's flag comes.
    Image* flag = Picture("Flag", side->gameObject(), MenuArt::Icon("question"), {0, 0}, {180, 120}, Color::White());
    flag->SetPreserveAspect(true);
    flag->raycastTarget = false;
    team->logo = pw::Ref<Image>(flag);
    (s == 0 ? w->homeTeam : w->awayTeam) = pw::Ref<teamui::Team>(team);
  }
  Label("Versus", running->gameObject(), "-", 50, {0, 110}, {40, 60}, Soft);
  Button* play = Act("SquadPlay", running->gameObject(), Vud::Get("pratcise_play"), {30, -110}, {380, 120}, [self] {
    if (self) self->PlayClicked();
  }, Color(1, 1, 1, 1), 48);
  Text* playText = ButtonLabel(play);
  // Act does not tie the label to a key, so it is done here by hand.
  Localize(playText, "pratcise_play");
  // Shifts the label to the right to make room for the ball icon at -120.
  playText->rectTransform()->SetAnchoredPosition({40, 0});
  if (Image* plate = play->gameObject()->GetComponent<Image>()) plate->SetColor(Color(1, 1, 1, 0.14f));
  Image* border = Picture("PlayBorder", play->gameObject(), Sprites::White(), {0, -58}, {380, 6}, Color(1, 1, 1, 0.9f));
  border->raycastTarget = false;
  Image* icon = Picture("PlayIcon", play->gameObject(), MenuArt::Icon("ball"), {-120, 0}, {76, 76}, Color::White());
  icon->raycastTarget = false;
  // Here playButton is the strip along the button's lower edge, not its plate; the plate goes into
  // playButtonImgs below.
  w->playButton = pw::Ref<Image>(border);
  w->playIcon = pw::Ref<Image>(icon);
  w->playButtonText = pw::Ref<Text>(playText);
  w->playButtonImgs.emplace_back(play->gameObject()->GetComponent<Image>());
  w->normalWindow.emplace_back(running->gameObject());

  // 4: the competition over: where the team finished.
  Image* done = Picture("Completed", f.root, Sprites::Get("RoundedRect"), {700, 60}, {480, 620}, Panel);
  Image* top = Picture("CompletedTop", done->gameObject(), Sprites::White(), {0, 290}, {440, 8}, Color(1, 1, 1, 0.9f));
  Image* bottom = Picture("CompletedBottom", done->gameObject(), Sprites::White(), {0, -290}, {440, 8}, Color(1, 1, 1, 0.9f));
  top->raycastTarget = bottom->raycastTarget = false;
  Text* doneTitle = Label("CompletedTitle", done->gameObject(), "", 40, {0, 230}, {440, 70});
  doneTitle->SetFontStyle(FontStyle::Bold);
  doneTitle->SetBestFit(true, 18, 40);
  Image* logo = Picture("CompletedLogo", done->gameObject(), MenuArt::Icon("question"), {0, 90}, {210, 140}, Color::White());
  logo->SetPreserveAspect(true);
  logo->raycastTarget = false;
  Text* prefix = Label("CompletedFinalPos", done->gameObject(), "", 32, {0, -40}, {420, 80});
  prefix->SetBestFit(true, 16, 32);
  Text* place = Label("CompletedPos", done->gameObject(), "", 80, {0, -140}, {420, 100});
  place->SetFontStyle(FontStyle::Bold);
  place->SetBestFit(true, 24, 80);
  Text* affix = Label("CompletedAffix", done->gameObject(), "", 32, {0, -220}, {420, 60}, Soft);
  // The finished panel has the same place and size as the running one, so only one of the two
  // should be visible at a time. This one starts hidden, and its texts wait for the window.
  w->completedTitleTop = pw::Ref<Image>(top);
  w->completedTitleBottom = pw::Ref<Image>(bottom);
  w->completedTitle = pw::Ref<Text>(doneTitle);
  w->completedLogo = pw::Ref<Image>(logo);
  w->completedFinalPos = pw::Ref<Text>(prefix);
  w->completedPos = pw::Ref<Text>(place);
  w->completedAffix = pw::Ref<Text>(affix);
  done->gameObject()->SetActive(false);
  // Added although it is hidden, so that it keeps index 4.
  w->normalWindow.emplace_back(done->gameObject());

  Button* fresh = KeyAct("SquadStartNew", f.root, "label_new_competition", {700, -380}, {480, 100}, [self] {
    if (self) self->StartNew();
  }, Color(1, 1, 1, 0.15f), 30);
  // Kept in a field of its own and not in normalWindow, so showing or hiding the numbered parts
  // does not touch it.
  w->startNewButton = pw::Ref<Button>(fresh);

  // The statistics table over the picture and the compact list; its column heads sort.
  Image* table = Picture("Statistics", f.root, Sprites::Get("RoundedRect"), {-250, -40}, {1380, 820}, Panel);
  // A child of the table, so it appears and disappears with it. Its caption names the compact list
  // it leads back to.
  Button* close = KeyAct("SquadDetailClose", table->gameObject(), "squad_title", {-540, 360}, {260, 64}, [self] {
    if (self) self->CloseDetailedWindow();
  }, Color(1, 1, 1, 0.15f), 28);
  // Moves the caption aside for the arrow at -104.
  if (Text* t = ButtonLabel(close)) t->rectTransform()->SetAnchoredPosition({16, 0});
  Image* triD = Picture("TriangleDetail", close->gameObject(), MenuArt::Icon("arrow_back"), {-104, 0}, {34, 34}, Color::White());
  triD->raycastTarget = false;
  w->triangleDetail = pw::Ref<Image>(triD);
  KeyLabel("StatsTitle", table->gameObject(), "squad_stats", 40, {0, 360}, {500, 70}, Accent)->SetFontStyle(FontStyle::Bold);
  // The heads count from here with the offsets of the detailed SquadRow: 50 for the number, 740
  // for the role, 880 and on for the statistics. The rows are 1330 wide and start at -665, so
  // heads and values line up to within 5 units.
  const float left = -670;
  KeyLabel("HeadNumber", table->gameObject(), "squad_number", 24, {left + 50, 300}, {90, 44}, Soft);
  // Covers 100 to 570 from the left, the same span as the names beneath it; pressing it calls
  // SortDefault.
  Button* byName = KeyAct("SortSquad", table->gameObject(), "squad_player", {left + 335, 300}, {470, 48}, [self] {
    if (self) self->SortDefault();
  }, Color(1, 1, 1, 0.08f), 24);
  (void)byName;
  KeyLabel("HeadRole", table->gameObject(), "squad_role", 24, {left + 740, 300}, {100, 44}, Soft);
  KeyLabel("HeadMatches", table->gameObject(), "squad_matches", 24, {left + 880, 300}, {110, 44}, Soft);
  // The order of both arrays must match the branches in the callback below, which chooses the
  // sorting by k alone.
  const char* sortKeys[3] = {"squad_goals", "squad_assists", "squad_points"};
  const char* sortNames[3] = {"SortGoals", "SortAssists", "SortPoints"};
  for (int k = 0; k < 3; ++k) {
    // k is captured by value, so each head keeps its own number after the loop has moved on.
    KeyAct(sortNames[k], table->gameObject(), sortKeys[k], {left + 1010 + 130.0f * k, 300}, {112, 48}, [self, k] {
      if (!self) return;
      if (k == 0) self->SortGoals();
      else if (k == 1) self->SortAssists();
      else self->SortPoints();
    }, Color(1, 1, 1, 0.15f), 24);
  }
  w->squadDetailedContents =
      pw::Ref<RectTransform>(SquadList("StatisticsList", table->gameObject(), {0, -80}, {1340, 11 * DetailH}));
  w->playerDetailedPrefab = [](pw::GameObject* p) { return SquadRow(p, true, 1330, DetailH); };
  // The row step for the window, the same value that the rows and the view above are built with.
  w->playerDetailedHeight = DetailH;
  // Hidden at first and kept as detailedWindow, apart from the numbered parts.
  table->gameObject()->SetActive(false);
  w->detailedWindow = pw::Ref<pw::GameObject>(table->gameObject());
  return Finish(f, w);
}

}  // namespace LegacyPrefabs
