// The on-screen back button and the device back key, each a table over the open section, the
// mode and the pop-ups that are up.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/Vud.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "engine/ui/Text.h"
#include "game/services/Vud.h"
#include "game/ui/base/CrossPromo.h"
#include "game/ui/base/RateWindow.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/HelpWindow.h"
#include "SectionDoubles.h"

namespace {
using menutest::ModeDouble;
using menutest::SectionsMenu;
using Strings = std::vector<std::string>;

// One state of the menu and the back action expected from each of the two inputs. The open
// function brings a freshly booted menu into that state; button and device then hold the single
// traced action, so a row where they differ shows the two inputs following different priorities.
struct BackRow {
  const char* name;
  std::function<void(SectionsMenu&)> open;
  const char* button;  // the back action traced, "" for none
  const char* device;
};

// A failed assertion here returns from this helper only, so the test goes on with the mode
// unopened and its row then fails on the action too.
void OpenMode(SectionsMenu& s, GameModeType t) {
  ModeDouble* m = s.Load(t);
  ASSERT_TRUE(m);
  s.menu->GameModeClicked(m, false);
}

// Stands in for the owner of both pop-ups and logs their callbacks in order. It is a component so
// that it can be added to the menu's object and fetched again from there.
class Client : public pw::Component, public IConfirmWindowClient, public IHelpWindowClient {
 public:
  Strings calls;
  void DialogCancel() override { calls.push_back("cancel"); }
  void DialogConfirm() override { calls.push_back("confirm"); }
  void DialogHideCallback() override { calls.push_back("hide"); }
  void DialogHelpPopupHideCallback() override { calls.push_back("help_hide"); }
};

// Puts a new client on the menu's object for each call. A test that later fetches the client by
// type should therefore call this once.
void Confirm(SectionsMenu& s) {
  auto* c = s.menu->gameObject()->AddComponent<Client>();
  s.menu->confirmWindow->Show();
  s.menu->confirmWindow->Setup(c, ConfirmWindowContext::Season);
}

void HelpUp(SectionsMenu& s) {
  auto* c = s.menu->gameObject()->AddComponent<Client>();
  s.menu->helpPopupWindow->Show();
  s.menu->helpPopupWindow->Setup(c, HelpWindowContext::Season);
}

// The two inputs part in four rows: home, cards blocking input, the division-up, and the
// confirmation with help. In the others the button and the key must trace the same action.
const BackRow kRows[] = {
    {"home", [](SectionsMenu&) {}, "", "quit_question"},
    {"settings", [](SectionsMenu& s) { s.menu->SettingsClicked(); }, "settings", "settings"},
    {"help", [](SectionsMenu& s) { s.menu->HelpClicked(); }, "help", "help"},
    {"cards", [](SectionsMenu& s) { s.menu->CareerClicked(false); }, "mode_cards", "mode_cards"},
    {"cards blocking input",
     [](SectionsMenu& s) {
       s.menu->CareerClicked(false);
       // Set after the section is open, so it blocks the way back and not the way in. The button
       // then does nothing, while the device key still goes back.
       s.cards->block = true;
     },
     "", "mode_cards"},
    {"trophy room",
     [](SectionsMenu& s) {
       s.menu->TrophiesClicked();
       s.f.te.Frames(6);
     },
     "trophy_room", "trophy_room"},
    {"achievements", [](SectionsMenu& s) { s.menu->AchievementsClicked(); }, "achievements", "achievements"},
    {"editor with a confirmation",
     [](SectionsMenu& s) {
       s.menu->TeamCustomizationClicked();
       Confirm(s);
     },
     "confirm_cancel", "confirm_cancel"},
    {"quick match", [](SectionsMenu& s) { OpenMode(s, GameModeType::QuickMatch); }, "quick_match", "quick_match"},
    {"zeri", [](SectionsMenu& s) { OpenMode(s, GameModeType::Zeri); }, "mode_screen", "mode_screen"},
    {"zeri with the preview up",
     [](SectionsMenu& s) {
       OpenMode(s, GameModeType::Zeri);
       // Loaded but not clicked, so Zeri stays the mode that was opened while the preview is shown
       // over it.
       s.Load(GameModeType::QuickMatch);
       s.menu->ShowMatchPreview(GameType::Zeri, 1, 2, "t", 3);
     },
     "preview", "preview"},
    {"zeri with a confirmation",
     [](SectionsMenu& s) {
       OpenMode(s, GameModeType::Zeri);
       Confirm(s);
     },
     "confirm_cancel", "confirm_cancel"},
    {"daily challenges under the division-up",
     [](SectionsMenu& s) {
       OpenMode(s, GameModeType::DailyChallenges);
       // The key closes the division-up first; the button acts on the mode screen beneath it.
       s.overlays->divisionUp = true;
     },
     "mode_screen", "division_up_hide"},
    {"season picker with a confirmation and help",
     [](SectionsMenu& s) {
       s.Load(GameModeType::Season);
       s.menu->SeasonClicked(false, false);
       Confirm(s);
       // With both pop-ups up, the button cancels the help and the key cancels the confirmation.
       HelpUp(s);
     },
     "help_cancel", "confirm_cancel"},
    {"season detail view",
     [](SectionsMenu& s) {
       s.Load(GameModeType::Season);
       s.menu->SeasonClicked(false, false);
       // The flag goes on the loaded season mode after the picker opens. Back must then close the
       // detail view first; the next row, without the flag, leaves the picker itself.
       dynamic_cast<ModeDouble*>(s.menu->GetBaseModeByType(GameModeType::Season))->detail = true;
     },
     "detail_close", "detail_close"},
    {"season picker", [](SectionsMenu& s) {
       s.Load(GameModeType::Season);
       s.menu->SeasonClicked(false, false);
     }, "team_picker", "team_picker"},
    {"tournament picker",
     [](SectionsMenu& s) {
       s.Load(GameModeType::Tournament);
       s.menu->TournamentClicked(false, false);
     },
     "team_picker", "team_picker"},
};

TEST(MenuBack, TheButtonAndTheKeyHandTheBackToTheRightWindow) {
  for (bool device : {false, true})
    for (const BackRow& r : kRows) {
      SCOPED_TRACE(testing::Message() << r.name << (device ? " (device)" : " (button)"));
      SectionsMenu s;
      r.open(s);
      s.f.te.Frames(1);
      // Opening a state may trace back actions of its own, so only those after this count are
      // compared. With 2 traced before the press and 3 after it, the first 2 are erased and 1 is
      // left to check.
      const size_t before = s.BackActions().size();
      device ? s.menu->DeviceBackClicked() : s.menu->BackClicked(true);
      Strings actions = s.BackActions();
      actions.erase(actions.begin(), actions.begin() + static_cast<long>(before));
      const std::string want = device ? r.device : r.button;
      // The whole list is compared, so a press that reaches two windows fails just as one that
      // reaches none.
      EXPECT_EQ(actions, want.empty() ? Strings{} : Strings{want});
    }
}

TEST(MenuBack, EscapeAtHomeClosesRatingThenCrossPromotionThenTheConfirmationThenAsksToQuit) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  m->RateWindowLoaded(RateWindow::Instantiate());
  m->HeldRateWindow()->Show();
  m->HeldRateWindow()->Setup(m, m);
  m->CrossPromoLoaded(CrossPromo::Instantiate());
  m->HeldCrossPromo()->Show();
  m->HeldCrossPromo()->Setup();
  s.f.te.Frames(2);
  // The confirmation goes up last yet is closed last: the key follows a fixed priority, not the
  // order in which the windows appeared.
  Confirm(s);
  auto* client = m->gameObject()->GetComponent<Client>();
  m->DeviceBackClicked();
  // Passes whether the menu has dropped the window or still holds it hidden.
  EXPECT_FALSE(m->HeldRateWindow() && m->HeldRateWindow()->IsUp());
  EXPECT_TRUE(m->HeldCrossPromo() && m->HeldCrossPromo()->IsUp());
  m->DeviceBackClicked();
  EXPECT_FALSE(m->HeldCrossPromo() && m->HeldCrossPromo()->IsUp());
  EXPECT_TRUE(m->confirmWindow->IsUp());
  m->DeviceBackClicked();
  EXPECT_FALSE(m->confirmWindow->IsUp());
  // The cancel is reported first and the hide after it, so the frames let the window finish
  // leaving before the calls are read.
  s.f.te.Frames(30);
  EXPECT_EQ(client->calls, (Strings{"cancel", "hide"}));
  // Nothing is left to close, so this press reuses the same confirmation window for the quit
  // question.
  m->DeviceBackClicked();
  EXPECT_TRUE(m->confirmWindow->IsUp());
  EXPECT_EQ(m->confirmWindow->title->text(), Vud::Get("quit_title"));
  m->DeviceBackClicked();  // a second press cancels the question
  EXPECT_FALSE(m->confirmWindow->IsUp());
  s.f.te.Frames(30);
  EXPECT_TRUE(m->confirmWindow->IsHidden());
  EXPECT_FALSE(s.f.te->quitRequested());
  // Five presses, five actions. The first confirm_cancel belongs to the client's confirmation, the
  // second to the quit question, which is why no quit was requested.
  EXPECT_EQ(s.BackActions(), (Strings{"rate_cancel", "cross_promo_cancel", "confirm_cancel", "quit_question", "confirm_cancel"}));
}

}  // namespace
