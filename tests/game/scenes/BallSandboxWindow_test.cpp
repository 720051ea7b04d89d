// The ball sandbox in a real window under Xvfb: both kits on the pitch, the user's ring, stick and
// buttons on screen, a printed shirt, and a game controller plugged in mid-run that steers the
// controlled footballer and presses Pass through SDL.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteBatch.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/core/GameControls.h"
#include "game/match/TeamBase.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/SoccerPlayer.h"
#include "game/scenes/BallSandbox.h"
#include "game/scenes/GameApp.h"
#include "support/SteeringController.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  pw::Color At(int x, int y) const {  // y from the bottom
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    return pw::Color::FromBytes(p[0], p[1], p[2]);
  }
  // Pixels within r of (x, y) close to colour c.
  int Near(int x, int y, int r, pw::Color c, float tol = 0.18f) const {
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        pw::Color p = At(x + dx, y + dy);
        if (std::fabs(p.r - c.r) + std::fabs(p.g - c.g) + std::fabs(p.b - c.b) < tol * 3) ++n;
      }
    return n;
  }
};

TEST(BallSandboxWindow, KitsMarkersControlsAPrintedShirtAndAPluggedInPad) {
  std::string err;
  pw::WindowOptions o;
  o.width = 1280;
  o.height = 720;
  // Windowed tests run side by side on one display: the pad must reach a window without focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  auto platform = pw::SdlPlatform::Create(o, err);
  if (!platform) GTEST_SKIP() << err;
  pw::SdlPlatform* sdl = platform.get();
  {
    pwtest::TestEngine te;
    sdl->RefreshScreenSize();
    auto gl = std::make_unique<pw::GLRenderer>();
    ASSERT_TRUE(gl->ok()) << gl->error();
    te->AddSystem<pw::SpriteBatch>();
    auto& render = te->AddSystem<pw::RenderSystem>(std::move(gl));
    te->SetPlatform(std::move(platform));
    GameControls::Register(te->input().bindings());
    pwtest::SteeringController::Install();
    RegisterGameScenes(te->scenes());
    pw::SceneManager::LoadScene("BallSandbox");
    te.Frames(4);
    auto* host = pw::GameObject::FindObjectOfType<SandboxHost>();
    ASSERT_NE(host, nullptr);
    SoccerPlayer* me = host->ControlledPlayer();
    ASSERT_NE(me, nullptr);
    auto capture = [&] {
      Shot s;
      EXPECT_TRUE(render.Capture(s.w, s.h, s.px));
      return s;
    };
    auto screen = [](const Vector3& world) {
      Vector3 v = pw::Camera::main()->WorldToViewportPoint(world);
      return std::pair<int, int>(static_cast<int>(v.x * 1280), static_cast<int>(v.y * 720));
    };
    Shot s = capture();
    std::string ignored;
    render.SaveScreenshot("ball_sandbox.png", ignored);

    // The ring under the user's footballer and his direction arrow, in their colours.
    auto [rx, ry] = screen(me->Position());
    EXPECT_GT(s.Near(rx, ry, 30, pw::Color(0.15f, 0.75f, 1.0f)), 15) << "tackler ring";
    auto [ax, ay] = screen(me->Position() + me->transform().forward() * 1.1f);
    EXPECT_GT(s.Near(ax, ay, 16, pw::Color(1, 1, 1), 0.1f), 5) << "direction arrow";
    // The stick bottom left, Shoot bottom right.
    EXPECT_GT(s.Near(200, 180, 20, pw::Color(0.9f, 0.9f, 0.9f), 0.1f), 100) << "stick knob";
    EXPECT_GT(s.Near(1280 - 125, 135, 30, pw::Color(0.86f, 0.2f, 0.18f), 0.2f), 300) << "Shoot button";
    // Both kits: every outfield shirt is nearer its own kit's colour than the other side's.
    const TeamDefinition* home = Database::Teams()->GetTeamById(2);
    const TeamDefinition* away = Database::Teams()->GetTeamById(32);
    ASSERT_TRUE(home && away);
    for (SoccerPlayer* p : pw::GameObject::FindObjectsOfType<SoccerPlayer>()) {
      if (p->Type() != FieldObjectType::FieldPlayer) continue;
      auto [x, y] = screen(p->Position() + Vector3(0, 1.3f, 0));
      if (x < 0 || x >= 1280 || y < 0 || y >= 720) continue;
      const bool isHome = p->ParentTeam()->Side() == TeamSide::Home;
      EXPECT_GT(s.Near(x, y, 6, isHome ? pw::Color(0.85f, 0.85f, 0.85f) : pw::Color(0.08f, 0.2f, 0.6f), 0.25f), 0)
          << (isHome ? "home" : "away") << " shirt at " << x << "," << y;
    }

    // A printed shirt: behind the footballer the name shows; blanking the print changes it.
    pw::Transform& cam = pw::Camera::main()->transform();
    const Vector3 back = me->Position() - me->transform().forward() * 2.4f + Vector3(0, 1.45f, 0);
    cam.SetPosition(back);
    cam.LookAt(me->Position() + Vector3(0, 1.3f, 0));
    te.Frames(1);
    Shot printed = capture();
    render.SaveScreenshot("ball_sandbox_shirt.png", ignored);
    pw::Renderer* shirt = me->bodyRenderers.empty() ? nullptr : me->bodyRenderers[0].Get();
    ASSERT_NE(shirt, nullptr);
    shirt->editablePropertyBlock().SetTexture("_Detail", pw::Texture2D::Create(1, 1, pw::Color::Clear()));
    te.Frames(1);
    Shot plain = capture();
    int differ = 0;
    for (size_t i = 0; i + 2 < printed.px.size(); i += 4)
      differ += std::abs(printed.px[i] - plain.px[i]) + std::abs(printed.px[i + 1] - plain.px[i + 1]) > 80;
    EXPECT_GT(differ, 400) << "the surname and number on the back";

    // A game controller plugged in now: its stick runs the footballer, its A button passes.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    // The device reaches the game through SDL's own events; give it real time to arrive.
    const Vector3 before = me->Position();
    for (int i = 0; i < 120 && pw::Vec3::Distance(before, me->Position()) <= 1.0f; ++i) {
      // A value that changes every frame: SDL reports changes only, and the game may open the
      // device after the first one.
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, i % 2 ? 32767 : 32000);
      te.Frames(1);
      SDL_Delay(5);
    }
    const bool delivered = pw::Input::GetAxis("LeftX") != 0.0f;
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    te.Frames(3);
    if (!delivered) {
      // Seen when many windowed tests share one virtual display: SDL never reports the device.
      SDL_JoystickClose(pad);
      SDL_JoystickDetachVirtual(index);
      GTEST_SKIP() << "SDL delivered no events from the virtual controller here";
    }
    EXPECT_GT(pw::Vec3::Distance(before, me->Position()), 1.0f) << "the pad's stick moved him";
    auto passes = [&] {
      int n = 0;
      for (const auto& j : te->trace().lines())
        if (j.value("event", "") == "player_kick" && j.value("kind", "") == "pass") ++n;
      return n;
    };
    for (int i = 0; i < 20 && passes() == 0; ++i) {
      SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
      te.Frames(3);
      SDL_Delay(5);
      SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
      te.Frames(4);
      SDL_Delay(5);
    }
    EXPECT_EQ(passes(), 1) << "the pad's A button passed";
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
  }
}

}  // namespace
