// One physics step of a match: 22 capsule footballers, a ball, two goals with posts,
// bars and nets, and six trigger zones on a pitch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace pw;

namespace {

// Counts contacts the way the ball and goals listen for them.
class Listener : public Component {
 public:
  int events = 0;
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnCollisionEnter(const Collision&) override { ++events; }
};

// Adds no Rigidbody, so the box stays put as static geometry. The size is the full extent: the
// pitch, centred at y = -0.5 and 1 high, has its top at y = 0.
BoxCollider* StaticBox(const char* name, const Vector3& at, const Vector3& size, bool trigger = false) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  auto* b = go->AddComponent<BoxCollider>();
  b->SetSize(size);
  b->SetIsTrigger(trigger);
  return b;
}

// A net as a triangle mesh: back and two sides, 0.5 m cells.
void Net(float x, float dir) {
  std::vector<Vector3> v;
  std::vector<uint32_t> idx;
  // Vertices are not shared between quads. The indexes start at the current vertex count, so the
  // second quad has base 4 and adds triangles 4, 5, 6 and 4, 6, 7.
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    uint32_t base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {a, b, c, d});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  const float depth = 2.0f, h = 2.44f, w = 3.66f;
  // The back takes 15 columns by 5 rows, 75 quads. The last column starts at z = 3.34 and the last
  // row at y = 2.0, so they end slightly beyond the posts and the bar.
  for (float z = -w; z < w; z += 0.5f)
    for (float y = 0; y < h; y += 0.5f)
      quad({x + dir * depth, y, z}, {x + dir * depth, y, z + 0.5f}, {x + dir * depth, y + 0.5f, z + 0.5f},
           {x + dir * depth, y + 0.5f, z});
  // Each side is four strips of full height, which brings the net to 83 quads, or 166 triangles.
  for (float side : {-w, w})
    for (float d = 0; d < depth; d += 0.5f)
      quad({x + dir * d, 0, side}, {x + dir * (d + 0.5f), 0, side}, {x + dir * (d + 0.5f), h, side},
           {x + dir * d, h, side});
  auto* go = GameObject::Create("Net");
  go->AddComponent<MeshCollider>()->SetMesh(std::move(v), std::move(idx));
}

// The sign of dir points away from the pitch. For the goal at x = -52.5 with dir = -1, the back of
// the net is at -54.5 and the mouth trigger spans -53.8 to -52.8, just behind the line.
void Goal(float x, float dir) {
  StaticBox("Post", {x, 1.22f, -3.66f}, {0.12f, 2.44f, 0.12f});
  StaticBox("Post", {x, 1.22f, 3.66f}, {0.12f, 2.44f, 0.12f});
  StaticBox("Bar", {x, 2.44f, 0}, {0.12f, 0.12f, 7.44f});
  Net(x, dir);
  StaticBox("GoalMouth", {x + dir * 0.8f, 1.2f, 0}, {1.0f, 2.4f, 7.2f}, true);
  StaticBox("BehindGoal", {x + dir * 3.0f, 1.0f, 0}, {2.0f, 4.0f, 68.0f}, true);
}

struct Match {
  // Match owns only the engine; the pointers below are borrowed from components it creates with
  // AddComponent.
  std::unique_ptr<Engine> engine;
  std::vector<Rigidbody*> players;
  Rigidbody* ball = nullptr;
  Listener* listener = nullptr;
  int step = 0;

  Match() {
    EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-physics";
    cfg.seed = 1;
    engine = std::make_unique<Engine>(cfg);
    StaticBox("Pitch", {0, -0.5f, 0}, {120, 1, 80});
    Goal(-52.5f, -1.0f);
    Goal(52.5f, 1.0f);
    StaticBox("TouchLine", {0, 1, -35.5f}, {110, 2, 1}, true);
    StaticBox("TouchLine", {0, 1, 35.5f}, {110, 2, 1}, true);
    for (int i = 0; i < 22; ++i) {
      auto* go = GameObject::Create("Player");
      float side = i < 11 ? -1.0f : 1.0f;
      // Multiplying by 7 modulo 11 visits each remainder once, so no two teammates share a z:
      // player 0 gets -25 and player 1 gets 10. Half the capsule's height, 0.9, puts the feet on
      // the pitch.
      go->transform().SetPosition({side * (5.0f + (i % 11) * 4.0f), 0.9f, ((i * 7) % 11 - 5) * 5.0f});
      auto* c = go->AddComponent<CapsuleCollider>();
      c->SetRadius(0.3f);
      c->SetHeight(1.8f);
      auto* rb = go->AddComponent<Rigidbody>();
      rb->SetMass(70);
      rb->SetFreezeRotation(true);
      players.push_back(rb);
    }
    auto* b = GameObject::Create("Ball");
    b->transform().SetPosition({0, 0.11f, 0});
    auto* s = b->AddComponent<SphereCollider>();
    s->SetRadius(0.11f);
    s->material()->bounciness = 0.9f;
    ball = b->AddComponent<Rigidbody>();
    ball->SetMass(0.43f);
    ball->SetDrag(0.2f);
    // At 30 m/s the ball covers about 0.4 m in one step, more than its own 0.22 m diameter and the
    // 0.12 m posts, so checking only end positions could miss a hit.
    ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    listener = b->AddComponent<Listener>();
    // Warm-up steps keep the first contacts out of the timing. The counter is then at 60, so the
    // next kick comes at step 150.
    for (int i = 0; i < 60; ++i) Step();
  }

  // What the footballers' controllers and a kick would do in one fixed step.
  void Step() {
    float t = static_cast<float>(step) * 0.0133f;
    for (size_t i = 0; i < players.size(); ++i) {
      float a = t * 0.7f + static_cast<float>(i);
      // Only x and z are driven. The current y velocity is passed back so that gravity and
      // contacts keep their effect on the players.
      Vector3 v(std::cos(a) * 4.0f, players[i]->velocity().y, std::sin(a * 1.3f) * 4.0f);
      players[i]->SetVelocity(v);
    }
    // Every 150 steps, about two seconds, the ball restarts from the centre towards the other
    // goal: step 0 kicks it to -x with z speed -3, step 150 to +x with z speed 0.
    if (step % 150 == 0) {
      ball->transform().SetPosition({0, 0.11f, 0});
      float dir = (step / 150) % 2 ? 1.0f : -1.0f;
      ball->SetVelocity({dir * 30.0f, 6.0f, static_cast<float>(step % 7) - 3.0f});
    }
    PhysicsWorld::Get().FixedStep(0.0133f);
    ++step;
  }
};

void BM_PhysicsStepOfAMatch(benchmark::State& state) {
  Match m;
  for (auto _ : state) m.Step();
  benchmark::DoNotOptimize(m.listener->events);
  state.counters["objects"] = PhysicsWorld::Get().objectCount();
}
BENCHMARK(BM_PhysicsStepOfAMatch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
