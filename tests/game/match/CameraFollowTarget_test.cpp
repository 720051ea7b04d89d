/*
 * Checks how the match camera picks presets, places itself and reports the end of its authored
 * flights. Preset tests parse the table directly, while the others give the camera a hand-made
 * list, switch by index and read back its transform, target or change events. Switching places a
 * Moving or fixed camera at once; later frames ease a Moving one towards its goal. A preset list
 * and, where one is needed, a target must therefore be set before the switch.
 */
#include "game/match/CameraFollowTarget.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "game/core/Core.h"
#include "game/match/MatchContracts.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {
// The clamp box is filled in even when `clamp` is false, so a test can turn clamping on without
// setting limits. It is lopsided in z, from -40 to 10.
CameraMode Moving(Vector3 offset, bool clamp, bool tilt, bool focus) {
  CameraMode m;
  m.type = CameraFollowType::Moving;
  m.distanceOffset = offset;
  m.useClamp = clamp;
  m.useTilt = tilt;
  m.ballFocus = focus;
  m.clampMin = {-40, 0, -40};
  m.clampMax = {40, 30, 10};
  return m;
}

struct CameraFixture : ::testing::Test {
  pwtest::TestEngine engine;
  pw::GameObject* camGo = nullptr;
  CameraFollowTarget* cam = nullptr;
  pw::Camera* c = nullptr;
  pw::GameObject* ballGo = nullptr;
  std::vector<int> changed;
  // Declared after `changed`, so it is destroyed before the vector its callback writes to.
  // CameraChanged belongs to the class, not to the camera, and so is not tied to this fixture's
  // objects.
  pw::Subscription sub;

  void SetUp() override {
    camGo = pw::GameObject::Create("Main Camera");
    c = camGo->AddComponent<pw::Camera>();
    cam = camGo->AddComponent<CameraFollowTarget>();
    // A plain object serves as the ball, so a test that wants it followed has to pass it to
    // SetTarget itself.
    ballGo = pw::GameObject::Create("BallStandIn");
    sub = CameraFollowTarget::CameraChanged.Subscribe([this](const CameraMode&, int i) { changed.push_back(i); });
  }
};
}  // namespace

TEST(CameraPresets, TheTableHoldsTwentyFourPresetsOfTheKindsTheMatchNeeds) {
  pwtest::TestEngine engine;
  auto modes = CameraMode::LoadPresets();
  ASSERT_EQ(modes.size(), 24u);
  auto type = [&](int i) { return modes[static_cast<size_t>(i)].type; };
  for (int i : {Core::CameraModeDefault, Core::CameraModeDefaultNoTiltNoFocus, Core::CameraModeDefaultNoTilt,
                Core::CameraModeDefaultNoTiltWithOffset}) {
    EXPECT_EQ(type(i), CameraFollowType::Moving) << i;
    EXPECT_TRUE(modes[static_cast<size_t>(i)].useClamp) << i;
  }
  EXPECT_EQ(type(Core::CameraModeMatchKickoff), CameraFollowType::Animated);
  EXPECT_EQ(type(Core::CameraModeMatchPreview), CameraFollowType::Animated);
  EXPECT_EQ(type(Core::CameraModeCorner), CameraFollowType::Relative);
  EXPECT_EQ(type(Core::CameraModeFreeKick), CameraFollowType::Relative);
  EXPECT_EQ(type(Core::CameraModeThrowIn), CameraFollowType::Relative);
  // Goal presets must not focus on the ball: a preset without focus keeps the target it was given,
  // which lets the camera stay on a chosen player.
  for (int i : {Core::CameraModeMatchGoalHome, Core::CameraModeMatchGoalAway}) {
    EXPECT_EQ(type(i), CameraFollowType::Moving);
    EXPECT_FALSE(modes[static_cast<size_t>(i)].ballFocus);
  }
}

TEST(CameraPresets, ADamagedTableIsRefusedWithTheRowNamed) {
  std::string error;
  // One bad row empties the whole result, even though row 0 is valid. Rows are counted from 0, so
  // the unknown type in the second one is reported as preset 1.
  EXPECT_TRUE(CameraMode::ListFromJson(nlohmann::json::parse(R"([{"type":"Moving"},{"type":"Flying"}])"), error).empty());
  EXPECT_NE(error.find("preset 1"), std::string::npos) << error;
  error.clear();
  // A vector needs three numbers; two are refused rather than filled up with a zero.
  EXPECT_TRUE(CameraMode::ListFromJson(nlohmann::json::parse(R"([{"distanceOffset":[1,2]}])"), error).empty());
  EXPECT_NE(error.find("distanceOffset"), std::string::npos) << error;
}

TEST_F(CameraFixture, SideShiftFollowsTheCameraXWithAndWithoutClamp) {
  struct Case { bool clamp; float clampMaxX; float camX; float expectedGoalX; };
  const Case cases[] = {
      {false, 40, 50, 10},     // f = 0.5 of 20
      {false, 40, -150, -20},  // capped at 100 m
      {true, 40, 20, 10},      // 20 of 40
      {true, 0, 30, 0},        // no box width: no shift
  };
  for (const Case& k : cases) {
    // Offset and target are both at the origin, so the goal's x is the side shift alone.
    // Unclamped, it is camera x / 100 * 20, so 50 gives 10; clamped, the box's right edge replaces
    // the 100, so 20 of 40 gives 10 as well.
    CameraMode m = Moving({0, 0, 0}, k.clamp, true, false);
    m.clampMin = {-100, 0, -100};
    // With a right edge of 0 the ratio would divide by zero; the last case expects no shift
    // instead.
    m.clampMax = {k.clampMaxX, 30, 100};
    cam->modes = {m};
    cam->SetTarget(ballGo);
    cam->SwitchCameraMode(0);
    // The camera is moved after the switch because applying a preset places it, which would
    // overwrite this x.
    camGo->transform().SetPosition({k.camX, 10, 0});
    EXPECT_FLOAT_EQ(cam->FollowGoal().x, k.clamp ? std::min(k.expectedGoalX, k.clampMaxX) : k.expectedGoalX)
        << k.camX;
  }
}

TEST_F(CameraFixture, SmoothedFollowKeepsTheHeightAndClampsTheGoal) {
  cam->modes = {Moving({0, 15, -20}, true, false, false)};
  cam->SetTarget(ballGo);
  cam->SwitchCameraMode(0);
  EXPECT_EQ(camGo->transform().position(), Vector3(0, 15, -20));  // placed at once on apply
  ballGo->transform().SetPosition({60, 12, 30});                  // a lob out towards the corner
  // Ball plus offset gives x = 60, cut to the box's 40, and z = 30 - 20 = 10, exactly on its edge.
  // The follow is eased, so it needs these frames to arrive and x and z are compared with a
  // tolerance.
  engine.Frames(240);
  const Vector3 p = camGo->transform().position();
  // Height comes from the offset alone: the ball at 12 m does not lift the camera to 27.
  EXPECT_FLOAT_EQ(p.y, 15.0f);
  EXPECT_NEAR(p.x, 40.0f, 0.05f);
  EXPECT_NEAR(p.z, 10.0f, 0.05f);
}

TEST_F(CameraFixture, TargetRulesOfTheTypes) {
  auto* scorer = pw::GameObject::Create("Scorer");
  cam->modes = {Moving({0, 5, -9}, false, false, false), Moving({0, 5, -9}, false, false, true)};
  CameraMode fixed;
  fixed.distanceOffset = {0, 30, -60};
  cam->modes.push_back(fixed);
  cam->SetTarget(scorer);
  cam->SwitchCameraMode(0);
  EXPECT_EQ(cam->Target(), scorer) << "a preset without ball focus keeps its target";
  cam->SwitchCameraMode(2);
  EXPECT_EQ(cam->Target(), nullptr) << "a fixed preset without focus drops it";
  // With no target left, the offset itself is the world position.
  EXPECT_EQ(camGo->transform().position(), Vector3(0, 30, -60));
}

TEST_F(CameraFixture, IndicesOutsideTheListChangeNothingAndWrapGoesToZero) {
  cam->modes = {Moving({0, 1, 0}, false, false, false), Moving({0, 2, 0}, false, false, false)};
  cam->SwitchCameraMode(1);
  // Drops the event from the valid switch above, so anything recorded next comes from a refused
  // index.
  changed.clear();
  cam->SwitchCameraMode(-1);
  cam->SwitchCameraMode(2);
  cam->Setup(7);  // refused too, with an error line
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(cam->CurrentIndex(), 1);
  // Stepping on from the last of two presets wraps to 0, and that one accepted switch raises one
  // event.
  cam->SwitchCamera();
  EXPECT_EQ(cam->CurrentIndex(), 0);
  EXPECT_EQ(changed, std::vector<int>({0}));
}

TEST_F(CameraFixture, FieldOfViewZeroUsesTheDefault) {
  CameraMode a = Moving({0, 1, 0}, false, false, false), b = a;
  b.fieldOfView = 38;
  cam->modes = {a, b};
  cam->SwitchCameraMode(0);
  // A preset that sets no field of view gets 45 degrees, so zero is never handed to the camera as
  // an angle.
  EXPECT_FLOAT_EQ(c->fieldOfView, 45.0f);
  cam->SwitchCameraMode(1);
  EXPECT_FLOAT_EQ(c->fieldOfView, 38.0f);
}

TEST_F(CameraFixture, RelativePresetIsPlacedByTheCallerOnly) {
  CameraMode r;
  r.type = CameraFollowType::Relative;
  r.distanceOffset = {0, 9, 0};
  r.rotationOffset = {24, 0, 0};
  cam->modes = {Moving({0, 1, 0}, false, false, false), r};
  cam->SwitchCameraMode(0);
  cam->SetPositionAndRotation({58, 0, 41}, 225);  // ignored outside a Relative preset
  EXPECT_NE(camGo->transform().position().x, 58.0f);
  cam->SwitchCameraMode(1);
  cam->SetPositionAndRotation({58, 0, 41}, 225);
  // The preset's offset is added to the given spot: (58, 0, 41) + (0, 9, 0). It points straight
  // up, so the yaw of 225 does not change the position.
  EXPECT_EQ(camGo->transform().position(), Vector3(58, 9, 41));
}

namespace {
// Records the two flight callbacks in order and answers everything else with false, null or
// nothing, so a flight that reports twice or under the wrong preset shows up in `calls`.
class FlightListener : public IMatchController {
 public:
  std::vector<std::string> calls;
  GameState State() const override { return GameState{}; }
  bool IsPlaying() const override { return false; }
  bool BallIsLocked() const override { return false; }
  bool IsPenaltyShootout() const override { return false; }
  bool GameShouldFinish() const override { return false; }
  TeamBase* OtherTeam(TeamBase*) const override { return nullptr; }
  TeamBase* TeamDefending(FieldSide) const override { return nullptr; }
  void Goal(TeamBase*, bool) override {}
  void BehindGoal(::BehindGoal*, BallOwner*) override {}
  void Aut() override {}
  void BallStopped() override {}
  void SetupStadion(Stadium*) override {}
  void KickoffCameraFinished() override { calls.push_back("kickoff"); }
  // The text differs by `tapped`, so a flight that runs out by itself can be told from one cut
  // short by the user.
  void MatchPreviewFinished(bool tapped) override { calls.push_back(tapped ? "preview tapped" : "preview"); }
};
}  // namespace

TEST_F(CameraFixture, TheAuthoredFlightsEndWithTheirOwnIndex) {
  FlightListener game;
  auto* owner = pw::GameObject::Create("Game");
  // The listener lives on the stack, so it has to be unregistered before the test returns.
  IMatchController::Register(&game, owner);
  auto* anim = camGo->AddComponent<pw::Animator>();
  ASSERT_TRUE(anim->LoadController("Animations/MatchCamera"));
  cam->animator = pw::Ref<pw::Animator>(anim);
  cam->modes = CameraMode::LoadPresets();
  for (auto& m : cam->modes) m.UpdateHash();
  engine.Frames(1);  // the camera starts on open play
  EXPECT_EQ(cam->CurrentIndex(), Core::CameraModeDefault);
  cam->SwitchCameraMode(Core::CameraModeMatchKickoff);
  // At 60 frames a second this is about 3.3 s, long enough for the kickoff flight to end; frames
  // left over must not report it again.
  engine.Frames(200);
  EXPECT_EQ(game.calls, std::vector<std::string>({"kickoff"}));
  EXPECT_NEAR(camGo->transform().position().z, -26.0f, 0.5f);
  cam->SwitchCameraMode(Core::CameraModeMatchPreview);
  engine.Frames(400);
  // The list is not cleared between flights, so this also shows that the preview did not repeat
  // the kickoff's callback.
  EXPECT_EQ(game.calls, std::vector<std::string>({"kickoff", "preview"}));
  IMatchController::Unregister(&game);
}
