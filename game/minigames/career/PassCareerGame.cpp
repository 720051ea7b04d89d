/*
 * Gives the later passing games their shared steps, from building the footballers to reporting an
 * outcome. SetUp makes the scene ready, PlayPass opens an attempt and Report closes it. The
 * blocked flag links them: it starts true, PlayPass clears it and Report sets it again, so an
 * attempt yields at most one outcome until the next PlayPass.
 */
#include "game/minigames/career/PassCareerGame.h"

#include "engine/core/GameObject.h"
#include "game/match/CameraFollowTarget.h"
#include "game/players/PlayerSelector.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

// Looks one level up only: the ball's object and its direct children match, a grandchild does not.
// A null object, or no ball yet, gives false.
bool PassCareerGame::IsBall(const pw::GameObject* go) const {
  const ::Ball* ball = b.Get();
  if (!go || !ball) return false;
  const pw::GameObject* own = ball->gameObject();
  return go == own || (go->transform().parent() && go->transform().parent() == &own->transform());
}

bool PassCareerGame::IsMover(const pw::GameObject* go) const {
  return go && (IsBall(go) || go->GetComponent<BallOwner>() != nullptr);
}

int PassCareerGame::FootballerIndex(const pw::GameObject* go) const {
  if (!go) return -1;
  for (size_t i = 0; i < _player.size(); ++i)
    if (_player[i] && _player[i]->gameObject() == go) return static_cast<int>(i);
  return -1;
}

void PassCareerGame::SetUp(const PratciseDefinition* def, const Setup& s) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  // Empty spark slots are dropped, so this list may be shorter than sparks.
  std::vector<pw::Transform*> anchors;
  for (auto& a : sparks)
    if (a) anchors.push_back(&a->transform());
  InitParticles(anchors, game ? game->celebrationParticlesTemplate : ParticleTemplate());
  _player = Steps::MakeFootballers(game, team.Get(), s.count, true);
  if (Team* t = team.Get()) t->players = _player;
  b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Footballer(0);
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  // With nothing to follow the last argument is true, which leaves the camera frozen.
  _camera = Steps::SetupCamera(s.cameraPreset, s.follow, s.follow == nullptr);
  Steps::SetControlled(game, p);
  if (s.hideMarker)
    if (PlayerSelector* sel = playerSelector.Get()) sel->Show(false);
  Steps::SetupControls(game, s.controls, p);
  inputManager = game ? game->gameControls.Get() : nullptr;
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, s.hint);
  if (game) game->PratciseFluff(0);
}

void PassCareerGame::PlayPass() {
  if (PratciseGame* g = _pratcise.Get())
    if (PratciseBubble* bub = g->bubble.Get(); bub && !bub->IsHidden()) bub->Hide();
  Steps::InputOn(_pratcise.Get(), false);
  blocked = false;
}

void PassCareerGame::WaitForFirstTap() {
  Steps::WaitForFirstTap(_pratcise.Get(), false, false, true);
  blocked = true;
}

// Input goes off before the outcome is passed on, and the guard is set even when there is no
// controller to tell. A second call in the same attempt changes nothing.
bool PassCareerGame::Report(bool success) {
  if (blocked) return false;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) {
    if (success) g->PratciseSuccess(0.0f, false, false);
    else g->PratciseFailed(0.0f, false, false);
  }
  blocked = true;
  return true;
}
