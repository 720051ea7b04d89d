// The levels-debug map's layout on the 1920x1080 reference: one node per daily-challenge row in
// table order along a gentle wave, a slower layer behind, the level panel sliding in from the
// right and one selection ring. Built into the menu scene only with --devtools levels.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/devtools/LevelsDebugUI.h"
#include "game/scenes/MapSceneParts.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapPaint.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"

namespace {
using namespace pw::ui;
using namespace MapScene;

// Distance between neighbouring nodes, and the free space before the first and after the last.
constexpr float Step = 330.0f, Margin = 420.0f;
constexpr Color Night = Color::FromBytes(30, 26, 60), Deep = Color::FromBytes(14, 12, 34), Accent = Color::FromBytes(255, 150, 60);

// Four bars, each 28 wide in a 64 wide cell. The sprite is 256 wide, a whole number of cells, so
// the pattern carries on without a seam when it is tiled.
SpritePtr Stripes() {
  return Cached("levels/stripes", [] {
    MapPaint p(256, 160);
    for (int x = 0; x < 256; x += 64) p.Rect(x + 0.0f, 0, x + 28.0f, 160, Color(1, 1, 1, 0.05f));
    return p.ToSprite("levels/stripes");
  });
}

// The upper row's names sit above their nodes, the lower row's below: a long name never runs
// into the neighbouring node of the other row.
LevelsDebugNode* Node(LevelsDebugUI* s, RectTransform* content, int level, Vector2 pos, bool nameAbove) {
  RectTransform* h = Holder("Level" + std::to_string(level), content, pos);
  auto* n = NodeObject<LevelsDebugNode>(("LevelsDebugNode" + std::to_string(level)).c_str(), h, {260, 260}, s);
  n->levelId = level;
  n->activeBg = Disc("levels/node", Night, Accent, 10);
  // The three states share one disc, so a completed or locked level looks no different by its
  // background.
  n->inactiveBg = n->completedBg = n->activeBg;
  n->bg->SetSprite(n->activeBg);
  n->activeIcon = MenuArt::Icon("ball");
  n->icon = pw::Ref<Image>(Img("Icon", n->gameObject(), n->activeIcon, Color::White(), {LevelsDebugNode::IconSize, LevelsDebugNode::IconSize}));
  n->icon->transform().SetLocalScale({0.45f, 0.45f, 1});
  n->icon->raycastTarget = false;
  // The plate hangs 190 above or below the node's centre, clear of the 260 high node, whose edge
  // lies at 130.
  Image* nameBg = Img("NameBg", n->gameObject(), Sprites::Get("RoundedRect"), Color(0, 0, 0, 0.5f), {300, 95}, {0, nameAbove ? 190.0f : -190.0f});
  nameBg->SetType(Image::Type::Sliced);
  nameBg->raycastTarget = false;
  // The text box is wider than its plate and does not wrap, so a long name runs past the plate on
  // one line. Raycasts are off on the decorations so that a tap reaches the node itself.
  n->nodeName = pw::Ref<Text>(Label("Name", nameBg->gameObject(), "", 34, Color::White(), {560, 80}, {0, 0}));
  n->nodeName->SetWrap(false);
  n->nodeName->raycastTarget = false;
  Label("Id", n->gameObject(), std::to_string(level), 26, Color(1, 1, 1, 0.7f), {120, 34}, {0, -84})->raycastTarget = false;
  return n;
}
}  // namespace

// Builds the canvas from back to front: sky, stripes, then the scrolling map with its nodes and
// ring. The screen component is added to the canvas object once both scroll views exist, as it has
// to be attached to them.
LevelsDebugUI* BuildLevelsDebugMap() {
  // Under the menu's top bar (20), over the home screen (10).
  Canvas* canvas = MapLayout::CreateCanvas("ModeScreen_Debug", 15);
  pw::GameObject* root = canvas->gameObject();
  SpritePtr skySprite = Cached("levels/sky", [] {
    MapPaint sky(8, 64);
    sky.Gradient(Color::FromBytes(46, 40, 90), Deep);
    return sky.ToSprite("levels/sky");
  });
  Image* sky = CreateImage("Background", root, skySprite, Color::White(), {0, 0});
  sky->rectTransform()->Stretch();
  sky->raycastTarget = false;
  std::vector<int> ids;
  // A missing table or an empty row adds no node; without rows the map is just its two margins,
  // 840 wide.
  if (const DailyChallengeDatabase* db = Database::DailyChallenges())
    for (const auto& row : db->levels)
      if (row) ids.push_back(row->Id());
  // size() is unsigned, so the empty case is handled apart; otherwise 0 - 1 would wrap to a huge
  // width. Three rows give 840 + 660 = 1500.
  const float width = Margin * 2 + Step * (ids.empty() ? 0 : ids.size() - 1);
  MapLayout::View layer = MapLayout::CreateParallaxLayer("Parallax", root, width * 0.6f + 1920);
  Image* strip = CreateImage("Stripes", layer.content->gameObject(), Stripes(), Color::White(), {width, 1080});
  // Resizes the strip to the layer's full width, 60 percent of the map plus one 1920 wide screen,
  // so the stripes reach its end.
  Place(strip->rectTransform(), {0, 0}, {0, 0}, {0, 0}, {width * 0.6f + 1920, 1080});
  strip->SetType(Image::Type::Tiled);
  strip->raycastTarget = false;
  MapLayout::View view = MapLayout::CreateView("Map", root, width);
  auto* s = root->AddComponent<LevelsDebugUI>();
  s->mainCanvas = pw::Ref<Canvas>(canvas);
  s->mainRaycaster = pw::Ref<GraphicRaycaster>(root->GetComponent<GraphicRaycaster>());
  MapLayout::Attach(s, view);
  s->scrollParallaxes = {pw::Ref<ScrollRect>(layer.scroll)};
  // Even nodes sit high with the name above, odd ones low with the name below: node 0 at (420,
  // 70), node 1 at (750, -110).
  for (size_t i = 0; i < ids.size(); ++i)
    s->_allNodes.emplace_back(Node(s, view.content, ids[i], {Margin + Step * i, i % 2 ? -110.0f : 70.0f}, i % 2 == 0));
  // Added after the nodes, so it draws over them; hidden until a level is selected.
  Image* sel = Img("Selector", view.content->gameObject(), RingSprite(), Color::White(), {200, 200});
  sel->gameObject()->SetActive(false);
  s->selectors.emplace_back(sel->rectTransform());
  // The panel's buttons reach the screen through this reference and test it first, in case the
  // screen is gone.
  pw::Ref<LevelsDebugUI> self(s);
  LevelsDebugInfo* info = MapScene::Panel<LevelsDebugInfo>(
      "LevelsDebugInfo", s, [self] { if (self) self->PlayClicked(); }, [self] { if (self) self->CloseDetailWindow(); });
  info->Hide();
  s->levelInfo = pw::Ref<LevelsDebugInfo>(info);
  // Under a running menu the map waits hidden; with no hub it stays visible.
  if (MainMenu::Instance()) s->Hide();
  return s;
}
