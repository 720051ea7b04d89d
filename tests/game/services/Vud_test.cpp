/*
 * Checks which language the text lookup serves and what it returns when a key, a vocabulary or the
 * whole manager is absent. A stored language wins if a vocabulary serves it, then the device
 * language, then English. The tests that need the engine set the device language and any stored
 * preference before their first Vud call, because that call already depends on them. Restart
 * stands for a new app start, after which only what was stored still counts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/storage/Prefs.h"
#include "game/services/LocalizationManager.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

TEST(Vud, FirstStartTakesTheDeviceLanguageAndStoresNothing) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::German);
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "de");
  EXPECT_EQ(Vud::Get("nation_2", ""), "Deutschland");
  // A fallback must not be written down: a stored language beats the device's, so a later change
  // of the device setting would go unnoticed.
  EXPECT_FALSE(pw::Prefs::Current().HasKey("app_language"));
}

TEST(Vud, DeviceLanguageWithoutVocabularyFallsBackToEnglish) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "en");
  EXPECT_EQ(Vud::Get("nation_17", ""), "Japan");
  EXPECT_FALSE(pw::Prefs::Current().HasKey("app_language"));
}

TEST(Vud, StoredLanguageWinsAndAnUnknownOneFallsBack) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::French);
  pw::Prefs::Current().SetString("app_language", "it");
  EXPECT_EQ(Vud::Get("nation_3", ""), "Francia");
  // The restart makes the next lookup choose its language again, now from the changed preference.
  engine.Restart();
  // A label no vocabulary serves would leave every text "Unknown"; the device language serves.
  pw::Prefs::Current().SetString("app_language", "xx");
  EXPECT_EQ(Vud::Get("nation_3", ""), "France");
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "fr");
}

TEST(Vud, ChangeLanguageRaisesTheEventAndStoresOnlyWhenAsked) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::English);
  int raised = 0;
  auto sub = Vud::LanguageChanged().Subscribe([&] { ++raised; });
  // With false the switch lasts for this run only: the event fires and the texts change, but the
  // preference stays unset.
  Vud::ChangeLanguage(SystemLanguage::Spanish, false);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Vud::Get("nation_4", ""), "España");
  EXPECT_FALSE(pw::Prefs::Current().HasKey("app_language"));
  Vud::ChangeLanguage(SystemLanguage::Russian, true);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(pw::Prefs::Current().GetString("app_language"), "ru");
  EXPECT_TRUE(std::filesystem::exists(engine.dataDir() / "prefs.json"));  // flushed at once
  Vud::ChangeLanguage(SystemLanguage::Korean, false);                     // no entry: no event
  EXPECT_EQ(raised, 2);
  // An explicit change to a language without vocabulary does not fall back to English as the first
  // start does; the label becomes empty.
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "");
  // Without a vocabulary even the caller's default "x" is passed over.
  EXPECT_EQ(Vud::Get("nation_4", "x"), "Unknown");
  engine.Restart();
  // Korean was never stored, so the restart returns to the last saved choice.
  EXPECT_EQ(Vud::CurrentLanguageLabel(), "ru");
}

TEST(Vud, DefaultsForMissingKeysAndEmptyTexts) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::English);
  EXPECT_EQ(Vud::Get("", "fallback"), "fallback");
  EXPECT_EQ(Vud::Get("no_such_key"), "Not Translated");
  EXPECT_FALSE(Vud::KeyFound("no_such_key"));
  EXPECT_TRUE(Vud::KeyFound("label_europe"));

  LocalizationVocabulary v;
  std::string err;
  ASSERT_TRUE(v.Parse(R"({"langKey":"en","terms":[{"key":"a","val":"first"},{"key":"a","val":"second"},
                          null,{"key":"empty","val":""}]})", err)) << err;
  // Of two terms with the same key the first one wins.
  EXPECT_EQ(*v.Find("a"), "first");
  EXPECT_EQ(*v.Find("empty"), "");
  EXPECT_EQ(v.Find(""), nullptr);
  // The null entry keeps its place in the list, so index 2 exists but holds no term, while index 9
  // lies past the four entries.
  EXPECT_EQ(v.At(2), nullptr);
  EXPECT_EQ(v.At(9), nullptr);
  EXPECT_FALSE(v.Parse(R"({"terms":[{"key":1}]})", err));
  // A refused file leaves the vocabulary as it was, even when its first terms were fine.
  for (const char* refused : {R"({"langKey":"de","terms":[{"key":"b","val":"x"},{"key":2}]})",
                              R"({"langKey":"de","terms":{}})", "[]"}) {
    EXPECT_FALSE(v.Parse(refused, err)) << refused;
    EXPECT_EQ(v.LangKey(), "en") << refused;
    EXPECT_EQ(v.TermsCount(), 4) << refused;
    ASSERT_NE(v.Find("a"), nullptr) << refused;
    EXPECT_EQ(*v.Find("a"), "first") << refused;
  }
}

TEST(Vud, WithoutTheManagerTemplateEveryTextIsUnknown) {
  pwtest::TempDir empty;
  // The resource root is static, so it is saved here and put back after the inner scope has
  // destroyed the engine.
  const auto root = pw::Resources::Root();
  pw::Resources::SetRoot(empty.path());
  {
    pwtest::TestEngine engine;
    EXPECT_EQ(Vud::Get("label_europe", "x"), "Unknown");
    EXPECT_FALSE(Vud::KeyFound("label_europe"));
    EXPECT_EQ(Vud::CurrentLanguageLabel(), "");
  }
  pw::Resources::SetRoot(root);
}

TEST(VudLanguage, TagsMapToLanguages) {
  // Region and encoding are ignored, whether the separator is an underscore or a hyphen.
  EXPECT_EQ(SystemLanguageFromTag("de_AT.UTF-8"), SystemLanguage::German);
  EXPECT_EQ(SystemLanguageFromTag("pt-BR"), SystemLanguage::Portuguese);
  EXPECT_EQ(SystemLanguageFromTag("C"), SystemLanguage::Unknown);
  EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(SystemLanguage::Russian)), SystemLanguage::Russian);
}

}  // namespace
