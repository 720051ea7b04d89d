#pragma once
// Base of everything on the pitch that is addressed by position: the ball and every footballer.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/match/MatchEnums.h"

class FieldObject : public pw::Component {
 public:
  pw::Transform& Transform() { return transform(); }
  FieldObjectType Type() const { return type; }
  virtual pw::Vector3 Position() const { return transform().position(); }
  virtual void SetPosition(const pw::Vector3& p) { transform().SetPosition(p); }
  virtual pw::Vector3 CameraAnchorPosition() const { return Position(); }
  virtual void SetPosition(const pw::Vector3& newPosition, bool /*useDefaultY*/) { SetPosition(newPosition); }
  virtual float Speed() const { return 0.0f; }

  // Set on the object template, never by rules.
  FieldObjectType type = FieldObjectType::Unknown;
};
