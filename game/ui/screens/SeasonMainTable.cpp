/*
 * Builds the season's tables and fixture list from the progress and schedule, and leads from there
 * to the match preview, the match or a new season. Setup creates the rows, picks the first
 * unplayed fixture as _nextMatch and shows either that match or the final position; PlayClicked
 * and PlayMatch both work from _nextMatch. A second Setup does nothing until Clear has removed the
 * rows and reset _setupDone. The compact and detailed tables hold the same clubs on two canvases,
 * of which the expand and close handlers enable one at a time.
 */
#include "game/ui/screens/SeasonMainTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/GameInfo.h"
#include "game/match/KitType.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/progress/SeasonSchedule.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/screens/SeasonScheduleGameInfo.h"
#include "game/ui/screens/SeasonScheduleRow.h"
#include "game/ui/screens/SeasonTableRow.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/ScrollWithGradients.h"

namespace {
// Moves a row vertically and keeps its x. Callers pass negative values because rows run downwards
// from the container's top: at height 40 the third row gets -80.
void Place(pw::Component* row, float y) {
  if (auto* rt = row->GetComponent<pw::ui::RectTransform>()) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}
void Height(pw::ui::RectTransform* c, float h) {
  if (c) c->SetSizeDelta({c->sizeDelta().x, h});
}
// Scrolls a table so that `row` comes to the view's origin, when the view scrolls vertically.
void ScrollToRow(ScrollWithGradients* scroll, pw::Component* row) {
  if (!scroll || !row || !scroll->Rect() || !scroll->Rect()->vertical) return;
  scroll->ScrollTo(row->transform().position());
}
}  // namespace

void SeasonMainTable::Start() {
  GameMode::Start();
  if (tableDetailCanvas) tableDetailCanvas->SetEnabled(false);
}

void SeasonMainTable::SetupMode() {
  GameMode::SetupMode();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->SetupSeasonMode(this);
}

// Cuts the translated text at its first space and adds the round: "Matchday 1" with round 5 gives
// "Matchday 5". A text without a space is used whole, since substr then takes everything.
std::string SeasonMainTable::MatchdayTitle(int round) {
  const std::string match = Vud::Get("career_match_1", Vud::NotTranslated);
  return match.substr(0, match.find(' ')) + " " + std::to_string(round);
}

void SeasonMainTable::Setup(int mojKlubId, std::shared_ptr<SeasonProgress> progress,
                            std::shared_ptr<SeasonSchedule> schedule) {
  // Keeps a repeated call from adding the rows twice; Clear opens the way for new data.
  if (_setupDone) return;
  _mojKlubId = mojKlubId;
  TeamDatabase* teams = Database::Teams();
  const float a = tableRowHeight, b = tableRowDetailHeight, c = scheduleRowHeight;

  // The table, in the standings' order; a club the team table lacks gets no row and no number.
  _myRow = 0;
  int n = 0;
  if (progress && teams && tableRowContainer && tableDetailRowContainer)
    for (SeasonProgressTeam* row : progress->Teams()) {
      const TeamDefinition* club = row ? teams->GetTeamById(row->ClubId()) : nullptr;
      if (!club) continue;
      // Counted before the row is created, so numbers and positions follow the standings even if a
      // template yields no row.
      ++n;
      const bool mine = row->ClubId() == mojKlubId;
      // A zero-based index. It stays 0 if the user's club isn't found, which then scrolls nothing,
      // just as for first place.
      if (mine) _myRow = n - 1;
      if (SeasonTableRow* r = tableRowPrefab ? tableRowPrefab(&tableRowContainer->transform()) : nullptr) {
        Place(r, -(a * (n - 1)));
        r->Setup(n, *row, *club, mine, false, false);
        _rows.emplace_back(r);
      }
      if (SeasonTableRow* r = tableRowDetailPrefab ? tableRowDetailPrefab(&tableDetailRowContainer->transform()) : nullptr) {
        Place(r, -(b * (n - 1)));
        r->Setup(n, *row, *club, mine, false, false);
        _detailRows.emplace_back(r);
      }
    }
  // The containers need their full height before the scrolling below, as the height sets how far a
  // list can move.
  Height(tableRowContainer.Get(), a * n);
  Height(tableDetailRowContainer.Get(), b * n);
  // Ninth or tenth: the table opens with the user's row the seventh from the view's top.
  if (_myRow >= 8) {
    // In ninth place _myRow is 8, so row 2 goes to the top and rows 2 to 8 fill a view of seven,
    // with the user's last. The size checks cover rows that were not created.
    const size_t first = static_cast<size_t>(_myRow - 6);
    if (first < _rows.size()) ScrollToRow(tableScroll.Get(), _rows[first].Get());
    if (first < _detailRows.size()) ScrollToRow(tableDetailScroll.Get(), _detailRows[first].Get());
  }

  // The user's fixtures; the first one not played is the next match.
  _nextMatch.reset();
  // next is the index of the first unplayed fixture, or -1 while none is found; k counts the
  // fixtures from 1.
  int next = -1, k = 0;
  if (schedule && scheduleRowContainer)
    for (SeasonScheduleGame* game : schedule->AllGames()) {
      if (!game) continue;
      ++k;
      SeasonScheduleRow* row = scheduleRowPrefab ? scheduleRowPrefab(&scheduleRowContainer->transform()) : nullptr;
      if (!row) continue;
      Place(row, -(c * (k - 1)));
      // Decides which side the user's club takes, so that names and logos follow the real home and
      // away order and the user isn't always on the left.
      const bool home = game->HomeTeamId() == mojKlubId;
      const TeamDefinition* me = teams ? teams->GetTeamById(mojKlubId) : nullptr;
      const TeamDefinition* them = teams ? teams->GetTeamById(home ? game->AwayTeamId() : game->HomeTeamId()) : nullptr;
      // A side the team table lacks stays empty.
      auto name = [](const TeamDefinition* d) { return d ? pw::ui::Utf8::ToUpper(d->ShortName()) : std::string(); };
      auto logo = [](const TeamDefinition* d) { return d ? DescriptorArt::Sprite(d->Flag()) : pw::ui::SpritePtr(); };
      SeasonScheduleGameInfo info;
      if (home) {
        info.SetNames(name(me), name(them));
        info.SetLogos(logo(me), logo(them));
      } else {
        info.SetNames(name(them), name(me));
        info.SetLogos(logo(them), logo(me));
      }
      bool focus = false;
      // The test on next lets only the first unplayed fixture take the focus and the next-match
      // logos; later unplayed ones get ordinary rows.
      if (next < 0 && !game->WasPlayed()) {
        next = k - 1;
        focus = true;
        if (nextMatchHomeTeamLogo) nextMatchHomeTeamLogo->SetSprite(info.HomeTeamLogo());
        if (nextMatchAwayTeamLogo) nextMatchAwayTeamLogo->SetSprite(info.AwayTeamLogo());
        // A separate object made from the round and the two ids, so the next match stays valid
        // without holding on to the schedule's own entry.
        _nextMatch = std::make_shared<SeasonScheduleGame>(game->Round(), game->HomeTeamId(), game->AwayTeamId());
      }
      row->Setup(this, k, *game, info, mojKlubId, focus);
      _fixtures.emplace_back(row);
    }
  // Reached when every listed fixture is played, and also when there is no schedule or it is
  // empty. Without progress the position is 0 and UpdateFinalPosition leaves the texts alone.
  if (!_nextMatch) {
    _finalPosition = progress ? progress->GetPosition(mojKlubId) : 0;
    UpdateFinalPosition();
    if (completeLogo && teams)
      if (const TeamDefinition* me = teams->GetTeamById(mojKlubId)) completeLogo->SetSprite(DescriptorArt::Sprite(me->Flag()));
    if (goNextMatch) goNextMatch->SetActive(false);
    if (goComplete) goComplete->SetActive(true);
  } else {
    _finalPosition = 0;
    if (goNextMatch) goNextMatch->SetActive(true);
    if (goComplete) goComplete->SetActive(false);
  }
  // The list's height first: the scroll stays within it.
  Height(scheduleRowContainer.Get(), c * k);
  // Scrolls to the fixture before the next one, so the latest result stays in view above it: with
  // the fifth match next, next is 4 and row 3 goes to the top. If the first match is next, the
  // list stays put.
  if (next >= 1 && static_cast<size_t>(next - 1) < _fixtures.size())
    ScrollToRow(scheduleScroll.Get(), _fixtures[static_cast<size_t>(next - 1)].Get());
  _setupDone = true;
  pw::Trace::Write("season_table", {{"club", mojKlubId},
                                    {"position", progress ? progress->GetPosition(mojKlubId) : 0},
                                    {"row", _myRow},
                                    {"rows", n},
                                    {"next_round", _nextMatch ? _nextMatch->Round() : 0},
                                    {"final_position", _finalPosition}});
}

// Goes backwards because detaching a child shortens the list, and the indices still to visit must
// not shift. Detaching also empties the container at once, whenever the destroyed objects are
// really released, so a following Setup starts with no old children in it.
void SeasonMainTable::ClearContainer(pw::ui::RectTransform* c) {
  if (!c) return;
  pw::Transform& t = c->transform();
  for (int i = t.childCount() - 1; i >= 0; --i) {
    pw::Transform* child = t.GetChild(i);
    pw::Destroy(child->gameObject());
    child->SetParent(nullptr, false);
  }
}

void SeasonMainTable::Clear() {
  ClearContainer(tableRowContainer.Get());
  ClearContainer(tableDetailRowContainer.Get());
  ClearContainer(scheduleRowContainer.Get());
  _rows.clear();
  _detailRows.clear();
  _fixtures.clear();
  _setupDone = false;
  // With no next match, PlayClicked and PlayMatch do nothing until Setup has run again.
  _nextMatch.reset();
}

// Position 0 means the season is still open, and the texts keep their content. It also runs from
// Show and UpdateTexts, so a changed language reaches the texts.
void SeasonMainTable::UpdateFinalPosition() {
  if (_finalPosition == 0) return;
  if (finalPos) finalPos->SetText(Vud::Get("season_finish_prefix", Vud::NotTranslated));
  const std::string suffix = Vud::Get("season_finish_affix", "");
  if (affix) affix->SetText(suffix);
  // With a separate suffix text the number stands alone, as "3"; without one it gets a full stop,
  // as "3.".
  if (position) position->SetText(suffix.empty() ? std::to_string(_finalPosition) : std::to_string(_finalPosition) + ".");
}

void SeasonMainTable::Show() {
  GameMode::Show();
  if (startNewButton) startNewButton->SetEnabled(true);
  UpdateFinalPosition();
}

// Goes back to the compact table, so the screen doesn't reopen in the detailed view.
void SeasonMainTable::Hide() {
  if (tableDetailCanvas) tableDetailCanvas->SetEnabled(false);
  if (mainTableCanvas) mainTableCanvas->SetEnabled(true);
  if (startNewButton) startNewButton->SetEnabled(false);
  GameMode::Hide();
}

void SeasonMainTable::UpdateTexts() { UpdateFinalPosition(); }

bool SeasonMainTable::IsDetailView() const { return tableDetailCanvas && tableDetailCanvas->enabled(); }

void SeasonMainTable::ExpandTableClicked() {
  if (mainTableCanvas) mainTableCanvas->SetEnabled(false);
  if (tableDetailCanvas) tableDetailCanvas->SetEnabled(true);
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

void SeasonMainTable::ExpandTableCloseClicked() {
  if (mainTableCanvas) mainTableCanvas->SetEnabled(true);
  if (tableDetailCanvas) tableDetailCanvas->SetEnabled(false);
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

// Callers must have checked _nextMatch, which is used here without a test. The reset comes first
// because it would otherwise wipe the teams and round set after it. The flag with each team tells
// whether it is the user's.
void SeasonMainTable::FillGameInfo() {
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  info->SetHomeTeamId(_nextMatch->HomeTeamId(), _nextMatch->HomeTeamId() == _mojKlubId, KitType::Home);
  info->SetAwayTeamId(_nextMatch->AwayTeamId(), _nextMatch->AwayTeamId() == _mojKlubId, KitType::Away);
  info->SetSeasonGame(_nextMatch->Round());
}

void SeasonMainTable::PlayClicked() {
  if (!_nextMatch || _mojKlubId == 0) return;
  FillGameInfo();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance())
    hub->ShowMatchPreview(GameType::Season, _nextMatch->HomeTeamId(), _nextMatch->AwayTeamId(),
                          MatchdayTitle(_nextMatch->Round()), 1);
}

// Fills the game info again, so it doesn't rely on PlayClicked having run or on the info being
// untouched since the preview.
void SeasonMainTable::PlayMatch() {
  if (!_nextMatch || _mojKlubId == 0) return;
  FillGameInfo();
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->PlayClicked();
}

// Only asks; the season is given up in DialogConfirm, after the user agrees.
void SeasonMainTable::StartNew() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr;
  if (!confirm) return;
  confirm->Show();
  confirm->Setup(this, ConfirmWindowContext::Season);
}

void SeasonMainTable::DialogConfirm() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (!hub) return;
  // Cancelled before the hub is asked for the season again, so that the request doesn't meet the
  // old one.
  hub->CancelSeason();
  hub->SeasonClicked(false, true);
}

void SeasonMainTable::DialogHideCallback() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (ConfirmWindow* confirm = hub ? hub->confirmWindow.Get() : nullptr) confirm->Hide();
}

void SeasonMainTable::ShowHelpWindow() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  HelpWindow* help = hub ? hub->helpPopupWindow.Get() : nullptr;
  if (!help) return;
  help->Show();
  help->Setup(this, HelpWindowContext::Season);
}

void SeasonMainTable::DialogHelpPopupHideCallback() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (HelpWindow* help = hub ? hub->helpPopupWindow.Get() : nullptr) help->Hide();
}

void SeasonMainTable::BackClicked() {
  if (MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance()) hub->SeasonClicked(false, true);
}
