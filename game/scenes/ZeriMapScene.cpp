// Sub-scene 16: the Zeri map. A horizontal map on the 1920x1080 reference read left to right:
// the qualifying path (the team pick, level 1; the practices 7, 19, 20, 9, 23, 22, 18, 21) and
// the competition (the group matches 11 to 13, the quarter-final, semi-final and final 14 to 16,
// the trophy 17). The star meter (10) is pinned: it rides its anchor at the path's end but
// never goes right of a reference point near the screen's right edge, where a gradient darkens
// the map behind it. A slower parallax layer, the level panel sliding in from the right and the
// warning bubble complete it. Every node sits in a holder of its own, so the lines the screen
// draws run from holder to holder.
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiMaterial.h"
#include "game/core/Core.h"
#include "game/match/Effects.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/scenes/MapSceneParts.h"
#include "game/ui/maps/CopaFinalNode2.h"
#include "game/ui/maps/CopaInfo.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaNode.h"
#include "game/ui/maps/CopaSliderMark.h"
#include "game/ui/maps/CopaTeamNode.h"
#include "game/ui/maps/CopaTrophyNode.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapPaint.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"

namespace {
using namespace pw::ui;
using namespace MapScene;

constexpr float ContentWidth = 6500.0f;
constexpr int PracticeLevels[] = {7, 19, 20, 9, 23, 22, 18, 21};
constexpr float MeterSlider = 360.0f;  // the slider's length for 0 to 24 stars
constexpr float MeterMax = 24.0f;
constexpr Color Pitch = Color::FromBytes(8, 58, 52), Deep = Color::FromBytes(3, 28, 30), Accent = MapArt::Accent,
                Gold = MapArt::Gold;

// --- art

SpritePtr Emblem() {
  return Cached("zeri/emblem", [] {
    // A sun of twelve rays around a ball, in the cup's gold and green.
    MapPaint p(160, 160);
    p.Disc(80, 80, 76, Color::FromBytes(10, 90, 70));
    p.Ring(80, 80, 76, 6, Gold);
    for (int i = 0; i < 12; ++i) {
      const float a = i * 3.14159f / 6;
      p.Line(80 + 38 * std::cos(a), 80 + 38 * std::sin(a), 80 + 62 * std::cos(a), 80 + 62 * std::sin(a), 7, Gold);
    }
    p.Disc(80, 80, 30, Color::White());
    p.Ring(80, 80, 30, 4, Color::FromBytes(20, 20, 20));
    p.Star(80, 80, 14, 6, Color::FromBytes(20, 20, 20));
    return p.ToSprite("zeri/emblem");
  });
}

SpritePtr Hills() {
  return Cached("zeri/hills", [] {
    // Rolling hills with palms for the parallax layer.
    MapPaint p(512, 160);
    for (int x = 0; x < 512; x += 128) {
      p.Disc(x + 64.0f, 190, 110, Color(1, 1, 1, 0.05f));
      p.Rect(x + 98.0f, 40, x + 102.0f, 120, Color(1, 1, 1, 0.08f));
      for (int k = 0; k < 5; ++k) {
        const float a = 3.14159f * (0.15f + 0.175f * k);
        p.Line(x + 100.0f, 40, x + 100 + 26 * std::cos(a), 40 - 14 * std::sin(a) + 14, 4, Color(1, 1, 1, 0.08f));
      }
    }
    return p.ToSprite("zeri/hills");
  });
}

SpritePtr StarOff() {
  return Cached("zeri/star/off", [] {
    MapPaint p(64, 64);
    p.Star(32, 32, 30, 13, Color(1, 1, 1, 0.25f));
    return p.ToSprite("zeri/star/off");
  });
}

SpritePtr StarOn() {
  return Cached("zeri/star/on", [] {
    MapPaint p(64, 64);
    p.Star(32, 32, 30, 13, Gold);
    return p.ToSprite("zeri/star/on");
  });
}

SpritePtr PlayMark() {
  return Cached("zeri/play", [] {
    // A ball-white ring and a play arrow, drawn small in its square so the disc shows around it.
    MapPaint p(128, 128);
    p.Disc(64, 64, 40, Color(1, 1, 1, 0.18f));
    p.Ring(64, 64, 40, 6, Color::White());
    p.Triangle({54, 46}, {54, 82}, {84, 64}, Color::White());
    return p.ToSprite("zeri/play");
  });
}

// --- nodes

// The nodes' look: pitch-green discs, the play mark on an open practice, gold stars, a faint
// ball behind a completed practice's stars.
NodeLook Look() {
  return {.prefix = "zeri",
          .fill = Pitch,
          .deep = Deep,
          .lockedRing = Color(1, 1, 1, 0.35f),
          .playIcon = PlayMark(),
          .starOn = StarOn(),
          .starOff = StarOff(),
          .backdrop = MenuArt::Icon("ball"),
          .backdropColor = Color(1, 1, 1, 0.15f),
          .backdropAt = {0, 10},
          .trophyLocked = Color::FromBytes(30, 50, 52),
          .trophyNameWidth = 400};
}

CopaSliderMark* Mark(pw::GameObject* slider, int stars) {
  const float x = -MeterSlider / 2 + MeterSlider * stars / MeterMax;
  RectTransform* rt = Place(CreateUiObject("Mark" + std::to_string(stars), slider), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {10, 10});
  auto* m = rt->gameObject()->AddComponent<CopaSliderMark>();
  m->left = pw::Ref<Image>(Img("Left", rt->gameObject(), Sprites::Get("RoundedRectSmall"), CopaSliderMark::BelowColor, {6, 34}, {-5, 0}));
  m->right = pw::Ref<Image>(Img("Right", rt->gameObject(), Sprites::Get("RoundedRectSmall"), CopaSliderMark::BelowColor, {6, 34}, {5, 0}));
  m->star = pw::Ref<Image>(Img("Star", rt->gameObject(), StarOn(), Color(1, 1, 1, 0.5f), {40, 40}, {0, -42}));
  m->starNum = pw::Ref<Text>(Label("Num", rt->gameObject(), std::to_string(stars), 26, Color(1, 1, 1, 0.5f), {60, 32}, {0, -72}));
  m->starNum->SetFontStyle(FontStyle::Bold);
  m->psStars = [](pw::GameObject* parent) -> pw::GameObject* {
    pw::GameObject* b = MapArt::StarBurstTemplate()(parent);
    for (auto* ps : b->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->playOnAwake = false;
    return b;
  };
  return m;
}

CopaFinalNode2* Meter(CopaUI* s, pw::GameObject* parent, Vector2 pos) {
  RectTransform* h = Place(CreateUiObject("MeterHolder", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {10, 10});
  auto* n = NodeObject<CopaFinalNode2>("Meter", h, {470, 470}, s);
  n->bg->SetSprite(Disc("zeri/meter", Deep, Color(1, 1, 1, 0.25f), 6));
  pw::GameObject* m = n->gameObject();
  // The count at the top.
  Img("StarIcon", m, StarOn(), Color::White(), {50, 50}, {-34, 168});
  n->stitokNum = pw::Ref<Text>(Label("StarCount", m, "0", 48, Color::White(), {90, 60}, {30, 168}));
  n->stitokNum->SetFontStyle(FontStyle::Bold);
  // The slider of 0 to 24 stars with its marks.
  Slider* slider = CreateSlider("Slider", m, {MeterSlider, 22});
  Place(slider->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {MeterSlider, 22});
  slider->SetRange(0, MeterMax);
  slider->SetInteractable(false);
  for (Image* i : slider->gameObject()->GetComponentsInChildren<Image>(true)) i->raycastTarget = false;
  if (RectTransform* fill = slider->fillRect.Get())
    if (auto* img = fill->GetComponent<Image>()) img->SetColor(CopaSliderMark::ReachedColor);
  if (RectTransform* handle = slider->handleRect.Get()) handle->gameObject()->SetActive(false);
  n->slider = pw::Ref<Slider>(slider);
  n->mark8 = pw::Ref<CopaSliderMark>(Mark(slider->gameObject(), 8));
  n->mark16 = pw::Ref<CopaSliderMark>(Mark(slider->gameObject(), 16));
  n->mark24 = pw::Ref<CopaSliderMark>(Mark(slider->gameObject(), 24));
  // The three displays under the slider.
  n->logo = pw::Ref<Image>(Img("Logo", m, Emblem(), Color::White(), {190, 190}, {0, -70}));
  RectTransform* nq = Place(CreateUiObject("NotQualified", m), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {400, 220});
  n->notqualified = pw::Ref<pw::GameObject>(nq->gameObject());
  Image* lock = Img("Lock", nq->gameObject(), MenuArt::Icon("lock"), Color(1, 1, 1, 0.8f), {64, 64}, {0, 50});
  n->notQualifiedIcon = pw::Ref<RectTransform>(lock->rectTransform());
  RectTransform* nqText = Place(CreateUiObject("Texts", nq->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {380, 100});
  n->notQualifiedText = pw::Ref<RectTransform>(nqText);
  n->qualifyInfoPrefix = pw::Ref<Text>(Label("Prefix", nqText->gameObject(), "", 32, Color::White(), {370, 44}, {0, 22}));
  n->qualifyInfoAffix = pw::Ref<Text>(Label("Affix", nqText->gameObject(), "", 26, Color(1, 1, 1, 0.85f), {370, 40}, {0, -20}));
  n->qualifyInfoPrefix->SetBestFit(true, 16, 32);
  n->qualifyInfoAffix->SetBestFit(true, 14, 26);
  RectTransform* nf = Place(CreateUiObject("NotFinished", m), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {400, 220});
  n->notfinished = pw::Ref<pw::GameObject>(nf->gameObject());
  Image* nfIcon = Img("Stars", nf->gameObject(), StarOn(), Color::White(), {110, 110}, {0, 30});
  n->notFinishedIcon = pw::Ref<RectTransform>(nfIcon->rectTransform());
  Text* nfText = Localized("Finish", nf->gameObject(), "copa_qualify_finish", 32, Color::White(), {370, 50}, {0, -60});
  nfText->SetBestFit(true, 16, 32);
  n->notFinishedText = pw::Ref<RectTransform>(nfText->rectTransform());
  nf->gameObject()->SetActive(false);
  // The hint animations of a tap ("tapPhase", "tapStars").
  auto* anim = m->AddComponent<pw::Animator>();
  anim->LoadController("Animations/CopaMeter");
  return n;
}

CopaMatchNode* MatchNode(CopaUI* s, RectTransform* content, int level, Vector2 pos) {
  RectTransform* h = Holder("Match" + std::to_string(level), content, pos);
  const Vector2 size{300, 190};
  auto* n = NodeObject<CopaMatchNode>("MatchNode", h, size, s);
  n->inactiveBg = Card("zeri/match/locked", Color::FromBytes(4, 30, 34), Color(1, 1, 1, 0.3f));
  n->activeBg = Card("zeri/match/open", Pitch, Accent);
  n->completedBg = Card("zeri/match/done", Pitch, Gold);
  n->bg->SetSprite(n->inactiveBg);
  n->bg->SetType(Image::Type::Sliced);
  n->matchName = pw::Ref<Text>(Label("Name", n->gameObject(), "", 30, Color::White(), {280, 40}, {0, 64}));
  n->matchName->SetBestFit(true, 14, 30);
  n->homeTeam = pw::Ref<Image>(Img("Home", n->gameObject(), nullptr, Color::White(), {84, 56}, {-92, -6}));
  n->awayTeam = pw::Ref<Image>(Img("Away", n->gameObject(), nullptr, Color::White(), {84, 56}, {92, -6}));
  n->homeTeam->gameObject()->SetActive(false);
  n->awayTeam->gameObject()->SetActive(false);
  n->matchResult = pw::Ref<Text>(Label("Result", n->gameObject(), "", 40, Color::White(), {110, 56}, {0, -6}));
  n->matchResult->SetFontStyle(FontStyle::Bold);
  n->matchResult->gameObject()->SetActive(false);
  n->inactiveIcon = MenuArt::Icon("lock");
  n->activeIcon = MenuArt::Icon("ball");
  n->icon = pw::Ref<Image>(Img("Icon", n->gameObject(), n->inactiveIcon, Color(1, 1, 1, 0.5f), {48, 48}, {0, -6}));
  n->icon->transform().SetLocalScale({0.8f, 0.8f, 1});
  Image* check = Img("Done", n->gameObject(), MenuArt::Icon("check"), Gold, {52, 52}, {126, -78});
  n->done = pw::Ref<pw::GameObject>(check->gameObject());
  check->gameObject()->SetActive(false);
  auto grey = UiMaterial::Grayscale();
  grey->SetFloat("_GrayscaleAmount", 1.0f);
  n->greyscaleMat = grey;
  n->transform().SetLocalScale({0.7f, 0.7f, 1});
  return n;
}

CopaInfo* Panel(CopaUI* s) {
  pw::Ref<CopaUI> self(s);
  CopaInfo* info = MapScene::Panel<CopaInfo>(
      "CopaInfo", s, [self] { if (self) self->PlayClicked(); }, [self] { if (self) self->CloseDetailWindow(); });
  info->Hide();
  return info;
}

void Build() {
  Framed f = Frame({.canvas = "ModeScreen_Zeri",
                    .prefix = "zeri",
                    .skyTop = Color::FromBytes(24, 120, 98),
                    .skyBottom = Color::FromBytes(4, 34, 36),
                    // Hills and palms.
                    .stripName = "Hills",
                    .strip = Hills(),
                    .stripWidth = 3700,
                    .stripHeight = 240,
                    .stripAlpha = 0.7f,
                    .contentWidth = ContentWidth});
  auto* s = f.root->AddComponent<CopaUI>();
  Wire(s, f, 340);
  pw::GameObject* root = f.root;
  RectTransform* content = f.content;
  const NodeLook look = Look();
  // The two parts' headings; the first stays clear of the team pick's panel on the right while
  // the map rests at its start.
  Localized("QualifyTitle", content->gameObject(), "copa_stage_qualify", 44, Color(1, 1, 1, 0.8f), {700, 60}, {0, 0})
      ->rectTransform()->SetAnchoredPosition({800 - ContentWidth / 2, 320});
  Localized("CupTitle", content->gameObject(), "copa_stage_tournament", 44, Color(1, 1, 1, 0.8f), {700, 60}, {0, 0})
      ->rectTransform()->SetAnchoredPosition({4900 - ContentWidth / 2, 320});
  // The path: the team pick, eight practices in a gentle wave, the meter's anchor at its end.
  s->_allNodes.emplace_back(TeamNode<CopaTeamNode>(s, content, {260, -40}, look, 130));
  for (int i = 0; i < 8; ++i)
    s->_allNodes.emplace_back(PracticeNode<CopaNode>(s, content, PracticeLevels[i], {600.0f + 330 * i, i % 2 ? -150.0f : 110.0f}, look));
  RectTransform* anchor = Place(CreateUiObject("MeterAnchor", content->gameObject()), {0, 0.5f}, {0.5f, 0.5f}, {3370, 0}, {10, 10});
  // The competition: three group matches, the three knock-out rounds, the trophy.
  for (int i = 0; i < 6; ++i) {
    const float x = 3900.0f + 360 * i + (i >= 3 ? 120 : 0);
    s->_matchNodes.emplace_back(MatchNode(s, content, 11 + i, {x, i % 2 ? -130.0f : 90.0f}));
  }
  s->_matchNodes.emplace_back(TrophyNode<CopaTrophyNode>(s, content, {6200, -10}, look));
  // The pinned meter over the map, the gradient behind it and its reference point.
  RectTransform* pinned = Place(CreateUiObject("PinnedMeter", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  SpritePtr fadeSprite = Cached("zeri/fade", [] {
    // Clear on the left, dark on the right.
    MapPaint fade(64, 8);
    for (int x = 0; x < 64; ++x) fade.Rect(static_cast<float>(x), 0, x + 1.0f, 8, Color(0, 0.05f, 0.05f, x / 63.0f));
    return fade.ToSprite("zeri/fade");
  });
  Image* gradient = CreateImage("MeterGradient", pinned->gameObject(), fadeSprite, Color(1, 1, 1, 0), {900, 1080});
  Place(gradient->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 0}, {900, 1080});
  gradient->raycastTarget = false;
  RectTransform* ref = Place(CreateUiObject("MeterReference", pinned->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {680, 0}, {10, 10});
  CopaFinalNode2* meter = Meter(s, pinned->gameObject(), {680, 0});
  s->_allNodes.emplace_back(meter);
  s->qualifyFinalNodeAnchor = pw::Ref<RectTransform>(anchor);
  s->qualifyFinalNodeRef = pw::Ref<RectTransform>(ref);
  s->qualifyBgGradient = pw::Ref<Image>(gradient);
  s->levelInfo = pw::Ref<CopaInfo>(Panel(s));
  // The four selection frames: practice, match, team pick, trophy (they pulse at 1.5 times).
  Finish(s, f,
         {{RingSprite(), {200, 200}},
          {Card("zeri/frame/match", Color(0, 0, 0, 0), Color::White()), {215, 140}, true},
          {RingSprite(), {180, 180}},
          {RingSprite(), {220, 220}}});
}
}  // namespace

void RegisterZeriMapScene(pw::SceneSystem& scenes) {
  scenes.Register(Core::SubSceneCareerCopa, "Mode_Zeri", [](pw::Scene&) { Build(); });
}
