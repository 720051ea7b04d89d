// The box shooting template: the ball 16 m out shooting at the Right goal's end, twelve 1 m
// boxes stacked in rows of 4, 3, 3 and 2 (each upper row on the gaps of the one below, the top
// pair last) 14 m ahead, and two dummies sliding across between them on a parent facing the
// kick. Ordinary boxes are wooden; the glowing one shines green through red.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/GlowMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/BoxShootCareer.h"
#include "game/minigames/challenge/KickMarkers.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Vector3;
using Problems = std::vector<std::string>;
using KickMarkers::Need;

namespace {
constexpr float BallX = PracticeField::HalfLength - 16.0f;
constexpr float StackX = BallX + 14.0f, DummiesX = BallX + 7.0f;
constexpr float Size = 1.0f, Gap = 0.12f;

// A box with its rigid body and a zone whose trigger reaches a little past its sides, so the
// ball's touch is reported a moment before it bounces off.
Target* Box() {
  pw::GameObject* go = pw::GameObject::Create("Box");
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({Size, Size, Size}), nullptr);
  go->AddComponent<pw::BoxCollider>()->SetSize({Size, Size, Size});
  go->AddComponent<pw::Rigidbody>()->SetMass(BoxShootCareer::BoxMass);
  auto* t = go->AddComponent<Target>();
  PratciseCheckpoint* z = PracticePrefabs::Zone("Contact", go, {0, 0, 0}, {Size, Size}, CheckpointType::None, 1);
  z->SpritesActive(false, false);
  if (pw::BoxCollider* trigger = z->Trigger()) {
    trigger->SetCenter({0, 0, 0});
    trigger->SetSize({Size + 0.1f, Size + 0.04f, Size + 0.1f});
  }
  return t;
}

PratciseData* BuildBoxShoot(pw::GameObject* go) {
  auto* g = go->AddComponent<BoxShootCareer>();
  KickMarkers::Build(g->kick, go, {BallX, 0.0f, 0.0f}, 90.0f, 12.0f);
  g->boxParent = CourseProps::Anchor("Boxes", go, {StackX, 0.0f, 0.0f});
  const int rows[] = {4, 3, 3, 2};
  const float step = Size + Gap;
  int n = 0;
  for (int r = 0; r < 4; ++r) {
    // Rows of 3 sit on the gaps of a row of 4; the second row of 3 straight on the first.
    const float width = static_cast<float>(rows[r] - 1) * step;
    for (int i = 0; i < rows[r]; ++i)
      g->posTransforms.emplace_back(CourseProps::Anchor(
          "Spot" + std::to_string(n++), g->boxParent.Get(),
          {StackX, Size * 0.5f + Size * static_cast<float>(r), -0.5f * width + step * static_cast<float>(i)}));
  }
  g->boxPrefab = Box;
  g->defaultMat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.72f, 0.5f, 0.28f));
  g->glowMat = pw::GlowMaterial::Create(pw::Color(0, 1, 0, 1), 0.5f);
  // The dummies' parent faces the kick, so they slide across it along its z.
  pw::GameObject* line = CourseProps::Anchor("DummyLine", go, {DummiesX, 0.0f, 0.0f});
  for (int i = 0; i < 2; ++i) {
    pw::GameObject* d = CourseProps::SolidDummy(line, {0.0f, 0.0f, i == 0 ? 5.0f : -5.0f});
    g->panaksTr.emplace_back(d);
  }
  g->sparks = CourseProps::Sparks(go, {StackX, 0.0f, 0.0f});
  return g;
}

Problems CheckBoxShoot(PratciseData* d) {
  auto* g = dynamic_cast<BoxShootCareer*>(d);
  if (!g) return {"template is not a BoxShootCareer"};
  Problems p;
  KickMarkers::Check(g->kick, p);
  Need(p, static_cast<bool>(g->boxPrefab), "boxPrefab (the box)");
  if (g->posTransforms.empty()) p.push_back("posTransforms: the box spots: missing");
  for (size_t i = 0; i < g->posTransforms.size(); ++i)
    Need(p, g->posTransforms[i] != nullptr, "posTransforms[" + std::to_string(i) + "]");
  Need(p, g->defaultMat && g->glowMat, "defaultMat, glowMat");
  if (g->boxPrefab)
    if (Target* t = g->boxPrefab()) {
      if (t->maxHeight < 1.0f) p.push_back("boxPrefab: maxHeight below 1, its hits are never reported");
      if (!t->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true)) p.push_back("boxPrefab: its zone: missing");
      pw::DestroyImmediate(t->gameObject());
    }
  return p;
}
}  // namespace

void RegisterBoxShoot() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({BoxShootCareer::Name, BuildBoxShoot, {T::Time, T::Score, T::Attempts}, {}, CheckBoxShoot});
}
