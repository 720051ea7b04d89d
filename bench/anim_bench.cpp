// 22 footballer-like animators: four layers, blend trees and IK, evaluated as one frame of the
// animation system; and the same 22 in the culling mode headless runs use.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace pw;
using nlohmann::json;

namespace {

// Describes an animator controller as JSON, gives it to 22 objects that each carry an IK
// component, and times AnimationSystem::Animate alone. Both benchmarks go through Run and differ
// only in the culling mode they pass. Before each timed call Run moves the blend parameters and
// fires triggers with the clock paused, so the animators keep changing while the cost of driving
// them stays out of the figure.
json BenchController() {
  json params = json::array({{{"name", "xDot"}, {"type", "float"}}, {{"name", "zDot"}, {"type", "float"}},
                             {{"name", "speed"}, {"type", "float"}}, {{"name", "kick"}, {"type", "trigger"}},
                             {{"name", "mirror"}, {"type", "bool"}}});
  // Run feeds xDot and zDot from a sine and a cosine, so the blend point wanders within -1..1 on
  // both axes. Animator 0 starts at (0, 1), exactly where run sits.
  json loco2D = {{"blend", "2D"},
                 {"parameters", json::array({"xDot", "zDot"})},
                 {"children", json::array({{{"motion", "idle"}, {"position", {0, 0}}},
                                           {{"motion", "run"}, {"position", {0, 1}}},
                                           {{"motion", "turn_left_90"}, {"position", {-1, 0.5}}},
                                           {{"motion", "turn_right_90"}, {"position", {1, 0.5}}},
                                           {{"motion", "walk"}, {"position", {0, -1}}}})}};
  // Thresholds rise from 0 to 1, the same range Run keeps speed in; a speed of 0.25 lies midway
  // between walk and run.
  json speed1D = {{"blend", "1D"},
                  {"parameter", "speed"},
                  {"children", json::array({{{"motion", "walk"}, {"threshold", 0}},
                                            {{"motion", "run"}, {"threshold", 0.5}},
                                            {{"motion", "sprint"}, {"threshold", 1}}})}};
  // A layer that rests in a state without a motion until kick fires, then plays one clip and
  // returns by exit time. The three layers made here listen to the same trigger, so one kick
  // addresses them all.
  auto kickLayer = [](const char* name, const char* clip, json mask, const char* blending, float weight) {
    return json{{"name", name},
                {"weight", weight},
                {"blending", blending},
                {"mask", mask},
                {"states", json::array({{{"name", "None"}},
                                        {{"name", "Act"}, {"motion", clip}, {"mirrorParameter", "mirror"}}})},
                {"transitions", json::array({{{"name", "None -> Act"}, {"conditions", json::array({{{"parameter", "kick"}, {"mode", "if"}}})},
                                              {"duration", 0.1}},
                                             {{"name", "Act -> None"}, {"hasExitTime", true}, {"exitTime", 0.9}, {"duration", 0.1}}})}};
  };
  // The two masks share no bone, so the override layers Ball and NoBall do not compete. The
  // additive Gk layer overlaps both: Spine and Chest with the arms, Root with the legs.
  json arms = json::array({"Spine", "Chest", "LeftUpperArm", "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand"});
  json legs = json::array({"LeftUpperLeg", "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot", "Root"});
  // The base layer has no mask and is the one that asks for the IK pass. Its two states swap on
  // exit time without conditions, so Run need not steer them for both blend trees to be used.
  return {{"parameters", params},
          {"layers", json::array({{{"name", "Base"},
                                   {"ikPass", true},
                                   {"states", json::array({{{"name", "Loco"}, {"motion", loco2D}},
                                                           {{"name", "Fast"}, {"motion", speed1D}}})},
                                   {"transitions", json::array({{{"name", "Loco -> Fast"}, {"hasExitTime", true}, {"exitTime", 3.0}, {"duration", 0.3}},
                                                                {{"name", "Fast -> Loco"}, {"hasExitTime", true}, {"exitTime", 3.0}, {"duration", 0.3}}})}},
                                  kickLayer("Ball", "kick", arms, "override", 1.0f),
                                  kickLayer("NoBall", "tackle", legs, "override", 0.8f),
                                  kickLayer("Gk", "dive_catch", json::array({"Hips", "Spine", "Chest", "Root"}), "additive", 0.5f)})}};
}

// Sets foot and look targets relative to the object's current position on each IK callback, so
// they follow it when root motion moves it. It needs an Animator on the same object, which Run
// adds first.
class LegIK : public Component {
 public:
  void OnAnimatorIK(int) override {
    auto* a = GetComponent<Animator>();
    Vector3 p = transform().position();
    a->SetIKPosition(AvatarIKGoal::LeftFoot, p + Vector3(-0.12f, 0.1f, 0.2f));
    a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 0.8f);
    a->SetIKPosition(AvatarIKGoal::RightFoot, p + Vector3(0.12f, 0.1f, -0.1f));
    a->SetIKPositionWeight(AvatarIKGoal::RightFoot, 0.8f);
    a->SetLookAtPosition(p + Vector3(3, 1.7f, 5));
    a->SetLookAtWeight(1, 0.3f, 1, 0.5f);
  }
};

void Run(benchmark::State& state, AnimatorCullingMode mode) {
  EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-anim-bench";
  Engine engine(cfg);
  // Parsed once, before timing, and handed to every animator.
  auto controller = AnimatorController::FromJson(BenchController());
  std::vector<Animator*> animators;
  for (int i = 0; i < 22; ++i) {
    auto* go = GameObject::Create("Player" + std::to_string(i));
    go->transform().SetPosition({i * 2.0f, 0, 0});
    auto* a = go->AddComponent<Animator>(controller);
    a->cullingMode = mode;
    a->applyRootMotion = true;
    go->AddComponent<LegIK>();
    animators.push_back(a);
  }
  AnimationSystem& sys = AnimationSystem::Get();
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < animators.size(); ++i) {
      // Each animator runs 7 frames ahead of the one before, so they do not all evaluate the same
      // pose: at frame 10, animator 3 gets (10 + 21) * 0.02 = 0.62.
      float t = (frame + static_cast<int>(i) * 7) * 0.02f;
      animators[i]->SetFloat("xDot", std::sin(t));
      animators[i]->SetFloat("zDot", std::cos(t * 0.7f));
      animators[i]->SetFloat("speed", 0.5f + 0.5f * std::sin(t * 0.3f));
      // Each animator kicks once in 45 frames. With 22 indices below 45, at most one fires in a
      // frame: animator 0 at frame 0, animator 21 at frame 24, animator 1 at frame 44.
      if ((frame + i) % 45 == 0) animators[i]->SetTrigger("kick");
    }
    ++frame;
    state.ResumeTiming();
    // Called directly rather than through an engine frame, so the rest of a frame's work is not
    // counted.
    sys.Animate(1.0f / 60.0f);
  }
  state.SetLabel(mode == AnimatorCullingMode::AlwaysAnimate ? "22 animators, full" : "22 animators, culled");
}

void BM_Animate22Full(benchmark::State& s) { Run(s, AnimatorCullingMode::AlwaysAnimate); }
void BM_Animate22Culled(benchmark::State& s) { Run(s, AnimatorCullingMode::CullUpdateTransforms); }

}  // namespace

// Only the aggregates of the five repetitions are printed, not the single runs.
BENCHMARK(BM_Animate22Full)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Animate22Culled)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
