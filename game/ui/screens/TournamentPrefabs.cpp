/*
 * Builds the knock-out tree's window and its ties in code and wires the widgets into the
 * components that drive them. BuildTree makes the canvas, headings, scroll view and buttons, and
 * hands the tree two factories that call MatchPair for an ordinary pair or the final. MatchPair
 * puts each tie together from two side rows and its score cells. Creation order is drawing order,
 * and TournamentMatch moves a tie's children by index, so the sequence of calls matters.
 */
#include "game/ui/screens/TournamentPrefabs.h"

#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/Vud.h"
#include "game/ui/base/GameWindow.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/maps/MapPaint.h"
#include "game/ui/screens/PlayoffTree.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/screens/TournamentMatch.h"
#include "game/ui/screens/TournamentMatchPair.h"
#include "game/ui/screens/TournamentTreeLayout.h"
#include "game/ui/shell/MatchResult.h"

namespace {
using namespace pw::ui;
using namespace QuickMatchPrefabs;
using pw::Color;
using pw::Vector2;
namespace L = TournamentTreeLayout;

const Color Row = Color::FromBytes(16, 36, 92), Border = Color::FromBytes(70, 110, 190), Line = Color(1, 1, 1, 0.35f),
            Gold = Color::FromBytes(255, 200, 60), Cyan = Color::FromBytes(131, 255, 244), Green = Color::FromBytes(40, 170, 70);
// ScrollTop is measured up from the canvas centre: the view runs from 330 down to 330 - 788 =
// -458, with the headings at 370 above it and the start-new button at -500 below.
constexpr float ScrollW = 1540.0f, ScrollH = 788.0f, ScrollTop = 330.0f;
constexpr float RowH = 70.0f, CellW = 46.0f;

// Sprites drawn once per engine.
struct TreeSprites {
  std::map<std::string, SpritePtr> byName;
};
template <class Draw>
SpritePtr Cached(const std::string& name, Draw draw) {
  // The name alone is the key, so two drawings with one name would share the first picture. The
  // reference stays good if draw adds other names, since std::map doesn't move its nodes.
  SpritePtr& slot = pw::Engine::Current().State<TreeSprites>().byName[name];
  if (!slot) slot = draw();
  return slot;
}
SpritePtr PlaySprite() {
  return Cached("tree/play", [] {
    MapPaint p(96, 96);
    p.Disc(48, 48, 46, Green);
    p.Ring(48, 48, 46, 4, Color::White());
    p.Triangle({38, 28}, {38, 68}, {70, 48}, Color::White());
    return p.ToSprite("tree/play");
  });
}
SpritePtr Chevron(bool right) {
  const std::string name = right ? "tree/right" : "tree/left";
  return Cached(name, [&] {
    MapPaint p(64, 96);
    // Mirrors the arrow about x = 32: for right the tails are at 20 and the tip at 44, for left
    // the tails are at 44 and the tip at 20.
    const float s = right ? 1.0f : -1.0f;
    p.Line(32 - s * 12, 18, 32 + s * 12, 48, 9, Color::White());
    p.Line(32 + s * 12, 48, 32 - s * 12, 78, 9, Color::White());
    return p.ToSprite(name);
  });
}
SpritePtr Soft() {
  return Cached("tree/glow", [] {
    MapPaint p(128, 128);
    // 31 discs of radius 62 down to 2 overlap: the centre lies under all of them and a point 61
    // out under one, which gives the soft edge.
    for (int r = 62; r > 0; r -= 2) p.Disc(64, 64, static_cast<float>(r), Color(1, 1, 1, 0.05f));
    return p.ToSprite("tree/glow");
  });
}

RectTransform* Box(const char* name, pw::GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
  return Place(CreateUiObject(name, parent), anchor, pivot, pos, size);
}

Image* Fill(const char* name, pw::GameObject* parent, SpritePtr sprite, Color c) {
  Image* i = CreateImage(name, parent, std::move(sprite), c, {0, 0});
  // The zero size passed above is replaced by the parent's, so the fill follows its row. With
  // raycasts off it can't take the tap meant for the tie's HitArea.
  i->rectTransform()->Stretch();
  i->raycastTarget = false;
  return i;
}

// One side of a tie: background, winner gradient, flag and name, with a final glow behind.
void Side(TournamentMatch* m, pw::GameObject* tie, bool first) {
  // Rows 70 high at +37.5 and -37.5 cover 2.5 to 72.5 on either side of the middle, which leaves a
  // gap of 5 between them inside the 150 of the tie.
  RectTransform* row = Box(first ? "FirstTeam" : "SecondTeam", tie, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, first ? 37.5f : -37.5f},
                           {L::TieWidth, RowH});
  pw::GameObject* r = row->gameObject();
  auto* group = r->AddComponent<CanvasGroup>();
  // The glow is 70 taller than the row and spills 35 past it on each side, onto the other row, so
  // the winner's row has to be raised for it to show there. As a child it moves with its row.
  Image* finalGlow = Picture("FinalGlow", r, Soft(), {0, 0}, {L::TieWidth + 80, RowH + 70}, Gold);
  finalGlow->raycastTarget = false;
  finalGlow->gameObject()->SetActive(false);
  Image* bg = Fill("Bg", r, Sprites::Get("RoundedRectSmall"), Row);
  Image* gradient = Fill("Gradient", r, Sprites::Get("GradientHorizontal"), Color(Gold.r, Gold.g, Gold.b, 0.35f));
  gradient->SetEnabled(false);
  Image* flag = Picture("Flag", r, nullptr, {-158, 0}, {54, 36}, Color::White());
  flag->SetPreserveAspect(true);
  flag->raycastTarget = false;
  // No flag until the side is drawn.
  flag->SetColor(Color(1, 1, 1, 0));
  // The columns just clear each other: the flag ends at -131, the name runs from -125 to 75, and
  // the first score cell starts at 77.
  Text* name = Label("Name", r, "", 30, {-25, 0}, {200, RowH - 8}, Color::White(), TextAnchor::MiddleLeft);
  name->SetFontStyle(FontStyle::Bold);
  name->SetBestFit(true, 14, 30);
  name->SetWrap(false);
  name->raycastTarget = false;
  (first ? m->firstTeamCanvas : m->secondTeamCanvas) = pw::Ref<CanvasGroup>(group);
  (first ? m->firstTeamBg : m->secondTeamBg) = pw::Ref<Image>(bg);
  (first ? m->firstTeamGradient : m->secondTeamGradient) = pw::Ref<Image>(gradient);
  (first ? m->firstTeamFlag : m->secondTeamFlag) = pw::Ref<Image>(flag);
  (first ? m->firstTeamName : m->secondTeamName) = pw::Ref<Text>(name);
  (first ? m->firstTeamFinalGlow : m->secondTeamFinalGlow) = pw::Ref<pw::GameObject>(finalGlow->gameObject());
  (first ? m->firstTeam : m->secondTeam) = pw::Ref<RectTransform>(row);
}

// The score cell of one leg: the first side's goals over the second side's, each with a mark for
// a shoot-out won.
MatchResult* Cell(const char* name, pw::GameObject* parent, float x) {
  RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {CellW, 2 * RowH});
  auto* cell = rt->gameObject()->AddComponent<MatchResult>();
  for (bool home : {true, false}) {
    const float y = home ? 37.5f : -37.5f;
    Image* bg = Picture(home ? "HomeBg" : "AwayBg", rt->gameObject(), Sprites::Get("RoundedRectSmall"), {0, y}, {CellW - 4, RowH - 14},
                        Color(0, 0, 0, 0.35f));
    bg->raycastTarget = false;
    Text* t = Label(home ? "Home" : "Away", rt->gameObject(), "", 30, {0, y}, {CellW, RowH - 10});
    t->SetFontStyle(FontStyle::Bold);
    t->raycastTarget = false;
    Image* mark = Picture(home ? "HomePenalty" : "AwayPenalty", rt->gameObject(), Sprites::Get("Circle"), {CellW / 2 - 5, y + 22},
                          {12, 12}, Color::White());
    mark->raycastTarget = false;
    mark->SetEnabled(false);
    (home ? cell->domaci : cell->hostia) = pw::Ref<Text>(t);
    (home ? cell->domaciBg : cell->hostiaBg) = pw::Ref<Image>(bg);
    (home ? cell->penaltyDomaci : cell->penaltyHostia) = pw::Ref<Image>(mark);
  }
  return cell;
}

// A tie box 390 x 150. Children in this order: glow, shadow, plate, border (3), the two side rows
// (4 and 5; the final puts the winner's at 5, over the loser's), the score cells and the play
// button with its rotating glow.
TournamentMatch* Tie(const char* name, pw::GameObject* pair, bool top, bool finale) {
  // Each tie hangs on its own edge of the pair, so changing the pair's height spreads them without
  // touching the ties: at a height of 400 their centres are 400 - 150 = 250 apart.
  RectTransform* rt = Box(name, pair, {0.5f, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f}, {0, 0}, {L::TieWidth, L::TieHeight});
  pw::GameObject* go = rt->gameObject();
  auto* m = go->AddComponent<TournamentMatch>();
  // The tap area: the whole box.
  auto* hit = go->AddComponent<HitArea>();
  (void)hit;
  Image* glow = Picture("Glow", go, Sprites::Get("RoundedRect"), {0, 0}, {L::TieWidth + 22, L::TieHeight + 22},
                        Color(Cyan.r, Cyan.g, Cyan.b, 0.55f));
  glow->raycastTarget = false;
  glow->SetEnabled(false);
  m->glow = pw::Ref<Image>(glow);
  // Takes index 1 for the moment and gives it up when it is moved under the button below. If it
  // stayed, the border would sit at 4 and the rows at 5 and 6, and the indices in SetWinnerLoser
  // would no longer fit.
  Image* rot = Picture("RotationGlow", go, Soft(), {L::TieWidth / 2 - 5, 0}, {150, 150}, Color::White());
  rot->raycastTarget = false;
  Image* shadow = Picture("Shadow", go, Sprites::Get("RoundedRect"), {4, -5}, {L::TieWidth, L::TieHeight}, Color(0, 0, 0, 0.35f));
  shadow->raycastTarget = false;
  Image* plate = Picture("Plate", go, Sprites::Get("RoundedRect"), {0, 0}, {L::TieWidth, L::TieHeight}, Color::FromBytes(6, 16, 48));
  plate->raycastTarget = false;
  Image* border = Picture("Border", go, Sprites::Get("RoundedRect"), {0, 0}, {L::TieWidth + 6, L::TieHeight + 6},
                          finale ? Gold : Border);
  border->raycastTarget = false;
  m->border = pw::Ref<RectTransform>(border->rectTransform());
  Side(m, go, true);
  Side(m, go, false);
  RectTransform* scores = Box("Scores", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {L::TieWidth, L::TieHeight});
  // The final gets a single cell, at 135, within the strip from 77 to 171 that two cells share
  // elsewhere; its druhyVysledok stays null.
  m->prvyVysledok = pw::Ref<MatchResult>(Cell("FirstLeg", scores->gameObject(), finale ? 135 : 100));
  if (!finale) m->druhyVysledok = pw::Ref<MatchResult>(Cell("SecondLeg", scores->gameObject(), 148));
  // Taps on the button reach the tie's own click.
  Image* play = Picture("TiePlayButton", go, PlaySprite(), {L::TieWidth / 2 - 5, 0}, {52, 52}, Color::White());
  play->gameObject()->SetActive(false);
  m->playButton = pw::Ref<pw::GameObject>(play->gameObject());
  // This is the button's own rectangle, so the pulse in TournamentMatch::Update scales the button
  // and the glow hung under it together.
  m->playButtonGlow = pw::Ref<RectTransform>(play->rectTransform());
  // The rotating glow sits behind the play button and goes with it.
  rot->transform().SetParent(&play->transform(), false);
  // SetParent with false keeps the local offset of 390 / 2 - 5 = 190, which would now count from
  // the button; zero centres the glow on it.
  rot->rectTransform()->SetAnchoredPosition({0, 0});
  rot->transform().SetAsFirstSibling();
  m->rotationGlow = pw::Ref<RectTransform>(rot->rectTransform());
  return m;
}

Image* LineImage(const char* name, pw::GameObject* parent) {
  Image* i = CreateImage(name, parent, Sprites::White(), Line, {0, 0});
  i->raycastTarget = false;
  return i;
}

// The bracket right of a pair: a stub from each tie, a bar between them and the line on to the
// tie they feed, 1055 - 390 to the right. All anchored to the pair's edges, so they follow its size.
void Bracket(pw::GameObject* pair) {
  // The next column starts 1055 - 390 = 665 past this pair's right edge; 30 of it goes to the
  // stubs, and BracketOut covers the other 635.
  const float out = 30.0f, reach = 1055.0f - L::TieWidth;
  RectTransform* bar = LineImage("BracketBar", pair)->rectTransform();
  bar->SetAnchors({1, 0}, {1, 1});
  // Runs from the centre of the lower tie to the centre of the upper one, half a tie in from each
  // edge, and is 4 wide around x = 30. In a pair 400 high it is 250 long.
  bar->SetOffsetMin({out - 2, L::TieHeight / 2});
  bar->SetOffsetMax({out + 2, -L::TieHeight / 2});
  for (bool top : {true, false}) {
    RectTransform* stub = LineImage(top ? "StubTop" : "StubBottom", pair)->rectTransform();
    stub->SetAnchors({1, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    stub->SetPivot({0, 0.5f});
    stub->SetSizeDelta({out, 4});
    stub->SetAnchoredPosition({0, top ? -L::TieHeight / 2 : L::TieHeight / 2});
  }
  RectTransform* on = LineImage("BracketOut", pair)->rectTransform();
  on->SetAnchors({1, 0.5f}, {1, 0.5f});
  on->SetPivot({0, 0.5f});
  on->SetSizeDelta({reach - out, 4});
  on->SetAnchoredPosition({out, 0});
}

Text* Heading(const char* name, pw::GameObject* parent, float x) {
  Text* t = Label(name, parent, "", 36, {x, ScrollTop + 40}, {600, 56}, Cyan);
  t->SetFontStyle(FontStyle::Bold);
  t->SetBestFit(true, 18, 36);
  t->raycastTarget = false;
  return t;
}
}  // namespace

namespace TournamentPrefabs {

TournamentMatchPair* MatchPair(pw::Transform* parent, bool finale) {
  RectTransform* rt = CreateUiObject(finale ? "FinalPair" : "MatchPair", parent->gameObject());
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({L::TieWidth, L::TieHeight});
  pw::GameObject* go = rt->gameObject();
  auto* a = go->AddComponent<pw::Animator>();
  a->LoadController(L::AssetPath);
  // Pairs scrolled out of view have to follow the page too, so animation isn't culled; speed 0
  // keeps the state from running by itself.
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  a->speed = 0;
  auto* pair = go->AddComponent<TournamentMatchPair>();
  // The lines go in before the ties, so the ties are drawn over them where they meet. The final
  // feeds no further tie and gets no bracket.
  if (!finale) Bracket(go);
  pair->prvyZapas = pw::Ref<TournamentMatch>(Tie("FirstTie", go, true, finale));
  if (!finale) {
    pair->druhyZapas = pw::Ref<TournamentMatch>(Tie("SecondTie", go, false, false));
    return pair;
  }
  pair->prvyZapas->leagueOfChampions = false;
  pw::Ref<TournamentMatchPair> self(pair);
  Button* again = Action("FinalStartNewButton", go, Vud::Get("label_new_competition"), {0, -L::TieHeight / 2 - 70}, {300, 64},
                         [self] {
                           if (self) self->StartNewClicked();
                         },
                         Color(1, 1, 1, 0.15f));
  Localize(ButtonLabel(again), "label_new_competition");
  // EnableStartNewButton looks for this component; without it the call would do nothing.
  again->gameObject()->AddComponent<GameWindowChild>();
  again->gameObject()->SetActive(false);
  pair->startNewButton = pw::Ref<pw::GameObject>(again->gameObject());
  return pair;
}

PlayoffTree* BuildTree(int sortingOrder) {
  Canvas* canvas = CreateCanvas("PlayoffTree", sortingOrder, 0.5f);
  // Sizes and positions from here on are in units of a 1920x1080 canvas.
  if (auto* s = canvas->GetComponent<CanvasScaler>()) s->referenceResolution = {1920, 1080};
  pw::GameObject* root = canvas->gameObject();
  auto* tree = root->AddComponent<PlayoffTree>();
  tree->mainCanvas = pw::Ref<Canvas>(canvas);
  pw::Ref<PlayoffTree> self(tree);
  tree->matchPairPrefab = [](pw::Transform* p) { return MatchPair(p, false); };
  tree->finaleMatchPrefab = [](pw::Transform* p) { return MatchPair(p, true); };
  // Ease in and out over a page.
  tree->progressCurve = pw::AnimationCurve({pw::Keyframe{0, 0, 0, 0, true}, pw::Keyframe{1, 1, 0, 0, true}});

  // The headings fall at -770 + 235 = -535 and -770 + 1290 = 520, which are 1055 apart, the same
  // distance as two columns of ties.
  const float left = -ScrollW / 2;
  tree->lavyStlpec = pw::Ref<Text>(Heading("LeftHeading", root, left + 235));
  tree->pravyStlpec = pw::Ref<Text>(Heading("RightHeading", root, left + 1290));

  Image* back = CreateImage("Tree", root, Sprites::Get("RoundedRect"), Color(0.02f, 0.06f, 0.2f, 0.6f), {ScrollW, ScrollH});
  Place(back->rectTransform(), {0.5f, 0.5f}, {0.5f, 1}, {0, ScrollTop}, {ScrollW, ScrollH});
  auto* scroll = back->gameObject()->AddComponent<ScrollRect>();
  FinishScrollView(scroll, {ScrollW, ScrollH}, true);
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  tree->matchParentScroll = pw::Ref<ScrollRect>(scroll);
  tree->matchParent = scroll->content;
  tree->viewHeight = ScrollH - 8;
  scroll->content->SetSizeDelta({0, L::CollapsedSize});
  Image* fade = Picture("TopGradient", back->gameObject(), Sprites::Get("GradientVertical"), {0, -22}, {ScrollW - 8, 44},
                        Color(0.02f, 0.06f, 0.2f, 0.95f));
  fade->raycastTarget = false;
  // Re-anchored from the centre to the top edge, y = -22 and a height of 44 cover the first 44
  // units of the view. The fade comes after the content and so is drawn over it.
  fade->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  tree->topGradient = pw::Ref<Image>(fade);

  // The tip bubble scrolls with the tree: its frame is the tree's top-left corner.
  PratciseBubble* tip = PracticePrefabs::Bubble("TreeBubble", sortingOrder + 1, false);
  tip->transform().SetParent(&scroll->content->transform(), false);
  if (auto* brt = tip->GetComponent<RectTransform>()) {
    brt->SetAnchors({0, 1}, {0, 1});
    brt->SetPivot({0.5f, 0.5f});
    // With no size the frame is a single point, so places inside the bubble count from the same
    // corner as the pairs.
    brt->SetSizeDelta({0, 0});
    brt->SetAnchoredPosition({0, 0});
  }
  if (tip->contents) {
    tip->contents->SetFontSize(28);
    // Two lines measured at one scale and drawn at another must both show.
    tip->contents->SetTruncate(false);
  }
  tree->bubble = pw::Ref<PratciseBubble>(tip);

  // The arrows span 815 to 905 from the centre on either side, clear of the view's edge at 770 and
  // inside the canvas's 960.
  for (bool right : {false, true}) {
    Button* arrow = Action(right ? "TreeRightArrow" : "TreeLeftArrow", root, "", {right ? 860.0f : -860.0f, -40}, {90, 130},
                           [self, right] {
                             if (!self) return;
                             if (right) self->RightClicked(true);
                             else self->LeftClicked(true);
                           },
                           Color(1, 1, 1, 0.12f));
    if (Text* t = ButtonLabel(arrow)) t->SetText("");
    Picture("Chevron", arrow->gameObject(), Chevron(right), {0, 0}, {44, 66}, Color::White())->raycastTarget = false;
  }

  Button* startNew = Action("TreeStartNewButton", root, Vud::Get("label_new_competition"), {-640, -500}, {360, 64},
                            [self] {
                              if (self) self->StartNewClicked();
                            },
                            Color(1, 1, 1, 0.15f));
  Localize(ButtonLabel(startNew), "label_new_competition");
  startNew->gameObject()->AddComponent<GameWindowChild>();
  startNew->gameObject()->SetActive(false);
  tree->startNewButton = pw::Ref<pw::GameObject>(startNew->gameObject());
  return tree;
}

}  // namespace TournamentPrefabs
