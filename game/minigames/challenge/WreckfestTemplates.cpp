// The wreck-the-dummies area, registered with the mini-game catalog: a fenced field of 28 x 20 m
// at the world origin, eight dummies on physics bodies (a 100 impulse throws one about 5 m/s)
// with their triggers clear of the grass, two hazard patches and the area zone.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/WreckfestCareer.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Color;
using pw::GameObject;
using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {
constexpr float HalfX = 14.0f, HalfZ = 10.0f;
constexpr float DummyMass = 20.0f;
constexpr float DummyCentre = 1.2f;  // the body's middle over the grass; its capsule is 2.4 tall

// Where the dummies stand: two loose rows in front of the start (the footballer starts at the
// area's middle facing -z), spaced so one thrown can reach a neighbour.
const Vector3 DummySpots[8] = {{-9, 0, -6}, {-4, 0, -4}, {2, 0, -6}, {8, 0, -4},
                               {-8, 0, 4},  {-2, 0, 6},  {4, 0, 5},  {10, 0, 6}};

Target* Dummy(WreckfestCareer* g, GameObject* parent, int i, Vector3 at) {
  GameObject* go = GameObject::Create("Panak" + std::to_string(i), &parent->transform());
  go->transform().SetPosition({at.x, DummyCentre, at.z});
  go->AddComponent<pw::MeshRenderer>(g->yellowPanakMesh, pw::Material::Create(pw::ShaderKind::Lit, Color::White()));
  auto* body = go->AddComponent<pw::CapsuleCollider>();
  body->SetRadius(0.35f);
  body->SetHeight(2.4f);
  auto* rb = go->AddComponent<pw::Rigidbody>();
  rb->SetMass(DummyMass);
  rb->SetDrag(0.5f);
  rb->SetAngularDrag(0.5f);
  auto* t = go->AddComponent<Target>();
  t->maxHeight = 0;  // judged by its trigger, never by its pose
  // The trigger from 0.35 m up: the grass under a standing dummy never enters it.
  PratciseCheckpoint* cp = PracticePrefabs::Zone("Trigger", go, {0, 0.35f - 0.05f - DummyCentre, 0}, {1.8f, 1.8f},
                                                 CheckpointType::Panak, 1);
  cp->SpritesActive(false, false);
  cp->SetParent(g);
  g->cps.emplace_back(cp);
  return t;
}

void Fence(GameObject* parent) {
  auto white = pw::Material::Create(pw::ShaderKind::Lit, Color(0.95f, 0.95f, 0.95f));
  auto post = pw::Material::Create(pw::ShaderKind::Lit, Color(0.55f, 0.35f, 0.2f));
  auto board = [&](const char* name, Vector3 at, Vector3 size) {
    GameObject* b = CourseProps::Anchor(name, parent, at);
    b->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(size), white);
    b->AddComponent<pw::BoxCollider>()->SetSize(size);
  };
  board("FenceNorth", {0, 0.5f, HalfZ + 0.6f}, {2 * HalfX + 1.6f, 1.0f, 0.2f});
  board("FenceSouth", {0, 0.5f, -HalfZ - 0.6f}, {2 * HalfX + 1.6f, 1.0f, 0.2f});
  board("FenceEast", {HalfX + 0.7f, 0.5f, 0}, {0.2f, 1.0f, 2 * HalfZ + 1.4f});
  board("FenceWest", {-HalfX - 0.7f, 0.5f, 0}, {0.2f, 1.0f, 2 * HalfZ + 1.4f});
  for (float x : {-HalfX - 0.7f, 0.0f, HalfX + 0.7f})
    for (float z : {-HalfZ - 0.6f, HalfZ + 0.6f}) {
      GameObject* p = CourseProps::Anchor("Post", parent, {x, 0.6f, z});
      p->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({0.3f, 1.2f, 0.3f}), post);
    }
}

PratciseData* BuildWreckfestCareer(GameObject* go) {
  auto* g = go->AddComponent<WreckfestCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->yellowPanakMesh = PracticePrefabs::DummyMesh(false);
  g->redPanakMesh = PracticePrefabs::DummyMesh(true);
  g->zoneCheckpoint = CourseProps::Zone("Area", go, {0, 0, 0}, -2, {}, {2 * HalfX, 2 * HalfZ});
  g->zoneCheckpoint->SetAlpha(0.6f, 0.08f, 1.0f);
  g->zoneCheckpoint->SetParent(g);
  Fence(go);
  GameObject* field = CourseProps::Anchor("Panaci", go, {0, 0, 0});
  for (int i = 0; i < 8; ++i) g->panaci.emplace_back(Dummy(g, field, i, DummySpots[i]));
  for (Vector3 at : {Vector3(-11, 0, 0), Vector3(11, 0, 0)}) {
    PratciseCheckpoint* h = CourseProps::Zone("Hazard", go, at, -1, {}, {3, 3});
    h->RedColors();
    h->SetParent(g);
  }
  g->sparks = CourseProps::Sparks(go, {0, 0, 0});
  return g;
}

Problems CheckWreckfestCareer(PratciseData* d) {
  auto* g = dynamic_cast<WreckfestCareer*>(d);
  if (!g) return {"template is not a WreckfestCareer"};
  Problems out;
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->zoneCheckpoint || g->zoneCheckpoint->IntData() != -2) out.push_back("zoneCheckpoint: missing or not tag -2");
  if (g->panaci.empty()) out.push_back("panaci: no dummies");
  if (!g->yellowPanakMesh || !g->redPanakMesh) out.push_back("yellowPanakMesh, redPanakMesh: both wanted");
  for (size_t i = 0; i < g->panaci.size(); ++i) {
    Target* t = g->panaci[i].Get();
    const std::string at = "panaci[" + std::to_string(i) + "]";
    if (!t) {
      out.push_back(at + ": missing");
      continue;
    }
    if (!t->GetComponent<pw::Rigidbody>()) out.push_back(at + ": no rigid body (it could not be thrown)");
    bool trigger = false;
    for (auto& c : g->cps) trigger = trigger || (c && c->transform().parent() == &t->transform());
    if (!trigger) out.push_back(at + ": no trigger among cps");
  }
  return out;
}
}  // namespace

void RegisterWreckfestGames() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({WreckfestCareer::Name, BuildWreckfestCareer, {T::Time, T::Score, T::Attempts}, {}, CheckWreckfestCareer});
}
