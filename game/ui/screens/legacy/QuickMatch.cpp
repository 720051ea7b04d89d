/*
 * Keeps two team strips and a pair of team ids in step and hands the ids to the match setup. A
 * choice travels in a loop: the window fills a strip and selects a name on it, the strip calls
 * back TeamSelected, and that call stores the id and updates the strip's logo and stats. The
 * strips must therefore be linked to this window for the ids to change. PlayClicked then writes
 * the stored ids into GameInfo and passes control to the hub.
 */
#include "game/ui/screens/legacy/QuickMatch.h"

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/GameType.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/GameInfo.h"
#include "game/services/AudioManager.h"
#include "game/ui/screens/legacy/TeamSelectMenu.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/TwoValueTextToggle.h"

namespace {
// A team the strip lacks would leave the side's id at the other type's team while the strip
// shows its first name: the first name is then the side's team.
void SelectOrFirst(TeamSelectMenu* strip, int id) {
  // Both calls force the selection, because a freshly filled strip already stands at index 0 and
  // would otherwise refuse the first name without calling back. With force on, a false result
  // means that no name carries the id.
  if (!strip->SelectTeamById(id, true, true)) strip->SelectCountryIndex(0, true, true);
}
}  // namespace

// A true toggle value means clubs. Without a toggle the window works with nations.
TeamType QuickMatch::ShownType() const {
  const TwoValueTextToggle* t = teamTypeToggle.Get();
  return t && t->Value() ? TeamType::Club : TeamType::Nation;
}

void QuickMatch::Start() {
  MenuWindow::Start();
  if (TwoValueTextToggle* t = teamTypeToggle.Get()) t->SetToggleCallback([this] { TeamTypeToggled(); });
  TeamSelectMenu* home = homeSelect.Get();
  TeamSelectMenu* away = awaySelect.Get();
  // Init copies the template width that AddTeam uses for spacing, so it has to run before the
  // first Setup.
  if (home) home->Init();
  if (away) away->Init();
  GameInfo* info = GameInfo::Instance();
  if (info && info->GameType() == ::GameType::QuickMatch) {
    const TeamType type = info->GetTeamType();
    if (type == TeamType::Club)
      if (TwoValueTextToggle* t = teamTypeToggle.Get()) t->ToggleClicked();
    // The strips are filled after the toggle click, so the stored teams win even if the click
    // itself loads the default ones.
    if (home) {
      home->Setup(type);
      SelectOrFirst(home, info->HomeTeamId());
    }
    if (away) {
      away->Setup(type);
      SelectOrFirst(away, info->AwayTeamId());
    }
  } else {
    SetupTeams(TeamType::Nation);
  }
  if (TeamDatabase* db = Database::Teams()) db->SetIDs();
}


void QuickMatch::SetupTeams(TeamType type) {
  const Defaults d = type == TeamType::Club ? ClubDefaults : NationDefaults;
  if (TeamSelectMenu* h = homeSelect.Get()) {
    h->Setup(type);
    SelectOrFirst(h, d.home);
  }
  if (TeamSelectMenu* a = awaySelect.Get()) {
    a->Setup(type);
    SelectOrFirst(a, d.away);
  }
}

void QuickMatch::TeamTypeToggled() {
  SetupTeams(ShownType());
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void QuickMatch::Randomize() {
  TeamSelectMenu* home = homeSelect.Get();
  TeamSelectMenu* away = awaySelect.Get();
  TeamDatabase* db = Database::Teams();
  if (!home || !away || !db) return;
  const bool clubs = pw::Random::IntInclusive(0, 1) == 1;
  // Gives the reference below something that outlives the expression when the database has no
  // nation list; n is then 0 and the draw stops.
  static const std::vector<TeamDefinition*> none;
  const std::vector<TeamDefinition*>& list = clubs ? db->Clubs() : (db->Nations() ? *db->Nations() : none);
  // Takes the smaller of the reported count and the real length: a count of 12 with 10 entries
  // gives 10, which keeps the draw inside the list.
  const int n = std::min(clubs ? db->NumClubs() : db->NumNations(), static_cast<int>(list.size()));
  // A type with no team draws nothing: the screen stays as it is.
  if (n <= 0) return;
  if (TwoValueTextToggle* t = teamTypeToggle.Get()) t->SetToggle(!clubs);
  const TeamType type = clubs ? TeamType::Club : TeamType::Nation;
  home->Setup(type);
  away->Setup(type);
  // The two draws are independent, so both sides can get the same team.
  const TeamDefinition* h = list[static_cast<size_t>(pw::Random::Index(n))];
  const TeamDefinition* a = list[static_cast<size_t>(pw::Random::Index(n))];
  // A null entry is looked up as id 0, which falls back to the first name if no team has that id.
  SelectOrFirst(home, h ? h->ID() : 0);
  SelectOrFirst(away, a ? a->ID() : 0);
}

// One side's strip is lit while the other is dimmed; a value other than Home or Away changes
// neither.
void QuickMatch::SwitchSide(TeamSelectType s) {
  TeamSelectMenu* home = homeSelect.Get();
  TeamSelectMenu* away = awaySelect.Get();
  if (s == TeamSelectType::Away) {
    if (away) away->IsActive(true);
    if (home) home->IsActive(false);
  } else if (s == TeamSelectType::Home) {
    if (home) home->IsActive(true);
    if (away) away->IsActive(false);
  }
}

// The ids are written nowhere else. An unknown id or a missing strip returns early and leaves the
// side's former team in place.
void QuickMatch::TeamSelected(TeamSelectType type, int id) {
  const TeamDatabase* db = Database::Teams();
  const TeamDefinition* d = db ? db->GetTeamById(id) : nullptr;
  if (!d) return;
  TeamSelectMenu* strip = type == TeamSelectType::Home ? homeSelect.Get() : (type == TeamSelectType::Away ? awaySelect.Get() : nullptr);
  if (!strip) return;
  strip->ChangeLogo(DescriptorArt::Sprite(d->Flag()));
  strip->ChangeStats(d->Stats());
  (type == TeamSelectType::Home ? _homeTeamId : _awayTeamId) = d->ID();
}

void QuickMatch::PlayClicked() {
  GameInfo* info = GameInfo::Instance();
  MainMenu* m = MainMenu::Instance();
  if (!info || !m) return;
  // The reset comes before the new values are written, so it cannot wipe them. Both singletons are
  // checked first, so a missing hub leaves the game info untouched.
  info->ResetGame();
  info->SetHomeTeamId(_homeTeamId, false, KitType::Home);
  info->SetAwayTeamId(_awayTeamId, true, KitType::Away);
  info->SetQuickMatchGame(ShownType() == TeamType::Club);
  pw::Trace::Write("legacy_quick_match_play", {{"home", _homeTeamId}, {"away", _awayTeamId}});
  m->PlayClicked();
}
