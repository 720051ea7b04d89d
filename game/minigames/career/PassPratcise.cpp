/*
 * Runs the drill one judged attempt at a time. Update feeds the ball to the judge and turns its
 * verdict into Success or Fail, and a footballer leaving his own zone also ends in Fail. Whichever
 * comes first sets the blocked guard, and later outcomes return early while it is set. Restart
 * then puts the footballers back in the way the last result calls for and clears the judge.
 */
#include "game/minigames/career/PassPratcise.h"

#include "engine/core/GameObject.h"
#include "game/match/CameraFollowTarget.h"
#include "game/players/PlayerSelector.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

pw::GameObject* PassPratcise::Anchor(size_t i) const {
  return i < playersPos.size() && playersPos[i] ? playersPos[i]->gameObject() : nullptr;
}

void PassPratcise::Init(const PratciseDefinition* def) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  _players = Steps::MakeFootballers(game, team.Get(), static_cast<int>(playersPos.size()), true);
  if (Team* t = team.Get()) t->players = _players;
  b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = _players.empty() ? nullptr : _players[0].Get();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr, true);
  Steps::SetControlled(game, p);
  DrillControls c;
  c.pass = true;
  Steps::SetupControls(game, c, p);
  inputManager = game ? game->gameControls.Get() : nullptr;
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

void PassPratcise::Update() {
  // A ball resting free keeps giving Dead, so judging stops after a failure until Restart clears
  // the flag.
  if (!b || fail) return;
  switch (judge.Step(b.Get())) {
    case PassJudge::Verdict::Received: Success(); break;
    case PassJudge::Verdict::Returned:
      MiniGameTrace::Event(Name, "pass_returned");
      Fail();
      break;
    case PassJudge::Verdict::Dead: Fail(); break;
    case PassJudge::Verdict::Pending: break;
  }
}

void PassPratcise::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || blocked.IsSet()) return;
  const int tag = checkpoint->IntData();
  // The tag is range-checked before it indexes _players. Only the footballer whose index matches
  // the zone can fail it; the ball or a team-mate crossing the edge is ignored.
  if (tag < 0 || tag >= static_cast<int>(_players.size()) || !_players[tag] || body != _players[tag]->gameObject()) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "left");
  Fail();
  checkpoint->RedColors();
}

void PassPratcise::Success() {
  if (blocked.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) g->PratciseSuccess(0.0f, false, false);
  fail = false;
  blocked.Set();
  StopPlayers();
}

void PassPratcise::Fail() {
  if (blocked.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) g->PratciseFailed(0.0f, false, false);
  fail = true;
  blocked.Set();
  StopPlayers();
}

void PassPratcise::StopPlayers() { Steps::Stop(DrillStop::S3, _players); }

void PassPratcise::Play() {
  if (PratciseGame* g = _pratcise.Get())
    if (PratciseBubble* bub = g->bubble.Get(); bub && !bub->IsHidden()) bub->Hide();
  Steps::InputOn(_pratcise.Get(), false);
}

// After a failure everyone is put back at once. After a success the footballer with the ball is
// placed on his anchor once he stands still, while the others move there and turn when they stop.
void PassPratcise::RestartPlayerPosition(bool failed) {
  for (size_t i = 0; i < _players.size(); ++i) {
    SoccerPlayer* p = _players[i].Get();
    pw::GameObject* a = Anchor(i);
    if (!p || !a) continue;
    if (failed) {
      Steps::PutBack(p, a);
    } else if (p->HasBall()) {
      StartRoutine(PassDrill::ResetPlayer(_players[i], a));
    } else {
      p->MoveAndChangeState(a->transform().position(), false);
      StartRoutine(PassDrill::RotatePlayer(_players[i], a));
    }
  }
}

// The first restart leaves input off with the bubble up, and Play switches input on; later
// restarts call Play themselves.
void PassPratcise::Restart(bool first) {
  if (first) {
    Steps::InputOff(_pratcise.Get(), false);
    for (size_t i = 0; i < _players.size(); ++i) {
      SoccerPlayer* p = _players[i].Get();
      if (!p) continue;
      p->StopAll(true);
      Steps::PutBack(p, Anchor(i));
    }
    if (PratciseGame* g = _pratcise.Get())
      if (PratciseBubble* bub = g->bubble.Get()) bub->Show();
  } else {
    Play();
    // Reads fail from the attempt just ended, so it must run before the flag is cleared below.
    RestartPlayerPosition(fail);
  }
  for (auto& z : playersPos)
    if (z) z->GreenColors(false);
  blocked.OnRestart();
  judge.Reset();
  fail = false;
  // Only an ownerless ball goes back to footballer 0. After a good pass the receiver still has it,
  // and the next pass starts from him.
  if (b && !b->HasOwner() && !_players.empty()) Steps::GiveBall(_pratcise.Get(), _players[0].Get());
}
