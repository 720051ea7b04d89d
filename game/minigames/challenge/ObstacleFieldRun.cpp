/*
 * Lays out the sliding dummies for each attempt and moves them while the run is live. Restart puts
 * the runner back and calls InitPanaks, which draws new places and tags each dummy's zone -1; the
 * base course's frame step then reaches UpdatePanaks through MoveHazards. That tag is the state
 * they share: a dummy slides only while its zone still reads -1.
 */
#include "game/minigames/challenge/ObstacleFieldRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

void ObstacleFieldRun::Init(const PratciseDefinition*) {
  SetUpChallengeRunner(Core::CameraModeDefaultNoTiltWithOffset);
}

PratciseCheckpoint* ObstacleFieldRun::PanakZone(const Target* t) {
  // A null dummy gives a null zone, so UpdatePanaks can ask for the zone before it tests the
  // dummy.
  return t ? t->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true) : nullptr;
}

void ObstacleFieldRun::Restart(bool first) {
  RestartPlayerPosition();
  if (first) ChallengeSteps::WaitForFirstTap(*this, true, Arrows());
  else Play();
  ChallengeSteps::ResetCounters(*this);
  InitPanaks();
}

void ObstacleFieldRun::InitPanaks() {
  // Filled once and kept over restarts. Each dummy is 1.2 times as fast as the one before: 15, 18,
  // 21.6 and so on.
  if (panaksDir.empty() || panaksSpeed.empty()) {
    panaksDir.assign(panaks.size(), true);
    panaksSpeed.assign(panaks.size(), FirstSpeed);
    float speed = FirstSpeed;
    for (size_t i = 0; i < panaks.size(); ++i, speed *= SpeedStep) panaksSpeed[i] = speed;
  }
  // The first one's way turns with every objective reached, then they alternate.
  bool dir = (_pratcise ? _pratcise->ActualObjectives() : 0) % 2 == 0;
  for (size_t i = 0; i < panaks.size() && i < panaksDir.size(); ++i, dir = !dir) {
    panaksDir[i] = dir;
    Target* t = panaks[i].Get();
    if (!t) continue;
    pw::Transform& tr = t->transform();
    const pw::Vector3 lp = tr.localPosition();
    // Only z is drawn, so each dummy keeps its own place along the course.
    tr.SetLocalPosition({lp.x, lp.y, pw::Random::Float(-StartSpread, StartSpread)});
    tr.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    t->SetDefaultPos(tr.position(), tr.localEulerAngles(), false);
    MiniGameTrace::Layout(Name, t->gameObject()->name(), tr.position());
    t->ResetPosition();
    if (PratciseCheckpoint* z = PanakZone(t)) {
      // Makes the dummy live again; with any other tag left on its zone, UpdatePanaks would leave
      // it standing.
      z->SetIntData(-1);
      z->SetAlpha(1.0f, 0.35f, 1.0f);
    }
  }
}

void ObstacleFieldRun::UpdatePanaks(float dt) {
  if (panaks.empty() || panaksDir.empty()) return;
  for (size_t i = 0; i < panaks.size() && i < panaksDir.size(); ++i) {
    Target* t = panaks[i].Get();
    PratciseCheckpoint* z = PanakZone(t);
    if (!t || !z || z->IntData() != -1) continue;  // a touched dummy stands still
    // The slide is rebuilt each frame from the stored speed and way. Only the way is written back,
    // which carries a turn at either end into the next frame.
    CourseDraws::PingPong slide{panaksSpeed[i], Slide, panaksDir[i]};
    pw::Transform& tr = t->transform();
    const pw::Vector3 lp = tr.localPosition();
    tr.SetLocalPosition({lp.x, lp.y, slide.Step(lp.z, dt)});
    panaksDir[i] = slide.positive;
  }
}

void ObstacleFieldRun::Play() {
  ChallengeSteps::Play(*this, true, Arrows());
  // Update and UpdateProgress return early while this is set, so the dummies start to move here.
  blockAll = false;
}
