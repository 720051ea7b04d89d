/*
 * Decides whether a game may play by running the check its catalog entry holds and logging every
 * problem in one error.
 */
#include "game/minigames/challenge/TemplateGuard.h"

#include <string>

#include "engine/core/Log.h"
#include "game/minigames/MiniGameCatalog.h"

namespace TemplateGuard {

bool Usable(PratciseData& game, const char* name) {
  const MiniGameEntry* e = MiniGameCatalog::Find(name);
  // A name without an entry or check passes.
  if (!e || !e->check) return true;
  const std::vector<std::string> problems = e->check(&game);
  if (problems.empty()) return true;
  std::string msg = std::string(name) + " cannot be played, its template lacks:";
  for (const auto& p : problems) msg += " " + p + ";";
  pw::Log::Error(msg);
  return false;
}

}  // namespace TemplateGuard
