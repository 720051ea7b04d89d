// The chosen team of each mode: the picker opened for a map's team node, the picker's answers,
// and creating or abandoning a season or a tournament.
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Turns a context into its name for the trace by a linear search of kSelectTeamContextNames,
// comparing the enum's integer value. A value absent from the table gives "None", so a trace entry
// can still be written.
const char* ContextName(SelectTeamContext c) {
  for (const EnumName& n : kSelectTeamContextNames)
    if (n.second == static_cast<int>(c)) return n.first;
  return "None";
}
void TracePicked(SelectTeamContext c, int id, bool back) {
  pw::Trace::Write("team_picked", {{"context", ContextName(c)}, {"id", id}, {"back", back}});
}
// Keeps the stored preference and its in-memory field equal by writing both together. An unchanged
// id is skipped: with 12 already in the field, Store(key, 12, field) writes nothing, while 0
// clears both. The comparison looks at the field alone, so a caller must not change the field
// beforehand.
void Store(const char* key, int id, int& field) {
  if (id == field) return;
  GameData::SetInt(key, id);
  field = id;
}
}  // namespace

// --- opening the picker for a map's team node

void MainMenu::OpenTeamPicker(GameModeType map, SelectTeamContext context, TeamTypeFlag filter, TeamType type) {
  // The map is hidden here and shown again by the matching Select...TeamByID when the picker
  // answers.
  if (GameMode* screen = GetBaseModeByType(map)) screen->Hide();
  Bar(true, false, true);
  HeaderKey("label_pickteam");
  // The cast gives null both for a missing window and for one that does not implement
  // ITeamSelection, so set-up is skipped in either case. The context, filter and type go in before
  // Show, so the grid is prepared when the window appears.
  if (auto* picker = dynamic_cast<ITeamSelection*>(selectTeamWindow.Get()))
    picker->SetupTeamSelect(context, filter, type);
  if (selectTeamWindow) selectTeamWindow->Show();
}

void MainMenu::SelectCareerTeam() {
  OpenTeamPicker(GameModeType::Career_Basics, SelectTeamContext::CareerBasics, TeamTypeFlag::Europe, TeamType::Club);
}

void MainMenu::SelectCopaTeam() {
  OpenTeamPicker(GameModeType::Zeri, SelectTeamContext::CareerCopa, TeamTypeFlag::Zeri, TeamType::Nation);
}

void MainMenu::SelectVuDTeam() {
  OpenTeamPicker(GameModeType::VUD, SelectTeamContext::CareerVuD, TeamTypeFlag::VuD, TeamType::Club);
}

// --- the picker's answers for the maps

void MainMenu::SelectCareerTeamByID(int id, bool onlyOverride) {
  if (!onlyOverride && selectTeamWindow) selectTeamWindow->Hide();
  // Takes no back flag, unlike the Copa and VuD answers: a back is recognised by the id being the
  // one already selected. This must be read before Store, which makes the two equal and would turn
  // every pick into a back.
  const bool back = id == _selectedCareerTeamID;
  Store(Core::SelectedCareerTeamIDKey, id, _selectedCareerTeamID);
  TracePicked(SelectTeamContext::CareerBasics, id, back);
  // An override only changes the stored team and writes the trace. The window, achievement, map,
  // header and sound stay untouched.
  if (onlyOverride) return;
  // The pick-club achievement wants a club: a back with none chosen yet counts nothing.
  if (id >= 1) AchievementUpdate(Core::AchievementBasicsPickClubId, true);
  GameMode* map = GetBaseModeByType(GameModeType::Career_Basics);
  if (map) {
    // The background goes off only when there is a map to take its place.
    if (bgImage) bgImage->SetEnabled(false);
    map->Show();
    // Runs after a back as well, because the career map merely refreshes its team here. The Copa
    // and VuD maps build a stage in their UpdateSelectedTeam and therefore skip it on a back.
    if (auto* career = dynamic_cast<ICareerScreen*>(map)) career->UpdateSelectedTeam();
  }
  HeaderKey("gamemode_basics", true);
  Sound(true);
}

void MainMenu::SelectCopaTeamByID(int id, bool onlyOverride, bool backClicked) {
  if (!onlyOverride && selectTeamWindow) selectTeamWindow->Hide();
  // On a back the stored nation stays as it was, whatever id the picker passes; the id is then
  // used just for the trace and the achievement test.
  if (!backClicked) Store(Core::SelectedCopaTeamIDKey, id, _selectedCopaTeamID);
  TracePicked(SelectTeamContext::CareerCopa, id, backClicked);
  if (onlyOverride) return;
  if (id >= 1) AchievementUpdate(Core::AchievementCopaEnterId, true);
  if (GameMode* map = GetBaseModeByType(GameModeType::Zeri)) {
    if (bgImage) bgImage->SetEnabled(false);
    // UpdateSelectedTeam builds the stage for the nation and saves it, so running it on a back
    // would replace the stage in progress. It comes before Show so that the map appears with the
    // new stage.
    if (!backClicked)
      if (auto* copa = dynamic_cast<ICopaScreen*>(map)) copa->UpdateSelectedTeam();
    map->Show();
  }
  HeaderKey("gamemode_copa");
  Sound(true);
}

void MainMenu::SelectVuDTeamByID(int id, bool onlyOverride, bool backClicked) {
  if (!onlyOverride && selectTeamWindow) selectTeamWindow->Hide();
  // Follows the same rules as SelectCopaTeamByID, with the VuD key and field: a back stores
  // nothing and leaves the map's knock-out stage alone.
  if (!backClicked) Store(Core::SelectedVuDTeamIDKey, id, _selectedVuDTeamID);
  TracePicked(SelectTeamContext::CareerVuD, id, backClicked);
  if (onlyOverride) return;
  if (id >= 1) AchievementUpdate(Core::AchievementChampionsEnterId, true);
  if (GameMode* map = GetBaseModeByType(GameModeType::VUD)) {
    if (bgImage) bgImage->SetEnabled(false);
    if (!backClicked)
      if (auto* vud = dynamic_cast<IVuDScreen*>(map)) vud->UpdateSelectedTeam();
    map->Show();
  }
  HeaderKey("gamemode_vud");
  Sound(true);
}

// --- season and tournament

void MainMenu::SelectTeamByID(int id, TeamType teamType) {
  // The team type alone picks the competition: a nation starts a tournament, any other type a
  // season.
  if (teamType == TeamType::Nation) SelectTournamentTeamByID(id);
  else SelectSeasonTeamByID(id);
  SetCareerMark(false, true);
  Sound(true);
}

void MainMenu::SelectSeasonTeamByID(int id) {
  TracePicked(SelectTeamContext::Season, id, false);
  // Picking the club that is already selected skips this block but still goes on to start a fresh
  // season below.
  if (id != _selectedSeasonTeamID) {
    Store(Core::SelectedSeasonTeamIDKey, id, _selectedSeasonTeamID);
    SetCareerMark(false, true);
  }
  // An id below 1 means no club: the choice has been stored by now, but no season is created and
  // the picker stays open.
  if (_selectedSeasonTeamID < 1) return;
  // Shuffles the clubs, creates and saves the four files, simulates round 1 up to the user's
  // game and stores the club and the version.
  if (!SeasonSchedule::StartSeason(_selectedSeasonTeamID)) {
    // A club the table lacks: no season runs, so none is remembered.
    Store(Core::SelectedSeasonTeamIDKey, 0, _selectedSeasonTeamID);
    FlushPrefs();
    // Reports `id`, since the selected field has just been reset to 0.
    pw::Trace::Write("competition_failed", {{"kind", "season"}, {"team", id}});
    return;
  }
  FlushPrefs();
  if (selectTeamWindow) selectTeamWindow->Hide();
  // Fresh objects are loaded only after StartSeason has saved the new files; loading earlier would
  // read the previous season. The table screen below shares these same two objects with the hub.
  _seasonProgress = std::make_shared<SeasonProgress>();
  (void)_seasonProgress->LoadProgress();
  _seasonSchedule = std::make_shared<SeasonSchedule>();
  (void)_seasonSchedule->LoadGames();
  pw::Trace::Write("competition_created", {{"kind", "season"}, {"team", _selectedSeasonTeamID}});
  HeaderKey("menu_season");
  if (GameMode* screen = GetBaseModeByType(GameModeType::Season)) {
    if (auto* table = dynamic_cast<ISeasonScreen*>(screen)) {
      // Clear drops what the table showed of an earlier season before the new club, progress and
      // schedule go in.
      table->Clear();
      table->Setup(_selectedSeasonTeamID, _seasonProgress, _seasonSchedule);
    }
    screen->Show();
  }
  pw::PlatformServices::Get().analytics().CustomEvent("season_start", {{"id", _selectedSeasonTeamID}});
}

void MainMenu::SelectTournamentTeamByID(int id) {
  TracePicked(SelectTeamContext::Tournament, id, false);
  // Mirrors SelectSeasonTeamByID: the nation is stored first, an id below 1 stops there, and a
  // failed start sets the stored nation back to 0.
  if (id != _selectedTournamentTeamID) {
    Store(Core::SelectedTournamentTeamIDKey, id, _selectedTournamentTeamID);
    SetCareerMark(false, true);
  }
  if (_selectedTournamentTeamID < 1) return;
  // Shuffles the nations, pairs the ties, plays the legs before the user's, saves both files,
  // stores the nation and the version and clears "tournamentMatchLost".
  if (!TournamentProgress::StartTournament(_selectedTournamentTeamID)) {
    Store(Core::SelectedTournamentTeamIDKey, 0, _selectedTournamentTeamID);
    FlushPrefs();
    pw::Trace::Write("competition_failed", {{"kind", "tournament"}, {"team", id}});
    return;
  }
  // The reach achievements are credited once per stage of this tournament.
  pw::Prefs::Current().SetInt(TournamentProgress::ReachCreditedKey, 0);
  FlushPrefs();
  if (selectTeamWindow) selectTeamWindow->Hide();
  // Loaded after StartTournament has saved its files, so the tree is set up from the new draw.
  _tournamentProgress = std::make_shared<TournamentProgress>();
  (void)_tournamentProgress->LoadProgress();
  pw::Trace::Write("competition_created", {{"kind", "tournament"}, {"team", _selectedTournamentTeamID}});
  HeaderKey("menu_tournament");
  if (GameMode* screen = GetBaseModeByType(GameModeType::Tournament)) {
    if (auto* tree = dynamic_cast<ITournamentScreen*>(screen)) {
      tree->Clear();
      tree->Setup(_tournamentProgress, _selectedTournamentTeamID);
    }
    // The tree is shown by a routine rather than directly as the season table is; the screen is
    // handed over as a Ref because the routine may run beyond this call.
    StartRoutine(ShowTournament(pw::Ref<GameMode>(screen)));
  }
  pw::PlatformServices::Get().analytics().CustomEvent("tournament_start", {{"id", _selectedTournamentTeamID}});
}

void MainMenu::CancelSeason() {
  // Kept for the trace below, as the field is cleared on the next line.
  const int team = _selectedSeasonTeamID;
  _selectedSeasonTeamID = 0;
  // Written directly instead of through Store: the field is already 0, so Store would find no
  // change and leave the old club in the preferences.
  GameData::SetInt(Core::SelectedSeasonTeamIDKey, 0);
  FlushPrefs();
  if (auto* table = GetModeByType<ISeasonScreen>(GameModeType::Season)) table->Clear();
  SetCareerMark(false, true);
  pw::Trace::Write("competition_cancelled", {{"kind", "season"}, {"team", team}});
  pw::PlatformServices::Get().analytics().CustomEvent("season_cancel");
}

void MainMenu::CancelTournament() {
  const int team = _selectedTournamentTeamID;
  _selectedTournamentTeamID = 0;
  // Bypasses Store for the same reason as in CancelSeason: the field has been zeroed first.
  GameData::SetInt(Core::SelectedTournamentTeamIDKey, 0);
  FlushPrefs();
  if (auto* tree = GetModeByType<ITournamentScreen>(GameModeType::Tournament)) tree->Clear();
  SetCareerMark(false, true);
  pw::Trace::Write("competition_cancelled", {{"kind", "tournament"}, {"team", team}});
  pw::PlatformServices::Get().analytics().CustomEvent("tournament_cancel");
}

void MainMenu::CancelUserProfileDetail() { Sound(true); }
