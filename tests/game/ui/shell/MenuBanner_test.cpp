// The achievement banner over the real menu's screens: wherever it rests it leaves the screen's
// own controls and texts uncovered (the team picker's accept button, the reward screen's prompt
// and continue button) and never lies over a section's header.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/shell/MainMenuButton.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;

void Seed(const char* profile) {
  const DevProfiles::Profile* p = DevProfiles::Find(profile);
  ASSERT_TRUE(p) << profile;
  p->seed();
}

pw::ui::Rect OnScreen(const pw::ui::RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(rt, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(rt, c[2]);
  return pw::ui::Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

// The named object that is on screen now (active, its canvases drawing).
pw::ui::RectTransform* Shown(const std::string& name) {
  for (pw::GameObject* go : pw::GameObject::AllObjects())
    if (go->name() == name && go->activeInHierarchy())
      if (auto* rt = go->GetComponent<pw::ui::RectTransform>(); rt && rt->canvas() && rt->canvas()->rootCanvas()->enabled())
        return rt;
  return nullptr;
}

// A banner on screen now: the one queued at the menu's start, or a fresh one.
AchievementPopup* BannerUp(MenuFixture& f) {
  AchievementPopup* popup = AchievementPopup::Instance();
  if (!popup) return nullptr;
  if (!popup->Showing()) {
    const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(Core::AchievementBasicsPickClubId);
    auto item = std::make_shared<AchievementProgressItem>(Core::AchievementBasicsPickClubId);
    item->CurrentProgress(def->GetValue(0));
    popup->AddAchievement(def, item);
    f.te.Frames(2);
  }
  return popup->Showing() ? popup : nullptr;
}

// Over the banner's whole stay, frame by frame once it is in: it covers none of `controls`.
void ClearOfThroughItsStay(MenuFixture& f, AchievementPopup* popup, std::initializer_list<const char*> controls) {
  f.te.Frames(25);  // slid in
  for (int frame = 0; frame < 100 && popup->Showing() && popup->Timer() < popup->timerMax; ++frame) {
    const pw::ui::Rect banner = OnScreen(*popup->popupTr);
    EXPECT_GE(banner.y, 0.0f);
    EXPECT_LE(banner.yMax(), 720.5f);
    for (const char* name : controls) {
      pw::ui::RectTransform* c = Shown(name);
      ASSERT_TRUE(c) << name;  // on screen
      const pw::ui::Rect r = OnScreen(*c);
      ASSERT_FALSE(banner.Overlaps(r)) << name << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height
                                       << " under the banner at " << banner.x << "," << banner.y << " (slot " << popup->Slot()
                                       << ", frame " << frame << ")";
    }
    f.te.Frames(1);
  }
}

TEST(MenuBanner, OnTheTeamPickerItLeavesAcceptAndTheHeaderFree) {
  MenuFixture f;
  Seed("career-complete");
  MainMenu* m = f.Boot(40);
  ASSERT_TRUE(m);
  m->TournamentClicked(false);
  f.te.Frames(30);
  ASSERT_TRUE(Shown("PickerAcceptButton")) << "the picker is up";
  AchievementPopup* popup = BannerUp(f);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->FromBottom());
  ClearOfThroughItsStay(f, popup, {"PickerAcceptButton"});
  if (HasFatalFailure()) return;
  EXPECT_NE(popup->Slot(), 3) << "the top is the section's header";
  EXPECT_LT(OnScreen(*popup->popupTr).yMax(), 720 - 100.0f) << "below the top bar";
}

TEST(MenuBanner, OnTheRewardScreenItLeavesThePromptAndContinueFree) {
  MenuFixture f;
  Seed("tournament-won");
  MainMenu* m = f.Boot(40);
  ASSERT_TRUE(m);
  ::RewardScreen* w = m->RewardScreenWindow();
  ASSERT_TRUE(w);
  for (int i = 0; i < 300 && !w->WaitingForTap(); ++i) f.te.Frames(1);
  ASSERT_TRUE(w->WaitingForTap());
  AchievementPopup* popup = BannerUp(f);
  ASSERT_TRUE(popup);
  ClearOfThroughItsStay(f, popup, {"TapHint"});
  if (HasFatalFailure()) return;
  w->TriggerTap();
  f.te.Frames(60);  // the continue button scales in
  popup = BannerUp(f);
  ASSERT_TRUE(popup);
  ClearOfThroughItsStay(f, popup, {"Continue"});
}

// The quick match's roster page: Customize and Play keep to the bottom corners, so the banner rests
// between them, on the bottom edge.
TEST(MenuBanner, OnTheQuickMatchRosterPageItLeavesCustomizeAndPlayFree) {
  MenuFixture f;
  Seed("career-complete");
  MainMenu* m = f.Boot(40);
  ASSERT_TRUE(m);
  m->QuickMatchModeClicked(false);
  f.te.Frames(120);
  ASSERT_TRUE(Shown("CustomizeButton")) << "the roster page is up";
  if (AchievementPopup* p = AchievementPopup::Instance())  // the profile's, tapped away: a fresh one
    while (p->Queued() > 0) p->RemoveAndCheckNext();
  AchievementPopup* popup = BannerUp(f);
  ASSERT_TRUE(popup);
  ClearOfThroughItsStay(f, popup, {"CustomizeButton", "PlayButton", "HomeRoster", "AwayRoster"});
  if (HasFatalFailure()) return;
  EXPECT_EQ(popup->Slot(), 0) << "the middle of the bottom edge";
}

// Home with no onboarding, at the reference size and a wider and a squarer window: wherever the
// banner rests through its stay it lies over no tile (a tile's colour band runs along its bottom).
TEST(MenuBanner, OnHomeItLeavesEveryTileFree) {
  for (const pw::Vector2 size : {pw::Vector2{1280, 720}, pw::Vector2{1920, 1080}, pw::Vector2{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    MenuFixture f;
    pw::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Seed("career-complete");
    pw::Prefs::Current().SetInt(MainMenuButtonsWindow::OnboardingSeenKey, 1);
    MainMenu* m = f.Boot(40);
    ASSERT_TRUE(m);
    MainMenuButtonsWindow* home = m->HomeWindow();
    ASSERT_TRUE(home);
    std::vector<pw::ui::RectTransform*> tiles;
    for (auto* list : {&home->modesButtons, &home->unlockableButtons})
      for (auto& t : *list) tiles.push_back(t->gameObject()->GetComponent<pw::ui::RectTransform>());
    ASSERT_EQ(tiles.size(), 9u);
    AchievementPopup* popup = BannerUp(f);
    ASSERT_TRUE(popup);
    f.te.Frames(25);  // slid in
    for (int frame = 0; frame < 100 && popup->Showing() && popup->Timer() < popup->timerMax; ++frame, f.te.Frames(1)) {
      const pw::ui::Rect banner = OnScreen(*popup->popupTr);
      for (pw::ui::RectTransform* t : tiles) {
        const pw::ui::Rect r = OnScreen(*t);
        ASSERT_FALSE(banner.Overlaps(r)) << t->gameObject()->name() << " at " << r.x << "," << r.y << " " << r.width << "x"
                                         << r.height << " under the banner at " << banner.x << "," << banner.y << " (slot "
                                         << popup->Slot() << ", frame " << frame << ")";
      }
    }
    if (HasFatalFailure()) break;
  }
  pw::Screen::SetSize(1280, 720);
}

// Every canvas above it draws (a header's own canvas is off while an overlay stands over the bar).
bool Drawn(const pw::ui::RectTransform& rt) {
  for (const pw::Transform* t = &rt.transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<pw::ui::Canvas>(); c && !c->enabled()) return false;
  return true;
}

// From its first frame to its slide out, the banner covers none of `header`: the top bar's title,
// level bar and buttons, the screen's own tabs and title under it.
void HeaderClearOfThroughItsStay(MenuFixture& f, AchievementPopup* popup, std::initializer_list<const char*> header) {
  int checked = 0;
  for (int frame = 0; frame < 160 && popup->Showing() && popup->Timer() < popup->timerMax; ++frame, f.te.Frames(1)) {
    const pw::ui::Rect banner = OnScreen(*popup->popupTr);
    for (const char* name : header)
      if (pw::ui::RectTransform* c = Shown(name); c && Drawn(*c)) {
        const pw::ui::Rect r = OnScreen(*c);
        ++checked;
        ASSERT_FALSE(banner.Overlaps(r)) << name << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height
                                         << " under the banner at " << banner.x << "," << banner.y << " (slot "
                                         << popup->Slot() << ", frame " << frame << ")";
      }
  }
  EXPECT_GT(checked, 0) << "no header seen";
}

// A tap at the middle of what is on screen by that name (under `under` when given), as a
// player's finger lands.
void TapShown(MenuFixture& f, const char* name, pw::Transform* under = nullptr) {
  pw::ui::RectTransform* rt = Shown(name);
  if (under)
    if (pw::Transform* t = under->Find(name)) rt = t->gameObject()->GetComponent<pw::ui::RectTransform>();
  ASSERT_TRUE(rt) << name;
  const pw::Vector2 c = OnScreen(*rt).center();
  const pw::Vector2 p{c.x, 720.0f - c.y};
  f.te->input().FeedTouchDown(0, p);
  f.te.Frames(6);
  f.te->input().FeedTouchUp(0, p);
  f.te.Frames(2);
}

// The first trophy's claim on the career map: its banner comes while the reward screen leaves and
// the line grows to the next node, and stays clear of the map's title and level bar.
TEST(MenuBanner, OnTheCareerMapAfterATrophyItLeavesTheTitleAndLevelBarFree) {
  MenuFixture f;
  Seed("career-reward");
  MainMenu* m = f.Boot(40);
  ASSERT_TRUE(m);
  m->GameModeClicked(0, false);  // the career map's slot
  f.te.Frames(150);
  TapShown(f, "CareerNode4");
  if (HasFatalFailure()) return;
  f.te.Frames(40);
  TapShown(f, "CareerPlayButton");
  if (HasFatalFailure()) return;
  auto waiting = [&] { return m->RewardScreenWindow() && m->RewardScreenWindow()->WaitingForTap(); };
  for (int i = 0; i < 600 && !waiting(); ++i) f.te.Frames(1);
  ASSERT_TRUE(waiting()) << "the reward screen waits for its tap";
  TapShown(f, "TapHint", &m->RewardScreenWindow()->transform());  // the cup is lifted
  f.te.Frames(150);  // the cup lifted, the continue button scales in
  TapShown(f, "Continue", &m->RewardScreenWindow()->transform());
  if (HasFatalFailure()) return;
  AchievementPopup* popup = AchievementPopup::Instance();
  ASSERT_TRUE(popup);
  for (int i = 0; i < 60 && !popup->Showing(); ++i) f.te.Frames(1);
  ASSERT_TRUE(popup->Showing()) << "the trophy's achievement shows";
  HeaderClearOfThroughItsStay(f, popup, {"HeaderText", "XpBar", "Back", "Home"});
}

// Every banner of a long queue on the quick match, one after another: none over its title, tabs
// or the top bar.
TEST(MenuBanner, OnTheQuickMatchEveryQueuedBannerLeavesTheHeaderFree) {
  MenuFixture f;
  Seed("career-complete");
  MainMenu* m = f.Boot(40);
  ASSERT_TRUE(m);
  m->QuickMatchModeClicked(false);
  f.te.Frames(120);
  ASSERT_TRUE(Shown("ClubsButton")) << "the quick match is up";
  AchievementPopup* popup = AchievementPopup::Instance();
  ASSERT_TRUE(popup);
  const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(Core::AchievementBasicsPickClubId);
  for (int i = 0; i < 4; ++i) {
    auto item = std::make_shared<AchievementProgressItem>(Core::AchievementBasicsPickClubId);
    item->CurrentProgress(def->GetValue(0));
    popup->AddAchievement(def, item);
  }
  f.te.Frames(2);
  for (int shown = 0; shown < 4 && popup->Showing(); ++shown) {
    const size_t queued = popup->Queued();
    HeaderClearOfThroughItsStay(f, popup, {"HeaderText", "Back", "Home", "NationsButton", "ClubsButton", "RandomButton", "Title"});
    if (HasFatalFailure()) return;
    for (int i = 0; i < 120 && popup->Queued() == queued; ++i) f.te.Frames(1);
    EXPECT_EQ(popup->Queued(), queued - 1) << "one at a time, each for its time";
  }
}

}  // namespace
