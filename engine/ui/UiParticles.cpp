/*
 * Draws a particle system as quads of a canvas graphic. Start finds the system on the same object
 * and disables it, Update then advances it by hand and marks the vertices dirty, and
 * OnPopulateMesh turns its live particles into quads. Until Start has found a system, nothing is
 * drawn.
 */
#include "engine/ui/UiParticles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace pw::ui {

void UiParticles::Start() {
  ParticleSystem* ps = GetComponent<ParticleSystem>();
  system_ = ps;
  if (!ps) return;
  if (ps->playOnAwake && !ps->isPlaying()) ps->Play();
  ps->SetEnabled(false);  // simulated here, drawn by the canvas
}

void UiParticles::Update() {
  if (ParticleSystem* ps = system_.Get()) {
    ps->Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    SetVerticesDirty();
  }
}

const Sprite* UiParticles::ActiveSprite() const {
  if (sprite && sprite->texture) return sprite.get();
  // The run's sprite store keeps the circle alive.
  SpritePtr dot = Sprites::Get("Circle");
  return dot.get();
}

std::shared_ptr<Texture> UiParticles::mainTexture() const {
  const Sprite* s = ActiveSprite();
  return s ? s->texture : Graphic::mainTexture();
}

void UiParticles::OnPopulateMesh(UiMeshBuilder& mb, const Rect&, float) {
  ParticleSystem* ps = system_.Get();
  const Sprite* s = ActiveSprite();
  if (!ps || !s) return;
  // The corners run bottom-left, top-left, top-right, bottom-right, the same order as q below, so
  // each corner gets its own texture coordinate.
  Vector2 uv[4] = {s->UvAt({0, 0}), s->UvAt({0, 1}), s->UvAt({1, 1}), s->UvAt({1, 0})};
  const Color& own = color();
  for (const Particle& p : ps->particles()) {
    // The system's colour and size over lifetime apply here as in its 3D drawing.
    const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 0.0f;
    Color pc = p.color;
    if (ps->colorOverLifetimeEnabled) {
      const Color k = ps->colorOverLifetime.Evaluate(t);
      pc = {pc.r * k.r, pc.g * k.g, pc.b * k.b, pc.a * k.a};
    }
    if (pc.a <= 0.0f) continue;
    const float sizeMul = ps->sizeOverLifetimeEnabled ? Mathf::LerpUnclamped(ps->sizeAtStart, ps->sizeAtEnd, t) : 1.0f;
    Vector2 c(p.position.x * unitsPerMeter, p.position.y * unitsPerMeter);
    // Half the edge length, as the corners are offsets from the centre: size 0.2 at 100 units per
    // metre gives 10.
    float h = p.size * sizeMul * unitsPerMeter * 0.5f;
    // The minus sign makes positive rotation turn clockwise: at 90 degrees ex is (0, -h) and ey is
    // (h, 0), so the sprite's right side points down.
    float a = -p.rotation * Mathf::Deg2Rad;
    Vector2 ex(std::cos(a) * h, std::sin(a) * h), ey(-ex.y, ex.x);
    Vector2 q[4] = {c - ex - ey, c - ex + ey, c + ex + ey, c + ex - ey};
    mb.AddQuad(q, uv, Color(pc.r * own.r, pc.g * own.g, pc.b * own.b, pc.a * own.a));
  }
}

}  // namespace pw::ui
