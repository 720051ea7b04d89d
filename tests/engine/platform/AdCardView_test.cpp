/*
 * Takes one interstitial through the shared platform services and checks that its card object
 * exists while the ad shows and is gone afterwards. The settings file is written before the
 * services are first fetched, so that its short load and card times apply. From there the frames
 * alone move the ad along.
 */
#include "engine/platform/AdCardView.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

TEST(AdCardView, CardIsOnScreenWhileTheAdShowsAndGoesWithIt) {
  pwtest::TestEngine te;
  std::ofstream(te.dataDir() / pw::PlatformSettings::FileName)
      << R"({"adFill": "always", "adAppKey": "test-key", "adLoadSeconds": 0.1, "adCardSeconds": 1})";
  // The words are the game's: the engine shows what it is given.
  pw::PlatformServices::Get().SetAdCardTexts([] { return pw::AdCardTexts{"Werbung", "Bis zum Ende", "Gleich weiter", "s"}; });
  auto& ads = pw::PlatformServices::Get().ads();
  ads.Init("test-key");
  ads.LoadInterstitial("DefaultInterstitial");
  te.Frames(10);
  ads.ShowInterstitial("DefaultInterstitial");
  te.Frames(1);
  pw::GameObject* card = pw::GameObject::Find("__AdCard");
  ASSERT_NE(card, nullptr);
  std::vector<std::string> texts;
  for (auto* t : card->GetComponentsInChildren<pw::ui::Text>()) texts.push_back(t->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Werbung"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Gleich weiter"), texts.end());
  // The countdown text joins the seconds left with the last of the four texts given, and still
  // reads 1 after the first frame.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1 s"), texts.end());
  te.Frames(62);
  EXPECT_FALSE(ads.card().showing);
  EXPECT_EQ(pw::GameObject::Find("__AdCard"), nullptr);
}
