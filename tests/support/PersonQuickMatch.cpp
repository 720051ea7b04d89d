#include "support/PersonQuickMatch.h"

#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/scenes/GameApp.h"

namespace pwtest {

bool StartPersonQuickMatch(TestEngine& te, std::string& error, const std::string& players,
                           const std::string& keepers) {
  GameOptions opt;
  opt.headless = true;
  opt.quickMatch = true;
  opt.teams = "103:127";
  opt.length = 1;
  opt.profile = "career-complete";
  opt.playerGeneration = players;
  opt.keeperGeneration = keepers;
  opt.dataDir = te.dataDir().string();
  if (!PrepareEngine(te.engine(), opt, error)) return false;
  if (!DevProfiles::Seed(opt.profile, opt.dataDir, error)) return false;
  if (!ApplyMatchOptions(opt, error)) return false;
  pw::SceneManager::LoadScene(Core::SceneMain);
  te.Frames(2);
  return true;
}

}  // namespace pwtest
