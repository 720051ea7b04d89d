#pragma once
// The parameters of the next game (match or practice level) carried from the menu into the
// game scene, and the outcome flags of the last game carried back. One object, "__GameInfo",
// kept across scene loads and held by the running Engine, so nothing of one run reaches the next;
// a plain holder that validates nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/GameType.h"
#include "game/content/SpecialMode.h"
#include "game/content/TeamEnums.h"
#include "game/match/KitType.h"

class BaseCareerDefinition;
class PratciseDefinition;

// Developer start of every match of the run (--start-minute, --start-score): the clock and the
// score start there, as a level's match row would set them. minute < 0 leaves the clock.
struct MatchStartOverride {
  int minute = -1;
  bool hasScore = false;
  int home = 0;
  int away = 0;
  bool Any() const { return minute >= 0 || hasScore; }
};

// A developer start of practice in place of the menu's (--practice def:ID, test rigs): the
// level's game type, its row (none: a career level with the definition's counters, nothing
// saved) and its definition.
struct PracticeStartOverride {
  ::GameType type = ::GameType::Pratcise;
  const BaseCareerDefinition* row = nullptr;
  const PratciseDefinition* def = nullptr;
};

class GameInfo : public pw::Component {
 public:
  // The stored instance; else the first GameInfo in the loaded scenes; else a new "__GameInfo".
  static GameInfo* Instance();

  void Awake() override;

  // Setters: each writes exactly the fields it names.
  void ResetGame();
  void SetHomeTeamId(int id, bool isPc, KitType kitType);
  void SetAwayTeamId(int id, bool isPc, KitType kitType);
  void SetQuickMatchGame(bool isClub);
  void SetGameParams(int stadiumID, int weatherID, int matchLength, SpecialMode specialMode);
  void SetSeasonGame(int round);
  void SetTournamentGame(int stage, int round);
  void SetPratciseGame(int id);
  void SetChallengeGame(int id, SpecialMode mode);
  void SetCopaGame(int id);
  void SetCopaGame(int id, int round, int stage);
  void SetVuDGame(int id);
  void SetVuDGame(int id, int stage);
  void SetLevelsDebugGame(int id);

  // Read-only parameters.
  ::GameType GameType() const { return gameType; }
  ::SpecialMode SpecialMode() const { return specialMode; }
  int Round() const { return round; }
  int Stage() const { return stage; }
  int HomeTeamId() const { return homeTeamId; }
  // True when the user controls that side.
  bool HomeTeamIsPc() const { return homeTeamIsPc; }
  int AwayTeamId() const { return awayTeamId; }
  bool AwayTeamIsPc() const { return awayTeamIsPc; }
  int PratciseId() const { return pratciseId; }
  TeamType GetTeamType() const { return type; }
  KitType HomeTeamKitType() const { return homeTeamKit; }
  KitType AwayTeamKitType() const { return awayTeamKit; }
  int StadiumID() const { return stadiumID; }
  int WeatherID() const { return weatherID; }
  int MatchLength() const { return matchLength; }

  // Outcome properties, written by the game scenes and read back by the menu's screens.
  int NextNodeId() const { return nextNodeId; }
  void SetNextNodeId(int v) { nextNodeId = v; }
  bool CareerAnim() const { return careerAnim; }
  void SetCareerAnim(bool v) { careerAnim = v; }
  bool IsMatchLost() const { return matchLost; }
  void SetIsMatchLost(bool v) { matchLost = v; }
  bool CopaNodeUpdate() const { return copaNodeUpdate; }
  void SetCopaNodeUpdate(bool v) { copaNodeUpdate = v; }
  bool VuDNodeUpdate() const { return vudNodeUpdate; }
  void SetVuDNodeUpdate(bool v) { vudNodeUpdate = v; }
  bool CopaWasQualified() const { return copaWasQualified; }
  void SetCopaWasQualified(bool v) { copaWasQualified = v; }
  bool VuDWasQualified() const { return vudWasQualified; }
  void SetVuDWasQualified(bool v) { vudWasQualified = v; }
  int NewStars() const { return newStars; }
  void SetNewStars(int v) { newStars = v; }
  int OldStars() const { return oldStars; }
  void SetOldStars(int v) { oldStars = v; }
  bool IsLevelsDebug() const { return isLevelsDebug; }
  void SetIsLevelsDebug(bool v) { isLevelsDebug = v; }

  // Developer fields, written by developer flags and test rigs only; ResetGame keeps them.
  // The match start; with firstMatchOnly the first match that starts from it clears it (a match
  // the menu starts), else every match of the run starts there.
  void SetMatchStart(const MatchStartOverride& start, bool firstMatchOnly = false) {
    matchStart = start;
    matchStartFirstOnly = firstMatchOnly;
  }
  const MatchStartOverride& MatchStart() const { return matchStart; }
  // The match has applied the start.
  void MatchStartUsed() {
    if (matchStartFirstOnly) matchStart = {};
  }
  void SetPracticeStart(std::optional<PracticeStartOverride> start) { practiceStart = start; }
  const std::optional<PracticeStartOverride>& PracticeStart() const { return practiceStart; }

 private:
  ::GameType gameType = ::GameType::Unknown;
  ::SpecialMode specialMode = ::SpecialMode::None;
  int round = 0;
  int stage = 0;
  int homeTeamId = 2;
  bool homeTeamIsPc = true;
  int awayTeamId = 32;
  bool awayTeamIsPc = false;
  int pratciseId = 0;
  int nextNodeId = 0;
  bool careerAnim = false;
  bool matchLost = false;
  bool copaNodeUpdate = false;
  bool vudNodeUpdate = false;
  bool copaWasQualified = false;
  bool vudWasQualified = false;
  int newStars = 0;
  int oldStars = 0;
  TeamType type = TeamType::Nation;
  KitType homeTeamKit = KitType::Home;
  KitType awayTeamKit = KitType::Away;
  int stadiumID = 0;
  int weatherID = 0;
  int matchLength = 1;
  bool isLevelsDebug = false;
  MatchStartOverride matchStart;
  bool matchStartFirstOnly = false;
  std::optional<PracticeStartOverride> practiceStart;

  static pw::Ref<GameInfo>& Stored();
};
