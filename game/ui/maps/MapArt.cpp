/*
 * Builds the map's line and particle objects in code. The template functions create nothing when
 * called; each returns a callable that makes a fresh object under the parent it is given. The
 * particle builders share three steps: ParticleObject makes the UI object, System adds an emitter
 * with an additive material, and Draw adds the component that shows it in the UI. Line sprites are
 * painted on first use and then reused through the engine's state.
 */
#include "game/ui/maps/MapArt.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "game/ui/maps/MapPaint.h"

namespace {
// Kept in the current engine's state rather than in a static, so the cache goes with that engine.
// A pointer is empty until its look is first asked for.
struct LineSprites {
  pw::ui::SpritePtr passed, open;
};

pw::ui::SpritePtr MakeLine(bool passed) {
  // 64 x 16: a rounded bar, or dashes with gaps, both white (the image's colour tints).
  MapPaint p(64, 16);
  if (passed) {
    // The bar covers the full width right up to both side edges, so repeated tiles join without a
    // seam.
    p.Rect(0, 3, 64, 13, pw::Color(1, 1, 1, 1));
  } else {
    // Four dashes, each 10 wide in a 16 pixel step. The last ends at 60 and the next tile's first
    // starts at 64 + 2 = 66, so the gap across a tile seam is 6 pixels, the same as inside the
    // tile.
    for (int x = 0; x < 64; x += 16) p.Rect(static_cast<float>(x) + 2, 5, static_cast<float>(x) + 12, 11, pw::Color(1, 1, 1, 0.85f));
  }
  return p.ToSprite(passed ? "map/line/passed" : "map/line/open");
}

pw::ParticleSystem* System(pw::GameObject* go) {
  auto* ps = go->AddComponent<pw::ParticleSystem>();
  ps->SetMaterial(pw::Material::Create(pw::ShaderKind::Additive));
  return ps;
}

pw::ui::RectTransform* ParticleObject(const char* name, pw::GameObject* parent) {
  pw::ui::RectTransform* rt = pw::ui::CreateUiObject(name, parent);
  rt->SetSizeDelta({10, 10});
  return rt;
}

pw::ui::UiParticles* Draw(pw::GameObject* go, pw::ui::SpritePtr sprite) {
  auto* ui = go->AddComponent<pw::ui::UiParticles>();
  ui->sprite = std::move(sprite);
  ui->raycastTarget = false;
  return ui;
}
}  // namespace

namespace MapArt {

pw::ui::SpritePtr LineSprite(bool passed) {
  LineSprites& s = pw::Engine::Current().State<LineSprites>();
  // A reference into the shared state, so the assignment below is what fills the cache.
  pw::ui::SpritePtr& slot = passed ? s.passed : s.open;
  if (!slot) slot = MakeLine(passed);
  return slot;
}

pw::ui::RectTransform* Line(pw::GameObject* parent) {
  using namespace pw::ui;
  RectTransform* rt = CreateUiObject("Line", parent);
  // With the pivot on the left end, a change of width moves only the right end; the start stays on
  // its node.
  rt->SetPivot({0.0f, 0.5f});
  rt->SetSizeDelta({100, 10});
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetSprite(LineSprite(false));
  // Tiling repeats the dashes as the line gets longer, where a stretched image would lengthen
  // them.
  img->SetType(Image::Type::Tiled);
  img->raycastTarget = false;
  RectTransform* head = Place(CreateUiObject("Head", rt->gameObject()), {1.0f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  head->gameObject()->SetActive(false);
  return rt;
}

MapScreen::LineBuilder LineTemplate() {
  return [](pw::GameObject* parent) { return Line(parent); };
}

// The colour and size are captured by value because the builder runs after this call has returned.
// The size is divided by 100 for the emitter, so the default 260 gives 2.6, and a ring grows from
// 0.45 * 2.6 = 1.17 to 2.6 over its life.
MapScreen::Builder WaveTemplate(pw::Color color, float size) {
  return [color, size](pw::GameObject* parent) -> pw::GameObject* {
    pw::ui::RectTransform* rt = ParticleObject("Wave", parent);
    pw::GameObject* go = rt->gameObject();
    pw::ParticleSystem* ps = System(go);
    ps->looping = true;
    ps->duration = 1.0f;
    ps->rateOverTime = 1.4f;
    ps->bursts = {{0.0f, 1}};
    ps->startLifetime = 1.5f;
    ps->startSpeed = 0.0f;
    ps->startSize = size / 100.0f;
    ps->startColor = color;
    ps->startColorMax = color;
    ps->shape = pw::ParticleShape::Point;
    ps->maxParticles = 4;
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeAtStart = 0.45f;
    ps->sizeAtEnd = 1.0f;
    ps->colorOverLifetimeEnabled = true;
    // Alpha keys are value, then time: a ring fades in to 0.9 at 15% of its 1.5 s life, about 0.23
    // s, then out to nothing, so it neither pops in nor vanishes abruptly.
    ps->colorOverLifetime.SetKeys({{pw::Color::White(), 0.0f}, {pw::Color::White(), 1.0f}},
                                  {{0.0f, 0.0f}, {0.9f, 0.15f}, {0.0f, 1.0f}});
    Draw(go, pw::ui::Sprites::Get("Ring"));
    return go;
  };
}

MapScreen::Builder BurstTemplate(pw::Color color) {
  return [color](pw::GameObject* parent) -> pw::GameObject* {
    pw::ui::RectTransform* rt = ParticleObject("Burst", parent);
    pw::GameObject* go = rt->gameObject();
    pw::ParticleSystem* ps = System(go);
    ps->looping = false;
    ps->duration = 0.5f;
    // No steady emission: the 36 particles all come from the burst at time 0, and the last is gone
    // within 0.9 s.
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 36}};
    ps->startLifetime = {0.5f, 0.9f};
    ps->startSpeed = {2.5f, 6.0f};
    ps->startSize = {0.14f, 0.34f};
    ps->startRotation = {0.0f, 360.0f};
    ps->startColor = color;
    ps->startColorMax = pw::Color::White();
    ps->shape = pw::ParticleShape::Sphere;
    ps->shapeRadius = 0.2f;
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeAtEnd = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.SetKeys({{pw::Color::White(), 0.0f}, {pw::Color::White(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    Draw(go, pw::ui::Sprites::Get("Star"));
    return go;
  };
}

// At 40 particles a second, each living 0.25 to 0.5 s, between 10 and 20 are alive once emission
// has settled.
MapScreen::Builder LineParticlesTemplate(pw::Color color) {
  return [color](pw::GameObject* parent) -> pw::GameObject* {
    pw::ui::RectTransform* rt = ParticleObject("LineParticles", parent);
    pw::GameObject* go = rt->gameObject();
    pw::ParticleSystem* ps = System(go);
    ps->looping = true;
    ps->duration = 1.0f;
    ps->rateOverTime = 40.0f;
    ps->startLifetime = {0.25f, 0.5f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.06f, 0.16f};
    ps->startColor = color;
    ps->startColorMax = pw::Color::White();
    ps->shape = pw::ParticleShape::Sphere;
    ps->shapeRadius = 0.05f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.SetKeys({{pw::Color::White(), 0.0f}, {pw::Color::White(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    Draw(go, nullptr);
    return go;
  };
}

MapScreen::Builder StarBurstTemplate() { return BurstTemplate(Gold); }

}  // namespace MapArt
