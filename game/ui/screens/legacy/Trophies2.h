#pragma once
// The older single trophy shelf: every trophy of the table in one row with a separator before
// each game type, sliding in on show, or all standing open with the first won, unseen one centred
// and its claim button.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace pw::ui
class CareerProgress;
class Trophy;
class TrophySeparator;

class Trophies2 : public MenuWindow, public ITrophyRoom {
 public:
  void Awake() override;
  void Setup(std::shared_ptr<CareerProgress> progress) override;
  void Show() override;
  void Hide() override;
  bool IsAnimating() const override;
  void BackClicked() override;
  void Clear() {}
  void SetScrollPos(float p);
  void ScrollTo(Trophy* t);
  void TrophyShowComplete(Trophy* completedTrophy);
  void SetupClaimButton(Trophy* t, pw::Vector3 position);
  pw::Routine OpenTrophies_Coroutine();

  const std::vector<pw::Ref<Trophy>>& Shelf() const { return trophies; }
  const std::vector<pw::Ref<TrophySeparator>>& Separators() const { return _separators; }
  bool CanAnimate() const { return _canAnimate; }
  Trophy* NextCompleteTrophy() const;

  pw::Ref<pw::ui::ScrollRect> scrollRect;
  pw::Ref<pw::ui::RectTransform> contents;
  // Templates: a claim button under the given parent, and a separator.
  std::function<pw::ui::Button*(pw::GameObject* parent)> claimButton;
  pw::Vector3 claimButtonPosition{0, -175, 0};
  std::function<TrophySeparator*(pw::GameObject* parent)> separator;
  float margin = 300, padding = 500, separatorPadding = 350, minWidth = 1820, startPosOffset = 1800;
  float animSpeed = 1, animDelay = 0.25f;
  bool useSeparators = true;

 private:
  std::vector<pw::Ref<Trophy>> trophies;
  std::vector<pw::Ref<TrophySeparator>> _separators;
  bool _canAnimate = true;
  pw::Ref<Trophy> _nextCompleteTrophy;
  bool _setupDone = false;
  std::shared_ptr<CareerProgress> _progress;
  pw::Vector3 _claimPosition{0, -175, 0};
  pw::RoutineId _opening;
};
