// The settings section, the confirm and help pop-ups and the privacy button on the real menu.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/Vud.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/StoreLinks.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/practice/Bublinka.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioMusic.h"
#include "game/services/SoundSetting.h"
#include "game/services/Vud.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/DataPrivacyButton.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/Settings.h"
#include "engine/input/Input.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Strings = std::vector<std::string>;

// Works the settings toggles, the language picker, the confirm and help pop-ups and the privacy
// button on a booted menu. Open enters the settings section and returns its window as Settings, or
// null if the window is of another type. PrefsOnDisk reads the saved file, so a test can tell a
// stored value from one held in memory, and Client notes the pop-ups' callbacks in order. Opened
// pages and sounds are read from the fixture's events, and pop-ups and the connection check need
// frames before their results can be read.
Settings* Open(MainMenu* m) {
  m->SettingsClicked();
  return dynamic_cast<Settings*>(m->settingsWindow.Get());
}

// Parses the file anew on each call, so it shows what is stored at that moment. A missing or empty
// file makes parse throw, which fails the test.
nlohmann::json PrefsOnDisk(MenuFixture& f) {
  std::ifstream in(f.te.dataDir() / "prefs.json");
  return nlohmann::json::parse(in);
}

// Stands in for the owner of both kinds of pop-up. All callbacks go into one list, so their order
// can be compared as well as their number.
class Client : public pw::Component, public IConfirmWindowClient, public IHelpWindowClient {
 public:
  Strings calls;
  void DialogCancel() override { calls.push_back("cancel"); }
  void DialogConfirm() override { calls.push_back("confirm"); }
  void DialogHideCallback() override { calls.push_back("hide"); }
  void DialogHelpPopupHideCallback() override { calls.push_back("help_hide"); }
};

// A stored 2 must read as off, so the first tap writes 1. Music has no stored value here and
// starts on, so its tap writes 0.
TEST(MenuSettings, ASoundStoredAsTwoReadsOffAndATapTurnsItOnAtOnceOnDisk) {
  MenuFixture f;
  pw::Prefs::Current().SetInt(Core::SoundToggleKey, 2);
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  EXPECT_EQ(s->soundsText->text(), Vud::Get("label_off"));
  EXPECT_FALSE(AudioManager::Instance()->useSounds());
  s->ToggleSound();
  EXPECT_EQ(s->soundsText->text(), Vud::Get("label_on"));
  EXPECT_TRUE(AudioManager::Instance()->useSounds());  // the sound manager heard the toggle
  // Read right after the tap, with no frame or shutdown in between, so the toggle itself has to
  // write the file.
  EXPECT_EQ(PrefsOnDisk(f)["ints"][Core::SoundToggleKey], 1);
  s->ToggleMusic();
  EXPECT_EQ(s->musicText->text(), Vud::Get("label_off"));
  EXPECT_EQ(PrefsOnDisk(f)["ints"][Core::MusicToggleKey], 0);
}

TEST(MenuSettings, SoundOffMusicOffAndDeutschSurviveARestartAndSilenceTheMenu) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  // Right after the start a fade may still be at volume 0, so a running fade counts as music too.
  EXPECT_TRUE(m->bgMusic->IsFading() || m->bgMusic->volume() > 0.0f);  // the settings started the music
  s->ToggleSound();
  s->ToggleMusic();
  s->NextLang();  // en -> de
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "de");
  // The header changes while the section is open; it is not reopened for the new language.
  EXPECT_EQ(m->TopBar()->HeaderText(), "Einstellungen");
  f.Restart();
  // Counted before the second boot, so a sound made during start-up would fail the test too.
  const size_t before = f.Events({"sound"}).size();
  m = f.Boot();
  EXPECT_FALSE(SoundSetting::Sounds());
  EXPECT_FALSE(SoundSetting::Music());
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "de");
  s = Open(m);
  // Spelled out instead of asked from Vud, because a lookup would agree with the label in any
  // language.
  EXPECT_EQ(s->soundsText->text(), "Aus");
  EXPECT_EQ(s->musicText->text(), "Aus");
  EXPECT_EQ(m->bgMusic->volume(), 0.0f);
  m->BackClicked(false);
  // Opening the career normally makes a sound, so this gives the muted setting something to
  // silence.
  m->CareerClicked(true);
  f.te.Frames(10);
  EXPECT_EQ(f.Events({"sound"}).size(), before);  // no effect reached the device
}

// English is first and Russian last in the list, so one step back from the start lands on ru and
// one step forward returns to en.
TEST(MenuSettings, TheLanguagePickerWrapsBothWays) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  s->PrevLang();
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "ru");
  EXPECT_EQ(s->LanguageLabel(), "ru");
  s->NextLang();
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "en");
  // The empty default makes a choice that was never stored fail here.
  EXPECT_EQ(pw::Prefs::Current().GetString("app_language", ""), "en");
}

TEST(MenuSettings, WithNoMatchingLanguageThePickerStartsAtTheFirstOrTheLast) {
  for (bool next : {true, false}) {
    MenuFixture f;
    // Czech has no entry in the picker, which leaves it without a current language and with an
    // empty label.
    MainMenu* m = f.Boot(20, std::nullopt, [](MainMenu*) { Vud::ChangeLanguage(SystemLanguage::Czech, false); });
    Settings* s = Open(m);
    EXPECT_EQ(s->LanguageLabel(), "");
    // With no current entry, forward must land on the first language and backward on the last, not
    // one step beyond them.
    next ? s->NextLang() : s->PrevLang();
    EXPECT_EQ(Vud::CurrentLanguageLabel(), next ? "en" : "ru");
  }
}

TEST(MenuDialogs, ConfirmAndCancelReachTheClientInOrderWithTheContextsTexts) {
  struct Row {
    std::function<void(ConfirmWindow*)> answer;
    Strings calls;
  };
  // The answer comes before the hide callback. Cancel(false) closes the window without reporting
  // an answer, so the client hears only the hide.
  const Row rows[] = {{[](ConfirmWindow* w) { w->Confirm(); }, {"confirm", "hide"}},
                      {[](ConfirmWindow* w) { w->Cancel(true); }, {"cancel", "hide"}},
                      {[](ConfirmWindow* w) { w->Cancel(false); }, {"hide"}}};
  MenuFixture f;
  MainMenu* m = f.Boot();
  ConfirmWindow* w = m->confirmWindow.Get();
  for (const Row& r : rows) {
    // The window is reused, but each row gets its own client, so every list starts empty and a
    // call to an earlier client would be missing here.
    auto* client = m->gameObject()->AddComponent<Client>();
    w->Show();
    w->Setup(client, ConfirmWindowContext::VuDTeam);
    EXPECT_TRUE(w->IsUp());
    f.te.Frames(20);  // fully shown
    EXPECT_EQ(w->yesButtonText->text(), Vud::Get("label_continue"));
    EXPECT_EQ(w->noButtonText->text(), Vud::Get("label_back"));
    r.answer(w);
    EXPECT_FALSE(w->IsUp());
    // Confirm expects two calls in the end, so one must be there already; Cancel(false) expects
    // one, so none may be.
    EXPECT_EQ(client->calls.size(), r.calls.size() - 1);  // the hide callback waits for the clip
    f.te.Frames(30);
    EXPECT_EQ(client->calls, r.calls);
  }
  const auto copa = ConfirmWindow::TextsFor(ConfirmWindowContext::CopaTeam);
  const auto vud = ConfirmWindow::TextsFor(ConfirmWindowContext::VuDTeam);
  // The two team contexts share their wording. The strings are compared by content, so they need
  // not be the same pointer.
  EXPECT_STREQ(copa.title, vud.title);
  EXPECT_STREQ(copa.desc, vud.desc);
  EXPECT_EQ(ConfirmWindow::TextsFor(ConfirmWindowContext::Unknown).title, nullptr);
}

TEST(MenuDialogs, TheHelpPopupShowsItsGroupInTheHelpTintAndCallsBackOnceHidden) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  HelpWindow* w = m->helpPopupWindow.Get();
  auto* client = m->gameObject()->AddComponent<Client>();
  w->Show();
  w->Setup(client, HelpWindowContext::UserProfileTournament);
  EXPECT_TRUE(w->userProfileGroup->enabled());
  EXPECT_FALSE(w->seasonGroup->enabled());
  // The texts take the tint at full opacity, whatever alpha they had, unlike the images below.
  for (auto& t : w->confirmTexts) {
    EXPECT_NEAR(t->color().r, 131 / 255.0f, 1e-3);
    EXPECT_NEAR(t->color().g, 1.0f, 1e-3);
    EXPECT_NEAR(t->color().b, 244 / 255.0f, 1e-3);
    EXPECT_NEAR(t->color().a, 1.0f, 1e-3);
  }
  for (auto& i : w->confirmImages) EXPECT_NEAR(i->color().a, 0.9f, 1e-3);  // each keeps its alpha
  w->Cancel();
  // The callback and the switching off of the group both belong to the end of the hide, so they
  // are checked only after it has run.
  f.te.Frames(30);
  EXPECT_EQ(client->calls, Strings{"help_hide"});
  EXPECT_FALSE(w->userProfileGroup->enabled());
}

TEST(MenuPrivacy, TwoTapsRunOneCheckAndOnlineOpensTheHttpsPage) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  // Set after the settings were opened, so the address has to be looked up at the tap and not when
  // the window is built.
  pw::PlatformServices::Get().analytics().SetPrivacyUrl("https://pitchwise.test/privacy");
  s->PrivacyPolicyClicked();
  s->PrivacyPolicyClicked();
  // The second tap falls into the running check. The button stays locked until the check ends,
  // which is why only one is logged.
  EXPECT_FALSE(s->PrivacyButton()->Interactable());
  f.te.Frames(6);
  EXPECT_EQ(f.Events({"menu_privacy_check"}).size(), 1u);
  EXPECT_EQ(f.Field("url_opened", "url"), Strings{"https://pitchwise.test/privacy"});
  EXPECT_TRUE(s->PrivacyButton()->Interactable());
}

// With no address set the button shows the game's own statement: no check, no page opened; it
// says where the analytics file is and how to delete it, and Escape closes it inside the settings.
TEST(MenuPrivacy, WithoutAnAddressTheGamesOwnStatementShows) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  ASSERT_TRUE(pw::PlatformServices::Get().analytics().PrivacyUrl().empty());
  s->PrivacyPolicyClicked();
  f.te.Frames(6);
  EXPECT_TRUE(s->PrivacyStatementUp());
  EXPECT_TRUE(f.Events({"menu_privacy_check"}).empty());
  EXPECT_TRUE(f.Field("url_opened", "url").empty());
  // The text must contain this run's own data directory, so the path has to be filled in when the
  // statement is shown.
  const std::string body = s->privacyStatementBody->text();
  EXPECT_NE(body.find("analytics.jsonl"), std::string::npos) << body;
  EXPECT_NE(body.find(f.te->dataDir().string()), std::string::npos) << body;
  // The statement has to use up the back press: if it also reached the menu, the settings would
  // close with it.
  f.te->input().FeedBack();
  f.te.Frames(4);
  EXPECT_FALSE(s->PrivacyStatementUp());
  EXPECT_EQ(m->CurrentContext(), MenuContext::Settings);
}

TEST(MenuPrivacy, OfflineShowsTheNoInternetBubbleForFiveSeconds) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  pw::PlatformServices::Get().analytics().SetPrivacyUrl("https://pitchwise.test/privacy");
  pw::PlatformServices::Get().connectivity().SetOnline(false);
  s->PrivacyPolicyClicked();
  f.te.Frames(4);
  ASSERT_TRUE(s->bublinka->Active());
  // The bubble shows its text in capitals, so the expected text is raised the same way.
  EXPECT_EQ(s->bublinka->bublinka->GetCurrentText(), pw::ui::Utf8::ToUpper(Vud::Get("label_nointernet")));
  EXPECT_TRUE(f.Field("url_opened", "url").empty());
  // At 60 frames a second this is just over four seconds after the tap, and the next 90 frames
  // bring it to about five and a half, so the two checks enclose the five second limit.
  f.te.Frames(60 * 4);
  EXPECT_TRUE(s->bublinka->Active());
  f.te.Frames(60 + 30);
  EXPECT_FALSE(s->bublinka->Active());
  // Leaving the settings drops a running check and the bubble.
  s->PrivacyPolicyClicked();
  // No frame runs after the tap, so the check is still pending when the section closes.
  m->BackClicked(false);
  EXPECT_FALSE(s->WaitingForConnectionCheck());
}

TEST(MenuPrivacy, OnlyAPlainHttpsAddressIsOpened) {
  const struct {
    const char* url;
    bool opened;
  } rows[] = {{"https://www.corvane.example/privacy", true}, {"http://www.corvane.example/privacy", false},
              {"file:///etc/passwd", false},                  {"https://", false},
              {"https:///etc", false},                         {"https://a.example/x y", false},
              {"https://a.example/\"$(id)\"", false},          {"javascript:alert(1)", false}};
  // The rule is tried on its own first: it wants the https scheme, a host that is not empty, and
  // no spaces or quotes in the rest. The button is then tried with one refused address to show
  // that it applies the rule.
  for (const auto& r : rows) EXPECT_EQ(pw::StoreLinks::IsSafeWebPage(r.url), r.opened) << r.url;
  MenuFixture f;
  MainMenu* m = f.Boot();
  Settings* s = Open(m);
  pw::PlatformServices::Get().analytics().SetPrivacyUrl("http://tracker.example/p");
  s->PrivacyPolicyClicked();
  f.te.Frames(6);
  EXPECT_TRUE(f.Field("url_opened", "url").empty());
  // A refused address is logged under its own event, so the tap leaves a trace even though no page
  // opens.
  EXPECT_EQ(f.Field("url_refused", "url"), Strings{"http://tracker.example/p"});
}

}  // namespace
