/*
 * Builds the pitch markers in code: small flat meshes are painted with unlit transparent
 * materials, hung on new game objects and wired into the components that drive them. The creators
 * return those components with their markers hidden, so the caller decides when they appear. Small
 * height differences keep overlapping flat pieces apart.
 */
#include "game/players/PitchMarkers.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/Sipka.h"
#include "game/players/TackleIndicators.h"
#include "game/players/TackleLine.h"

using pw::Vector3;

namespace PitchMarkers {

namespace {
// The outline must have at least one point, since the centre is their average.
std::shared_ptr<pw::Mesh> Flat(std::vector<Vector3> outline) {
  // A fan over a convex-enough outline, double-sided through the material.
  auto m = std::make_shared<pw::Mesh>();
  Vector3 c(0.0f);
  for (auto& p : outline) c += p;
  c /= static_cast<float>(outline.size());
  m->vertices.push_back(c);
  for (auto& p : outline) m->vertices.push_back(p);
  for (uint32_t i = 1; i <= outline.size(); ++i) {
    // Vertex 0 is the centre, so outline points count from 1 and the last wraps to the first: with
    // 7 points, i = 7 gives j = 1.
    uint32_t j = i % static_cast<uint32_t>(outline.size()) + 1;
    m->indices.insert(m->indices.end(), {0u, i, j});
  }
  m->uvs.assign(m->vertices.size(), pw::Vector2(0.5f));
  m->RecalculateNormals();
  return m;
}
// Makes a new material on each call, so markers do not share one colour.
std::shared_ptr<pw::Material> Paint(pw::Color c) {
  auto m = pw::Material::Create(pw::ShaderKind::UnlitTransparent, c);
  m->doubleSided = true;
  return m;
}
pw::MeshRenderer* Put(pw::GameObject* go, std::shared_ptr<pw::Mesh> mesh, pw::Color c) {
  return go->AddComponent<pw::MeshRenderer>(std::move(mesh), Paint(c));
}
}  // namespace

std::shared_ptr<pw::Mesh> Chevron(float w, float d, float t) {
  // Two quads meeting at the tip; each is its own fan so the notch stays open.
  auto m = std::make_shared<pw::Mesh>();
  const float hw = w * 0.5f;
  // For w 0.9, d 0.45, t 0.2 the tip is at z 0.45, the notch at 0.25 and the arm ends run from 0
  // back to -0.2. Points 1 and 2 are shared by both arms.
  const Vector3 pts[] = {{-hw, 0, 0}, {0, 0, d}, {0, 0, d - t}, {-hw, 0, -t}, {hw, 0, 0}, {hw, 0, -t}};
  for (const Vector3& p : pts) m->vertices.push_back(p);
  m->indices = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
  m->uvs.assign(m->vertices.size(), pw::Vector2(0.5f));
  m->RecalculateNormals();
  return m;
}

std::shared_ptr<pw::Mesh> Arrow(float length, float width) {
  // The head takes the last 35 percent: a length of 2.2 gives a shaft of 1.43.
  const float shaft = length * 0.65f, hw = width * 0.5f;
  return Flat({{0, -hw * 0.45f, 0}, {shaft, -hw * 0.45f, 0}, {shaft, -hw, 0}, {length, 0, 0}, {shaft, hw, 0},
               {shaft, hw * 0.45f, 0}, {0, hw * 0.45f, 0}});
}

TackleIndicators* CreateRings(pw::Transform* footballer) {
  auto* go = pw::GameObject::Create("TackleIndicators", footballer);
  go->transform().SetLocalPosition({0, 0.03f, 0});
  auto* rings = go->AddComponent<TackleIndicators>();
  auto ring = [&](const char* n, pw::Color c) {
    auto* r = Put(pw::GameObject::Create(n, &go->transform()), pw::Mesh::Ring(0.55f, 0.72f), c);
    // Only the renderer is switched off; the object stays active, so each ring can be shown on its
    // own.
    r->SetEnabled(false);
    return r;
  };
  rings->tackler = ring("tackler", pw::Color(0.15f, 0.75f, 1.0f, 0.95f));
  rings->tacklee = ring("tacklee", pw::Color(1.0f, 0.25f, 0.2f, 0.95f));
  return rings;
}

Sipka* CreateArrows(pw::Transform* footballer) {
  auto* go = pw::GameObject::Create("SmeroveSipky", footballer);
  // Slightly above the rings at 0.03. The first chevron's arms reach back to z 0.95 - 0.2 = 0.75,
  // just clear of the ring's 0.72.
  go->transform().SetLocalPosition({0, 0.035f, 0.95f});
  auto* s = go->AddComponent<Sipka>();
  auto chevron = [&](const char* n, float z, float alpha) {
    auto* c = pw::GameObject::Create(n, &go->transform());
    c->transform().SetLocalPosition({0, 0, z});
    return Put(c, Chevron(0.9f, 0.45f, 0.2f), pw::Color(1.0f, 1.0f, 1.0f, alpha));
  };
  s->prvaSipka = chevron("prvaSipka", 0.0f, 0.95f);
  // Steps of 0.3 with a thickness of 0.2 leave gaps of 0.1, and the falling alpha fades the row
  // forward.
  s->druhaSipka = chevron("druhaSipka", 0.3f, 0.8f);
  s->tretiaSipka = chevron("tretiaSipka", 0.6f, 0.65f);
  s->Sprint(false);
  go->SetActive(false);
  return s;
}

TackleLine* CreateTackleLine(const char* name, pw::Color color) {
  auto* go = pw::GameObject::Create(name);
  auto* lr = go->AddComponent<pw::LineRenderer>();
  lr->startWidth = lr->endWidth = 0.12f;
  lr->startColor = lr->endColor = color;
  // White paint, because the line's colour is carried by its start and end colours.
  lr->SetMaterial(Paint(pw::Color::White()));
  lr->SetEnabled(false);
  auto* line = go->AddComponent<TackleLine>();
  return line;
}

PenaltyArrow* CreatePenaltyArrow() {
  auto* pivot = pw::GameObject::Create("PenaltyArrowPivot");
  // The component sits on the pivot: its right axis is the unturned aim of the aim line.
  auto* arrow = pivot->AddComponent<PenaltyArrow>();
  // Must be a direct child of the pivot: PenaltyArrow::Setup finds what to move through this
  // object's parent.
  auto* arrowGo = pw::GameObject::Create("arrow", &pivot->transform());
  arrowGo->transform().SetLocalPosition({0, 0.05f, 0});
  auto* sprite = pw::GameObject::Create("arrowSprite", &arrowGo->transform());
  // Laid flat along the aim (+x) so a camera behind the ball sees it, not its edge.
  sprite->transform().SetLocalRotation(pw::Quat::Euler(90.0f, 0.0f, 0.0f));
  Put(sprite, Arrow(2.2f, 0.8f), pw::Color(1.0f, 0.85f, 0.15f, 0.95f));
  auto* shadow = pw::GameObject::Create("arrowShadow", &pivot->transform());
  shadow->transform().SetLocalPosition({0, 0.02f, 0});
  auto* shadowSprite = pw::GameObject::Create("arrowShadowSprite", &shadow->transform());
  // Laid flat: the shadow's picture lies in XZ, lengthened along x by the elevation.
  shadowSprite->transform().SetLocalRotation(pw::Quat::Euler(0.0f, 90.0f, 0.0f) * pw::Quat::Euler(90.0f, 0.0f, 0.0f));
  auto* inner = pw::GameObject::Create("shadowPicture", &shadowSprite->transform());
  // Undoes the fixed 2.5 width scale that SetValues puts on the parent. Along the length, the
  // parent's 2 to 3 makes the picture 0.8 to 1.2 long.
  inner->transform().SetLocalScale({1.0f / 2.5f, 1.0f / 2.5f, 1.0f});
  inner->transform().SetLocalRotation(pw::Quat::Euler(0.0f, 0.0f, 90.0f));  // along the length axis
  Put(inner, Arrow(1.0f, 0.35f), pw::Color(0.0f, 0.0f, 0.0f, 0.35f));
  arrow->arrowSprite = sprite;
  arrow->arrow = arrowGo;
  arrow->arrowShadow = shadow;
  arrow->arrowShadowSprite = shadowSprite;
  arrow->aimLine = CreateTackleLine("AimLine", pw::Color(1.0f, 1.0f, 1.0f, 0.6f));
  // Needs the references assigned above; it gives the shadow its scale before the arrow is first
  // shown.
  arrow->SetValues(0.0f, 25.0f);
  arrow->Hide();
  return arrow;
}

}  // namespace PitchMarkers
