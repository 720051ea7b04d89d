// Sub-scene 17: the VuD map. A horizontal map on the 1920x1080 reference read left to right:
// the team pick (level 1), the practices 2 to 7, the star meter (8); then the knock-out legs
// 9 to 14 in three tie panels, the final (15) under its own panel and the trophy (16). Behind
// it a slower parallax layer; on the right the level panel slides in. Every node sits in a
// holder of its own, so the generated lines run from holder to holder.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "game/core/Core.h"
#include "game/match/Effects.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/scenes/MapSceneParts.h"
#include "game/services/LocalizedUIText.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapPaint.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/maps/VuDFinalNode.h"
#include "game/ui/maps/VuDInfo.h"
#include "game/ui/maps/VuDMatchInfo.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDNode.h"
#include "game/ui/maps/VuDTeamNode.h"
#include "game/ui/maps/VuDTrophyNode.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"

namespace {
using namespace pw::ui;
using namespace MapScene;
using pw::Color;
using pw::Vector2;

// Room past the trophy so the view can centre it left of the level panel.
constexpr float ContentWidth = 7000.0f;
constexpr Color Navy = Color::FromBytes(8, 22, 70), Deep = Color::FromBytes(4, 12, 40), Accent = MapArt::Accent,
                Gold = MapArt::Gold;

// --- sprites drawn once per name and engine

SpritePtr Emblem() {
  // The lambda draws only when the cache has no sprite under this key, so a key must always stand
  // for the same picture. The eight small stars reach inwards to 50 - 11 = 39, clear of the centre
  // star's radius of 30.
  return Cached("vud/emblem", [] {
  MapPaint p(160, 160);
  p.Disc(80, 80, 76, Color::FromBytes(12, 40, 120));
  p.Ring(80, 80, 76, 6, Gold);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 3.14159f / 4;
    p.Star(80 + 50 * std::cos(a), 80 + 50 * std::sin(a), 11, 5, Color(1, 1, 1));
  }
  p.Star(80, 80, 30, 13, Gold);
  return p.ToSprite("vud/emblem");
  });
}

SpritePtr Skyline() {
  return Cached("vud/skyline", [] {
  // A strip of floodlights and stands for the parallax layer.
  MapPaint p(512, 128);
  // Eight cells of 64 fill the 512 width. Each stand leaves 6 free on both sides, so neighbours
  // are 12 apart, and the same gap results where two copies of the strip meet.
  for (int x = 0; x < 512; x += 64) {
    p.Rect(x + 6.0f, 60, x + 58.0f, 128, Color(1, 1, 1, 0.05f));
    p.Rect(x + 30.0f, 12, x + 34.0f, 60, Color(1, 1, 1, 0.08f));
    p.Disc(x + 32.0f, 12, 8, Color(1, 1, 1, 0.12f));
  }
  return p.ToSprite("vud/skyline");
  });
}

// The nodes' look: navy discs, the ball on an open practice, the built-in star dimmed.
NodeLook Look() {
  // Designated initializers must follow the order in which NodeLook declares its members, so a new
  // field has to be inserted at its own place in the list.
  return {.prefix = "vud",
          .fill = Navy,
          .deep = Deep,
          .lockedRing = Color(1, 1, 1, 0.5f),
          .playIcon = MenuArt::Icon("ball"),
          .starOn = nullptr,
          .starOff = nullptr,
          .backdrop = Sprites::Get("Circle"),
          .backdropColor = Color(1, 1, 1, 0.08f),
          .backdropAt = {0, 0},
          .trophyLocked = Color::FromBytes(40, 48, 70),
          .trophyNameWidth = 380};
}

// Creates the meter's objects and hands them to the VuDFinalNode by reference; texts that depend
// on progress start empty or at 0. The node sits in a holder at pos, and Build adds the returned
// pointer to the screen's node list.
VuDFinalNode* Meter(LoCUI* s, RectTransform* content, Vector2 pos) {
  RectTransform* h = Holder("Meter", content, pos);
  auto* n = NodeObject<VuDFinalNode>("Meter", h, {340, 340}, s);
  n->bg->SetSprite(Disc("vud/meter/bg", Deep, Color(1, 1, 1, 0.25f), 6));
  Image* ring = Img("Radial", n->gameObject(), Sprites::Get("Ring"), Gold, {320, 320});
  // The filled type is what lets the ring be drawn partly, by its fill amount, through radialImg.
  ring->SetType(Image::Type::Filled);
  ring->SetFillMethod(Image::FillMethod::Radial360);
  ring->SetFillOrigin(2);
  n->radialImg = pw::Ref<Image>(ring);
  // The indicator is a small pivot at the centre with its tip 160 above it. That equals the radius
  // of the 320 wide ring, so turning the pivot carries the tip along the ring.
  RectTransform* ind = Place(CreateUiObject("Indicator", n->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  Img("Tip", ind->gameObject(), Sprites::Get("Circle"), Color::White(), {30, 30}, {0, 160});
  n->indicatorTr = pw::Ref<RectTransform>(ind);
  // This object has no children. The star icon and the number hang on the node itself, so turning
  // stitokNumTr does not tilt them.
  RectTransform* numTr = Place(CreateUiObject("Count", n->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  n->stitokNumTr = pw::Ref<RectTransform>(numTr);
  // The count sits upright at the top of the meter.
  Img("StarIcon", n->gameObject(), Sprites::Get("Star"), Gold, {46, 46}, {-30, 110});
  n->stitokNum = pw::Ref<Text>(Label("StarCount", n->gameObject(), "0", 44, Color::White(), {80, 56}, {28, 110}));
  n->stitokNum->SetFontStyle(FontStyle::Bold);
  n->logo = pw::Ref<Image>(Img("Logo", n->gameObject(), Emblem(), Color::White(), {190, 190}, {0, -10}));
  // NotQualified and NotFinished take the same 300 by 200 area at the same place, so they would
  // overlap if both were active.
  RectTransform* nq = Place(CreateUiObject("NotQualified", n->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {300, 200});
  n->notqualified = pw::Ref<pw::GameObject>(nq->gameObject());
  Image* lock = Img("Lock", nq->gameObject(), MenuArt::Icon("lock"), Color(1, 1, 1, 0.8f), {60, 60}, {0, 40});
  n->notQualifiedIcon = pw::Ref<RectTransform>(lock->rectTransform());
  RectTransform* nqText = Place(CreateUiObject("Texts", nq->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {260, 90});
  n->notQualifiedText = pw::Ref<RectTransform>(nqText);
  n->qualifyInfoPrefix = pw::Ref<Text>(Label("Prefix", nqText->gameObject(), "", 28, Color::White(), {250, 40}, {0, 20}));
  // The second line wraps in two rather than shrinking past reading.
  n->qualifyInfoAffix = pw::Ref<Text>(Label("Affix", nqText->gameObject(), "", 22, Color(1, 1, 1, 0.8f), {240, 58}, {0, -26}));
  n->qualifyInfoAffix->SetWrap(true);
  n->qualifyInfoPrefix->SetBestFit(true, 16, 28);
  n->qualifyInfoAffix->SetBestFit(true, 18, 22);
  // This is the same object as notQualifiedIcon above, so switching locked off hides that icon as
  // well.
  n->locked = pw::Ref<pw::GameObject>(lock->gameObject());
  RectTransform* nf = Place(CreateUiObject("NotFinished", n->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {300, 200});
  n->notfinished = pw::Ref<pw::GameObject>(nf->gameObject());
  Image* nfIcon = Img("Stars", nf->gameObject(), Sprites::Get("Star"), Gold, {110, 110}, {0, 10});
  n->notFinishedIcon = pw::Ref<RectTransform>(nfIcon->rectTransform());
  // The text is composed once from the constant, with the required number on both sides of the
  // slash. The node receives only its rectangle, not the Text.
  Text* nfText = Label("Need", nf->gameObject(), std::to_string(Core::VuDRequiredStarsToQualify) + " / " +
                                                     std::to_string(Core::VuDRequiredStarsToQualify), 34, Color::White(), {200, 50}, {0, -70});
  n->notFinishedText = pw::Ref<RectTransform>(nfText->rectTransform());
  Image* check = Img("Done", n->gameObject(), MenuArt::Icon("check"), Gold, {64, 64}, {110, -110});
  n->done = pw::Ref<pw::GameObject>(check->gameObject());
  n->psWave = MapArt::WaveTemplate(Gold, 380);
  n->psWaveParent = pw::Ref<pw::GameObject>(content->gameObject());
  // Hidden from the start so that only the NotQualified group shows in the shared area.
  nf->gameObject()->SetActive(false);
  return n;
}

// Builds the card for one knock-out match, levels 9 to 15. Names, team images and the result are
// left blank here, and the node gets references through which they can be filled. Linking the card
// to its tie panel is left to Build.
VuDMatchNode* MatchNode(LoCUI* s, RectTransform* content, int level, Vector2 pos) {
  RectTransform* h = Holder(("Match" + std::to_string(level)).c_str(), content, pos);
  const Vector2 size{260, 170};
  auto* n = NodeObject<VuDMatchNode>("MatchNode", h, size, s);
  // Both backgrounds are prepared now, so changing state is only a swap of sprites. The card
  // begins with the locked one.
  n->inactiveBg = Card("vud/match/locked", Color(1, 1, 1, 1), Color(1, 1, 1, 1));
  n->activeBg = Card("vud/match/open", Navy, Navy);
  n->bg->SetSprite(n->inactiveBg);
  // The frame is drawn white on a transparent middle, so the image's colour tints the border alone
  // and one cached sprite can serve several border colours.
  Image* border = Img("Border", n->gameObject(), Card("vud/match/border", Color(0, 0, 0, 0), Color(1, 1, 1, 1)), VuDMatchNode::InactiveBorderColor, size);

  n->bgBorder = pw::Ref<Image>(border);
  n->matchName = pw::Ref<Text>(Label("Name", n->gameObject(), "", 26, Color(1, 1, 1, 0.85f), {240, 34}, {0, 58}));
  n->matchName->SetBestFit(true, 14, 26);
  // The images are 70 wide and centred at -88 and 88, so their inner edges lie at -53 and 53. That
  // leaves 3 on either side of the 100 wide result between them.
  n->homeTeam = pw::Ref<Image>(Img("Home", n->gameObject(), nullptr, Color::White(), {70, 48}, {-88, -4}));
  n->awayTeam = pw::Ref<Image>(Img("Away", n->gameObject(), nullptr, Color::White(), {70, 48}, {88, -4}));
  n->matchResult = pw::Ref<Text>(Label("Result", n->gameObject(), "", 36, Color::White(), {100, 50}, {0, -4}));
  n->matchResult->SetFontStyle(FontStyle::Bold);
  n->icon = pw::Ref<Image>(Img("Lock", n->gameObject(), MenuArt::Icon("lock"), Color(1, 1, 1, 0.6f), {64, 64}, {0, 10}));
  Image* check = Img("Done", n->gameObject(), MenuArt::Icon("check"), Gold, {52, 52}, {110, -70});
  n->done = pw::Ref<pw::GameObject>(check->gameObject());
  // The play button under the card, on a canvas of its own so the screen can switch it.
  RectTransform* play = Place(CreateUiObject("Play", n->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {96, 96});
  // A nested canvas follows its parent's order unless overrideSorting is set, so the sorting order
  // needs that flag. It also needs a raycaster of its own to receive touches, which is why both
  // references go to the node.
  auto* c = play->gameObject()->AddComponent<Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = 32;
  auto* r = play->gameObject()->AddComponent<GraphicRaycaster>();
  // The disc is the part that takes the touch. At y -110 and 96 high the button reaches up to -62,
  // so it overlaps the card's lower edge at -85.
  Img("Disc", play->gameObject(), Sprites::Get("Circle"), Color::FromBytes(0, 170, 110), {96, 96})->raycastTarget = true;
  SpritePtr arrow = Cached("vud/play", [] {
    MapPaint tri(64, 64);
    tri.Triangle({20, 12}, {20, 52}, {52, 32}, Color(1, 1, 1));
    return tri.ToSprite("vud/play");
  });
  Img("Arrow", play->gameObject(), arrow, Color::White(), {52, 52}, {4, 0});
  n->playButton = pw::Ref<pw::GameObject>(play->gameObject());
  n->playButtonCanvas = pw::Ref<Canvas>(c);
  n->playButtonRaycaster = pw::Ref<GraphicRaycaster>(r);
  // The node keeps its type as an int, hence the cast. The final, level 15, gets this same type.
  n->type = static_cast<int>(VuDNodeType::PlayoffMatch);
  return n;
}

// Builds the panel above a tie. The anchor is the content's left edge and the pivot is the panel's
// centre, so x is the middle of the panel on the same scale as the nodes. The round title comes
// from a localization key, while the total stays empty and hidden.
VuDMatchInfo* TiePanel(RectTransform* content, const char* titleKey, float x, float y, float width) {
  Image* bg = CreateImage("TiePanel", content->gameObject(), Card("vud/tie", Color(0, 0, 0, 0.35f), Color(1, 1, 1, 0.25f)),
                          Color::White(), {width, 150});

  Place(bg->rectTransform(), {0, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, 150});
  // The panel is only decoration on the scrolling map, so it must not catch touches.
  bg->raycastTarget = false;
  auto* t = bg->gameObject()->AddComponent<VuDMatchInfo>();
  Localized("Round", bg->gameObject(), titleKey, 30, Accent, {width - 20, 40}, {0, 48})->SetBestFit(true, 16, 30);
  RectTransform* logos = Place(CreateUiObject("Logos", bg->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -18}, {10, 10});
  // All the panels share this one placeholder through the cache. It is also kept on the component,
  // so an image can be set back to it later.
  t->noTeamImage = Cached("vud/noteam", [] {
    MapPaint q(64, 64);
    q.Disc(32, 32, 30, Color(1, 1, 1, 0.5f));
    q.Ring(32, 32, 30, 4, Color(1, 1, 1));
    return q.ToSprite("vud/noteam");
  });
  // With a width of 90 at -120 and 120, the logos end at -75 and 75, which is exactly the width of
  // the 150 wide total between them.
  t->homeTeamImg = pw::Ref<Image>(Img("HomeLogo", logos->gameObject(), t->noTeamImage, Color(1, 1, 1, 0.4f), {90, 60}, {-120, 0}));
  t->awayTeamImg = pw::Ref<Image>(Img("AwayLogo", logos->gameObject(), t->noTeamImage, Color(1, 1, 1, 0.4f), {90, 60}, {120, 0}));
  t->finalScoreText = pw::Ref<Text>(Label("Total", logos->gameObject(), "", 44, Color::White(), {150, 56}, {0, 0}));
  t->finalScoreText->SetFontStyle(FontStyle::Bold);
  t->finalScoreText->gameObject()->SetActive(false);
  return t;
}

// --- the level panel

VuDInfo* Panel(LoCUI* s) {
  // The button callbacks hold a checked reference and not the raw pointer, so a tap that arrives
  // after the screen is gone does nothing.
  pw::Ref<LoCUI> self(s);
  MapScene::PanelParts parts;
  VuDInfo* info = MapScene::Panel<VuDInfo>(
      "VuDInfo", s, [self] { if (self) self->PlayClicked(); }, [self] { if (self) self->CloseDetailWindow(); }, &parts);
  // A knock-out leg's scripted start: the minute and the score.
  info->matchTime = pw::Ref<Text>(Label("Time", parts.match, "", 44, Accent, {200, 60}, {-110, -140}));
  // The parts struct is filled in by the Panel call above, so these texts can only be added after
  // it.
  info->matchScore = pw::Ref<Text>(Label("Score", parts.match, "", 44, Color::White(), {200, 60}, {110, -140}));
  // Hidden once everything is in place, so the panel is not visible until something opens it.
  info->Hide();
  return info;
}

// Sets up the frame and the LoCUI component, then places the nodes from left to right, and ends
// with the level panel and Finish. The order of the emplace_back calls matters, because position
// in a list stands for the level.
void Build() {
  Framed f = Frame({.canvas = "ModeScreen_VUD",
                    .prefix = "vud",
                    .skyTop = Color::FromBytes(26, 62, 150),
                    .skyBottom = Color::FromBytes(6, 16, 52),
                    // Floodlights and stands.
                    .stripName = "Skyline",
                    .strip = Skyline(),
                    .stripWidth = 3600,
                    .stripHeight = 220,
                    .stripAlpha = 0.6f,
                    .contentWidth = ContentWidth});
  auto* s = f.root->AddComponent<LoCUI>();
  Wire(s, f, 300);
  RectTransform* content = f.content;
  RectTransform* lines = f.lines;
  const NodeLook look = Look();
  // Path: team pick, practices 2-7 in a gentle wave, the meter.
  VuDTeamNode* team = TeamNode<VuDTeamNode>(s, content, {260, -40}, look, 120);
  // The index in _allNodes is the level minus 1: the team pick is 0, practices 2 to 7 are 1 to 6,
  // and the meter is 7.
  s->_allNodes.emplace_back(team);
  // Practices are 350 apart, with odd levels high and even ones low: level 2 lands at (610, -150),
  // level 3 at (960, 110) and level 7 at (2360, 110).
  for (int level = 2; level <= 7; ++level)
    s->_allNodes.emplace_back(PracticeNode<VuDNode>(s, content, level, {260.0f + 350 * (level - 1), level % 2 ? 110.0f : -150.0f}, look));
  s->_allNodes.emplace_back(Meter(s, content, {2760, -20}));
  // The team pick's own line to the first practice (the layout's; drawn after the first pick).
  if (RectTransform* line = MapArt::Line(lines->gameObject())) {
    MapScreen::PlaceAt(line->gameObject(), team->transform().parent()->position());
    // Length and angle come from the holders' local positions, which share the content as parent,
    // so canvas scaling does not distort them. Index 1 is level 2, so the practices must already
    // be in the list. From (260, -40) to (610, -150) this gives a length of about 367 and an angle
    // of about -17 degrees.
    const pw::Vector3 a = team->transform().parent()->localPosition(), b = s->_allNodes[1]->transform().parent()->localPosition();
    line->SetSizeDelta({std::hypot(b.x - a.x, b.y - a.y), 10});
    line->transform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * pw::Mathf::Rad2Deg});
    team->SetLine(line);
  }
  // Knock-out: three ties of two legs under their panels, the final, the trophy.
  const char* rounds[] = {"tournament_stage0", "tournament_stage1", "tournament_stage2"};
  // Tie r holds levels 9 + 2r and 10 + 2r, so r = 2 gives 13 and 14 at x 4740 and 5040. The panel
  // is centred between its legs, and with 720 from tie to tie the 620 wide panels stay 100 apart.
  for (int r = 0; r < 3; ++r) {
    const float x = 3300.0f + r * 720;
    VuDMatchInfo* tie = TiePanel(content, rounds[r], x + 150, 220, 620);
    VuDMatchNode* first = MatchNode(s, content, 9 + 2 * r, {x, -80});
    VuDMatchNode* second = MatchNode(s, content, 10 + 2 * r, {x + 300, -80});
    // The link is made in both directions: each leg knows its tie, and the tie knows both legs. A
    // new tie needs all of these assignments.
    first->matchParent = second->matchParent = pw::Ref<VuDMatchInfo>(tie);
    tie->homeNode = pw::Ref<VuDMatchNode>(first);
    tie->awayNode = pw::Ref<VuDMatchNode>(second);
    // In _matchNodes the index is the level minus 9: the legs take 0 to 5, the final 6 and the
    // trophy 7.
    s->_matchNodes.emplace_back(first);
    s->_matchNodes.emplace_back(second);
    s->_matchParents.emplace_back(tie);
  }
  // The final is a single match, so only homeNode is assigned and code that walks a tie's legs
  // must cope with that. The panel stands directly above its match at x 5500.
  VuDMatchInfo* finalTie = TiePanel(content, "tournament_stage3", 5500, 220, 420);
  VuDMatchNode* final = MatchNode(s, content, 15, {5500, -80});
  final->matchParent = pw::Ref<VuDMatchInfo>(finalTie);
  finalTie->homeNode = pw::Ref<VuDMatchNode>(final);
  s->_matchNodes.emplace_back(final);
  s->_matchParents.emplace_back(finalTie);
  // The trophy goes into the match list as level 16, although it has no tie panel.
  s->_matchNodes.emplace_back(TrophyNode<VuDTrophyNode>(s, content, {5980, -20}, look));
  // The five rings: practice, match, team pick, trophy, playable match (on its play button).
  // The rings pulse at 1.5 times their size (the trophy's turns instead, dashed).
  SpritePtr ring = Cached("vud/ring", [] {
    MapPaint thin(128, 128);
    thin.Ring(64, 64, 62, 5, Color::White());
    return thin.ToSprite("vud/ring");
  });
  SpritePtr trophyRing = Cached("vud/ring/trophy", [] {
    MapPaint dashed(128, 128);
    for (int i = 0; i < 16; ++i) {
      const float a0 = i * 3.14159f / 8;
      // Six overlapping dots, 0.05 radians apart, form one dash. Dashes start every 0.39 radians,
      // which leaves about 8.4 between the end dots' centres and, after two radii of 3.5, a gap of
      // roughly 1.4. Slightly bigger dots would close the ring.
      for (int k = 0; k < 6; ++k) dashed.Disc(64 + 59 * std::cos(a0 + k * 0.05f), 64 + 59 * std::sin(a0 + k * 0.05f), 3.5f, Color::White());
    }
    return dashed.ToSprite("vud/ring/trophy");
  });
  // Stored on the screen before Finish is called, so the panel is already in place at that point.
  s->levelInfo = pw::Ref<VuDInfo>(Panel(s));
  // The rings are matched by position, so keep their order. The sizes allow for the pulse: 76
  // grows to 114 and shows around the 96 wide play button, and 190 by 130 grows to 285 by 195,
  // past the 260 by 170 card.
  Finish(s, f,
         {{ring, {200, 200}}, {Card("vud/ring/match", Color(0, 0, 0, 0), Color::White()), {190, 130}}, {ring, {180, 180}},
          {trophyRing, {360, 360}}, {ring, {76, 76}}});
}
}  // namespace

// Registration only stores the callback. Build takes no scene argument, so the lambda drops the
// one it is given.
void RegisterVuDMapScene(pw::SceneSystem& scenes) {
  scenes.Register(Core::SubSceneCareerVuD, "Mode_VUD", [](pw::Scene&) { Build(); });
}
