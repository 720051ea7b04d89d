// Leaving the menu for a match or a practice level, and the daily-challenge cycle deadline.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "game/core/GameData.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/services/AdWait.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioMusic.h"
#include "game/ui/shell/MainMenu.h"

void MainMenu::PlayClicked() {
  ResetContext();
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(false);
  if (_audio) _audio->PlayRandomSoundOfType(SoundType::PlayClick);
  StartRoutine(LoadScene(Core::SceneMain, false));
}

void MainMenu::PlayPratciseClicked(bool isPratciseMatch) {
  ResetContext();
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(false);
  StartRoutine(LoadScene(isPratciseMatch ? Core::SceneMain : Core::ScenePratcise, true));
}

pw::Routine MainMenu::WaitForAd(bool rewarded) { co_await AdWait::Run(rewarded); }

pw::Routine MainMenu::LoadScene(int scene, bool praktis) {
  pw::Trace::Write("menu_play", {{"scene", scene}, {"practice", praktis}});
  if (LoadingAnimBase* a = loadingAnim.Get()) {
    a->Show();
    a->ResetLoading();
  }
  if (!praktis) co_await WaitForAd(false);
  GameData::ApplyChanges();
  if (AudioMusic* music = bgMusic.Get()) music->FadeOut();
  auto op = pw::SceneManager::LoadSceneAsync(scene, pw::LoadSceneMode::Single);
  if (!op) co_return;
  op->allowSceneActivation = false;
  // Held until the last click sound and the music fade are over, so the menu leaves in silence.
  while (!op->isDone()) {
    if (LoadingAnimBase* a = loadingAnim.Get()) a->UpdateLoading(pw::Time::unscaledDeltaTime());
    const bool soundBusy = _audio && _audio->IsPlaying();
    const bool musicBusy = bgMusic && bgMusic->IsFading();
    if (op->progress() >= 0.9f && !soundBusy && !musicBusy) op->allowSceneActivation = true;
    co_await pw::NextFrame();
  }
}

void MainMenu::CheckDailyChallengeCycleTime() {
  if (!_dailyChallengeProgress || !_dailyChallengeProgress->Save()) return;
  int64_t ticksLeft = 0;
  if (!_dailyChallengeProgress->Save()->ValidTimeSpan(ticksLeft)) _dailyChallengeProgress->SaveTimeout();
  // Whole seconds past the deadline; more than a day of them breaks the run of daily plays.
  const int64_t secondsPast = -ticksLeft / GameClock::TicksPerSecond;
  pw::Prefs& prefs = pw::Prefs::Current();
  if (ticksLeft <= 0 && secondsPast > 86400 && prefs.GetInt("dailyChallengeConsecutivePlaysResetCheck", 0) == 1) {
    AchievementStageReset(Core::AchievementGeneralDailyChallengeConsecutiveId, true);
    prefs.SetInt("dailyChallengeConsecutivePlaysResetCheck", 0);
    FlushPrefs();
  }
}
