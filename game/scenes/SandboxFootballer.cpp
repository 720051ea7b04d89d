#include "game/scenes/SandboxFootballer.h"

#include <cmath>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/players/HumanoidFigure.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/Regions.h"

using pw::Vector3;

namespace {
// Walks its footballer along the points it is given, then stands; enough for a run-out.
class SandboxRunner : public AbstractController {
 public:
  static constexpr float JogSpeed = 5.5f;
  FieldObjectType type = FieldObjectType::FieldPlayer;

  FieldObjectType Type() const override { return type; }
  BallOwner* GetPlayerComponent() const override { return GetComponent<BallOwner>(); }
  bool IsMoving() const override { return _next < _path.size(); }
  bool MovePlayerTo(const Vector3& dest, bool, bool, Callback cb) override { return MovePlayerOnPath({dest}, false, cb); }
  bool MovePlayerOnPath(const std::vector<Vector3>& path, bool, Callback cb) override {
    _path = path;
    _next = 0;
    _done = std::move(cb);
    return true;
  }
  bool StopCharacter(bool, bool) override {
    _path.clear();
    return true;
  }
  void ForceStop() override { _path.clear(); }
  void LookAt(const Vector3& target) override {
    const Vector3 d = target - transform().position();
    if (std::fabs(d.x) + std::fabs(d.z) > 1e-4f) SetRotation(std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg);
  }
  void Update() override {
    pw::Animator* anim = GetComponent<pw::Animator>();
    if (_next >= _path.size()) {
      if (anim) anim->SetFloat("speed", 0.0f);
      return;
    }
    Vector3 p = transform().position();
    Vector3 goal = _path[_next];
    goal.y = p.y;
    const Vector3 d = goal - p;
    const float dist = pw::Vec3::Magnitude(d), step = JogSpeed * pw::Time::deltaTime();
    if (dist > 1e-4f) SetRotation(std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg);
    if (anim) anim->SetFloat("speed", 0.7f);
    if (dist <= step) {
      transform().SetPosition(goal);
      if (++_next == _path.size() && _done) {
        auto done = std::move(_done);
        _done = nullptr;
        done();
      }
    } else {
      transform().SetPosition(p + d / dist * step);
    }
  }

 private:
  std::vector<Vector3> _path;
  size_t _next = 0;
  Callback _done;
};

// The figure's parts take the band of the kit texture that is theirs.
std::shared_ptr<pw::Mesh> Banded(const std::shared_ptr<pw::Mesh>& mesh, float v0, float v1) {
  static std::map<std::pair<const pw::Mesh*, float>, std::shared_ptr<pw::Mesh>> cache;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    pw::Engine::AddResetHook([] { cache.clear(); });
  }
  auto& slot = cache[{mesh.get(), v0}];
  if (!slot) {
    slot = std::make_shared<pw::Mesh>(*mesh);
    for (auto& uv : slot->uvs) uv.y = v0 + (v1 - v0) * uv.y;
    slot->Changed();
  }
  return slot;
}

SoccerPlayer* MakeFootballer(pw::Transform* parent, FieldObjectType type) {
  pw::GameObject* go = HumanoidFigure::Create(type == FieldObjectType::Goalkeeper ? "Goalkeeper" : "Footballer", {}, parent);
  go->SetActive(false);
  auto* fig = go->GetComponent<HumanoidFigure>();
  auto* runner = go->AddComponent<SandboxRunner>();
  runner->type = type;
  go->AddComponent<Regions>();
  auto* player = go->AddComponent<SoccerPlayer>();
  player->type = type;
  player->generation = PlayerGeneration::Second;
  std::vector<pw::MeshRenderer*> renderers;
  go->GetComponentsInChildren<pw::MeshRenderer>(renderers, true);
  for (pw::MeshRenderer* r : renderers) {
    const auto& m = r->sharedMaterial;
    if (m == fig->kitMaterial) r->mesh = Banded(r->mesh, 0.5f, 1.0f);
    else if (m == fig->shortsMaterial) r->mesh = Banded(r->mesh, 0.25f, 0.5f);
    else if (m == fig->socksMaterial) r->mesh = Banded(r->mesh, 0.0f, 0.25f);
    else if (m == fig->skinMaterial && r->gameObject()->transform().parent()->gameObject()->name() == "Head") {
      player->headRenderers.push_back(pw::Ref<pw::Renderer>(r));
      continue;
    } else {
      continue;
    }
    player->bodyRenderers.push_back(pw::Ref<pw::Renderer>(r));
  }
  // The keeper's shadow is the match's keeper-shadow object.
  if (type != FieldObjectType::Goalkeeper) go->AddComponent<pw::BlobShadow>();
  auto* anim = go->AddComponent<pw::Animator>();
  if (anim->LoadController("Animations/SampleCharacter")) {
    anim->BindBones(go->transform());
    if (!pw::Engine::Current().headless()) anim->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  }
  go->SetActive(true);
  return player;
}
}  // namespace

Team::PlayerTemplate SandboxFootballerTemplate(FieldObjectType type) {
  return {[type](pw::Transform* parent) { return MakeFootballer(parent, type); }, PlayerGeneration::Second};
}
