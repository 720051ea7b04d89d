// The menu says when progress could not be saved: a save that failed before the menu came (at a
// match's end) or while it is open shows one line in the player's language, for a few seconds.
#include "game/ui/shell/SaveFailedNotice.h"

#include <sys/resource.h>

#include <csignal>

#include "MenuFixture.h"
#include "engine/core/Object.h"
#include "engine/storage/SaveFailures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/services/Vud.h"

using menutest::MenuFixture;

namespace {

SaveFailedNotice* Notice() {
  for (const auto& go : pw::Engine::Current().objects())
    if (go && go->name() == "SaveFailedNotice") return go->GetComponent<SaveFailedNotice>();
  return nullptr;
}

// A flush the kernel refuses, as on a full disk.
bool FlushWithNoRoom() {
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = old;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
  const bool ok = GameData::ApplyChanges();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  return ok;
}

}  // namespace

TEST(SaveFailedNotice, AFailedSaveShowsOneLocalisedLineForAFewSeconds) {
  MenuFixture f;
  MainMenu* m = f.Boot();
  ASSERT_TRUE(m);
  SaveFailedNotice* notice = Notice();
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->Showing()) << "nothing failed";

  GameData::SetInt(Core::SessionsStartedSinceRate, 3);
  EXPECT_FALSE(FlushWithNoRoom());
  EXPECT_EQ(f.Field("save_failed", "file"), std::vector<std::string>{"prefs.json"});
  f.te.Frames(2);
  EXPECT_TRUE(notice->Showing());
  EXPECT_EQ(notice->text->text(), Vud::Get("menu_save_failed"));
  EXPECT_NE(notice->text->text(), Vud::NotTranslated);
  Vud::ChangeLanguage(SystemLanguage::German, false);
  f.te.Frames(1);
  EXPECT_EQ(notice->text->text(), "Dein Fortschritt konnte nicht gespeichert werden.");
  f.te.Frames(static_cast<int>(60 * SaveFailedNotice::ShowSeconds) + 5);
  EXPECT_FALSE(notice->Showing());
  EXPECT_EQ(f.Events({"menu_save_failed"}).size(), 1u);
}

TEST(SaveFailedNotice, AFailureBeforeTheMenuIsShownWhenItOpens) {
  MenuFixture f;
  // A match's end that could not keep its result, then the way back to the menu.
  pw::SaveFailures::Report("careerProgress.save", "the disk is full");
  f.Boot();
  ASSERT_TRUE(Notice());
  EXPECT_TRUE(Notice()->Showing());
  EXPECT_EQ(f.Events({"menu_save_failed"}).size(), 1u);
}
