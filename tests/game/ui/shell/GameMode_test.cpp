// Menu windows, mode slots and the rewarded-video gate.
#include "game/ui/shell/GameMode.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WindowAnimator.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "game/services/Vud.h"
#include "support/AdsDouble.h"
#include "support/TestEngine.h"

namespace {

// A window on the real window animator with its open and close hooks.
MenuWindow* AnimatedWindow(bool startClosed) {
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("Window");
  auto* anim = canvas->gameObject()->AddComponent<pw::ui::WindowAnimator>(startClosed, 0.1f);
  MenuWindowAnimation::Attach(*anim->animator());
  auto* w = canvas->gameObject()->AddComponent<MenuWindow>();
  w->mainCanvas = pw::Ref<pw::ui::Canvas>(canvas);
  return w;
}

TEST(MenuWindowAnimation, OpenAndCloseRunOneAnimationAtATime) {
  pwtest::TestEngine te;
  MenuWindow* w = AnimatedWindow(false);
  EXPECT_FALSE(w->Closed());
  w->Open();  // already open: ignored
  EXPECT_FALSE(w->IsAnimating());
  w->Close();
  EXPECT_TRUE(w->IsAnimating());
  w->Open();  // ignored while closing
  w->Close();
  te.Frames(30);
  EXPECT_TRUE(w->Closed());
  EXPECT_FALSE(w->IsAnimating());
  w->Close();  // already closed: ignored
  EXPECT_FALSE(w->IsAnimating());
  w->Open();
  te.Frames(30);
  EXPECT_FALSE(w->Closed());
  // A repeated report of the same end leaves the state as it is.
  w->AnimationFinished(MenuWindowAnimationType::Open);
  EXPECT_FALSE(w->Closed());
  EXPECT_FALSE(w->IsAnimating());
}

TEST(MenuWindowAnimation, TheStartingStateComesFromTheAnimator) {
  pwtest::TestEngine te;
  EXPECT_TRUE(AnimatedWindow(true)->Closed());
  EXPECT_FALSE(AnimatedWindow(false)->Closed());
  // Without an animator a window starts open.
  auto* bare = pw::GameObject::Create("Bare")->AddComponent<MenuWindow>();
  EXPECT_FALSE(bare->Closed());
}

class CountingMode : public GameMode {
 public:
  using GameMode::GameMode;
  int setups = 0;
  int texts = 0;
  void SetupMode() override { ++setups; }
  void UpdateTexts() override { ++texts; }
};

TEST(GameModeWrapper, FillingAnEmptySlotSetsTheScreenUpOnce) {
  pwtest::TestEngine te;
  auto* a = pw::GameObject::Create("A")->AddComponent<CountingMode>(GameModeType::Zeri);
  auto* b = pw::GameObject::Create("B")->AddComponent<CountingMode>(GameModeType::Zeri);
  GameModeWrapper slot(GameModeType::Zeri);
  struct Step {
    CountingMode* set;
    int aSetups, bSetups;
    GameMode* held;
  };
  const Step steps[] = {
      {a, 1, 0, a},              // empty slot filled
      {b, 1, 0, b},              // replacing sets nothing up
      {nullptr, 1, 0, nullptr},  // emptied when the sub-scene unloads
      {a, 2, 0, a},              // filled again: set up again
  };
  for (const Step& s : steps) {
    slot.SetMode(s.set);
    EXPECT_EQ(a->setups, s.aSetups);
    EXPECT_EQ(b->setups, s.bSetups);
    EXPECT_EQ(slot.Mode(), s.held);
  }
  slot.Setup();  // a registered screen sets itself up
  EXPECT_EQ(a->setups, 3);
}

TEST(GameMode, FollowsLanguageChangesWhileEnabled) {
  pwtest::TestEngine te;
  auto* m = pw::GameObject::Create("M")->AddComponent<CountingMode>(GameModeType::QuickMatch);
  const int onEnable = m->texts;
  EXPECT_GE(onEnable, 1);
  Vud::LanguageChanged().Invoke();
  EXPECT_EQ(m->texts, onEnable + 1);
  m->SetEnabled(false);
  Vud::LanguageChanged().Invoke();
  EXPECT_EQ(m->texts, onEnable + 1);
}

// An ad provider whose rewarded video is ready or not, and which closes it, fails it or never
// answers.
using pwtest::AdsDouble;

struct GateCase {
  const char* name;
  bool online, timeout, loaded;
  AdState after;
  bool reward;
  bool called;
  bool canConnect, adClosed, giveReward, noAd;
};

class RewardGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(RewardGate, ReportsTheOutcome) {
  const GateCase& c = GetParam();
  AdsDouble ads;  // outlives the engine that holds it
  pwtest::TestEngine te;
  auto& check = pw::PlatformServices::Get().connectivity();
  check.SetOnline(c.online);
  check.SetForceTimeout(c.timeout);
  ads.loaded = c.loaded;
  ads.after = c.after;
  ads.reward = c.reward;
  IAdFactory::SetInstance(&ads);
  auto* m = pw::GameObject::Create("M")->AddComponent<CountingMode>(GameModeType::Zeri);
  // An earlier check that succeeded must not leak into this gate.
  m->OnConnectionStatusDone();
  bool called = false;
  bool got[4] = {};
  m->StartRoutine(m->ProceedAfterRewardedAd([&](bool a, bool b, bool cc, bool d) {
    called = true;
    got[0] = a, got[1] = b, got[2] = cc, got[3] = d;
  }));
  EXPECT_TRUE(m->WaitingForConnectionCheck());
  te.Frames(10);
  EXPECT_FALSE(m->WaitingForConnectionCheck());
  EXPECT_FALSE(check.checking());
  ASSERT_EQ(called, c.called);
  if (!called) return;
  EXPECT_EQ(got[0], c.canConnect);
  EXPECT_EQ(got[1], c.adClosed);
  EXPECT_EQ(got[2], c.giveReward);
  EXPECT_EQ(got[3], c.noAd);
}

const GateCase kGates[] = {
    {"Offline", false, false, true, AdState::Closed, true, true, false, false, false, false},
    {"TimedOut", true, true, true, AdState::Closed, true, true, false, false, false, false},
    {"NoVideoReady", true, false, false, AdState::Closed, true, true, true, false, false, true},
    {"ClosedWithReward", true, false, true, AdState::Closed, true, true, true, true, true, false},
    {"ClosedWithoutReward", true, false, true, AdState::Closed, false, true, true, true, false, false},
    {"FailedToOpen", true, false, true, AdState::OpenFailed, true, false},
};
INSTANTIATE_TEST_SUITE_P(GameMode, RewardGate, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
