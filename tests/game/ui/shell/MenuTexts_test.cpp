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
#include "game/ui/shell/Settings.h"
#include "engine/ui/Utf8.h"
#include <map>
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

// What the vocabularies say, to tell which language a shown text is in: every whole value, and
// every value with items ("Complete {0} to unlock") as a pattern, by language label.
class LanguageOf {
 public:
  explicit LanguageOf(LocalizationManager& lm) {
    for (const auto& loc : lm.Localizations()) {
      const LocalizationVocabulary* v = loc->Vocabulary();
      if (!v) continue;
      Lang& l = langs_[loc->LanguageLabel()];
      for (const auto& term : v->terms) {
        if (!term) continue;
        const std::string val = Plain(term->Value());
        if (val.find('{') == std::string::npos) {
          l.whole.insert(val);
          l.whole.insert(pw::ui::Utf8::ToUpper(val));
        } else if (val.find(", plural,") == std::string::npos) {
          l.patterns.push_back(Pattern(val));
        }
      }
    }
  }
  // True when `text` reads as some language's text and not as one of `current`'s.
  bool Foreign(const std::string& shownText, const std::string& current, std::string& from) const {
    const std::string text = Plain(shownText);
    if (Matches(langs_.at(current), text)) return false;
    for (const auto& [label, l] : langs_)
      if (label != current && Matches(l, text)) {
        from = label;
        return true;
      }
    return false;
  }

 private:
  struct Piece {
    std::vector<std::string> literals;  // between the items, in order
  };
  struct Lang {
    std::set<std::string> whole;
    std::vector<Piece> patterns;
  };
  // Markup and line breaks do not change the language.
  static std::string Plain(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '<') {
        const size_t close = s.find('>', i);
        if (close != std::string::npos) {
          i = close;
          continue;
        }
      }
      out += s[i] == '\n' ? ' ' : s[i];
    }
    return out;
  }
  static Piece Pattern(const std::string& val) {
    Piece p;
    std::string cur;
    for (size_t i = 0; i < val.size(); ++i) {
      if (val[i] == '{') {
        const size_t close = val.find('}', i);
        if (close != std::string::npos) {
          p.literals.push_back(cur);
          cur.clear();
          i = close;
          continue;
        }
      }
      cur += val[i];
    }
    p.literals.push_back(cur);
    return p;
  }
  // The literals in order, the first at the start and the last at the end; items match anything.
  static bool Fits(const Piece& p, const std::string& text) {
    size_t letters = 0;
    for (const auto& l : p.literals) letters += l.size();
    if (letters < 4) return false;  // "{0}/{1}" says nothing about a language
    if (text.rfind(p.literals.front(), 0) != 0) return false;
    size_t at = p.literals.front().size();
    for (size_t i = 1; i + 1 < p.literals.size(); ++i) {
      at = text.find(p.literals[i], at);
      if (at == std::string::npos) return false;
      at += p.literals[i].size();
    }
    const std::string& last = p.literals.back();
    return text.size() >= at + last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0;
  }
  static bool Matches(const Lang& l, const std::string& text) {
    if (l.whole.count(text)) return true;
    // A value followed by a count ("Level 3", the achievement rows' stage label).
    const size_t space = text.rfind(' ');
    if (space != std::string::npos && space + 1 < text.size() &&
        text.find_first_not_of("0123456789", space + 1) == std::string::npos && l.whole.count(text.substr(0, space)))
      return true;
    for (const Piece& p : l.patterns)
      if (Fits(p, text)) return true;
    return false;
  }
  std::map<std::string, Lang> langs_;
};

// A player who changes the language in the settings sees only that language afterwards, on every
// screen the menu built before the change (the mode cards among them), through all seven.
TEST(MenuTexts, AfterEachLanguageChangeEveryShownTextIsInTheNewLanguage) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  const LanguageOf languageOf(*lm);
  auto* settings = dynamic_cast<Settings*>(m->settingsWindow.Get());
  ASSERT_TRUE(settings);
  // Every screen is built once, in the first language, before any change.
  const std::vector<std::pair<const char*, std::function<void()>>> screens = {
      {"cards", [&] { m->CareerClicked(false); }},
      {"home", [&] { m->BackClicked(false); }},
      {"help", [&] { m->HelpClicked(); }},
      {"achievements", [&] { m->AchievementsClicked(); }},
      {"quick match", [&] { m->QuickMatchModeClicked(false); }},
      {"settings", [&] { m->SettingsClicked(); }},
  };
  for (const auto& s : screens) {
    s.second();
    f.te.Frames(30);
  }
  std::set<std::string> seen;
  for (size_t step = 0; step < lm->Localizations().size(); ++step) {
    m->SettingsClicked();
    f.te.Frames(10);
    settings->NextLang();  // the picker, as a player steps through it
    f.te.Frames(10);
    const std::string current = Vud::CurrentLanguageLabel();
    seen.insert(current);
    for (const auto& [name, open] : screens) {
      SCOPED_TRACE(current + " " + name);
      open();
      f.te.Frames(30);
      for (pw::ui::Text* t : pw::GameObject::FindObjectsOfType<pw::ui::Text>()) {
        if (!Visible(t) || t->text().size() < 3) continue;
        std::string from;
        EXPECT_FALSE(languageOf.Foreign(t->text(), current, from))
            << t->gameObject()->name() << " reads \"" << t->text() << "\" (" << from << ")";
      }
    }
  }
  EXPECT_EQ(seen.size(), 7u);
  Vud::ResetLanguage();
}

}  // namespace
