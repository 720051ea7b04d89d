#pragma once
// The season screen (sub-scene 18): the league table in a compact and a detailed view, the user's
// nine fixtures, and the next match or, once every fixture is played, the final position. Built
// once per season by Setup; the hub clears and sets it up again after a result.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/shell/MenuContracts.h"

namespace pw::ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class ScrollWithGradients;
class SeasonScheduleRow;
class SeasonTableRow;

class SeasonMainTable : public GameMode, public ISeasonScreen, public IConfirmWindowClient, public IHelpWindowClient {
 public:
  SeasonMainTable() : GameMode(GameModeType::Season) {}

  // --- ISeasonScreen
  void Setup(int mojKlubId, std::shared_ptr<SeasonProgress> progress, std::shared_ptr<SeasonSchedule> schedule) override;
  void Clear() override;
  bool IsDetailView() const override;
  void ExpandTableCloseClicked() override;

  void Start() override;
  void SetupMode() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void UpdateTexts() override;
  void PlayClicked();
  void PlayMatch() override;
  void ExpandTableClicked();
  void StartNew();
  void ShowHelpWindow();
  void DialogCancel() override {}
  void DialogConfirm() override;
  void DialogHideCallback() override;
  void DialogHelpPopupHideCallback() override;

  // "Matchday 5": the first word of the matchday text and the round.
  static std::string MatchdayTitle(int round);

  // State, read by tests and the trace.
  bool SetupDone() const { return _setupDone; }
  const SeasonScheduleGame* NextMatch() const { return _nextMatch.get(); }
  int FinalPosition() const { return _finalPosition; }
  int MyRowIndex() const { return _myRow; }
  const std::vector<pw::Ref<SeasonTableRow>>& TableRows() const { return _rows; }
  const std::vector<pw::Ref<SeasonTableRow>>& DetailRows() const { return _detailRows; }
  const std::vector<pw::Ref<SeasonScheduleRow>>& FixtureRows() const { return _fixtures; }

  // Scene settings.
  pw::Ref<pw::ui::Canvas> mainTableCanvas, tableDetailCanvas;
  // Row templates with their heights.
  std::function<SeasonTableRow*(pw::Transform* parent)> tableRowPrefab, tableRowDetailPrefab;
  std::function<SeasonScheduleRow*(pw::Transform* parent)> scheduleRowPrefab;
  float tableRowHeight = 40.0f, tableRowDetailHeight = 40.0f, scheduleRowHeight = 40.0f;
  pw::Ref<pw::ui::RectTransform> tableRowContainer, tableDetailRowContainer, scheduleRowContainer;
  pw::Ref<ScrollWithGradients> tableScroll, tableDetailScroll, scheduleScroll;
  pw::Ref<pw::ui::Image> nextMatchHomeTeamLogo, nextMatchAwayTeamLogo;
  pw::Ref<pw::GameObject> goNextMatch, goComplete;
  pw::Ref<pw::ui::Image> completeLogo;
  pw::Ref<pw::ui::Text> finalPos, position, affix;
  pw::Ref<GameWindowChild> startNewButton;

 private:
  void UpdateFinalPosition();
  void FillGameInfo();
  void ClearContainer(pw::ui::RectTransform* c);

  bool _setupDone = false;
  std::shared_ptr<SeasonScheduleGame> _nextMatch;
  int _mojKlubId = 0;
  int _finalPosition = 0;
  int _myRow = 0;
  std::vector<pw::Ref<SeasonTableRow>> _rows, _detailRows;
  std::vector<pw::Ref<SeasonScheduleRow>> _fixtures;
};
