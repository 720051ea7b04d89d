#pragma once
// The set-piece aiming arrow with its shadow on the ground and an optional aim line. Callers
// clamp the angles (ClampX, ClampY) before SetValues.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class TackleLine;

class PenaltyArrow : public pw::Component {
 public:
  // Places the arrow's pivot at pos, turned to the yaw angle.
  void Setup(const pw::Vector3& pos, float angle);
  void SetScale(float s);
  void Show() { Show(true, false); }
  void Show(bool b, bool showAimLine);
  void Hide() { Show(false, false); }
  bool IsShown() const;
  void ResetConstraints() {
    minX = -30.0f;
    maxX = 30.0f;
    minY = 5.0f;
    maxY = 40.0f;
  }
  void SetConstraintsX(float mn, float mx) {
    minX = mn;
    maxX = mx;
  }
  void SetConstraintsY(float mn, float mx) {
    minY = mn;
    maxY = mx;
  }
  float ClampX(float xAngle) const { return pw::Mathf::Clamp(xAngle, minX, maxX); }
  float ClampY(float yAngle) const { return pw::Mathf::Clamp(yAngle, minY, maxY); }
  // Turns the arrow to the aim (horizontal xAngle, elevation yAngle, degrees); the shadow
  // lengthens from 2 to 3 as the elevation rises from minY to maxY.
  void SetValues(float xAngle, float yAngle);

  // Template settings.
  pw::Ref<pw::GameObject> arrowSprite;
  pw::Ref<pw::GameObject> arrow;
  pw::Ref<pw::GameObject> arrowShadow;
  pw::Ref<pw::GameObject> arrowShadowSprite;
  pw::Ref<TackleLine> aimLine;  // optional
  float aimLineLength = 50.0f;
  float minX = -30.0f, maxX = 30.0f;
  float minY = 5.0f, maxY = 40.0f;

 private:
  bool _showAimLine = false;
};
