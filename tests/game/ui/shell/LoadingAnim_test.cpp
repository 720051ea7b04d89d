/*
 * Checks how the four-piece spinner and its one-piece sibling turn, wrap past a full circle and
 * reset. The four-piece spinner keeps its angles in state shared by the whole class, so a spinner
 * built by a later scene picks up where the earlier one stopped; the simple one counts on an angle
 * of its own. An update advances the angles and turns the pieces, while UpdateRotation only
 * applies the angles already stored.
 */
#include "game/ui/shell/LoadingAnim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "support/TestEngine.h"

namespace {

LoadingAnim* Spinner() { return BuildLoadingAnim(pw::ui::CreateCanvas("Spinner")->gameObject(), 40.0f, true); }

// Brings a negative Euler angle into the positive range so it can be compared with the table, for
// example -80 becomes 280. A single turn is added, which is enough for angles down to -360.
float Z(const pw::Ref<pw::GameObject>& t) {
  float z = t->transform().localEulerAngles().z;
  return z < 0 ? z + 360.0f : z;
}

TEST(LoadingAnim, AnglesAfterUpdateLoadingAndInTheNextScene) {
  pwtest::TestEngine te;
  te->scenes().Register(50, "A", [](pw::Scene&) { Spinner(); });
  te->scenes().Register(51, "B", [](pw::Scene&) { Spinner(); });
  pw::SceneManager::LoadScene(50);
  te.Frames(1);
  LoadingAnim* a = pw::GameObject::FindObjectOfType<LoadingAnim>();
  ASSERT_TRUE(a);
  a->UpdateLoading(0.8f);
  // The rows below copy these angles by value, so the table has to be built after the update.
  const LoadingAnim::Angles& s = LoadingAnim::Shared();
  struct Row {
    const char* piece;
    float angle, shown;
    const pw::Ref<pw::GameObject>& t;
  };
  // 400 wraps once to 40; the inner and outer circles turn the other way.
  const Row rows[] = {{"center", s.center, 40, a->center},
                      {"inner", s.inner, 280, a->circleInner},
                      {"mid", s.mid, 200, a->circleMid},
                      {"outer", s.outer, 120, a->circleOuter}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.piece);
    // A reversed piece shows the rest of the circle: inner stores 280 and is seen at 80, outer
    // stores 120 and is seen at 240.
    const bool reversed = std::string(r.piece) == "inner" || std::string(r.piece) == "outer";
    EXPECT_NEAR(r.angle, r.shown, 1e-3f);
    EXPECT_NEAR(Z(r.t), reversed ? 360.0f - r.shown : r.shown, 0.05f);
  }
  pw::SceneManager::LoadScene(51);
  te.Frames(1);
  LoadingAnim* b = pw::GameObject::FindObjectOfType<LoadingAnim>();
  ASSERT_TRUE(b);
  EXPECT_NEAR(LoadingAnim::Shared().center, 40.0f, 1e-3f);  // carried over
  // No time is added here, so the new spinner's centre lands on exactly the angle left by the
  // first scene.
  b->UpdateRotation();
  EXPECT_NEAR(Z(b->center), 40.0f, 0.05f);
  b->ResetLoading();
  EXPECT_EQ(LoadingAnim::Shared().mid, 0.0f);
}

TEST(LoadingAnim, ShowAndHideFollowItsLayerAndNoLayerCountsAsShown) {
  pwtest::TestEngine te;
  LoadingAnim* a = Spinner();
  a->Hide();
  EXPECT_FALSE(a->IsShown());
  a->Show();
  EXPECT_TRUE(a->IsShown());
  auto* bare = pw::GameObject::Create("Bare")->AddComponent<LoadingAnimSimple>();
  EXPECT_TRUE(bare->IsShown());
}

TEST(LoadingAnimSimple, TurnsOnItsOwnAngleAndWrapsOnce) {
  pwtest::TestEngine te;
  auto* s = pw::GameObject::Create("S")->AddComponent<LoadingAnimSimple>();
  s->UpdateLoading(0.5f);
  EXPECT_NEAR(s->angle(), 250.0f, 1e-4f);
  s->UpdateLoading(0.5f);
  // 250 and another 250 make 500, and one turn less is 140.
  EXPECT_NEAR(s->angle(), 140.0f, 1e-4f);
  EXPECT_EQ(LoadingAnim::Shared().center, 0.0f);  // the shared angles are not its own
  s->ResetLoading();
  EXPECT_EQ(s->angle(), 0.0f);
}

}  // namespace
