// The team sandbox's region overlay in a real window under Xvfb, opened on a footballer as
// --ai-overlay home:6 does: the grid's tiles over the pitch, his weighted cells tinted red, his
// best cells blue and the cell he heads for green.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteBatch.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/Region.h"
#include "game/players/ai/RegionsUI.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/TeamSandboxHost.h"
#include "support/TestEngine.h"

namespace {

TEST(TeamSandboxOverlayWindow, TheGridAndHisBestCellsShowOverThePitch) {
  std::string err;
  pw::WindowOptions o;
  o.width = 1280;
  o.height = 720;
  auto platform = pw::SdlPlatform::Create(o, err);
  if (!platform) GTEST_SKIP() << err;
  pw::SdlPlatform* sdl = platform.get();
  {
    pwtest::TestEngine te;
    TeamSandboxHost::RequestOverlay(TeamSide::Home, 6);
    sdl->RefreshScreenSize();
    auto gl = std::make_unique<pw::GLRenderer>();
    ASSERT_TRUE(gl->ok()) << gl->error();
    te->AddSystem<pw::SpriteBatch>();
    auto& render = te->AddSystem<pw::RenderSystem>(std::move(gl));
    te->SetPlatform(std::move(platform));
    RegisterGameScenes(te->scenes());
    pw::SceneManager::LoadScene("TeamSandbox");
    te.Frames(180);
    auto* host = pw::GameObject::FindObjectOfType<TeamSandboxHost>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->IsPlaying());
    RegionsUI* overlay = host->Overlay();
    ASSERT_NE(overlay, nullptr);
    SoccerPlayer* shown = overlay->Shown();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->AI() && shown->AI()->BestRegion()) << "his brain has chosen a cell";

    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(render.Capture(w, h, px));
    std::string ignored;
    render.SaveScreenshot("team_sandbox_overlay.png", ignored);
    // Tiles are tinted at under half strength over the scene, so a tint shows as its channel
    // standing clear of the other two.
    int red = 0, blue = 0, green = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      const int r = px[i], g = px[i + 1], b = px[i + 2];
      if (r > g + 60 && r > b + 60) ++red;
      if (b > r + 60 && b > g + 20) ++blue;
      if (g > r + 90 && g > b + 90) ++green;
    }
    // A tile is about 21 x 23 pixels; his movement area holds a couple of hundred.
    EXPECT_GT(red, 20000) << "his weighted cells";
    EXPECT_GT(blue, 150) << "one of his best cells";
    EXPECT_GT(green, 150) << "the cell he heads for";
  }
}

}  // namespace
