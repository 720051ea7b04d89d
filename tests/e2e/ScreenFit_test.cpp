// Every screen the game builds, laid out in each of the seven languages: no text cut off, wider
// than its box or drawn over another. The menu's sections, dialogs and every mode screen its slots
// load are opened as a player opens them; every other scene below the developer ones is loaded
// alone, as --scene shows it; the match and practice screens come up in their developer scenes,
// and live: a quick match played to full time, a career level and a daily challenge.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/Game.h"
#include "game/practice/PratciseGame.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/scenes/GameApp.h"
#include "game/services/LocalizationManager.h"
#include "game/services/Vud.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/base/GameWindow.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/shell/MainMenu.h"
#include "support/ScreenFit.h"
#include "support/TestEngine.h"

namespace {

// Scenes that are not screens of their own: the match and practice need a game handed over, the
// stadiums and crowds are 3D sets without texts.
bool ScreenScene(int index) { return index != 2 && index != 5 && index != 7 && index != 8 && index != 11 && index != 12; }

// A dialog's client hides the window once it has faded out, as the game's clients do: a window
// left up takes every tap over the screens checked after it, so their texts count as covered.
class Dialogs : public pw::Component, public IConfirmWindowClient, public IHelpWindowClient {
 public:
  void DialogCancel() override {}
  void DialogConfirm() override {}
  void DialogHideCallback() override {
    if (MainMenu* m = MainMenu::Instance()) m->confirmWindow->Hide();
  }
  void DialogHelpPopupHideCallback() override {
    if (MainMenu* m = MainMenu::Instance()) m->helpPopupWindow->Hide();
  }
};

// A banner sliding in or out is meant to run past the edge: checks see one at rest.
void RestBanner(pwtest::TestEngine& te) {
  AchievementPopup* p = AchievementPopup::Instance();
  for (int i = 0; i < 90 && p && p->Showing() && (p->Timer() < 0.5f || p->Timer() >= p->timerMax); ++i) te.Frames(1);
}

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(DevProfiles::Seed("career-complete", te.dataDir().string(), error)) << error;
    GameOptions options;
    options.headless = true;
    ASSERT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
  }
  void TearDown() override { Vud::ResetLanguage(); }

  void Check(const std::string& where) {
    RestBanner(te);
    const auto problems = pwtest::CheckScreenFit();
    EXPECT_TRUE(problems.empty()) << where << ":\n" << pwtest::Describe(problems);
  }
  // Again with an achievement banner resting where it chooses: it covers none of the screen's texts.
  void CheckWithBanner(const std::string& where) {
    AchievementPopup* p = AchievementPopup::Instance();
    if (!p) return;
    const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(Core::AchievementCopaTournamentQualificationId);
    ASSERT_TRUE(def);
    auto item = std::make_shared<AchievementProgressItem>(def->Id());
    item->CurrentProgress(def->GetValue(0));
    p->AddAchievement(def, item);
    te.Frames(2);
    Check(where + " with a banner");
    while (p->Queued() > 0) p->RemoveAndCheckNext();  // tapped away
    te.Frames(2);
  }
  void Load(int index, int frames) {
    pw::SceneManager::LoadScene(index);
    te.Frames(frames);
  }
  // The keys of a developer scene, one screen each.
  void Keys(int scene, const std::string& lang, std::initializer_list<const char*> keys) {
    Load(scene, 90);
    for (const char* k : keys) {
      te->input().FeedKeyDown(k);
      te.Frames(1);
      te->input().FeedKeyUp(k);
      te.Frames(90);
      Check(lang + " scene " + std::to_string(scene) + " key " + k);
    }
  }
  void Menu(const std::string& lang) {
    Load(1, 90);
    MainMenu* m = MainMenu::Instance();
    ASSERT_TRUE(m);
    Check(lang + " home");
    if (m->CurrentContext() == MenuContext::None) CheckWithBanner(lang + " home");
    auto* client = m->gameObject()->AddComponent<Dialogs>();
    const std::vector<std::pair<std::string, std::function<void()>>> sections = {
        {"cards", [&] { m->CareerClicked(false); }},
        {"settings", [&] { m->SettingsClicked(); }},
        {"help", [&] { m->HelpClicked(); }},
        {"achievements", [&] { m->AchievementsClicked(); }},
        {"editor", [&] { m->TeamCustomizationClicked(); }},
        {"trophy room", [&] { m->TrophiesClicked(); }},
        {"quit", [&] { m->ShowQuitConfirmWindow(); }},
    };
    for (const auto& [name, open] : sections) {
      m->BackClicked(false);
      te.Frames(30);
      open();
      te.Frames(60);
      Check(lang + " " + name);
      CheckWithBanner(lang + " " + name);
      if (m->confirmWindow->IsUp()) m->confirmWindow->Cancel(false);
    }
    for (ConfirmWindowContext c : {ConfirmWindowContext::Season, ConfirmWindowContext::CopaTeam, ConfirmWindowContext::Customization}) {
      m->confirmWindow->Show();
      m->confirmWindow->Setup(client, c);
      te.Frames(40);
      Check(lang + " confirm " + std::to_string(static_cast<int>(c)));
      m->confirmWindow->Cancel(false);
      te.Frames(30);
    }
    for (HelpWindowContext c : {HelpWindowContext::Season, HelpWindowContext::UserProfileSeason}) {
      m->helpPopupWindow->Show();
      m->helpPopupWindow->Setup(client, c);
      te.Frames(40);
      Check(lang + " help popup " + std::to_string(static_cast<int>(c)));
      m->helpPopupWindow->Cancel();
      te.Frames(30);
    }
    // Every mode screen the hub's slots load, whatever screens have been built.
    for (size_t i = 0; i < m->gameModes.size(); ++i) {
      m->BackClicked(false);
      te.Frames(30);
      m->GameModeClicked(static_cast<int>(i), false);
      te.Frames(90);
      Check(lang + " mode slot " + std::to_string(i) + " " + GameModeTypeName(m->CurrentGameMode()));
      CheckWithBanner(lang + " mode slot " + std::to_string(i) + " " + GameModeTypeName(m->CurrentGameMode()));
      // A screen's further pages behind its own buttons.
      for (const char* page : {"CustomizeButton", "NationsButton"})
        if (pw::GameObject* b = pw::GameObject::Find(page))
          if (auto* button = b->GetComponent<pw::ui::Button>(); button && button->interactable()) {
            button->Press();
            te.Frames(60);
            Check(lang + " mode slot " + std::to_string(i) + " " + page);
            CheckWithBanner(lang + " mode slot " + std::to_string(i) + " " + page);
            m->BackClicked(true);
            te.Frames(30);
          }
    }
  }

  pwtest::TestEngine te;
};

TEST_F(ScreenFit, EveryScreenInEveryLanguageShowsItsTextsWholeAndApart) {
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  ASSERT_EQ(lm->Localizations().size(), 7u);
  for (const auto& loc : lm->Localizations()) {
    const std::string lang = loc->LanguageLabel();
    Vud::ChangeLanguage(loc->Language(), true);
    Load(0, 10);
    Check(lang + " splash");
    Menu(lang);
    for (int index = 3; index < 100; ++index)
      if (te->scenes().HasScene(index) && ScreenScene(index)) {
        Load(index, 90);
        Check(lang + " scene " + std::to_string(index));
      }
    Keys(108, lang, {"1", "2", "3", "4", "5", "6", "7", "9", "0"});
    Keys(104, lang, {"H", "W", "T", "L"});
  }
}

// The live match and practice screens as a player meets them: the match's line-up and kick-off,
// play, the pause menu and the full-time window; a career level's start, play and pause, and a
// daily challenge's pause with its rank lines.
TEST_F(ScreenFit, TheLiveMatchAndPracticeInEveryLanguage) {
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  auto press = [&](const char* key) {
    te->input().FeedKeyDown(key);
    te.Frames(6);
    te->input().FeedKeyUp(key);
  };
  // Escape, as the window hands it on: the back key.
  auto back = [&] {
    te->input().FeedBack();
    te.Frames(2);
  };
  for (const auto& loc : lm->Localizations()) {
    const std::string lang = loc->LanguageLabel();
    Vud::ChangeLanguage(loc->Language(), true);
    GameOptions match;
    match.quickMatch = true;
    match.teams = "103:127";
    match.length = 1;
    match.startMinute = 88;
    std::string error;
    ASSERT_TRUE(ApplyMatchOptions(match, error)) << error;
    Load(Core::SceneMain, 120);
    Check(lang + " match line-up");
    // Taps a second apart until play is on, as a player answers the kick-off.
    for (int i = 0; i < 15 && !(Game::Instance() && Game::Instance()->IsPlaying()); ++i) {
      press("Space");
      te.Frames(60);
    }
    ASSERT_TRUE(Game::Instance() && Game::Instance()->IsPlaying()) << lang;
    Check(lang + " match in play");
    back();
    te.Frames(60);
    Check(lang + " match paused");
    back();  // to play again
    te.Frames(60);
    // To the whistle and the result window.
    const size_t tracedBefore = te->trace().lines().size();
    auto resultShown = [&] {
      const auto& lines = te->trace().lines();
      for (size_t k = tracedBefore; k < lines.size(); ++k)
        if (lines[k]["event"] == "match_result_window") return true;
      return false;
    };
    for (int i = 0; i < 60 && !resultShown(); ++i) {
      press("Space");  // a restart the user's side takes waits for its tap
      te.Frames(60);
    }
    ASSERT_TRUE(resultShown()) << lang;
    te.Frames(90);
    Check(lang + " match full time");

    for (const char* level : {"career:1", "daily:1"}) {
      GameOptions practice;
      practice.practice = level;
      ASSERT_TRUE(ApplyPracticeOptions(practice, error)) << error;
      Load(Core::ScenePratcise, 400);
      Check(lang + " " + level + " start");
      for (int tap = 0; tap < 2; ++tap) {  // the welcome, then the attempt's start
        te->input().FeedTouchDown(0, {640, 360});
        te.Frames(6);
        te->input().FeedTouchUp(0, {640, 360});
        te.Frames(60);
      }
      Check(lang + " " + level + " in play");
      back();
      te.Frames(60);
      Check(lang + " " + level + " paused");
      // A won level's result window.
      if (PratciseGame* game = PratciseGame::Instance()) {
        back();
        game->PratciseSuccess(0.0f, false, true);
        te.Frames(240);
        Check(lang + " " + level + " result");
      }
    }
  }
}

// A first career visit's welcome and the first level's instructions, in every language: the
// bubble that points at the footballer near the screen's lower left stays whole on the screen.
TEST(ScreenFitFirstVisit, TheFirstLevelsWelcomeAndInstructionsInEveryLanguage) {
  std::vector<std::string> langs;
  {
    pwtest::TestEngine probe;
    for (const auto& loc : LocalizationManager::GetManager()->Localizations()) langs.push_back(loc->LanguageLabel());
  }
  ASSERT_EQ(langs.size(), 7u);
  for (const std::string& lang : langs) {
    pwtest::TestEngine te;
    std::string error;
    GameOptions opt;
    opt.headless = true;
    opt.practice = "career:1";
    ASSERT_TRUE(PrepareEngine(te.engine(), opt, error)) << error;
    ASSERT_TRUE(DevProfiles::Seed("career-start", te.dataDir().string(), error)) << error;
    ASSERT_TRUE(ApplyPracticeOptions(opt, error)) << error;
    LocalizationManager* lm = LocalizationManager::GetManager();
    Vud::ChangeLanguage(lm->GetSystemLanguageByLanguageLabel(lang), true);
    pw::SceneManager::LoadScene(Core::ScenePratcise);
    te.Frames(400);
    auto check = [&](const std::string& where) {
      RestBanner(te);
      const auto problems = pwtest::CheckScreenFit();
      EXPECT_TRUE(problems.empty()) << lang << " " << where << ":\n" << pwtest::Describe(problems);
    };
    check("welcome");
    te->input().FeedTouchDown(0, {640, 360});
    te.Frames(6);
    te->input().FeedTouchUp(0, {640, 360});
    te.Frames(60);
    check("instructions");
    Vud::ResetLanguage();
  }
}

// The competition-finished overlay of every competition in every language: its lines and button lie
// on the plate with room to spare, and the crowd band along the top stays clear of the plate.
TEST_F(ScreenFit, TheCompetitionFinishedOverlayKeepsEveryLineOnItsPlate) {
  struct ScreenBox {
    float x0, y0, x1, y1;
  };
  auto box = [](const pw::GameObject* g) {
    auto* rt = g->GetComponent<pw::ui::RectTransform>();
    const auto c = rt->GetWorldCorners();
    const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(*rt, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(*rt, c[2]);
    return ScreenBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  };
  constexpr float margin = 12;
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  for (const auto& loc : lm->Localizations()) {
    const std::string lang = loc->LanguageLabel();
    Vud::ChangeLanguage(loc->Language(), true);
    Load(1, 90);
    MainMenu* m = MainMenu::Instance();
    ASSERT_TRUE(m);
    // Each mode screen once, so every competition's progress is there.
    for (size_t i = 0; i < m->gameModes.size(); ++i) {
      m->BackClicked(false);
      te.Frames(30);
      m->GameModeClicked(static_cast<int>(i), false);
      te.Frames(60);
    }
    m->BackClicked(false);
    te.Frames(30);
    GameWindow* window = m->cupFinishedWindow.Get();
    ASSERT_TRUE(window);
    pw::Transform* plate = window->transform().Find("Panel/Plate");
    pw::Transform* fans = window->transform().Find("Fans");
    ASSERT_TRUE(plate && fans);
    std::vector<int> opened;
    for (int type : {Core::TypeTournament, Core::TypeSeason, Core::TypePratcise, Core::TypeCopaQualify,
                     Core::TypeCopaPlayoff, Core::TypeVuDQualify, Core::TypeVuDPlayoff}) {
      if (!m->CupFinished(type)) continue;
      opened.push_back(type);
      te.Frames(60);
      const std::string where = lang + " competition finished " + std::to_string(type);
      Check(where);
      const ScreenBox p = box(plate->gameObject());
      EXPECT_GE(box(fans->gameObject()).y0, p.y1) << where << ": the crowd covers the plate";
      std::vector<const pw::GameObject*> lines;
      for (pw::ui::Text* t : window->gameObject()->GetComponentsInChildren<pw::ui::Text>())
        if (!t->text().empty()) lines.push_back(t->gameObject());
      if (pw::Transform* b = window->transform().Find("Panel/Continue")) lines.push_back(b->gameObject());
      for (const pw::GameObject* g : lines) {
        const ScreenBox l = box(g);
        EXPECT_TRUE(l.x0 >= p.x0 + margin && l.x1 <= p.x1 - margin && l.y0 >= p.y0 + margin && l.y1 <= p.y1 - margin)
            << where << ": " << g->name() << " is not inside the plate with margin";
      }
      window->Hide();
      te.Frames(10);
    }
    // A season or tournament needs one under way; the career, Zeri and VuD ones open on this profile.
    for (int type : {Core::TypePratcise, Core::TypeCopaQualify, Core::TypeCopaPlayoff, Core::TypeVuDQualify, Core::TypeVuDPlayoff})
      EXPECT_NE(std::find(opened.begin(), opened.end(), type), opened.end()) << lang << " " << type;
  }
}

}  // namespace
