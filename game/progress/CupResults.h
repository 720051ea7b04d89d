#pragma once
// What a cup holder's caller sequences report back to the scene or tool that ran them.

// A practice level of the qualifying path.
enum class CupPracticeResult {
  Ignored,    // no open node for the level: nothing changed, nothing saved
  Unchanged,  // a replay that did not beat the stored stars: nothing saved
  Recorded,   // stars or completion stored and saved
  Qualified,  // ... and the qualification was reached with it
  NotSaved,   // a change the file could not keep: nothing is reported as kept
};

// A match of a match slot.
struct CupMatchResult {
  bool recorded = false;         // an open match slot took the result
  bool won = false;              // the user won the match itself
  bool firstCompletion = false;  // the slot was completed by this match
  bool lost = false;             // the slot is still not completed (replayed next time)
  bool trophy = false;           // the cup's final was won
};
