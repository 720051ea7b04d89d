// The achievement banner on unscaled time: queueing, the slide in and out, taps, the distance
// stage, language changes and the analytics event.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/services/Vud.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/screens/BannerPlacement.h"
#include "game/ui/screens/OverlayPrefabs.h"
#include "support/TestEngine.h"

namespace {

class Banner : public ::testing::Test {
 protected:
  void SetUp() override {
    popup = OverlayPrefabs::BuildAchievementPopup();
    te.Frames(1);
  }
  // The first stage of `id` reached.
  void Reach(int id, int progress = 0) {
    const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(id);
    ASSERT_TRUE(def);
    auto item = std::make_shared<AchievementProgressItem>(id);
    item->CurrentProgress(progress ? progress : def->GetValue(0));
    popup->AddAchievement(def, item);
  }
  std::string Description() const { return popup->description->text(); }
  pwtest::TestEngine te;
  AchievementPopup* popup = nullptr;
};

TEST_F(Banner, SlidesInAtAThirdOfASecondAndOutAfterTwoAndAThirdEvenWhenPaused) {
  for (float scale : {1.0f, 0.0f}) {
    pw::Time::SetTimeScale(scale);
    Reach(Core::AchievementBasicsPickClubId);
    EXPECT_FALSE(popup->Showing());  // shows after the end of this frame
    te.Frames(1);
    ASSERT_TRUE(popup->Showing()) << scale;
    EXPECT_FLOAT_EQ(popup->BannerY(), popup->PopupDefaultY());
    te.Frames(20);  // 0.33 s
    EXPECT_NEAR(popup->BannerY(), popup->PopupFinalY(), 0.5f) << scale;
    te.Frames(118);
    EXPECT_TRUE(popup->Showing());
    te.Frames(2);  // 2.33 s
    EXPECT_FALSE(popup->Showing()) << scale;
    EXPECT_EQ(popup->Queued(), 0u);
  }
  pw::Time::SetTimeScale(1);
}

// Under the menu's top bar (a section with its own title and tabs below it) the banner comes up
// from the bottom edge, one at a time, and its rectangle stays clear of the top of the screen.
TEST_F(Banner, UnderAHeaderBannersComeOneAtATimeFromTheBottom) {
  popup->SetFromBottom(true);
  for (int id : {Core::AchievementBasicsPickClubId, Core::AchievementBasicsClaimMotioId}) Reach(id);
  te.Frames(1);
  ASSERT_TRUE(popup->Showing());
  EXPECT_EQ(popup->Queued(), 2u);
  te.Frames(30);
  const auto corners = popup->popupTr->GetWorldCorners();
  const pw::Vector2 lo = pw::ui::RectUtil::WorldToScreenPoint(*popup->popupTr, corners[0]);
  const pw::Vector2 hi = pw::ui::RectUtil::WorldToScreenPoint(*popup->popupTr, corners[2]);
  // Screen y runs up from the bottom: the banner sits in the lowest fifth, inside the screen.
  EXPECT_GE(std::min(lo.y, hi.y), 0.0f);
  EXPECT_LT(std::max(lo.y, hi.y), 720 * 0.2f);
  EXPECT_FALSE(popup->raycaster->enabled()) << "a tap reaches the button under it";
  te.Frames(120);
  EXPECT_EQ(popup->Queued(), 1u) << "the second waits for the first to leave";
  // Back to a match's top placement.
  popup->SetHeaderPosition(false);
  EXPECT_FALSE(popup->FromBottom());
}

TEST_F(Banner, TwoStagesInOneFrameFollowEachOtherAndATapSkips) {
  Reach(Core::AchievementBasicsPickClubId);
  Reach(Core::AchievementBasicsClaimMotioId);
  te.Frames(1);
  EXPECT_EQ(popup->Queued(), 2u);
  const std::string first = Description();
  te.Frames(5);  // mid-slide
  pw::ui::PointerEventData tap;
  popup->OnPointerClick(tap);
  EXPECT_TRUE(popup->Showing());
  EXPECT_NE(Description(), first);
  EXPECT_FLOAT_EQ(popup->BannerY(), popup->PopupDefaultY());  // the next one starts hidden
  popup->OnPointerClick(tap);
  EXPECT_FALSE(popup->Showing());
}

TEST_F(Banner, ADistanceStageShowsKilometresAndALanguageChangeReformats) {
  Reach(Core::AchievementGeneralDistanceId, 5000);
  te.Frames(1);
  const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(Core::AchievementGeneralDistanceId);
  const int shown = def->GetValue(def->StageByValue(5000)) / 1000;
  EXPECT_NE(Description().find(std::to_string(shown)), std::string::npos) << Description();
  const std::string english = Description();
  Vud::ChangeLanguage(SystemLanguage::German, false);
  EXPECT_NE(Description(), english);
  Vud::ChangeLanguage(SystemLanguage::English, false);
}

TEST_F(Banner, EachStageSendsTheAchievementEvent) {
  Reach(Core::AchievementBasicsClaimMotioId);
  std::ifstream in(te.dataDir() / "analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\"name\":\"achievement_unlocked\",\"params\":{\"id\":\"id_3\",\"stage\":0}"), std::string::npos)
      << text.str();
}

// What the banner counts as seen on a screen: a header under a window of another screen, or under
// its own screen's cover, drawn over it is hidden; under a tap catcher that draws nothing, a nested
// canvas of its own screen with a higher order, or a camera canvas (drawn among the 3D, under every
// overlay) it is seen.
TEST(BannerPlacementSeen, AHeaderIsHiddenOnlyByAWindowOrCoverDrawnOverIt) {
  using namespace pw::ui;
  struct Case {
    const char* over;
    bool seen;
  };
  const Case cases[] = {{"nothing", true},           {"window", false},       {"catcher", true},
                        {"own nested canvas", true}, {"camera canvas", true}, {"lower window", true},
                        {"own cover", false}};
  for (const Case& c : cases) {
    pwtest::TestEngine te;
    Canvas* bar = CreateCanvas("Bar", 20);
    Text* title = CreateText("Title", bar->gameObject(), "Basics", 40, pw::Color::White(), {300, 70});
    Place(title->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -15}, {300, 70});
    title->raycastTarget = false;
    Image* strip = CreateImage("Strip", bar->gameObject(), nullptr, pw::Color(0, 0, 0.2f, 0.9f), {0, 100});
    Place(strip->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {1280, 100});
    strip->rectTransform()->SetAsFirstSibling();
    const std::string over = c.over;
    auto cover = [](pw::GameObject* parent, float alpha) {
      Image* i = CreateImage("Cover", parent, nullptr, pw::Color(0, 0, 0, alpha), {0, 0});
      i->rectTransform()->SetAnchors({0, 0}, {1, 1});
      i->rectTransform()->SetSizeDelta({0, 0});
    };
    if (over == "window") cover(CreateCanvas("Window", 300)->gameObject(), 0.8f);
    if (over == "catcher") cover(CreateCanvas("Catcher", 300)->gameObject(), 0.0f);
    if (over == "lower window") cover(CreateCanvas("Below", 10)->gameObject(), 0.8f);
    if (over == "camera canvas") {
      Canvas* cam = CreateCanvas("World", 300);
      cam->renderMode = RenderMode::ScreenSpaceCamera;
      cover(cam->gameObject(), 0.8f);
    }
    if (over == "own cover") cover(bar->gameObject(), 0.7f);  // a later sibling: drawn over the title
    if (over == "own nested canvas") {
      RectTransform* nested = CreateUiObject("Page", bar->gameObject());
      nested->SetAnchors({0, 0}, {1, 1});
      nested->SetSizeDelta({0, 0});
      auto* canvas = nested->gameObject()->AddComponent<Canvas>();
      canvas->overrideSorting = true;
      canvas->sortingOrder = 60;
      nested->gameObject()->AddComponent<GraphicRaycaster>();
      cover(nested->gameObject(), 0.3f);
    }
    te.Frames(2);
    const auto seen = BannerPlacement::VisibleControls(nullptr);
    const pw::ui::Rect header{490, 635, 300, 70};  // screen pixels, origin bottom left
    const bool found = std::any_of(seen.begin(), seen.end(), [&](const pw::ui::Rect& r) { return r.Overlaps(header); });
    EXPECT_EQ(found, c.seen) << "under " << over;
  }
}

}  // namespace
