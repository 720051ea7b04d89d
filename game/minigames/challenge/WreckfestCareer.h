#pragma once
// Wreck the dummies: the user runs a footballer without a ball into training dummies standing in
// a fenced area. A dummy's trigger counts whatever enters it, so a dummy thrown into another
// knocks that one too: it turns red and, for a dummy trigger, is thrown 100 impulse units away
// from the footballer. Time and Attempts levels close on the last dummy (the controller counts
// it itself, so the game reports one fewer); Score levels report every dummy as a counted step.
// A hazard entered or the area left fails the attempt.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/practice/DailyChallengePratcise.h"

namespace pw {
class Mesh;
}
class Ball;
class CameraFollowTarget;
class PlayerInputManager;
class PlayerSelector;
class Target;
class Team;

class WreckfestCareer : public DailyChallengePratcise {
 public:
  static constexpr const char* Name = "WreckfestCareer";
  static constexpr float Impulse = 100.0f;
  static constexpr float StartYaw = 180.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void CheckFlags(bool, bool, bool) override { Fail(); }
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;

  void RestartPlayerPosition();
  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll; }
  int Dummies() const { return static_cast<int>(panaci.size()); }

  // Layout.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<PratciseCheckpoint> zoneCheckpoint;  // the area, tag -2
  std::vector<pw::Ref<Target>> panaci;
  std::vector<pw::Ref<PratciseCheckpoint>> cps;  // each dummy's trigger, a child of it
  std::vector<pw::Ref<pw::GameObject>> sparks;
  std::shared_ptr<pw::Mesh> yellowPanakMesh, redPanakMesh;

 private:
  bool IsPlayer(const pw::GameObject* go) const;
  void Knock(PratciseCheckpoint* cp);
  void SetMesh(pw::GameObject* dummy, const std::shared_ptr<pw::Mesh>& mesh);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  bool blockAll = true;
};
