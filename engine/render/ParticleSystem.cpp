/*
 * Simulates particles on the CPU and turns the live ones into one mesh of camera-facing quads.
 * Update feeds Simulate, which ages and moves particles, drops the expired and then emits through
 * Spawn; Emit reaches Spawn directly, even when nothing plays. Collect rebuilds the mesh from the
 * current particles for the view it is given. Random values come from the system's own seeded
 * stream, so adding, removing or reordering a draw changes the later ones.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ResourceCache.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace pw {

namespace {
// Systems without a seed of their own draw theirs from a count kept by the run, so a run is reproducible.
struct SeedCount {
  uint32_t count = 0;
};
uint32_t NextSeed() { return 0x9E3779B9u * ++Engine::Current().State<SeedCount>().count; }
std::shared_ptr<Material> DefaultParticleMaterial() {
  return ResourceCache::Shared<Material>("Particle", [](const std::string& name) {
    auto mat = Material::Create(ShaderKind::UnlitTransparent);
    mat->name = name;
    return mat;
  });
}
}  // namespace

// Play and Emit call this themselves when they come first; the seeded_ check stops a later call
// from restarting the stream. A randomSeed set after that has no effect.
void ParticleSystem::Awake() {
  drawn_ = Engine::HasCurrent() && !Engine::Current().headless();
  if (!seeded_) {
    rng_.seed(randomSeed != 0 ? randomSeed : NextSeed());
    seeded_ = true;
  }
}

void ParticleSystem::Start() {
  // Play and Stop both set started_, so a system already stopped by hand is not started again
  // here.
  if (playOnAwake && !started_) Play();
}

float ParticleSystem::Rand01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
float ParticleSystem::Rand(MinMax r) { return r.min == r.max ? r.min : r.min + (r.max - r.min) * Rand01(); }

Matrix4 ParticleSystem::emitterMatrix() const { return transform().localToWorldMatrix(); }

void ParticleSystem::Play() {
  if (!seeded_) Awake();
  started_ = true;
  paused_ = false;
  // For a paused system this is a resume: the clock, carry and burst position are kept.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
  delayLeft_ = Rand(startDelay);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  started_ = true;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& p, int count) {
  if (!seeded_) Awake();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn(&p);
}

void ParticleSystem::Spawn(const EmitParams* p) {
  Particle q;
  Vector3 dir{0, 0, 1}, pos{0, 0, 0};
  auto randomUnit = [&] {
    // Points outside the unit ball are rejected, since normalising the whole cube would favour its
    // corners. About 52% of tries pass; after 16 failures the fallback is +y.
    for (int i = 0; i < 16; ++i) {
      Vector3 v{Rand01() * 2 - 1, Rand01() * 2 - 1, Rand01() * 2 - 1};
      float l = glm::length(v);
      if (l > 1e-3f && l <= 1.0f) return v / l;
    }
    return Vector3(0, 1, 0);
  };
  switch (shape) {
    case ParticleShape::Point:
      break;
    case ParticleShape::Sphere:
      dir = randomUnit();
      // The cube root spreads points evenly by volume: a draw of 0.125 gives half the radius,
      // which encloses an eighth of the ball.
      pos = dir * shapeRadius * std::cbrt(Rand01());
      break;
    case ParticleShape::Hemisphere:
      dir = randomUnit();
      dir.z = std::fabs(dir.z);
      pos = dir * shapeRadius * std::cbrt(Rand01());
      break;
    case ParticleShape::Cone: {
      float a = Rand01() * 2 * Mathf::PI, r = std::sqrt(Rand01());
      Vector3 off{std::cos(a) * r, std::sin(a) * r, 0};
      pos = off * shapeRadius;
      float tilt = std::tan(shapeAngle * Mathf::Deg2Rad);
      dir = Vec3::Normalized(Vector3(off.x * tilt, off.y * tilt, 1));
      break;
    }
    case ParticleShape::Box:
      pos = {(Rand01() - 0.5f) * shapeBox.x, (Rand01() - 0.5f) * shapeBox.y, (Rand01() - 0.5f) * shapeBox.z};
      break;
  }
  Vector3 vel = dir * Rand(startSpeed);
  // World particles are placed once at birth and stay behind when the emitter moves; local ones
  // are transformed in Collect. Overrides are applied after this, so they are given in simulation
  // space.
  if (simulationSpace == SimulationSpace::World) {
    Matrix4 m = emitterMatrix();
    pos = Vector3(m * Vector4(pos, 1));
    vel = Vector3(m * Vector4(vel, 0));
  }
  if (p && p->overridePosition) pos = p->position;
  if (p && p->overrideVelocity) vel = p->velocity;
  q.position = pos;
  q.velocity = vel;
  // The floor keeps Collect's age / lifetime from dividing by zero.
  q.lifetime = std::max(0.01f, p && p->startLifetime > 0 ? p->startLifetime : Rand(startLifetime));
  q.size = p && p->startSize >= 0 ? p->startSize : Rand(startSize);
  q.rotation = Rand(startRotation);
  if (p && p->overrideColor) {
    q.color = p->startColor;
  } else if (startColor == startColorMax) {
    q.color = startColor;
  } else {
    float t = Rand01();
    q.color = {Mathf::Lerp(startColor.r, startColorMax.r, t), Mathf::Lerp(startColor.g, startColorMax.g, t),
               Mathf::Lerp(startColor.b, startColorMax.b, t), Mathf::Lerp(startColor.a, startColorMax.a, t)};
  }
  particles_.push_back(q);
}

void ParticleSystem::Update() {
  if (cullingMode == ParticleCullingMode::PauseWhereNothingDraws && !drawn_) return;
  Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  // Age and move the live particles.
  Vector3 g{0, -9.81f * gravityModifier * dt, 0};
  // Spawning comes later in the step, so new particles keep age 0 until the next one.
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += g;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_ || !emitting_) return;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // Time left over after the delay still emits: 0.03 s of delay in a 0.05 s step leaves 0.02 s.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  // Bursts must be sorted by time, because one not yet due holds back those behind it.
  float end = time_ + dt;
  // Bursts due in this step, then the continuous rate.
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= std::min(end, duration)) {
    for (int i = 0; i < bursts[nextBurst_].count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn(nullptr);
    ++nextBurst_;
  }
  float active = std::max(0.0f, std::min(end, duration) - time_);
  emitCarry_ += rateOverTime * active;
  while (emitCarry_ >= 1.0f - 1e-4f) {  // float sums of a steady rate fall just short
    emitCarry_ -= 1.0f;
    // The carry is spent even at maxParticles, so blocked particles are not made up later.
    if (static_cast<int>(particles_.size()) < maxParticles) Spawn(nullptr);
  }
  time_ = end;
  if (time_ >= duration) {
    if (looping) {
      // Keeps the overshoot: 5.02 s in a 5 s cycle continues at 0.02. The start delay is not drawn
      // again.
      time_ = std::fmod(time_, std::max(duration, 1e-3f));
      nextBurst_ = 0;
    } else {
      // Emission ends; the system counts as stopped once the last particle is gone.
      emitting_ = false;
      playing_ = false;
    }
  }
}

void ParticleSystem::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  if (particles_.empty()) return;
  Matrix4 m = simulationSpace == SimulationSpace::Local ? emitterMatrix() : Matrix4(1);
  Vector3 right = glm::normalize(glm::cross(view.up, view.forward));  // left-handed: up x forward = right
  Vector3 up = view.up;
  mesh_.BeginRefill();
  int frames = std::max(1, sheetTilesX * sheetTilesY);
  Vector3 nrm = -view.forward;
  for (const auto& p : particles_) {
    float t = p.age / p.lifetime;
    Color c = p.color;
    if (colorOverLifetimeEnabled) {
      Color k = colorOverLifetime.Evaluate(t);
      c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
    }
    if (c.a <= 0.0f) continue;
    float s = p.size * 0.5f * (sizeOverLifetimeEnabled ? Mathf::LerpUnclamped(sizeAtStart, sizeAtEnd, t) : 1.0f);
    Vector3 center = Vector3(m * Vector4(p.position, 1));
    float a = p.rotation * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    Vector3 r = (right * cs + up * sn) * s, u = (up * cs - right * sn) * s;
    uint32_t b = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), {center - r - u, center + r - u, center + r + u, center - r + u});
    mesh_.normals.insert(mesh_.normals.end(), {nrm, nrm, nrm, nrm});
    // t stays below 1 because Simulate removes particles at their lifetime. With 4 x 2 tiles, one
    // cycle and t = 0.7, f is 5: column 1 and row 1, counted from 0 at the top left, so u0 = 0.25
    // and v0 = 0.
    int f = frames > 1 ? static_cast<int>(t * sheetCycles * frames) % frames : 0;
    float fw = 1.0f / std::max(1, sheetTilesX), fh = 1.0f / std::max(1, sheetTilesY);
    float u0 = (f % std::max(1, sheetTilesX)) * fw, v0 = 1.0f - (f / std::max(1, sheetTilesX) + 1) * fh;
    mesh_.uvs.insert(mesh_.uvs.end(), {{u0, v0}, {u0 + fw, v0}, {u0 + fw, v0 + fh}, {u0, v0 + fh}});
    mesh_.colors.insert(mesh_.colors.end(), {c, c, c, c});
    // Clockwise as the viewer sees it; FixWinding is not run on this mesh, so the order here must
    // be right.
    mesh_.indices.insert(mesh_.indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
  }
  if (mesh_.indices.empty()) return;
  mesh_.Changed();
  // Needs the bounds Changed has just computed; the vertices are already in world space.
  if (!view.SphereVisible(mesh_.bounds().center(), glm::length(mesh_.bounds().extents()) + 1.0f)) return;
  CollectWorldMesh(mesh_, DefaultParticleMaterial().get(), view, out);
}

}  // namespace pw
