// The first-generation footballer's animator and procedural asset hold what the controllers use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "game/players/BrankarController.h"
#include "game/players/ProceduralAnimation.h"
#include "support/TestEngine.h"

namespace {

// Reads the animator as plain JSON to check its names, and only at the end loads it through the
// engine, so a missing name is reported by itself and not as a failed load.
TEST(Footballer1Asset, AnimatorHasTheControllersVocabularyAndPlaysEveryStateAtSpeed) {
  pwtest::TestEngine te;
  auto j = pw::Resources::LoadJson("Animations/Footballer1");
  ASSERT_TRUE(j.has_value());
  std::set<std::string> triggers, bools, floats, ints, states;
  // Parameters are sorted by type, and whatever is not a trigger, bool or float counts as an int.
  for (const auto& p : j->at("parameters")) {
    const std::string n = p.at("name"), t = p.at("type");
    (t == "trigger" ? triggers : t == "bool" ? bools : t == "float" ? floats : ints).insert(n);
  }
  // These lists are a minimum: further parameters in the asset do not fail the test, while a
  // missing or renamed one does.
  for (const char* t : {"pass_in", "pass_out", "shoot", "tackle", "slide_tackle", "throwin", "otocka 90", "otocka 135",
                        "otocka 180", "otocka 22_5", "stagger", "slide_fall", "penalta", "stop", "forcestop", "obzretie",
                        "dive", "dive_ground", "gk_action", "zakrok", "shoot_hands", "shoot_ground"})
    EXPECT_TRUE(triggers.count(t)) << t;
  for (const char* b : {"running", "celebrate_run", "celebrate", "celebrate2", "protest", "protest2", "hasBall", "mirror",
                        "rozcvicka", "gk_mode"})
    EXPECT_TRUE(bools.count(b)) << b;
  for (const char* f : {"speed", "xAxis", "zAxis"}) EXPECT_TRUE(floats.count(f)) << f;
  EXPECT_TRUE(ints.count("trick") && ints.count("gk_action_type"));
  std::set<int> actionTypes;
  for (const auto& layer : j->at("layers")) {
    for (const auto& s : layer.at("states")) {
      states.insert(s.at("name"));
      // A state that names no speed parameter reads as an empty string and fails, with its name in
      // the message.
      EXPECT_EQ(s.value("speedParameter", std::string()), "speed") << s.at("name");
    }
    // Transitions may have no conditions. The set keeps each action type once, however many
    // transitions test for it.
    for (const auto& t : layer.at("transitions"))
      for (const auto& c : t.value("conditions", nlohmann::json::array()))
        if (c.at("parameter") == "gk_action_type") actionTypes.insert(c.at("threshold").get<int>());
  }
  for (const char* s : {"trick_jump", "trick_kruzovka", "trick_lomovka", "shoot_hands", "shoot_ground", "dive",
                        "dive_ground", "pick_jump", "pick_jump_stop", "pick_default", "pick_default_stop", "pick_ground",
                        "pick_ground_stop", "zakrok", "obzretie"})
    EXPECT_TRUE(states.count(s)) << s;
  // Compared exactly, so a type without a transition fails and so does one outside 1 to 8.
  EXPECT_EQ(actionTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // It parses as the engine reads it, clips and all.
  std::string err;
  EXPECT_NE(pw::AnimatorController::Load("Animations/Footballer1", &err), nullptr) << err;
}

TEST(Footballer1Asset, TurnsTricksAndSavesAreDescribed) {
  pwtest::TestEngine te;
  auto j = pw::Resources::LoadJson("Animations/Footballer1Procedural");
  ASSERT_TRUE(j.has_value());
  std::set<std::string> otocky;
  // These are state names with underscores, such as otocka_90, while the animator's trigger for a
  // turn is written with a space.
  for (const auto& o : j->at("otocky")) otocky.insert(ProceduralAnimation::FromJson(o).stateName);
  EXPECT_EQ(otocky, (std::set<std::string>{"otocka_90", "otocka_135", "otocka_180", "trick_jump", "trick_kruzovka",
                                           "trick_lomovka"}));
  // A turn ends having turned its full angle.
  for (const auto& o : j->at("otocky")) {
    ProceduralAnimation p = ProceduralAnimation::FromJson(o);
    // Only this turn is measured. The exact set above already proves that it exists, so the loop
    // cannot pass by finding nothing.
    if (p.stateName != "otocka_135") continue;
    // The order is w, x, y, z. A turn of 135 degrees about the vertical ends near w = 0.383 and y
    // = 0.924, the cosine and sine of 67.5.
    const pw::Quaternion q(p.RotWCurve().Evaluate(1.0f), 0.0f, p.RotYCurve().Evaluate(1.0f), 0.0f);
    EXPECT_NEAR(pw::Quat::EulerAngles(q).y, 135.0f, 1.0f);
  }
  std::set<int> types;
  for (const auto& s : j->at("proceduralAnimations")) types.insert(ProceduralAnimation::FromJson(s).TypeParam());
  // The same eight types that the animator's transitions test for, so every save has both an
  // animation and a description.
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(j->contains("speedCurve") && j->contains("hitChanceCurve") && j->contains("zaBranouMask"));
}

}  // namespace
