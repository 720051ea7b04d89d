/*
 * Chooses the grid cell a footballer should go for next. Setup binds him to the match and his grid
 * and has to come first, because Init and DoWeights stop without that grid. SetSettings supplies
 * the weight settings, without which DoWeights makes no choice, and Init orders his team-mates and
 * stores the two goal reference cells. DoWeights clears the grid, puts flags and weights on cells
 * step by step, with later steps reading the flags of earlier ones, and picks among the best
 * cells; DoUsingWeights hands that pick to the player.
 */
#include "game/players/ai/AIController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/MatchContracts.h"
#include "game/match/Branka.h"  // before Team.h, which holds a Ref to it
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AI.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/RegionMarks.h"
#include "game/players/ai/Regions.h"
#include "game/players/ai/TeamAI.h"

using pw::Vector3;

namespace {
using RF = RegionFlags;
using WT = RegionWeightType;

bool IsKeeper(const BallOwner* p) { return p && p->Type() == FieldObjectType::Goalkeeper; }
// Counts column steps plus row steps: cells (3,4) and (6,2) are 3 + 2 = 5 apart.
int Manhattan(const Region& a, const Region& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
}  // namespace

// ---- set-up ----

void AIController::Setup(SoccerPlayer* parent) {
  IMatchController* g = IMatchController::Current();
  if (!g || !parent) return;
  _parentPlayer = parent;
  TeamBase* team = parent->ParentTeam();
  _teamAI = team ? team->GetComponent<TeamAI>() : nullptr;
  _otherTeam = team ? g->OtherTeam(team) : nullptr;
  _ball = Ball::Instance();
  _regionFactory = g->RegionFactory();
  _neighbouringRegions.fill(nullptr);
  _regions = parent->Regions();
  _nextUpdate = -1;
  _lastUpdate = -1;
  // Reached only when both the match and the player exist; an early return above leaves the flag
  // as it was.
  _bound = true;
}

void AIController::SetSettings(const AI* ai) {
  if (!ai) return;
  SoccerPlayer* p = ParentPlayer();
  const FormationPosition* f = p ? p->FormationPosition() : nullptr;
  // A player without a formation position is looked up with a default-constructed role.
  PlayerRole role = f ? f->Role() : PlayerRole();
  _aiSettings = ai->GetSettingsForPosition(role.Position(), role.Side());
  _numBestRegions = std::max(0, ai->NumBestRegions());
  // The list is rebuilt only when the count changes, so repeated calls with the same settings do
  // not touch it.
  if (static_cast<int>(_bestRegions.size()) != _numBestRegions)
    _bestRegions.assign(static_cast<size_t>(_numBestRegions), nullptr);
}

void AIController::Init() {
  // Every cone a turn asks for is built now, so no turn pays for (or allocates) one.
  static const bool conesBuilt = [] {
    // Depths 10, 5 and 1 are those DoWeights uses for his own view, a team-mate's run and the ball
    // carrier's path; a new depth there belongs in this list too. The static makes the loop run
    // once for all controllers.
    for (int h = 0; h < 8; ++h)
      for (int d : {1, 5, 10}) Regions::AngleOffsets(static_cast<Heading>(h), d);
    return true;
  }();
  (void)conesBuilt;
  SoccerPlayer* me = ParentPlayer();
  TeamBase* team = me ? me->ParentTeam() : nullptr;
  if (!team || !_regions) return;
  _refPlayers.clear();
  // One place fewer, as he is not in his own list; the max keeps an empty team from turning -1
  // into a huge size.
  _refPlayers.reserve(static_cast<size_t>(std::max(0, team->PlayerCount() - 1)));
  for (const auto& ref : team->Players()) {
    SoccerPlayer* p = ref.Get();
    if (!p || p == me || !p->AI()) continue;
    _refPlayers.push_back(p->AI());
  }
  RefPlayersSorter sorter;
  Region* attack = me->AttackRegion();
  sorter.refY = attack ? attack->y : 0;
  if (const FormationPosition* f = me->FormationPosition()) sorter.refRole = f->Role();
  // The stable sort keeps the team's own order for players that Compare calls equal.
  std::stable_sort(_refPlayers.begin(), _refPlayers.end(),
                   [&](const AIController* a, const AIController* b) { return sorter.Compare(a, b) < 0; });
  RegionFactory* f = _regionFactory.Get();
  if (f) {
    // Both points are converted with FieldSide::Left whatever side his team plays on; DoWeights
    // later picks one by side and phase.
    _awaySortRefRegion = &_regions->IndexToRegion(f->AwayGoalRefPoint(), FieldSide::Left);
    _homeSortRefRegion = &_regions->IndexToRegion(f->HomeGoalRefPoint(), FieldSide::Left);
  }
}

int AIController::RefPlayersSorter::Compare(const AIController* a, const AIController* b) const {
  const SoccerPlayer* pa = a ? a->ParentPlayer() : nullptr;
  const SoccerPlayer* pb = b ? b->ParentPlayer() : nullptr;
  // Entries without a player go last, and two of them are equal, which keeps the order consistent
  // for the sort.
  if (!pa || !pb) return !pa && !pb ? 0 : (!pa ? 1 : -1);
  if (pa == pb) return 0;
  auto position = [](const SoccerPlayer* p) {
    const FormationPosition* f = p->FormationPosition();
    return f ? f->Role().Position() : PlayerRolePosition::None;
  };
  using P = PlayerRolePosition;
  // A lower rank sorts earlier and outweighs row distance. A defender gets midfielders first, then
  // defenders, then the rest; for a role not listed here everyone ranks 0 and distance decides.
  auto rank = [&](P p) {
    switch (refRole.Position()) {
      case P::Defender: return p == P::Midfielder ? 0 : p == P::Defender ? 1 : 2;
      case P::Midfielder: return p == P::Attacker || p == P::Midfielder ? 0 : p == P::Defender ? 1 : 2;
      case P::Attacker: return p == P::Attacker ? 0 : p == P::Midfielder ? 1 : p == P::Defender ? 2 : 3;
      default: return 0;
    }
  };
  const P ra = position(pa), rb = position(pb);
  if (rank(ra) != rank(rb)) return rank(ra) < rank(rb) ? -1 : 1;
  const Region* aa = pa->AttackRegion();
  const Region* ab = pb->AttackRegion();
  // A player without an attack region is given the reference row, so he counts as distance 0.
  const int ya = aa ? aa->y : refY, yb = ab ? ab->y : refY;
  // With refY 5, rows 4 and 7 are 1 and 2 away, so row 4 comes first; rows 3 and 7 tie at 2 and
  // need the tests below.
  const int da = std::abs(ya - refY), db = std::abs(yb - refY);
  if (da != db) return da < db ? -1 : 1;
  if (refRole.Position() == P::Midfielder && ra != rb) return ra == P::Attacker ? -1 : (rb == P::Attacker ? 1 : 0);
  // Equal distances: the row beyond refY first; two on one row are equal.
  if ((ya > refY) != (yb > refY)) return ya > refY ? -1 : 1;
  return 0;
}

void AIController::SetLastUpdate() { _lastUpdate = static_cast<int>(pw::Time::frameCount()); }

// ---- queries ----

Region& AIController::CellOf(const Vector3& worldPos) const {
  // Without a grid the result is the invalid region, so callers test IsValid before using the
  // cell.
  return _regions ? _regions->WorldPosToRegion(worldPos) : Region::InvalidRegion();
}

int AIController::DistanceToBall() {
  SoccerPlayer* me = ParentPlayer();
  if (me && me->HasBall()) return 0;
  Ball* ball = _ball ? _ball.Get() : Ball::Instance();
  // INT_MAX stands for an unknown distance, here and for a cell off the grid, so it compares as
  // farther than any real one.
  if (!me || !ball) return INT_MAX;
  _r1 = &CellOf(ball->Position());
  _r2 = &CellOf(me->Position());
  if (!_r1->IsValid() || !_r2->IsValid()) return INT_MAX;
  return Manhattan(*_r1, *_r2);
}

float AIController::AngleBetweenPlayers(const SoccerPlayer* a, const SoccerPlayer* b) const {
  if (!a || !b) return 0.0f;
  return AngleBetweenPositions(a->Position(), b->Position());
}

float AIController::AngleBetweenPositions(const Vector3& posA, const Vector3& posB) {
  const Vector3 d = posB - posA;
  // With x as the first argument, 0 degrees points along +z and 90 along +x. A target straight
  // along -x gives -90, which becomes 270 below.
  float deg = std::atan2(d.x, d.z) * 57.29577951308232f;
  if (deg < 0.0f) deg += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which has to wrap to 0 to stay in
  // range.
  if (deg >= 360.0f) deg -= 360.0f;
  return deg;
}

void AIController::DoUsingWeights() {
  SoccerPlayer* p = ParentPlayer();
  // Nothing is handed over when the last turn found no cell. After a turn that stopped before
  // clearing, the earlier choice is given again.
  if (p && _bestRegion) p->GiveNextRegion(_bestRegion);
}

void AIController::DoWeightsFinished() {
  if (SoccerPlayer* p = ParentPlayer()) p->WeightsRecalculated();
}

// With no marks, no cell counts as locked.
bool AIController::IsLocked(const Region& r) const { return _marks && _marks->RegionIsLocked(r.Index); }

void AIController::Add(Region& r, int weight, int type) {
  _regions->SetRegionWeight(static_cast<WT>(type), r.x, r.y, weight, true);
}

// ---- one turn ----

void AIController::DoWeights(const RegionMarks* markedRegions) {
  IMatchController* g = IMatchController::Current();
  SoccerPlayer* me = ParentPlayer();
  // 1. Out of play, or a goalkeeper: the previous plan stands.
  if (!g || !g->IsPlaying() || !me || IsKeeper(me) || !_regions) return;
  _marks = markedRegions;
  Regions& grid = *_regions;
  // 2.
  grid.ClearAll();
  // From here on an early return leaves no choice, unlike the return above, which keeps the old
  // one.
  _bestRegion = nullptr;
  TeamBase* team = me->ParentTeam();
  if (!_aiSettings || !team) return;
  // The opponents and the ball may not have existed yet at Setup, so they are looked up again
  // while unset.
  if (!_otherTeam) _otherTeam = g->OtherTeam(team);
  if (!_ball) _ball = Ball::Instance();

  // 3. What he knows.
  const bool teamHasBall = team->HasBall();
  Region& my = CellOf(me->Position());
  if (!my.IsValid()) return;
  const FieldSide side = team->FieldSide();
  const bool left = side == FieldSide::Left;
  Ball* ball = _ball.Get();
  Region& ballCell = ball ? CellOf(ball->Position()) : Region::InvalidRegion();
  const bool ballInGrid = ballCell.IsValid();
  const bool iHaveBall = me->HasBall();
  BallOwner* owner = ball ? ball->Owner() : nullptr;
  const bool ballHasOwner = ball && ball->HasOwner();
  const int maxX = grid.NumRegionsX() - 1;
  // Columns left to the attacked end (dA) and to his own end (dO). If the last column is 15, a
  // left-side player in column 11 has dA 4 and dO 11; a right-side player there has 11 and 4.
  const int dA = left ? maxX - my.x : my.x;
  const int dO = left ? my.x : maxX - my.x;

  // 4. Phase.
  bool attacking = false;
  // A ball off the grid means defending, and his own possession means attacking. With a goalkeeper
  // on the ball, his team attacks if its own keeper holds it in his hands or the other keeper does
  // not. Otherwise the ball's column decides: beyond the far boundary a team attacks whoever has
  // the ball, between the boundaries only if it has the ball itself.
  if (!ballInGrid)
    attacking = false;
  else if (iHaveBall)
    attacking = true;
  else if (ballHasOwner && IsKeeper(owner))
    attacking = teamHasBall ? owner->BallInHands() : !owner->BallInHands();
  else if (left)
    attacking = ballCell.x > AwayFieldDefenseBoundary || (ballCell.x >= HomeFieldDefenseBoundary && teamHasBall);
  else
    attacking = ballCell.x < HomeFieldDefenseBoundary || (ballCell.x <= AwayFieldDefenseBoundary && teamHasBall);
  // Toward the attacked end when attacking, toward the own end when defending.
  const bool aheadIsHigh = left == attacking;

  // 5, 6.
  Region* target = attacking ? me->AttackRegion() : me->DefenseRegion();
  SoccerPlayer* ownKeeper = team->Brankar();
  Region& keeperCell = ownKeeper ? CellOf(ownKeeper->Position()) : Region::InvalidRegion();
  // Formation limits and the offside line come only from a Team; for another kind of team they
  // stay at -1 and their tests are skipped.
  const Team* fullTeam = dynamic_cast<const Team*>(team);
  const int upper = fullTeam ? fullTeam->GetFormationUpperY(me, !attacking) : -1;
  const int lower = fullTeam ? fullTeam->GetFormationLowerY(me, !attacking) : -1;
  const bool useOffside = attacking && fullTeam;
  const int offside = useOffside ? fullTeam->OffsideLineX() : -1;
  const Heading heading = me->RotationHeading();
  TeamBase* other = _otherTeam.Get();
  // One buffer serves all the grid queries of the turn. Each query overwrites it, so a loop over
  // its cells must end before the next query is made.
  const std::span<Region*> scratch(_neighbouringRegions);
  // With the ball in his own end, a cell nearer his own goal line than he stands is neither a run
  // nor a pass: a back pass or a carry there ends too often over his own line, beside the keeper.
  const bool ownEnd = iHaveBall && dO <= 7;
  auto behindMe = [&](const Region& c) { return ownEnd && (left ? c.x < my.x : c.x > my.x); };

  // 7. Field of view.
  int n = grid.GetRegionsInDirection(my, heading, scratch, 10);
  // His own cell is left out, so a team-mate standing in it is not treated as in view.
  for (int i = 0; i < n; ++i)
    if (!(*scratch[i] == my)) grid.SetFlag(scratch[i]->Index, RF::MY_FOV);

  // 8. Movement area.
  const bool useMovementWeights = _aiSettings->UseMovementBoundaryRegions();
  if (me->MoveAreaStart() && me->MoveAreaEnd()) {
    // Attacking with dO above 7 gives 50 ahead and 25 behind; within 7 columns of his own end it
    // gives 75 and 0. Defending gives 25 and 25, or 50 and 0, so near his own goal line nothing
    // draws him backwards.
    const int aheadWeight = (attacking ? 50 : 25) + (dO <= 7 ? 25 : 0);
    const int behindWeight = dO > 7 ? 25 : 0;
    n = grid.GetRegionArea(*me->MoveAreaStart(), *me->MoveAreaEnd(), scratch);
    for (int i = 0; i < n; ++i) {
      Region& c = *scratch[i];
      const int dx = c.x - my.x;
      // The carrier considers only cells within four columns of himself.
      if (iHaveBall && (std::abs(dx) > 4 || behindMe(c))) continue;
      // His own column, dx 0, counts as ahead in both directions.
      const bool ahead = aheadIsHigh ? dx >= 0 : dx <= 0;
      // Both limits are exclusive, and a negative one means no limit. For a left-side team a cell
      // must satisfy lower < x < upper; for a right-side team the comparison is mirrored.
      if (upper >= 0 && !(left ? c.x < upper : c.x > upper)) continue;
      if (lower >= 0 && !(left ? c.x > lower : c.x < lower)) continue;
      // The offside line's own column is still allowed, and the carrier is exempt.
      if (!iHaveBall && useOffside && !(left ? c.x <= offside : c.x >= offside)) continue;
      // Set even when the settings turn the area weights off, because the steps below test this
      // flag to see where he may go.
      grid.SetFlag(c.Index, RF::MOVERANGE_FLAG);
      if (useMovementWeights) Add(c, ahead ? aheadWeight : behindWeight, static_cast<int>(WT::MovementBoundaryRegion));
    }
  }

  // 9. Formation target.
  if (target && target->IsValid()) {
    n = grid.GetNeighbouringRegions(*target, scratch, 3);
    for (int i = 0; i < n; ++i) {
      Region& c = *scratch[i];
      // Relies on the flags of step 8: a player without a movement area gets no formation weight
      // either.
      if (!grid.CheckFlag(c.Index, RF::MOVERANGE_FLAG)) continue;
      // Step 11 reads this flag to decide whether an opponent on the ball is close enough to
      // press.
      grid.SetFlag(c.Index, RF::MOVESUBRANGE_FLAG);
      Add(c, 25, static_cast<int>(WT::TargetNeighbouringRegion));
    }
  }

  SoccerPlayer* enemyKeeper = other ? other->Brankar() : nullptr;

  // 10. Team-mates.
  for (AIController* brain : _refPlayers) {
    SoccerPlayer* mate = brain ? brain->ParentPlayer() : nullptr;
    if (!mate || IsKeeper(mate)) continue;
    Region& mc = CellOf(mate->Position());
    if (!mc.IsValid() || behindMe(mc)) continue;
    grid.SetFlag(mc.Index, RF::TEAMON_FLAG);
    if (iHaveBall) {
      const int mateDO = left ? mc.x : maxX - mc.x;
      // The 25 is taken off only when both players are within seven columns of their own end; the
      // mate's cell then weighs 25 instead of 50.
      const int offset = dO <= 7 && mateDO <= 7 ? -25 : 0;
      Add(mc, 50 + offset, static_cast<int>(WT::TeamCurrentRegion));
      // Cells for a run need a mate in view, an opposing keeper to give the direction and the
      // mate's own movement area to limit it.
      if (!grid.CheckFlag(mc.Index, RF::MY_FOV) || !enemyKeeper || !mate->MoveAreaStart() || !mate->MoveAreaEnd())
        continue;
      grid.GetMovementBoundaries(*mate->MoveAreaStart(), *mate->MoveAreaEnd(), moveStart, moveEnd);
      const Heading toKeeper =
          Regions::AngleToHeading(AngleBetweenPositions(mate->Position(), enemyKeeper->Position()));
      const int R = Manhattan(my, mc);
      n = grid.GetRegionsInDirection(mc, toKeeper, scratch, Vector2Int(5, 1));
      for (int i = 0; i < n; ++i) {
        Region& c = *scratch[i];
        if (!c.IsValid() || c == mc || behindMe(c)) continue;
        if (c.x < moveStart.x || c.x > moveEnd.x || c.y < moveStart.y || c.y > moveEnd.y) continue;
        const int P = std::abs(mc.x - c.x);
        // R is the pass length to the mate and P the columns he would run on. Matching lengths
        // earn 85: P 2 with R 3, P 3 with R 5, or P 4 with R 8. A mismatch such as P 2 with R 8
        // stays at 75.
        int w = 75;
        if (P <= 2 && R <= 3)
          w = 85;
        else if ((P >= 4 && R >= 8) || (P == 3 && R >= 4 && R <= 7))
          w = 85;
        grid.SetFlag(c.Index, RF::TEAMFOV_FLAG);
        Add(c, w + offset, static_cast<int>(WT::TeamFovRegion));
      }
    } else {
      // Without the ball, cells on and next to a team-mate lose weight, which keeps the players
      // spread out. The neighbour flag is set outside his range too, but the weight is not.
      if (grid.CheckFlag(mc.Index, RF::MOVERANGE_FLAG)) Add(mc, -15, static_cast<int>(WT::TeamCurrentRegion));
      n = grid.GetNeighbouringRegions(mc, scratch, 1);
      for (int i = 0; i < n; ++i) {
        Region& c = *scratch[i];
        if (c == mc) continue;
        grid.SetFlag(c.Index, RF::TEAMNEIGHBOUR_FLAG);
        if (grid.CheckFlag(c.Index, RF::MOVERANGE_FLAG)) Add(c, -10, static_cast<int>(WT::TeamNeighbouringRegion));
      }
    }
  }

  // 11. Opponents.
  if (other) {
    for (const auto& ref : other->Players()) {
      SoccerPlayer* o = ref.Get();
      if (!o) continue;
      // A goalkeeper counts as an opponent only while he has the ball and not in his hands.
      if (IsKeeper(o) && !(o->HasBall() && !o->BallInHands())) continue;
      Region& hc = CellOf(o->Position());
      if (!hc.IsValid()) continue;
      // Without the ball, opponents outside his movement range are ignored; the carrier takes
      // account of them all.
      if (!iHaveBall && !grid.CheckFlag(hc.Index, RF::MOVERANGE_FLAG)) continue;
      grid.SetFlag(hc.Index, RF::ENEMYON_FLAG);
      const bool near = grid.CheckFlag(hc.Index, RF::MOVESUBRANGE_FLAG);
      const int dxMe = std::abs(hc.x - my.x);
      if (attacking && teamHasBall) {
        if (iHaveBall || grid.CheckFlag(hc.Index, RF::MOVERANGE_FLAG))
          Add(hc, -15, static_cast<int>(WT::EnemyCurrentRegion));
        // The penalty fades with distance: -15 on the opponent's cell, -10 in the first ring and
        // -5 in the second.
        for (int L = 1; L <= 2; ++L) {
          n = grid.GetNeighbouringRegionsRing(hc, scratch, L);
          for (int i = 0; i < n; ++i) {
            Region& c = *scratch[i];
            grid.SetFlag(c.Index, RF::ENEMYNEIGHBOUR_FLAG);
            if (iHaveBall || grid.CheckFlag(c.Index, RF::MOVERANGE_FLAG))
              Add(c, 5 * L - 15, static_cast<int>(WT::EnemyNeighbouringRegion));
          }
        }
      } else if (o->HasBall()) {
        grid.SetFlag(hc.Index, RF::ENEMYWITHBALL_FLAG);
        // Pressing applies if the carrier is near the formation target or fewer than three columns
        // away.
        if (near || dxMe < 3) {
          // A locked carrier cell ends the work on this opponent, so the cells on his way to goal
          // get no weight either.
          if (IsLocked(hc)) continue;
          // The carrier's own cell, at 125, outranks the cell in front of him, at 75, so closing
          // him down comes before blocking his way.
          Add(hc, 125, static_cast<int>(WT::EnemyCurrentRegion));
          if (!ownKeeper) continue;
          const Heading toGoal = Regions::AngleToHeading(AngleBetweenPositions(o->Position(), ownKeeper->Position()));
          n = grid.GetRegionsInDirection(hc, toGoal, scratch, 1);
          for (int i = 0; i < n; ++i) {
            Region& c = *scratch[i];
            grid.SetFlag(c.Index, RF::ENEMYFOV_FLAG);
            if (grid.CheckFlag(c.Index, RF::MOVERANGE_FLAG) && !IsLocked(c))
              Add(c, 75, static_cast<int>(WT::EnemyFovRegion));
          }
        } else {
          if (!IsLocked(hc)) Add(hc, 50, static_cast<int>(WT::EnemyCurrentRegion));
          if (!keeperCell.IsValid() || hc == keeperCell) continue;
          // Too far off to press, he is drawn instead to the cells between the carrier and his own
          // keeper, to cut off the way to goal.
          n = grid.Trajectory(hc, keeperCell, scratch);
          for (int i = 0; i < n; ++i) {
            Region& c = *scratch[i];
            grid.SetFlag(c.Index, RF::ENEMYTOGOALIE_FLAG);
            if (grid.CheckFlag(c.Index, RF::MOVERANGE_FLAG) && !IsLocked(c))
              Add(c, 50, static_cast<int>(WT::EnemyToGoalieTrajectory));
          }
        }
      } else if (ballInGrid) {
        // Moves a column one step toward his own goal, held inside the grid.
        auto back = [&](int x) { return left ? std::max(0, x - 1) : std::min(maxX, x + 1); };
        Region* from = grid.Item(back(hc.x), hc.y);
        Region* to = grid.Item(back(ballCell.x), ballCell.y);
        if (!from || !to) continue;
        // Shifting both ends puts him on the goal side of the line between opponent and ball: for
        // a left-side team, with the opponent in column 8 and the ball in 12, the line runs from 7
        // to 11.
        n = grid.Trajectory(*from, *to, scratch);
        for (int i = 0; i < n; ++i) {
          Region& c = *scratch[i];
          grid.SetFlag(c.Index, RF::ENEMYTOBALL_FLAG);
          if (grid.CheckFlag(c.Index, RF::MOVERANGE_FLAG) && !IsLocked(c))
            Add(c, 25, static_cast<int>(WT::EnemyToBallTrajectory));
        }
      }
    }
  }

  // 12. Goal.
  RegionFactory* factory = _regionFactory.Get();
  if (dA <= 8 && iHaveBall && teamHasBall && _aiSettings->UseGoalRegions() && factory) {
    // The pull of the goal grows as he nears it: 50 at eight columns away, 70 at four and 90 in
    // the last column.
    const int gw = 90 - 5 * dA;
    const std::vector<int>& goal = left ? factory->AwayGoalRegionIndexes() : factory->HomeGoalRegionIndexes();
    const int step = left ? -1 : 1;
    const int near1 = left ? 85 - 5 * dA : 5, near2 = left ? 80 - 5 * dA : 10;
    for (int index : goal) {
      Region& c = grid.At(index);
      if (!c.IsValid()) continue;
      Add(c, gw, static_cast<int>(WT::GoalRegion));
      grid.SetFlag(c.Index, RF::GOAL_FLAG);
      const int weights[2] = {near1, near2};
      for (int k = 1; k <= 2; ++k)
        if (Region* f = grid.Item(c.x + step * k, c.y)) {
          Add(*f, weights[k - 1], static_cast<int>(WT::GoalRegion));
          grid.SetFlag(f->Index, RF::GOAL_FLAG);
        }
    }
    Region& ek = enemyKeeper ? CellOf(enemyKeeper->Position()) : Region::InvalidRegion();
    if (ek.IsValid()) {
      Add(ek, -25, static_cast<int>(WT::EnemyGoalkeeperRegion));
      grid.SetFlag(ek.Index, RF::ENEMYGOALKEEPER_FLAG);
      n = grid.GetNeighbouringRegionsRing(ek, scratch, 1);
      for (int i = 0; i < n; ++i) {
        Region& c = *scratch[i];
        // A locked cell beside the keeper gets neither the penalty nor the flag.
        if (IsLocked(c)) continue;
        Add(c, -10, static_cast<int>(WT::EnemyGoalkeeperRegion));
        grid.SetFlag(c.Index, RF::ENEMYGOALKEEPER_FLAG);
      }
    }
  }

  // 13. Loose ball.
  if (ball && !ballHasOwner && ballInGrid) {
    const bool passed = ball->IsPassed();
    // An attacking side reacts more to a passed ball (50), a defending one to a ball that was not
    // passed (25), and the player the pass is meant for adds 25.
    int d = attacking ? (passed ? 50 : 0) : (passed ? 0 : 25);
    if (me->IsPasee()) d += 25;
    Region& landing = CellOf(ball->Target());
    const bool moving = ball->IsMovingAI();
    // A landing spot off the pitch counts as the ball's own cell.
    if (!moving || ball->CanBeFocused() || !landing.IsValid() || landing == ballCell) {
      // The flag is set even on a locked cell; only the weight is withheld, so another player is
      // not sent after the same ball.
      grid.SetFlag(ballCell.Index, RF::BALL_CURRENT);
      if (!IsLocked(ballCell))
        Add(ballCell, d + (moving ? 50 : 75),
            static_cast<int>(moving ? WT::MovingBallRegion : WT::StationaryBallRegion));
    } else {
      n = grid.Trajectory(ballCell, landing, scratch);
      for (int i = 0; i < n; ++i) {
        Region& c = *scratch[i];
        const bool last = i == n - 1;
        grid.SetFlag(c.Index, last ? RF::BALL_TARGET : RF::BALL_TRAJECTORY);
        // The landing cell beats the cells on the way. For an attacking receiver of a pass d is
        // 75, so the path weighs 125 and the landing spot 150.
        if (!IsLocked(c)) Add(c, d + (last ? 75 : 50), static_cast<int>(WT::MovingBallTrajectory));
      }
    }
  }

  // 14. Choice.
  Region* refCell = attacking ? (left ? _awaySortRefRegion : _homeSortRefRegion)
                              : (left ? _homeSortRefRegion : _awaySortRefRegion);
  // The reference column is that of the attacked goal when attacking and of his own goal when
  // defending, combined with his own row. If Init stored no reference cell, his own column is
  // used.
  const Vector2Int refPoint(refCell ? refCell->x : my.x, my.y);
  // If no cell qualifies, _bestRegion stays null from the start of the turn and the player is
  // given nothing new.
  if (grid.GetBestRegions(_numBestRegions, refPoint, iHaveBall, attacking, side, _bestRegions)) {
    int k = 1;
    // Counts how many leading cells tie with the best, up to three: weights 150, 150, 125 give k =
    // 2.
    if (_bestRegions.size() > 1 && _bestRegions[1] && _bestRegions[1]->Weight == _bestRegions[0]->Weight) {
      k = 2;
      if (_bestRegions.size() > 2 && _bestRegions[2] && _bestRegions[2]->Weight == _bestRegions[0]->Weight) k = 3;
    }
    // A random pick among the ties keeps him from taking the first listed cell each time; a clear
    // winner is taken without a draw.
    _bestRegion = k > 1 ? _bestRegions[static_cast<size_t>(pw::Random::Index(k))] : _bestRegions[0];
  }
  // The marks belong to the caller and are borrowed for this turn, so the pointer is dropped once
  // the choice is made.
  _marks = nullptr;
}
