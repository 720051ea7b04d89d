#include "game/ui/shell/LoadingAnim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "support/TestEngine.h"

namespace {

LoadingAnim* Spinner() { return BuildLoadingAnim(pw::ui::CreateCanvas("Spinner")->gameObject(), 40.0f, true); }

TEST(LoadingAnim, AnglesAdvanceByTheirSpeedsAndCarryIntoTheNextScene) {
  pwtest::TestEngine te;
  te->scenes().Register(50, "A", [](pw::Scene&) { Spinner(); });
  te->scenes().Register(51, "B", [](pw::Scene&) { Spinner(); });
  pw::SceneManager::LoadScene(50);
  te.Frames(1);
  LoadingAnim* a = pw::GameObject::FindObjectOfType<LoadingAnim>();
  ASSERT_TRUE(a);
  const auto start = LoadingAnim::Angles();
  a->UpdateLoading(0.8f);
  for (int i = 0; i < LoadingAnim::Pieces; ++i)
    EXPECT_NEAR(LoadingAnim::Angles()[i], std::fmod(start[i] + LoadingAnim::Speeds[i] * 0.8f, 360.0f), 1e-3f) << i;
  const auto moved = LoadingAnim::Angles();
  // The first piece sits at its angle on the ring.
  auto p = a->pieces[0]->anchoredPosition();
  EXPECT_NEAR(std::atan2(p.y, p.x) * 180.0f / 3.14159265f, moved[0] > 180 ? moved[0] - 360 : moved[0], 0.05f);
  pw::SceneManager::LoadScene(51);
  te.Frames(1);
  LoadingAnim* b = pw::GameObject::FindObjectOfType<LoadingAnim>();
  ASSERT_TRUE(b && b != a);
  b->Show();  // shows with the shared angles, not from the start
  EXPECT_EQ(LoadingAnim::Angles(), moved);
  b->ResetLoading();
  EXPECT_EQ(LoadingAnim::Angles(), start);
}

TEST(LoadingAnim, ShowAndHideFollowItsLayer) {
  pwtest::TestEngine te;
  LoadingAnim* a = Spinner();
  a->Hide();
  EXPECT_FALSE(a->IsShown());
  a->Show();
  EXPECT_TRUE(a->IsShown());
}

TEST(LoadingAnimSimple, TurnsOnItsOwnAngle) {
  pwtest::TestEngine te;
  auto* s = pw::GameObject::Create("S")->AddComponent<LoadingAnimSimple>();
  s->UpdateLoading(0.25f);
  EXPECT_NEAR(s->angle(), 90.0f, 1e-4f);
  s->UpdateLoading(1.0f);
  EXPECT_NEAR(s->angle(), 90.0f, 1e-4f);  // a whole turn later
  s->ResetLoading();
  EXPECT_EQ(s->angle(), 0.0f);
}

}  // namespace
