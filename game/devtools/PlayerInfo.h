#pragma once
// What the harness knows about an ordered pair of footballers, refreshed every simulated frame.
class PlayerInfo {
 public:
  float distance = 0.0f;
};
