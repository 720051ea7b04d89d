/*
 * Builds the practice kit's objects in code: zones, dummies, coins, gates and targets for the
 * pitch, and bubbles, banners and bars for the screen. Each function creates the objects, adds the
 * components, links them through the main component's fields and returns that component or the
 * object. Larger pieces are built on smaller ones, as DummyZone, PatrolDummy and CoinZone are on
 * Zone. Screen pieces have a canvas each, and the ones shown on demand are hidden before they are
 * returned. Bursts are made idle, to be played by whoever holds them.
 */
#include "game/practice/PracticePrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "game/practice/Bublinka.h"
#include "game/practice/ChallengeBar.h"
#include "game/practice/Coin.h"
#include "game/practice/Gate.h"
#include "game/practice/PracticeArt.h"
#include "game/practice/PratciseBlock.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseScoreText.h"
#include "game/practice/PratciseTapToContinue.h"
#include "game/practice/Target.h"
#include "game/services/Vud.h"

using pw::Color;
using pw::GameObject;
using pw::Vector2;
using pw::Vector3;
namespace ui = pw::ui;

namespace {

// With a null parent the object stands on its own, and localPos is then its place in the world.
GameObject* Child(const std::string& name, GameObject* parent, Vector3 localPos = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(localPos);
  return go;
}

// Turned 90 degrees about x to lie on the ground. The small y lifts it off the surface below, and
// order settles which of several flat sprites is drawn on top.
pw::SpriteRenderer* FlatSprite(const std::string& name, GameObject* parent, std::shared_ptr<pw::Texture> tex, float y,
                               int order) {
  GameObject* go = Child(name, parent, {0, y, 0});
  go->transform().SetLocalEulerAngles({90, 0, 0});
  auto* s = go->AddComponent<pw::SpriteRenderer>();
  s->sprite = std::move(tex);
  s->sortingOrder = order;
  return s;
}

std::shared_ptr<pw::Material> Lit(Color c) { return pw::Material::Create(pw::ShaderKind::Lit, c); }

// One puff of count particles at time 0, with speeds between half of speed and the whole of it.
// Nothing plays until told to, and the particles stay behind in the world when the parent moves.
pw::ParticleSystem* Burst(const std::string& name, GameObject* parent, Color a, Color b, int count, float speed) {
  auto* ps = Child(name, parent)->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, count}};
  ps->startLifetime = {0.5f, 0.9f};
  ps->startSpeed = {speed * 0.5f, speed};
  ps->startSize = {0.15f, 0.35f};
  ps->startColor = a;
  ps->startColorMax = b;
  ps->gravityModifier = 0.6f;
  ps->shape = pw::ParticleShape::Hemisphere;
  ps->shapeRadius = 0.4f;
  ps->simulationSpace = pw::SimulationSpace::World;
  ps->colorOverLifetimeEnabled = false;
  ps->sizeOverLifetimeEnabled = true;
  ps->sizeAtEnd = 0.2f;
  ps->SetMaterial(pw::Material::Create(pw::ShaderKind::Additive));
  return ps;
}

pw::TextMesh* Label(GameObject* parent, const std::string& text, Vector3 localPos, float charSize, bool flat) {
  GameObject* go = Child("Label", parent, localPos);
  if (flat) go->transform().SetLocalEulerAngles({90, 0, 0});
  auto* t = go->AddComponent<pw::TextMesh>();
  t->SetText(text);
  t->SetBold(true);
  t->SetCharacterSize(charSize);
  return t;
}

// The dummy's shape: body, head and base, tinted per vertex.
std::shared_ptr<pw::Mesh> DummyShape(Color c) {
  // The colours go into the vertices, so one white material serves both the body and its darker
  // base; a tinted material would tint them a second time.
  auto m = std::make_shared<pw::Mesh>();
  m->name = "Dummy";
  Color dark{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
  m->Append(*pw::Mesh::Capsule(0.35f, 1.7f), glm::translate(pw::Matrix4(1), {0, 0, 0}), &c);
  m->Append(*pw::Mesh::Sphere(0.24f), glm::translate(pw::Matrix4(1), {0, 1.1f, 0}), &c);
  m->Append(*pw::Mesh::Cylinder(0.45f, 0.12f), glm::translate(pw::Matrix4(1), {0, -0.85f, 0}), &dark);
  m->Changed();
  return m;
}

}  // namespace

namespace PracticePrefabs {

pw::ParticleSystem* ZoneBurst(GameObject* parent) {
  return Burst("ZoneBurst", parent, Color(0.3f, 1, 0.4f, 1), Color(1, 1, 0.5f, 1), 40, 6);
}

pw::ParticleSystem* Konfetti(const std::string& name, GameObject* parent, Vector3 localPos) {
  auto* ps = Child(name, parent)->AddComponent<pw::ParticleSystem>();
  ps->transform().SetLocalPosition(localPos);
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 1.5f;
  // The steady stream adds about 90 pieces over 1.5 seconds to the 80 of the opening burst.
  ps->rateOverTime = 60;
  ps->bursts = {{0.0f, 80}};
  ps->startLifetime = {3.0f, 4.5f};
  ps->startSpeed = {0.5f, 2.0f};
  ps->startSize = {0.08f, 0.16f};
  ps->startRotation = {0.0f, 360.0f};
  ps->startColor = Color::FromBytes(255, 60, 90);
  ps->startColorMax = Color::FromBytes(60, 200, 255);
  ps->gravityModifier = 0.5f;
  ps->shape = pw::ParticleShape::Box;
  ps->shapeBox = {9.0f, 0.5f, 2.0f};
  // Pieces move along with their object here, unlike those of Burst.
  ps->simulationSpace = pw::SimulationSpace::Local;
  // Flat paper pieces are seen from either side.
  auto paper = pw::Material::Create(pw::ShaderKind::Unlit);
  // Without this a turning piece would vanish whenever its back faces the camera.
  paper->doubleSided = true;
  ps->SetMaterial(paper);
  return ps;
}

pw::ParticleSystem* CelebrationParticles(pw::Transform* parent) {
  // A null parent is allowed and leaves the burst without one.
  return Burst("CelebrationParticles", parent ? parent->gameObject() : nullptr, Color(1, 0.85f, 0.2f, 1),
               Color(0.3f, 1, 0.5f, 1), 60, 7);
}

pw::ParticleSystem* DummyHitBurst(GameObject* parent) {
  return Burst("DummyHitBurst", parent, Color(1, 0.9f, 0.2f, 1), Color(1, 0.3f, 0.1f, 1), 25, 4);
}

// The common base of the zones: a trigger box, two flat sprites, an optional label and a burst.
// The y of size is the depth along z, and tag goes into intData, where the station code reads it.
PratciseCheckpoint* Zone(const std::string& name, GameObject* parent, Vector3 localPos, Vector2 size, CheckpointType kind,
                         int tag, const std::string& label) {
  GameObject* go = Child(name, parent, localPos);
  auto* box = go->AddComponent<pw::BoxCollider>();
  box->SetIsTrigger(true);
  // A box 2.5 high about a centre of 1.3 starts 0.05 above the zone's origin.
  box->SetCenter({0, 1.3f, 0});  // clear of the pitch underneath
  auto* z = go->AddComponent<PratciseCheckpoint>();
  z->trigger = box;
  z->checkpointType = kind;
  z->intData = tag;
  // Fill and outline lie 0.01 apart in height, so they don't flicker against each other; the label
  // lies higher still.
  z->fill = FlatSprite("Fill", go, PracticeArt::ZoneFill(), 0.02f, 0);
  z->outline = FlatSprite("Outline", go, PracticeArt::ZoneOutline(), 0.03f, 0);
  // The shorter side sets the letter size: a zone of 4 by 3 gets 0.36. With an empty label the
  // text field is left unset.
  if (!label.empty()) z->text = Label(go, label, {0, 0.05f, 0}, std::min(size.x, size.y) * 0.12f, true);
  z->ps = ZoneBurst(go);
  // Size, alpha and colours come after the parts are linked, since they are applied through the
  // zone that holds those parts.
  z->SetSize(size.x, 2.5f, size.y);
  z->SetAlpha(0.9f, 0.35f, 1.0f);
  z->WhiteColors();
  return z;
}

// Each call builds a new mesh: red for a hit dummy, yellow for a standing one.
std::shared_ptr<pw::Mesh> DummyMesh(bool hit) {
  return DummyShape(hit ? Color(0.85f, 0.12f, 0.1f, 1) : Color(1.0f, 0.82f, 0.1f, 1));
}

// Has a collider but no rigidbody of its own, and starts without a parent; DummyZone hands this
// function to its zone as the template.
GameObject* Dummy() {
  GameObject* go = GameObject::Create("Dummy");
  go->AddComponent<pw::MeshRenderer>(DummyMesh(false), Lit(Color::White()));
  auto* body = go->AddComponent<pw::CapsuleCollider>();
  body->SetRadius(0.35f);
  body->SetHeight(2.4f);
  return go;
}

PratciseCheckpoint* DummyZone(const std::string& name, GameObject* parent, Vector3 localPos, Vector2 size) {
  // The tag -1 is the same value that ObstacleDummies takes for a dummy not yet hit.
  PratciseCheckpoint* z = Zone(name, parent, localPos, size, CheckpointType::Panak, -1);
  // The dummies' bodies belong to this frozen body, so their contacts reach the zone.
  auto* rb = z->gameObject()->AddComponent<pw::Rigidbody>();
  rb->SetIsKinematic(true);
  // A function is stored and not an object, so each call yields a fresh dummy.
  z->panakTemplate = [] { return Dummy(); };
  z->panakParticles = DummyHitBurst(z->gameObject());
  return z;
}

// A dummy that carries its own zone as a child, so the two move together when ObstacleDummies
// shifts the parent. The body is kinematic because the station sets its position directly.
Target* PatrolDummy(const std::string& name, GameObject* parent, Vector3 localPos) {
  GameObject* go = Child(name, parent, localPos);
  go->AddComponent<pw::MeshRenderer>(DummyMesh(false), Lit(Color::White()));
  auto* rb = go->AddComponent<pw::Rigidbody>();
  rb->SetIsKinematic(true);
  auto* t = go->AddComponent<Target>();
  t->maxHeight = 0;  // carried by its station, never judged by itself
  // The offset matches ObstacleDummies::Height: with the dummy at 2.85 its zone lies at height 0.
  // Changing one without the other would lift the zone off the ground or sink it.
  PratciseCheckpoint* z = Zone(name + "Zone", go, {0, -2.85f, 0}, {1.6f, 1.6f}, CheckpointType::Panak, -1);
  // The zone only serves to notice hits here, so neither of its sprites is shown.
  z->SpritesActive(false, false);
  // The collider sits on the zone's object, not on the dummy's. Its centre at 2.85 cancels the
  // zone's offset and brings it back to the visible body.
  auto* body = z->gameObject()->AddComponent<pw::CapsuleCollider>();
  body->SetRadius(0.35f);
  body->SetHeight(2.4f);
  body->SetCenter({0, 2.85f, 0});
  z->panakParticles = DummyHitBurst(z->gameObject());
  return t;
}

PratciseCheckpoint* CoinZone(const std::string& name, GameObject* parent, Vector3 localPos) {
  PratciseCheckpoint* z = Zone(name, parent, localPos, {2.0f, 2.0f}, CheckpointType::Coin, 1);
  z->SetAlpha(0.6f, 0.2f, 1.0f);
  // Body and shadow hang under a holder of their own, so the coin can be animated without turning
  // the zone.
  GameObject* spin = Child("Coin", z->gameObject());
  auto* coin = spin->AddComponent<Coin>();
  GameObject* body = Child("Body", spin, {0, 0.75f, 0});
  // A cylinder's axis points up, so this tips it over and the coin stands on its rim. With the
  // centre at 0.75 and a radius of 0.45 the rim is 0.3 above the ground.
  body->transform().SetLocalEulerAngles({0, 0, 90});
  body->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(0.45f, 0.1f, 32), Lit(Color(1.0f, 0.8f, 0.12f)));
  coin->coinTr = body;
  pw::SpriteRenderer* shadow = FlatSprite("Shadow", spin, PracticeArt::PropShadow(), 0.04f, 1);
  shadow->size = {1.2f, 1.2f};
  coin->shadowTr = shadow->gameObject();
  return z;
}

// The same coin without a zone or collider, so it can't be collected by touch.
Coin* GhostCoin(GameObject* parent) {
  GameObject* spin = Child("GhostCoin", parent);
  auto* coin = spin->AddComponent<Coin>();
  GameObject* body = Child("Body", spin, {0, 0.75f, 0});
  body->transform().SetLocalEulerAngles({0, 0, 90});
  body->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(0.45f, 0.1f, 32),
                                       pw::Material::Create(pw::ShaderKind::Transparent, Color(0, 1, 1, 0)));
  coin->coinTr = body;
  pw::SpriteRenderer* shadow = FlatSprite("Shadow", spin, PracticeArt::PropShadow(), 0.04f, 1);
  shadow->size = {1.2f, 1.2f};
  coin->shadowTr = shadow->gameObject();
  return coin;
}

Gate* GateBar(const std::string& name, GameObject* parent, Vector3 localPos, float width) {
  GameObject* go = Child(name, parent, localPos);
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({width, 0.4f, 0.4f}), Lit(Color(0.95f, 0.95f, 0.95f)));
  for (int i = 0; i < 3; ++i) {
    // For a width of 6 the stripes are centred at -2, 0 and 2 and are 1 wide each. They are 0.02
    // thicker than the bar, so their faces stand out and don't flicker against it.
    GameObject* stripe = Child("Stripe", go, {(i - 1) * width / 3.0f, 0, 0});
    stripe->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({width / 6.0f, 0.42f, 0.42f}), Lit(Color(0.9f, 0.15f, 0.1f)));
  }
  auto* box = go->AddComponent<pw::BoxCollider>();
  box->SetSize({width, 0.4f, 0.4f});
  auto* rb = go->AddComponent<pw::Rigidbody>();
  // The bar doesn't fall by itself but remains a moving body with a mass of 50, which forces can
  // still push.
  rb->SetUseGravity(false);
  rb->SetMass(50);
  auto* g = go->AddComponent<Gate>();
  g->boxCollider = box;
  // The shadow has no parent, so it neither tilts with the bar nor goes away with it; shadowTr is
  // the gate's link to it.
  pw::SpriteRenderer* shadow = FlatSprite(name + "Shadow", nullptr, PracticeArt::PropShadow(), 0.05f, 1);
  shadow->size = {width, 1.0f};
  g->shadowTr = shadow->gameObject();
  return g;
}

namespace {
// The common base of loose targets. pos is in world space, box is the collider's full size, and
// mass makes the body answer to hits.
Target* BodyTarget(const std::string& name, Vector3 pos, std::shared_ptr<pw::Mesh> mesh, Color c, Vector3 box, float mass) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(pos);
  go->AddComponent<pw::MeshRenderer>(std::move(mesh), Lit(c));
  go->AddComponent<pw::BoxCollider>()->SetSize(box);
  go->AddComponent<pw::Rigidbody>()->SetMass(mass);
  auto* t = go->AddComponent<Target>();
  // Kept apart from the body, or it would tumble along with it. Its size follows the footprint: a
  // box 0.8 wide gets a shadow of 1.28.
  pw::SpriteRenderer* shadow = FlatSprite(name + "Shadow", nullptr, PracticeArt::PropShadow(), 0.05f, 1);
  shadow->size = {box.x * 1.6f, box.z * 1.6f};
  t->shadowTr = shadow->gameObject();
  return t;
}
}  // namespace

Target* Skittle(const std::string& name, Vector3 pos) {
  auto mesh = std::make_shared<pw::Mesh>();
  Color white = Color::White(), red{0.9f, 0.15f, 0.12f, 1};
  mesh->Append(*pw::Mesh::Cylinder(0.2f, 1.0f), pw::Matrix4(1), &white);
  // The band's radius is 0.01 larger than the body's, so the red shows around it.
  mesh->Append(*pw::Mesh::Cylinder(0.21f, 0.15f), glm::translate(pw::Matrix4(1), {0, 0.2f, 0}), &red);
  mesh->Append(*pw::Mesh::Sphere(0.16f), glm::translate(pw::Matrix4(1), {0, 0.58f, 0}), &white);
  mesh->Changed();
  return BodyTarget(name, pos, mesh, Color::White(), {0.4f, 1.2f, 0.4f}, 0.4f);
}

Target* BoxTarget(const std::string& name, Vector3 pos) {
  // Mesh and collider are given the same size and must be changed together.
  return BodyTarget(name, pos, pw::Mesh::Box({0.8f, 0.8f, 0.8f}), Color(0.75f, 0.5f, 0.25f), {0.8f, 0.8f, 0.8f}, 0.6f);
}

GameObject* Blockade(const std::string& name, GameObject* parent, Vector3 localPos, Vector3 size) {
  GameObject* go = Child(name, parent, localPos);
  // No material is given here, unlike the other pieces. Without a rigidbody the box stays where it
  // is put.
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(size), nullptr);
  go->AddComponent<pw::BoxCollider>()->SetSize(size);
  return go;
}

namespace {
PratciseScoreText* MakeScoreText() {
  GameObject* go = GameObject::Create("ScoreText");
  // The TextMesh goes on before PratciseScoreText, so the latter finds it on its object from the
  // start.
  auto* t = go->AddComponent<pw::TextMesh>();
  t->SetBold(true);
  t->SetCharacterSize(0.3f);
  return go->AddComponent<PratciseScoreText>();
}
}  // namespace

PratciseScoreText* ScoreText(Vector3 pos, int score, Color color) {
  PratciseScoreText* s = MakeScoreText();
  s->SetText(pos, score, color, 48);
  return s;
}

PratciseScoreText* ScoreText(Vector3 pos, const std::string& text, Color color) {
  PratciseScoreText* s = MakeScoreText();
  s->SetText(pos, text, color, 48);
  return s;
}

// ---- HUD ----

PratciseBubble* Bubble(const std::string& name, int sortingOrder, bool animated) {
  // The canvas object is the bubble's root, and the nine-sliced background and the text sit
  // together in one body under it. Callers choose the sorting order, and without animated the
  // animator field stays unset.
  ui::Canvas* canvas = ui::CreateCanvas(name, sortingOrder);
  GameObject* root = canvas->gameObject();
  root->AddComponent<ui::CanvasGroup>();
  auto* b = root->AddComponent<PratciseBubble>();
  b->mainCanvas = canvas;
  // The component must exist first, because its own horizontalPadding sets the length of the tail
  // in two of the sprites.
  b->defaultSprite = PracticeArt::BubbleDefault(b->horizontalPadding);
  b->centerSprite = PracticeArt::BubbleCenter();
  b->verticalSprite = PracticeArt::BubbleVertical(b->horizontalPadding);
  ui::RectTransform* body = ui::CreateUiObject("Body", root);
  body->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With the pivot in the lower left corner the body grows right and up from its position, which
  // is where the default sprite's tail points.
  body->SetPivot({0, 0});
  b->bgRect = body;
  ui::Image* bg = ui::CreateImage("Bg", body->gameObject(), b->defaultSprite, Color::White(), {0, 0});
  bg->SetType(ui::Image::Type::Sliced);
  b->bublinqaBg = bg->rectTransform();
  ui::Text* text = ui::CreateText("Text", body->gameObject(), "", 26, Color(0.08f, 0.12f, 0.22f), {100, 40});
  text->SetFontStyle(ui::FontStyle::Bold);
  text->SetAlignment(ui::TextAnchor::MiddleLeft);
  text->SetWrap(false);
  text->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  b->contents = text;
  if (animated) {
    auto* a = root->AddComponent<pw::Animator>();
    a->LoadController("Animations/PratciseBubble");
    // Unscaled time keeps the animation running when the game's time is slowed or stopped.
    a->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
    a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
    b->animator = a;
  }
  b->Hide();
  return b;
}

Bublinka* WarningBubble() {
  // Order 9 puts the warning above the banners at 5 and the rank bar at 6.
  PratciseBubble* b = Bubble("Bublinka", 9, false);
  GameObject* root = b->gameObject();
  auto* w = root->AddComponent<Bublinka>();
  w->bublinka = b;
  w->bublinkaCanvas = b->mainCanvas;
  w->bublinkaCanvasGroup = root->GetComponent<ui::CanvasGroup>();
  // Two places for the one bubble: up on the right of the centre for a plain warning and on the
  // left for a fail.
  w->bublinkaAnchor = ui::Place(ui::CreateUiObject("Anchor", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {10, 10});
  w->bublinkaFailAnchor = ui::Place(ui::CreateUiObject("FailAnchor", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 120}, {10, 10});
  b->ChangeColor(Color(1.0f, 0.93f, 0.85f));
  if (auto* t = b->contents.Get()) t->SetColor(Color(0.55f, 0.1f, 0.05f));
  // Hidden last, after the canvas and its group are linked.
  w->HideBublinka(true);
  return w;
}

// One layout for both outcomes; success picks the name, colour and text. The text is looked up
// once, while the banner is built.
PratciseBlock* Banner(bool success) {
  ui::Canvas* canvas = ui::CreateCanvas(success ? "SuccessBanner" : "FailBanner", 5);
  GameObject* root = canvas->gameObject();
  auto* group = root->AddComponent<ui::CanvasGroup>();
  auto* block = root->AddComponent<PratciseBlock>();
  block->canvas = canvas;
  block->canvasGroup = group;
  const Color c = success ? Color::FromBytes(40, 170, 70) : Color::FromBytes(200, 40, 35);
  ui::Image* strip = ui::CreateImage("Strip", root, ui::Sprites::Get("RoundedRect"), c, {620, 110});
  ui::Place(strip->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {620, 110});
  ui::Text* t = ui::CreateText("Text", strip->gameObject(), Vud::Get(success ? "pratcise_block_success" : "pratcise_block_fail"),
                               52, Color::White(), {600, 100});
  t->SetFontStyle(ui::FontStyle::Bold);
  t->SetAlignment(ui::TextAnchor::MiddleCenter);
  block->CanvasActive(false);
  return block;
}

PratciseTapToContinue* TapPrompt() {
  ui::Canvas* canvas = ui::CreateCanvas("TapToContinue", 5);
  GameObject* root = canvas->gameObject();
  auto* tap = root->AddComponent<PratciseTapToContinue>();
  tap->canvas = canvas;
  // Background, hand and text are all children of this object, so animating it moves the whole
  // prompt.
  ui::RectTransform* effect = ui::Place(ui::CreateUiObject("Pulse", root), {0.5f, 0}, {0.5f, 0.5f}, {0, 110}, {520, 80});
  tap->effectTr = effect->gameObject();
  ui::Image* bg = ui::CreateImage("Bg", effect->gameObject(), ui::Sprites::Get("RoundedRect"), Color(0, 0, 0, 0.55f), {520, 80});
  bg->rectTransform()->Stretch(0);
  ui::Image* hand = ui::CreateImage("Hand", effect->gameObject(), PracticeArt::HandIcon(), Color::White(), {54, 54});
  ui::Place(hand->rectTransform(), {0, 0.5f}, {0, 0.5f}, {22, 0}, {54, 54});
  ui::Text* t = ui::CreateText("Text", effect->gameObject(), Vud::Get("pratcise_tap_continue"), 32, Color::White(), {420, 70});
  // The shift of 30 clears the hand: in a strip 520 wide the hand covers 22 to 76 and the text
  // starts at 80.
  ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {420, 70});
  t->SetFontStyle(ui::FontStyle::Bold);
  t->SetAlignment(ui::TextAnchor::MiddleCenter);
  t->SetWrap(false);
  t->SetBestFit(true, 18, 32);  // "Нажми, чтобы продолжить" on one line
  tap->CanvasActive(false);
  return tap;
}

// One icon per rank along the top right corner, plus a type icon with a start and an end point for
// its flight. The sprites are all set here, so the component can swap them later without drawing.
PratciseChallengeStars* ChallengeStars(int ranks) {
  ui::Canvas* canvas = ui::CreateCanvas("ChallengeStars", 4);
  GameObject* root = canvas->gameObject();
  auto* s = root->AddComponent<PratciseChallengeStars>();
  s->canvas = canvas;
  s->trophySprite = PracticeArt::Trophy();
  s->starCopaSprite = PracticeArt::ZeriStar();
  s->starVudSprite = PracticeArt::VudStar();
  s->timeSprite = PracticeArt::TimeIcon();
  s->scoreSprite = PracticeArt::ScoreIcon();
  s->attemptsSprite = PracticeArt::AttemptsIcon(false);
  s->attemptsVudSprite = PracticeArt::AttemptsIcon(true);
  for (int i = 0; i < ranks; ++i) {
    ui::Image* icon = ui::CreateImage("Rank" + std::to_string(i), root, s->starCopaSprite, Color::White(), {54, 54});
    // Counted back from the corner: with 3 ranks the icons stand at -160, -100 and -40, so the
    // last rank is outermost.
    ui::Place(icon->rectTransform(), {1, 1}, {0.5f, 0.5f}, {-40.0f - 60.0f * (ranks - 1 - i), -40}, {54, 54});
    s->icons.push_back(icon);
  }
  s->startTransform = ui::Place(ui::CreateUiObject("IconStart", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {10, 10})->gameObject();
  s->endTransform =
      ui::Place(ui::CreateUiObject("IconEnd", root), {1, 1}, {0.5f, 0.5f}, {-40.0f - 60.0f * ranks, -40}, {10, 10})->gameObject();
  ui::Image* type = ui::CreateImage("TypeIcon", root, s->timeSprite, Color::White(), {44, 44});
  ui::Place(type->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44});
  s->iconTr = type;
  // Needs the icons list filled, so it follows the loop.
  s->UpdateIcons(0);
  return s;
}

ChallengeBar* RankBar() {
  ui::Canvas* canvas = ui::CreateCanvas("ChallengeBar", 6);
  GameObject* root = canvas->gameObject();
  auto* bar = root->AddComponent<ChallengeBar>();
  bar->mainCanvas = canvas;
  ui::RectTransform* frame = ui::Place(ui::CreateUiObject("Frame", root), {0.5f, 0}, {0.5f, 0.5f}, {0, 230}, {700, 150});
  ui::Image* panel = ui::CreateImage("Panel", frame->gameObject(), ui::Sprites::Get("RoundedRect"), Color(0, 0.03f, 0.12f, 0.8f), {700, 150});
  panel->rectTransform()->Stretch(0);
  // Created before the main bar and therefore drawn beneath it, in the same place and size. Where
  // the old value is larger, its end shows beyond the new fill.
  ui::Slider* old = ui::CreateSlider("OldBar", frame->gameObject(), {600, 22});
  ui::Place(old->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {600, 22});
  if (auto* f = old->fillRect.Get()) f->GetComponent<ui::Image>()->SetColor(Color(0.55f, 0.6f, 0.7f, 1));
  old->handleRect->gameObject()->SetActive(false);
  old->SetInteractable(false);
  ui::Slider* fill = ui::CreateSlider("Bar", frame->gameObject(), {600, 22});
  ui::Place(fill->GetComponent<ui::RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {600, 22});
  // The main bar's own background is cleared, or it would cover the old bar below.
  fill->GetComponent<ui::Image>()->SetColor(Color(0, 0, 0, 0));
  if (auto* f = fill->fillRect.Get()) f->GetComponent<ui::Image>()->SetColor(Color::FromBytes(255, 196, 0));
  fill->handleRect->gameObject()->SetActive(false);
  // Both sliders only display a value: the handle is off and they take no input.
  fill->SetInteractable(false);
  bar->bar = fill;
  bar->oldBar = old;
  bar->icons = {PracticeArt::Trophy(), PracticeArt::ZeriStar(), PracticeArt::VudStar()};
  auto* sparks = ui::CreateUiObject("Sparks", fill->gameObject());
  sparks->Stretch(0);
  // A burst of 0 particles, turned by the next two lines into a steady stream of 40 per second.
  bar->psSlider = Burst("SliderSparks", sparks->gameObject(), Color(1, 0.9f, 0.3f, 1), Color(1, 1, 1, 1), 0, 80);
  bar->psSlider->looping = true;
  bar->psSlider->rateOverTime = 40;
  // The bar's effects run on unscaled time, so they play on while the game is paused.
  bar->psSlider->gameObject()->AddComponent<ui::UiParticles>()->unscaledTime = true;
  for (int i = 0; i < ChallengeBar::Markers; ++i) {
    // Markers are children of the main bar, so they share its coordinates and are drawn over it.
    // They all start at its centre and have to be spread out before they are shown.
    ui::RectTransform* m = ui::Place(ui::CreateUiObject("Marker" + std::to_string(i), fill->gameObject()), {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0, 0}, {60, 60});
    ui::Image* icon = ui::CreateImage("Icon", m->gameObject(), PracticeArt::RankMarker(), Color::White(), {52, 52});
    ui::Place(icon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52});
    ui::Text* score = ui::CreateText("Score", m->gameObject(), "", 24, Color::White(), {110, 30});
    ui::Place(score->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -46}, {110, 30});
    score->SetAlignment(ui::TextAnchor::MiddleCenter);
    score->SetFontStyle(ui::FontStyle::Bold);
    ui::Text* thr = ui::CreateText("Threshold", m->gameObject(), "", 20, Color::White(), {110, 28});
    ui::Place(thr->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 42}, {110, 28});
    thr->SetAlignment(ui::TextAnchor::MiddleCenter);
    auto* boom = Burst("Burst", m->gameObject(), Color(1, 0.85f, 0.2f, 1), Color(1, 1, 1, 1), 30, 160);
    boom->gameObject()->AddComponent<ui::UiParticles>()->unscaledTime = true;
    // The five lists grow together, so one index names the same marker in each of them.
    bar->ranks.push_back(m);
    bar->rankIcons.push_back(icon);
    bar->scoreTexts.push_back(score);
    bar->thresholdTexts.push_back(thr);
    bar->psExplosions.push_back(boom);
  }
  // Hidden only once the sliders, markers and effects are in place.
  bar->Hide();
  return bar;
}

}  // namespace PracticePrefabs
