/*
 * Stands in for what a footballer talks to, so that his logic runs without real animation,
 * navigation or a full match. Orders to his controller end up in plain vectors, and his questions
 * are answered from public fields that a test sets beforehand. PitchFixture builds the engine,
 * ball, match and both teams, then makes footballers on request; the match double gives them the
 * region factory, the settings and the tackle line. A test places footballers, hands one the ball,
 * gives an order or runs frames, and then reads the vectors back.
 */
#pragma once
// A recording footballer controller, a match that answers what footballers ask, and a pitch
// fixture with the grid, a ball over a fake body and two teams.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/match/GameSettings.h"
#include "game/match/MatchDoubles.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/players/TackleLine.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/Regions.h"
#include "support/TestEngine.h"

namespace doubles {

// Records every order; answers the capability queries from its flags.
class RecordingController : public AbstractController, public IBrankarController {
 public:
  struct Move {
    pw::Vector3 dest;
    bool sprint, isDirection;
  };
  FieldObjectType type = FieldObjectType::FieldPlayer;
  // `accept` is the answer to both move orders. The other flags answer the query of the same name
  // and change only when a test sets them: an order such as TackleAnim does not turn `animating`
  // on.
  bool accept = true, canShoot = true, canPass = true, canTackle = true, canBeTackled = true, moving = false,
       animating = false, specialMove = false;
  std::vector<Move> moves;
  // Orders without a vector of their own are kept here as words, oldest first. Tests compare the
  // exact words, so renaming one makes a Called() check fail, or an EXPECT_FALSE on it pass for
  // nothing.
  std::vector<std::string> calls;
  std::vector<pw::Vector3> shots, passes, lookAts;
  std::vector<float> passAngles, grabs;
  Callback pathDone;

  FieldObjectType Type() const override { return type; }
  // Looked up on the same object at each call, so the footballer may be added after his
  // controller, as Player() does.
  BallOwner* GetPlayerComponent() const override { return GetComponent<BallOwner>(); }
  // The height at which tests place footballers, and the y they expect in the targets of shots,
  // direct passes and runs to the ball.
  float DefaultY() const override { return 0.355f; }
  bool CanShoot() const override { return canShoot; }
  bool CanPass() const override { return canPass; }
  bool CanTackle() const override { return canTackle; }
  bool CanBeTackled() const override { return canBeTackled; }
  bool IsMoving() const override { return moving; }
  bool IsAnimating() const override { return animating; }
  bool IsSpecialMove() const override { return specialMove; }
  // The order is recorded even when `accept` makes it a refusal, so an empty `moves` means that
  // none was given. The callback is dropped: a straight run never reports its arrival here.
  bool MovePlayerTo(const pw::Vector3& d, bool sprint, bool dir, Callback) override {
    moves.push_back({d, sprint, dir});
    return accept;
  }
  // A path is walked when the test calls `pathDone`.
  bool MovePlayerOnPath(const std::vector<pw::Vector3>&, bool, Callback cb) override {
    // A later path replaces the callback of an earlier one, which then can no longer be completed.
    pathDone = std::move(cb);
    return accept;
  }
  void Stretch(bool s) override { calls.push_back(s ? "Stretch" : "StretchOff"); }
  void LookAt(const pw::Vector3& t) override { lookAts.push_back(t); }
  void ShootAnim(const pw::Vector3& t) override { shots.push_back(t); }
  void PassAnim(const pw::Vector3& t, float angle) override {
    passes.push_back(t);
    passAngles.push_back(angle);
  }
  void PenaltyAnim() override { calls.push_back("PenaltyAnim"); }
  void ThrowAnim(const pw::Vector3&, bool) override { calls.push_back("ThrowAnim"); }
  void TackleAnim(bool slide) override { calls.push_back(slide ? "Slide" : "Tackle"); }
  void Stagger(bool slide) override { calls.push_back(slide ? "Fall" : "Stagger"); }
  void SetIsTackled() override { calls.push_back("Tackled"); }
  void LockOnBall(bool b) override { calls.push_back(b ? "LockOnBall" : "UnlockBall"); }
  void ShootBall(bool fromGround) override { calls.push_back(fromGround ? "KickGround" : "KickHands"); }
  void ResetRotation() override { calls.push_back("ResetRotation"); }
  bool StopCharacter(bool stopNav, bool) override {
    calls.push_back(stopNav ? "StopNav" : "Stop");
    return true;
  }
  // The goalkeeper side.
  bool CompleteBlock() const override { return false; }
  void SetCompleteBlock(bool) override {}
  void AddTarget() override {}
  void RemoveTarget() override {}
  void SetFocusPoint(const pw::Vector3&, float, bool, bool) override {}
  void GrabBall(float y) override { grabs.push_back(y); }
  void KickinFromGround() override {}
  void JumpLeft() override { calls.push_back("DiveLeft"); }
  void JumpRight() override { calls.push_back("DiveRight"); }
  // Searches the whole history, not just the last order. A test that asks about one step has to
  // clear `calls` before it.
  bool Called(const std::string& c) const {
    for (auto& s : calls)
      if (s == c) return true;
    return false;
  }
};

class PlayerMatch : public FakeMatch {
 public:
  ::RegionFactory* factory = nullptr;
  ::GameSettings* settings = nullptr;
  ::TackleLine* line = nullptr;
  std::vector<SoccerPlayer*> switches;
  struct Stat {
    TeamSide side;
    GameStatType type;
  };
  std::vector<Stat> stats;
  // The sum of all values passed to StatUpdatedF, whatever their stat type.
  float distance = 0.0f;
  bool canShootPenalty = true, keeperHasBall = false, penaltyStarted = false, cornerStarted = false;
  // The corner is set and taken by anyone unless a taker is named.
  bool canShootCorner = true;
  // Null lets anyone take the set piece; otherwise IsStandardTaker accepts this one footballer
  // only.
  const BallOwner* standardTaker = nullptr;
  FieldSide standardSide = FieldSide::Right;
  pw::Vector3 shootingAngle{5.0f, 20.0f, 0.0f};
  bool running = true;
  float baseAnimSpeed = 1.0f;
  bool GameIsRunning() const override { return running; }
  float BaseAnimSpeed() const override { return baseAnimSpeed; }

  ::RegionFactory* RegionFactory() const override { return factory; }
  ::GameSettings* GameSettings() const override { return settings; }
  ::TackleLine* TackleLine() const override { return line; }
  void SwitchControlledPlayer(SoccerPlayer* p, bool, bool) override { switches.push_back(p); }
  void StatUpdated(TeamSide s, GameStatType t, bool) override { stats.push_back({s, t}); }
  void StatUpdatedF(GameStatType, float v) override { distance += v; }
  bool CanShootPenalty() const override { return canShootPenalty; }
  bool CanShootCorner() const override { return canShootCorner; }
  bool IsStandardTaker(const BallOwner* p) const override { return !standardTaker || p == standardTaker; }
  void SetGoalKeeperHasBall() override { keeperHasBall = true; }
  void PenaltyShotStart(bool) override { penaltyStarted = true; }
  void CornerKickStart() override { cornerStarted = true; }
  pw::Vector3 ShootingAngle() const override { return shootingAngle; }
  FieldSide StandardSide() const override { return standardSide; }
};

// A pitch with the match grid, a ball, a home team attacking the high-x end and an away team.
struct PitchFixture {
  // Declared first, so the engine exists before the body and the objects made in the constructor,
  // and is destroyed after the other members.
  pwtest::TestEngine engine;
  FakeBody body;
  ::Ball* ball = nullptr;
  PlayerMatch* match = nullptr;
  TeamBase* home = nullptr;
  TeamBase* away = nullptr;

  PitchFixture() {
    ball = MakeBall(body);
    match = pw::GameObject::Create("Game")->AddComponent<PlayerMatch>();
    match->factory = CreatePitchRegionFactory();
    match->settings = pw::GameObject::Create("Settings")->AddComponent<::GameSettings>();
    auto* lineGo = pw::GameObject::Create("TackleLine");
    // The renderer is put on the object before TackleLine, so it is already there whenever
    // TackleLine looks for one.
    lineGo->AddComponent<pw::LineRenderer>();
    match->line = lineGo->AddComponent<::TackleLine>();
    home = pw::GameObject::Create("Home")->AddComponent<TeamBase>();
    home->fieldSide = FieldSide::Left;
    away = pw::GameObject::Create("Away")->AddComponent<TeamBase>();
    // Only the away team is given a side of the match; the home team keeps the default `teamSide`.
    away->teamSide = TeamSide::Away;
    away->fieldSide = FieldSide::Right;
    match->home = home;
    match->away = away;
  }

  // A footballer with a recording controller, his grid and, when brained, a brain.
  SoccerPlayer* Player(TeamBase* team, pw::Vector3 pos, bool brained = true,
                       PlayerGeneration gen = PlayerGeneration::Second,
                       FieldObjectType type = FieldObjectType::FieldPlayer) {
    auto* go = pw::GameObject::Create("Footballer");
    // Kept inactive while it is put together, so that its components, indicators, generation and
    // type are all in place by the time it is activated.
    go->SetActive(false);
    auto* c = go->AddComponent<RecordingController>();
    c->type = type;
    auto* ringGo = pw::GameObject::Create("Rings", &go->transform());
    auto* rings = ringGo->AddComponent<TackleIndicators>();
    rings->tacklee = pw::GameObject::Create("Tacklee", &ringGo->transform())->AddComponent<pw::LineRenderer>();
    rings->tacklee->SetEnabled(false);
    c->indicators = rings;
    go->AddComponent<Regions>();
    // Without a brain he makes no decisions of his own, which lets a test use him as a still mate,
    // holder or opponent.
    if (brained) go->AddComponent<AIController>();
    auto* p = go->AddComponent<SoccerPlayer>();
    p->generation = gen;
    p->type = type;
    go->SetActive(true);
    // The shirt number comes from the team's size before he joins it: the first footballer gets 1,
    // the second 2. Adding him to the team earlier would shift the numbers by one.
    p->SetupData(team, static_cast<int>(team->players.size()) + 1, nullptr);
    p->Regions()->Setup(match->factory);
    team->players.push_back(p);
    go->transform().SetPosition(pos);
    return p;
  }
  // An unchecked cast, valid for footballers made by Player(), whose controller is a
  // RecordingController.
  static RecordingController* C(SoccerPlayer* p) { return static_cast<RecordingController*>(p->Controller()); }
  // The ball at the footballer's feet, his.
  void Hand(SoccerPlayer* p) {
    // The ball is moved first, so it already lies with him when GiveBall runs. At a height of
    // 0.355 this puts it at 0.255.
    ball->transform().SetPosition(p->Position() + pw::Vector3(0.0f, -0.1f, 0.0f));
    p->GiveBall(ball);
  }
  pw::Vector3 Centre(int x, int y) const { return match->factory->RegionToWorldPos(x, y); }
};

}  // namespace doubles
