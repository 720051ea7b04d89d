#pragma once
// CPU particles drawn as camera-facing quads. The simulation runs in Update with the frame's
// scaled time and its own random stream, so it never disturbs the game's shared Random.
// An effect whose particles no rule reads (weather, a crowd of billboards) can pause where
// nothing draws, as in a headless run.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace pw {

struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}
  constexpr MinMax(float a, float b) : min(a), max(b) {}
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class SimulationSpace { Local, World };
// PauseWhereNothingDraws: in a run without a renderer Update leaves the system as it is (Emit,
// Play and Simulate still work when called).
enum class ParticleCullingMode { AlwaysSimulate, PauseWhereNothingDraws };

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  float age = 0, lifetime = 1;
  float size = 1;
  Color color = Color::White();
  float rotation = 0;  // degrees about the view axis
};

class ParticleSystem : public Renderer {
 public:
  // Main settings.
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  MinMax startDelay{0.0f};
  MinMax startLifetime{5.0f};
  MinMax startSpeed{5.0f};
  MinMax startSize{1.0f};
  MinMax startRotation{0.0f};
  Color startColor = Color::White();
  Color startColorMax = Color::White();  // each particle picks between startColor and this
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  // Emission.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1.0f;
  float shapeAngle = 25.0f;  // cone half-angle, degrees
  Vector3 shapeBox{1, 1, 1};
  // Over lifetime.
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  bool sizeOverLifetimeEnabled = false;
  float sizeAtStart = 1.0f, sizeAtEnd = 1.0f;  // multipliers, linear between
  // Texture sheet: tilesX x tilesY frames played `cycles` times over a particle's life.
  int sheetTilesX = 1, sheetTilesY = 1;
  float sheetCycles = 1.0f;
  uint32_t randomSeed = 0;  // 0: a seed from the system's creation order
  ParticleCullingMode cullingMode = ParticleCullingMode::AlwaysSimulate;

  // Emits at once, whether or not the system plays.
  void Emit(int count);
  struct EmitParams {
    bool overridePosition = false;
    Vector3 position{0, 0, 0};
    bool overrideVelocity = false;
    Vector3 velocity{0, 0, 0};
    float startSize = -1, startLifetime = -1;
    bool overrideColor = false;
    Color startColor = Color::White();
  };
  void Emit(const EmitParams& p, int count);
  void Play();
  // Stops emitting; with clear, the live particles go too (else they live out their lives).
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Pause() { paused_ = true; }
  // Advances the simulation by dt seconds (Update calls it with the frame time).
  void Simulate(float dt);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  // Not playing and no particle alive: a system that ran out stops by itself.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;

 private:
  float Rand(MinMax r);
  float Rand01();
  void Spawn(const EmitParams* p);
  Matrix4 emitterMatrix() const;

  std::vector<Particle> particles_;
  std::mt19937 rng_;
  bool seeded_ = false;
  bool playing_ = false, emitting_ = false, paused_ = false;
  bool started_ = false;
  bool drawn_ = false;  // the run has a renderer
  float time_ = 0;      // since the current cycle began (after the delay)
  float delayLeft_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
  Mesh mesh_;
};

}  // namespace pw
