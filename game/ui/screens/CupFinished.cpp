/*
 * Fills and runs the window shown when a competition ends. OpenWindow takes a finish code,
 * SetTexts turns it into texts, a crowd picture and achievement steps, and the "open" trigger
 * starts the animation. ContinueClicked only fires "close"; the hub learns of the end in
 * CloseEvent, which arrives as a message or is called directly when the code is refused. The hub,
 * the audio manager and the widgets are references that may be empty, so each is checked before
 * use.
 */
#include "game/ui/screens/CupFinished.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Zero stands both for a failed read and for a stored 0; callers cannot tell them apart.
int Hashed(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) ? v : 0;
}
void Set(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (pw::ui::Text* text = t.Get()) text->SetText(s);
}
void SetKey(const pw::Ref<pw::ui::Text>& t, const char* key) { Set(t, Vud::Get(key)); }
void Active(const pw::Ref<pw::ui::Text>& t, bool on) {
  if (pw::ui::Text* text = t.Get()) text->gameObject()->SetActive(on);
}
}  // namespace

void CupFinished::Start() {
  OverlayWindow::Start();
  SetupAudio();
}

// Runs from Start and again from each OpenWindow. _setupDone is set only once a manager was found,
// so a try made too early is repeated.
void CupFinished::SetupAudio() {
  if (_setupDone) return;
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
  _setupDone = _audio.Get() != nullptr;
}

bool CupFinished::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name != "CloseEvent") return false;
  CloseEvent();
  return true;
}

// i must not be negative, as only the upper bound is checked. The number is kept in _fans even
// when there is no picture to change.
void CupFinished::Fans(int i) {
  _fans = i;
  if (pw::ui::Image* img = fansImg.Get(); img && i < static_cast<int>(fansSprites.size()))
    img->SetSprite(fansSprites[static_cast<size_t>(i)]);
}

void CupFinished::OpenWindow(int type) {
  _type = type;
  _closing = false;
  if (!SetTexts(type)) {
    // No "open" trigger was fired, so no clip could end this showing; the hub has to be told here.
    Trace("refused", {{"code", type}});
    CloseEvent();
    return;
  }
  ResetTrigger("close");
  SetTrigger("open");
  SetupAudio();
  Sound(SoundType::CupFinished);
  Trace("shown", {{"code", type}});
}

// The window is reused, so the picture and the position texts are reset before the code is
// examined. Achievement steps are counted on each call, so call it once per finish.
bool CupFinished::SetTexts(int gameType) {
  Fans(0);
  MainMenu* hub = mainMenu.Get();
  auto step = [hub](int id) {
    if (hub) hub->AchievementUpdate(id, true);
  };
  // The affix ("th", ...) some languages put after a position; a point joins them when there is one.
  auto numbered = [this](int p) {
    const std::string suffix = Vud::Get("season_finish_affix", "");
    Active(affix, true);
    Set(affix, suffix);
    Set(position, suffix.empty() ? std::to_string(p) : std::to_string(p) + ".");
  };
  // Replaces the "endgame_nexttime" text set earlier; a win shows no number, so both position
  // texts go.
  auto won = [this](const char* finalKey) {
    SetKey(mainText, "endgame_congrats");
    SetKey(finalPos, finalKey);
    Active(position, false);
    Active(affix, false);
  };
  Active(position, true);
  Active(affix, true);
  switch (gameType) {
    case Core::TypeSeason: {
      if (!hub || !hub->GetSeasonProgress()) return false;
      SetKey(title, "season_complete");
      SetKey(mainText, "endgame_nexttime");
      const int p = hub->GetSeasonProgress()->GetPosition(Hashed(Core::SelectedSeasonTeamIDKey));
      if (p == 1) {
        won("season_won");
      } else {
        SetKey(finalPos, "season_finish_prefix");
        numbered(p);
      }
      step(Core::AchievementSeasonCompleteId);
      // Position 0: the club is not in the table; it finished nowhere.
      if (p >= 1 && p <= 5) step(Core::AchievementSeasonFinishTop5Id);
      // The ranges overlap: position 2 counts completion, top five and top three, position 4 only
      // the first two, position 0 completion alone.
      if (p >= 1 && p <= 3) step(Core::AchievementSeasonFinishTop3Id);
      return true;
    }
    case Core::TypeTournament: {
      SetKey(title, "tournament_complete");
      SetKey(mainText, "endgame_nexttime");
      const int t = Hashed(Core::SelectedTournamentTeamIDKey);
      if (!hub || !hub->GetTournamentProgress()) return false;
      TournamentProgress& progress = *hub->GetTournamentProgress();
      const int s = progress.GetStage(t, false);
      // A negative stage means there is no tie to look up; the achievements below are still
      // counted.
      TournamentProgressMatch* tie = s >= 0 ? progress.GetMatch(s, t, false) : nullptr;
      if (tie) {
        const bool final = s == GenericPlayoffProgress::FinalStage;
        if (!tie->WasPlayed()) {
          Active(affix, false);
          SetKey(finalPos, "season_finish_prefix");
          SetKey(position, "tournament_stage0");
        } else if (!final) {
          Active(affix, false);
          SetKey(finalPos, "season_finish_prefix");
          SetKey(position, s == 1 ? "tournament_stage1" : (s == 2 ? "tournament_stage2" : "tournament_stage0"));
        } else if (tie->WinnerID() == t) {
          won("tournament_won");
        } else {
          // A played final that the team did not win leaves it second.
          SetKey(finalPos, "season_finish_prefix");
          numbered(2);
        }
      }
      step(Core::AchievementTournamentCompleteId);
      // A missing key reads as 0 and therefore counts as no loss.
      if (pw::Prefs::Current().GetInt(Core::TournamentMatchLostKey, 0) == 0) step(Core::AchievementTournamentNoLossId);
      return true;
    }
    case Core::TypePratcise:
      SetKey(title, "career_complete");
      won("career_won");
      return true;
    case Core::TypeCopaQualify:
    case Core::TypeVuDQualify:
      Fans(1);
      SetKey(title, "copa_qualify_complete");
      won("copa_qualify_won");
      return true;
    case Core::TypeCopaPlayoff:
    case Core::TypeVuDPlayoff: {
      const bool zeri = gameType == Core::TypeCopaPlayoff;
      Fans(1);
      SetKey(title, "tournament_complete");
      won(zeri ? "copa_playoff_won" : "vud_playoff_won");
      const char* previousKey = zeri ? "copaPreviousTeam" : "vudPreviousTeam";
      const int team = hub ? (zeri ? hub->SelectedCopaTeamID() : hub->SelectedVuDTeamID()) : 0;
      pw::Prefs& prefs = pw::Prefs::Current();
      // Compare before the store below, or the teams would always match. With 7 stored, a win by 7
      // adds no step; a win by 9 does, and 9 is stored.
      if (prefs.GetInt(previousKey, 0) != team)
        step(zeri ? Core::AchievementCopaDifferentTeamId : Core::AchievementChampionsDifferentTeamId);
      prefs.SetInt(previousKey, team);
      return true;
    }
    default:
      return false;
  }
}

// _closing is cleared only by OpenWindow, so a second click during the closing clip does nothing.
void CupFinished::ContinueClicked() {
  if (_closing) return;
  _closing = true;
  if (AudioManager* a = _audio.Get()) a->Stop();
  Click();
  SetTrigger("close");
}

void CupFinished::CloseEvent() {
  Trace("ended", {{"code", _type}});
  if (MainMenu* m = mainMenu.Get()) m->CupFinishedEnd();
}

void CupFinished::SetColors(pw::Color c) {
  if (pw::ui::Text* t = mainText.Get()) t->SetColor(c);
  if (pw::ui::Text* t = position.Get()) t->SetColor(c);
}
