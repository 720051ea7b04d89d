#pragma once
// One side's row of shoot-out attempt icons on the score bar: cleared, scored or missed.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/GameScore.h"
#include "game/ui/base/GameWindow.h"

namespace pw::ui {
class Image;
}

class PenaltyAttempts : public GameWindow, public IPenaltyAttemptsRow {
 public:
  void AddAttempt(bool success) override;
  // An index outside the row changes nothing.
  void SetAttempt(int index, bool success);
  void ClearAttempts() override;
  int CurrentAttempt() const { return currentAttempt; }
  bool IsMaxAttempt() const { return currentAttempt == static_cast<int>(attemptIcons.size()); }

  // The score bar's view of the row.
  int AttemptCount() const override { return currentAttempt; }
  bool IsFull() const override { return IsMaxAttempt(); }
  void ShowRow(bool show) override;

  std::vector<pw::Ref<pw::ui::Image>> attemptIcons;
  pw::Color clearedColor = pw::Color(1, 1, 1, 0.35f);
  pw::Color successColor = pw::Color::FromBytes(60, 200, 90);
  pw::Color failColor = pw::Color::FromBytes(220, 50, 45);

 private:
  int currentAttempt = 0;
};
