#pragma once
// Developer scene TeamSandbox (build index 103): the stadium of GameInfo with its crowd and
// weather, both teams of GameInfo created and run out in formation, the match camera on open play
// (C cycles the presets), the clock at match length 1 and the score bar. Both teams play on the
// computer's team AI once they have run out, hosted by TeamSandboxHost (O shows the region overlay,
// [ and ] pick its footballer).
#include <memory>

#include "engine/core/Ref.h"
#include "game/match/GameBase.h"
#include "game/match/KitType.h"
#include "game/match/MatchContracts.h"

class AI;
class BaseCrowd;
class TeamSandboxHost;
class CameraFollowTarget;
class GameTime;
class GameScore;
class PlayerNameRender;
class Team;

class TeamSandbox : public GameBase, public IMatchController {
 public:
  static constexpr int BuildIndex = 103;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The match controller as the stadium, crowd, teams and camera see it.
  GameState State() const override { return IsPlaying() ? GameState::Match : GameState::MatchPreview; }
  bool IsPlaying() const override;
  bool BallIsLocked() const override { return !IsPlaying(); }
  bool IsPenaltyShootout() const override { return false; }
  bool GameShouldFinish() const override { return false; }
  TeamBase* OtherTeam(TeamBase* t) const override;
  TeamBase* TeamDefending(FieldSide s) const override;
  void Goal(TeamBase* scoring, bool own) override;
  void BehindGoal(::BehindGoal*, BallOwner*) override;
  void Aut() override;
  ::AI* AI() const override;
  bool IsPaused() const override { return GameBase::IsPaused(); }
  void BallStopped() override {}
  void SetupStadion(Stadium* s) override;
  void SetupHrisko(::RegionFactory* f) override;
  ::RegionFactory* RegionFactory() const override { return _factory.Get(); }
  bool Sounds() const override;
  pw::Camera* Camera() const override;
  void CreatingPlayersFinished(TeamBase* t) override;
  ::PlayerNameRender* PlayerNameRender() const override { return names.Get(); }
  void AssignCrowd(BaseCrowd* crowd) override;
  void SetupCrowd() override;

  pw::Ref<CameraFollowTarget> camera;
  pw::Ref<Team> home;
  pw::Ref<Team> away;
  pw::Ref<GameTime> clock;
  pw::Ref<GameScore> score;
  pw::Ref<::PlayerNameRender> names;
  pw::Ref<TeamSandboxHost> host;

 private:
  void CreateTeam(Team* t, int teamId, TeamSide side, FieldSide half, KitType kit, int& goalieJersey);

  pw::Ref<::RegionFactory> _factory;
  pw::Ref<BaseCrowd> _crowd;
  int _teamsCreating = 0;
};

void BuildTeamSandboxScene();
