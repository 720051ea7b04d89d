#pragma once
// The career's set pieces on the kick cycle. FreeKickPratcise: a free kick from a spot up to
// 10 m off its default, past a wall when the level shows one; a goal wins. KicksCareer1: the
// spot moves out with each objective and the wall stands between ball and goal. KicksCareer3:
// a goal kick that must come to rest in the target zone downfield. PenaltyPratcise and
// KicksCareer2: penalties at the Right goal, the user kicking or keeping as the template says.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"
#include "game/minigames/career/SetPieceKick.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseWithEmotions.h"

class BallOwner;
class FollowShadowGoalie;
class PratciseCheckpoint;
class Stadium;

using KeeperShadowTemplate = std::function<FollowShadowGoalie*(pw::GameObject* parent)>;

namespace KickGameSteps {
// The after-kick switch of the kick's options, traced under the game's name when this call made it.
void Next(SetPieceKick& kick, const char* game);
}  // namespace KickGameSteps

// A set-piece game on one kick cycle: play, the after-kick switch and the reports go through its
// kick; `Base` brings the emotions or not. A game adds its own step after a reported hit or miss
// (none while the kick is blocked).
template <class Base>
class KickGame : public Base {
 public:
  explicit KickGame(const char* name) : _name(name) {}
  void Play() override { kick.Play(); }
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override {
    if (kick.Report(true)) Hit();
  }
  void Fail() override {
    if (kick.Report(false)) Missed();
  }
  void Next() override { KickGameSteps::Next(kick, _name); }

  SetPieceKick kick;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};

 protected:
  virtual void Hit() {}
  virtual void Missed() {}

 private:
  const char* _name;
};

// A free kick at goal, past a wall when the level shows one: a goal wins; a ball behind the
// goal, out, or stopped in play misses.
template <class Base>
class FreeKickAtGoal : public KickGame<Base> {
 public:
  using KickGame<Base>::KickGame;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override {
    if (goal) this->Success();
    else if (behindGoal || aut) this->Fail();
  }
  void Update() override {
    if (this->kick.BallStoppedInPlay()) this->Fail();
  }

  pw::Ref<pw::GameObject> panaciPosition;
  bool withObstacles = true;
};

class FreeKickPratcise : public FreeKickAtGoal<PratciseData> {
 public:
  static constexpr const char* Name = "FreeKickPratcise";
  FreeKickPratcise();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
};

class KicksCareer1 : public FreeKickAtGoal<PratciseWithEmotions> {
 public:
  static constexpr const char* Name = "KicksCareer1";
  static constexpr float WallShare = 0.4f;
  KicksCareer1();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  // The ball's offset from its default spot by the objectives reached.
  static pw::Vector3 OffsetFor(int n);
  // The wall's place: WallShare of the way from the ball spot to the goal's aim point.
  static pw::Vector3 WallAt(const pw::Vector3& ball, float height);

  bool hidePlayerArrow = false;
  pw::Ref<PratciseCheckpoint> pc;
  std::vector<pw::Ref<pw::GameObject>> sparks;

 private:
  void Hit() override;
  void Missed() override;
};

class KicksCareer3 : public KickGame<PratciseWithEmotions> {
 public:
  static constexpr const char* Name = "KicksCareer3";
  KicksCareer3();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;
  int CheckpointInt() const { return checkpointInt; }
  bool Failed() const { return fail; }
  pw::GameObject* Goal() const { return branka.Get(); }
  // The Right goal's posts, bar and net, built beside the goal object: out with it while aiming.
  pw::GameObject* GoalFrame() const { return goalFrame.Get(); }

  KeeperShadowTemplate brankarShadowPrefab;
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;
  pw::Ref<pw::GameObject> sparksParent;
  std::vector<pw::Ref<pw::GameObject>> sparks;

 private:
  void Hit() override;
  void Missed() override;
  void Block();
  void ShowGoal(bool shown);
  bool GoalShown() const;
  pw::Ref<pw::GameObject> branka, goalFrame;
  bool fail = false;
  int checkpointInt = 0;
};

// The penalty cycle of both penalty games; `career` takes KicksCareer2's differences.
class PenaltyKick {
 public:
  explicit PenaltyKick(bool career) : _career(career) {}
  SetPieceKick kick;  // the ball, the arrow and the reports; teams and the kicker live here
  KeeperShadowTemplate brankarShadowPrefab;
  pw::Vector2 bubbleFocusPoint{-200.0f, -160.0f};

  void Init(PratciseData* owner, const PratciseDefinition* def);
  void Restart(bool first);
  void Play();
  bool Report(bool success);
  void Next();
  void CheckFlags(bool goal, bool behindGoal, bool aut);
  void Update();
  void Enable();
  void Disable();

  SoccerPlayer* Kicker() const { return _kicker.Get(); }
  SoccerPlayer* Keeper() const { return _keeper.Get(); }
  bool IsAttackingMode() const { return _isAttackingMode; }
  bool WasShot() const { return _wasShot; }
  bool WaitingForAI() const { return _waitingForAI; }
  float AiTimer() const { return _aiPenaltyTimer; }
  bool HasGoalkeeper() const { return _hasGoalkeeper; }
  bool Blocked() const { return kick.Blocked(); }
  int64_t FramesSincePlay() const { return _framesSincePlay; }

 private:
  void UpdateShootingArrow();
  void RestartPlayerPositions();
  void OnBallOwnerChanged(BallOwner* owner);
  void Controls();
  bool _career;
  PratciseData* _owner = nullptr;
  pw::Ref<PratciseGame> _pratcise;
  pw::Ref<Stadium> _s;
  pw::Ref<SoccerPlayer> _kicker, _keeper;
  FieldSide _penaltySide = FieldSide::Right;
  bool _waitingForAI = false;
  float _aiPenaltyTimer = 0.0f;
  bool _isAttackingMode = false;
  bool _wasShot = false;
  bool _hasGoalkeeper = false;
  int64_t _framesSincePlay = 0;
  pw::Subscription _ownerSub;
};

// A practice game that hands each step to its penalty cycle; `Base` brings the emotions or not,
// `Career` KicksCareer2's differences.
template <class Base, bool Career>
class PenaltyGame : public Base {
 public:
  void Init(const PratciseDefinition* def) override { penalty.Init(this, def); }
  void Restart(bool first) override { penalty.Restart(first); }
  void Play() override { penalty.Play(); }
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override { penalty.Report(true); }
  void Fail() override { penalty.Report(false); }
  void Next() override { penalty.Next(); }
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { penalty.CheckFlags(goal, behindGoal, aut); }
  void Update() override { penalty.Update(); }
  void OnEnable() override { penalty.Enable(); }
  void OnDisable() override { penalty.Disable(); }
  PenaltyKick penalty{Career};
};

class PenaltyPratcise : public PenaltyGame<PratciseData, false> {
 public:
  static constexpr const char* Name = "PenaltyPratcise";
  static constexpr const char* KeepingName = "PenaltyPratciseKeeping";
};

class KicksCareer2 : public PenaltyGame<PratciseWithEmotions, true> {
 public:
  static constexpr const char* Name = "KicksCareer2";
  static constexpr const char* KeepingName = "KicksCareer2Keeping";
  void Init(const PratciseDefinition* def) override;
  std::vector<pw::Ref<pw::GameObject>> sparks;
};
