#include "engine/platform/StoreLinks.h"

#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "support/TestEngine.h"

TEST(StoreLinks, AppIdValidation) {
  struct Case {
    const char* id;
    bool valid;
  } cases[] = {
      {"com.corvane.pitchwise", true}, {"a.b", true},          {"com.x_y.z9", true},
      {"", false},                     {"pitchwise", false},   {"com..x", false},
      {".com.x", false},               {"com.x.", false},      {"com.9x", false},
      {"com.x;rm -rf ~", false},       {"com.x&y=1", false},   {"-n.com", false},
      {"com.x\nfoo", false},           {"com.x/../y", false},  {"com.x y", false},
  };
  for (auto& c : cases) EXPECT_EQ(pw::StoreLinks::IsValidAppId(c.id), c.valid) << c.id;
  EXPECT_FALSE(pw::StoreLinks::IsValidAppId(std::string(300, 'a') + ".b"));
}

TEST(StoreLinks, OnlyStoreLinksWithValidIdsAreOpened) {
  pwtest::TestEngine te;
  pw::StoreLinks links(false);
  EXPECT_EQ(pw::StoreLinks::WebAddressFor("market://details?id=com.corvane.pitchwise"),
            "https://play.google.com/store/apps/details?id=com.corvane.pitchwise");
  EXPECT_TRUE(links.OpenStorePage("com.corvane.other"));
  EXPECT_EQ(links.lastOpened(), "https://play.google.com/store/apps/details?id=com.corvane.other");
  for (const char* bad : {"file:///etc/passwd", "https://example.com/", "market://details?id=com.x;ls",
                          "market://details?id=", "market://search?q=foo", "javascript:alert(1)"})
    EXPECT_FALSE(links.OpenURL(bad)) << bad;
  EXPECT_EQ(links.lastOpened(), "https://play.google.com/store/apps/details?id=com.corvane.other");
  auto& last = te->trace().lines().back();
  EXPECT_EQ(last["event"], "url_refused");
}
