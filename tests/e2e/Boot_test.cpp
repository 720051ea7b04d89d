// The headless boot journey: splash, first tap, preferences flushed, menu loaded.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/services/Vud.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

class BootJourney : public ::testing::Test {
 protected:
  // Boots the game with the script (JSON text) and runs the given number of frames.
  void Boot(const std::string& script, int frames) {
    std::filesystem::path file = te.dataDir() / "script.json";
    std::ofstream(file) << script;
    GameOptions options;
    options.headless = true;
    options.script = file.string();
    std::string error;
    ASSERT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
    pw::SceneManager::LoadScene(0);
    te.Frames(frames);
  }
  std::vector<std::string> Events(std::initializer_list<const char*> wanted) {
    std::vector<std::string> out;
    for (auto& l : te->trace().lines()) {
      std::string e = l["event"];
      for (const char* w : wanted)
        if (e == w) out.push_back(e == "scene_loaded" ? e + ":" + std::to_string(l["index"].get<int>()) : e);
    }
    return out;
  }
  int Sessions() {
    int v = 0;
    EXPECT_TRUE(GameData::GetInt(Core::SessionsStartedSinceRate, v));
    return v;
  }
  pwtest::TestEngine te;
};

TEST_F(BootJourney, SplashTapFlushMenuInThatOrder) {
  Boot(R"([{"frame": 30, "tap": [640, 360]}])", 60);
  // The menu may bring scenes of its own after it; the road up to it is fixed.
  auto road = Events({"scene_loaded", "splash_tap", "prefs_flushed"});
  road.resize(std::min<size_t>(road.size(), 4));
  EXPECT_EQ(road, (std::vector<std::string>{"scene_loaded:0", "splash_tap", "prefs_flushed", "scene_loaded:1"}));
  EXPECT_EQ(pw::SceneManager::GetActiveScene()->buildIndex(), Core::SceneMainMenu);
  // Nothing moves on before the tap.
  for (auto& l : te->trace().lines()) {
    if (l["event"] == "splash_tap") {
      EXPECT_EQ(l["frame"], 30);
    }
  }
  // The start routine asked the ad provider for an interstitial after its one-frame wait.
  EXPECT_EQ(Events({"ad_init", "ad_load"}), (std::vector<std::string>{"ad_init", "ad_load"}));
  // The flush reached the disk before the menu came up.
  std::ifstream in(te.dataDir() / "prefs.json");
  auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["ints"]["sessionsStarted"], 1);
}

TEST_F(BootJourney, WithoutATapTheSplashStaysAndShowsItsPromptOnceReady) {
  Boot("[]", 120);
  EXPECT_EQ(Events({"scene_loaded", "splash_tap"}), (std::vector<std::string>{"scene_loaded:0"}));
  // The prompt comes up after the start-up work, in the player's language.
  EXPECT_EQ(Events({"ad_load", "splash_ready"}), (std::vector<std::string>{"ad_load", "splash_ready"}));
  pw::GameObject* line = pw::GameObject::Find("TapToStart");
  ASSERT_TRUE(line && line->activeInHierarchy());
  EXPECT_EQ(line->GetComponent<pw::ui::Text>()->text(), Vud::Get("splash_tap_to_start"));
  pw::GameObject* name = pw::GameObject::Find("LogoName");
  ASSERT_TRUE(name && name->activeInHierarchy());
  EXPECT_EQ(name->GetComponent<pw::ui::Text>()->text(), "PITCHWISE");
}

// A desktop run without an ad key is the normal case: nothing for a player to act on.
TEST_F(BootJourney, AFreshStartToTheMenuPrintsNothingOnStderr) {
  testing::internal::CaptureStderr();
  Boot(R"([{"frame": 10, "key": "Return"}])", 90);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(pw::SceneManager::GetActiveScene()->buildIndex(), Core::SceneMainMenu);
  EXPECT_EQ(err, "");
  EXPECT_EQ(Events({"ad_note"}), (std::vector<std::string>{"ad_note"}));
}

TEST_F(BootJourney, SessionsCountOnePerStartAndRestartAfterTampering) {
  Boot(R"([{"frame": 5, "key": "Space"}])", 20);
  EXPECT_EQ(Sessions(), 1);
  te.Restart();
  Boot(R"([{"frame": 5, "key": "Space"}])", 20);
  EXPECT_EQ(Sessions(), 2);
  // A hand-edited count fails its check and the count starts again at 1.
  te->prefs().SetInt(Core::SessionsStartedSinceRate, 40);
  ASSERT_TRUE(te->prefs().Flush());
  te.Restart();
  Boot(R"([{"frame": 5, "key": "Space"}])", 20);
  EXPECT_EQ(Sessions(), 1);
}

TEST_F(BootJourney, FingerHeldFromTheStartLoadsTheMenuOnce) {
  Boot(R"([{"frame": 1, "down": [100, 100]}, {"frame": 40, "up": [100, 100]}])", 60);
  auto events = Events({"scene_loaded", "splash_tap", "ad_load"});
  EXPECT_EQ(std::count(events.begin(), events.end(), "scene_loaded:1"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "splash_tap"), 1);
  // The splash scene is built at the end of frame 1; its first frame already sees the finger.
  int64_t splashBuilt = -1, tapFrame = -1;
  for (auto& l : te->trace().lines()) {
    if (l["event"] == "scene_loaded" && l["index"] == 0) splashBuilt = l["frame"];
    if (l["event"] == "splash_tap") tapFrame = l["frame"];
  }
  EXPECT_EQ(tapFrame, splashBuilt + 1);
  // The interstitial is still asked for although the load began at once.
  EXPECT_EQ(std::count(events.begin(), events.end(), "ad_load"), 1);
}

}  // namespace
