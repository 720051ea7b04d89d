/*
 * Builds the pieces that mini-game templates put in a scene. Anchor parents an empty object and
 * then sets its place in world space; TeamObject, GuideArrow and Sparks build on such anchors,
 * while Zone and SolidDummy adjust prefabs of the practice kit. The guide arrow's texture is drawn
 * in code and shared for as long as something still holds it.
 */
#include "game/minigames/career/CourseProps.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {
// A white chevron arrow pointing up the texture, soft at its edges.
std::shared_ptr<pw::Texture2D> ArrowTexture() {
  struct Arrow {
    std::weak_ptr<pw::Texture2D> texture;
  };
  // The cache holds the texture weakly and does not keep it alive; once the last holder lets go,
  // lock() gives null and the next call draws it again.
  std::weak_ptr<pw::Texture2D>& cached = pw::Engine::Current().State<Arrow>().texture;
  if (auto t = cached.lock()) return t;
  constexpr int W = 64, H = 128;
  std::vector<uint8_t> px(W * H * 4, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const float u = (x + 0.5f) / W - 0.5f, v = 1.0f - (y + 0.5f) / H;  // v: 0 tail, 1 tip
      // Below v 0.6 this is a shaft 0.32 of the width, about 20 of 64 pixels; above, a head
      // narrowing from 0.96 of the width to nothing at the tip.
      bool in = v < 0.6f ? std::fabs(u) < 0.16f : std::fabs(u) < (1.0f - v) * 1.2f;
      if (!in) continue;
      uint8_t* p = &px[(y * W + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = 255;
    }
  auto t = pw::Texture2D::FromPixels(W, H, px.data());
  t->name = "GuideArrow";
  cached = t;
  return t;
}
}  // namespace

namespace CourseProps {

pw::GameObject* Anchor(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, float yaw) {
  auto* go = pw::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetPosition(pos);
  go->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
  return go;
}

Team* TeamObject(const std::string& name, pw::GameObject* parent, bool userTeam) {
  auto* t = Anchor(name, parent, {0, 0, 0})->AddComponent<Team>();
  t->isPlayerControlled = userTeam;
  t->teamSide = userTeam ? TeamSide::Home : TeamSide::Away;
  return t;
}

PratciseCheckpoint* Zone(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, int tag,
                         const std::string& label, pw::Vector2 size, CheckpointType kind) {
  // Made at the origin and moved afterwards, so pos counts in world space wherever the parent
  // stands.
  PratciseCheckpoint* z = PracticePrefabs::Zone(name, parent, {0, 0, 0}, size, kind, tag, label);
  z->transform().SetPosition(pos);
  return z;
}

Effects* GuideArrow(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, float yaw, float length) {
  pw::GameObject* go = Anchor(name, parent, {pos.x, 0.04f, pos.z}, yaw);
  pw::GameObject* flat = pw::GameObject::Create("Sprite", &go->transform());
  // The yaw stays on the anchor and the tilt on this child, so the texture's up direction ends up
  // along the anchor's forward.
  flat->transform().SetLocalEulerAngles({90, 0, 0});
  auto* s = flat->AddComponent<pw::SpriteRenderer>();
  s->sprite = ArrowTexture();
  s->size = {length * 0.5f, length};
  s->color = pw::Color(1, 1, 1, 0.5f);
  s->sortingOrder = 2;
  auto* e = flat->AddComponent<Effects>();
  e->sprite = s;
  return e;
}

std::vector<pw::Ref<pw::GameObject>> Sparks(pw::GameObject* parent, pw::Vector3 centre) {
  std::vector<pw::Ref<pw::GameObject>> out;
  for (float dz : {-4.0f, 4.0f}) out.emplace_back(Anchor("Sparks", parent, centre + pw::Vector3(0, 1, dz)));
  return out;
}

std::vector<pw::Transform*> Transforms(const std::vector<pw::Ref<pw::GameObject>>& anchors) {
  std::vector<pw::Transform*> out;
  // The result can be shorter than the input, so an index here need not match the same index in
  // anchors.
  for (const auto& a : anchors)
    if (a) out.push_back(&a->transform());
  return out;
}

pw::GameObject* SolidDummy(pw::GameObject* parent, pw::Vector3 local) {
  pw::GameObject* d = PracticePrefabs::Dummy();
  d->transform().SetParent(&parent->transform(), false);
  d->transform().SetLocalPosition(local);
  if (auto* c = d->GetComponent<pw::CapsuleCollider>()) c->SetCenter({0.0f, 1.2f, 0.0f});
  return d;
}

}  // namespace CourseProps
