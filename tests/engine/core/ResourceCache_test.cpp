#include "engine/core/ResourceCache.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "support/TestEngine.h"

namespace {

// What a run makes once (sprites, the white texel, the default font) is shared within the run
// and freed with its Engine, so the next run makes its own and nothing is left behind.
TEST(ResourceCache, ARunsSharedResourcesAreKeptForItAndGoWithItsEngine) {
  std::weak_ptr<const pw::ui::Sprite> sprite;
  std::weak_ptr<pw::Texture2D> white;
  std::weak_ptr<int> own;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    pwtest::TestEngine te;
    EXPECT_TRUE(sprite.expired() && white.expired() && own.expired()) << "the earlier run's are gone";
    pw::ui::SpritePtr s = pw::ui::Sprites::Get("White");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pw::ui::Sprites::Get("White"), s);
    EXPECT_EQ(pw::Texture2D::White(), pw::Texture2D::White());
    EXPECT_EQ(&pw::ui::Font::Default(), &pw::ui::Font::Default());
    EXPECT_TRUE(pw::ui::Font::Default().loaded());
    auto& cache = pw::ResourceCache::Current();
    int made = 0;
    auto make = [&](const std::string&) {
      ++made;
      return std::make_shared<int>(7);
    };
    auto a = cache.GetOrMake<int>("seven", make);
    EXPECT_EQ(cache.GetOrMake<int>("seven", make), a);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cache.GetOrMake<int>("nothing", [](const std::string&) { return std::shared_ptr<int>(); }), nullptr);
    EXPECT_EQ(cache.Find<int>("nothing"), nullptr) << "a failed make is not kept";
    sprite = s;
    white = pw::Texture2D::White();
    own = a;
  }
  EXPECT_TRUE(sprite.expired());
  EXPECT_TRUE(white.expired());
  EXPECT_TRUE(own.expired());
}

}  // namespace
