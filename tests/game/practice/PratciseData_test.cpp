/*
 * Checks that the base class's default methods all end in the two counted overrides, which log
 * their calls in order.
 */
#include "game/practice/PratciseData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

namespace {

// Overrides only the counted forms, as most mini-games do.
class CountingGame : public PratciseData {
 public:
  using PratciseData::Fail;
  using PratciseData::Success;
  std::vector<std::string> calls;
  void Fail(bool checkpoint) override { calls.push_back(checkpoint ? "fail(true)" : "fail(false)"); }
  void Success(bool checkpoint) override { calls.push_back(checkpoint ? "success(true)" : "success(false)"); }
};

TEST(PratciseData, DefaultsForwardToTheCountedFormsAndEveryBallExitFails) {
  pwtest::TestEngine te;
  auto* g = pw::GameObject::Create("Game")->AddComponent<CountingGame>();
  // Calls go through the base pointer, so its default forms run and reach the overrides by virtual
  // dispatch.
  PratciseData* base = g;
  base->Success();
  base->Fail();
  // Raises one flag at a time, so each of the three has to cause a failure alone.
  for (auto flags : {std::array{true, false, false}, {false, true, false}, {false, false, true}})
    base->CheckFlags(flags[0], flags[1], flags[2]);
  // One success and one failure from the direct calls, then three failures from the flags.
  EXPECT_EQ(g->calls, (std::vector<std::string>{"success(false)", "fail(false)", "fail(false)", "fail(false)", "fail(false)"}));
  EXPECT_TRUE(base->Prepare());
}

}  // namespace
