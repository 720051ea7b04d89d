#pragma once
// Builders of the match scene's screens at the 1280x720 reference: the result window, the goal
// banner, the wipe, the tap prompts and the score bar's shoot-out rows. Each builds its own
// canvas (sorting order given) and returns the component; the windows start hidden.
#include <string>

namespace pw::ui {
class Canvas;
}
class GameResultWindow;
class FieldCanvas;
class GameScore;
class GoalScorerCopa;
class PauseWindow;
class PenaltyAttempts;
class TransitionScreen;

namespace MatchUi {
// Sorting orders above the top bar (10, 11) and the controls.
constexpr int ResultWindowOrder = 40;
constexpr int GoalBannerOrder = 30;
constexpr int TapPromptOrder = 25;
constexpr int TransitionOrder = 60;
// The pause strip sits over the statistics window's shade; the board under the top bar.
constexpr int PauseWindowOrder = 41;
constexpr int FieldCanvasOrder = 8;
constexpr int PenaltyIconCount = 5;

GameResultWindow* BuildResultWindow(int sortingOrder = ResultWindowOrder);
GoalScorerCopa* BuildGoalBanner(int sortingOrder = GoalBannerOrder);
TransitionScreen* BuildTransitionScreen(int sortingOrder = TransitionOrder);
// The pause screen's strip along the top edge: both badges and the sound switch.
PauseWindow* BuildPauseWindow(int sortingOrder = PauseWindowOrder);
// The board over the pitch before a kick-off: logos and goals of the side on each half.
FieldCanvas* BuildFieldCanvas(int sortingOrder = FieldCanvasOrder);
// A pulsing prompt near the bottom: "game_tap_to_play" (kick-off) or "game_tap_to_continue"
// (trophy celebration), `bottom` units above the bottom edge. The canvas starts disabled.
constexpr float TapPromptBottom = 150.0f;
// The celebration's prompt sits low, under the carrier's lifted cup.
constexpr float ContinuePromptBottom = 56.0f;
pw::ui::Canvas* BuildTapPrompt(const std::string& name, const std::string& textKey, int sortingOrder = TapPromptOrder,
                               float bottom = TapPromptBottom);
// Puts a row of attempt icons under each badge of the score bar and hands them to it (the top
// bar's builder does; a bar that has its rows keeps them).
void AddPenaltyRows(GameScore* score);
}  // namespace MatchUi
