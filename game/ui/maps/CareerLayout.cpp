// The career map's scene: its canvases, the three background layers, the node path laid over a
// map three screens wide and two high, the node template and its pictures, the selection
// markers, the focus button and the detail panel.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/CareerDatabase.h"
#include "game/content/Database.h"
#include "game/services/Vud.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/maps/Career.h"
#include "game/ui/maps/CareerDetailWindow.h"
#include "game/ui/maps/CareerNode.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapPaint.h"
#include "game/ui/maps/MapScrollRect.h"

using namespace pw::ui;

namespace {
constexpr float MapWidth = 5760.0f, MapHeight = 2160.0f;
constexpr pw::Color Teal = pw::Color::FromBytes(20, 160, 170);
constexpr pw::Color Grey = pw::Color::FromBytes(95, 100, 110);
constexpr pw::Color Green = pw::Color::FromBytes(34, 181, 115);
constexpr pw::Color Purple = pw::Color::FromBytes(150, 80, 210);
constexpr pw::Color Blue = pw::Color::FromBytes(40, 110, 220);
constexpr pw::Color White = pw::Color(1, 1, 1, 1);

// The pictures shared by the nodes, the map and the panel. The order inside each vector is a
// contract with the code that indexes it: nodeIcons and practiceBgs run locked, open, done, and
// specialBadges locked, done.
struct CareerSprites {
  std::vector<SpritePtr> nodeIcons, practiceBgs, specialBadges;
  SpritePtr rewardIcon, specialIcon, clubIcon, ring, lockedDisc, panel, focus, mark;
  std::vector<SpritePtr> kindDiscs;  // Reward, Special, Interactive, Info
  SpritePtr hill, cloud, rays;
};

// The rim is a full disc of radius 62 painted first; the fill of radius 54 covers its middle and
// leaves a band 8 pixels wide. Swapping the two calls would hide the fill.
SpritePtr Disc(const char* name, pw::Color fill, pw::Color rim) {
  MapPaint p(128, 128);
  p.Disc(64, 64, 62, rim);
  p.Disc(64, 64, 54, fill);
  return p.ToSprite(name);
}

// Paints the set on first use and returns the engine's stored copy afterwards. `ring` doubles as
// the "already built" flag; without that early return a second call would append to nodeIcons and
// specialBadges again and shift what their indices mean.
CareerSprites& Art() {
  CareerSprites& s = pw::Engine::Current().State<CareerSprites>();
  if (s.ring) return s;
  {  // the practice icons: a padlock, a ball, a tick
    MapPaint lock(128, 128);
    lock.Ring(64, 50, 24, 9, White);
    lock.Rect(32, 56, 96, 104, White);
    lock.Disc(64, 78, 7, pw::Color(0, 0, 0, 1));
    s.nodeIcons.push_back(lock.ToSprite("career/icon/locked"));
    MapPaint ball(128, 128);
    ball.Disc(64, 64, 52, White);
    ball.Star(64, 64, 20, 12, pw::Color::FromBytes(30, 30, 30));
    for (int k = 0; k < 5; ++k) {
      // Five dark spots, 72 degrees apart, on a circle of radius 44. The start angle of -90
      // degrees puts the first at (64, 20), straight above the centre, because y grows downwards
      // in these pictures.
      const float a = -1.5708f + k * 1.2566f;
      ball.Disc(64 + 44 * std::cos(a), 64 + 44 * std::sin(a), 9, pw::Color::FromBytes(30, 30, 30));
    }
    s.nodeIcons.push_back(ball.ToSprite("career/icon/open"));
    MapPaint tick(128, 128);
    tick.Line(30, 66, 54, 92, 16, White);
    tick.Line(54, 92, 100, 38, 16, White);
    s.nodeIcons.push_back(tick.ToSprite("career/icon/done"));
  }
  s.practiceBgs = {Disc("career/bg/locked", pw::Color::FromBytes(60, 64, 72), Grey),
                   Disc("career/bg/open", Teal, White), Disc("career/bg/done", pw::Color::FromBytes(18, 60, 48), Green)};
  // false comes first so that the grey badge gets index 0 and the gold one index 1. BuildNode
  // starts its nodes with index 0.
  for (bool done : {false, true}) {
    MapPaint b(96, 96);
    b.Disc(48, 48, 46, done ? MapArt::Gold : Grey);
    b.Star(48, 48, 34, 15, White);
    s.specialBadges.push_back(b.ToSprite(done ? "career/badge/done" : "career/badge/locked"));
  }
  {
    MapPaint cup(128, 128);
    cup.Triangle({30, 24}, {98, 24}, {64, 80}, White);
    cup.Rect(30, 20, 98, 44, White);
    cup.Ring(28, 40, 14, 6, White);
    cup.Ring(100, 40, 14, 6, White);
    cup.Rect(58, 70, 70, 96, White);
    cup.Rect(40, 96, 88, 108, White);
    s.rewardIcon = cup.ToSprite("career/icon/reward");
    MapPaint star(128, 128);
    star.Star(64, 66, 56, 24, White);
    s.specialIcon = star.ToSprite("career/icon/special");
    MapPaint shield(128, 128);
    shield.Rect(28, 22, 100, 70, White);
    shield.Triangle({28, 68}, {100, 68}, {64, 112}, White);
    // The stripe has the same colour as the club disc, so on an open club node it looks like a gap
    // cut through the white shield.
    shield.Rect(58, 30, 70, 92, pw::Color::FromBytes(40, 110, 220));
    s.clubIcon = shield.ToSprite("career/icon/club");
  }
  // BuildNode picks from this list by number: 0 Reward, 1 Special, 2 Interactive, 3 the rest. This
  // is not the order of the selectors and activeNodePrefabs, which start with the default kind.
  s.kindDiscs = {Disc("career/bg/reward", pw::Color::FromBytes(240, 185, 40), White), Disc("career/bg/special", Purple, White),
                 Disc("career/bg/club", Blue, White), Disc("career/bg/info", Teal, White)};
  s.lockedDisc = Disc("career/bg/closed", pw::Color::FromBytes(60, 64, 72), Grey);
  {
    MapPaint r(128, 128);
    r.Ring(64, 64, 60, 7, White);
    s.ring = r.ToSprite("career/selector");
    MapPaint panel(64, 64);
    panel.Rect(0, 0, 64, 64, pw::Color::FromBytes(16, 24, 44, 235));
    panel.Rect(0, 0, 64, 3, MapArt::Accent);
    // The borders of 8 pixels let BuildPanel draw this sliced: the 3 pixel accent strip lies
    // within the top border, so it keeps its thickness when the panel is stretched to 760 by 900.
    s.panel = panel.ToSprite("career/panel", {8, 8, 8, 8});
    MapPaint f(128, 128);
    f.Ring(64, 64, 40, 8, White);
    f.Disc(64, 64, 10, White);
    for (auto [x0, y0, x1, y1] : {std::array<float, 4>{64, 4, 64, 26}, {64, 102, 64, 124}, {4, 64, 26, 64}, {102, 64, 124, 64}})
      f.Line(x0, y0, x1, y1, 8, White);
    s.focus = f.ToSprite("career/focus");
    MapPaint m(64, 64);
    m.Disc(32, 32, 30, pw::Color::FromBytes(230, 50, 60));
    m.Rect(27, 12, 37, 40, White);
    m.Disc(32, 50, 5, White);
    s.mark = m.ToSprite("career/mark");
    MapPaint hill(256, 128);
    // The centre lies 32 pixels below the picture's bottom edge, so just the top of the disc is
    // painted. Its crest is at y = 160 - 150 = 10, and the sides are cut at about y = 82.
    hill.Disc(128, 160, 150, White);
    s.hill = hill.ToSprite("career/hill");
    MapPaint cloud(256, 128);
    cloud.Disc(80, 80, 44, White), cloud.Disc(140, 60, 56, White), cloud.Disc(196, 84, 40, White);
    // Fills the space below the three discs and gives the cloud a flat base at y = 124, which is
    // also the lowest point of the left and right discs.
    cloud.Rect(80, 84, 196, 124, White);
    s.cloud = cloud.ToSprite("career/cloud");
    // Rays round a claimed trophy: thin wedges from the centre out.
    MapPaint rays(256, 256);
    for (int k = 0; k < 12; ++k) {
      // One ray each 30 degrees. A half-width of 0.09 radians makes a ray about 10 degrees wide
      // with a gap of about 20, and the length of 126 keeps the tips inside the 256 pixel picture.
      const float a = static_cast<float>(k) * 3.14159265f / 6.0f, w = 0.09f;
      rays.Triangle({128, 128}, {128 + 126 * std::cos(a - w), 128 + 126 * std::sin(a - w)},
                    {128 + 126 * std::cos(a + w), 128 + 126 * std::sin(a + w)}, pw::Color(1, 1, 1, 0.8f));
    }
    s.rays = rays.ToSprite("career/rays");
  }
  return s;
}

// A plain picture that takes no taps, so an icon, badge or glow laid over a node's disc or a
// button does not catch the press meant for it. Anything that must react to a tap is created with
// CreateImage or CreateButton instead.
Image* Pic(const std::string& name, pw::GameObject* parent, SpritePtr s, pw::Color c, pw::Vector2 size, pw::Vector2 pos = {0, 0}) {
  Image* i = CreateImage(name, parent, std::move(s), c, size);
  i->rectTransform()->SetAnchoredPosition(pos);
  i->raycastTarget = false;
  return i;
}

// The text starts empty and is filled in later by the node or the panel. Like Pic, it lets taps
// through.
Text* Label(const std::string& name, pw::GameObject* parent, int size, pw::Vector2 box, pw::Vector2 pos, TextAnchor a = TextAnchor::MiddleCenter) {
  Text* t = CreateText(name, parent, "", size, White, box);
  t->rectTransform()->SetAnchoredPosition(pos);
  t->SetAlignment(a);
  t->raycastTarget = false;
  return t;
}

// Where each row sits: the path winds through the non-special rows, left to right across the
// upper half, round the far end and back along the lower half, evenly spaced along its length;
// the special ones stand in the band between the two halves, away from every line.
std::vector<pw::Vector2> PathPoints(size_t count) {
  // All coordinates are relative to the map's left edge and its vertical middle, which is where
  // Build puts the Origin object. The two halves swing between 300 and 640 above and below the
  // middle, leaving the band between -300 and 300 free of the path except at the far end.
  constexpr float Left = 320.0f, Turn = 5220.0f, Row = 470.0f, Wave = 170.0f;
  std::vector<pw::Vector2> poly;
  // 401 samples make two full waves from x = 320 to x = 5220. The sine is zero at both ends, so
  // this stretch finishes at (5220, 470), exactly where the half circle begins.
  for (int i = 0; i <= 400; ++i) {
    const float u = static_cast<float>(i) / 400.0f;
    poly.push_back({Left + u * (Turn - Left), Row + Wave * std::sin(u * 3.14159265f * 4.0f)});
  }
  // A half circle round (5220, 0), from just under 90 degrees down to just above -90. The two end
  // angles are left out because the straight stretches already hold those points. It reaches x =
  // 5220 + 470 = 5690, so Turn + Row has to stay below MapWidth.
  for (int i = 1; i < 100; ++i) {
    const float a = 3.14159265f * (0.5f - static_cast<float>(i) / 100.0f);
    poly.push_back({Turn + Row * std::cos(a), Row * std::sin(a)});
  }
  // The way back uses the upper half's formula with both signs turned, so it starts at (5220,
  // -470) and ends at (320, -470).
  for (int i = 0; i <= 400; ++i) {
    const float u = static_cast<float>(i) / 400.0f;
    poly.push_back({Turn - u * (Turn - Left), -Row - Wave * std::sin(u * 3.14159265f * 4.0f)});
  }
  // len[i] is the distance walked along the samples up to point i. Spacing nodes by this distance
  // rather than by sample number keeps the steps even, since the samples themselves lie farther
  // apart on slopes and on the bend.
  std::vector<float> len(poly.size(), 0.0f);
  for (size_t i = 1; i < poly.size(); ++i) {
    const pw::Vector2 d = poly[i] - poly[i - 1];
    len[i] = len[i - 1] + std::sqrt(d.x * d.x + d.y * d.y);
  }
  std::vector<pw::Vector2> out;
  // j is kept from node to node: the wanted distance only grows with k, so one pass over the
  // samples serves the whole path.
  size_t j = 0;
  for (size_t k = 0; k < count; ++k) {
    // With 5 nodes the wanted distances are 0, 1/4, 1/2, 3/4 and all of the length. A single node
    // has no step to divide by and gets 0; with no nodes the loop does not run.
    const float at = count > 1 ? len.back() * static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
    while (j + 1 < poly.size() && len[j + 1] < at) ++j;
    // Takes the sample after j rather than interpolating, so a node can sit up to one sample,
    // about 15 units, past its exact distance. The clamp covers the last node, where rounding may
    // let j reach the final sample.
    out.push_back(poly[std::min(j + 1, poly.size() - 1)]);
  }
  return out;
}

// Pairs each usable career row with its place on the map. Null rows and rows with an id of 0 or
// less get no node, and without a database the list is empty. The pointers refer to rows the
// database owns. Path rows come first, in database order, then the special ones; Build calls
// AddNode in this same order.
std::vector<std::pair<const CareerDefinition*, pw::Vector2>> Placement() {
  std::vector<std::pair<const CareerDefinition*, pw::Vector2>> out;
  CareerDatabase* db = Database::Career();
  if (!db) return out;
  std::vector<const CareerDefinition*> path, special;
  for (const auto& r : db->levels)
    if (r && r->Id() > 0) (r->Type() == CareerNodeType::Special ? special : path).push_back(r.get());
  // One point for each path row, so points[i] below is in range. Special rows are not counted,
  // which means adding one does not move the path nodes.
  const std::vector<pw::Vector2> points = PathPoints(path.size());
  for (size_t i = 0; i < path.size(); ++i) out.push_back({path[i], points[i]});
  for (size_t k = 0; k < special.size(); ++k) {
    // Shares the stretch from x = 700 to 4700 equally and puts each special node in the middle of
    // its share. With 4 of them the x values are 1200, 2200, 3200 and 4200, and y alternates
    // between 40 and -40.
    const float x = 700.0f + (static_cast<float>(k) + 0.5f) * 4000.0f / static_cast<float>(special.size());
    out.push_back({special[k], {x, k % 2 ? -40.0f : 40.0f}});
  }
  return out;
}

// Builds one node in its locked look, with glow, badge, mark and label switched off, and stores
// the parts in the node's fields. Some parts exist just for certain kinds: glow for Reward,
// exclamationPoint for Reward and Special. On other kinds those references stay unset, so code
// using them has to test first.
CareerNode* BuildNode(const CareerDefinition* row, pw::GameObject* parent, pw::Vector2 pos) {
  CareerSprites& art = Art();
  RectTransform* rt = CreateUiObject("CareerNode" + std::to_string(row->Id()), parent);
  Place(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {400, 400});
  // The parts are laid out at 400 units and the whole node is shown at half size. Child sizes and
  // offsets are therefore in unscaled units: the disc is 200 wide on the map and the badge's
  // offset of 150 becomes 75.
  rt->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* node = rt->gameObject()->AddComponent<CareerNode>();
  node->levelId = row->Id();
  // The tap surface is the background disc.
  Image* bg = CreateImage("Bg", rt->gameObject(), art.lockedDisc, White, {400, 400});
  node->bg = pw::Ref<Image>(bg);
  SpritePtr icon;
  // The default of 3 is the Info disc; Pratcise and kinds not named in the switch keep it.
  int disc = 3;
  switch (row->Type()) {
    case CareerNodeType::Reward: icon = art.rewardIcon, disc = 0; break;
    case CareerNodeType::Special: icon = art.specialIcon, disc = 1; break;
    case CareerNodeType::Interactive: icon = art.clubIcon, disc = 2; break;
    case CareerNodeType::Pratcise: icon = art.nodeIcons[0]; break;
    default: icon = art.specialIcon; break;
  }
  if (row->Type() == CareerNodeType::Reward) {
    Image* g = Pic("Glow", rt->gameObject(), art.rays, pw::Color(1, 0.85f, 0.3f, 0.7f), {620, 620});
    // The glow is created after the disc, so it has to be moved to the front of the child list to
    // lie behind it. At 620 against 400 just the ray tips stick out round the disc.
    g->rectTransform()->SetAsFirstSibling();
    g->SetEnabled(false);
    node->glow = pw::Ref<RectTransform>(g->rectTransform());
  }
  // Entry 0 is the kind's own disc and entry 1 the closed one; the node starts out showing the
  // closed one.
  node->bgSprites = {art.kindDiscs[static_cast<size_t>(disc)], art.lockedDisc};
  node->icon = pw::Ref<Image>(Pic("Icon", rt->gameObject(), icon, White, {240, 240}));
  Image* badge = Pic("Badge", rt->gameObject(), art.specialBadges[0], White, {150, 150}, {150, 150});
  badge->SetEnabled(false);
  node->specialIcon = pw::Ref<Image>(badge);
  if (row->Type() == CareerNodeType::Reward || row->Type() == CareerNodeType::Special) {
    Image* m = Pic("Mark", rt->gameObject(), art.mark, White, {110, 110}, {-150, 150});
    m->gameObject()->SetActive(false);
    node->exclamationPoint = pw::Ref<pw::GameObject>(m->gameObject());
  }
  Image* labelBg = Pic("LabelBg", rt->gameObject(), art.panel, pw::Color(1, 1, 1, 1), {300, 95}, {0, -270});
  labelBg->gameObject()->SetActive(false);
  node->nodeNameParent = pw::Ref<Image>(labelBg);
  // The text box is three times as wide as its 300 unit background, so a long name has room beyond
  // it. Equal centre anchors keep the two aligned if the background's width changes.
  Text* name = Label("Label", labelBg->gameObject(), 56, {900, 95}, {0, 0});
  name->SetFontStyle(FontStyle::Bold);
  name->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node->nodeName = pw::Ref<Text>(name);
  return node;
}

// Adds one background layer of `count` equal pieces. extraHeight is a size delta like the one
// Build gives the main map, not the layer's full height. The three widths, 2600, 3800 and 4800,
// all stay below MapWidth, and a narrower layer has less distance to scroll.
void Parallax(Career* map, pw::GameObject* root, float width, float extraHeight, SpritePtr s, pw::Color c, int count,
              float y, float size, const char* name) {
  MapLayout::View v = MapLayout::CreateParallaxLayer(name, root, width);
  v.scroll->vertical = true;
  v.content->SetSizeDelta({width, extraHeight});
  for (int i = 0; i < count; ++i) {
    // Each piece sits in the middle of its share: 6 pieces over 2600 units start at x = 217 and
    // step by 433. Even pieces drop by 0.12 of their size and odd ones rise by 0.18, which breaks
    // up the row.
    const float x = (static_cast<float>(i) + 0.5f) * width / static_cast<float>(count);
    const float dy = (i % 2 ? 0.18f : -0.12f) * size;
    Pic("Piece", v.content->gameObject(), s, c, {size * 2.0f, size}, {x, y + dy});
  }
  map->scrollParallaxes.emplace_back(v.scroll);
}

void BuildPanel(Career* map, pw::GameObject* canvas) {
  CareerSprites& art = Art();
  RectTransform* panel = CreateUiObject("CareerPanel", canvas);
  // The pivot is the panel's right edge, measured from the screen centre. On a 1920 wide screen
  // the closed position of 1750 puts the left edge at 1750 - 760 = 990, just outside the half
  // width of 960. The open position of 950 leaves 10 units at the right. Changing the panel's
  // width or pivot means checking PanelOpenX and PanelClosedX too.
  Place(panel, {0.5f, 0.5f}, {1.0f, 0.5f}, {Career::PanelClosedX, -40}, {760, 900});
  Image* bg = panel->gameObject()->AddComponent<Image>();
  bg->SetSprite(art.panel);
  bg->SetType(Image::Type::Sliced);
  auto* w = panel->gameObject()->AddComponent<CareerDetailWindow>();
  map->descriptionWindowTransform = pw::Ref<RectTransform>(panel);
  map->descriptionWindow = pw::Ref<CareerDetailWindow>(w);
  pw::GameObject* p = panel->gameObject();
  Text* title = Label("Title", p, 52, {600, 130}, {0, 350});
  title->SetFontStyle(FontStyle::Bold);
  w->titleTxt = pw::Ref<Text>(title);

  RectTransform* practice = CreateUiObject("PracticeView", p);
  Place(practice, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {640, 400});
  w->pratciseObj = pw::Ref<pw::GameObject>(practice->gameObject());
  w->pratciseImg = pw::Ref<Image>(Pic("PracticeImage", practice->gameObject(), nullptr, White, {640, 400}));
  Image* special = Pic("SpecialImage", practice->gameObject(), nullptr, White, {640, 400});
  // The practice and special pictures share one place, so one starts disabled; SetDesc later
  // enables one and disables the other.
  special->SetEnabled(false);
  w->specialImg = pw::Ref<Image>(special);

  RectTransform* desc = CreateUiObject("DescView", p);
  Place(desc, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {680, 200});
  w->descObj = pw::Ref<pw::GameObject>(desc->gameObject());
  Text* dt = Label("Description", desc->gameObject(), 34, {680, 200}, {0, 0});
  dt->SetWrap(true);
  w->descTxt = pw::Ref<Text>(dt);

  // A child of the practice view, so it disappears with it. SetMatch must show both.
  RectTransform* match = CreateUiObject("MatchView", practice->gameObject());
  Place(match, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 400});
  // The flags start fully transparent because they have no sprite yet; SetMatch raises the alpha
  // to 1 when it sets one.
  w->homeFlagImg = pw::Ref<Image>(Pic("HomeFlag", match->gameObject(), nullptr, pw::Color(1, 1, 1, 0), {200, 130}, {-210, 40}));
  w->awayFlagImg = pw::Ref<Image>(Pic("AwayFlag", match->gameObject(), nullptr, pw::Color(1, 1, 1, 0), {200, 130}, {210, 40}));
  Text* score = Label("Score", match->gameObject(), 90, {300, 120}, {0, 40});
  score->SetFontStyle(FontStyle::Bold);
  w->scoreTxt = pw::Ref<Text>(score);
  w->timeTxt = pw::Ref<Text>(Label("Minute", match->gameObject(), 48, {300, 70}, {0, -90}));
  match->gameObject()->SetActive(false);
  w->matchObj = pw::Ref<pw::GameObject>(match->gameObject());

  RectTransform* reward = CreateUiObject("RewardView", p);
  Place(reward, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {500, 500});
  Image* glow = Pic("RewardGlow", reward->gameObject(), art.rays, pw::Color(1, 0.85f, 0.3f, 0.5f), {520, 520});
  w->rewardGlow = pw::Ref<RectTransform>(glow->rectTransform());
  Pic("RewardCup", reward->gameObject(), art.rewardIcon, MapArt::Gold, {340, 340});
  Image* done = Pic("RewardDone", reward->gameObject(), art.nodeIcons[2], Green, {200, 200}, {150, -150});
  done->gameObject()->SetActive(false);
  w->rewardObjDone = pw::Ref<pw::GameObject>(done->gameObject());
  reward->gameObject()->SetActive(false);
  w->rewardObj = pw::Ref<pw::GameObject>(reward->gameObject());

  RectTransform* club = CreateUiObject("ClubView", p);
  Place(club, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {500, 400});
  w->clubImg = pw::Ref<Image>(Pic("ClubImage", club->gameObject(), art.clubIcon, White, {320, 320}));
  club->gameObject()->SetActive(false);
  w->clubObj = pw::Ref<pw::GameObject>(club->gameObject());

  Button* play = CreateButton("CareerPlayButton", p, "", {520, 130}, pw::Color::FromBytes(34, 181, 115));
  play->GetComponent<RectTransform>()->SetAnchoredPosition({0, -350});
  // The handlers keep a Ref rather than the raw pointer and test it on each click, because the
  // panel is built on a canvas of its own and not under the map's object.
  pw::Ref<Career> self(map);
  play->gameObject()->AddComponent<ButtonBinding>(play->onClick.Subscribe([self] {
    if (self) self->PlayClicked();
  }));
  w->playButton = pw::Ref<Button>(play);
  // The button is created without text. SetType and SetMatch write the caption through this
  // reference, so without it the button would stay blank.
  if (Text* caption = play->gameObject()->GetComponentInChildren<Text>()) {
    caption->SetFontSize(52);
    caption->SetFontStyle(FontStyle::Bold);
    w->playButtonTxt = pw::Ref<Text>(caption);
  }
  Button* close = CreateButton("CareerPanelClose", p, "X", {90, 90}, pw::Color::FromBytes(60, 70, 90));
  close->GetComponent<RectTransform>()->SetAnchoredPosition({310, 395});
  close->gameObject()->AddComponent<ButtonBinding>(close->onClick.Subscribe([self] {
    if (self) self->CloseDetailWindow();
  }));
  // Switched off last, once the parts are in place; the panel starts both hidden and at its closed
  // position.
  panel->gameObject()->SetActive(false);
}
}  // namespace

// Assembles the scene from back to front: sky, background layers, scrolling map, focus button,
// then the detail panel on a second canvas with order 16 above the map's 15. The order of creation
// decides what covers what, so moving a block changes the picture as well as the code.
Career* Career::Build() {
  CareerSprites& art = Art();
  Canvas* canvas = MapLayout::CreateCanvas("CareerMap", 15);
  pw::GameObject* root = canvas->gameObject();
  auto* map = root->AddComponent<Career>();
  map->mainCanvas = pw::Ref<Canvas>(canvas);
  map->canvases.emplace_back(canvas);

  Image* sky = CreateImage("Sky", root, nullptr, pw::Color::FromBytes(22, 44, 70), {0, 0});
  sky->rectTransform()->Stretch();
  sky->raycastTarget = false;
  // Three layers behind the map, the farther the slower.
  Parallax(map, root, 2600, 300, art.cloud, pw::Color(1, 1, 1, 0.08f), 6, 300, 260, "ParallaxFar");
  Parallax(map, root, 3800, 600, art.hill, pw::Color::FromBytes(30, 70, 80, 200), 8, -380, 420, "ParallaxMid");
  Parallax(map, root, 4800, 900, art.hill, pw::Color::FromBytes(28, 96, 70, 200), 10, -620, 480, "ParallaxNear");

  MapLayout::View view = MapLayout::CreateView("CareerScroll", root, MapWidth);
  view.scroll->vertical = true;
  view.scroll->decelerationRate = 0.135f;
  // The height is given as the excess over the reference screen height, while the width is the
  // map's full width.
  view.content->SetSizeDelta({MapWidth, MapHeight - MapLayout::Reference.y});
  MapLayout::Attach(map, view);
  pw::GameObject* content = view.content->gameObject();
  RectTransform* origin = CreateUiObject("Origin", content);
  // Anchored to the middle of the content's left edge, which makes the positions from PathPoints
  // and Placement usable as they are. Lines, effects and nodes all hang below it at offset 0, so
  // they share one coordinate system, and they are created in that order so that nodes cover
  // lines.
  Place(origin, {0.0f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* lines = CreateUiObject("Lines", origin->gameObject());
  Place(lines, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  map->linesParent = pw::Ref<pw::GameObject>(lines->gameObject());
  map->linePrefab = MapArt::LineTemplate();
  map->lineSprites = {MapArt::LineSprite(true), MapArt::LineSprite(false)};
  RectTransform* effects = CreateUiObject("ActiveNodes", origin->gameObject());
  Place(effects, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  map->activeNodeParent = pw::Ref<pw::GameObject>(effects->gameObject());
  map->explosionParent = map->activeNodeParent;
  // Same order as the markers and selectors below: default, Special, Reward, Interactive. Each
  // kind has the same colour in both lists, so a change to one belongs in the other.
  map->activeNodePrefabs = {MapArt::WaveTemplate(MapArt::Accent, 360), MapArt::WaveTemplate(Purple, 360),
                            MapArt::WaveTemplate(MapArt::Gold, 380), MapArt::WaveTemplate(Blue, 360)};
  map->explosionParticles = MapArt::BurstTemplate(MapArt::Gold);
  map->lineParticles = MapArt::LineParticlesTemplate(MapArt::Accent);
  map->sparklingParticles = MapArt::WaveTemplate(pw::Color(1, 0.9f, 0.5f, 0.6f), 140);
  RectTransform* nodes = CreateUiObject("Nodes", origin->gameObject());
  Place(nodes, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  map->nodesTransformParent = pw::Ref<RectTransform>(nodes);
  map->nodeSprites = art.nodeIcons;
  map->bgSprites = art.practiceBgs;
  map->specialIcons = art.specialBadges;
  for (auto& [row, pos] : Placement()) {
    CareerNode* n = BuildNode(row, nodes->gameObject(), pos);
    map->AddNode(n);
  }
  const pw::Color markers[4] = {MapArt::Accent, Purple, MapArt::Gold, Blue};
  for (size_t i = 0; i < 4; ++i) {
    Image* m = Pic("Selector" + std::to_string(i), nodes->gameObject(), art.ring, markers[i], {400, 400});
    m->gameObject()->SetActive(false);
    map->selectors[i] = pw::Ref<RectTransform>(m->rectTransform());
  }

  // A child of the canvas root and not of the scrolling content, so it stays in the lower left
  // corner while the map moves.
  Button* focus = CreateButton("CareerFocusButton", root, "", {150, 150}, pw::Color::FromBytes(16, 24, 44));
  Place(focus->GetComponent<RectTransform>(), {0, 0}, {0, 0}, {40, 40}, {150, 150});
  Pic("Icon", focus->gameObject(), art.focus, MapArt::Accent, {110, 110});
  pw::Ref<Career> self(map);
  focus->gameObject()->AddComponent<ButtonBinding>(focus->onClick.Subscribe([self] {
    if (self) self->FocusClicked(false);
  }));
  map->focusButton = pw::Ref<pw::GameObject>(focus->gameObject());

  Canvas* panelCanvas = MapLayout::CreateCanvas("CareerPanelCanvas", 16);
  map->canvases.emplace_back(panelCanvas);
  BuildPanel(map, panelCanvas->gameObject());
  return map;
}
