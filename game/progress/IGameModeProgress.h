#pragma once
// Base of the progress a mode screen, the practice scene or the match keeps for the current mode.
// Not abstract: a scene without a mode holds a plain one that saves and loads nothing.
class IGameModeProgress {
 public:
  virtual ~IGameModeProgress() = default;
  // False when the save file could not be written.
  virtual bool SaveProgress() { return true; }
  virtual bool LoadProgress(bool /*force*/) { return false; }
};
