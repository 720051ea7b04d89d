/*
 * Runs shots at a stack of boxes guarded by moving dummies, with one glowing box among them.
 * Restart rebuilds the stack, draws the glowing box and clears the explosion state; Step then runs
 * the clock, the dummies and the wait for the boxes to settle. The ball's first contact with a
 * box's zone, in UpdateProgress, decides the shot: a plain box blows up at once and fails it, the
 * glowing one starts a countdown that ends in a larger blast and a success. With no contact,
 * Settled judges the shot by the boxes knocked. Templates that TemplateGuard refuses play nothing.
 */
#include "game/minigames/challenge/BoxShootCareer.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/minigames/challenge/TemplateGuard.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

using pw::Vector3;

namespace {
const pw::Color GlowGreen{0, 1, 0, 1}, GlowRed{1, 0, 0, 1};
const char* const GlowPower = "_GlowPower";
const char* const GlowColor = "_Color";

void SetLook(Target* t, const std::shared_ptr<pw::Material>& m) {
  if (!t || !m) return;
  if (auto* r = t->GetComponent<pw::MeshRenderer>()) r->SetMaterial(m);
}

pw::Rigidbody* BodyOf(const Target* t) { return t ? t->GetComponent<pw::Rigidbody>() : nullptr; }
}  // namespace

BoxShootCareer::BoxShootCareer() : KnockDownKick(Name) {
  kick.options.arrowYaw = 0.0f;
  kick.options.elevation = 0.0f;
  kick.options.stop = SetPieceOptions::KickerStop::CutAnimations;
  kick.options.ringsOffAfterStop = true;
  kick.options.arrowOffAfterStop = true;
}

void BoxShootCareer::Init(const PratciseDefinition* def) {
  (void)def;
  ChallengeSteps::ReadChallenge(*this);
  if (!TemplateGuard::Usable(*this, Name)) {
    // Nothing plays: the first tap ends the level.
    broken = true;
    kick.SetBlocked(true);
    return;
  }
  SetUpKick();
  if (!boxPrefab) return;
  // One slot for each position, so an index means the same box in targets and posTransforms.
  targets.assign(posTransforms.size(), {});
  for (size_t i = 0; i < posTransforms.size(); ++i) {
    Target* t = boxPrefab();
    if (!t || !posTransforms[i]) continue;
    if (boxParent) t->transform().SetParent(&boxParent->transform(), true);
    t->SetParent(this);
    // The box and the zone inside it each need this drill as their parent: both report on their
    // own.
    if (auto* zone = t->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true)) zone->SetParent(this);
    t->SetDefaultPos(posTransforms[i]->transform().position(), posTransforms[i]->transform().localEulerAngles(), false);
    t->gameObject()->SetActive(true);
    targets[i] = t;
  }
}

void BoxShootCareer::ResetTargets() {
  for (size_t i = 0; i < targets.size(); ++i) {
    Target* t = targets[i].Get();
    if (!t || !posTransforms[i]) continue;
    // A mega explosion cancelled by the new attempt leaves its box frozen.
    if (pw::Rigidbody* rb = BodyOf(t)) rb->SetIsKinematic(false);
    t->gameObject()->SetActive(true);
    // The default is written before ResetPosition.
    t->SetDefaultPos(posTransforms[i]->transform().position(), posTransforms[i]->transform().localEulerAngles(), false);
    t->ResetPosition();
  }
}

void BoxShootCareer::InitPanaks() {
  if (panaksDir.size() != panaksTr.size()) panaksDir.assign(panaksTr.size(), false);
  const PratciseGame* game = kick.Game();
  // All dummies start in the same sense, which alternates with the parity of the objectives count:
  // outwards at 0, inwards at 1. Without a game they start outwards.
  const bool even = !game || game->ActualObjectives() % 2 == 0;
  std::fill(panaksDir.begin(), panaksDir.end(), even);
  for (size_t i = 0; i < panaksTr.size(); ++i) {
    pw::GameObject* d = panaksTr[i].Get();
    if (!d) continue;
    Vector3 p = d->transform().localPosition();
    // A lone dummy gets its own speed and starts anywhere within 5.5 of the centre, inside its
    // turning points at 7.5. Several dummies split the line: even indices start on the positive
    // side, odd ones on the negative, inside the 1.5 to 10 band that UpdatePanaks keeps.
    if (panaksTr.size() == 1) {
      panakSpeed = 5.0f;
      p.z = pw::Random::Float(-5.5f, 5.5f);
    } else {
      p.z = i % 2 == 0 ? pw::Random::Float(2.5f, 7.5f) : pw::Random::Float(-7.5f, -2.5f);
    }
    d->transform().SetLocalPosition(p);
  }
}

void BoxShootCareer::SetMaterials() {
  const int n = static_cast<int>(targets.size());
  // Never one of the last two: the top of the stack.
  glowIndex = n < 3 ? 0 : pw::Random::IntInclusive(0, n - 3);
  specialTarget = nullptr;
  for (int i = 0; i < n; ++i) {
    Target* t = targets[static_cast<size_t>(i)].Get();
    if (!t) continue;
    // Only the look changes here; mass and drag of the glowing box are set when its explosion ends
    // in MegaStep.
    if (i == glowIndex) {
      specialTarget = t;
      SetLook(t, glowMat);
      continue;
    }
    SetLook(t, defaultMat);
    if (pw::Rigidbody* rb = BodyOf(t)) {
      rb->SetMass(BoxMass);
      rb->SetDrag(0.0f);
    }
  }
  // The countdown leaves the material red with no glow power, so the colour has to be put back for
  // each shot.
  if (glowMat) glowMat->SetColor(GlowColor, GlowGreen);
  glowActive = true;
}

void BoxShootCareer::Restart(bool first) {
  PratciseGame* game = kick.Game();
  if (broken) {
    // Every tap ends an attempt until the controller ends the level.
    if (first) ChallengeSteps::WaitForFirstTap(*this, false, {});
    else Play();
    return;
  }
  WaitOrPlay(first);
  if (first || numberOfResets == 0) ChallengeSteps::ResetCounters(*this);
  // The stack is put back before SetMaterials picks this shot's glowing box; the pick is traced
  // below.
  ResetTargets();
  InitPanaks();
  SetMaterials();
  StartShot();
  if (SoccerPlayer* k = kick.Kicker()) k->StopAll(false);
  // The mega explosion of the attempt before, if still running, is cancelled.
  megaExplosion = false;
  megaBody = nullptr;
  firstExplosion = false;
  // The doubling of points starts afresh with each shot.
  scoreMultiplier = 1;
  nlohmann::json dummies = nlohmann::json::array();
  for (const auto& d : panaksTr)
    if (d) dummies.push_back(d->transform().localPosition().z);
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "boxes"},
                                       {"attempt", game ? game->ActualAttempts() : 0},
                                       {"shot", numberOfResets},
                                       {"glow", glowIndex},
                                       {"boxes", targets.size()},
                                       {"dummyZ", std::move(dummies)}});
}

void BoxShootCareer::Play() {
  if (broken) {
    if (PratciseGame* game = _pratcise.Get()) game->PratciseFailed(0.0f, false, true);
    return;
  }
  kick.Play();
}

// Zero when the ball, its movement or its body is missing, which makes a blast without force.
float BoxShootCareer::BallSpeed() const {
  const Ball* b = kick.TheBall();
  const PhysicsBallMovement* m = b ? b->Movement() : nullptr;
  const BallBody* body = m ? m->Body() : nullptr;
  return body ? pw::Vec3::Magnitude(body->Velocity()) : 0.0f;
}

void BoxShootCareer::Update() { Step(pw::Time::deltaTime(), pw::Time::unscaledDeltaTime()); }

// Pulses between 0.3 and 0.7. During the mega explosion MegaStep drives the same material, so this
// stays out of it.
void BoxShootCareer::GlowUpdate() {
  if (!glowActive || megaExplosion || !glowMat) return;
  glowMat->SetFloat(GlowPower, 0.3f + pw::Mathf::PingPong(pw::Time::time(), 0.4f));
}

void BoxShootCareer::Step(float dt, float unscaledDt) {
  GlowUpdate();
  // Runs before the blocked check and on unscaled time, so neither a blocked kick nor a changed
  // time scale holds the countdown.
  if (megaExplosion) MegaStep(unscaledDt);
  const Ball* ball = kick.TheBall();
  if (kick.Blocked() || !ball) return;
  const int all = static_cast<int>(targets.size());
  if (_challengeType == LevelChallengeType::Time) {
    _timer += dt;
    if (PratciseGame* game = kick.Game()) game->UpdateTimer(_timeLimit - _timer);
    // A shot in the air gets its grace after the limit.
    if (_timeLimit - _timer + (ballShot ? TimeGrace : 0.0f) <= 0.0f) {
      // Makes the next Restart treat the shot as the start of an attempt and reset the counters.
      numberOfResets = 0;
      if (BoxesKnocked() < all) Fail();
      else Success();
      return;
    }
  }
  if (ball->IsMoving()) {
    // Only the first moving frame starts the wait; ballShot then keeps it running after the ball
    // stops.
    if (!ballShot) {
      endTimer = 0.0f;
      ballShot = true;
    }
  } else if (!ballShot) {
    UpdatePanaks(dt);
    return;
  }
  // The settle wait is suspended during the countdown, because MegaStep reports that shot itself.
  if (!megaExplosion) {
    endTimer += dt;
    if (endTimer > SettleAfter) {
      // A single active box still awake holds the shot open, but no longer than SettleAtLatest.
      // Boxes without a body or switched off are not waited for.
      bool asleep = true;
      for (const auto& t : targets)
        if (const pw::Rigidbody* rb = BodyOf(t.Get()); rb && t->gameObject()->activeInHierarchy() && !rb->IsSleeping())
          asleep = false;
      if (asleep || endTimer > SettleAtLatest) Settled();
    }
  }
  UpdatePanaks(dt);
}

void BoxShootCareer::Settled() {
  MiniGameTrace::Event(Name, "settled", {{"shot", numberOfResets}, {"after", endTimer}, {"knocked", _score}});
  ChallengeSteps::ShotSettled(*this, BoxesKnocked() >= static_cast<int>(targets.size()), numberOfResets,
                              maxNumberOfResets, ChallengeSteps::MissedShot::Fails);
}

void BoxShootCareer::UpdatePanaks(float dt) {
  // The directions exist only once InitPanaks has run; until then the dummies stand still.
  if (panaksTr.empty() || panaksDir.size() != panaksTr.size()) return;
  const bool one = panaksTr.size() == 1;
  for (size_t i = 0; i < panaksTr.size(); ++i) {
    pw::GameObject* d = panaksTr[i].Get();
    if (!d) continue;
    Vector3 p = d->transform().localPosition();
    const bool out = panaksDir[i];
    // The sign turns "out" into a direction along z: away from the centre on the dummy's own side,
    // or simply +z for a lone dummy.
    const float sign = one || i % 2 == 0 ? 1.0f : -1.0f;
    p.z += (out ? sign : -sign) * panakSpeed * dt;
    if (one) {
      if (out && p.z > 7.5f) {
        p.z = 7.5f;
        panaksDir[i] = false;
      } else if (!out && p.z < -7.5f) {
        p.z = -7.5f;
        panaksDir[i] = true;
      }
    } else if (out && std::abs(p.z) > 10.0f) {
      // Clamped with the sign to stay on its own side: an odd dummy stepping from -9.95 to -10.05
      // is set to -10 and turns inwards.
      p.z = 10.0f * sign;
      panaksDir[i] = false;
    } else if (!out && std::abs(p.z) < 1.5f) {
      p.z = 1.5f * sign;
      panaksDir[i] = true;
    }
    d->transform().SetLocalPosition(p);
  }
}

void BoxShootCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // firstExplosion lets one contact decide the shot: boxes thrown about by the blast may touch
  // more zones, and those are ignored until Restart clears it.
  if (kick.Blocked() || !checkpoint || !ballShot || firstExplosion) return;
  const Ball* b = kick.TheBall();
  // The ball's pick-up sphere never counts (the ball's own body does).
  if (b && body && body != b->gameObject() && body->transform().parent() == &b->transform()) return;
  firstExplosion = true;
  Target* special = specialTarget.Get();
  // The zone belongs to a box, so its place in the hierarchy tells whether the glowing one was
  // hit.
  const bool glowing = special && checkpoint->gameObject()->transform().IsChildOf(&special->transform());
  MiniGameTrace::Zone(Name, checkpoint, body, glowing ? "mega" : "blast");
  if (glowing) {
    StartMega(BodyOf(special));
    return;
  }
  // The push grows with the ball's speed at contact: 20 m/s gives a strength of 30.
  Explode(checkpoint->transform().position(), BlastRadius, 1.5f * BallSpeed());
  Fail();
}

void BoxShootCareer::Explode(const Vector3& centre, float radius, float strength) {
  const Ball* b = kick.TheBall();
  // A body with several colliders turns up once for each of them; the set makes sure it is pushed
  // only once.
  std::set<pw::Rigidbody*> pushed;
  for (pw::Collider* c : pw::Physics::OverlapSphere(centre, radius)) {
    if (!c) continue;
    pw::GameObject* go = c->gameObject();
    // The ball and everything under it are left out, so the blast does not throw the ball itself.
    if (b && (go == b->gameObject() || go->transform().IsChildOf(&b->transform()))) continue;
    pw::Rigidbody* rb = c->attachedRigidbody();
    if (!rb || !pushed.insert(rb).second) continue;
    rb->WakeUp();
    rb->AddExplosionForce(strength, centre, radius, UpwardsModifier, pw::ForceMode::Impulse);
  }
}

void BoxShootCareer::StartMega(pw::Rigidbody* box) {
  megaExplosion = true;
  megaBody = box;
  // Both speeds are saved now, since the blast comes about a second later and the box is about to
  // be frozen. A ball at 20 m/s stores 200, which gives a final strength of 300, ten times that of
  // a plain blast.
  megaBallSpeed = 10.0f * BallSpeed();
  megaBoxVelocity = box ? box->velocity() : Vector3(0.0f);
  if (box) box->SetIsKinematic(true);
  megaT = 1.0f;
  megaFrame = pw::Time::frameCount();
  MiniGameTrace::Event(Name, "mega", {{"shot", numberOfResets}});
  // The first step is taken in the contact's own frame. It passes the guard in MegaStep because
  // megaT is still exactly 1; a later call from Step in this frame is then refused.
  MegaStep(pw::Time::unscaledDeltaTime());
  megaFrame = pw::Time::frameCount();
}

void BoxShootCareer::MegaStep(float unscaledDt) {
  // Once a frame: the contact's frame has had its step.
  if (megaFrame == pw::Time::frameCount() && megaT > 1.0f) return;
  // megaT climbs from 1 to 5 at 4 a second, so the countdown lasts about one second of real time.
  // The call after it reaches 5 sets off the blast.
  if (megaT < 5.0f) {
    megaT += 4.0f * unscaledDt;
    if (glowMat) {
      // Time is multiplied by the growing megaT, so the flicker quickens towards the blast.
      glowMat->SetFloat(GlowPower, 0.3f + pw::Mathf::PingPong(pw::Time::time() * megaT, 0.4f));
      // Maps 1..5 to 0..1: at megaT = 3, k is 0.5 and the colour is half red, half green. The
      // clamp catches a last step that overshoots 5.
      const float k = std::clamp((megaT - 1.0f) * 0.25f, 0.0f, 1.0f);
      glowMat->SetColor(GlowColor, pw::Color(GlowGreen.r + (GlowRed.r - GlowGreen.r) * k,
                                             GlowGreen.g + (GlowRed.g - GlowGreen.g) * k, 0.0f, 1.0f));
    }
    return;
  }
  Target* special = specialTarget.Get();
  if (special) special->ForceUpdateCounter();
  if (glowMat) glowMat->SetFloat(GlowPower, 0.0f);
  glowActive = false;
  Vector3 at(0.0f);
  if (pw::Rigidbody* rb = megaBody.Get()) {
    rb->SetMass(BoxMass);
    rb->SetDrag(0.0f);
    // The body must be dynamic again before it is given a velocity, as a kinematic one does not
    // move by it. The saved velocity is used thirtyfold: 0.5 m/s becomes 15.
    rb->SetIsKinematic(false);
    rb->SetVelocity(30.0f * megaBoxVelocity);
    at = rb->transform().position();
  } else if (special) {
    at = special->transform().position();
  }
  // Centred one unit beyond the box along +x, so the box itself is driven towards -x.
  Explode(at + Vector3(1.0f, 0.0f, 0.0f), MegaRadius, 1.5f * megaBallSpeed);
  // The countdown state is cleared before the result goes out, so nothing that follows the report
  // finds it still running.
  megaExplosion = false;
  megaBody = nullptr;
  Success();
}

void BoxShootCareer::UpdateCounter(const Vector3& position) {
  PratciseGame* game = kick.Game();
  const Vector3 over = position + Vector3(0.0f, 1.0f, 0.0f);
  if (_challengeType == LevelChallengeType::Score) {
    const int points = BoxPoints * scoreMultiplier;
    _score += points;
    ChallengeSteps::FloatText(*this, over, points, ChallengeSteps::Green, 80);
    if (game) game->UpdateScore(_score);
    // Each further box of the same shot is worth twice the one before, 1, 2, 4 times BoxPoints and
    // so on, up to MaxMultiplier. Attempts levels add no points and only play the sound.
    scoreMultiplier = std::min(MaxMultiplier, scoreMultiplier * 2);
  } else if (_challengeType == LevelChallengeType::Time) {
    _score += 1;
    ChallengeSteps::FloatText(*this, over, 1, ChallengeSteps::Green, 80);
  }
  ChallengeSteps::PlayCheckpointSound();
}

void BoxShootCareer::Success(bool checkpoint) {
  // While the kick is blocked a result is dropped whole: neither the objectives count nor the
  // report is touched. Fail keeps the same rule.
  if (kick.Blocked()) return;
  ++_objectives;
  kick.Report(true, GetReward(), checkpoint);
}

void BoxShootCareer::Fail(bool checkpoint) {
  if (kick.Blocked()) return;
  ++_objectives;
  kick.Report(false, GetReward(), checkpoint);
}
