// The physics step of the prop shooting games at their busiest, from the kick to the settle:
// the ten pins of a bowling strike, and the twelve boxes of a mega explosion (the glowing box
// held for a second, then everything within 15 m thrown). The games' own templates build the
// props; the median step is reported as "median_step_us" (target: under 150).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/BowlingCareer.h"
#include "game/minigames/challenge/BoxShootCareer.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/Target.h"

using namespace pw;

namespace {
constexpr float Step = 0.0133f;

struct Props {
  std::unique_ptr<Engine> engine;
  PratciseData* game = nullptr;
  Rigidbody* ball = nullptr;
  std::vector<double> steps;  // microseconds

  explicit Props(const char* name) {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-minigames";
    cfg.seed = 1;
    engine = std::make_unique<Engine>(cfg);
    auto* pitch = GameObject::Create("Pitch");
    pitch->transform().SetPosition({0, -0.5f, 0});
    pitch->AddComponent<BoxCollider>()->SetSize({120, 1, 80});
    MiniGameCatalog::RegisterAll();
    game = MiniGameRegistry::Build(name, GameObject::Create("MiniGame"));
    game->Init(nullptr);  // no practice scene: the props alone
    auto* b = GameObject::Create("Ball");
    auto* s = b->AddComponent<SphereCollider>();
    s->SetRadius(0.11f);
    s->material()->bounciness = 0.6f;
    ball = b->AddComponent<Rigidbody>();
    ball->SetMass(0.43f);
    ball->SetDrag(0.2f);
    ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  }
  void Kick(const Vector3& from, const Vector3& velocity) {
    ball->transform().SetPosition(from);
    ball->SetVelocity(velocity);
    ball->WakeUp();
  }
  void StepTimed() {
    const auto t0 = std::chrono::steady_clock::now();
    PhysicsWorld::Get().FixedStep(Step);
    steps.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  // Steps until every prop sleeps after `after` seconds, or `atLatest`.
  template <class Bodies>
  void Settle(const Bodies& targets, float after, float atLatest) {
    for (float t = 0.0f; t < atLatest; t += Step) {
      StepTimed();
      if (t < after) continue;
      bool asleep = true;
      for (const auto& tg : targets)
        if (auto* rb = tg->template GetComponent<Rigidbody>(); rb && !rb->IsSleeping()) asleep = false;
      if (asleep) return;
    }
  }
  // Props out of their spot after a run, summed over the runs (a check the kick reached them).
  template <class Bodies>
  void CountKnocked(const Bodies& targets) {
    for (const auto& t : targets) {
      const Vector3 d = t->transform().position() - t->DefaultPos();
      knocked += std::sqrt(d.x * d.x + d.z * d.z) > 0.3f || t->transform().position().y < t->DefaultPos().y - 0.2f;
    }
  }
  int knocked = 0;
  double Median() {
    if (steps.empty()) return 0.0;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
    return steps[steps.size() / 2];
  }
};

void BM_BowlingStrikeFromKickToSettle(benchmark::State& state) {
  Props p(BowlingCareer::Name);
  auto* g = static_cast<BowlingCareer*>(p.game);
  const Vector3 head = g->Targets().front()->transform().position();  // the pin facing the kicker
  for (auto _ : state) {
    for (const auto& t : g->Targets()) t->ResetPosition();
    p.Kick(head + Vector3(10.0f, 0.11f, 0.12f), {-24.0f, 0.0f, 0.0f});
    p.Settle(g->Targets(), BowlingCareer::SettleAfter, BowlingCareer::SettleAtLatest);
    p.CountKnocked(g->Targets());
  }
  state.counters["knocked_per_run"] = static_cast<double>(p.knocked) / static_cast<double>(state.iterations());
  state.counters["median_step_us"] = p.Median();
  state.counters["steps"] = static_cast<double>(p.steps.size());
}
BENCHMARK(BM_BowlingStrikeFromKickToSettle)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MegaExplosionFromKickToSettle(benchmark::State& state) {
  Props p(BoxShootCareer::Name);
  auto* g = static_cast<BoxShootCareer*>(p.game);
  Target* glow = g->Targets()[4].Get();  // the middle of the second row
  for (auto _ : state) {
    for (const auto& t : g->Targets()) {
      t->GetComponent<Rigidbody>()->SetIsKinematic(false);
      t->ResetPosition();
    }
    const Vector3 at = glow->transform().position();
    p.Kick(at + Vector3(-12.0f, 0.3f, 0.0f), {24.0f, 3.0f, 0.0f});
    float speed = 0.0f;
    for (int i = 0; i < 200 && p.ball->transform().position().x < at.x - 0.65f; ++i) {
      speed = glm::length(p.ball->velocity());
      p.StepTimed();
    }
    // A second of glow with the box held, then the blast.
    Rigidbody* rb = glow->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    for (int i = 0; i < 75; ++i) p.StepTimed();
    rb->SetIsKinematic(false);
    g->Explode(at + Vector3(1.0f, 0.0f, 0.0f), BoxShootCareer::MegaRadius, 1.5f * 10.0f * speed);
    p.Settle(g->Targets(), BoxShootCareer::SettleAfter, BoxShootCareer::SettleAtLatest);
    p.CountKnocked(g->Targets());
  }
  state.counters["knocked_per_run"] = static_cast<double>(p.knocked) / static_cast<double>(state.iterations());
  state.counters["median_step_us"] = p.Median();
  state.counters["steps"] = static_cast<double>(p.steps.size());
}
BENCHMARK(BM_MegaExplosionFromKickToSettle)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
