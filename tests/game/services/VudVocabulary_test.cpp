/*
 * Checks the vocabularies of seven languages: each text the content asks for must exist, carry the
 * same placeholders and markup as the English one, and take the right plural form. The needed keys
 * are collected by an observer on Vud while the content tables are asked for their texts, so new
 * rows are covered without a list to keep up. The first two tests parse the files and compare them
 * with English. The plural tests switch the language through Vud and format whole sentences.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/core/Resources.h"
#include "game/content/Database.h"
#include "game/core/StringFormat.h"
#include "game/services/LocalizationManager.h"
#include "game/services/Localization.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

// Each code serves as the file name under Localization/, as the language key stated inside that
// file, and as the label that the manager turns into a system language.
const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "pt", "ru"};

// Every key the content code asks Vud for, gathered by asking every row for every text.
std::set<std::string> RequestedKeys() {
  std::set<std::string> keys;
  // The returned texts are ignored below; each call is made only for the lookup it causes. The
  // observer copies the key, since a view may not outlive the call.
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
  // The observer refers to the local set, so it has to be gone before the function returns.
  Vud::SetKeyObserver(nullptr);
  // Keys the tables hand to their screens: trophy titles and level-up reward texts.
  for (auto& t : Database::Trophies()->AllTrophies()) keys.insert(t.Title());
  auto leveling = LevelingSettings::Load();
  for (auto& l : leveling->levels) keys.insert(l->RewardKey());
  return keys;
}

// A multiset keeps repeats but not positions: a translation may move {0} and {1} around, but
// dropping one of two {0} makes a difference.
std::multiset<std::string> Matches(const std::string& text, const std::regex& re) {
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) out.insert(it->str());
  return out;
}

TEST(VudVocabulary, EveryRequestedKeyIsTranslatedWithTheSamePlaceholdersAndMarkup) {
  pwtest::TestEngine engine;
  const std::set<std::string> keys = RequestedKeys();
  // Guards the loops below: if the observer caught nothing, they would pass without checking a
  // single text.
  ASSERT_GT(keys.size(), 300u);
  std::map<std::string, LocalizationVocabulary> vocab;
  for (const char* lang : kLanguages) {
    std::string err;
    auto text = pw::Resources::LoadText(std::string("Localization/") + lang);
    ASSERT_TRUE(text) << lang;
    ASSERT_TRUE(vocab[lang].Parse(*text, err)) << lang << ": " << err;
    // Catches a file stored under the name of another language.
    EXPECT_EQ(vocab[lang].LangKey(), lang);
  }
  // Matches {0} and also a form with a format, such as {0:N0}. The head of a plural text, "{0,
  // plural,", does not match because of its comma.
  const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  // Takes opening and closing tags, with or without a value after "=", so a lost closing tag
  // counts as a difference.
  const std::regex markup(R"(</?(b|i|color)(=[^>]*)?>)");
  for (const auto& key : keys) {
    const std::string* en = vocab["en"].Find(key);
    // Without an English text there is nothing to compare with, so the key is reported once and
    // not again for each language.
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
      // A counted text has as many forms as its language's plural rules: the same placeholders and
      // markup in each, and always the "other" form every count can fall back to.
      const bool counted = en->find(", plural,") != std::string::npos;
      if (counted) {
        EXPECT_NE(v->find(", plural,"), std::string::npos) << lang << " " << key << ": " << *v;
        EXPECT_NE(v->find(" other {"), std::string::npos) << lang << " " << key << ": " << *v;
        // Drops the repeats: a text with two forms holds a placeholder twice and one with four
        // forms holds it four times, but as sets they are equal.
        auto distinct = [](const std::multiset<std::string>& m) { return std::set<std::string>(m.begin(), m.end()); };
        EXPECT_EQ(distinct(Matches(*v, placeholder)), distinct(Matches(*en, placeholder))) << lang << " " << key << ": " << *v;
        EXPECT_EQ(distinct(Matches(*v, markup)), distinct(Matches(*en, markup))) << lang << " " << key << ": " << *v;
      } else {
        // A plain text has one form only, so the number of repeats has to agree as well.
        EXPECT_EQ(Matches(*v, placeholder), Matches(*en, placeholder)) << lang << " " << key << ": " << *v;
        EXPECT_EQ(Matches(*v, markup), Matches(*en, markup)) << lang << " " << key << ": " << *v;
      }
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
    // Equal counts also bring out surplus or forgotten terms that no content row asks for.
    EXPECT_EQ(vocab[lang].TermsCount(), vocab["en"].TermsCount()) << lang;
  }
}

// Counted texts read right for the counts the languages treat differently, in every language:
// a sample per language, and every counted text formatted whole (no item or '#' left over).
TEST(VudVocabulary, CountedTextsTakeTheLanguagesPluralForm) {
  pwtest::TestEngine engine;
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  // The Russian samples cover the traps: 1 takes the singular, 3 and 22 share the form for few,
  // and 11 takes the form for many although it ends in 1.
  struct Sample {
    const char* lang;
    int n;
    const char* want;
  } samples[] = {{"en", 1, "Win 1 classic quick match."},
                 {"en", 3, "Win 3 classic quick matches."},
                 {"en", 1, "Let chance pick your team once."},
                 {"de", 1, "Gewinne 1 klassisches Schnellspiel."},
                 {"es", 1, "Gana 1 partido rápido clásico."},
                 {"fr", 1, "Gagne 1 match rapide classique."},
                 {"it", 2, "Vinci 2 partite veloci classiche."},
                 {"pt", 1, "Vence 1 jogo rápido clássico."},
                 {"ru", 1, "Выиграй 1 классический быстрый матч."},
                 {"ru", 3, "Выиграй 3 классических быстрых матча."},
                 {"ru", 11, "Выиграй 11 классических быстрых матчей."},
                 {"ru", 22, "Выиграй 22 классических быстрых матча."}};
  for (const Sample& c : samples) {
    Vud::ChangeLanguage(lm->GetSystemLanguageByLanguageLabel(c.lang), false);
    // The samples carry no key. The word "chance" in the expected text marks the one that belongs
    // to achievement 67; the others use 66.
    const std::string key = std::string(c.want).find("chance") != std::string::npos ? "achievement_67_desc" : "achievement_66_desc";
    EXPECT_EQ(StringFormat(Vud::Get(key), c.n), c.want) << c.lang << " " << c.n;
  }
  for (const char* lang : kLanguages) {
    Vud::ChangeLanguage(lm->GetSystemLanguageByLanguageLabel(lang), false);
    for (int id = 1; id <= 85; ++id) {
      const std::string text = Vud::Get("achievement_" + std::to_string(id) + "_desc");
      // Skips texts without plural forms, which have no count to test here.
      if (text.find(", plural,") == std::string::npos) continue;
      // Counts on which languages differ: 0 goes with the singular in French, 21 does so in
      // Russian, and 2 and 5 take two different Russian plurals.
      for (int n : {0, 1, 2, 5, 21, 1000}) {
        const std::string shown = StringFormat(text, n);
        // A brace or '#' left in the result means that a form was not closed or not replaced.
        EXPECT_EQ(shown.find_first_of("{}#"), std::string::npos) << lang << " " << id << " " << n << ": " << shown;
        // The form for one may spell the number out, so only the other counts must show digits.
        // For 1000 this also rules out a thousands separator.
        if (n != 1)  // "once", "einmal"
          EXPECT_NE(shown.find(std::to_string(n)), std::string::npos) << lang << " " << id << " " << n << ": " << shown;
      }
    }
  }
  // Undoes the loop's last choice, so Russian does not stay the chosen language.
  Vud::ResetLanguage();
}

// A challenge's rank lines and the cup maps' star requirement: the number picks the form and
// shows as the screen decorates it.
TEST(VudVocabulary, ChallengeLinesTakeTheLanguagesPluralForm) {
  pwtest::TestEngine engine;
  LocalizationManager* lm = LocalizationManager::GetManager();
  ASSERT_TRUE(lm);
  // In these samples 21 takes the Russian singular and 16 the form for many, while the line for
  // time ends in a unit that needs no plural.
  struct Sample {
    const char* lang;
    const char* key;
    int n;
    const char* want;
  } samples[] = {{"en", "challenge_goals_desc", 1, "Score <b>1</b> goal"},
                 {"en", "challenge_goals_desc", 4, "Score <b>4</b> goals"},
                 {"en", "challenge_attempt_desc", 1, "Succeed in <b>1</b> attempt"},
                 {"de", "challenge_score_desc", 1, "Erziele <b>1</b> Punkt"},
                 {"fr", "challenge_attempt_desc", 3, "Réussis en <b>3</b> essais"},
                 {"ru", "challenge_goals_desc", 1, "Забей <b>1</b> гол"},
                 {"ru", "challenge_goals_desc", 3, "Забей <b>3</b> гола"},
                 {"ru", "challenge_goals_desc", 5, "Забей <b>5</b> голов"},
                 {"ru", "challenge_attempt_desc", 21, "Справься за <b>21</b> попытку"},
                 {"ru", "challenge_score_desc", 300, "Набери <b>300</b> очков"},
                 {"ru", "challenge_time_desc", 45, "Уложись в <b>45</b> с"},
                 {"en", "copa_qualify_info1", 1, "Collect <b>1</b> star"},
                 {"en", "copa_qualify_info1", 16, "Collect <b>16</b> stars"},
                 {"de", "copa_qualify_info1", 1, "Sammle <b>1</b> Stern"},
                 {"ru", "copa_qualify_info1", 16, "Собери <b>16</b> звёзд"},
                 {"ru", "copa_qualify_info1", 21, "Собери <b>21</b> звезду"},
                 {"ru", "copa_qualify_info1", 3, "Собери <b>3</b> звезды"}};
  for (const Sample& c : samples) {
    Vud::ChangeLanguage(lm->GetSystemLanguageByLanguageLabel(c.lang), false);
    // The first argument is the bare count that picks the plural form; the second is the text
    // shown in its place. The bold tags in the expected lines come from this argument.
    EXPECT_EQ(StringFormat(Vud::Get(c.key), c.n, "<b>" + std::to_string(c.n) + "</b>"), c.want) << c.lang << " " << c.n;
  }
  for (const char* lang : kLanguages) {
    Vud::ChangeLanguage(lm->GetSystemLanguageByLanguageLabel(lang), false);
    for (const char* key :
         {"challenge_time_desc", "challenge_attempt_desc", "challenge_score_desc", "challenge_goals_desc", "copa_qualify_info1"})
      for (int n : {0, 1, 2, 5, 21, 1000}) {
        const std::string shown = StringFormat(Vud::Get(key), n, std::to_string(n));
        EXPECT_EQ(shown.find_first_of("{}#"), std::string::npos) << lang << " " << key << " " << n << ": " << shown;
        // Here the number is shown from the second argument, so the digits must appear for 1 as
        // well, unlike in the achievement texts.
        EXPECT_NE(shown.find(std::to_string(n)), std::string::npos) << lang << " " << key << " " << n << ": " << shown;
      }
  }
  Vud::ResetLanguage();
}

}  // namespace
