#pragma once
// Developer sandbox (build index 102): a stadium half with a home side of keeper and four against
// an away side of keeper and three, the user's controls and markers, and a practice host in Normal
// mode that hands control to the ball's holder. Ball-only kicks stay off the game's keys.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchContracts.h"
#include "game/practice/PlayerHandOver.h"

class Ball;
class Branka;
class Brankar;
class PlayerNameDisplayDC;
class PlayerSelector;
class SoccerPlayer;
class TeamBase;

class BallSandbox : public pw::Component {
 public:
  // Keys: B shoots, P passes, C chips, N takes a penalty, Z/X move the aim across the goal, Tab
  // turns to the other goal, R puts the ball back on its spot, F gives it back to the user's
  // footballer. R and F also send both keepers back to their spots. G swaps the keeper of the
  // goal the kicks go at for the older keeper (a Brankar with the first-generation controller)
  // and back.
  void Start() override;
  void Update() override;

  pw::Ref<Ball> ball;
  pw::Vector3 spot{28.0f, 0.25f, 0.0f};
  float aimZ = 0.0f;
  bool towardsRight = true;
  float shotPower = 0.5f;
  pw::Ref<SoccerPlayer> footballer;  // the user's first footballer
  pw::Ref<SoccerPlayer> keepers[2];  // home (left goal), away (right goal)
  pw::Ref<Branka> goals[2];
  pw::Ref<Brankar> legacyKeeper;
  // The older keeper's goal, -1 while he is out.
  int LegacySide() const { return _legacySide; }
  void ToggleLegacyKeeper();

 private:
  void Kick(int kind);
  void ResetBall();
  void ResetKeepers();
  void BallToFootballer();
  float _sinceKick = 0.0f;
  bool _kicked = false;
  int _legacySide = -1;
};

// The practice host of the sandbox: Normal mode, every ball accepted, user control handed to the
// user's side's ball holder.
class SandboxHost : public pw::Component, public IPracticeController {
 public:
  void Awake() override { Register(this, this); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Unregister(this); }

  PratciseGameMode Mode() const override { return PratciseGameMode::Normal; }
  bool CanAcceptBall() const override { return true; }
  void UpdateBallFlags(bool goal, bool behindGoal, bool aut) override;
  void SwitchControlledPlayer(SoccerPlayer* p, bool ignoreTimer = false, bool force = false) override {
    handOver.Switch(p, ignoreTimer, force);
  }
  SoccerPlayer* ControlledPlayer() const override { return handOver.Controlled(); }
  ::TackleLine* TackleLine() const override { return tackleLine.Get(); }
  ::PowerBooster* PowerBooster() const override { return powerBooster.Get(); }

  pw::Ref<::TackleLine> tackleLine;
  pw::Ref<::PowerBooster> powerBooster;
  PlayerHandOver handOver;  // markers, label and the controlled footballer

 private:
  pw::Subscription _ownerChanged;
};

void BuildBallSandboxScene();
