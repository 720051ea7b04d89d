#pragma once
// Shot bench prototype: hold the pointer to charge the power, release to shoot a physical ball at
// the target with a launch worked out from the distance, the power, curve and offsets.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class Rigidbody;
}
class SoccerPlayer;

class Lopta : public pw::Component {
 public:
  static constexpr const char* BrankaTag = "Branka";
  static constexpr const char* BrankarTag = "Brankar";
  static constexpr float ShotPowerSpeed = 1.5f;

  struct Aim {
    pw::Vector3 point{0.0f};  // where the launch is aimed: beyond the target, more so when it is near
    float maxAngle = 0.0f;    // the launch angle at full power
    float angle = 0.0f;       // the launch angle at this power
    float powerFactor = 0.0f;
  };
  static Aim AimFor(const pw::Vector3& position, const pw::Vector3& target, float power);
  // A field's text as a number; 0 when it is not one.
  static float Number(const std::string& text);

  float gravityModifier = 1.0f;
  pw::Ref<SoccerPlayer> brankar;
  pw::Ref<pw::GameObject> target;
  pw::Ref<pw::GameObject> targetMarker;
  std::string angleInput, curveInput = "0", offsetInput = "0", offsetYInput = "0";
  float shotPower = 0.0f;  // the power slider, 0..1
  bool shotPowerCanvas = false;

  bool InFlight() const { return _isMoving; }
  bool Charging() const { return _isDown; }
  bool GoalHit() const { return _brankaHit; }
  bool KeeperHit() const { return _brankarHit; }
  float StoredPower() const { return _shotPowerValue; }

  // Pointer press and release that are not over the interface.
  void PressDown();
  void Release();
  void ResetClicked();
  void Stop();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(pw::Collider& other) override;
  void OnCollisionEnter(const pw::Collision& c) override;

 private:
  void Launch();
  pw::Ref<pw::Rigidbody> _r;
  pw::Vector3 _baseGravity{0.0f, -9.81f, 0.0f};
  bool _isMoving = false;
  pw::Vector3 _lastPosition{0.0f};
  bool _firstHit = false, _brankaHit = false, _brankarHit = false, _addCurve = false, _checkCollisions = false;
  pw::Vector3 _curveVector{0.0f};
  pw::Vector3 _resetPosition{0.0f};
  float _shotPowerValue = 0.0f;
  bool _isDown = false;
  struct Trail {
    pw::Vector3 from, to;
    double until;
  };
  std::vector<Trail> _trail;
};
