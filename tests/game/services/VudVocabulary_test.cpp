#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/core/Resources.h"
#include "game/content/Database.h"
#include "game/services/Localization.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "pt", "ru"};

// Every key the content code asks Vud for, gathered by asking every row for every text.
std::set<std::string> RequestedKeys() {
  std::set<std::string> keys;
  Vud::SetKeyObserver([&](std::string_view k) { keys.emplace(k); });
  for (auto& t : Database::Teams()->AllTeams()) {
    t.Name();
    t.ShortName();
    t.GetTypeName();
  }
  for (auto& c : Database::Career()->AllLevels()) {
    c.LocalizedTitle();
    c.LocalizedLabel();
    c.LocalizedDescription();
    c.LocalizedLongDescription();
    c.LocalizedDescriptionLocked();
  }
  for (auto& l : Database::DailyChallenges()->AllLevels()) {
    l.LocalizedTitle();
    l.LocalizedLongDescription();
  }
  for (auto& s : Database::DailyChallenges()->AllSpecialModes()) {
    s.LocalizedTitle();
    s.LocalizedLongDescription();
  }
  for (auto& l : Database::Zeri()->AllLevels()) {
    l.LocalizedTitle();
    l.LocalizedLongDescription();
  }
  for (auto& l : Database::VuD()->AllLevels()) {
    l.LocalizedTitle();
    l.LocalizedLongDescription();
  }
  for (auto& a : Database::Achievements()->AllAchievements(false)) a.LocalizedDescription();
  for (auto& p : Database::Pratcises()->GetPratcises()) {
    p->Title();
    p->Description();
    p->DescriptionLong();
  }
  for (auto& r : Database::Pratcises()->GetPratciseRewards()) {
    r->Title();
    r->Description();
    r->DescriptionLong();
  }
  Vud::SetKeyObserver(nullptr);
  // Keys the tables hand to their screens: trophy titles and level-up reward texts.
  for (auto& t : Database::Trophies()->AllTrophies()) keys.insert(t.Title());
  auto leveling = LevelingSettings::Load();
  for (auto& l : leveling->levels) keys.insert(l->RewardKey());
  return keys;
}

std::multiset<std::string> Matches(const std::string& text, const std::regex& re) {
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) out.insert(it->str());
  return out;
}

TEST(VudVocabulary, EveryRequestedKeyIsTranslatedWithTheSamePlaceholdersAndMarkup) {
  pwtest::TestEngine engine;
  const std::set<std::string> keys = RequestedKeys();
  ASSERT_GT(keys.size(), 300u);
  std::map<std::string, LocalizationVocabulary> vocab;
  for (const char* lang : kLanguages) {
    std::string err;
    auto text = pw::Resources::LoadText(std::string("Localization/") + lang);
    ASSERT_TRUE(text) << lang;
    ASSERT_TRUE(vocab[lang].Parse(*text, err)) << lang << ": " << err;
    EXPECT_EQ(vocab[lang].LangKey(), lang);
  }
  const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  const std::regex markup(R"(</?(b|i|color)(=[^>]*)?>)");
  for (const auto& key : keys) {
    const std::string* en = vocab["en"].Find(key);
    if (!en || en->empty()) {
      ADD_FAILURE() << "en: missing " << key;
      continue;
    }
    for (const char* lang : kLanguages) {
      const std::string* v = vocab[lang].Find(key);
      if (!v || v->empty()) {
        ADD_FAILURE() << lang << ": missing " << key;
        continue;
      }
      EXPECT_EQ(Matches(*v, placeholder), Matches(*en, placeholder)) << lang << " " << key << ": " << *v;
      EXPECT_EQ(Matches(*v, markup), Matches(*en, markup)) << lang << " " << key << ": " << *v;
    }
  }
}

TEST(VudVocabulary, TranslationsAreNotEnglishCopies) {
  pwtest::TestEngine engine;
  std::map<std::string, LocalizationVocabulary> vocab;
  for (const char* lang : kLanguages) {
    std::string err;
    ASSERT_TRUE(vocab[lang].Parse(*pw::Resources::LoadText(std::string("Localization/") + lang), err));
  }
  for (const char* lang : kLanguages) {
    if (std::string(lang) == "en") continue;
    int same = 0, total = 0;
    for (const auto& t : vocab["en"].terms) {
      const std::string* v = vocab[lang].Find(t->Key());
      ++total;
      if (v && *v == t->Value()) ++same;
    }
    // Names such as "Portugal" or "Chile" read the same in several languages; whole texts do not.
    EXPECT_LT(same * 10, total) << lang << ": " << same << " of " << total << " texts equal the English";
    EXPECT_EQ(vocab[lang].TermsCount(), vocab["en"].TermsCount()) << lang;
  }
}

}  // namespace
