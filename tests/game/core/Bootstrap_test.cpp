#include "game/core/Bootstrap.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "support/TestEngine.h"

namespace {

TEST(Bootstrap, KeepsOneAdditiveSceneAndIgnoresRequestsWhileLoading) {
  pwtest::TestEngine te;
  te->scenes().Register(14, "Career", [](pw::Scene&) { pw::GameObject::Create("Career"); });
  te->scenes().Register(15, "Daily", [](pw::Scene&) { pw::GameObject::Create("Daily"); });
  auto* b = pw::GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
  EXPECT_EQ(Bootstrap::Instance(), b);
  te.Frames(1);  // Start: the default target, build index 14
  EXPECT_TRUE(b->IsLoading());
  b->LoadScene(15);  // ignored while the first load runs
  te.Frames(10);
  EXPECT_FALSE(b->IsLoading());
  EXPECT_EQ(b->currentSceneId(), 14);
  b->LoadScene(15);
  te.Frames(10);
  EXPECT_EQ(b->currentSceneId(), 15);
  std::vector<std::string> road;
  for (auto& l : te->trace().lines())
    if (l["event"] == "scene_loaded" || l["event"] == "scene_unloaded")
      road.push_back(l["event"].get<std::string>() + ":" + std::to_string(l["index"].get<int>()));
  // The first load unloads nothing; the swap unloads before it loads.
  EXPECT_EQ(road, (std::vector<std::string>{"scene_loaded:14", "scene_unloaded:14", "scene_loaded:15"}));
}

}  // namespace
