#pragma once
// The six cards of the career strip, one class a mode.
#include <chrono>
#include <memory>

#include "game/ui/modes/CareerMode.h"

class CareerProgress;
class CopaProgress;
class DailyChallengeProgress;
class SeasonProgress;
class SeasonSchedule;
class TournamentProgress;
class VuDProgress;

// Card 0, the Basics career: completed/total, or "completed" once its last trophy is claimed.
class BasicsCareerMode : public CareerMode {
 public:
  static constexpr const char* numberFormat = "<color=#AAAAAA>{0}/</color><b>{1}</b>";
  void Setup() override;
  void BottomTextState(bool completed);
  void BottomTextEvent() override { BottomTextState(true); }
  void Show() override;
  void Update() override;
  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;
  void OnLanguageChanged() override;
  bool ShineEffect() const { return shineEffect; }

 private:
  bool _lastTrophyClaimed = false;
  bool shineEffect = false;
  float shineTimer = 10.0f;
};

// What the daily-challenge, VuD, Zeri, tournament and season cards share: they open only once
// unlocked, shine while the mode waits for a first step, and refresh their mark and state line
// when shown, after the unlock animation and on a language change.
class ModeCard : public CareerMode {
 public:
  virtual void UpdateNotify() = 0;
  virtual void UpdateBottomText() = 0;
  void Show() override;
  void Update() override;
  void OnPointerClick(pw::ui::PointerEventData& e) override;
  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;
  void OnLanguageChanged() override;
  bool Interactable() const { return interactable; }

 protected:
  // Unlocked once the career's last trophy is claimed and the card's unlock is no longer pending;
  // it shines while no team is chosen.
  void SetupUnlockable(const char* flag, GameModeType mode, int team);
  float shineTimer = 10.0f;
  bool shineEffect = false;
  bool interactable = false;
};

// Card 1: the cycle countdown, the unlock hint while locked.
class DailyChallengeCareerMode : public ModeCard {
 public:
  static constexpr const char* OutOfTime = "00:00:00";
  void Setup() override;
  void UpdateNotify(bool careerCompleted);
  void UpdateNotify() override;
  bool CycleEnded();
  void UpdateBottomText() override;
  void UpdateTimerText();
  void Show() override;
  void Update() override;
  float UpdateTimer() const { return updateTimer; }

 private:
  bool Named() const;
  std::shared_ptr<DailyChallengeProgress> _progress;
  float updateTimer = 0.0f;
};

// Cards 2 and 3, VuD and Zeri: the stage of the cup, hidden until a team is chosen.
template <class P>
class CupCareerMode : public ModeCard {
 public:
  void Setup() override;
  void UpdateNotify() override;
  void UpdateBottomText() override;

 protected:
  std::shared_ptr<P> _progress;
};
class VuDCareerMode : public CupCareerMode<VuDProgress> {};
class CopaCareerMode : public CupCareerMode<CopaProgress> {};

// Cards 4 and 5, tournament and season: the running competition's stage or matchday.
template <class P>
class CompetitionCareerMode : public ModeCard {
 public:
  void Setup() override;
  void UpdateNotify() override;
  void UpdateBottomText() override;

 protected:
  std::shared_ptr<P> _progress;
};
class TournamentCareerMode : public CompetitionCareerMode<TournamentProgress> {};
class SeasonCareerMode : public CompetitionCareerMode<SeasonProgress> {};
