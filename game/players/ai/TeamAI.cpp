/*
 * Gives the brains of one team their turns through a state machine of coroutines. InitAI starts
 * FSM, which awaits the routine of the current state and then reads _state again. In play,
 * RecalculateWeightsRoutine loops: it runs one weight pass, lets the chosen footballer act on it
 * and waits out the frames of the turn. The pass moves currentPlayer on and sets skipPlayer and
 * the frame counters, which the routine reads afterwards, so it has to come first in each round.
 * SetupPlayers must have filled the slots before a turn has anyone to serve.
 */
#include "game/players/ai/TeamAI.h"

#include "engine/core/Time.h"
#include "game/core/FPS.h"
#include "game/core/Timer.h"
#include "game/match/MatchContracts.h"
#include "game/match/Branka.h"  // before Team.h, which holds a Ref to it
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AI.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/RegionFactory.h"

void TeamAI::Setup(Team* t) {
  _isWorking = false;
  _parentTeam = t;
}

void TeamAI::SetAI(AI* s) { _settings = s; }

void TeamAI::SetupPlayers() {
  Team* t = ParentTeam();
  if (!t) return;
  // One slot per footballer, filled from the front. Those without a brain are passed over, so the
  // slots left at the end stay null.
  _players.assign(static_cast<size_t>(t->PlayerCount()), nullptr);
  size_t next = 0;
  for (const auto& ref : t->Players()) {
    SoccerPlayer* p = ref.Get();
    if (!p || !p->AI() || next >= _players.size()) continue;
    _players[next++] = p->AI();
    p->AI()->SetSettings(_settings.Get());
  }
  IMatchController* g = IMatchController::Current();
  RegionFactory* f = g ? g->RegionFactory() : nullptr;
  const int n = f ? f->NumRegionsX() * f->NumRegionsY() : 0;
  _regionMarks = RegionMarks(n);
  _regionMarks.Clear(true);
  _regionMarksCache.assign(static_cast<size_t>(n), nullptr);
  // The goal positions come from the match grid itself, so a team of one footballer has them too.
  if (f && f->IndexIsValid(f->HomeGoalRefPoint())) {
    // Splits the index into column and row, then mirrors the cell through the centre of the grid
    // for the away goal. On a 10 by 6 grid, index 20 is cell (0, 2), and its mirror is (9, 3).
    const int x = f->HomeGoalRefPoint() % f->NumRegionsX(), y = f->HomeGoalRefPoint() / f->NumRegionsX();
    _homeGoalPos = f->RegionToWorldPos(x, y);
    _awayGoalPos = f->RegionToWorldPos(f->NumRegionsX() - 1 - x, f->NumRegionsY() - 1 - y);
  }
}

void TeamAI::InitAI() {
  // A second FSM would advance the same slot and frame counters, so a repeated call does nothing.
  if (_isWorking) return;
  _isWorking = true;
  _state = AIState::Init;
  StartRoutine(FSM());
}

void TeamAI::InitAISingle() {
  for (AIController* c : _players)
    if (c) c->Init();
}

AIController* TeamAI::Current() const {
  // currentPlayer is -1 until the first weight pass, so there may be nobody whose turn it is.
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(_players.size())) return nullptr;
  return _players[static_cast<size_t>(currentPlayer)];
}

void TeamAI::DoUsingWeights() {
  if (AIController* c = Current()) c->DoUsingWeights();
}

// ---- routines ----

pw::Routine TeamAI::FSM() {
  for (;;) {
    // Init and AIEnd hold until _state is set from elsewhere, as StartPlaying does; the other two
    // states also end by themselves.
    switch (_state) {
      case AIState::Init: co_await InitRoutine(); break;
      case AIState::AIStart: co_await AIStartRoutine(); break;
      case AIState::RecalculateWeights: co_await RecalculateWeightsRoutine(); break;
      case AIState::AIEnd: co_await AIEndRoutine(); break;
    }
  }
}

pw::Routine TeamAI::InitRoutine() {
  InitAISingle();
  co_await pw::NextFrame();
  while (_state == AIState::Init) co_await pw::NextFrame();
}

pw::Routine TeamAI::AIStartRoutine() {
  co_await pw::NextFrame();
  _state = AIState::RecalculateWeights;
}

pw::Routine TeamAI::AIEndRoutine() {
  co_await pw::NextFrame();
  while (_state == AIState::AIEnd) co_await pw::NextFrame();
}

pw::Routine TeamAI::RecalculateWeightsRoutine() {
  for (;;) {
    RecalculateWeightsTimed();
    IMatchController* g = IMatchController::Current();
    AIController* c = Current();
    SoccerPlayer* p = c ? c->ParentPlayer() : nullptr;
    // Listeners are told before the weights are used. If the match is paused during the frame that
    // follows, the next loop holds the turn until play goes on.
    if (!skipPlayer && g && g->PauseOnAIUpdate() && p && p->IsSelected() && WeightsReady.Count() > 0) {
      WeightsReady.Invoke(this);
      co_await pw::NextFrame();
    }
    while ((g = IMatchController::Current()) && g->IsPaused()) co_await pw::NextFrame();
    if (!skipPlayer) DoUsingWeights();
    // The pass has reset the counter to 0. With a timeout of 30 this loop waits 29 frames and the
    // NextFrame at the end of the round adds the last, so an unpaused turn takes 30.
    for (;;) {
      ++_usingWeightsFrame;
      if (_usingWeightsFrame >= _usingWeightsFrameTimeout) break;
      co_await pw::NextFrame();
    }
    g = IMatchController::Current();
    if (!g || !g->IsPlaying()) {
      _state = AIState::AIEnd;
      co_return;
    }
    // The state was changed during the turn, so control goes back to FSM to run the new one.
    if (_state != AIState::RecalculateWeights) co_return;
    co_await pw::NextFrame();
  }
}

// ---- one turn ----

void TeamAI::RecalculateWeightsTimed() {
  if (_fpsDebugIsOn) Timer::Start("AI_Single");
  DoRecalculateWeightsSingle();
  if (_fpsDebugIsOn) FPS::AddAITimer(Timer::StopAndReturnMS("AI_Single"));
}

void TeamAI::DoRecalculateWeightsSingle() {
  AI* s = _settings.Get();
  _usingWeightsFrame = 0;
  _usingWeightsFrameTimeout = s ? s->UpdateFrameTimeout() : WeightsFrameTimeoutDefault;
  const int skipDistance = s ? s->SkipUpdateBallDistance() : SkipDistanceDefault;

  skipPlayer = false;
  const int N = static_cast<int>(_players.size());
  if (N == 0) {
    skipPlayer = true;
    return;
  }
  currentPlayer = currentPlayer + 1 >= N ? 0 : currentPlayer + 1;
  AIController* c = _players[static_cast<size_t>(currentPlayer)];
  const int F = static_cast<int>(pw::Time::frameCount());
  // An empty slot is a skipped turn, so the ring keeps its timing.
  if (!c) {
    skipPlayer = true;
    return;
  }
  if (c->ForceSkipUpdate) {
    c->ForceSkipUpdate = false;
    skipPlayer = true;
    return;
  }
  if (F < c->NextUpdate()) {
    skipPlayer = true;
    return;
  }
  const int T = _usingWeightsFrameTimeout;
  // With 11 slots and 30 frames a turn, a plan more than 330 frames old is redone even far from
  // the ball. ForceSkipUpdate and NextUpdate were checked earlier and hold back an overdue
  // footballer too.
  const bool overdue = F - c->LastUpdate() > N * T;
  if (!overdue && s && s->UseSkipUpdateBall() && c->DistanceToBall() > skipDistance) {
    skipPlayer = true;
    return;
  }
  c->DoWeights();
  c->SetLastUpdate();
  c->SetNextUpdate(F + N);

  if (Region* mine = c->BestRegion()) {
    // Walks the ring backwards from the slot before the current one: with four slots and current 1
    // the order is 0, 3, 2. A single footballer gives no rounds.
    for (int i = currentPlayer == 0 ? N - 1 : currentPlayer - 1; i != currentPlayer; i = i == 0 ? N - 1 : i - 1) {
      AIController* o = _players[static_cast<size_t>(i)];
      if (!o || !o->BestRegion()) continue;
      SoccerPlayer* op = o->ParentPlayer();
      // A goalkeeper's cell is left unmarked, so it never forces a team-mate to plan again.
      if (op && op->Type() == FieldObjectType::Goalkeeper) continue;
      _regionMarks.MarkRegion(*o->BestRegion(), o);
    }
    _regionMarks.MarkRegion(*mine, c);
    if (_regionMarks.RegionsAreOvermarked()) {
      const int k = _regionMarks.OvermarkedRegions(_regionMarksCache);
      // Each cell marked more than once is locked for its markee 0. If c is then in the unmarked
      // list, he weighs again, this time with the marks passed in.
      for (int i = 0; i < k; ++i)
        if (RegionMark* m = _regionMarksCache[static_cast<size_t>(i)]) m->LockFor(m->GetMarkee(0), unmarked);
      if (unmarked.Contains(c)) c->DoWeights(&_regionMarks);
      unmarked.Clear();
    }
  }
  c->DoWeightsFinished();
  // The marks are a member that lives on between turns, so they must be emptied before the next
  // footballer is compared.
  _regionMarks.Clear();
}
