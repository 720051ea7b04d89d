/*
 * Keeps one shared GameInfo reachable from everywhere and fills it in before a game. Instance goes
 * through a reference held in the running engine's state, and Awake claims that same reference if
 * it is still empty. The mode setters write only their own fields, so values left by an earlier
 * game stay until ResetGame or another setter replaces them.
 */
#include "game/match/GameInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
struct StoredGameInfo {
  pw::Ref<GameInfo> instance;
};
}  // namespace

pw::Ref<GameInfo>& GameInfo::Stored() { return pw::Engine::Current().State<StoredGameInfo>().instance; }

GameInfo* GameInfo::Instance() {
  pw::Ref<GameInfo>& stored = Stored();
  if (GameInfo* g = stored.Get()) return g;
  if (GameInfo* found = pw::GameObject::FindObjectOfType<GameInfo>(true)) {
    stored = found;
    return found;
  }
  pw::GameObject* go = pw::GameObject::Create("__GameInfo");
  GameInfo* g = go->AddComponent<GameInfo>();
  // Stored explicitly, so the next call returns this component whether or not its Awake has
  // already run.
  stored = g;
  return g;
}

void GameInfo::Awake() {
  // A second component stays alive but the first one keeps the role.
  if (!Stored().Get()) Stored() = this;
  pw::DontDestroyOnLoad(gameObject());
}

// Sets both team ids and the match length to 0, not to the member defaults of 2, 32 and 1. The
// outcome flags other than careerAnim, the stars and isLevelsDebug keep their values.
void GameInfo::ResetGame() {
  awayTeamId = pratciseId = nextNodeId = homeTeamId = weatherID = matchLength = stadiumID = round = stage = 0;
  careerAnim = false;
  homeTeamIsPc = true;
  awayTeamIsPc = false;
  type = TeamType::Nation;
  homeTeamKit = KitType::Home;
  awayTeamKit = KitType::Away;
  gameType = ::GameType::Unknown;
  specialMode = ::SpecialMode::None;
}

void GameInfo::SetHomeTeamId(int id, bool isPc, KitType kitType) {
  homeTeamId = id;
  homeTeamIsPc = isPc;
  homeTeamKit = kitType;
}

void GameInfo::SetAwayTeamId(int id, bool isPc, KitType kitType) {
  awayTeamId = id;
  awayTeamIsPc = isPc;
  awayTeamKit = kitType;
}

void GameInfo::SetQuickMatchGame(bool isClub) {
  type = isClub ? TeamType::Club : TeamType::Nation;
  gameType = ::GameType::QuickMatch;
}

void GameInfo::SetGameParams(int stadium, int weather, int length, ::SpecialMode mode) {
  stadiumID = stadium;
  weatherID = weather;
  matchLength = length;
  specialMode = mode;
}

void GameInfo::SetSeasonGame(int r) {
  // A refused round leaves the previous game type and round in place. Tournaments, unlike seasons,
  // accept 0.
  if (r < 1) return;
  gameType = ::GameType::Season;
  round = r;
}

void GameInfo::SetTournamentGame(int s, int r) {
  if (s < 0 || r < 0) return;
  round = r;
  stage = s;
  gameType = ::GameType::Tournament;
}

void GameInfo::SetPratciseGame(int id) {
  gameType = ::GameType::Pratcise;
  pratciseId = id;
  nextNodeId = id;
  careerAnim = false;
}

void GameInfo::SetChallengeGame(int id, ::SpecialMode mode) {
  gameType = ::GameType::DailyChallenge;
  specialMode = mode;
  pratciseId = id;
  careerAnim = false;
}

void GameInfo::SetCopaGame(int id) { SetCopaGame(id, 0, 0); }

void GameInfo::SetCopaGame(int id, int r, int s) {
  pratciseId = id;
  gameType = ::GameType::Zeri;
  // Outcome flags of the last game are cleared here, but copaWasQualified is kept.
  copaNodeUpdate = false;
  round = r;
  stage = s;
  careerAnim = false;
  matchLost = false;
}

void GameInfo::SetVuDGame(int id) { SetVuDGame(id, 0); }

void GameInfo::SetVuDGame(int id, int s) {
  pratciseId = id;
  gameType = ::GameType::VuD;
  vudNodeUpdate = false;
  stage = s;
  careerAnim = false;
  matchLost = false;
}

void GameInfo::SetLevelsDebugGame(int id) {
  pratciseId = id;
  gameType = ::GameType::DailyChallenge;
  isLevelsDebug = true;
}
