#pragma once
// The mini-game contract: the practice controller drives one object of a subclass through these
// operations, and zones, targets and the ball report into it. Every operation has a harmless
// default, so a mini-game overrides only what it needs. A subclass that overrides one form of
// Success or Fail adds `using PratciseData::Fail;` to keep calling the other form itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/match/MatchEnums.h"

namespace pw {
class GameObject;
}
class PratciseCheckpoint;
class PratciseDefinition;

class PratciseData : public pw::Component {
 public:
  virtual void Init(const PratciseDefinition* /*def*/) {}
  virtual void Restart(bool /*first*/) {}
  virtual bool Prepare() { return true; }
  virtual void Play() {}
  virtual void Success() { Success(false); }
  virtual void Success(bool /*checkpoint*/) {}
  virtual void Fail() { Fail(false); }
  virtual void Fail(bool /*checkpoint*/) {}
  virtual void Next() {}
  virtual void StartEmocie(bool /*winner*/) {}
  virtual void StopEmocie() {}
  // The ball's exit flags after a frame in which one was raised; by default every exit fails.
  virtual void CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) { Fail(); }
  // A body entered or left a zone: the object owning the collider (footballer, ball, pick-up).
  virtual void UpdateProgress(PratciseCheckpoint* /*checkpoint*/, pw::GameObject* /*soccerPlayer*/) {}
  virtual void UpdateProgressExit(PratciseCheckpoint* /*checkpoint*/, pw::GameObject* /*soccerPlayer*/) {}
  virtual void UpdateOnOwnerChanged(pw::GameObject* /*soccerPlayer*/) {}
  // A target was hit at that world position; then the hit target's object.
  virtual void UpdateCounter(const pw::Vector3& /*position*/) {}
  virtual void UpdateObject(pw::GameObject* /*obj*/) {}
  // A corner-kick game names the corner it plays; the kick and the controls read it through the
  // controller. Outside an attempt the last corner stands.
  virtual bool PlaysCorner() const { return false; }
  virtual FieldSide CornerSide() const { return FieldSide::Right; }
  virtual StadiumCornerSide CornerSubSide() const { return StadiumCornerSide::Bottom; }
};
