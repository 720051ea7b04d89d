#pragma once
// The score bar: both teams' badges, "home-away", and in a shoot-out the two rows of attempts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TeamDefinition;
namespace pw::ui {
class Text;
}
namespace teamui {
class Team;
}

// A shoot-out row of attempt icons as the score bar uses it.
class IPenaltyAttemptsRow {
 public:
  virtual ~IPenaltyAttemptsRow() = default;
  virtual int AttemptCount() const = 0;
  virtual bool IsFull() const = 0;
  // Colours the next icon as scored or missed and counts the attempt (also past the last icon).
  virtual void AddAttempt(bool success) = 0;
  virtual void ClearAttempts() = 0;
  virtual void ShowRow(bool show) = 0;
};

class GameScore : public pw::Component {
 public:
  static constexpr const char* ScoreValueFormat = "{0}-{1}";

  void Awake() override;

  int HomeScore() const { return homeScore; }
  int AwayScore() const { return awayScore; }
  void IncHomeScore(bool updateValue);
  void IncAwayScore(bool updateValue);
  void ResetScore() { SetScore(0, 0); }
  void SetScore(int home, int away);
  void SetHomeTeam(const TeamDefinition& def);
  void SetAwayTeam(const TeamDefinition& def);
  void SetPenaltyMode(bool p);

  IPenaltyAttemptsRow* HomePenalties() const { return homePenaltyAttempts; }
  IPenaltyAttemptsRow* AwayPenalties() const { return awayPenaltyAttempts; }
  void ClearPenaltyAttempts();
  bool BothHadPenaltyAttempt() const;
  bool IsMaxPenaltyAttempts() const;

  pw::Ref<teamui::Team> homeTeam;
  pw::Ref<teamui::Team> awayTeam;
  pw::Ref<pw::ui::Text> scoreValue;
  // Set by the shoot-out rows' owner; absent rows leave the bar without them.
  IPenaltyAttemptsRow* homePenaltyAttempts = nullptr;
  IPenaltyAttemptsRow* awayPenaltyAttempts = nullptr;

 private:
  void Redraw();
  void SetTeam(teamui::Team* badge, const TeamDefinition& def);

  int homeScore = 0;
  int awayScore = 0;
};
