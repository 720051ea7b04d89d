// The cones-run template, registered with the mini-game catalog: a play area of 54 by 54 m
// (tag -2) round the world origin, the start at its left edge, the gate with its two cones and
// line, the ghost with its line and shadows, the pass effect and four puddles in the corners
// that take the gate away from a ball rolled into them.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/ConesRunCareer.h"
#include "game/practice/PracticeArt.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector3;

namespace {
constexpr float HalfArea = 27.0f;

// One material for every ghost, as the game expects (it clears it when a run ends).
std::shared_ptr<pw::Material> GhostMaterial() {
  struct Ghosts {
    std::weak_ptr<pw::Material> material;
  };
  std::weak_ptr<pw::Material>& shared = pw::Engine::Current().State<Ghosts>().material;
  std::shared_ptr<pw::Material> m = shared.lock();
  if (!m) {
    m = pw::Material::Create(pw::ShaderKind::Transparent, pw::Color(0, 0, 0, 0));
    shared = m;
  }
  return m;
}

// A cone standing on the grass below its anchor, which sits 1 m up.
pw::GameObject* Cone(const std::string& name, pw::GameObject* parent, std::shared_ptr<pw::Material> mat) {
  pw::GameObject* go = pw::GameObject::Create(name, &parent->transform());
  auto mesh = std::make_shared<pw::Mesh>();
  const pw::Color orange(1.0f, 0.45f, 0.05f), white = pw::Color::White();
  mesh->Append(*pw::Mesh::Box({0.7f, 0.06f, 0.7f}), glm::translate(pw::Matrix4(1), {0, -0.97f, 0}), &orange);
  mesh->Append(*pw::Mesh::Cone(0.3f, 1.0f), glm::translate(pw::Matrix4(1), {0, -1.0f, 0}), &orange);
  mesh->Append(*pw::Mesh::Cylinder(0.2f, 0.12f), glm::translate(pw::Matrix4(1), {0, -0.45f, 0}), &white);
  mesh->Changed();
  go->AddComponent<pw::MeshRenderer>(mesh, mat ? mat : pw::Material::Create(pw::ShaderKind::Lit, white));
  return go;
}

pw::SpriteRenderer* Flat(const std::string& name, pw::GameObject* parent, Vector3 local, pw::Vector2 size,
                         std::shared_ptr<pw::Texture2D> tex, int order) {
  pw::GameObject* go = pw::GameObject::Create(name, &parent->transform());
  go->transform().SetLocalPosition(local);
  go->transform().SetLocalEulerAngles({90, 0, 0});
  auto* s = go->AddComponent<pw::SpriteRenderer>();
  s->sprite = std::move(tex);
  s->size = size;
  s->sortingOrder = order;
  return s;
}

PratciseData* BuildConesRunCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<ConesRunCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  pw::GameObject* course = CourseProps::Anchor("Course", go, {0, 0, 0});
  g->zoneCheckpoint = CourseProps::Zone("Start", course, {-HalfArea + 4.0f, 0, 0}, 0, {}, {4, 4});
  g->zoneCheckpoint->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
  g->zoneCheckpoint->SetParent(g);
  PratciseCheckpoint* area = CourseProps::Zone("PlayArea", course, {0, 0, 0}, -2, {}, {2 * HalfArea, 2 * HalfArea});
  area->SetParent(g);
  area->SetAlpha(0.15f, 0.03f, 1.0f);
  for (auto [x, z] : {std::pair{21.0f, 21.0f}, {-21.0f, 21.0f}, {21.0f, -21.0f}, {-21.0f, -21.0f}}) {
    PratciseCheckpoint* h = CourseProps::Zone("Puddle", course, {x, 0, z}, -1, {}, {4, 4});
    h->SetParent(g);
    h->RedColors();
  }
  // The gate: its zone is the line between the cones, faced along its local z.
  PratciseCheckpoint* gate = CourseProps::Zone("Gate", course, {0, 0, 0}, 1, {}, {2 * g->defaultSize, 0.5f});
  gate->SetParent(g);
  gate->SpritesActive(false, true);
  g->gateTr = gate->gameObject();
  g->kuzelLeft = Cone("KuzelLeft", g->gateTr.Get(), nullptr);
  g->kuzelRight = Cone("KuzelRight", g->gateTr.Get(), nullptr);
  // The ghost: the same gate at full size, drawn in the line's colour as it fades in.
  pw::GameObject* ghost = CourseProps::Anchor("GateGhost", course, {0, 0, 0});
  g->gateGhostTr = ghost;
  g->gateGhostMat = GhostMaterial();
  g->gateGhostLine = Flat("Line", ghost, {0, 0.03f, 0}, {2 * g->defaultSize, 0.5f}, PracticeArt::ZoneFill(), 1);
  g->gateGhostLine->color = pw::Color(0.35f, 0.85f, 1.0f, 0.0f);
  for (float side : {-1.0f, 1.0f}) {
    pw::GameObject* c = Cone(side < 0 ? "GhostLeft" : "GhostRight", ghost, g->gateGhostMat);
    c->transform().SetLocalPosition({side * g->defaultSize, 1.0f, 0.0f});
    pw::SpriteRenderer* s = Flat("Shadow", ghost, {side * g->defaultSize, 0.04f, 0}, {1.2f, 1.2f}, PracticeArt::PropShadow(), 1);
    (side < 0 ? g->gateGhostShadowLeft : g->gateGhostShadowRight) = s;
  }
  ghost->SetActive(false);
  pw::ParticleSystem* fx = PracticePrefabs::ZoneBurst(course);
  fx->shape = pw::ParticleShape::Box;
  g->ps = fx;
  g->sparks = CourseProps::Sparks(go, {0, 0, 0});
  return g;
}

std::vector<std::string> CheckConesRunCareer(PratciseData* d) {
  auto* g = dynamic_cast<ConesRunCareer*>(d);
  if (!g) return {"template is not a ConesRunCareer"};
  std::vector<std::string> out;
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->zoneCheckpoint) out.push_back("zoneCheckpoint: missing");
  if (!g->GateCheckpoint() || !g->GateCheckpoint()->Trigger()) out.push_back("gateTr: no zone with a trigger");
  if (!g->gateGhostTr || g->gateGhostTr->transform().parent() != (g->gateTr ? g->gateTr->transform().parent() : nullptr))
    out.push_back("gateGhostTr: missing or not beside the gate");
  if (!g->kuzelLeft || !g->kuzelRight) out.push_back("kuzelLeft/kuzelRight: missing");
  if (!g->gateGhostLine) out.push_back("gateGhostLine: missing");
  bool area = false;
  std::vector<PratciseCheckpoint*> zones;
  g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
  for (PratciseCheckpoint* z : zones) {
    area = area || z->IntData() == -2;
    if (z->Parent() != g) out.push_back(z->gameObject()->name() + ": reports to another game");
  }
  if (!area) out.push_back("play area: no zone tagged -2");
  return out;
}
}  // namespace

void RegisterConesRunCareer() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({ConesRunCareer::Name, BuildConesRunCareer, {T::Time, T::Score, T::Attempts}, {}, CheckConesRunCareer});
}
