// The pause strip: its badges and the sound switch over the stored setting.
#include "game/match/ui/PauseWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/match/MatchContracts.h"
#include "game/match/ui/MatchUi.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "support/TestEngine.h"

TEST(PauseWindow, SoundSwitchToggledTwiceReturnsToTheFirstSettingAndLabel) {
  pwtest::TestEngine te;
  PauseWindow* w = MatchUi::BuildPauseWindow();
  std::vector<bool> raised;
  // Subscribed before Setup, so a value raised by merely opening the window would show up as an
  // extra entry.
  pw::Subscription sub = IMatchController::SoundSettingToggled().Subscribe([&](bool on) { raised.push_back(on); });
  pw::Prefs::Current().DeleteKey(Core::SoundToggleKey);  // missing counts as on
  w->Setup();
  EXPECT_EQ(w->soundsValue->text(), Vud::Get("label_on"));

  w->ToggleSounds();
  EXPECT_EQ(w->soundsValue->text(), Vud::Get("label_off"));
  // The default of -1 is neither stored value, so a key that was never written fails here instead
  // of passing as off.
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::SoundToggleKey, -1), 0);
  w->ToggleSounds();
  EXPECT_EQ(w->soundsValue->text(), Vud::Get("label_on"));
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::SoundToggleKey, -1), 1);
  // Compares order as well as count: one event for each toggle, off first, then on.
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  // Guards the label checks above, which would prove nothing if both keys gave the same text.
  EXPECT_NE(Vud::Get("label_on"), Vud::Get("label_off"));
}

TEST(PauseWindow, BadgesShowTheFlagAlsoInACupMatch) {
  pwtest::TestEngine te;
  PauseWindow* w = MatchUi::BuildPauseWindow();
  EXPECT_TRUE(w->IsHidden()) << "the strip opens only with the pause screen";
  // The cup is set before SetTeams, so a badge that chose its sprite by competition would be
  // caught below.
  GameInfo::Instance()->SetCopaGame(1);
  const TeamDefinition* home = Database::Teams()->GetTeamById(2);
  const TeamDefinition* away = Database::Teams()->GetTeamById(32);
  ASSERT_TRUE(home && away);
  // The flag and the alternate flag must differ for the home team, or the logo check could not
  // tell which one was used.
  ASSERT_NE(DescriptorArt::Sprite(home->Flag()), DescriptorArt::Sprite(home->AlternateFlag()));
  w->SetTeams(*home, *away);
  EXPECT_EQ(w->homeTeam->logo->sprite(), DescriptorArt::Sprite(home->Flag()));
  EXPECT_EQ(w->awayTeam->logo->sprite(), DescriptorArt::Sprite(away->Flag()));
  EXPECT_FALSE(w->homeTeam->teamName->text().empty());
}
