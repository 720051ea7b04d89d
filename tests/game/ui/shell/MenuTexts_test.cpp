// Every text the menu shows, in every language: each key it asks for is translated, and no
// visible label reads a fallback or a bare key.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/services/LocalizationManager.h"
#include "game/services/Vud.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;

// A label is visible when its object is active and every canvas above it is enabled.
bool Visible(pw::ui::Text* t) {
  if (!t->isActiveAndEnabled()) return false;
  for (pw::Transform* tr = &t->transform(); tr; tr = tr->parent())
    if (auto* c = tr->gameObject()->GetComponent<pw::ui::Canvas>(); c && !c->enabled()) return false;
  return true;
}

class Help : public pw::Component, public IConfirmWindowClient, public IHelpWindowClient {
 public:
  void DialogCancel() override {}
  void DialogConfirm() override {}
  void DialogHideCallback() override {}
  void DialogHelpPopupHideCallback() override {}
};

TEST(MenuTexts, EverySectionAndDialogIsTranslatedInEveryLanguage) {
  MenuFixture f;
  std::set<std::string> keys;
  Vud::SetKeyObserver([&](std::string_view k) { keys.emplace(k); });
  MainMenu* m = f.Boot();
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  ASSERT_EQ(lm->Localizations().size(), 7u);
  auto* client = m->gameObject()->AddComponent<Help>();
  // Each screen of the menu this folder builds, with what must show on it.
  const std::vector<std::pair<const char*, std::function<void()>>> screens = {
      {"home", [&] { m->BackClicked(false); }},
      {"onboarding", [&] { m->HomeWindow()->SetBubble(); }},
      {"settings", [&] { m->SettingsClicked(); }},
      {"help", [&] { m->HelpClicked(); }},
      {"cards", [&] { m->CareerClicked(false); }},
      {"achievements", [&] { m->AchievementsClicked(); }},
      {"editor", [&] { m->TeamCustomizationClicked(); }},
      {"quit",
       [&] {
         m->BackClicked(false);
         m->ShowQuitConfirmWindow();
       }},
      {"confirm season",
       [&] {
         m->confirmWindow->Show();
         m->confirmWindow->Setup(client, ConfirmWindowContext::Season);
       }},
      {"confirm copa",
       [&] {
         m->confirmWindow->Show();
         m->confirmWindow->Setup(client, ConfirmWindowContext::CopaTeam);
       }},
      {"confirm editor",
       [&] {
         m->confirmWindow->Show();
         m->confirmWindow->Setup(client, ConfirmWindowContext::Customization);
       }},
      {"help season",
       [&] {
         m->helpPopupWindow->Show();
         m->helpPopupWindow->Setup(client, HelpWindowContext::Season);
       }},
      {"help profile",
       [&] {
         m->helpPopupWindow->Show();
         m->helpPopupWindow->Setup(client, HelpWindowContext::UserProfileSeason);
       }},
  };
  for (const auto& loc : lm->Localizations()) {
    Vud::ChangeLanguage(loc->Language(), false);
    for (const auto& [name, open] : screens) {
      SCOPED_TRACE(loc->LanguageLabel() + " " + name);
      open();
      f.te.Frames(20);
      int shown = 0;
      for (pw::ui::Text* t : pw::GameObject::FindObjectsOfType<pw::ui::Text>()) {
        if (!Visible(t) || t->text().empty()) continue;
        ++shown;
        EXPECT_NE(t->text(), Vud::NotTranslated) << t->gameObject()->name();
        EXPECT_NE(t->text(), Vud::Unknown) << t->gameObject()->name();
        EXPECT_FALSE(keys.count(t->text())) << t->gameObject()->name() << " shows its key " << t->text();
      }
      EXPECT_GT(shown, 0);
      if (m->confirmWindow->IsUp()) m->confirmWindow->Cancel(false);
      if (m->helpPopupWindow->IsUp()) m->helpPopupWindow->Cancel();
      f.te.Frames(20);
    }
  }
  Vud::SetKeyObserver(nullptr);
  // Every key asked for is in every vocabulary.
  EXPECT_GT(keys.size(), 40u);
  for (const auto& loc : lm->Localizations())
    for (const std::string& k : keys)
      if (k != "Levels Debug") EXPECT_TRUE(loc->Vocabulary() && loc->Vocabulary()->Find(k)) << loc->LanguageLabel() << " " << k;
}

}  // namespace
