/*
 * Runs a goalkeeper on top of the base controller: chasing the ball, saves, claims, and kicks and
 * throws from the hands. A predicted kick enters at SetFocusPoint, HandleJumpAnimation picks the
 * save and its stretch, and JumpAnimation starts it, at once or after DelayedJump's wait. Entering
 * the animator state then swaps the colliders and picks the motion data, KeeperRootMotion carries
 * the body along, and leaving the state restores the colliders. _hasFocus marks a chase and
 * _hasFocusPoint a save; AddTarget refuses to start a chase while either is set.
 */
#include "game/players/NewBrankarController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/MatchContracts.h"
#include "game/match/Stadium.h"
#include "game/players/NewPlayerVocabulary.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;
using namespace NewPlayerVocabulary;

namespace {
// Names are passed on as C strings, so the table's names have to end in a zero. A hash that is not
// a state in the table gives an empty string.
const char* StateName(int32_t h) {
  for (const auto& e : AnimVocabulary::Table())
    if (e.hash == h && e.kind == AnimVocabulary::Kind::State) return e.name.data();
  return "";
}
}  // namespace

// ---- set-up ---------------------------------------------------------------------------------

void NewBrankarController::OnEnable() {
  NewPlayerController::OnEnable();
  // The first enable takes the base pose, before anyone may reset him to it.
  if (_started) return;
  _started = true;
  UpdateBasePosition();
  UpdateBaseRotation();
  if (!_player || !_player->IsDummy()) {
    // Covers the entries loaded by now, so LoadSaves belongs before the first enable.
    UpdateAnimationEventTimes(false);
    for (ProceduralAnimation& p : proceduralAnimations) p.UpdateHash();
  }
}

bool NewBrankarController::LoadSaves(std::string_view resourcePath, std::string* err) {
  auto j = pw::Resources::LoadJson(resourcePath);
  if (!j) {
    if (err) *err = "no asset " + std::string(resourcePath);
    return false;
  }
  try {
    // Entries are gathered aside and moved in after everything has parsed, so a bad or missing key
    // leaves the present table and curve as they were. The move ends the life of the old entries,
    // and with them of pointers got from GetAnimationByHash, _procedural included.
    std::vector<ProceduralAnimation> saves;
    for (const auto& e : j->at("proceduralAnimations")) saves.push_back(ProceduralAnimation::FromJson(e));
    if (j->contains("hitChanceCurve")) hitChanceCurve = pw::AnimationCurve::FromJson(j->at("hitChanceCurve"));
    proceduralAnimations = std::move(saves);
  } catch (const std::exception& e) {
    if (err) *err = std::string(resourcePath) + ": " + e.what();
    return false;
  }
  return true;
}

void NewBrankarController::UpdateBasePosition() {
  _basePosition = transform().position();
  _basePosition.y = DefaultY();
}
void NewBrankarController::UpdateBaseRotation() { _baseRotation = transform().rotation(); }
void NewBrankarController::ResetPosition(bool alsoRotation) {
  transform().SetPosition({_basePosition.x, DefaultY(), _basePosition.z});
  if (alsoRotation) ResetRotation();
}
void NewBrankarController::ResetRotation() { transform().SetRotation(_baseRotation); }
void NewBrankarController::SetRotation(float angleY) { transform().SetRotation(pw::Quat::Euler(0.0f, angleY, 0.0f)); }

void NewBrankarController::SetAnimSpeed(float s) {
  NewPlayerController::SetAnimSpeed(s);
  // Event times are stored for one playback speed, so a new speed makes them stale; force
  // recomputes those already set.
  UpdateAnimationEventTimes(true);
}

// Gives the real time from the start of the clip to its "Dummy" event, the moment a dive is timed
// by: an event at 0.6 s played at speed 1.5 comes after 0.4 s. Without such an event the result is
// 0, and the dive then waits the whole time to impact.
float NewBrankarController::GetEventTime(const pw::AnimationClip& clip, float clipSpeed) const {
  if (clipSpeed <= 0.0f) return 0.0f;
  for (const auto& e : clip.events)
    if (e.functionName == "Dummy") return e.time / clipSpeed;
  return 0.0f;
}

void NewBrankarController::UpdateAnimationEventTimes(bool force) {
  pw::Animator* a = animator.Get();
  if (!a || !a->controller()) return;
  const float animSpeedValue = a->GetFloat(kAnimationSpeed);
  for (const auto& clip : a->controller()->clips()) {
    for (ProceduralAnimation& p : proceduralAnimations) {
      // The loop goes on after a match, because several entries may play the same clip at
      // different speeds.
      if (p.clipName.empty() || p.clipName != clip->name) continue;
      if (p.hasEventTime && !force) continue;
      const float playback = animSpeedValue * p.speed;
      // At zero or negative speed nothing is stored and the earlier time stays.
      if (playback > 0.0f) p.SetEventTime(GetEventTime(*clip, playback));
    }
  }
}

ProceduralAnimation* NewBrankarController::GetAnimationByHash(int32_t hash) {
  for (ProceduralAnimation& p : proceduralAnimations)
    if (p.StateHash() == hash) return &p;
  return nullptr;
}

// ---- queries --------------------------------------------------------------------------------

bool NewBrankarController::IsInIdleGk() const { return _stateHash[3] == 0 || _stateHash[3] == kNone; }
bool NewBrankarController::IsReady() const {
  // In penalty mode, standing still in the strafing state counts as ready too.
  return IsInIdleFull() || (_isPenaltyMode && IsInStrafing() && !IsMoving() && IsInIdleGk());
}
bool NewBrankarController::IsInIdle() const {
  return NewPlayerController::IsInIdle() || (IsInDefending() && !IsMoving());
}
bool NewBrankarController::IsInIdleFull() const { return NewPlayerController::IsInIdleFull() && IsInIdleGk(); }
bool NewBrankarController::IsAnyTransition() const {
  return _transitionHash[3] != 0 || NewPlayerController::IsAnyTransition();
}
bool NewBrankarController::IsPassing(int32_t h) const {
  return (h != 0 && h == kRozohravka) || NewPlayerController::IsPassing(h);
}
bool NewBrankarController::IsPassingTransition(int32_t h) const {
  return kHandPassTransitions.Contains(h) || NewPlayerController::IsPassingTransition(h);
}
// Here and below, the test against 0 keeps an empty layer from matching a state.
bool NewBrankarController::IsDiveJump(int32_t h) { return h != 0 && h == kMasterCatch; }
bool NewBrankarController::IsMediumJump(int32_t h) { return h != 0 && h == kMediumJumpCatch; }
bool NewBrankarController::IsDiveGroundJump(int32_t h) { return h != 0 && h == kDiveCatch; }
bool NewBrankarController::IsNormalJump(int32_t h) { return h != 0 && h == kCatchEasyJump; }
bool NewBrankarController::IsFailJump(int32_t h) { return h != 0 && h == kFailJump; }
bool NewBrankarController::IsEasyJump(int32_t h) { return h != 0 && (h == kEasyCatch || h == kPickUp); }
// Easy catches and the failed jump are not counted here, because entering or leaving them is
// handled differently; callers that want them ask for them separately.
bool NewBrankarController::IsInJump(int32_t h) {
  return IsDiveJump(h) || IsMediumJump(h) || IsDiveGroundJump(h) || IsNormalJump(h) || (h != 0 && h == kStandWithBall);
}
bool NewBrankarController::IsInJumpTransition(int32_t h) { return kJumpTransitions.Contains(h); }
bool NewBrankarController::IsInJump() const { return IsInJump(_stateHash[3]); }
bool NewBrankarController::IsInJumpTransition() const { return IsInJumpTransition(_transitionHash[3]); }
bool NewBrankarController::IsInVybeh(int32_t h) { return kVybehStates.Contains(h); }
bool NewBrankarController::IsVybehTransition(int32_t h) { return kVybehTransitions.Contains(h); }
bool NewBrankarController::IsInVybeh() const { return IsInVybeh(_stateHash[3]); }
bool NewBrankarController::IsVybehTransition() const { return IsVybehTransition(_transitionHash[3]); }
bool NewBrankarController::IsInVykop(int32_t h) { return kVykopStates.Contains(h); }
bool NewBrankarController::IsInVykop() const { return IsInVykop(_stateHash[3]); }

bool NewBrankarController::IsWithinPenalty(const Vector3& pos) const {
  Stadium* s = stadium();
  // Without a stadium or a team the answer is yes, so a bare scene does not hold back saves.
  if (!s || !_player || !_player->ParentTeam()) return true;
  return s->IsWithinPenalty(pos, _player->ParentTeam()->FieldSide());
}

// ---- going for the ball ---------------------------------------------------------------------

void NewBrankarController::AddTarget() {
  if (completeUpdateBlock || _hasFocus || _hasFocusPoint) return;
  if (IMatchController* g = game(); g && !g->IsPlaying()) return;
  if (IPracticeController* pr = pratcise(); pr && !pr->CanAcceptBall()) return;
  if (HasBallNow()) return;
  Ball* b = ball();
  if (b && b->Owner() && _player && TeamBase::Same(b->Owner()->ParentTeam(), _player->ParentTeam())) return;
  _hadTarget = false;
  _hasFocus = true;
}

void NewBrankarController::RemoveTarget() {
  if (!_hasFocus) return;
  if (IPracticeController* pr = pratcise(); pr && pr->Mode() == PratciseGameMode::PenaltyAttacking) return;
  _hasFocus = false;
  if (HasBallNow()) {
    StopCharacter();
    _hadTarget = true;
  } else if (!IsUserControlled() && !CheckBasePosition()) {
    _hadTarget = true;
  }
}

bool NewBrankarController::CheckBasePosition() {
  // The distance is squared, so 5 means about 2.24 m: 2 m off (4) he stays, 2.5 m off (6.25) he
  // goes back.
  if (pw::Vec3::SqrMagnitude(transform().position() - _basePosition) > 5.0f) {
    MovePlayerTo(_basePosition, false, false);
    return true;
  }
  return false;
}

void NewBrankarController::DoVybeh(int num) {
  if (IMatchController* g = game(); g && !g->IsPlaying()) return;
  Fire(kGkVybeh);
  SetInt(kGkVybehNum, num);
}

// ---- saves ----------------------------------------------------------------------------------

void NewBrankarController::SetFocusPoint(const Vector3& f, float timeToGoal, bool isGoal, bool cezBranu) {
  // A keeper taken out of play (a trick beat him) neither goes for the ball nor dives.
  if (completeUpdateBlock) return;
  // A kick that goes in is acted on in any scene, one that merely reaches the line only in a match
  // or in practice.
  const bool scene = game() || pratcise();
  if (!(isGoal || (cezBranu && scene))) return;
  Ball* b = ball();
  if (b && b->HasOwner()) return;
  if (!IsWithinPenalty(transform().position())) return;
  // Comes before the jump test below, so the chase is dropped even when he is already in the air
  // and no new save starts.
  if (cezBranu) RemoveTarget();
  if (_isJumping || IsInJumpFull() || IsInVybehFull()) return;
  _hasFocusPoint = cezBranu;
  if (_hasTarget) {
    _hadTarget = true;
    _hasTarget = false;
  }
  _focusPoint = Vector3(f.x, DefaultY(), f.z);
  const FieldSide side = _player && _player->ParentTeam() ? _player->ParentTeam()->FieldSide() : FieldSide::Left;
  const float myZ = transform().position().z;
  // The two goals face each other, so the same side of the pitch is a different hand for each
  // keeper. With the keeper at z 0 and the ball coming at z 2, the dive is mirrored on the left
  // side and not on the right.
  const bool m = side == FieldSide::Left ? f.z > myZ : f.z < myZ;
  HandleJumpAnimation(isGoal, f.z - myZ, f.y, timeToGoal, m);
}

// Sorts out kicks that are far off, rolls for an error, looks the save up by distance and height,
// then works out how far to stretch it. False means he does nothing: the kick was too far off, or
// the table has no entry for the chosen state.
bool NewBrankarController::HandleJumpAnimation(bool isGoal, float dist, float impactY, float timeToImpact,
                                               bool mirror) {
  float d = std::fabs(dist);
  float W = 7.32f, H = 2.44f;
  if (const Branka* goal = OwnGoal()) {
    W = goal->Width();
    H = goal->Height();
  }
  // With the default goal, a kick that is not going in is left alone beyond 7.32 m to the side or
  // above 3.66 m. Nearer ones still get a dive.
  if (!isGoal && (d > W || impactY > 1.5f * H)) {
    if (_isPenaltyMode) {
      Obzretie(mirror);
      return true;
    }
    return false;
  }
  bool miss = false, mirroredMiss = false;
  int chance = 100;
  if (_isPenaltyMode) {
    // Two separate even rolls: the first picks a save for the wrong height, the second sends him
    // to the wrong side. One penalty in four on average has neither error.
    miss = pw::Random::IntInclusive(0, 99) < 50;
    mirroredMiss = pw::Random::IntInclusive(0, 99) < 50;
    if (mirroredMiss) mirror = !mirror;
  } else {
    IMatchController* g = game();
    IPracticeController* pr = pratcise();
    // The chance is rolled in running match play, in free-kick practice and in a scene with
    // neither controller. Elsewhere miss stays false.
    if ((!g && !pr) || (g && g->State() == GameState::Match) || (!g && pr && pr->Mode() == PratciseGameMode::FreeKick)) {
      float factor = 1.0f;
      if (Ball* b = ball()) {
        const float s = pw::Vec3::SqrMagnitude(b->Position() - transform().position());
        // The squared distance is held between 15 m (225) and 100 m (10000) and mapped to 0..1 for
        // the curve. A ball 50 m away gives (2500 - 225) / 9775, about 0.23.
        factor = pw::Mathf::Clamp01(hitChanceCurve.Evaluate((pw::Mathf::Clamp(s, 225.0f, 10000.0f) - 225.0f) / 9775.0f));
      }
      chance = static_cast<int>(pw::Mathf::Lerp(static_cast<float>(MatchHitChance),
                                                static_cast<float>(MaxMatchHitChance), factor));
      // The roll runs from 0 to 99, so a chance of 80 misses on 81 to 99, which is 19 times in
      // 100.
      miss = pw::Random::IntInclusive(0, 99) > chance;
    }
  }
  const int32_t state = GetJumpAnimationByParams(d, impactY, miss, mirroredMiss);
  ProceduralAnimation* p = GetAnimationByHash(state);
  if (!p) return false;
  _baseScale = p->PositionScale();
  proceduralDistance = 1.0f;
  if (p->BaseDistanceUnit() > 0.0f) {
    // The stretch is the distance to cover over the distance the clip covers by itself. With a
    // base of 2 m and a maximum of 3 m, a ball 4 m away is cut to 3 m and gives 1.5. A dive to the
    // wrong side alone takes the full maximum, since the ball's distance says nothing about that
    // side.
    if (p->MaxDistance() > 0.0f) d = (mirroredMiss && !miss) ? p->MaxDistance() : std::min(p->MaxDistance(), d);
    proceduralDistance = d / p->BaseDistanceUnit();
  }
  mirrored = mirror;
  // The start is put off so that the clip's event meets the ball: with 0.9 s to impact and the
  // event at 0.4 s he waits 0.5 s. When there is no time to spare, and for penalties, he goes at
  // once.
  if (!_isPenaltyMode && timeToImpact > p->EventTime()) {
    const float wait = timeToImpact - p->EventTime();
    TraceSave(state, miss, chance, wait);
    StartRoutine(DelayedJump(wait, p->TypeParam(), mirror));
  } else {
    TraceSave(state, miss, chance, 0.0f);
    JumpAnimation(p->TypeParam(), mirror, true);
  }
  return true;
}

const Branka* NewBrankarController::OwnGoal() const {
  if (Branka* g = goal.Get()) return g;
  if (!_player) return nullptr;
  // With no goal set, every call searches the scene for the goal that names him as its keeper.
  // When none does, the callers fall back to 7.32 by 2.44 m.
  for (Branka* b : pw::GameObject::FindObjectsOfType<Branka>())
    if (b->Brankar() == _player) return b;
  return nullptr;
}

void NewBrankarController::TraceSave(int32_t state, bool miss, int chance, float delay) {
  const FieldSide side = _player && _player->ParentTeam() ? _player->ParentTeam()->FieldSide() : FieldSide::Left;
  pw::Trace::Write("gk_save", {{"side", side == FieldSide::Left ? "Left" : "Right"},
                               {"state", StateName(state)},
                               {"mirrored", mirrored},
                               {"miss", miss},
                               {"chance", chance},
                               {"delay", delay}});
}

pw::Routine NewBrankarController::DelayedJump(float wait, int typeParam, bool mirror) {
  // Set during the wait so that another prediction cannot start a second dive.
  _isJumping = true;
  if (wait > 0.0f) co_await pw::Seconds(wait);
  // The flag is read again after the wait, because the frame step or a forced stop may have called
  // the save off. _isJumping is cleared either way, or SetFocusPoint would refuse every later
  // kick.
  if (_hasFocusPoint) JumpAnimation(typeParam, mirror, true);
  _isJumping = false;
}

// Picks the save from the sideways distance d and the height y, in parts of the goal's size. For
// the default goal the distance bounds are 1.83 and 0.915 m and the height bounds 1.83, 1.22 and
// 0.61 m. A ball 2 m aside and 1 m high gives kMediumJumpCatch, one 0.5 m aside at that height
// kEasyCatch.
int32_t NewBrankarController::GetJumpAnimationByParams(float d, float y, bool miss, bool mirroredMiss) const {
  float W = 7.32f, H = 2.44f;
  if (const Branka* goal = OwnGoal()) {
    W = goal->Width();
    H = goal->Height();
  }
  // A miss swaps the heights: a high ball gets kDiveCatch, which wide kicks otherwise get when
  // low, and a low one gets kMasterCatch.
  if (miss) return y > H / 2 ? kDiveCatch : kMasterCatch;
  if (d > W / 4) {
    if (y > H / 2) return kMasterCatch;
    if (y > H / 4) return kMediumJumpCatch;
    return kDiveCatch;
  }
  // For a ball close to him, a mirrored miss takes a dive instead of a catch near the spot, where
  // the wrong side would hardly show.
  if (y > 3 * H / 4) return mirroredMiss ? kDiveCatch : kCatchEasyJump;
  if (y > H / 4) {
    if (d > W / 8) return kDiveCatch;
    return mirroredMiss ? kDiveCatch : kEasyCatch;
  }
  if (d > W / 8) return kDiveCatch;
  return mirroredMiss ? kMasterCatch : kPickUp;
}

void NewBrankarController::SetMirrored(bool m) {
  mirrored = m;
  SetBoolParam(kMirrored, m);
}

void NewBrankarController::Obzretie(bool m) {
  SetMirrored(m);
  Reset(kForcestop);
  Reset(kStop);
  Fire(kObzretie);
}

void NewBrankarController::JumpAnimation(int num, bool m, bool turnToFocus) {
  // StopCharacter clears _turnToFocus, so it has to run before the flag is set below.
  if (turnToFocus) StopCharacter();
  SetMirrored(m);
  _turnToFocus = turnToFocus;
  // A stop trigger still pending could end the jump as soon as it begins.
  Reset(kForcestop);
  Reset(kStop);
  Fire(kGkJump);
  SetInt(kGkJumpNum, num);
}

void NewBrankarController::HandleJumpByInput(bool mirror) {
  if (!(IsInIdleFull() || IsInStrafing()) || IsInJumpFull() || HasBallNow()) return;
  const float a = std::fabs(_zDot);
  ProceduralAnimation* p = GetAnimationByHash(a > 0.5f ? kMasterCatch : kDiveCatch);
  if (!p) return;
  _baseScale = p->PositionScale();
  proceduralDistance = 1.0f;
  if (p->BaseDistanceUnit() > 0.0f) {
    float m = 1.0f;
    if (p->MaxDistance() > 0.0f) m = p->MaxDistance() * std::max(a, 1.0f);
    proceduralDistance = m / p->BaseDistanceUnit();
  }
  // JumpAnimation stops him only when it also turns him to a focus point. A dive by input has no
  // such point and keeps his facing, so the stop is made here.
  StopCharacter();
  JumpAnimation(p->TypeParam(), mirror, false);
}

// ---- claim on a run-out ---------------------------------------------------------------------

void NewBrankarController::Zakrok(int) {
  if (HasBallNow()) return;
  StopCharacter();
  if (IMatchController* g = game(); g && !g->IsPlaying()) return;
  Ball* b = ball();
  if (!b || !_player) return;
  // ZakrokDistMag is compared with a squared distance.
  if (pw::Vec3::SqrMagnitude(b->Position() - transform().position()) >= ZakrokDistMag) return;
  if (BallOwner* owner = b->Owner()) {
    if (TeamBase::Same(owner->ParentTeam(), _player->ParentTeam()) || !owner->CanBeTackled()) return;
    // The owner loses the ball before the keeper is given it, and his controller staggers. A
    // team-mate, or an owner who cannot be tackled, keeps it.
    owner->GiveBall(nullptr);
    if (AbstractController* c = owner->Controller()) c->Stagger(false);
  }
  _player->GiveBall(b, true, true, true);
}

// ---- colliders and state hooks --------------------------------------------------------------

void NewBrankarController::ToggleColliders(bool t) {
  if (pw::Collider* c = defaultCollider.Get()) c->SetEnabled(t);
  if (t) {
    for (pw::Collider* c : {diveCollider.Get(), mediumDiveCollider.Get(), diveGroundCollider.Get(), jumpCollider.Get()})
      if (c) c->SetEnabled(false);
  }
}

void NewBrankarController::PlaceCatchCollider(pw::Collider* c) {
  if (!c) return;
  c->SetEnabled(true);
  Vector3 centre = c->center();
  // The sign is set from the absolute value, so repeated saves do not flip it back and forth: 0.8
  // becomes -0.8 when mirrored and 0.8 again when not.
  centre.x = mirrored ? -std::fabs(centre.x) : std::fabs(centre.x);
  c->SetCenter(centre);
}

void NewBrankarController::AnimatorStateEntered(int32_t hash, AnimatorDispatcher* d) {
  if (IsInVykop(hash)) {
    ToggleColliders(false);
  } else if (IsDiveJump(hash) || IsMediumJump(hash)) {
    ToggleColliders(false);
    PlaceCatchCollider(IsDiveJump(hash) ? diveCollider.Get() : mediumDiveCollider.Get());
  } else if (IsDiveGroundJump(hash)) {
    ToggleColliders(false);
    if (pw::Collider* c = diveGroundCollider.Get()) c->SetEnabled(true);
  } else if (IsNormalJump(hash)) {
    ToggleColliders(false);
    if (pw::Collider* c = jumpCollider.Get()) c->SetEnabled(true);
  } else if (IsFailJump(hash)) {
    ToggleColliders(false);
  } else {
    NewPlayerController::AnimatorStateEntered(hash, d);
  }
  // Stands outside the chain because easy catches and kStandWithBall go to the base controller
  // above and still need their motion data. It is null when the table has no entry.
  if (IsInJump(hash) || IsFailJump(hash) || IsEasyJump(hash)) _procedural = GetAnimationByHash(hash);
}

void NewBrankarController::AnimatorStateExited(int32_t hash, AnimatorDispatcher* d) {
  _procedural = nullptr;
  if (hash == kVybehStandup && _hasTarget) {
    StopCharacter();
  } else if (IsInVykop(hash)) {
    _isKickinFromGround = false;
    ToggleColliders(true);
  } else if (IsInJump(hash) || IsFailJump(hash)) {
    // The save is over. While this flag stays set, AddTarget refuses a new chase and the frame
    // step does not send him home.
    _hasFocusPoint = false;
    ToggleColliders(true);
  } else if (IsEasyJump(hash)) {
    // Entering an easy catch does not swap colliders here, so there are none to restore.
    _hasFocusPoint = false;
    StopCharacter();
  } else {
    NewPlayerController::AnimatorStateExited(hash, d);
  }
}

// ---- ball in hands, kicks and throws --------------------------------------------------------

void NewBrankarController::GiveBall(bool b, bool) {
  _inactivityTimer = 0.0f;
  if (b) {
    _gotLookDirection = false;
    RemoveTarget();
  } else {
    _ballIsInHands = false;
  }
}

void NewBrankarController::ChangeBallAnchor(bool inHands) {
  if (!HasBallNow()) return;
  _ballIsInHands = false;
  Ball* b = _player->Ball();
  if (!b) return;
  if (inHands) {
    if (pw::GameObject* hand = ballAnchorLeftHand.Get()) b->SetParent(&hand->transform());
    _ballIsInHands = true;
  } else if (pw::GameObject* feet = ballAnchorRootMotion.Get()) {
    b->SetParent(&feet->transform());
  }
}

void NewBrankarController::ShootAnim(const Vector3& target) {
  if (_ballIsInHands) {
    ShootBall(false);
    return;
  }
  NewPlayerController::ShootAnim(target);
}

void NewBrankarController::PassAnim(const Vector3& target, float angle) {
  if (!_ballIsInHands) {
    NewPlayerController::PassAnim(target, angle);
    return;
  }
  _isPassing = true;
  Reset(kForcestop);
  Reset(kStop);
  // A keeper not under user control turns back to his base rotation before he lets the ball go; a
  // user's keeper keeps the direction he was given.
  if (!IsUserControlled()) ResetRotation();
  ChangeBallAnchor(false);
  Fire(kPasshands);
}

void NewBrankarController::ShootBall(bool fromGround) {
  _isShooting = true;
  // A dummy skips the animation and ends the kick directly, without waiting for a clip's message.
  if (_player && _player->IsDummy()) {
    if (fromGround) PenaltyDoneEvent();
    else ShootHands();
    return;
  }
  if (fromGround) {
    PenaltyAnim();
    return;
  }
  Reset(kForcestop);
  Reset(kStop);
  if (!IsUserControlled()) ResetRotation();
  ChangeBallAnchor(false);
  Fire(kVykop);
}

void NewBrankarController::ShootHands() {
  _isShooting = false;
  // _isPassing is handed over before it is cleared, because a kick from the hands can finish a
  // pass as well as a shot.
  if (_player) _player->ShootFinished(false, _isPassing);
  _isPassing = false;
}

void NewBrankarController::PassHands() {
  if (_player) _player->FinishPassing();
  _isPassing = false;
}

void NewBrankarController::PenaltyDoneEvent() {
  _isShooting = false;
  if (!_player) return;
  IPracticeController* pr = pratcise();
  // Free-kick practice outside a match ends the kick with FinishShooting; the other cases report
  // it through ShootFinished.
  if (pr && !game() && pr->Mode() == PratciseGameMode::FreeKick) {
    _player->FinishShooting();
  } else {
    _player->ShootFinished(true, false);
  }
}

bool NewBrankarController::StopCharacter(bool stopNav, bool force) {
  _turnToFocus = false;
  // Only a forced stop gives up the save. JumpAnimation makes a plain stop in the middle of one,
  // and the focus has to survive that.
  if (force) _hasFocusPoint = false;
  return NewPlayerController::StopCharacter(stopNav, force);
}

bool NewBrankarController::ReceiveMessage(std::string_view name, const pw::MessageArg& arg) {
  if (name == "Zakrok") {
    Zakrok(arg.i);
    return true;
  }
  if (name == "Dummy") {
    Dummy();
    return true;
  }
  if (name == "PassHands") {
    PassHands();
    return true;
  }
  if (name == "ShootHands") {
    ShootHands();
    return true;
  }
  return NewPlayerController::ReceiveMessage(name, arg);
}

// ---- frame step and root motion -------------------------------------------------------------

void NewBrankarController::Update() {
  if (!animator) return;
  // The step below reads the layer hashes, so they are cached first.
  CacheLayers();
  KeeperFrameStep();
}

void NewBrankarController::KeeperFrameStep() {
  IMatchController* g = game();
  IPracticeController* pr = pratcise();
  Ball* b = ball();
  const bool teamMateHasBall =
      b && b->Owner() && _player && b->Owner() != _player && TeamBase::Same(b->Owner()->ParentTeam(), _player->ParentTeam());
  if (!_blockInput && _hasFocus &&
      ((g && !g->IsPlaying()) || (pr && !pr->CanAcceptBall()) || _hasFocusPoint || HasBallNow() || teamMateHasBall)) {
    // When the reason to chase is gone, this frame only drops the target and skips the rest of the
    // step.
    RemoveTarget();
    return;
  }
  // Play that has stopped, or a ball that has found an owner, calls the save off; a DelayedJump
  // still waiting then ends without a dive.
  if (_hasFocusPoint) {
    if (g && !g->IsPlaying()) _hasFocusPoint = false;
    else if (b && b->HasOwner()) _hasFocusPoint = false;
  }
  if (!_sprintIsAllowed) {
    if (_isSprinting) UpdateSprint(false);
  } else if (!IsUserControlled() && !HasBallNow()) {
    if (_hasTarget) UpdateSprint(true);
    else if (_hadTarget && _isSprinting) UpdateSprint(false);
  }
  if (!_blockInput && !_hasFocus && !_hasFocusPoint && !_isKickinFromGround && !HasBallNow() && !IsUserControlled() &&
      IsInIdleGk()) {
    // Reached only by an idle keeper without the ball, a chase, a save or a user. He goes home
    // while play runs or practice accepts the ball, and in a scene with neither controller.
    if ((!g && !pr) || (g && g->IsPlaying()) || (!g && pr && pr->CanAcceptBall())) CheckBasePosition();
  }
  FrameStep();
}

void NewBrankarController::OnAnimatorMove() { KeeperRootMotion(); }

void NewBrankarController::KeeperRootMotion() {
  pw::Animator* anim = animator.Get();
  if (!anim) return;
  if (_turnToFocus) {
    if (!_isPenaltyMode) {
      Vector3 to = _focusPoint - transform().position();
      to.y = 0.0f;
      to = pw::Vec3::Normalized(to);
      if (pw::Vec3::SqrMagnitude(to) > 0.0f) {
        // He is turned side-on so that his right, or his left when mirrored, points at the ball.
        // For a ball straight along +z and no mirroring, right is (0, 0, 1) and forward becomes
        // (-1, 0, 0).
        const Vector3 right = mirrored ? -to : to;
        // Forward is the right direction turned a quarter to the left.
        SetFacing(Vector3(-right.z, 0.0f, right.x));
      }
    }
    // The turn is made once per jump; after it the clip has the facing to itself.
    _turnToFocus = false;
  }
  if (!IsInJumpFull()) {
    RootMotionStep();
    return;
  }
  const Vector3 dp = anim->deltaPosition();
  // World z runs along the goal line, so only z takes the stretch: 0.02 m in a frame at base scale
  // 1 and stretch 1.5 becomes 0.03 m. Height stays as animated, so a long dive is no higher than a
  // short one.
  Vector3 add(dp.x * _baseScale, dp.y, dp.z * _baseScale * proceduralDistance);
  // For a penalty the dive does not carry him off his line.
  if (_isPenaltyMode) add.x = 0.0f;
  transform().SetPosition(transform().position() + add);
  // The clip's rotation is applied only for entries that ask for it; otherwise he keeps the facing
  // he started with.
  if (_procedural && _procedural->RotationChange()) transform().SetRotation(transform().rotation() * anim->deltaRotation());
}
