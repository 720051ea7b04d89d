// The on-screen stick at the start of every practice: in a 1280x720 screen the footballer the user
// steers stands clear of the stick's ring, so the thumb on the stick never hides him.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseGame.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(pw::Vector2 p, float margin) const {
    return p.x > x0 - margin && p.x < x1 + margin && p.y > y0 - margin && p.y < y1 + margin;
  }
};

ScreenRect OnScreen(const pw::ui::RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(rt, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(rt, c[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// Every practice started as the menu starts it, the welcome and the attempt's start answered with
// taps a second apart; whenever the stick is up his feet, waist and head lie clear of its ring.
TEST(PracticeStick, TheFootballerStartsClearOfTheStickInEveryPractice) {
  std::vector<int> practices;
  {
    pwtest::TestEngine probe;
    for (const auto& d : Database::Pratcises()->GetPratcises())
      if (d && !d->Data().empty() && d->MatchId() <= 0) practices.push_back(d->Id());
  }
  ASSERT_FALSE(practices.empty());
  int checked = 0;
  for (int id : practices) {
    SCOPED_TRACE("practice " + std::to_string(id));
    pwtest::TestEngine te;
    ASSERT_EQ(pw::Screen::width(), 1280);
    ASSERT_EQ(pw::Screen::height(), 720);
    GameOptions opt;
    opt.headless = true;
    opt.practice = "def:" + std::to_string(id);
    std::string error;
    ASSERT_TRUE(PrepareEngine(te.engine(), opt, error)) << error;
    ASSERT_TRUE(DevProfiles::Seed("career-complete", te.dataDir().string(), error)) << error;
    ASSERT_TRUE(ApplyPracticeOptions(opt, error)) << error;
    pw::SceneManager::LoadScene(Core::ScenePratcise);
    te.Frames(300);
    for (int tap = 0; tap <= 2; ++tap) {
      if (tap > 0) {
        te->input().FeedTouchDown(0, {640, 360});
        te.Frames(6);
        te->input().FeedTouchUp(0, {640, 360});
        te.Frames(54);
      }
      PratciseGame* game = PratciseGame::Instance();
      ASSERT_TRUE(game);
      SoccerPlayer* player = game->ControlledPlayer();
      PlayerInputManager* controls = game->gameControls.Get();
      JoystickEventHandler* stick = controls ? controls->Joystick() : nullptr;
      pw::Camera* cam = pw::Camera::main();
      // A game without a footballer to steer, or before its stick comes up.
      if (!player || !cam || !stick || !stick->base || !stick->gameObject()->activeInHierarchy()) continue;
      const ScreenRect ring = OnScreen(*stick->base.Get());
      for (float h : {0.0f, 0.9f, 1.8f}) {
        const pw::Vector3 s = cam->WorldToScreenPoint(player->transform().position() + pw::Vector3(0, h, 0));
        if (s.z <= 0) continue;
        EXPECT_FALSE(ring.Contains({s.x, s.y}, 20.0f))
            << "after tap " << tap << " the footballer at (" << s.x << ", " << s.y << ") is under the stick's ring "
            << ring.x0 << ".." << ring.x1 << " x " << ring.y0 << ".." << ring.y1;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 30) << "the stick came up in too few practices to tell";
}
