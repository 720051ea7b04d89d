#pragma once
// Blob shadows on the ground under the ball and under a goalkeeper: they follow in x and z and
// fade as their object rises, each frame only where something draws (a placing call always moves
// them).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Ball;
class BallOwner;
namespace pw {
class GameObject;
class SpriteRenderer;
}  // namespace pw

// Alpha of a shadow under an object at this height.
float ShadowAlpha(float height, float maxHeight, float minAlpha);

class FollowShadowBall : public pw::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // The ball's owner changed (to nobody with nullptr).
  void Toggle(BallOwner* b);
  bool IsShown() const { return _isShown; }

  bool showIfOwnerByPlayer = true;
  pw::Ref<::Ball> ball;
  float maxHeight = 15.0f;
  float minAlpha = 0.25f;
  float defaultY = 0.01f;

 private:
  pw::Ref<pw::SpriteRenderer> _r;
  bool _isShown = false;
  bool _drawn = false;
  pw::Vector3 _lastPosition{0.0f, -1000.0f, 0.0f};
  pw::Subscription _owner;
};

class FollowShadowGoalie : public pw::Component {
 public:
  void Awake() override { Setup(); }
  void Update() override;
  void Setup();
  void SetGoalie(BallOwner* b);
  void UpdatePosition();
  void SetPosition(const pw::Vector3& newPos);

  pw::Ref<BallOwner> brankar;
  float maxHeight = 15.0f;
  float minAlpha = 0.25f;
  float defaultY = 0.01f;

 private:
  pw::Ref<pw::SpriteRenderer> _r;
  pw::Vector3 _lastPosition{0.0f, -1000.0f, 0.0f};
  bool _setup = false;
  bool _drawn = false;
};

// A soft disc lying on the grass, the look of both shadows.
pw::SpriteRenderer* AddShadowSprite(pw::GameObject* go, float diameter);
// The ball's shadow: a separate object on the ground that follows the ball.
FollowShadowBall* CreateBallShadow(::Ball* ball);
// The keeper-shadow template: the match makes one per team's goalkeeper.
FollowShadowGoalie* CreateKeeperShadow(pw::GameObject* parent);
