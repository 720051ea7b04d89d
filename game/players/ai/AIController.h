#pragma once
// A computer footballer's brain. Each turn the team AI gives it, it clears the footballer's grid,
// flags what he sees and scores every cell with integer terms for his movement area, formation
// target, team-mates, opponents, the goal and a loose ball; it keeps the best few cells and picks
// one (at random among equal top weights), which the team AI hands to the footballer.
#include <array>
#include <climits>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/players/PlayerRole.h"

class AI;
class AISettings;
class Ball;
class Region;
class RegionFactory;
class RegionMarks;
class Regions;
class SoccerPlayer;
class TeamAI;
class TeamBase;

class AIController : public pw::Component {
 public:
  static constexpr int HomeFieldDefenseBoundary = 14;
  static constexpr int AwayFieldDefenseBoundary = 28;
  // The scratch list every grid query of a turn writes into; sized to the 43 x 25 grid's largest
  // query (a movement area may span at most this many cells).
  static constexpr int ScratchCapacity = 256;

  // Orders team-mates' brains for the visit of step 10: by the sorter's role preference, then by
  // attack-row distance from refY, then (a midfielder sorting) attackers first, then the row beyond
  // refY first. Equal keys compare equal, so the (stable) sort keeps team order among them.
  struct RefPlayersSorter {
    int refY = 0;
    PlayerRole refRole;
    virtual ~RefPlayersSorter() = default;
    virtual int Compare(const AIController* a, const AIController* b) const;
  };

  // Binds the footballer, his team AI, the other team, the ball and the match grid; nothing
  // without a match.
  virtual void Setup(SoccerPlayer* parent);
  // His role's settings and the number of best cells a turn keeps.
  void SetSettings(const AI* ai);
  // Team-mates' brains and the goal reference cells, when the team AI starts.
  void Init();
  void DoWeights() { DoWeights(nullptr); }
  // One turn; cells locked in markedRegions lose the lock-sensitive terms.
  void DoWeights(const RegionMarks* markedRegions);
  // Hands the chosen cell to the footballer, when there is one.
  void DoUsingWeights();
  void DoWeightsFinished();
  // Cells between him and the ball (Manhattan); 0 with the ball, INT_MAX off the grid.
  int DistanceToBall();
  float AngleBetweenPlayers(const SoccerPlayer* a, const SoccerPlayer* b) const;
  // Yaw in degrees [0, 360) of the direction from posA to posB, from +z toward +x.
  static float AngleBetweenPositions(const pw::Vector3& posA, const pw::Vector3& posB);
  void CheckMaxNeighbours(int) {}

  SoccerPlayer* ParentPlayer() const { return _parentPlayer.Get(); }
  TeamAI* GetTeamAI() const { return _teamAI.Get(); }
  const AISettings* Settings() const { return _aiSettings; }
  int NextUpdate() const { return _nextUpdate; }
  int LastUpdate() const { return _lastUpdate; }
  void SetNextUpdate(int frame) { _nextUpdate = frame; }
  void SetLastUpdate();
  std::span<Region* const> BestRegions() const { return _bestRegions; }
  Region* BestRegion() const { return _bestRegion; }
  std::span<AIController* const> RefPlayers() const { return _refPlayers; }
  int NumBestRegions() const { return _numBestRegions; }

  // When set, the team AI skips his next turn and clears it.
  bool ForceSkipUpdate = false;

 private:
  bool IsLocked(const Region& r) const;
  void Add(Region& r, int weight, int type);
  Region& CellOf(const pw::Vector3& worldPos) const;

  pw::Ref<SoccerPlayer> _parentPlayer;
  pw::Ref<TeamAI> _teamAI;
  pw::Ref<TeamBase> _otherTeam;
  pw::Ref<Ball> _ball;
  bool _bound = false;
  std::array<Region*, ScratchCapacity> _neighbouringRegions{};
  Regions* _regions = nullptr;
  pw::Ref<RegionFactory> _regionFactory;
  const AISettings* _aiSettings = nullptr;
  std::vector<AIController*> _refPlayers;
  int _nextUpdate = -1;
  int _lastUpdate = -1;
  std::vector<Region*> _bestRegions;
  Region* _bestRegion = nullptr;
  int _numBestRegions = 3;
  Region* _homeSortRefRegion = nullptr;
  Region* _awaySortRefRegion = nullptr;
  const RegionMarks* _marks = nullptr;
  pw::Vector2 moveStart{0.0f};
  pw::Vector2 moveEnd{0.0f};
  Region* _r1 = nullptr;
  Region* _r2 = nullptr;
};
