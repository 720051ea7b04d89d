// The home tiles, their unlock, marks and onboarding, and the top bar, on the real menu scene.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/LocalizationManager.h"
#include "game/services/Vud.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/devtools/DevProfiles.h"
#include "game/practice/PratciseBubble.h"
#include "game/ui/shell/MainMenuButton.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;
// Stored progress of the unlock. In the rows below, 1 with the career done means the animation is
// still owed, and playing it moves the value to 2, after which it does not play again.
constexpr const char* UnlockKey = "modesButtonUnlock";

// Writes the profile into the fixture's data folder, so call it once the fixture exists and before
// Boot, which starts the menu from that data. A failed assertion leaves this helper only.
void Seed(const char* profile) {
  const DevProfiles::Profile* p = DevProfiles::Find(profile);
  ASSERT_TRUE(p);
  p->seed();
}

// A tile counts as locked if it says so or if its button takes no input. Expecting false therefore
// demands both: the open look and a button that works.
std::vector<bool> Locks(const std::vector<pw::Ref<MainMenuButton>>& tiles) {
  std::vector<bool> out;
  for (auto& t : tiles) out.push_back(t->Locked() || !t->button->interactable());
  return out;
}

TEST(HomeTiles, LockStateFollowsTheLastBasicsTrophyAndTheUnlockPlaysOnce) {
  // The first three fields set up the case and the last three are what Show must give: the lock
  // state at once, the stored value afterwards, and whether the unlock animation ran.
  struct Row {
    bool careerDone;
    bool block;
    int stored;
    bool locked;     // the unlockable tiles right after Show
    int storedAfter;
    bool animates;
  };
  // Only the last row animates: career done, value 1 and no block. Its tiles are still locked
  // right after Show because the animation opens them later. The row with 0 stored opens them at
  // once, with no animation and no change to the value.
  const Row rows[] = {
      {false, false, 0, true, 0, false},  {true, false, 0, false, 0, false}, {true, false, 2, false, 2, false},
      {true, true, 1, false, 1, false},   // blocked: the plain state, the unlock waits
      {true, false, 1, true, 2, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "done " << r.careerDone << " block " << r.block << " stored " << r.stored);
    MenuFixture f;
    if (r.careerDone) Seed("career-complete");
    // Set before Boot so that home starts without the onboarding cover.
    pw::Prefs::Current().SetInt(MainMenuButtonsWindow::OnboardingSeenKey, 1);
    MainMenu* menu = f.Boot();
    MainMenuButtonsWindow* home = menu->HomeWindow();
    ASSERT_TRUE(home);
    // Written after Boot, so the Show below meets the row's value whatever the menu's own start
    // did with the key.
    pw::Prefs::Current().SetInt(UnlockKey, r.stored);
    home->SetBlockAnimation(r.block);
    home->Show();
    for (bool l : Locks(home->unlockableButtons)) EXPECT_EQ(l, r.locked);
    for (bool l : Locks(home->modesButtons)) EXPECT_FALSE(l);
    EXPECT_EQ(pw::Prefs::Current().GetInt(UnlockKey, -1), r.storedAfter);
    // Counts trace lines since the fixture began, four for one run of the animation. The count
    // must still be four after the second Show, which proves that it did not play again.
    EXPECT_EQ(f.Field("menu_tile_unlock", "tile").size(), r.animates ? 4u : 0u);
    if (r.animates) {
      EXPECT_TRUE(menu->BlockButtons());  // no section opens during the animation
      menu->SettingsClicked();
      EXPECT_EQ(menu->CurrentContext(), MenuContext::None);
      // A second and a half at 60 frames a second, enough for the animation to end and release the
      // buttons.
      f.te.Frames(90);
      for (bool l : Locks(home->unlockableButtons)) EXPECT_FALSE(l);
      EXPECT_FALSE(menu->BlockButtons());
      home->Show();  // played once
      EXPECT_EQ(f.Field("menu_tile_unlock", "tile").size(), 4u);
    }
  }
}

TEST(HomeTiles, TheCanvasMatchesWidthBelowAnAspectOfOneAndAHalf) {
  EXPECT_EQ(MainMenuButtonsWindow::CanvasWeightForAspect(1.49f), 0.0f);
  // The limit itself belongs to the wide side: 1.49 gives 0 and exactly 1.5 already gives 0.5.
  EXPECT_EQ(MainMenuButtonsWindow::CanvasWeightForAspect(1.5f), 0.5f);
  EXPECT_EQ(MainMenuButtonsWindow::CanvasWeightForAspect(16.0f / 9.0f), 0.5f);
}

TEST(HomeTiles, ALockedTileShakesOnReleaseAndAPraticeTileKeepsItsState) {
  MenuFixture f;
  pw::Prefs::Current().SetInt(MainMenuButtonsWindow::OnboardingSeenKey, 1);
  MainMenu* menu = f.Boot();
  // No profile is seeded, so the career is not done and this tile starts locked.
  MainMenuButton* quick = menu->HomeWindow()->unlockableButtons[0].Get();
  ASSERT_TRUE(quick->Locked());
  pw::ui::PointerEventData e;
  quick->OnPointerUp(e);
  EXPECT_EQ(f.Field("menu_tile_locked", "tile"), (std::vector<std::string>{"QuickMatch"}));
  quick->SetState(false);
  quick->OnPointerUp(e);  // an open tile does not shake
  EXPECT_EQ(f.Field("menu_tile_locked", "tile").size(), 1u);
  quick->context = MenuContext::Pratcise;
  // The tile was opened above, and in this context a request to lock it is ignored, so it stays
  // open.
  quick->SetState(true);
  EXPECT_FALSE(quick->Locked());
}

TEST(HomeMarks, TheBadgeShowsTheCountAndPopsInOnce) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  MainMenuButtonsWindow* home = menu->HomeWindow();
  pw::GameObject* badge = home->achievementsMarkObjectNotif.Get();
  EXPECT_FALSE(badge->activeSelf());
  home->SetAchievementsMark(3);
  // The same count again must neither restart the pop-in nor skip it; the scale checks below time
  // a single run.
  home->SetAchievementsMark(3);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(home->achievementsText->text(), "3");
  EXPECT_EQ(badge->transform().localScale().x, 0.0f);
  // At 60 frames a second this is 0.33 s, inside the wait. The next 31 frames reach 0.85 s, with
  // the badge past full size, and the last 30 reach 1.35 s, with it settled at 1.
  f.te.Frames(20);  // still waiting its half second
  EXPECT_EQ(badge->transform().localScale().x, 0.0f);
  f.te.Frames(31);  // growing past 1 towards 1.2
  EXPECT_GT(badge->transform().localScale().x, 1.0f);
  f.te.Frames(30);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);
  home->SetAchievementsMark(0);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(home->achievementsText->text(), "3");  // a count of 0 leaves the last text
  home->SetAchievementsMark(2);
  // Two frames are far less than the half-second wait, so a second pop-in would still show a scale
  // of 0 here.
  f.te.Frames(2);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.0f);  // no second pop-in
}

TEST(HomeOnboarding, AFreshInstallWalksTheStepsAndTapsPastTheLastEndIt) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  MainMenu* m = menu;
  MainMenuButtonsWindow* home = menu->HomeWindow();
  ASSERT_TRUE(home->OnboardingActive());
  const int n = static_cast<int>(home->allSiblings.size());
  // The counter names the step that the next SetBubble will show, so it already reads 1 while the
  // text of step 0 is up.
  EXPECT_EQ(home->OnboardingStep(), 1);  // step 0 shown at start
  EXPECT_EQ(home->bubble->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("menu_tutorial_0")));
  home->SetBubble();
  EXPECT_EQ(home->bubble->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("onboarding_career")));
  // The highlighted tile is drawn above the cover.
  EXPECT_GT(home->allSiblings[0]->transform().GetSiblingIndex(), home->allSiblings.back()->transform().GetSiblingIndex());
  // Step 1 was shown above, so this shows steps 2 to n. With n = 3 it would run twice and leave
  // the text of step 3 up.
  for (int i = 2; i <= n; ++i) home->SetBubble();
  EXPECT_EQ(home->bubble->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("menu_tutorial_2")));
  home->SetBubble();  // past step n: the scene has no entries; the onboarding ends
  home->SetBubble();
  EXPECT_FALSE(home->OnboardingActive());
  EXPECT_TRUE(home->bubble->IsHidden());
  EXPECT_EQ(pw::Prefs::Current().GetInt(MainMenuButtonsWindow::OnboardingSeenKey, 0), 1);
  // The data folder survives the restart, so the stored flag alone must keep the onboarding from
  // starting again.
  f.Restart();
  menu = f.Boot();
  EXPECT_FALSE(menu->HomeWindow()->OnboardingActive());
}

// The lifted career tile taken mid-way leaves home and ends the onboarding: back home, a tap
// aimed at Settings opens Settings instead of bringing the cover and its bubble back.
TEST(HomeOnboarding, LeavingHomeByTheLiftedTileEndsItSoTheNextTapGoesWhereAimed) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  MainMenuButtonsWindow* home = m->HomeWindow();
  ASSERT_TRUE(home->OnboardingActive());
  // Feeds a real touch through the input, so whatever lies on top at that point receives it. The
  // 40 frames after release let the section change or the cover's step finish before the next
  // check.
  auto tap = [&](pw::Vector2 p) {
    f.te->input().FeedTouchDown(0, p);
    f.te.Frames(2);
    f.te->input().FeedTouchUp(0, p);
    f.te.Frames(40);
  };
  tap({640, 360});  // the cover: on to the career step
  ASSERT_EQ(home->OnboardingStep(), 2);
  tap({215, 420});  // the lifted career tile
  EXPECT_EQ(m->CurrentContext(), MenuContext::Career);
  EXPECT_FALSE(home->OnboardingActive());
  EXPECT_EQ(pw::Prefs::Current().GetInt(MainMenuButtonsWindow::OnboardingSeenKey, 0), 1);
  m->BackClicked(false);
  f.te.Frames(40);
  EXPECT_TRUE(home->bubble->IsHidden());
  tap({930, 540});  // the Settings tile
  EXPECT_EQ(m->CurrentContext(), MenuContext::Settings);
}

TEST(TopBar, ButtonsActiveNeverShowsSettingsAndNeverHidesHomeOrBack) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  TopLeftMenu* bar = menu->TopBar();
  bar->ButtonsActive(true, true, false);
  EXPECT_TRUE(bar->homeButton->activeSelf());
  EXPECT_FALSE(bar->settingsButton->activeSelf());
  EXPECT_FALSE(bar->backButton->activeSelf());
  bar->SettingsButtonActive(true);
  // Settings was just asked for through its own call, yet this one leaves it inactive although its
  // second argument is true. Home stays active although its first argument is now false.
  bar->ButtonsActive(false, true, false);
  EXPECT_TRUE(bar->homeButton->activeSelf());
  EXPECT_FALSE(bar->settingsButton->activeSelf());
}

TEST(TopBar, HeaderSlidesInAQuarterSecondAndOutKeepingItsTextUntilTheEnd) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  TopLeftMenu* bar = menu->TopBar();
  menu->SettingsClicked();
  EXPECT_TRUE(bar->header->enabled());
  EXPECT_EQ(bar->HeaderText(), Vud::Get("menu_settings"));
  // The slide lasts 0.25 s, or 15 frames: at 14 it is still moving, and at 16 it has ended with
  // the timer at 1.
  f.te.Frames(14);  // 0.233 s
  EXPECT_TRUE(bar->Sliding());
  f.te.Frames(2);
  EXPECT_FALSE(bar->Sliding());
  EXPECT_EQ(bar->Timer(), 1.0f);
  // The bar rests at -100 when shown and at 0 when hidden.
  EXPECT_FLOAT_EQ(bar->mainTr->anchoredPosition().y, -100.0f);
  bar->HeaderActive(false, false, "");
  // About halfway out. The empty title passed above must not be applied yet, or the text would
  // vanish while the bar is still visible.
  f.te.Frames(8);
  EXPECT_EQ(bar->HeaderText(), Vud::Get("menu_settings"));
  EXPECT_TRUE(bar->header->enabled());
  EXPECT_TRUE(bar->homeButton->activeSelf());
  // 18 frames in all, or 0.3 s, so the slide is over; only now are the header, both buttons and
  // the XP bar switched off.
  f.te.Frames(10);
  EXPECT_FALSE(bar->header->enabled());
  EXPECT_FALSE(bar->homeButton->activeSelf());
  EXPECT_FALSE(bar->backButton->activeSelf());
  EXPECT_FALSE(bar->xpBar->enabled());
  EXPECT_EQ(bar->mainTr->anchoredPosition().y, 0.0f);
}

TEST(TopBar, ANewHeaderCallDuringASlideReversesItFromWhereItIs) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  TopLeftMenu* bar = menu->TopBar();
  bar->HeaderActive(true, true, "A");
  // 8 of 15 frames gives a timer of about 0.53.
  f.te.Frames(8);  // about halfway
  const float midway = bar->Timer();
  EXPECT_GT(midway, 0.4f);
  EXPECT_LT(midway, 0.6f);
  EXPECT_FLOAT_EQ(bar->headerText->rectTransform()->anchoredPosition().x, -360.0f);  // beside the XP bar
  bar->HeaderActive(false, false, "");
  f.te.Frames(1);
  EXPECT_LT(bar->Timer(), midway);
  // One frame back takes off about 0.067, which fits this band. A slide restarted from either end
  // would jump out of it.
  EXPECT_GT(bar->Timer(), midway - 0.1f);
  // Nine frames back against eight in, so the timer would pass below zero; it must stop at exactly
  // 0.
  f.te.Frames(8);
  EXPECT_EQ(bar->Timer(), 0.0f);
  EXPECT_FLOAT_EQ(bar->headerText->rectTransform()->anchoredPosition().x, 0.0f);
}

// The cover's line in every language, in both steps: whole on one line inside its box, and its box
// clear of the career tile lifted above the cover beside it (Russian ran under the tile's edge).
TEST(HomeOnboarding, TheTapHintIsWholeAndClearOfTheCareerTileInEveryLanguage) {
  // Corners 0 and 2 are opposite each other. Taking the minimum and maximum of the two gives a
  // rectangle of positive size whichever way the axes run.
  auto screenRect = [](const pw::ui::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(rt, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(rt, c[2]);
    return pw::ui::Rect::MinMax(glm::min(a, b), glm::max(a, b));
  };
  MenuFixture f;
  MainMenu* m = f.Boot();
  MainMenuButtonsWindow* home = m->HomeWindow();
  ASSERT_TRUE(home->OnboardingActive());
  pw::Transform* hintTr = home->onboardingRoot->transform().Find("OnboardingHint");
  pw::GameObject* tile = pw::GameObject::Find("Career");
  ASSERT_TRUE(hintTr && tile);
  auto* hint = hintTr->gameObject()->GetComponent<pw::ui::Text>();
  for (int step = 0; step < 2; ++step) {
    // The languages come from the manager, so one that is added later is checked here with no
    // change to the test.
    for (const auto& loc : LocalizationManager::GetManager()->Localizations()) {
      Vud::ChangeLanguage(loc->Language(), true);
      // Lets the text and its layout catch up with the new language before they are measured.
      f.te.Frames(2);
      const std::string lang = loc->LanguageLabel() + " step " + std::to_string(step);
      EXPECT_EQ(hint->text(), Vud::Get("onboarding_tap_hint")) << lang;
      const pw::ui::TextLayoutResult& lay = hint->layout();
      EXPECT_EQ(lay.lineCount, 1) << lang;
      // As many visible lines as laid out means nothing is cut off. With the line count of 1
      // above, the hint has neither wrapped nor been clipped.
      EXPECT_EQ(lay.visibleLines, lay.lineCount) << lang;
      // Half a unit of slack for rounding in the measured width.
      EXPECT_LE(lay.width, hint->rectTransform()->rect().width + 0.5f) << lang;
      EXPECT_FALSE(screenRect(*hint->rectTransform()).Overlaps(screenRect(*tile->GetComponent<pw::ui::RectTransform>()))) << lang;
    }
    // Done before the break as well, so the changed language does not outlast the test.
    Vud::ResetLanguage();
    if (step == 1) break;
    f.te->input().FeedTouchDown(0, {640, 360});  // on to the career step, the tile lifted
    f.te.Frames(2);
    f.te->input().FeedTouchUp(0, {640, 360});
    f.te.Frames(40);
    ASSERT_EQ(home->OnboardingStep(), 2) << "the cover's tap";
  }
}

}  // namespace
