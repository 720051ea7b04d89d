/*
 * Builds the overlay windows in code: first the canvas and its children, then the references
 * through which the window component reaches them, and last the clips. Control runs in a loop: a
 * window fires a trigger, the clip animates children found by object name, and the clip's events
 * call the window back by name. Renaming a child such as "Badge" or "Reward" therefore means
 * changing the tracks that use it. The achievement banner differs: it has no backdrop, no clips
 * and no Hide call at the end.
 */
#include "game/ui/screens/OverlayPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModelView.h"
#include "engine/ui/UiParticles.h"
#include "game/match/Effects.h"
#include "game/services/Vud.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/screens/CupFinished.h"
#include "game/ui/screens/DivisionUp.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/screens/OverlayClips.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/shell/MainMenu.h"

namespace {
using namespace pw::ui;
using OverlayClips::AtEnd;
using OverlayClips::Clip;
using OverlayClips::Track;

// Higher orders draw on top: the banner at 450 covers the overlays at 300, and both cover the cup
// window, which uses 50.
constexpr int OverlayOrder = 300, PopupOrder = 450;
const pw::Color Navy = pw::Color::FromBytes(8, 18, 52, 250), Gold = pw::Color::FromBytes(255, 214, 80);

// An empty path drives the CanvasGroup on the animator's own object and so fades the whole window;
// a named child fades through its own alpha. The defaults fade in, and hide clips pass 1, 0 to
// fade out.
Track Fade(std::string path, float t0, float t1, float from = 0, float to = 1) {
  return {std::move(path), path.empty() ? "groupAlpha" : "alpha", {{t0, from}, {t1, to}}};
}
// Keys are {seconds, factor}. Two zero keys in a row hold a part invisible: {0, 0}, {1.2, 0},
// {1.5, 1.1} keeps it at nothing until 1.2 s, then grows it.
Track Scale(std::string path, std::vector<OverlayClips::Key> keys) { return {std::move(path), "scale", std::move(keys)}; }

// The window's canvas: a dimmed backdrop under everything else.
template <class W>
W* Window(const std::string& name, int order, pw::Color dim = Navy) {
  Canvas* canvas = CreateCanvas(name, order);
  pw::GameObject* root = canvas->gameObject();
  // Fade("") animates this group, so without it the window could not fade as a whole.
  root->AddComponent<CanvasGroup>();
  // Created first so that later siblings draw over it. The zero size is replaced below by anchors
  // at the canvas corners, which make it cover any resolution.
  Image* bg = CreateImage("Dim", root, Sprites::White(), dim, {0, 0});
  bg->rectTransform()->SetAnchors({0, 0}, {1, 1});
  bg->rectTransform()->SetSizeDelta({0, 0});
  // The animator is attached later by the builder, so an Awake that runs here finds none;
  // OverlayWindow::SetTrigger looks it up again for that reason.
  W* w = root->AddComponent<W>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  return w;
}

// Positions are offsets from the parent's centre with y upwards: y 215 on a 720-high canvas puts
// the label's centre 145 below the top edge.
Text* Label(const std::string& name, pw::GameObject* parent, const std::string& text, int size, pw::Vector2 pos,
            pw::Vector2 box, pw::Color c = pw::Color::White(), TextAnchor a = TextAnchor::MiddleCenter) {
  Text* t = CreateText(name, parent, text, size, c, box);
  Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box);
  t->SetAlignment(a);
  return t;
}

// Centred like Label. The sprite may be null for an image whose picture is chosen later, such as
// the badge or the reward icon.
Image* Picture(const std::string& name, pw::GameObject* parent, SpritePtr s, pw::Vector2 pos, pw::Vector2 size,
               pw::Color c = pw::Color::White()) {
  Image* i = CreateImage(name, parent, std::move(s), c, size);
  Place(i->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  return i;
}

template <class F>
Button* ActionButton(const std::string& name, pw::GameObject* parent, const std::string& label, pw::Vector2 pos, F onClick) {
  Button* b = CreateButton(name, parent, label, {280, 72}, pw::Color::FromBytes(0, 150, 90));
  Place(b->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {280, 72});
  // The subscription is handed to a component on the button's own object, which ties the handler
  // to the button rather than to the builder's scope.
  b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe(onClick));
  return b;
}

// A looping system emits 40 particles a second and ignores `count`; otherwise `count` particles
// leave at once at time 0. With lifetimes of 0.6 to 1.4 s, a loop settles at about 40 alive.
pw::ParticleSystem* Burst(const std::string& name, pw::GameObject* parent, pw::Vector2 pos, int count, bool loop = false) {
  RectTransform* rt = Place(CreateUiObject(name, parent), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {10, 10});
  auto* ps = rt->gameObject()->AddComponent<pw::ParticleSystem>();
  // Nothing is emitted until Play is called, so building a window in advance shows no particles.
  ps->playOnAwake = false;
  ps->rateOverTime = loop ? 40.0f : 0.0f;
  if (!loop) ps->bursts = {{0.0f, count}};
  ps->looping = loop;
  ps->duration = loop ? 5.0f : 1.0f;
  ps->startLifetime = {0.6f, 1.4f};
  ps->startSpeed = {2.0f, 5.0f};
  ps->startSize = {0.08f, 0.18f};
  ps->startColor = Gold;
  ps->startColorMax = pw::Color::FromBytes(120, 220, 255);
  // Matches the clips, which also run on unscaled time; otherwise the particles would freeze while
  // play is paused.
  rt->gameObject()->AddComponent<UiParticles>()->unscaledTime = true;
  return ps;
}

// The shared clips of the badge overlays: the show clip turns the badge, the hide clip fades out.
std::vector<Clip> BadgeClips(const char* showTrigger, const char* hideTrigger, const char* panel) {
  const float show = 2.0f, hide = 0.35f;
  // The std::string makes this a comparison of text, not of pointers. "show" gives state "Show"
  // and any other trigger gives "ShowCycle", so two sets from this function can share one
  // controller without a name clash. The sprite swap at 0.95 s falls on the badge's 1.25 peak; the
  // panel follows from 1.2 s and the button from 1.6 s.
  Clip in{showTrigger == std::string("show") ? "Show" : "ShowCycle", showTrigger, show,
          {Fade("", 0, 0.3f), Scale("Badge", {{0, 0.4f}, {0.45f, 1.15f}, {0.7f, 1.0f}, {0.95f, 1.25f}, {1.2f, 1.0f}}),
           Scale(panel, {{0, 0}, {1.2f, 0}, {1.5f, 1.1f}, {1.65f, 1.0f}}), Scale("Continue", {{0, 0}, {1.6f, 0}, {1.9f, 1}})},
          {{0.5f, "EventArrowSound"}, {0.9f, "EventParticles"}, {0.95f, "EventSpriteSwap"}},
          ""};
  // HideEventOut fires at 0.33 s, just before the state gives way to Idle at 0.35 s.
  Clip out{hideTrigger == std::string("hide") ? "Hide" : "HideCycle", hideTrigger, hide, {Fade("", 0, hide, 1, 0)},
           {AtEnd(hide, "HideEventOut")}, "Idle"};
  // The show clip must stay first: BuildDivisionUp edits it by index.
  return {in, out};
}
}  // namespace

namespace OverlayPrefabs {

// The badge, the reward icon and the reward texts are built empty, for LevelUp to fill through its
// references.
LevelUp* BuildLevelUp() {
  auto* w = Window<LevelUp>("LevelUp", OverlayOrder);
  pw::GameObject* root = w->gameObject();
  Label("Title", root, Vud::Get("levelup_title"), 56, {0, 215}, {900, 80}, Gold);
  Picture("Glow", root, OverlayArt::Sprite("glow/soft"), {0, 45}, {340, 340}, pw::Color(1, 0.85f, 0.3f, 0.6f));
  Image* shield = Picture("Badge", root, nullptr, {0, 45}, {170, 196});
  w->levelSprite = pw::Ref<Image>(shield);
  // Placed on the badge's centre; the show clip sets it off at 0.9 s through EventParticles.
  w->particle = pw::Ref<pw::ParticleSystem>(Burst("Particles", root, {0, 45}, 60));
  // The show clip scales this panel by name, and the circle, icon and texts go with it as its
  // children.
  RectTransform* panel = Place(CreateUiObject("Reward", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, {640, 150});
  Image* plate = Picture("Plate", panel->gameObject(), Sprites::Get("RoundedRect"), {0, 0}, {640, 150}, pw::Color(1, 1, 1, 0.08f));
  (void)plate;
  w->circleGlow = pw::Ref<Image>(Picture("CircleGlow", panel->gameObject(), OverlayArt::Sprite("glow/soft"), {-230, 0}, {170, 170},
                                         pw::Color(1, 0.85f, 0.3f, 0.35f)));
  w->circle = pw::Ref<Image>(Picture("Circle", panel->gameObject(), Sprites::Get("Ring"), {-230, 0}, {124, 124}, Gold));
  w->icon = pw::Ref<Image>(Picture("Icon", panel->gameObject(), nullptr, {-230, 0}, {96, 96}));
  w->rewardTitle = pw::Ref<Text>(Label("RewardTitle", panel->gameObject(), "", 28, {60, 40}, {420, 40}, Gold, TextAnchor::MiddleLeft));
  Text* body = Label("RewardText", panel->gameObject(), "", 26, {60, -20}, {420, 80}, pw::Color::White(), TextAnchor::UpperLeft);
  body->SetWrap(true);
  w->rewardText = pw::Ref<Text>(body);
  w->rewardObj = pw::Ref<pw::GameObject>(panel->gameObject());
  // The handler holds a Ref and tests it before use, so a click that arrives after the window is
  // gone does nothing.
  pw::Ref<LevelUp> self(w);
  ActionButton("Continue", root, Vud::Get("label_continue"), {0, -285}, [self] {
    if (self) self->TriggerHide();
  });
  // Attached to the root because the track paths start there; "Reward" must match the name of the
  // panel above.
  OverlayClips::Attach(root, BadgeClips("show", "hide", "Reward"));
  // Hidden last, once the references and the animator are in place.
  w->Hide();
  return w;
}

// One window serves two occasions, a promotion and a new cycle, each with its own panel and its
// own pair of triggers.
DivisionUp* BuildDivisionUp() {
  auto* w = Window<DivisionUp>("DivisionUp", OverlayOrder);
  pw::GameObject* root = w->gameObject();
  // The index is the division number, so the order matters: entry 0 is "division/0" and entry 4 is
  // "division/4".
  for (int d = 0; d <= 4; ++d) w->divisionSprites.push_back(OverlayArt::Sprite("division/" + std::to_string(d)));
  // The title and emblem are children of the badge so that they scale as one. The title's y of 180
  // adds to the badge's 90 and lands 270 above the centre.
  RectTransform* logo = Place(CreateUiObject("Badge", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {220, 220});
  Label("Title", logo->gameObject(), Vud::Get("division_up_title"), 52, {0, 180}, {900, 70}, Gold);
  w->divisionSprite = pw::Ref<Image>(Picture("Emblem", logo->gameObject(), nullptr, {0, 0}, {220, 220}));
  w->divisionLogoObj = pw::Ref<pw::GameObject>(logo->gameObject());
  w->particle = pw::Ref<pw::ParticleSystem>(Burst("Particles", root, {0, 90}, 60));
  RectTransform* names = Place(CreateUiObject("Names", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {900, 60});
  w->divisionNameOld = pw::Ref<Text>(Label("Old", names->gameObject(), "", 30, {-220, 0}, {380, 50}, pw::Color(1, 1, 1, 0.6f)));
  Label("Arrow", names->gameObject(), "\u2192", 34, {0, 0}, {60, 50}, Gold);
  w->divisionNameNew = pw::Ref<Text>(Label("New", names->gameObject(), "", 34, {220, 0}, {380, 50}, Gold));
  w->divisionTextsObj = pw::Ref<pw::GameObject>(names->gameObject());
  // Covers the same area as the badge: it spans y -40 to 160, the badge -20 to 200. Both start
  // active, and the window holds a reference to each.
  RectTransform* cycle = Place(CreateUiObject("NewCycle", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 200});
  Picture("Clock", cycle->gameObject(), Sprites::Get("Ring"), {0, 40}, {140, 140}, Gold);
  Label("CycleTitle", cycle->gameObject(), Vud::Get("challenge_new_cycle"), 44, {0, -70}, {900, 60});
  w->newCycleObj = pw::Ref<pw::GameObject>(cycle->gameObject());
  w->doubleRewardsText = pw::Ref<Text>(Label("DoubleRewards", root, "", 30, {0, -160}, {900, 50}));
  pw::Ref<DivisionUp> self(w);
  ActionButton("Continue", root, Vud::Get("label_continue"), {0, -270}, [self] {
    if (self) self->TriggerHide();
  });
  std::vector<Clip> clips = BadgeClips("show", "hide", "Names");
  std::vector<Clip> cycleClips = BadgeClips("showCycle", "hideCycle", "NewCycle");
  // Entry 0 is the show clip. Without its events a new cycle plays no badge sounds or particles
  // and swaps no emblem; the hide clip keeps HideEventOut, so both occasions end the same way.
  cycleClips[0].events.clear();
  clips.insert(clips.end(), cycleClips.begin(), cycleClips.end());
  OverlayClips::Attach(root, clips);
  w->Hide();
  return w;
}

// Runs in three steps: "show" brings in the trophy and ends on the tap hint, "tap" trades the hint
// for the Continue button, and "hide" fades everything out.
RewardScreen* BuildRewardScreen() {
  auto* w = Window<RewardScreen>("RewardScreen", OverlayOrder, pw::Color::FromBytes(6, 12, 40, 250));
  pw::GameObject* root = w->gameObject();
  Image* glow = Picture("FullGlow", root, OverlayArt::Sprite("glow/soft"), {0, 40}, {640, 640}, pw::Color(0, 1, 1, 0.5f));
  w->fullGlow = pw::Ref<Image>(glow);
  Image* pedestal = Picture("Pedestal", root, Sprites::Get("RoundedRect"), {0, -175}, {360, 36}, pw::Color(0, 1, 1, 1));
  w->images.push_back(pw::Ref<Image>(pedestal));
  // The trophy: a procedural cup on its own layer, drawn by a camera of the model view.
  RectTransform* view = Place(CreateUiObject("TrophyView", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {420, 420});
  auto* modelView = view->gameObject()->AddComponent<UiModelView>();
  pw::GameObject* model = pw::GameObject::Create("Trophy");
  // A world object, not a child of the canvas; the distance keeps it clear of whatever stands near
  // the origin.
  model->transform().SetPosition({0, -1000, 0});
  // Taken from the view rather than written as a number, so that the model and the view that draws
  // it agree on the layer.
  model->SetLayer(modelView->layer);
  auto* renderer = model->AddComponent<pw::MeshRenderer>();
  auto* spin = model->AddComponent<Effects>();
  spin->rotationSpeedY = 90.0f;
  modelView->target = pw::Ref<pw::GameObject>(model);
  pw::GameObject* sun = pw::GameObject::Create("TrophyLight");
  sun->transform().SetRotation(pw::Quat::Euler(40, -30, 0));
  sun->AddComponent<pw::Light>()->intensity = 1.1f;
  // From about 5.2 units away, a 32 degree angle takes in roughly 3 units, which limits how large
  // a cup fits in the square view.
  modelView->cameraOffset = {0, 1.1f, -5.2f};
  modelView->fieldOfView = 32.0f;
  w->modelView = pw::Ref<UiModelView>(modelView);
  w->trophyTransform = pw::Ref<pw::GameObject>(model);
  w->trophyMeshRenderer = pw::Ref<pw::MeshRenderer>(renderer);
  w->trophyEffects = pw::Ref<Effects>(spin);
  w->baseTrophyScale = 1.0f;
  // Loops, so the count of 0 has no effect.
  w->particles = pw::Ref<pw::ParticleSystem>(Burst("Confetti", root, {0, 200}, 0, true));
  w->confetti = pw::Ref<pw::GameObject>(w->particles->gameObject());
  Text* name = Label("TrophyName", root, "", 40, {0, -225}, {900, 56});
  w->trophyName = pw::Ref<Text>(name);
  w->texts.push_back(pw::Ref<Text>(name));
  Label("TapHint", root, Vud::Get("reward_tap_hint"), 24, {0, -275}, {900, 40}, pw::Color(1, 1, 1, 0.7f));
  // Stands to the right of the trophy: it spans x 260 to 600, while the trophy view ends at 210.
  // Unlike the level-up panel of the same name, it is not touched by any clip here.
  RectTransform* panel = Place(CreateUiObject("Reward", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {430, 40}, {340, 420});
  Picture("Plate", panel->gameObject(), Sprites::Get("RoundedRect"), {0, 0}, {340, 420}, pw::Color(1, 1, 1, 0.08f));
  w->rewardTitle = pw::Ref<Text>(Label("RewardTitle", panel->gameObject(), "", 28, {0, 175}, {300, 40}, Gold));
  w->rewardText = pw::Ref<Text>(Label("RewardText", panel->gameObject(), "", 24, {0, 135}, {300, 36}));
  w->rewardText2 = pw::Ref<Text>(Label("RewardText2", panel->gameObject(), "", 24, {0, -30}, {300, 280},
                                       pw::Color::White(), TextAnchor::UpperCenter));
  w->reward = pw::Ref<pw::GameObject>(panel->gameObject());
  pw::Ref<RewardScreen> self(w);
  Button* cont = ActionButton("Continue", root, Vud::Get("label_continue"), {0, -315}, [self] {
    if (self) self->TriggerHide();
  });
  // Starts at zero size and the show clip holds it there, so the button cannot be pressed until
  // the tap clip grows it.
  cont->transform().SetLocalScale({0, 0, 1});
  // The lengths also serve as times of last keys and of AtEnd events, so changing one moves those
  // along. With show at 2.2, ShowEventOut fires at 2.18 s; the other keys are fixed and must stay
  // below the length. Show and Tap have no `next` and hold their last frame until another trigger
  // arrives.
  const float show = 2.2f, tap = 0.8f, hide = 0.4f;
  OverlayClips::Attach(
      root, {{"Show", "show", show,
              {Fade("", 0, 0.3f), Scale("TrophyView", {{0, 0.2f}, {0.8f, 1.1f}, {1.1f, 1.0f}}),
               Scale("TrophyName", {{0, 0}, {1.0f, 0}, {1.3f, 1}}), Scale("Continue", {{0, 0}, {show, 0}}),
               Scale("TapHint", {{0, 0}, {1.6f, 0}, {1.9f, 1}})},
              {{0.6f, "TriggerPart2"}, {1.0f, "TriggerPart3"}, {1.05f, "FadeIn"}, AtEnd(show, "ShowEventOut")},
              ""},
             {"Tap", "tap", tap,
              {Scale("TrophyView", {{0, 1.0f}, {0.25f, 1.15f}, {0.5f, 1.0f}}), Scale("TapHint", {{0, 1}, {0.2f, 0}}),
               Scale("Continue", {{0, 0}, {0.4f, 0}, {0.7f, 1.1f}, {tap, 1}})},
              {},
              ""},
             {"Hide", "hide", hide, {Fade("", 0, hide, 1, 0)}, {{0.0f, "FadeOut"}, AtEnd(hide, "EventOut")}, "Idle"}});
  w->Hide();
  return w;
}

CupFinished* BuildCupFinished(MainMenu* hub) {
  // Drawn at 50, beneath the other overlays, so a level-up or reward window opened meanwhile
  // appears over it.
  auto* w = Window<CupFinished>("CupFinished", 50);
  w->mainMenu = pw::Ref<MainMenu>(hub);
  pw::GameObject* root = w->gameObject();
  w->fansSprites = {OverlayArt::Sprite("fans/0"), OverlayArt::Sprite("fans/1")};
  // The crowd is a band along the top; the plate sits below it, whole and lighter than the backdrop.
  Image* fans = Picture("Fans", root, w->fansSprites[0], {0, 0}, {1280, 270});
  // Replaces the centred placement from Picture: full canvas width, hung from the top edge by its
  // pivot. In the size delta, x 0 means as wide as the parent and y 270 is the height.
  fans->rectTransform()->SetAnchors({0, 1}, {1, 1});
  fans->rectTransform()->SetPivot({0.5f, 1});
  fans->rectTransform()->SetAnchoredPosition({0, 0});
  fans->rectTransform()->SetSizeDelta({0, 270});
  w->fansImg = pw::Ref<Image>(fans);
  // The crowd band ends at y 90 (360 - 270), and the frame below reaches up to 84 (-110 + 194), so
  // the two do not overlap.
  RectTransform* panel = Place(CreateUiObject("Panel", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {900, 420});
  // Drawn before the plate and 8 larger each way, which leaves a gold border 4 wide.
  Picture("Frame", panel->gameObject(), Sprites::Get("RoundedRect"), {0, 0}, {828, 388}, Gold);
  Picture("Plate", panel->gameObject(), Sprites::Get("RoundedRect"), {0, 0}, {820, 380}, pw::Color::FromBytes(20, 40, 100, 255));
  w->title = pw::Ref<Text>(Label("Title", panel->gameObject(), "", 44, {0, 142}, {780, 60}, Gold));
  w->mainText = pw::Ref<Text>(Label("MainText", panel->gameObject(), "", 34, {0, 82}, {780, 50}));
  w->finalPos = pw::Ref<Text>(Label("FinalPos", panel->gameObject(), "", 30, {0, 32}, {780, 44}, pw::Color(1, 1, 1, 0.8f)));
  // The number is right-aligned and the affix left-aligned, and their boxes meet at x 60 (-40 +
  // 100 and 170 - 110). The affix therefore stays next to the number whatever its digits.
  w->position = pw::Ref<Text>(Label("Position", panel->gameObject(), "", 60, {-40, -32}, {200, 80}, Gold, TextAnchor::MiddleRight));
  w->affix = pw::Ref<Text>(Label("Affix", panel->gameObject(), "", 30, {170, -35}, {220, 50}, pw::Color::White(), TextAnchor::MiddleLeft));
  pw::Ref<CupFinished> self(w);
  // A child of the panel, so it grows with it in the open clip and needs no track of its own.
  ActionButton("Continue", panel->gameObject(), Vud::Get("label_continue"), {0, -122}, [self] {
    if (self) self->ContinueClicked();
  });
  const float open = 0.6f, close = 0.35f;
  // The panel overshoots to 1.05 at 0.4 s and settles at 0.6 s. Closing fades the window and calls
  // CloseEvent at 0.33 s, before the return to Idle.
  OverlayClips::Attach(root, {{"Open", "open", open,
                               {Fade("", 0, 0.25f), Scale("Panel", {{0, 0.6f}, {0.4f, 1.05f}, {open, 1}})},
                               {},
                               ""},
                              {"Close", "close", close, {Fade("", 0, close, 1, 0)}, {AtEnd(close, "CloseEvent")}, "Idle"}});
  w->Hide();
  return w;
}

// Does not use Window, since a banner must not dim or cover the screen beneath it.
AchievementPopup* BuildAchievementPopup() {
  Canvas* canvas = CreateCanvas("AchievementPopup", PopupOrder);
  pw::GameObject* root = canvas->gameObject();
  // Anchored to the top edge and raised by its own height of 96, so it starts out of view above
  // the screen.
  RectTransform* banner = Place(CreateUiObject("Popup", root), {0.5f, 1}, {0.5f, 1}, {0, 96}, {640, 96});
  Image* plate = CreateImage("Plate", banner->gameObject(), Sprites::Get("RoundedRect"), pw::Color::FromBytes(14, 30, 80, 245),
                             {640, 96});
  // Stretched over the banner, so the plate follows the banner's size instead of the 640x96 given
  // above.
  plate->rectTransform()->SetAnchors({0, 0}, {1, 1});
  plate->rectTransform()->SetSizeDelta({0, 0});
  Image* icon = Picture("Icon", banner->gameObject(), nullptr, {-264, 0}, {76, 76});
  Text* desc = Label("Description", banner->gameObject(), "", 24, {-20, 0}, {380, 76}, pw::Color::White(), TextAnchor::MiddleLeft);
  desc->SetWrap(true);
  // A long description wraps and then shrinks from 24 down to 16 to stay inside its 380x76 box.
  desc->SetBestFit(true, 16, 24);
  Picture("Coin", banner->gameObject(), Sprites::Get("Circle"), {196, 0}, {30, 30}, Gold);
  Text* reward = Label("Reward", banner->gameObject(), "", 26, {246, 0}, {70, 40}, Gold, TextAnchor::MiddleLeft);
  // Overlaps the icon's lower right corner and is created after it, so it draws on top. The tick
  // is its child and is shown or hidden with it.
  Image* done = Picture("Done", banner->gameObject(), Sprites::Get("Circle"), {-230, -22}, {34, 34}, pw::Color::FromBytes(40, 200, 90));
  Label("Tick", done->gameObject(), "\u2713", 22, {0, 0}, {34, 34});
  auto* popup = root->AddComponent<AchievementPopup>();
  popup->canvas = pw::Ref<Canvas>(canvas);
  popup->raycaster = pw::Ref<pw::Component>(root->GetComponent<GraphicRaycaster>());
  popup->popupTr = pw::Ref<RectTransform>(banner);
  popup->icon = pw::Ref<Image>(icon);
  popup->description = pw::Ref<Text>(desc);
  popup->reward = pw::Ref<Text>(reward);
  popup->doneTr = pw::Ref<pw::GameObject>(done->gameObject());
  return popup;
}

}  // namespace OverlayPrefabs
