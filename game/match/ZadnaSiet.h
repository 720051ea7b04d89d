#pragma once
// A goal's back net: follows the ball after it enters the goal mouth and ripples when the ball
// reaches the net, through the net material's "_BallPosition" and "_MoveNet".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
namespace pw {
class Material;
}

class ZadnaSiet : public pw::Component {
 public:
  void Start() override;
  void Update() override;

  void AfterGoal();
  void Default();

  // The shader's inputs as last written to the net's material.
  pw::Vector4 BallPositionProperty() const { return _ballPosition; }
  float MoveNetProperty() const { return _moveNet; }

  bool Blocked() const { return block; }
  bool Rippling() const { return vlnenieTag; }
  pw::Vector3 ActualPos() const { return actualPos; }

  std::shared_ptr<pw::Material> _mat;  // the net's material (Net shader)
  pw::Ref<pw::GameObject> goal;  // the goal's reference point
  pw::Ref<pw::GameObject> ball;  // taken when the net starts
  pw::Vector3 offSet{0.0f};
  bool leftSide = false;         // the net lies on the negative-x side of its reference point

 private:
  pw::Routine Vlnenie();
  void SetBallPosition(const pw::Vector3& p);
  void SetMoveNet(float v);
  bool Inside(float x) const { return leftSide ? x < 0.0f : x > 0.0f; }
  bool Outside(float x) const { return leftSide ? x > 0.0f : x < 0.0f; }

  pw::Vector3 actualPos{0.0f};
  bool block = true;
  float timer = 0.0f;
  bool vlnenieTag = false;
  pw::Vector4 _ballPosition{0.0f};
  float _moveNet = 0.0f;
};
