#include "game/minigames/career/PassProps.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/practice/ChildTrigger.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

namespace PassProps {

namespace {
pw::GameObject* Child(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos) {
  auto* go = pw::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(localPos);
  return go;
}

// One dummy of a wall: the kit's dummy on its own kinematic body, with a trigger a little wider
// than its body so a ball bouncing off it has touched the wall.
pw::GameObject* WallDummy() {
  pw::GameObject* d = PracticePrefabs::Dummy();
  d->AddComponent<pw::Rigidbody>()->SetIsKinematic(true);
  auto* touch = d->AddComponent<pw::CapsuleCollider>();
  touch->SetRadius(0.5f);
  touch->SetHeight(2.4f);
  touch->SetCenter({0.0f, 0.12f, 0.0f});  // clear of the grass: only a ball or a footballer touches it
  touch->SetIsTrigger(true);
  d->AddComponent<ChildTrigger>();
  return d;
}
}  // namespace

PratciseCheckpoint* DummyWall(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, PratciseData* game) {
  // The row stands PanakHeight over its zone and a dummy reaches 1.2 below its centre: the zone
  // sits under the grass so the dummies stand on it.
  localPos.y -= PratciseCheckpoint::PanakHeight - 1.2f;
  PratciseCheckpoint* z = PracticePrefabs::Zone(name, parent, localPos, {11.0f, 0.6f}, CheckpointType::Panak, 1);
  if (pw::BoxCollider* box = z->Trigger()) box->SetEnabled(false);  // the dummies are the wall
  z->SpritesActive(false, false);
  z->panakTemplate = [] { return WallDummy(); };
  z->SetParent(game);
  return z;
}

pw::GameObject* PostCross(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, int count, float radius) {
  pw::GameObject* group = Child(name, parent, {0, 0, 0});
  group->transform().SetPosition(pos);
  group->AddComponent<pw::Rigidbody>()->SetIsKinematic(true);
  auto mat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.95f, 0.45f, 0.1f));
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
    pw::GameObject* post = Child(name + "Post" + std::to_string(i), group,
                                 {radius * std::sin(a), 1.0f, radius * std::cos(a)});
    post->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(0.25f, 2.0f), mat);
    auto* c = post->AddComponent<pw::CapsuleCollider>();
    c->SetRadius(0.25f);
    c->SetHeight(2.0f);
  }
  return group;
}

pw::GameObject* Shape(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, pw::Vector3 size,
                      pw::Color color, bool cone) {
  pw::GameObject* go = Child(name, parent, localPos);
  go->AddComponent<pw::MeshRenderer>(cone ? pw::Mesh::Cone(size.x * 0.5f, size.y) : pw::Mesh::Box(size),
                                     pw::Material::Create(pw::ShaderKind::Lit, color));
  return go;
}

}  // namespace PassProps
