/*
 * Checks that an internet query is answered a frame later from the online setting. The frame
 * between the two queries delivers the first answer before the setting is switched off.
 */
#include "engine/platform/Connectivity.h"

#include <gtest/gtest.h>

#include "engine/platform/PlatformServices.h"
#include "support/TestEngine.h"

TEST(Connectivity, AnswersOnTheNextFrameFromTheSetting) {
  pwtest::TestEngine te;
  auto& c = pw::PlatformServices::Get().connectivity();
  std::vector<bool> answers;
  c.CheckInternet([&](bool online) { answers.push_back(online); });
  EXPECT_TRUE(answers.empty());  // never answered inside the call
  te.Frames(1);
  c.SetOnline(false);
  c.CheckInternet([&](bool online) { answers.push_back(online); });
  te.Frames(1);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}
