#pragma once
// The match's top bar: the clock on the left, the score bar with both badges in the middle and a
// row of shoot-out attempts under each badge (shown in a shoot-out in place of the names).
namespace pw::ui {
class Canvas;
}
class GameTime;
class GameScore;

struct MatchTopBar {
  pw::ui::Canvas* canvas = nullptr;
  GameTime* time = nullptr;
  GameScore* score = nullptr;
};

// Builds the bar on a canvas of its own; the clock has its own canvas, so hiding it keeps the score.
MatchTopBar BuildMatchTopBar(int sortingOrder = 10);
