// --practice TYPE:ID and --practice-minigame: the level a menu would start, written into
// GameInfo through its setters, and the developer harness in place of the row's mini-game.
// def:ID plays a practice definition through the first row naming it (career, daily, Zeri,
// VuD), else as a career level without a row (nothing saved).
#include <charconv>
#include <string>

#include "game/content/BaseCareerDefinition.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CopaDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/devtools/PracticeHarness.h"
#include "game/match/GameInfo.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/PratciseGame.h"
#include "game/scenes/GameApp.h"

namespace {
// The first row that plays definition `id`, with its game type; none when no row names it.
const BaseCareerDefinition* RowOfDefinition(int id, ::GameType& type) {
  // A career row counts only if FindRow, given that row's own id, returns the very same row. The
  // caller later starts the level by id through FindRow, so a row that its id does not lead back
  // to is passed over here, and the search moves on to the other databases.
  if (Database::Career())
    if (const BaseCareerDefinition* r = Database::Career()->GetCareerByPratcise(id);
        r && PratciseGame::FindRow(::GameType::Pratcise, r->Id()) == r) {
      type = ::GameType::Pratcise;
      return r;
    }
  // The array is in order of preference: when a daily challenge and a VuD row both name the
  // definition, the daily one wins. A database that is not loaded contributes a null entry, which
  // the loop skips. `type` is written only together with a returned row.
  const std::pair<::GameType, const BaseCareerDefinition*> rows[] = {
      {::GameType::DailyChallenge, Database::DailyChallenges() ? Database::DailyChallenges()->GetChallengeByPratcise(id) : nullptr},
      {::GameType::Zeri, Database::Zeri() ? Database::Zeri()->GetChallengeByPratcise(id) : nullptr},
      {::GameType::VuD, Database::VuD() ? Database::VuD()->GetChallengeByPratcise(id) : nullptr}};
  for (const auto& [t, r] : rows)
    if (r) {
      type = t;
      return r;
    }
  return nullptr;
}
}  // namespace

// Returns true when there is nothing to apply as well as when a level was set up. On false,
// `error` holds the message and GameInfo has not been touched, because the checks of each path
// come before its ResetGame.
bool ApplyPracticeOptions(const GameOptions& options, std::string& error) {
  if (!options.practiceMinigame.empty()) {
    if (options.practiceMinigame != PracticeHarness::Name) {
      error = "--practice-minigame: only \"harness\" stands in for a mini-game, not \"" + options.practiceMinigame + "\"";
      return false;
    }
  }
  if (options.practice.empty()) {
    // Without a level of its own the harness stands in for every practice the menu starts.
    if (options.practiceMinigame == PracticeHarness::Name) PracticeHarness::Install();
    return true;
  }
  const size_t colon = options.practice.find(':');
  // Without a colon the type becomes empty and `ok` is false, so the usage error below is
  // reported. "career:12" splits at 6 into "career" and 12.
  const std::string type = options.practice.substr(0, colon == std::string::npos ? 0 : colon);
  int id = 0;
  bool ok = colon != std::string::npos;
  if (ok) {
    std::string_view s = std::string_view(options.practice).substr(colon + 1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
    // The number must use up the whole rest of the text: "12x" stops early, "12 " too, an
    // overflowing value sets `ec`, and 0 or a negative id fails the last test.
    ok = !s.empty() && ec == std::errc() && end == s.data() + s.size() && id > 0;
  }
  ::GameType gameType = ::GameType::Unknown;
  if (type == "career") gameType = ::GameType::Pratcise;
  else if (type == "daily") gameType = ::GameType::DailyChallenge;
  else if (type == "zeri") gameType = ::GameType::Zeri;
  else if (type == "vud") gameType = ::GameType::VuD;
  const bool byDefinition = type == "def";
  if (!ok || (gameType == ::GameType::Unknown && !byDefinition)) {
    error = "--practice wants TYPE:ID with TYPE career, daily, zeri, vud (a row id) or def (a practice id), not \"" +
            options.practice + "\"";
    return false;
  }
  if (byDefinition) {
    const PratciseDefinition* def = Database::Pratcises() ? Database::Pratcises()->GetPratciseById(id) : nullptr;
    if (!def) {
      error = "--practice: no practice definition with id " + std::to_string(id);
      return false;
    }
    // No row names the definition, so the level is passed as an override with a null row and the
    // definition itself, and the row id is set to 0.
    if (!RowOfDefinition(id, gameType)) {
      if (!options.startScene.empty()) {
        error = "--practice starts in the practice scene; leave out --scene";
        return false;
      }
      GameInfo::Instance()->ResetGame();
      GameInfo::Instance()->SetPratciseGame(0);
      GameInfo::Instance()->SetPracticeStart(PracticeStartOverride{::GameType::Pratcise, nullptr, def});
      if (options.practiceMinigame == PracticeHarness::Name) PracticeHarness::Install();
      return true;
    }
    // From here `id` is a row id, no longer a definition id, so the lookup below treats def:ID
    // like the other types.
    id = RowOfDefinition(id, gameType)->Id();
  }
  const BaseCareerDefinition* row = PratciseGame::FindRow(gameType, id);
  if (!row || row->PratciseId() <= 0) {
    error = "--practice: no " + type + " practice level with id " + std::to_string(id);
    return false;
  }
  if (!options.startScene.empty()) {
    error = "--practice starts in the practice scene; leave out --scene";
    return false;
  }
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  switch (gameType) {
    case ::GameType::DailyChallenge: info->SetChallengeGame(id, SpecialMode::None); break;
    case ::GameType::Zeri: info->SetCopaGame(id); break;
    case ::GameType::VuD: info->SetVuDGame(id); break;
    // Only career rows reach the default, since Unknown was either refused or replaced above.
    default: info->SetPratciseGame(id); break;
  }
  if (options.practiceMinigame == PracticeHarness::Name) PracticeHarness::Install();
  return true;
}
