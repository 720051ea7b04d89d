/*
 * Checks that a label component writes the translation of its key into the text component on the
 * same object, and writes it again when the language changes. Most tests use a fake text that
 * counts its writes; the last one uses the real UI text.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/LocalizedUIText.h"
#include "game/services/Vud.h"
#include "engine/ui/Utf8.h"
#include "support/TestEngine.h"

namespace {

// Takes the place of a text component. It counts each write, even of an unchanged text, which
// shows whether the label compares before it writes.
class FakeText : public pw::Component, public ILocalizedTextTarget {
 public:
  std::string LocalizedTargetText() const override { return shown; }
  void SetLocalizedTargetText(const std::string& t) override {
    shown = t;
    ++writes;
  }
  std::string shown = "layout text";
  int writes = 0;
};

TEST(LocalizedUIText, FillsAndRefillsOnLanguageChange) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::English);
  auto* go = pw::GameObject::Create("label");
  auto* text = go->AddComponent<FakeText>();
  auto* label = go->AddComponent<LocalizedUIText>();
  label->SetLocalizationKey("label_america");
  label->Refresh();
  EXPECT_EQ(text->shown, "America");
  const int writes = text->writes;
  label->Refresh();
  EXPECT_EQ(text->writes, writes);  // same text: not written again
  // Nobody calls Refresh after this: an enabled label hears the change and refills itself.
  Vud::ChangeLanguage(SystemLanguage::German, false);
  EXPECT_EQ(text->shown, "Amerika");
  go->SetActive(false);
  Vud::ChangeLanguage(SystemLanguage::French, false);
  EXPECT_EQ(text->shown, "Amerika");  // disabled labels do not listen
  // Enabling the label catches up with the change to French that it missed while disabled.
  go->SetActive(true);
  EXPECT_EQ(text->shown, "Amérique");
}

TEST(LocalizedUIText, EmptyKeyKeepsTheLayoutText) {
  pwtest::TestEngine engine;
  auto* go = pw::GameObject::Create("label");
  auto* text = go->AddComponent<FakeText>();
  go->AddComponent<LocalizedUIText>();
  // Without a key, creating and enabling the label must not overwrite the text that came with the
  // layout.
  EXPECT_EQ(text->shown, "layout text");
  EXPECT_EQ(text->writes, 0);
}

TEST(LocalizedTextMesh, ShowsCapitalsIncludingCyrillic) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::Russian);
  auto* go = pw::GameObject::Create("mesh");
  auto* text = go->AddComponent<FakeText>();
  auto* mesh = go->AddComponent<LocalizedTextMesh>();
  mesh->SetLocalizationKey("label_europe");
  mesh->Refresh();
  // Capitals need Unicode case rules here: each Cyrillic letter takes two bytes in UTF-8, and an
  // ASCII conversion would leave them as they are.
  EXPECT_EQ(text->shown, "ЕВРОПА");
  EXPECT_EQ(mesh->sortingOrder, 1);
}

TEST(LocalizedUIText, FillsTheUiTextOfItsObject) {
  pwtest::TestEngine engine;
  engine.SetDeviceLanguage(SystemLanguage::Italian);
  auto* canvas = pw::ui::CreateCanvas("C");
  // The text starts with a value of its own, so a label that fails to find its target would leave
  // "layout" in place.
  auto* text = pw::ui::CreateText("T", canvas->gameObject(), "layout", 20, pw::Color::White(), {200, 40});
  auto* label = text->gameObject()->AddComponent<LocalizedUIText>();
  label->SetLocalizationKey("label_others");
  label->Refresh();
  EXPECT_EQ(text->text(), "Resto del mondo");
  Vud::ChangeLanguage(SystemLanguage::Portuguese, false);
  EXPECT_EQ(text->text(), "Resto do mundo");
}

}  // namespace
