/*
 * Supplies a player template whose footballers can run without the match's controllers. Its
 * factory calls MakeFootballer, which lends CreateFootballer a runner installer when none is set;
 * that installer puts a runner and an animator on the new object. A move call then stores a path
 * and a callback, and Update takes a step along the path each time it runs.
 */
#include "game/scenes/SandboxFootballer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"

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
    // An empty path counts as finished whatever _next holds, so the runner stands from the next
    // Update and the callback is not run.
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
    // Height is left alone, so the distance and the yaw come from x and z only.
    goal.y = p.y;
    const Vector3 d = goal - p;
    const float dist = pw::Vec3::Magnitude(d), step = JogSpeed * pw::Time::deltaTime();
    if (dist > 1e-4f) SetRotation(std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg);
    if (anim) anim->SetFloat("speed", 0.7f);
    // Snaps to the point when one step would reach it, which also keeps a zero dist out of the
    // division below. With a frame of 0.02 s the step is 0.11 m.
    if (dist <= step) {
      transform().SetPosition(goal);
      if (++_next == _path.size() && _done) {
        // Moved out and cleared before the call, as the callback may start a new path and store
        // its own _done.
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

// The runner, and an animator on the figure that jogs while he runs.
void InstallRunner(pw::GameObject* go, FieldObjectType type) {
  go->AddComponent<SandboxRunner>()->type = type;
  auto* rig = go->GetComponent<FootballerRig>();
  auto* anim = go->AddComponent<pw::Animator>();
  if (rig && rig->figure && anim->LoadController("Animations/SampleCharacter")) {
    anim->BindBones(rig->figure->transform());
    if (!pw::Engine::Current().headless()) anim->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  }
}

SoccerPlayer* MakeFootballer(pw::Transform* parent, FieldObjectType type) {
  // The match's own controllers when they are installed; the runner otherwise.
  const bool own = !CurrentControllerInstaller();
  // Set for this one creation and cleared after it; left in place, the next call would take it for
  // the match's own installer.
  if (own) SetControllerInstaller(InstallRunner);
  SoccerPlayer* p = CreateFootballer(type == FieldObjectType::Goalkeeper ? "Brankar" : "Hrac", type, parent);
  if (own) SetControllerInstaller(nullptr);
  return p;
}
}  // namespace

Team::PlayerTemplate SandboxFootballerTemplate(FieldObjectType type) {
  return {[type](pw::Transform* parent) { return MakeFootballer(parent, type); }, PlayerGeneration::Second};
}
