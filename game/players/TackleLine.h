#pragma once
// A line flat on the pitch between two points: from a footballer to his focus target, or the aim
// line of the set-piece arrow. It follows moving ends by itself while shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

class TackleLine : public pw::Component {
 public:
  void Awake() override;
  // Takes the ball's resting height when the scene has a ball.
  void Start() override;
  void Update() override;

  void Setup(pw::Transform* from, pw::Transform* to);
  // A fixed end point, laid at the line's height.
  void Setup(pw::Transform* from, const pw::Vector3& to);
  void Show(bool s);
  bool IsShown() const { return _show; }
  float DefaultY() const { return defaultY; }

  pw::Ref<pw::LineRenderer> line;
  pw::Ref<pw::GameObject> start;
  pw::Ref<pw::GameObject> end;
  pw::Vector3 endPosition{0.0f};
  bool hasEndPos = false;
  float defaultY = 0.01f;

 private:
  bool _show = false;
};
