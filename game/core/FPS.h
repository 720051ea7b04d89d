#pragma once
// Where the team AI reports how long its turns take while frame-time measuring is on; the
// frame-time overlay reads and resets the totals.
class FPS {
 public:
  static void AddAITimer(double ms) {
    aiTotalMs += ms;
    ++aiTurns;
  }
  static double AITotalMS() { return aiTotalMs; }
  static int AITurns() { return aiTurns; }
  static void ResetAITimer() {
    aiTotalMs = 0.0;
    aiTurns = 0;
  }

 private:
  static inline double aiTotalMs = 0.0;
  static inline int aiTurns = 0;
};
