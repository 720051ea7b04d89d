#pragma once

// Where the bubble's tail points from: the first word is the side of the body the tail sits on
// for 0 to 3 (Left/Right, with the body above or below the point), 4 to 6 have no tail offset,
// 7 to 10 have the tail on the top or bottom edge.
enum class PratciseBubbleDirection {
  LeftBottom = 0,
  RightBottom = 1,
  LeftTop = 2,
  RightTop = 3,
  Center = 4,
  CenterTop = 5,
  CenterBottom = 6,
  BottomLeft = 7,
  TopLeft = 8,
  BottomRight = 9,
  TopRight = 10,
};

const char* PratciseBubbleDirectionName(PratciseBubbleDirection d);
