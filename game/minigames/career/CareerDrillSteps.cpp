/*
 * The building blocks the career drills call to set up, restart, play and end an attempt. They
 * keep no state of their own: the running PratciseGame, the DrillGuard and the footballers come in
 * as arguments, and a missing object makes a step do less or nothing instead of failing. Set-up
 * makes the footballers, hands out the ball and points camera, controls and bubbles at them. Play
 * opens the input and tells the guard. Report and ReportThenStop both test the guard first and set
 * it last, and differ in whether the footballers stop before or after the game is told.
 */
#include "game/minigames/career/CareerDrillSteps.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace CareerDrillSteps {

PratciseGame* Controller() { return PratciseGame::Instance(); }

void InitSparks(PratciseWithEmotions* g, const std::vector<pw::Ref<pw::GameObject>>& sparks) {
  PratciseGame* game = Controller();
  if (!g || !game) return;
  std::vector<pw::Transform*> anchors;
  for (const auto& a : sparks)
    if (a) anchors.push_back(&a->transform());
  g->InitParticles(anchors, game->celebrationParticlesTemplate);
}

std::vector<pw::Vector3> DefaultPositions(const std::vector<pw::Ref<PratciseCheckpoint>>& zones) {
  std::vector<pw::Vector3> out;
  out.reserve(zones.size());
  // A missing zone still fills its slot, with the origin, so entry i of the result belongs to zone
  // i.
  for (const auto& z : zones) out.push_back(z ? z->transform().position() : pw::Vector3(0.0f));
  return out;
}

Players MakeFootballers(PratciseGame* game, TeamBase* team, int count, bool isPlayerTeam, int firstNumber,
                        TeamBase* bindTeam) {
  Players out;
  if (!game || !team || !game->playerTemplate) return out;
  // A footballer who could not be made leaves no gap in the list, but his shirt number stays
  // unused. With count 3 and firstNumber 1, losing the second gives two entries wearing 1 and 3,
  // so don't work out a number from an index.
  for (int i = 0; i < count; ++i) {
    SoccerPlayer* p = game->playerTemplate.create(&team->transform());
    if (!p) continue;
    // The object hangs under team while the footballer may be bound to another team through
    // bindTeam.
    p->SetupDataPratcise(bindTeam ? bindTeam : team, firstNumber + i);
    game->SetPlayerTexture(p, isPlayerTeam);
    out.emplace_back(p);
  }
  return out;
}

void GiveBall(PratciseGame* game, SoccerPlayer* p) {
  if (game && p && game->ball.Get()) p->GiveBall(game->ball.Get());
}

void MakeUsers(SoccerPlayer* p) {
  if (!p) return;
  p->SetIsPlayerControlled(true);
  if (AbstractController* c = p->Controller()) {
    c->EnableArrow(true);
    if (TackleIndicators* t = c->Indicators()) t->SetIsTackler(true);
  }
}

PlayerSelector* AnchorSelector(PratciseGame* game, SoccerPlayer* p) {
  PlayerSelector* s = game ? game->playerSelector.Get() : nullptr;
  // Without a footballer or controller the marker keeps its old anchor, yet the selector is still
  // returned.
  if (s && p && p->Controller()) s->SetAnchor(p->Controller()->SelectorTransform());
  return s;
}

CameraFollowTarget* SetupCamera(int preset, pw::GameObject* target, bool freeze) {
  pw::Camera* cam = pw::Camera::main();
  CameraFollowTarget* rig = cam ? cam->GetComponent<CameraFollowTarget>() : nullptr;
  if (!rig) return nullptr;
  rig->Setup(preset);
  // Freezing wins over a target: when both are passed, the target is ignored.
  if (freeze) rig->Freeze();
  else if (target) rig->SetTarget(target);
  return rig;
}

void SetControlled(PratciseGame* game, SoccerPlayer* p) {
  if (game) game->SetControlledPlayer(p);
}

void HideMarkerUnlockJoystick(PratciseGame* game) {
  if (!game) return;
  if (PlayerSelector* s = game->playerSelector.Get()) s->Show(false);
  if (PlayerInputManager* c = game->gameControls.Get()) c->LockJoystick(false);
}

void SetupControls(PratciseGame* game, const DrillControls& f, SoccerPlayer* p) {
  PlayerInputManager* c = game ? game->gameControls.Get() : nullptr;
  if (!c) return;
  c->SetupControls(f.pass, f.shoot, f.special, f.jumpLeft, f.jumpRight, f.move);
  if (p) c->SetCurrentController(p->Controller(), true);
}

void ShowBubbles(PratciseGame* game, const PratciseDefinition* def, pw::Vector2 focus, bool emotions, bool hint) {
  if (!game) return;
  // The level's long text as the hint shows it, broken into lines that fit the screen.
  const std::string text = def ? game->HintBubbleDefaultText() : std::string();
  // The text comes from the game, and def is tested for null only; without it the bubbles are set
  // up with an empty string.
  if (PratciseBubble* b = game->bubble.Get()) {
    b->Show();
    b->Setup(text, b->TransformPos(focus), true, PratciseBubbleDirection::LeftBottom, false);
  }
  PratciseBubble* h = game->hintBubble.Get();
  if (!h) return;
  if (emotions) h->Hide();
  if (hint) h->Setup(text, {20.0f, -140.0f}, false, PratciseBubbleDirection::TopLeft, false);
}

void InputOff(PratciseGame* game, bool joystickToo) {
  PlayerInputManager* c = game ? game->gameControls.Get() : nullptr;
  if (!c) return;
  c->inputEnabled = false;
  if (joystickToo)
    if (JoystickEventHandler* j = c->Joystick()) j->inputEnabled = false;
}

void InputOn(PratciseGame* game, bool joystickToo) {
  PlayerInputManager* c = game ? game->gameControls.Get() : nullptr;
  if (!c) return;
  c->inputEnabled = true;
  if (joystickToo)
    if (JoystickEventHandler* j = c->Joystick()) j->inputEnabled = true;
}

void WaitForFirstTap(PratciseGame* game, bool joystickToo, bool showControlsWindow, bool hideHint) {
  if (!game) return;
  if (PlayerInputManager* c = game->gameControls.Get(); c && showControlsWindow) c->gameObject()->SetActive(true);
  InputOff(game, joystickToo);
  if (PratciseBubble* b = game->bubble.Get()) b->Show();
  if (hideHint)
    if (PratciseBubble* h = game->hintBubble.Get()) h->Hide();
}

void PutBack(SoccerPlayer* p, const pw::GameObject* anchor) {
  if (!p || !anchor) return;
  p->SetPosition(anchor->transform().position(), true);
  // Yaw alone is taken from the anchor, so a tilt on it does not reach the footballer.
  p->SetAngle(anchor->transform().eulerAngles().y);
}

void GiveBallBack(PratciseGame* game, SoccerPlayer* p) {
  if (p && !p->HasBall()) GiveBall(game, p);
}

void PlaceBall(Ball* b, const pw::Vector3& at) {
  if (!b) return;
  // The order is stop, detach, move. A holder lets go through his own GiveBall(nullptr), while a
  // ball without one is just unparented; the position is set last, when nobody owns the ball any
  // more.
  if (b->IsMoving()) b->Stop();
  if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
  else b->SetParent(nullptr);
  b->SetPosition(at, true);
}

void Play(PratciseGame* game, DrillGuard& guard, bool joystickToo) {
  if (game)
    if (PratciseBubble* b = game->bubble.Get(); b && !b->IsHidden()) b->Hide();
  InputOn(game, joystickToo);
  // Play opens a BlockAll guard. A Blocked guard ignores this call and waits for OnRestart.
  guard.OnPlay();
}

void Stop(DrillStop stop, const Players& players) {
  switch (stop) {
    case DrillStop::S1:
    case DrillStop::S2:
      // S1 and S2 touch footballer 0 alone and leave the others running, which suits drills with
      // one user footballer.
      if (!players.empty() && players[0] && players[0]->Controller())
        players[0]->Controller()->StopCharacterAfter(stop == DrillStop::S1 ? 0.5f : 0.15f, false);
      break;
    case DrillStop::S3:
      for (const auto& p : players) {
        if (!p) continue;
        // The holder gets a short run-out of 0.25 s. A holder without a controller falls to the
        // other branch and stops at once.
        if (p->HasBall() && p->Controller()) p->Controller()->StopCharacterAfter(0.25f, true);
        else p->StopAll(true);
      }
      break;
    case DrillStop::S4: break;
  }
}

bool Report(PratciseGame* game, DrillGuard& guard, DrillStop stop, const Players& players, bool joystickToo,
            bool success) {
  // The guard is tested before the stop step too, so a second outcome in the same attempt, such as
  // a goal followed by a ball over the line, neither stops anyone nor reaches the game.
  if (guard.IsSet()) return false;
  Stop(stop, players);
  InputOff(game, joystickToo);
  if (game) {
    if (success) game->PratciseSuccess(0.0f, false, false);
    else game->PratciseFailed(0.0f, false, false);
  }
  guard.Set();
  return true;
}

bool ReportThenStop(PratciseGame* game, DrillGuard& guard, bool success, const std::function<void()>& stop) {
  if (guard.IsSet()) return false;
  InputOff(game, false);
  if (game) {
    if (success) game->PratciseSuccess(0.0f, false, false);
    else game->PratciseFailed(0.0f, false, false);
  }
  // An empty function is allowed here and means the drill has nothing of its own to stop.
  if (stop) stop();
  guard.Set();
  return true;
}

}  // namespace CareerDrillSteps
