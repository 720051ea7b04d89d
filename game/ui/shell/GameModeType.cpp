/*
 * Maps a mode type to its fixed trace name; Unknown and values outside the enum give "unknown".
 */
#include "game/ui/shell/GameModeType.h"

const char* GameModeTypeName(GameModeType type) {
  switch (type) {
    case GameModeType::Career_Basics: return "career_basics";
    case GameModeType::DailyChallenges: return "daily_challenges";
    case GameModeType::Zeri: return "zeri";
    case GameModeType::VUD: return "vud";
    case GameModeType::Debug: return "debug";
    case GameModeType::Season: return "season";
    case GameModeType::Tournament: return "tournament";
    case GameModeType::QuickMatch: return "quick_match";
    // With no default label, compilers that check enum switches can flag a missing type.
    case GameModeType::Unknown: break;
  }
  return "unknown";
}
