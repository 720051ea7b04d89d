#pragma once
// The career's first passing drill: team-mates stand in their own zones and the user passes
// from the one with the ball to another. A pass counts when the ball comes to rest at a
// team-mate; it fails when it rests with nobody, comes back to the passer, leaves the pitch, or
// a footballer steps out of his zone. Control follows the ball from footballer to footballer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/PassDrill.h"
#include "game/practice/PratciseData.h"

class Ball;
class PlayerInputManager;
class Team;

class PassPratcise : public PratciseData {
 public:
  static constexpr const char* Name = "PassPratcise";

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  SoccerPlayer* Footballer(size_t i) const { return i < _players.size() ? _players[i].Get() : nullptr; }
  bool Blocked() const { return blocked.IsSet(); }
  bool BallFree() const { return judge.BallFree(); }
  bool Failed() const { return fail; }

  // Scene settings: one anchor per footballer, each also his zone tagged with his index.
  std::vector<pw::Ref<PratciseCheckpoint>> playersPos;
  pw::Ref<Team> team;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};

 private:
  void StopPlayers();
  void RestartPlayerPosition(bool failed);
  pw::GameObject* Anchor(size_t i) const;

  pw::Ref<PlayerSelector> playerSelector;
  CareerDrillSteps::Players _players;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  PassJudge judge;
  bool fail = false;
  DrillGuard blocked{DrillGuard::Kind::Blocked};
};
