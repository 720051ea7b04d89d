#pragma once
// When and for whom a team's brains think: one footballer per turn in slot order, a turn lasting
// the AI object's frames per turn. Fresh plans far from the ball may be skipped, two team-mates
// heading for one cell are resolved (the later one re-plans around it), then the chosen cell goes
// to the footballer. A state machine of stepwise routines on the team's own object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IFpsDebugClient.h"
#include "game/match/ITeamAI.h"
#include "game/players/ai/RegionMarks.h"

class AI;
class AIController;
class Region;
class Team;

enum class AIState { Init = 0, AIStart = 1, RecalculateWeights = 2, AIEnd = 3 };

class TeamAI : public pw::Component, public ITeamAI, public IFpsDebugClient {
 public:
  static constexpr int WeightsFrameTimeoutDefault = 30;
  static constexpr int SkipDistanceDefault = 5;

  // Raised after a selected footballer's turn while the match's AI pause switch is on.
  pw::Event<TeamAI*> WeightsReady;

  void Setup(Team* t) override;
  void SetAI(AI* s) override;
  void SetupPlayers() override;
  void InitAI() override;
  // Play starts or resumes: turns (re)start one frame later.
  void StartPlaying() { _state = AIState::AIStart; }
  // Timing mode of the frame-time overlay: each weight pass is measured and reported.
  void EnableFpsDebug(bool d) override { _fpsDebugIsOn = d; }
  bool FpsDebug() const { return _fpsDebugIsOn; }

  Team* ParentTeam() const { return _parentTeam.Get(); }
  AI* Settings() const { return _settings.Get(); }
  AIState State() const { return _state; }
  bool IsWorking() const { return _isWorking; }
  const pw::Vector3& HomeGoalPos() const { return _homeGoalPos; }
  const pw::Vector3& AwayGoalPos() const { return _awayGoalPos; }
  AIController* GetRegionLockee(const Region& r) const { return _regionMarks.GetLockee(r); }
  const std::vector<AIController*>& Players() const { return _players; }
  int CurrentPlayer() const { return currentPlayer; }
  bool SkipPlayer() const { return skipPlayer; }

  // The steps the routines use.
  void InitAISingle();
  void DoRecalculateWeightsSingle();
  // The weight pass as a turn runs it: timed in timing mode.
  void RecalculateWeightsTimed();
  void DoUsingWeights();
  void AIStartSingle() { _state = AIState::RecalculateWeights; }

 private:
  pw::Routine FSM();
  pw::Routine InitRoutine();
  pw::Routine AIStartRoutine();
  pw::Routine RecalculateWeightsRoutine();
  pw::Routine AIEndRoutine();
  AIController* Current() const;

  AIState _state = AIState::Init;
  pw::Ref<Team> _parentTeam;
  RegionMarks _regionMarks;
  std::vector<AIController*> _players;
  bool _isWorking = false;
  int _usingWeightsFrame = 0;
  int _usingWeightsFrameTimeout = WeightsFrameTimeoutDefault;
  pw::Ref<AI> _settings;
  pw::Vector3 _homeGoalPos{0.0f};
  pw::Vector3 _awayGoalPos{0.0f};
  bool _fpsDebugIsOn = false;
  AIControllerList unmarked;
  int currentPlayer = -1;
  bool skipPlayer = false;
  std::vector<RegionMark*> _regionMarksCache;
};
