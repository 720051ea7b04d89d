/*
 * Runs a coin race between the user's footballer and one computer opponent. Init builds the
 * players, the still camera and the coins; Restart puts the round back to its start, and Play
 * lifts the blocks. From then on Update moves the clock, the opponent and the spin, while zone
 * contacts arrive in UpdateProgress and UpdateProgressExit, which do the counting, move a taken
 * coin and call Success or Fail. The overloads with a checkpoint flag end in Report, which decides
 * whether the run goes on. blockAll ties these together: while it is set, contacts, reports and
 * the frame update are ignored.
 */
#include "game/minigames/challenge/CollectCoinsCareer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/BoundedDraw.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Coin.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;
using LT = LevelChallengeType;
using pw::Vector3;

Coin* CollectCoinsCareer::CoinOf(const pw::GameObject* coin) {
  return coin ? const_cast<pw::GameObject*>(coin)->GetComponentInChildren<Coin>(true) : nullptr;
}

void CollectCoinsCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  MaxNumSpawns = ChallengeSteps::ScoreSpawns(*this, MaxNumSpawns);
  Steps::InitSparks(this, sparks);
  _player = ChallengeSteps::UserFootballer(game, teamA.Get());
  _enemyPlayer = Steps::MakeFootballers(game, teamB.Get(), 1, false);
  if (Team* o = teamB.Get()) {
    o->players = _enemyPlayer;
    o->Setup(1, TeamSide::Away, FieldSide::Right);
  }
  // The ball is switched off but its reference is kept: Update returns at once while b is empty.
  b = game ? game->ball.Get() : nullptr;
  if (::Ball* ball = b.Get()) ball->gameObject()->SetActive(false);  // nobody plays a ball here
  SoccerPlayer* p = Player();
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  if (PlayerSelector* s = playerSelector.Get()) s->Show(false);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, cameraTarget.Get());
  if (CameraFollowTarget* cam = _camera.Get()) {
    cam->ForceUpdate();  // placed once for the whole area, then it follows nobody
    cam->Freeze();
  }
  inputManager = ChallengeSteps::SceneControls(p, DrillControls{}, teamA.Get(), teamB.Get(),
                                               game ? game->gameControls.Get() : nullptr);
  Steps::SetControlled(game, p);
  ChallengeSteps::ShowBubbles(*this, nullptr);
  if (game) game->PratciseFluff(0);
  coinsTr.clear();
  // An empty std::function throws when called, hence the test. Each copy's zone is tied to this
  // game so that its contacts reach UpdateProgress; a copy that comes back null is left out of
  // coinsTr.
  if (coinTr)
    for (int i = 0; i < activeCoins; ++i)
      if (pw::GameObject* c = coinTr(coinsParent.Get())) {
        c->SetActive(true);
        coinsTr.emplace_back(c);
        if (PratciseCheckpoint* z = c->GetComponent<PratciseCheckpoint>()) z->SetParent(this);
      }
}

void CollectCoinsCareer::Restart(bool first) {
  // The first start stays blocked until Play is called; later ones go straight into play, and the
  // resets below follow in the same call.
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, true, {});
    blockAll = true;
  } else {
    Play();
  }
  _spawnedCoinsCounter = _enemyCoinsCounter = 0;
  ChallengeSteps::ResetCounters(*this);
  if (PratciseGame* game = _pratcise.Get(); game && (_challengeType == LT::Time || _challengeType == LT::Score))
    game->UpdateObjectives(0);
  enemyTarget = nullptr;
  RestartPlayerPosition();
  InitCoins();
  // Undoes the red that a final failure leaves on the area.
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->GreenColors(false);
}

void CollectCoinsCareer::Play() {
  ChallengeSteps::Play(*this, true, {});
  blockAll = false;
  // A final report blocks the coins one by one besides setting blockAll, so both have to be
  // lifted.
  BlockCoins(false);
}

void CollectCoinsCareer::BlockCoins(bool block) {
  for (auto& c : coinsTr)
    if (Coin* coin = CoinOf(c.Get())) coin->SetBlockCoin(block);
  for (auto& c : badCoins)
    if (Coin* coin = CoinOf(c.Get())) coin->SetBlockCoin(block);
}

void CollectCoinsCareer::RestartPlayerPosition() {
  if (!zoneCheckpoint) return;
  const Vector3 z = zoneCheckpoint->transform().position();
  // The user goes 5 to the +x side of the area's centre and the opponent 5 to the other, so they
  // start 10 apart. The controller is stopped before the move, so that no earlier run carries on
  // from the new place.
  for (auto [p, dx] : {std::pair{Player(), 5.0f}, {Enemy(), -5.0f}}) {
    if (!p) continue;
    if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.0f, false);
    p->SetPosition({z.x + dx, 0.0f, z.z}, true);
    p->SetAngle(180.0f);
  }
}

void CollectCoinsCareer::InitCoins() {
  const Vector3 zone = zoneCheckpoint ? zoneCheckpoint->transform().position() : Vector3(0.0f);
  // Starts with the area's centre, round which the players stand, and grows by each coin placed:
  // the fourth coin is drawn against the centre and three coins.
  std::vector<BoundedDraw::Keep> keep{{zone, Clear}};
  for (auto& c : coinsTr) {
    pw::GameObject* coin = c.Get();
    if (!coin) continue;
    pw::Transform& t = coin->transform();
    const float h = t.localPosition().y;
    const Vector3 at = BoundedDraw::Draw([h] { return BoundedDraw::Square(Area, h); }, keep);
    t.SetLocalPosition(at);
    t.SetRotation(pw::Quat::Euler(0.0f, pw::Random::Float(-180.0f, 180.0f), 0.0f));
    if (Coin* k = CoinOf(coin)) k->InitCoin();
    keep.push_back({t.position(), Clear});
    MiniGameTrace::Layout(Name, coin->name(), t.position());
  }
}

void CollectCoinsCareer::Update() {
  if (!b || blockAll) return;
  if (_challengeType == LT::Time) {
    // The clock stands until the counter leaves 0. In Time levels a bad coin raises it too, so it
    // also starts the clock.
    if (_spawnedCoinsCounter > 0) ChallengeSteps::TimerStep(*this, pw::Time::deltaTime());
    if (_timeLimit - _timer <= 0.0f) {
      MiniGameTrace::Event(Name, "time_up", {{"timer", _timer}});
      Fail();
    }
  }
  EnemyBehaviour();
  UpdateCoins();
}

void CollectCoinsCareer::EnemyBehaviour() {
  // blockAll is tested again because the time-up Fail in Update may have ended the run in this
  // same frame.
  if (blockAll || _spawnedCoinsCounter == 0) return;
  FindRandomTarget();
  SoccerPlayer* e = Enemy();
  if (!e || !enemyTarget) return;
  e->MoveAndChangeState(enemyTarget->transform().position(), false);
  if (AbstractController* c = e->Controller()) c->SetMaxSpeed(EnemySpeed);
}

void CollectCoinsCareer::FindRandomTarget() {
  // Keeps the chosen coin until RespawnCoin or Restart clears it. Bad coins are not in coinsTr, so
  // they are not chosen; an empty entry leaves the target unset, and the next frame draws again.
  if (enemyTarget || coinsTr.empty()) return;
  const int i = pw::Random::Index(static_cast<int>(coinsTr.size()));
  if (pw::GameObject* c = coinsTr[i].Get()) enemyTarget = c;
}

void CollectCoinsCareer::UpdateCoins() {
  // The step does not depend on the frame time: 2 degrees per call make a full turn in 180 frames.
  for (auto& c : coinsTr)
    if (pw::GameObject* coin = c.Get()) coin->transform().Rotate({0.0f, SpinPerFrame, 0.0f});
}

void CollectCoinsCareer::PopUp(pw::GameObject* coin, int value, const pw::Color& c, int size) {
  // Takes the coin's present position, so it has to be called before RespawnCoin moves the coin.
  if (coin) ChallengeSteps::FloatText(*this, coin->transform().position() + Vector3(0, 3, 0), value, c, size);
}

void CollectCoinsCareer::PopUp(pw::GameObject* coin, const std::string& text, const pw::Color& c, int size) {
  if (coin) ChallengeSteps::FloatText(*this, coin->transform().position() + Vector3(0, 3, 0), text, c, size);
}

void CollectCoinsCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* obj) {
  if (blockAll || !checkpoint || !obj) return;
  pw::GameObject* coin = checkpoint->gameObject();
  if (Coin* k = CoinOf(coin); k && k->BlockCoin()) return;
  const int tag = checkpoint->IntData();
  PratciseGame* game = _pratcise.Get();
  SoccerPlayer* p = Player();
  SoccerPlayer* e = Enemy();
  if (p && obj == p->gameObject()) {
    if (tag == 1) {
      if (_challengeType == LT::Score) {
        _score += 100;
        if (game) game->UpdateScore(_score);
        PopUp(coin, 100, ChallengeSteps::Green);
        ChallengeSteps::PlayCheckpointSound();
      }
      ++_spawnedCoinsCounter;
      ++_objectives;
      MiniGameTrace::Event(Name, "coin", {{"by", "user"}, {"coins", _spawnedCoinsCounter}, {"score", _score}});
      if (_challengeType == LT::Time || _challengeType == LT::Attempts) {
        PopUp(coin, std::to_string(_spawnedCoinsCounter), ChallengeSteps::Green);
        ChallengeSteps::PlayCheckpointSound();
        Success(true);
      } else if (_challengeType == LT::Score) {
        // With MaxNumSpawns at 10, coins 1 to 9 are counted steps; the tenth makes the test false
        // and the report final.
        Success(_spawnedCoinsCounter < MaxNumSpawns);
      }
      RespawnCoin(coin);
    } else if (tag == -1) {
      MiniGameTrace::Event(Name, "bad_coin", {{"coins", _spawnedCoinsCounter + 1}});
      if (_challengeType == LT::Time || _challengeType == LT::Score) {
        // Uses up one of the run's coins without raising _score or _objectives, so the last coin
        // of a Score run can be a bad one.
        ++_spawnedCoinsCounter;
        PopUp(coin, 0, ChallengeSteps::Orange);
        ChallengeSteps::PlayFailSound();
        RespawnCoin(coin);
        if (_challengeType == LT::Score) Success(_spawnedCoinsCounter < MaxNumSpawns);
      } else {
        Fail();
      }
    }
  }
  if (e && obj == e->gameObject() && tag == 1) {
    if (_challengeType == LT::Score) {
      _score += 100;
      if (game) game->UpdateScore(_score);
      PopUp(coin, 100, ChallengeSteps::Red);
      ChallengeSteps::PlayCheckpointSound();
    }
    ++_enemyCoinsCounter;
    MiniGameTrace::Event(Name, "coin", {{"by", "opponent"}, {"coins", _enemyCoinsCounter}, {"score", _score}});
    if (_challengeType == LT::Time || _challengeType == LT::Attempts) {
      PopUp(coin, std::to_string(_enemyCoinsCounter), ChallengeSteps::Red, 100);
      ChallengeSteps::PlayCheckpointSound();
      if (_enemyCoinsCounter >= EnemyCoinsToWin) Fail();
    } else if (_challengeType == LT::Score) {
      Success(_spawnedCoinsCounter < MaxNumSpawns);
    }
    RespawnCoin(coin);
  }
}

void CollectCoinsCareer::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* obj) {
  if (blockAll || !checkpoint || !obj || checkpoint->IntData() != -2) return;
  SoccerPlayer* p = Player();
  SoccerPlayer* e = Enemy();
  if (p && obj == p->gameObject()) {
    MiniGameTrace::Event(Name, "left_area", {{"by", "user"}});
    Fail();
  } else if (e && obj == e->gameObject()) {
    MiniGameTrace::Event(Name, "left_area", {{"by", "opponent"}});
    Success();
  }
}

void CollectCoinsCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

// Finds s in linePoint1 + s * lineVec1 from cross products. Example: from (0,0,0) along +x and
// from (2,0,-3) along +z, s is 2 and the point is (2,0,0), ahead on both. Started from (2,0,3),
// the second ray has that point behind it: the result is false, yet intersection still holds
// (2,0,0), so read it only when the result is true.
bool CollectCoinsCareer::LineLineIntersection(Vector3& intersection, const Vector3& linePoint1, const Vector3& lineVec1,
                                              const Vector3& linePoint2, const Vector3& lineVec2) {
  const Vector3 w = linePoint2 - linePoint1;
  const Vector3 c = glm::cross(lineVec1, lineVec2);
  const Vector3 e = glm::cross(w, lineVec2);
  const float c2 = glm::dot(c, c);
  // The first test asks for lines in one plane, the second for directions that are not parallel,
  // which also keeps c2 from being a zero divisor.
  if (std::fabs(glm::dot(w, c)) < 0.0001f && c2 > 0.0001f) {
    intersection = linePoint1 + lineVec1 * (glm::dot(e, c) / c2);
    return glm::dot(lineVec1, intersection - linePoint1) > 0.0f && glm::dot(lineVec2, intersection - linePoint2) > 0.0f;
  }
  intersection = Vector3(0.0f);
  return false;
}

char CollectCoinsCareer::RespawnCoin(pw::GameObject* coin) {
  if (!coin) return 0;
  Coin* k = CoinOf(coin);
  // Blocked for the time of the move, so that contacts raised by it are ignored in UpdateProgress.
  if (k) k->SetBlockCoin(true);
  SoccerPlayer* pl = Player();
  SoccerPlayer* en = Enemy();
  const Vector3 P = pl ? pl->Position() : Vector3(0.0f);
  const Vector3 E = en ? en->Position() : Vector3(0.0f);
  const Vector3 Z = zoneCheckpoint ? zoneCheckpoint->transform().position() : Vector3(0.0f);
  pw::Transform& t = coin->transform();
  const float h = t.localPosition().y;
  Vector3 at;
  char which = 0;
  const auto draw = [&] {
    std::vector<BoundedDraw::Keep> keep{{P, Clear}, {E, Clear}};
    for (auto& other : coinsTr)
      if (other && other.Get() != coin) keep.push_back({other->transform().localPosition(), Clear});
    return BoundedDraw::Draw([h] { return BoundedDraw::Square(Area, h); }, keep);
  };
  // With a single coin the spot depends on where the players are, tried in the order A, D, B, C. D
  // lies where the lines behind both backs meet; their heights are set to 0 because the
  // intersection wants lines in one plane.
  if (activeCoins == 1) {
    Vector3 I;
    // beyond mirrors the user through the opponent. With the centre and P at x 0 and E at x 12 it
    // is x 24: within 27 of the centre and 12 from the opponent, so B fits. With E at x 6 it lies
    // just 6 past the opponent, too near for B.
    const Vector3 flatZ(Z.x, 0.0f, Z.z), beyond(E.x + (E.x - P.x), h, E.z + (E.z - P.z));
    if (pw::Vec3::Distance(P, E) > MidpointApart) {
      which = 'A';
      at = (P + E) * 0.5f;
    } else if (pl && en &&
               LineLineIntersection(I, {P.x, 0.0f, P.z}, -pl->transform().forward(), {E.x, 0.0f, E.z},
                                    -en->transform().forward()) &&
               pw::Vec3::Distance(I, flatZ) < NearZone && pw::Vec3::Distance(I, {E.x, h, E.z}) > FarFromEnemy) {
      which = 'D';
      at = I;
    } else if (pw::Vec3::Distance(beyond, {Z.x, h, Z.z}) < NearZone &&
               pw::Vec3::Distance(beyond, {E.x, h, E.z}) >= FarFromEnemy) {
      which = 'B';
      at = beyond;
    } else {
      which = 'C';
      at = draw();
    }
    pw::Log::Info(std::string("----------------------> Case ") + which);
  } else {
    at = draw();
  }
  t.SetLocalPosition({at.x, h, at.z});
  t.SetRotation(pw::Quat::Euler(0.0f, pw::Random::Float(-180.0f, 180.0f), 0.0f));
  // Lets FindRandomTarget pick anew; otherwise the opponent would chase this coin at its new
  // place.
  if (enemyTarget.Get() == coin) enemyTarget = nullptr;
  if (k) {
    k->InitCoin();
    k->SetBlockCoin(false);
  }
  nlohmann::json f = {{"at", {at.x, h, at.z}}};
  if (which) f["case"] = std::string(1, which);
  MiniGameTrace::Event(Name, "coin_respawn", f);
  return which;
}

void CollectCoinsCareer::StopPlayers() {
  for (SoccerPlayer* p : {Player(), Enemy()})
    if (AbstractController* c = p ? p->Controller() : nullptr) c->StopCharacterAfter(0.15f, false);
}

// Every coin of the user is a counted step, in Attempts levels too; the game's own failures and
// the opponent's exit are final.
void CollectCoinsCareer::Report(bool success, bool checkpoint) {
  // The first final report wins: it sets blockAll, and later ones stop here.
  if (blockAll) return;
  PratciseGame* game = _pratcise.Get();
  // Success(true) counts in all level types, Fail(true) in Time and Score; in Attempts Fail(true)
  // is final, as is either call with false.
  const bool counted = checkpoint && (success || _challengeType == LT::Time || _challengeType == LT::Score);
  MiniGameTrace::Event(Name, "report",
                       {{"success", success}, {"checkpoint", checkpoint}, {"counted", counted}, {"value", GetReward()}});
  if (counted) {
    if (game) {
      if (success) game->PratciseSuccess(GetReward(), true, false);
      else game->PratciseFailed(GetReward(), true, false);
    }
    // Asked after the step has been reported, since that step may have been the last one the game
    // takes. If so, play stops here without the red area or the blocked coins of a final report.
    if (game && game->CanAcceptBall()) return;
    Steps::InputOff(game, true);
    StopPlayers();
    blockAll = true;
    return;
  }
  Steps::InputOff(game, true);
  if (game) {
    if (success) game->PratciseSuccess(GetReward(), false, false);
    else game->PratciseFailed(GetReward(), false, true);
  }
  blockAll = true;
  StopPlayers();
  if (!success)
    if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->RedColors();
  BlockCoins(true);
}

void CollectCoinsCareer::Success(bool checkpoint) { Report(true, checkpoint); }
void CollectCoinsCareer::Fail(bool checkpoint) { Report(false, checkpoint); }
