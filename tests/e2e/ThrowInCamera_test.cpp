// A throw-in as the player sees it: the camera stands behind the thrower and looks into the pitch,
// so the thrower and most of his team-mates are in the picture, on either touchline, and the match
// camera is back once the ball is thrown. In a window (under Xvfb in the suite) each throw-in's
// frame is saved beside the tests for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Game.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "game/scenes/GameApp.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace {

bool InPicture(const pw::Camera& cam, const pw::Vector3& p) {
  const pw::Vector3 v = cam.WorldToViewportPoint(p);
  return v.z > 0.0f && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f;
}

bool Traced(pw::Engine& te, size_t from, const char* phase) {
  const auto& lines = te.trace().lines();
  for (size_t k = from; k < lines.size(); ++k)
    if (lines[k]["event"] == "match_phase" && lines[k]["phase"] == phase) return true;
  return false;
}

}  // namespace

TEST(ThrowInCamera, TheThrowerAndHisTeamMatesAreInThePictureOnEitherTouchline) {
  pwtest::PrivateDisplay display;
  const bool window = display.ok();
  for (float side : {-1.0f, 1.0f}) {
    const std::string where = side < 0 ? "near" : "far";
    SCOPED_TRACE(where + " touchline");
    pwtest::TempDir dir;
    pw::EngineConfig cfg;
    cfg.headless = !window;
    cfg.dataDir = dir.path();
    cfg.seed = 5;
    pw::Engine te(cfg);
    te.trace().KeepInMemory(true);
    pwtest::PinGameClock();
    GameOptions opt;
    opt.headless = !window;
    opt.fixedStep = true;
    opt.quickMatch = true;
    opt.teams = "103:127";
    std::string error;
    ASSERT_TRUE(PrepareEngine(te, opt, error) && ApplyMatchOptions(opt, error)) << error;
    auto tap = [&] {
      te.input().FeedKeyDown("Space");
      te.RunFrames(6);
      te.input().FeedKeyUp("Space");
      te.RunFrames(60);
    };
    pw::SceneManager::LoadScene(Core::SceneMain);
    te.RunFrames(120);
    for (int i = 0; i < 15 && !(Game::Instance() && Game::Instance()->IsPlaying()); ++i) tap();
    Game* g = Game::Instance();
    ASSERT_TRUE(g && g->IsPlaying());
    te.RunFrames(60);
    // The ball rolls over the touchline a third of the way up the pitch.
    Ball* ball = Ball::Instance();
    ASSERT_TRUE(ball);
    if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
    const size_t from = te.trace().lines().size();
    ball->Stop();
    ball->SetPosition({-15.0f, 0.5f, side * 34.0f}, false);
    for (int i = 0; i < 600 && !Traced(te, from, "throwin_set"); ++i) te.RunFrames(1);
    ASSERT_TRUE(Traced(te, from, "throwin_set"));
    te.RunFrames(30);
    if (auto* render = window ? te.GetSystem<pw::RenderSystem>() : nullptr) {
      std::string why;
      EXPECT_TRUE(render->SaveScreenshot(std::filesystem::current_path() / ("throw_in_" + where + ".png"), why)) << why;
    }
    pw::Camera* cam = pw::Camera::main();
    ASSERT_TRUE(cam);
    auto* thrower = dynamic_cast<SoccerPlayer*>(ball->Owner());
    ASSERT_TRUE(thrower);
    const pw::Vector3 feet = thrower->Position();
    // Seen from just behind him, in front of the stands: his waist, arms and the ball over his head.
    EXPECT_TRUE(InPicture(*cam, feet + pw::Vector3(0.0f, 1.0f, 0.0f))) << "waist at " << feet.x << " " << feet.z;
    EXPECT_TRUE(InPicture(*cam, feet + pw::Vector3(0.0f, 1.8f, 0.0f)));
    // Nearer the camera than the pitch's middle: the picture looks past him into the pitch.
    EXPECT_LT(cam->WorldToViewportPoint(feet).z, cam->WorldToViewportPoint({feet.x, 0.0f, 0.0f}).z);
    Team* team = dynamic_cast<Team*>(thrower->ParentTeam());
    ASSERT_TRUE(team);
    int mates = 0, seen = 0;
    for (const auto& p : team->Players())
      if (SoccerPlayer* s = p.Get(); s && s != thrower) {
        ++mates;
        seen += InPicture(*cam, s->Position());
      }
    EXPECT_GE(seen, mates / 2) << seen << " of " << mates << " team-mates in the picture";
    // Thrown: the match camera follows play again.
    for (int i = 0; i < 20 && !Traced(te, from, "throwin"); ++i) tap();
    ASSERT_TRUE(Traced(te, from, "throwin"));
    int preset = -1;
    const auto& lines = te.trace().lines();
    for (size_t k = from; k < lines.size(); ++k)
      if (lines[k]["event"] == "camera_preset") preset = lines[k]["index"];
    EXPECT_EQ(preset, Core::CameraModeDefault);
  }
}
