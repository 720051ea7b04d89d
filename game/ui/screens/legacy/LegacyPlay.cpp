/*
 * Finds the screen of the running competition, loading it through the hub when the caller has
 * none, and starts its next match as a coroutine.
 */
#include "game/ui/screens/legacy/LegacyPlay.h"

#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "game/ui/shell/MainMenu.h"

namespace LegacyPlay {

pw::Routine PlayNextMatch(int matchType, ITournamentScreen* tree, ISeasonScreen* table, const char* event) {
  if (matchType != 1 && matchType != 2) co_return;
  const GameModeType mode = matchType == 2 ? GameModeType::Tournament : GameModeType::Season;
  // Held as a Ref because the hub may go away while the load below is awaited; it is tested again
  // afterwards.
  pw::Ref<MainMenu> hub(MainMenu::Instance());
  const bool given = matchType == 2 ? tree != nullptr : table != nullptr;
  if (!given && hub) {
    pw::Routine load = hub->CheckGameModeLoad(mode, false);
    co_await load;
  }
  if (!given && hub) {
    if (matchType == 2) tree = hub->GetModeByType<ITournamentScreen>(mode);
    else table = hub->GetModeByType<ISeasonScreen>(mode);
  }
  // Written even when no screen was found; `screen` is then false.
  pw::Trace::Write(event, {{"type", matchType}, {"screen", matchType == 2 ? tree != nullptr : table != nullptr}});
  if (matchType == 2 && tree) tree->PlayMatch();
  else if (matchType == 1 && table) table->PlayMatch();
}

}  // namespace LegacyPlay
