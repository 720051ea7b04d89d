// The demo scene runs headless with the null renderer; what it contains is a scene-graph fact.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/players/HumanoidFigure.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

TEST(DemoScene, RunsSixHundredHeadlessFramesWithTheNullRenderer) {
  pwtest::TestEngine te;
  GameOptions opt;
  opt.headless = true;
  std::string err;
  ASSERT_TRUE(PrepareEngine(te.engine(), opt, err)) << err;
  // No render system is added by hand here, so PrepareEngine has to supply one even when headless;
  // the assert guards the dereference that follows.
  ASSERT_NE(te->GetSystem<pw::RenderSystem>(), nullptr);
  EXPECT_TRUE(te->GetSystem<pw::RenderSystem>()->headless());
  pw::SceneManager::LoadScene("Demo");
  te.Frames(600);
  EXPECT_EQ(pw::GameObject::FindObjectsOfType<HumanoidFigure>().size(), 22u);
  // Checked after the frames have run, so a camera that existed only at load would not satisfy it.
  ASSERT_NE(pw::Camera::main(), nullptr);
  EXPECT_NE(pw::GameObject::Find("GoalLeft"), nullptr);
  EXPECT_NE(pw::GameObject::Find("GoalRight"), nullptr);
  EXPECT_NE(pw::GameObject::Find("Ball"), nullptr);
  // An emitter that ran dry before frame 600 fails here, so the effects have to keep themselves
  // going.
  for (auto* ps : pw::GameObject::FindObjectsOfType<pw::ParticleSystem>()) EXPECT_GT(ps->particleCount(), 0);
}

}  // namespace
