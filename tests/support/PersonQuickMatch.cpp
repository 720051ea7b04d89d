/*
 * Drives a quick match by fed key events on a test engine. StartPersonQuickMatch has to succeed
 * first, since TapKickOff gives up at once when no Game exists, and its taps go through PressFor.
 */
#include "support/PersonQuickMatch.h"

#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/Game.h"
#include "game/scenes/GameApp.h"

namespace pwtest {

bool StartPersonQuickMatch(TestEngine& te, std::string& error, const std::string& players,
                           const std::string& keepers, const std::string& special) {
  GameOptions opt;
  opt.headless = true;
  opt.quickMatch = true;
  opt.teams = "103:127";
  opt.length = 1;
  opt.profile = "career-complete";
  opt.playerGeneration = players;
  opt.keeperGeneration = keepers;
  opt.special = special;
  opt.dataDir = te.dataDir().string();
  if (!PrepareEngine(te.engine(), opt, error)) return false;
  if (!DevProfiles::Seed(opt.profile, opt.dataDir, error)) return false;
  if (!ApplyMatchOptions(opt, error)) return false;
  pw::SceneManager::LoadScene(Core::SceneMain);
  te.Frames(2);
  return true;
}

void PressFor(TestEngine& te, const std::string& key, int frames) {
  te->input().FeedKeyDown(key);
  te.Frames(frames);
  te->input().FeedKeyUp(key);
}

bool TapKickOff(TestEngine& te, int lateFrames) {
  constexpr int Fps = 60;
  // The bound counts passes, not frames: a pass that taps runs lateFrames + 6 + 1 frames, so 17
  // for a lateFrames of 10.
  for (int i = 0; i < 40 * Fps; ++i) {
    Game* g = Game::Instance();
    if (!g) return false;
    if (g->IsPlaying() && !g->LockedByKickoff()) return true;
    if (g->AwaitsTap()) {
      te.Frames(lateFrames);
      PressFor(te, "Space", 6);
    }
    // The first frame with Space up again after a tap; without a tap, this alone moves the match
    // on.
    te.Frames(1);
  }
  return false;
}

}  // namespace pwtest
