/*
 * Holds the steps shared by the movement drills: building the scene, putting the user back,
 * starting play and reporting the result. A drill calls SetUp from its Init before the other
 * methods, since it fills _pratcise and _player. Zone hits handled by FinishOrFail go to the
 * drill's own Success or Fail, which come back through Report, where blockAll shuts out further
 * results.
 */
#include "game/minigames/career/MovementCareerGame.h"

#include "engine/core/GameObject.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

// False when either side is null, so a missing footballer never matches a missing body.
bool MovementCareerGame::IsPlayer(const pw::GameObject* go) const {
  SoccerPlayer* p = Player();
  return p && go && go == p->gameObject();
}

void MovementCareerGame::SetUp(const PratciseDefinition* def, int cameraPreset, bool special, bool hint, bool fluff) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  std::vector<pw::Transform*> anchors;
  for (auto& a : sparks)
    if (a) anchors.push_back(&a->transform());
  InitParticles(anchors, game ? game->celebrationParticlesTemplate : ParticleTemplate());
  // Everything from here on that takes p depends on this list; p is null when it is empty.
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true);
  if (Team* a = teamA.Get()) a->players = _player;
  if (Team* b = teamB.Get()) b->Setup(1, TeamSide::Away, FieldSide::Right);
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(cameraPreset, p ? p->gameObject() : nullptr);
  Steps::SetControlled(game, p);
  Steps::HideMarkerUnlockJoystick(game);
  DrillControls c;
  c.special = special;
  Steps::SetupControls(game, c, p);
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, hint);
  ChallengeSteps::ArrowsAtHalf(Arrows());
  if (game && fluff) game->PratciseFluff(0);
}

// Gives the carrier a zone that reports to this drill. Returns null without a prefab or carrier,
// or when the prefab makes nothing. The tag must not be 1 for a zone that should fail, because
// FinishOrFail takes 1 as the finish.
PratciseCheckpoint* MovementCareerGame::AttachZone(const std::function<PratciseCheckpoint*(pw::GameObject*)>& prefab,
                                                   SoccerPlayer* carrier, int tag) {
  PratciseCheckpoint* z = prefab && carrier ? prefab(carrier->gameObject()) : nullptr;
  if (!z) return nullptr;
  const float sx = carrier->transform().localScale().x;
  // Cancels the carrier's scale so the zone keeps its own size: a carrier scaled by 2 gets a zone
  // scaled by 0.5. Just x is read, so the carrier's scale is taken to be uniform; zero or less is
  // skipped to avoid a bad division.
  if (sx > 0.0f) z->transform().SetLocalScale(pw::Vector3(1.0f / sx));
  z->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
  z->SetParent(this);
  z->RedColors();
  z->SetIntData(tag);
  // Activated last, when parent, colour and tag are already set.
  z->gameObject()->SetActive(true);
  return z;
}

Steps::Players MovementCareerGame::MakeOpponents(int count) {
  Steps::Players out = Steps::MakeFootballers(_pratcise.Get(), teamB.Get(), count, false, 2, teamB.Get());
  // The team and the caller both get the list.
  if (Team* b = teamB.Get()) b->players = out;
  return out;
}

void MovementCareerGame::PutUserBack() {
  SoccerPlayer* p = Player();
  if (!p) return;
  p->StopAll(true);
  Steps::PutBack(p, startPosition.Get());
  // The ball follows once the footballer has been stopped and put at the start.
  Steps::GiveBallBack(_pratcise.Get(), p);
}

void MovementCareerGame::WaitForFirstTap() {
  Steps::WaitForFirstTap(_pratcise.Get(), false, true, true);
  ChallengeSteps::ArrowsAtHalf(Arrows());
  for (auto& b : borders)
    if (b) b->RedColors();
}

void MovementCareerGame::PlayDrill() {
  PratciseGame* game = _pratcise.Get();
  PratciseBubble* b = game ? game->bubble.Get() : nullptr;
  // The arrows fade just when play starts from a bubble still on show; a restart with the bubble
  // hidden leaves them alone.
  if (b && !b->IsHidden()) ChallengeSteps::ArrowsFadeOut(Arrows());
  Steps::Play(game, blockAll, false);
}

bool MovementCareerGame::Report(bool success, const std::function<void()>& stopOthers) {
  // Checked before stopOthers, so a late hit after the result doesn't stop the others again. An
  // empty stopOthers is allowed and skipped.
  if (blockAll.IsSet()) return false;
  if (stopOthers) stopOthers();
  return Steps::Report(_pratcise.Get(), blockAll, DrillStop::S2, _player, false, success);
}

void MovementCareerGame::FinishOrFail(const char* game, PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // Just the user's footballer counts here; the ball or an opponent entering a zone changes
  // nothing.
  if (blockAll.IsSet() || !checkpoint || !IsPlayer(body)) return;
  const bool finish = checkpoint->IntData() == 1;
  MiniGameTrace::Zone(game, checkpoint, body, finish ? "finish" : "fail");
  if (finish) {
    Success();
    checkpoint->GreenColors(false);
  } else {
    Fail();
  }
}
