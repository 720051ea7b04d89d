/*
 * Decides for the career cards whether each is open, what its bottom line says, when its badge
 * shines and when its attention mark shows. Setup reads the unlock flag and the progress held by
 * the hub, and the later refreshes work from the members it left, so it comes first. The unlock
 * clip runs Setup again through UnlockEvent, then UnlockEndEvent starts the shine and frees the
 * strip's input. The cup and competition templates take their flag, mode and team lookup from
 * traits.
 */
#include "game/ui/modes/CareerModeKinds.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AchievementDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "game/core/StringFormat.h"
#include "game/match/Effects.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include "game/progress/GenericPlayoffProgress.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/core/Utils.h"
#include "game/services/Vud.h"
#include "game/ui/modes/ModesUI.h"
#include "game/ui/shell/MainMenu.h"

namespace {
int Flag(const char* key, int def = 0) { return pw::Prefs::Current().GetInt(key, def); }
void SetText(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (pw::ui::Text* text = t.Get()) text->SetText(s);
}
void ShowLine(const pw::Ref<pw::ui::Image>& gradient, const pw::Ref<pw::ui::Text>& text, bool on) {
  if (pw::ui::Image* g = gradient.Get()) g->gameObject()->SetActive(on);
  if (pw::ui::Text* t = text.Get()) t->gameObject()->SetActive(on);
}
// False without a hub or career progress, so a true result also tells the caller that hub is not
// null.
bool CareerDone(MainMenu* hub) {
  auto career = hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics) : nullptr;
  return career && career->LastTrophyIsClaimed();
}
}  // namespace

// --- career

void BasicsCareerMode::Setup() {
  // 1 means the unlock is still pending. With nothing stored this card reads 1 and is closed,
  // while the flags of the other cards fall back to 0 and leave the decision to the career's last
  // trophy.
  const int a = Flag("unlockBasics", 1);
  MainMenu* hub = mainMenu.Get();
  if (!modeWindow && hub) modeWindow = pw::Ref<GameMode>(hub->GetBaseModeByType(GameModeType::Career_Basics));
  SetState(a != 1);
  if (!bottomText) return;
  shineEffect = false;
  auto progress = hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics) : nullptr;
  if (a != 1 && progress) {
    int total = 0, completed = 0;
    progress->GetStats(total, completed);
    _lastTrophyClaimed = progress->LastTrophyIsClaimed();
    if (_lastTrophyClaimed) {
      SetText(bottomText, Vud::Get("label_completed"));
      SetBadge(false, false);
    } else {
      // With 3 of 20 done this prints a grey 3/ and a bold 20. The badge is wanted only while
      // nothing is completed.
      SetText(bottomText, StringFormat(numberFormat, completed, total));
      shineEffect = completed == 0;
      SetBadge(shineEffect, false);
      shineTimer = pw::Random::Float(5, 7);
    }
    ShowNotify(progress->IsNodeOfTypeOpen(CareerNodeType::Reward, -1, true) ||
               progress->IsNodeOfTypeOpen(CareerNodeType::Special, -1, false));
  } else {
    SetText(bottomText, "");
    SetBadge(false, false);
    ShowNotify(false);
  }
}

// Rewrites the line during the text clip, which passes true through BottomTextEvent. The completed
// text needs both that argument and equal counts, so 19 of 20 still prints as numbers.
void BasicsCareerMode::BottomTextState(bool completed) {
  if (!bottomText) return;
  shineEffect = false;
  MainMenu* hub = mainMenu.Get();
  auto progress = hub ? hub->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics) : nullptr;
  _lastTrophyClaimed = completed;
  if (!progress) {
    SetText(bottomText, "");
    return;
  }
  int total = 0, done = 0;
  progress->GetStats(total, done);
  SetText(bottomText, done == total && completed ? Vud::Get("label_completed") : StringFormat(numberFormat, done, total));
}

void BasicsCareerMode::Show() {
  CareerMode::Show();
  if (Flag("unlockBasics", 1) == 0 && shineEffect) {
    shineTimer = pw::Random::Float(3, 6);
    SetBadge(true, true);
  } else {
    shineEffect = false;
  }
}

void BasicsCareerMode::Update() {
  PressFeedback();
  ShineCountdown(shineTimer, shineEffect, 4, 6);
}

// Comes at the end of the unlock clip, after UnlockEvent has run Setup. It asks for a shine in
// half a second whatever Setup chose, makes a visible badge pulse without showing a hidden one,
// and lifts the strip's input block.
void BasicsCareerMode::UnlockEndEvent() {
  shineTimer = 0.5f;
  shineEffect = true;
  SetBadge(serpa && serpa->activeSelf(), true);
  if (ModesUI* p = parent.Get()) p->SetBlockInput(false);
}

void BasicsCareerMode::OnLanguageChanged() {
  if (_lastTrophyClaimed) SetText(bottomText, Vud::Get("label_completed"));
  UpdateNewLabel();
}

// --- the cards that open once unlocked

void ModeCard::SetupUnlockable(const char* flag, GameModeType mode, int team) {
  // Starts from locked and opens when two conditions hold: with the flag at 0 but the last trophy
  // unclaimed the card stays locked, and so it does with the trophy claimed and the flag still 1.
  interactable = false;
  MainMenu* hub = mainMenu.Get();
  if (!modeWindow && hub) modeWindow = pw::Ref<GameMode>(hub->GetBaseModeByType(mode));
  shineEffect = false;
  if (Flag(flag) != 1 && CareerDone(hub)) {
    shineEffect = team == 0;
    SetBadge(shineEffect, false);
    // Must be set before UpdateNotify and UpdateBottomText, since their overrides read it to tell
    // an open card from a locked one.
    interactable = true;
    UpdateNotify();
  } else {
    SetBadge(false, false);
    ShowLine(bottomGradient, bottomText, true);
    ShowNotify(false);
  }
  UpdateBottomText();
  SetState(interactable);
}

void ModeCard::Show() {
  CareerMode::Show();
  UpdateNotify();
  UpdateBottomText();
  UpdateHeaderHeight();
  if (shineEffect) {
    shineTimer = pw::Random::Float(4, 6);
    SetBadge(true, true);
  }
}

void ModeCard::Update() {
  PressFeedback();
  ShineCountdown(shineTimer, shineEffect, 3, 6);
}

void ModeCard::OnPointerClick(pw::ui::PointerEventData& e) {
  // An open card takes the base class's path into the mode. A locked one just shakes, and not
  // while the strip blocks input.
  if (interactable) CareerMode::OnPointerClick(e);
  else if (ModesUI* p = parent.Get(); p && !p->BlockInput()) LockedAnimation();
}

void ModeCard::UnlockEndEvent() {
  shineTimer = 0.5f;
  shineEffect = true;
  SetBadge(serpa && serpa->activeSelf(), true);
  if (ModesUI* p = parent.Get()) p->SetBlockInput(false);
  UpdateNotify();
}

void ModeCard::OnLanguageChanged() {
  UpdateBottomText();
  UpdateNewLabel();
}

// --- daily challenges

bool DailyChallengeCareerMode::Named() const { return _progress && _progress->Save() && _progress->HasName(); }

void DailyChallengeCareerMode::Setup() {
  const int a = Flag("unlockDailyChallenges");
  interactable = false;
  MainMenu* hub = mainMenu.Get();
  if (!modeWindow && hub) modeWindow = pw::Ref<GameMode>(hub->GetBaseModeByType(GameModeType::DailyChallenges));
  _progress.reset();
  shineEffect = false;
  if (a != 1 && CareerDone(hub)) {
    interactable = true;
    _progress = hub->GetGameModeProgress<DailyChallengeProgress>(GameModeType::DailyChallenges);
    const bool named = Named();
    // Unlike the cards with a team, this one shines while the cycle is unfinished or no name is
    // set. The line stays hidden until there is a name, because UpdateTimerText writes nothing
    // before that.
    shineEffect = !_progress || !_progress->CycleIsComplete() || !named;
    SetBadge(shineEffect, false);
    ShowLine(bottomGradient, bottomText, named);
    UpdateNotify(true);
  } else {
    SetBadge(false, false);
    ShowLine(bottomGradient, bottomText, true);
    ShowNotify(false);
    UpdateBottomText();
  }
  SetState(interactable);
}

// Takes the career result from the caller, so Setup, which already knows it, avoids a second
// lookup. An open card without a name shows the mark; a named one waits for the cycle to run out.
void DailyChallengeCareerMode::UpdateNotify(bool careerCompleted) {
  if (!careerCompleted) {
    ShowNotify(false);
    return;
  }
  ShowNotify(Named() ? CycleEnded() : true);
}

void DailyChallengeCareerMode::UpdateNotify() { UpdateNotify(CareerDone(mainMenu.Get())); }

bool DailyChallengeCareerMode::CycleEnded() {
  if (!Named()) return false;
  // Starts at 0, so when ValidTimeSpan fails and leaves it untouched, the cycle counts as ended.
  int64_t ticks = 0;
  if (!_progress->Save()->ValidTimeSpan(ticks)) _progress->SaveTimeout();
  return ticks <= 0;
}

void DailyChallengeCareerMode::UpdateBottomText() {
  // The text of an open card belongs to UpdateTimerText, so the refreshes shared with ModeCard
  // leave it alone here.
  if (!interactable) SetText(bottomText, UnlockHint());
}

void DailyChallengeCareerMode::UpdateTimerText() {
  // Leaving early keeps updateTimer as it is, so once it has reached 1 Update asks again in each
  // frame until the card can show the time.
  if (!interactable || ParentHidden() || !Named()) return;
  int64_t ticks = 0;
  if (!_progress->Save()->ValidTimeSpan(ticks)) _progress->SaveTimeout();
  const std::string format = Vud::Get("challenge_cycle_timeout");
  if (ticks > 0) {
    const int64_t ms = ticks / (GameClock::TicksPerSecond / 1000);
    updateTimer = static_cast<float>(ms % 1000);
    const int64_t s = ms / 1000;
    char clock[32];
    // Hours are not wrapped at 24: 93784 seconds print as 26:03:04.
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    SetText(bottomText, StringFormat(format, Utils::WhiteBold(std::string(clock))));
  } else {
    updateTimer = 0;
    SetText(bottomText, StringFormat(format, Utils::WhiteBold(std::string(OutOfTime))));
    UpdateNotify();
  }
}

void DailyChallengeCareerMode::Show() {
  CareerMode::Show();
  UpdateTimerText();
  UpdateNotify();
  UpdateHeaderHeight();
  if (Flag("unlockDailyChallenges") == 0 && shineEffect) {
    shineTimer = pw::Random::Float(4, 6);
    SetBadge(true, true);
  } else {
    shineEffect = false;
  }
}

void DailyChallengeCareerMode::Update() {
  PressFeedback();
  updateTimer += pw::Time::unscaledDeltaTime();
  if (updateTimer >= 1) UpdateTimerText();
  ShineCountdown(shineTimer, shineEffect, 3, 6);
}

// --- VuD and Zeri

namespace {
template <class P>
struct CupTraits;
template <>
struct CupTraits<VuDProgress> {
  static constexpr const char* Flag = Core::UnlockVuDKey;
  static constexpr GameModeType Mode = GameModeType::VUD;
  static constexpr AchievementCategoryType Category = AchievementCategoryType::Champions;
  static int Team(MainMenu* m) { return m ? m->SelectedVuDTeamID() : 0; }
};
template <>
struct CupTraits<CopaProgress> {
  static constexpr const char* Flag = Core::UnlockCopaKey;
  static constexpr GameModeType Mode = GameModeType::Zeri;
  static constexpr AchievementCategoryType Category = AchievementCategoryType::Zeri;
  static int Team(MainMenu* m) { return m ? m->SelectedCopaTeamID() : 0; }
};
}  // namespace

template <class P>
void CupCareerMode<P>::Setup() {
  using T = CupTraits<P>;
  MainMenu* hub = mainMenu.Get();
  // Must come before SetupUnlockable, which calls UpdateNotify and UpdateBottomText, and both read
  // _progress.
  _progress = hub ? hub->template GetGameModeProgress<P>(T::Mode) : nullptr;
  SetupUnlockable(T::Flag, T::Mode, T::Team(hub));
}

template <class P>
void CupCareerMode<P>::UpdateNotify() {
  using T = CupTraits<P>;
  MainMenu* hub = mainMenu.Get();
  bool on = false;
  if (_progress && interactable) {
    // The mark calls for a missing save, a team still to choose or a trophy to claim. Once the
    // trophy is claimed it stays on until the achievements of this cup's category are complete.
    on = !_progress->Save() || T::Team(hub) == 0 || _progress->TrophyIsOpenNotClaimed();
    if (!on && _progress->TrophyIsClaimed() && hub) on = !hub->AchievementsInCategoryComplete(T::Category);
  }
  ShowNotify(on);
}

template <class P>
void CupCareerMode<P>::UpdateBottomText() {
  if (!interactable) {
    ShowLine(bottomGradient, bottomText, true);
    SetText(bottomText, UnlockHint());
    return;
  }
  if (!_progress) return;
  if (CupTraits<P>::Team(mainMenu.Get()) < 1) {
    ShowLine(bottomGradient, bottomText, false);
    return;
  }
  ShowLine(bottomGradient, bottomText, true);
  // A finished playoff wins over qualification: a qualified team with its playoff unfinished gets
  // the tournament text, and one not yet qualified the qualifying text.
  const char* key = _progress->PlayoffStageIsDone() ? "label_completed"
                                                    : (_progress->IsQualified() ? "copa_stage_tournament" : "copa_stage_qualify");
  SetText(bottomText, Vud::Get(key));
}

// The member bodies live in this source file, so other files can link against the template only
// for the types instantiated here.
template class CupCareerMode<VuDProgress>;
template class CupCareerMode<CopaProgress>;

// --- tournament and season

namespace {
// Line returns true when the card should show out, or false to have the line hidden. The caller
// passes the current text in, so returning true without writing keeps it.
template <class P>
struct CompetitionTraits;
template <>
struct CompetitionTraits<SeasonProgress> {
  static constexpr const char* Flag = "unlockSeason";
  static constexpr GameModeType Mode = GameModeType::Season;
  static std::shared_ptr<SeasonProgress> Progress(MainMenu* m) { return m ? m->GetSeasonProgress() : nullptr; }
  static int Team(MainMenu* m) { return m ? m->SelectedSeasonTeamID() : 0; }
  // The first word of "Matchday 1" and the matchday; "completed" after the last fixture.
  static bool Line(MainMenu* m, SeasonProgress& p, std::string& out) {
    std::shared_ptr<SeasonSchedule> schedule = m ? m->GetSeasonSchedule() : nullptr;
    if (!schedule) return false;
    if (!schedule->LoadGames()) return true;  // the line stays as it was
    if (schedule->SeasonEnded()) {
      out = Vud::Get("label_completed");
    } else {
      const std::string word = Vud::Get("career_match_1");
      // The number is replaced, not appended: in week 7, Matchday 1 becomes Matchday 7. A
      // translation without a space is kept whole, as find then returns npos.
      out = word.substr(0, word.find(' ')) + " " + std::to_string(p.GetWeek(Team(m)));
    }
    return true;
  }
};
template <>
struct CompetitionTraits<TournamentProgress> {
  static constexpr const char* Flag = "unlockTournament";
  static constexpr GameModeType Mode = GameModeType::Tournament;
  static std::shared_ptr<TournamentProgress> Progress(MainMenu* m) { return m ? m->GetTournamentProgress() : nullptr; }
  static int Team(MainMenu* m) { return m ? m->SelectedTournamentTeamID() : 0; }
  static bool Line(MainMenu* m, TournamentProgress& p, std::string& out) {
    static const char* const stages[] = {"tournament_stage0", "tournament_stage1", "tournament_stage2", "tournament_stage3"};
    // Stages 0 to 3 have texts of their own; 4, or a negative value, falls to the completed text.
    const int s = p.GetStage(Team(m), true);
    out = Vud::Get(s >= 0 && s <= 3 ? stages[s] : "label_completed");
    return true;
  }
};
}  // namespace

template <class P>
void CompetitionCareerMode<P>::Setup() {
  using T = CompetitionTraits<P>;
  _progress = T::Progress(mainMenu.Get());
  SetupUnlockable(T::Flag, T::Mode, T::Team(mainMenu.Get()));
}

template <class P>
void CompetitionCareerMode<P>::UpdateNotify() {
  ShowNotify(interactable && CompetitionTraits<P>::Team(mainMenu.Get()) == 0);
}

template <class P>
void CompetitionCareerMode<P>::UpdateBottomText() {
  using T = CompetitionTraits<P>;
  if (!interactable) {
    ShowLine(bottomGradient, bottomText, true);
    SetText(bottomText, UnlockHint());
    return;
  }
  MainMenu* hub = mainMenu.Get();
  std::string line = bottomText ? bottomText->text() : std::string();
  if (!_progress || T::Team(hub) < 1 || !T::Line(hub, *_progress, line)) {
    ShowLine(bottomGradient, bottomText, false);
    return;
  }
  ShowLine(bottomGradient, bottomText, true);
  SetText(bottomText, line);
}

template class CompetitionCareerMode<SeasonProgress>;
template class CompetitionCareerMode<TournamentProgress>;
