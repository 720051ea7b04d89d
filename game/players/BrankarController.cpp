/*
 * Drives a goalkeeper through flags that Update, the animator callbacks and the clip events share.
 * Update chases a ball he has focus on and starts a sweep or pick-up; the clip's event then takes
 * the ball, and the state's exit restores colliders, anchor and mirror and may send him home.
 * SetFocusPoint handles a predicted shot apart from that, choosing a look, a catch or a dive and
 * delaying its trigger to fit the clip. _isLocked bars new actions from the trigger until an event
 * or a state exit clears it, so a new locking action needs such a release.
 */
#include "game/players/BrankarController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/MatchContracts.h"
#include "game/match/MatchLayers.h"
#include "game/match/Stadium.h"
#include "game/players/Brankar.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PlayerVocabulary.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;
using namespace PlayerVocabulary;

namespace {
// Squared and without height, so limits compared with it are squares too: 9.0 stands for 3 units
// on the ground.
float FlatSqr(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}
const char* SaveName(int32_t h) {
  struct Name {
    int32_t hash;
    const char* name;
  };
  static constexpr Name names[] = {{kDive, "dive"},
                                   {kDiveGround, "dive_ground"},
                                   {kObzretie, "obzretie"},
                                   {kPickJump, "pick_jump"},
                                   {kPickJumpStop, "pick_jump_stop"},
                                   {kPickDefault, "pick_default"},
                                   {kPickDefaultStop, "pick_default_stop"},
                                   {kPickGround, "pick_ground"},
                                   {kPickGroundStop, "pick_ground_stop"}};
  for (const Name& n : names)
    if (n.hash == h) return n.name;
  return "";
}
}  // namespace

// The saves are parsed into a local list and moved in last, so bad data leaves the earlier saves
// in place. The curve and the mask are written directly as they are read.
bool BrankarController::LoadSaves(const std::string& resourcePath, std::string* error) {
  auto j = pw::Resources::LoadJson(resourcePath);
  if (!j) {
    if (error) *error = "no asset " + resourcePath;
    return false;
  }
  try {
    std::vector<ProceduralAnimation> saves;
    for (const auto& e : j->at("proceduralAnimations")) saves.push_back(ProceduralAnimation::FromJson(e));
    if (j->contains("hitChanceCurve")) hitChanceCurve = pw::AnimationCurve::FromJson(j->at("hitChanceCurve"));
    zaBranouMask = 0;
    if (j->contains("zaBranouMask"))
      for (const auto& layer : j->at("zaBranouMask"))
        if (layer.get<std::string>() == "Goal") zaBranouMask |= MatchLayers::Mask(MatchLayers::Goal);
    proceduralAnimations = std::move(saves);
  } catch (const std::exception& e) {
    if (error) *error = resourcePath + ": " + e.what();
    return false;
  }
  for (ProceduralAnimation& p : proceduralAnimations) p.UpdateHash();
  return true;
}

void BrankarController::Start() {
  PlayerController::Start();
  SetGkMode(true);
  UpdateBasePosition();
  UpdateBaseRotation();
  // Works out when each clip reaches its catching moment, for saves that carry a clip name but no
  // time of their own. Saves must be loaded before this runs to get their times here, and
  // HandleAnimation and HandleDiveAnimation rely on them for their delays.
  if (_owner && !_owner->IsDummy())
    if (pw::Animator* a = animator.Get(); a && a->controller()) {
      const float speedValue = a->GetFloat(kSpeed);
      for (ProceduralAnimation& p : proceduralAnimations) {
        if (p.HasEventTime() || p.clipName.empty()) continue;
        for (const auto& clip : a->controller()->clips())
          if (clip->name == p.clipName) {
            p.SetEventTime(GetEventTime(*clip, speedValue * p.Speed()));
            break;
          }
      }
    }
  for (ProceduralAnimation& p : proceduralAnimations) p.UpdateHash();
}

// ---- small operations ------------------------------------------------------------------------

bool BrankarController::IsReady() const { return !_isAnimating && !(_agent && _agent->IsMoving()); }

// The base spot is kept at height 0 because it is compared on the ground plane; ResetPosition puts
// the default height back.
void BrankarController::UpdateBasePosition() {
  _basePosition = transform().position();
  _basePosition.y = 0.0f;
}
void BrankarController::UpdateBaseRotation() { _baseRotation = transform().rotation(); }
void BrankarController::ResetPosition(bool alsoRotation) {
  transform().SetPosition({_basePosition.x, DefaultY(), _basePosition.z});
  if (alsoRotation) ResetRotation();
}
void BrankarController::ResetRotation() { transform().SetRotation(_baseRotation); }
// His body goes with his standing zone: kicking or throwing from the hands the ball leaves from against
// his capsule, and a body left on sent it back off him, at times behind his own line.
void BrankarController::ToggleColliders(bool on) {
  if (pw::Collider* c = defaultCollider.Get()) c->SetEnabled(on);
  PlayerController::ToggleColliders(on);
}
// The lock set here is released when the kStagger state exits.
void BrankarController::Stagger(bool slide) {
  _isLocked = true;
  PlayerController::Stagger(slide);
}
void BrankarController::ResetMovementAxis() {
  if (!animator) return;
  SetFloat(kXAxis, 0.0f);
  SetFloat(kZAxis, 0.0f);
  SetFloat(kSpeed, 1.0f);
}
bool BrankarController::StopCharacter(bool stopNav, bool force) {
  const bool r = PlayerController::StopCharacter(stopNav, force);
  ResetMovementAxis();
  return r;
}
// The limit is squared, about 0.63 units. He turns to his base rotation only when the walk ended
// at his base; after a run to the ball he keeps facing the way he came.
void BrankarController::MovementEnded() {
  if (FlatSqr(transform().position(), _basePosition) <= 0.4f) ResetRotation();
}

// The result points into proceduralAnimations, and _procedural keeps it while a state plays, so
// the list must not be resized or replaced during an animation.
ProceduralAnimation* BrankarController::GetAnimationByHash(int32_t hash) {
  for (ProceduralAnimation& p : proceduralAnimations)
    if (p.StateHash() == hash) return &p;
  return PlayerController::GetAnimationByHash(hash);
}

// Seconds from the clip's start to its "Dummy" event at the given speed: an event at 0.6 s played
// at speed 1.5 comes after 0.4 s. The negated test also turns away a NaN speed, and a clip without
// the event gives 0.
float BrankarController::GetEventTime(const pw::AnimationClip& clip, float clipSpeed) const {
  if (!(clipSpeed > 0.0f)) return 0.0f;
  for (const auto& e : clip.events)
    if (e.functionName == "Dummy") return e.time / clipSpeed;
  return 0.0f;
}

void BrankarController::SetGkMode(bool on) {
  // Without an animator the flag stays as it was too, so _gkMode and the animator's parameter do
  // not drift apart.
  if (!animator || on == _gkMode) return;
  _gkMode = on;
  SetBoolParam(kGkMode, on);
}

// A match, when there is one, decides alone; the practice's mode counts only without a match.
bool BrankarController::PenaltySituation() const {
  if (IMatchController* g = game()) return g->State() == GameState::PenaltyAttacking || g->State() == GameState::PenaltyDefending;
  if (IPracticeController* p = pratcise())
    return p->Mode() == PratciseGameMode::PenaltyAttacking || p->Mode() == PratciseGameMode::PenaltyDefending;
  return false;
}
// No match counts as playing, which lets the keeper work in practice and in bare scenes.
bool BrankarController::MatchPlaying() const {
  IMatchController* g = game();
  return !g || g->IsPlaying();
}
bool BrankarController::PracticeRefuses() const {
  IPracticeController* p = pratcise();
  return p && !p->CanAcceptBall();
}
// False for a free ball and for one he holds himself.
bool BrankarController::TeamMateOwns() const {
  Ball* b = ball();
  BallOwner* o = b ? b->Owner() : nullptr;
  return o && _owner && !BallOwner::Same(o, _owner) && TeamBase::Same(o->ParentTeam(), _owner->ParentTeam());
}
// Without a stadium or a team he counts as inside, so keeper mode is not lost for want of data.
bool BrankarController::InOwnArea() const {
  Stadium* s = Stadium::Instance();
  TeamBase* t = _owner ? _owner->ParentTeam() : nullptr;
  if (!s || !t) return true;
  return s->IsInPenaltyArea(transform().position(), t->FieldSide());
}

// The mode is settled in order of priority: a penalty forces keeper mode, then user control turns
// it off. Otherwise a ball in the hands turns it on and one at the feet turns it off, and when he
// gives the ball up the mode depends on whether he stands in his area.
void BrankarController::GiveBall(bool b, bool inHands) {
  PlayerController::GiveBall(b, inHands);
  if (b) RemoveTarget();
  if (PenaltySituation()) SetGkMode(true);
  else if (IsUserControlled()) SetGkMode(false);
  else if (b) SetGkMode(inHands);
  else SetGkMode(InOwnArea());
}

// During root motion the ball hangs on the root motion anchor, except in the kZakrok state, where
// _inHandsForced puts it in the hands whatever inHands says.
void BrankarController::ChangeBallAnchor(bool inHands) {
  if (!_owner || !_owner->HasBall()) return;
  pw::GameObject* anchor = nullptr;
  if (_isRootMotion) anchor = _inHandsForced ? ballAnchorHands.Get() : ballAnchorRootMotion.Get();
  else anchor = inHands ? ballAnchorHands.Get() : ballAnchorNoRootMotion.Get();
  if (Ball* b = _owner->Ball(); b && anchor) b->SetParent(&anchor->transform());
}

// Outside penalties, a user taking over leaves the mode as it is. When the user lets go, keeper
// mode comes back only if he is in his area and has focus on the ball.
void BrankarController::SetIsPlayerControlled(bool c) {
  PlayerController::SetIsPlayerControlled(c);
  if (PenaltySituation()) {
    SetGkMode(true);
  } else if (!c) {
    SetGkMode(InOwnArea() ? _hasFocus : false);
  }
  CheckBasePosition();
}

void BrankarController::FinishKick(bool fromGround) {
  if (_player) _player->ShootFinished(fromGround, false);
  else if (auto* legacy = dynamic_cast<Brankar*>(_owner)) legacy->ShootFinished(fromGround);
}

void BrankarController::ShootBall(bool fromGround) {
  // A dummy reports contact at once and takes no lock, as no clip is started whose event or exit
  // could do it later.
  if (_owner && _owner->IsDummy()) {
    FinishKick(fromGround);
    return;
  }
  _isLocked = true;
  Reset(kForceStop);
  if (!fromGround) {
    ResetRotation();
    Fire(kShootHands);
  } else {
    Fire(kShootGround);
  }
}

// With the default ceiling, a ball at 1.2 gives the ground catch, 3.0 the default one and 4.5 the
// jump. A result of 0 means no catch, and callers must test for it before firing.
int32_t BrankarController::GetAnimationByBallY(float y, bool stop, float ceiling) {
  if (y >= ceiling) return 0;
  if (y < PickGroundHeightMax) return stop ? kPickGroundStop : kPickGround;
  if (y < 4.0f) return stop ? kPickDefaultStop : kPickDefault;
  return stop ? kPickJumpStop : kPickJump;
}

// Saves with a type of 1 or more share the kGkAction trigger and are told apart by the integer;
// the others have a trigger under their own hash.
void BrankarController::PlayGkAnimationByHash(int32_t hash) {
  ProceduralAnimation* p = GetAnimationByHash(hash);
  if (p && p->TypeParam() >= 1) {
    Fire(kGkAction);
    SetInt(kGkActionType, p->TypeParam());
  } else {
    Fire(hash);
  }
}

void BrankarController::GrabBall(float y) {
  const int32_t h = GetAnimationByBallY(y, true);
  if (!h) return;
  // Set here rather than left to the state's entry, so that Brankar::GiveBall, which tests
  // IsAnimating, does not start a second grab in between.
  _isAnimating = true;
  _isLocked = true;
  Reset(kForceStop);
  PlayGkAnimationByHash(h);
}

// ---- the ball in the area ---------------------------------------------------------------------

void BrankarController::AddTarget() {
  if (_hasFocus || _hasFocusPoint) return;
  if (!MatchPlaying() || PracticeRefuses() || HasBallNow() || TeamMateOwns()) return;
  // Cancels the walk home that an earlier RemoveTarget left for the next Update.
  _hadTarget = false;
  _hasFocus = true;
  if (!_isLocked && !_isAnimating && !IsUserControlled()) SetGkMode(true);
}

// Only marks the loss: _hadTarget makes the next Update walk him home or stop him. In
// penalty-attacking practice the focus is kept.
void BrankarController::RemoveTarget() {
  if (!_hasFocus) return;
  if (IPracticeController* p = pratcise(); p && p->Mode() == PratciseGameMode::PenaltyAttacking) return;
  _hasFocus = false;
  _hadTarget = true;
}

void BrankarController::WalkToBase() { MovePlayerTo(_basePosition, false, false); }

void BrankarController::CheckBasePosition() {
  if (!_owner || _isLocked || _blockInput || _hasFocusPoint || _isKickinFromGround || HasBallNow() ||
      IsUserControlled())
    return;
  IMatchController* g = game();
  IPracticeController* p = pratcise();
  // Allowed with neither a match nor a practice, in a running match, or in a practice that accepts
  // the ball.
  if (!((!g && !p) || (g && g->IsPlaying()) || (!g && p && p->CanAcceptBall()))) return;
  // The limit is squared, about 1.4 units, so small shifts around the base do not start a walk.
  if (FlatSqr(transform().position(), _basePosition) > 2.0f) WalkToBase();
}

// The steps are in order of priority, and most return early. A focus just lost is handled first,
// then the chase of a ball in focus; only then comes the ordinary step, which is FrameStep in
// field mode and the keeper's own upkeep in keeper mode.
void BrankarController::Update() {
  if (completeUpdateBlock) return;
  IMatchController* g = game();
  // Cleared before anything else, so the aftermath of a lost focus is handled in a single frame
  // even when a lock makes it return without moving him.
  if (_hadTarget) {
    _hadTarget = false;
    if (!g || g->IsPlaying()) {
      if (PracticeRefuses() && !HasBallNow()) {
        StopCharacter(true, false);
        return;
      }
      if (_isLocked || _blockInput || _hasFocusPoint) return;
      if (!HasBallNow()) {
        WalkToBase();
        return;
      }
      ResetRotation();
      StopCharacter(false, false);
    } else if (!_celebrateRun) {
      ResetRotation();
      StopCharacter(false, false);
    }
    return;
  }
  if (_hasFocus && !_isLocked && !_blockInput) {
    // The focus is tested again each frame, since a team mate may win the ball or play may stop
    // after AddTarget granted it.
    if (!MatchPlaying() || PracticeRefuses() || _hasFocusPoint || HasBallNow() || TeamMateOwns()) {
      RemoveTarget();
      return;
    }
    if (!IsUserControlled()) {
      Ball* b = ball();
      if (!b) return;
      Vector3 bp = b->Position();
      if (_agent && !_agent->IsWithinPenalty(Vector3(bp.x, 0.0f, bp.z))) {
        RemoveTarget();
        return;
      }
      // From 3 units outwards he keeps running at the ball; closer than that he may act on it.
      if (FlatSqr(bp, transform().position()) >= 9.0f) {
        MovePlayerTo(Vector3(bp.x, DefaultY(), bp.z), false, false);
        return;
      }
      if (_isAnimating) return;
      // An opponent's ball is swept. A loose ball last held by an opponent is picked up if it lies
      // still and swept if it moves. A ball his own side holds or last held starts neither, and he
      // waits beside it.
      BallOwner* owner = b->Owner();
      const bool opponentOwns = owner && !TeamBase::Same(owner->ParentTeam(), _owner->ParentTeam());
      BallOwner* prev = b->PreviousOwner();
      const bool lastOpponent = !owner && prev && !TeamBase::Same(prev->ParentTeam(), _owner->ParentTeam());
      if (opponentOwns) {
        StopCharacter(false, false);
        DoZakrok();
      } else if (lastOpponent) {
        StopCharacter(false, false);
        if (!b->IsMoving()) DoPickFromGround();
        else DoZakrok();
      }
      return;
    }
  }
  if (!_gkMode) {
    FrameStep();
    return;
  }
  HandleStopTimer();
  HandleIsTackled();
  // An idle keeper drifts back to his base, while a locked one who still moves is halted so that
  // he does not slide through his animation.
  if (_agent && !_agent->IsMoving()) CheckBasePosition();
  else if (_agent && _agent->IsMoving() && _isLocked) StopCharacter(true, false);
}

void BrankarController::DoZakrok() {
  if (_isLocked || HasBallNow()) return;
  Ball* b = ball();
  // An owned ball needs the tackling sweep, whose event takes it from the opponent; a loose one is
  // simply collected below.
  if (b && b->HasOwner()) {
    _isLocked = true;
    Reset(kForceStop);
    Fire(kZakrok);
    return;
  }
  // With this ceiling only the ground variant can come out. A loose ball at 1.35 or higher gives
  // 0, and he stays unlocked, so Update can try again on a later frame.
  const int32_t h = GetAnimationByBallY(b ? b->Position().y : 0.0f, true, PickGroundHeightMax);
  if (!h) return;
  _isLocked = true;
  Reset(kForceStop);
  PlayGkAnimationByHash(h);
}

void BrankarController::DoPickFromGround() {
  if (HasBallNow()) return;
  _isLocked = true;
  // Tells ReceiveMessage to take the clip's "Dummy" event as the grab; PickFromGround clears it.
  _pickingFromGround = true;
  Reset(kForceStop);
  Fire(kGkAction);
  SetInt(kGkActionType, GkActionTypeGroundStop);
}

// ---- animation events --------------------------------------------------------------------------

bool BrankarController::ReceiveMessage(std::string_view name, const pw::MessageArg& arg) {
  // The latest entered state tells shared events apart: "Shoot" is a goal kick only during
  // kShootGround and otherwise goes to the base class. A "Dummy" event that is no grab is
  // swallowed here, since it serves only to time the clips.
  const int32_t top = _hashStack.empty() ? 0 : _hashStack.back();
  if (name == "Zakrok") Zakrok();
  else if (name == "PickFromGround") PickFromGround();
  else if (name == "ShootHands") ShootHands();
  else if (name == "ShootGround" || (name == "Shoot" && top == kShootGround)) ShootGround();
  // The shared pick-up clip marks its grab as its catching moment.
  else if (name == "Dummy" && _pickingFromGround && top == kPickGroundStop) PickFromGround();
  else if (name == "Dummy") return true;
  else return PlayerController::ReceiveMessage(name, arg);
  return true;
}

void BrankarController::Zakrok() {
  // Released before any test, so a sweep that misses still frees him.
  _isLocked = false;
  if (HasBallNow() || !_owner) return;
  Ball* b = ball();
  // The limit is a square and includes height: the ball must be within 5 units.
  if (!b || pw::Vec3::SqrMagnitude(b->Position() - transform().position()) >= ZakrokMaxDistanceMag) return;
  if (BallOwner* o = b->Owner()) {
    if (TeamBase::Same(o->ParentTeam(), _owner->ParentTeam()) || !o->CanBeTackled()) return;
    // The opponent loses the ball before he staggers and before the keeper receives it, so it does
    // not have two holders at once.
    o->GiveBall(nullptr);
    if (AbstractController* c = o->Controller()) c->Stagger(false);
  }
  b->Stop();
  _owner->GiveBall(b, true, true, true);
}

// The ball must still be free when the hand reaches it, as someone may have taken it since the
// clip began.
void BrankarController::PickFromGround() {
  _isLocked = false;
  _pickingFromGround = false;
  Ball* b = ball();
  if (HasBallNow() || !b || b->HasOwner() || !_owner) return;
  if (pw::Vec3::SqrMagnitude(b->Position() - transform().position()) < ZakrokMaxDistanceMag) {
    b->Stop();
    _owner->GiveBall(b, true, true, true);
  } else {
    // Out of reach: he is sent home when the state exits, not in the middle of the clip.
    _returnAfterFinish = true;
  }
}

void BrankarController::ShootHands() {
  FinishKick(false);
}
void BrankarController::ShootGround() {
  FinishKick(true);
}

// ---- animator states --------------------------------------------------------------------------

void BrankarController::AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) {
  // Set before the dispatcher is tested, so a state without one also counts as animating.
  _isAnimating = true;
  if (!dispatcher) return;
  // A state marked for goalkeepers is handled here even with keeper mode off; the update and exit
  // callbacks make the same test, and the three must agree.
  if (!_gkMode && !dispatcher->goalkeeperMode) {
    PlayerController::AnimatorStateEntered(hash, dispatcher);
    return;
  }
  _hashStack.push_back(hash);
  _blockInput = dispatcher->blockInput;
  const pw::Transform& t = transform();
  // The start and the two directions are frozen here, and AnimatorStateUpdate builds each position
  // of the save from them.
  startPosition = t.position();
  forwardOffset = t.forward();
  rightOffset = t.right();
  _mirrored = GetBoolParam(kMirror);
  if (hash == kDive || hash == kDiveGround) {
    const Vector3 dir = rightOffset * (_mirrored ? -1.0f : 1.0f);
    TeamBase* team = _owner ? _owner->ParentTeam() : nullptr;
    // Looks along the dive, 4 units past its distance, for the layers in zaBranouMask, so that a
    // dive that would run into the goal can be straightened.
    if (zaBranouMask && team &&
        pw::Physics::Raycast(startPosition, dir, _proceduralDistance + 4.0f, zaBranouMask,
                             pw::QueryTriggerInteraction::Collide)) {
      // Lay the dive along the goal line.
      const float s = team->FieldSide() == FieldSide::Right ? 1.0f : -1.0f;
      // Only the travel directions are replaced; his body is not turned here.
      forwardOffset = Vector3(s, 0.0f, 0.0f);
      rightOffset = Vector3(0.0f, 0.0f, s);
    }
  }
  const bool rootBefore = _isRootMotion;
  ApplyRootMotion(dispatcher->keepRootMotion);
  auto swap = [](pw::Ref<pw::Collider>& off, pw::Ref<pw::Collider>& on) {
    if (off) off->SetEnabled(false);
    if (on) on->SetEnabled(true);
  };
  // A dive's zone sits at his hands, on the side he dives to: a mirrored dive goes the other way.
  auto side = [this](pw::Ref<pw::Collider>& zone) {
    if (pw::Collider* c = zone.Get()) {
      Vector3 centre = c->center();
      // Built from the absolute value, so repeated dives do not flip it back and forth: a centre
      // at 0.8 becomes -0.8 for a mirrored dive and 0.8 again for the next plain one.
      centre.x = _mirrored ? -std::fabs(centre.x) : std::fabs(centre.x);
      c->SetCenter(centre);
    }
  };
  if (hash == kShootHands || hash == kShootGround) ToggleColliders(false);
  else if (hash == kDive) side(diveCollider), swap(defaultCollider, diveCollider);
  else if (hash == kDiveGround) side(diveGroundCollider), swap(defaultCollider, diveGroundCollider);
  else if (hash == kPickJump || hash == kPickJumpStop) swap(defaultCollider, jumpCollider);
  // Must be set before ChangeBallAnchor, which reads it to choose between the hands and the root
  // motion anchor.
  _inHandsForced = hash == kZakrok;
  if (rootBefore != _isRootMotion && HasBallNow()) ChangeBallAnchor(true);
  _procedural = GetAnimationByHash(hash);
}

void BrankarController::AnimatorStateUpdate(int32_t hash, float normalizedTime, AnimatorDispatcher* dispatcher) {
  if (!dispatcher) return;
  if (!_gkMode && !dispatcher->goalkeeperMode) {
    PlayerController::AnimatorStateUpdate(hash, normalizedTime, dispatcher);
    return;
  }
  // Past the end of the clip nothing is moved, so a held or repeating state leaves him where the
  // save ended.
  if (normalizedTime > 1.0f || !dispatcher->proceduralUpdate || !_procedural) return;
  const ProceduralAnimation& p = *_procedural;
  if (!p.PositionChange()) return;
  const float t = normalizedTime;
  // Computed from the start rather than added frame by frame, so frame rate does not change the
  // reach. With a scale of 1, an X curve at 0.5 and a distance of 4 he is 2 units to his right, or
  // 2 to his left when mirrored.
  Vector3 pos = startPosition +
                rightOffset * (p.PositionScale() * p.XCurve().Evaluate(t) * _proceduralDistance * (_mirrored ? -1.0f : 1.0f)) +
                forwardOffset * (p.PositionScale() * p.ZCurve().Evaluate(t));
  pos.y = startPosition.y;
  transform().SetPosition(pos);
}

void BrankarController::AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) {
  _isAnimating = false;
  if (hash == kStagger) _isLocked = false;
  if (!dispatcher) return;
  const bool rootBefore = _isRootMotion;
  if (!_gkMode && !dispatcher->goalkeeperMode) {
    PlayerController::AnimatorStateExited(hash, dispatcher);
  } else {
    // Balances the push on entry; an exit without a matching entry finds the stack empty and is
    // tolerated.
    if (!_hashStack.empty()) _hashStack.pop_back();
    _blockInput = false;
    // The shot is over, so AddTarget, the chase and the walk home are open to him again.
    _hasFocusPoint = false;
    ApplyRootMotion(_rootMotionIsDefault);
    if (HasBallNow()) RemoveTarget();
    auto swap = [](pw::Ref<pw::Collider>& off, pw::Ref<pw::Collider>& on) {
      if (off) off->SetEnabled(false);
      if (on) on->SetEnabled(true);
    };
    // Each case undoes what the same state changed on entry, so a collider swap added there needs
    // its reverse here, or his standing zone stays off.
    if (hash == kTackle || hash == kPassIn || hash == kPassOut || hash == kShoot) {
      _isLocked = false;
      ToggleColliders(true);
    } else if (hash == kShootHands || hash == kShootGround) {
      _isLocked = false;
      _isKickinFromGround = false;
      ToggleColliders(true);
    } else if (hash == kDive) {
      swap(diveCollider, defaultCollider);
      _isLocked = false;
    } else if (hash == kDiveGround) {
      swap(diveGroundCollider, defaultCollider);
      _isLocked = false;
    } else if (hash == kPickJump || hash == kPickJumpStop) {
      swap(jumpCollider, defaultCollider);
      _isLocked = false;
    } else if (hash == kZakrok) {
      // No lock is released here: the sweep's event has that task, in Zakrok.
      ResetRotation();
    } else if (hash == kPickDefault || hash == kPickDefaultStop) {
      _isLocked = false;
    }
    if (hash == kPickGround || hash == kPickGroundStop) _isLocked = false;  // the pick-up may find no ball
    // Cleared before the anchor is chosen again, so a ball won in a sweep leaves the forced hands
    // anchor if he is still in root motion.
    _inHandsForced = false;
    if (rootBefore != _isRootMotion && HasBallNow()) ChangeBallAnchor(true);
    // Otherwise the next state would read a stale mirror on entry.
    SetBoolParam(kMirror, false);
    ProceduralAnimation* p = _procedural ? _procedural : GetAnimationByHash(hash);
    // A save marked for it sends him home if it ended without the ball and without a new focus,
    // but not during penalties, where he must stay for the kick.
    if (p && p->KickinAfterFinish() && !HasBallNow() && !_hasFocus) {
      IMatchController* g = game();
      IPracticeController* pr = pratcise();
      if ((g && g->State() == GameState::Match && g->IsPlaying()) ||
          (!g && pr && pr->Mode() != PratciseGameMode::PenaltyAttacking &&
           pr->Mode() != PratciseGameMode::PenaltyDefending))
        WalkToBase();
    }
    _procedural = nullptr;
  }
  const bool kick = hash == kShootHands || hash == kShootGround || hash == kPassIn || hash == kPassOut || hash == kShoot;
  // After a kick, a missed pick-up, or a sweep or stagger that left him without the ball he walks
  // back, unless the user steers him or he already has a new ball in focus.
  if (kick || _returnAfterFinish || ((hash == kZakrok || hash == kStagger) && !HasBallNow())) {
    IMatchController* g = game();
    if (!IsUserControlled() && !_hasFocus && (!g || g->IsPlaying())) WalkToBase();
  }
  _returnAfterFinish = false;
}

// ---- shot reaction ------------------------------------------------------------------------------

int BrankarController::Roll() {
  // Any value from 0 up fixes every roll until it is set negative again.
  if (forcedRoll >= 0) return forcedRoll;
  return pw::Random::IntInclusive(0, 99);
}

pw::Routine BrankarController::SetTriggerAfterTime(float delay, int32_t trigger, int32_t intParam, int intValue,
                                                   bool forceMirror, bool mirror) {
  if (delay > 0.0f) co_await pw::Seconds(delay);
  // The mirror is set after the wait, next to the trigger, because a state exiting during the
  // delay resets it to false.
  if (forceMirror) SetBoolParam(kMirror, mirror);
  Reset(kForceStop);
  Fire(trigger);
  if (intParam) SetInt(intParam, intValue);
}

void BrankarController::HandleAnimation(int32_t move, float timeToGoal, bool mirror) {
  if (ProceduralAnimation* p = GetAnimationByHash(move)) {
    // Starts the clip so that its event meets the ball: with 0.9 s to go and an event at 0.35 s he
    // waits 0.55 s. With only 0.2 s left the delay is 0 and he catches late.
    const float delay = timeToGoal < p->EventTime() ? 0.0f : timeToGoal - p->EventTime();
    if (p->TypeParam() >= 1) StartRoutine(SetTriggerAfterTime(delay, kGkAction, kGkActionType, p->TypeParam(), true, mirror));
    else StartRoutine(SetTriggerAfterTime(delay, move, 0, 0, true, mirror));
    return;
  }
  // A move with no save entry has no event time to aim for, so it starts at once.
  SetBoolParam(kMirror, mirror);
  Reset(kForceStop);
  Fire(move);
}

void BrankarController::HandleDiveAnimation(int32_t dive, float timeToGoal, float distance) {
  // Locked before the delay, so that Update starts nothing else while the dive is pending.
  _isLocked = true;
  _proceduralDistance = distance;
  if (ProceduralAnimation* p = GetAnimationByHash(dive)) {
    // Turns the distance into a multiple of what the clip covers by itself: 3 units with a base of
    // 1.5 give 2, which later scales the X curve. A base of 0 keeps the plain distance.
    if (p->BaseDistanceUnit() > 0.0f) _proceduralDistance = distance / p->BaseDistanceUnit();
    const float delay = timeToGoal < p->EventTime() ? 0.0f : timeToGoal - p->EventTime();
    StartRoutine(SetTriggerAfterTime(delay, dive, 0, 0, false, false));
    return;
  }
  Reset(kForceStop);
  Fire(dive);
}

void BrankarController::TraceSave(int32_t state, bool misread, float lateral, float height, float time) {
  // A keeper without a team is written as Left, the same fallback SetFocusPoint uses.
  const FieldSide side = _owner && _owner->ParentTeam() ? _owner->ParentTeam()->FieldSide() : FieldSide::Left;
  pw::Trace::Write("gk_save", {{"gen", 1},
                               {"side", side == FieldSide::Left ? "Left" : "Right"},
                               {"state", SaveName(state)},
                               {"mirrored", GetBoolParam(kMirror)},
                               {"miss", misread},
                               {"chance", _lastThreshold},
                               {"lateral", lateral},
                               {"height", height},
                               {"time", time}});
}

void BrankarController::SetFocusPoint(const Vector3& f, float timeToGoal, bool isGoal, bool cezBranu) {
  if (completeUpdateBlock) return;
  IMatchController* g = game();
  IPracticeController* pr = pratcise();
  // Every shoot-out kick is a penalty to read, whichever side takes it: with the user's side on
  // the computer its keeper faces the other side's kicks in PenaltyDefending.
  const bool penalty =
      (g && (g->State() == GameState::PenaltyAttacking || g->State() == GameState::PenaltyDefending)) ||
      (!g && pr && (pr->Mode() == PratciseGameMode::PenaltyAttacking || pr->Mode() == PratciseGameMode::PenaltyDefending));
  // Outside penalties a shot going wide needs no reaction; at a penalty he must still commit, as
  // he may misread it.
  if (!isGoal && !penalty) return;
  if (!g && !pr) return;
  // While this is set he neither gains focus nor walks to his base; a keeper state's exit clears
  // it.
  _hasFocusPoint = cezBranu;
  if (cezBranu) RemoveTarget();

  bool misread = false;
  _lastThreshold = 100;  // no roll: he reads it
  if (penalty) {
    _lastThreshold = PenaltyHitChance;
    // Rolls run from 0 to 99 and one equal to the threshold still reads the shot, so 25 means 26
    // chances in 100 of reading it and 74 of diving wrong.
    misread = Roll() > PenaltyHitChance;
  } else if ((g && g->State() == GameState::Match) || (!g && pr && pr->Mode() == PratciseGameMode::FreeKick)) {
    float factor = 1.0f;
    if (Ball* b = ball()) {
      // The bounds are squares of 15 and 100 units, and 9775 is their span, so the factor runs
      // from 0 to 1. From 55 units, (3025 - 225) / 9775 is about 0.29; without a curve that gives
      // a threshold of 50, between 40 up close and 75 from afar. With no ball the factor stays 1.
      const float d2 = std::clamp(pw::Vec3::SqrMagnitude(b->Position() - transform().position()), 225.0f, 10000.0f);
      factor = hitChanceCurve.empty() ? (d2 - 225.0f) / 9775.0f : hitChanceCurve.Evaluate((d2 - 225.0f) / 9775.0f);
    }
    _lastThreshold = static_cast<int>(pw::Mathf::Lerp(MatchHitChance, MaxMatchHitChance, factor));
    misread = Roll() > _lastThreshold;
  }
  const Vector3 me = transform().position();
  TeamBase* team = _owner ? _owner->ParentTeam() : nullptr;
  const FieldSide side = team ? team->FieldSide() : FieldSide::Left;
  // The two sides face opposite ways, so the same z difference means opposite hands.
  bool mirror = side == FieldSide::Left ? me.z < f.z : f.z < me.z;

  // Only a penalty gets here with a shot going wide; having read it, he just looks and takes no
  // lock.
  if (!isGoal && !misread) {
    Reset(kForceStop);
    SetBoolParam(kMirror, mirror);
    Fire(kObzretie);
    TraceSave(kObzretie, false, 0.0f, f.y, timeToGoal);
    return;
  }
  Stadium* st = Stadium::Instance();
  Branka* goal = st ? st->Branka(side) : nullptr;
  // Without a goal object the standard size in metres is used.
  const float width = goal ? goal->Width() : 7.32f, height = goal ? goal->Height() : 2.44f;
  float lateral = 0.0f;
  bool far = false;
  Vector3 step = me;
  if (isGoal) {
    lateral = std::fabs(f.z - me.z);
    // A quarter of the width splits a step from a dive: in a 7.32 goal the limit is 1.83, so a
    // shot 1.5 to the side is caught after a step and one 2.5 away needs a dive.
    far = lateral > width / 4.0f;
    step = Vector3(me.x, me.y, f.z);
  }
  const float delay = misread ? 0.0f : timeToGoal;
  // Above half the goal's height, 1.22 for a 2.44 goal, he dives high.
  const int32_t dive = f.y > height / 2.0f ? kDive : kDiveGround;
  if (misread) {
    ResetMovementAxis();
    // A misread sends him the wrong way at once, without waiting for the ball, over a fixed
    // quarter of the goal's width.
    mirror = !mirror;
    SetBoolParam(kMirror, mirror);
    HandleDiveAnimation(dive, 0.0f, width / 4.0f);
    TraceSave(dive, true, lateral, f.y, timeToGoal);
  } else if (!far) {
    ResetMovementAxis();
    // He steps across while the catch is pending. No lock is taken, since Update in keeper mode
    // halts a locked keeper who is moving.
    MovePlayerTo(step, false, false);
    const int32_t c = GetAnimationByBallY(f.y, false);
    if (c) HandleAnimation(c, delay, mirror);
    TraceSave(c, false, lateral, f.y, timeToGoal);
  } else {
    ResetMovementAxis();
    SetBoolParam(kMirror, mirror);
    HandleDiveAnimation(dive, delay, lateral);
    TraceSave(dive, false, lateral, f.y, timeToGoal);
  }
}

void BrankarController::UserDive(bool right) {
  if (_isLocked || HasBallNow()) return;
  // Read before StopCharacter, which resets the axes to 0 and would turn each dive into the low
  // one.
  const float z = animator ? animator->GetFloat(kZAxis) : 0.0f;
  StopCharacter(true, false);
  SetBoolParam(kMirror, right);
  // Beyond half deflection the stick sets the reach: 0.75 gives a factor of 0.5 and a high dive of
  // 4.5 units, full deflection 6. At 0.5 or less he dives low over a fixed 5.
  if (std::fabs(z) > 0.5f)
    HandleDiveAnimation(kDive, 0.0f, pw::Mathf::Lerp(3.0f, 6.0f, pw::Mathf::Clamp01((std::fabs(z) - 0.5f) * 2.0f)));
  else
    HandleDiveAnimation(kDiveGround, 0.0f, 5.0f);
}
