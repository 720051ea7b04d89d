#pragma once
// The menu's ring spinner: a centre piece and three circles turning at their own speeds, the
// inner and outer ones against the others. Their angles are shared by every spinner and kept
// across scene loads, so the spinner of the next scene goes on where this one stopped; they go
// back to the start with the Engine.
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/LoadingAnimBase.h"

class LoadingAnim : public LoadingAnimBase {
 public:
  struct Angles {
    float center = 0, inner = 0, outer = 0, mid = 0;
  };
  static Angles& Shared();

  // Degrees per second.
  float loadingRotationSpeed = 500.0f;
  float loadingRotationSpeedInner = 350.0f;
  float loadingRotationSpeedOuter = 150.0f;
  float loadingRotationSpeedMid = 250.0f;
  // The pieces turn about the depth axis; each is optional.
  pw::Ref<pw::GameObject> center, circleInner, circleMid, circleOuter;

  // Hands itself to the game controller that is leaving its scene, when there is one.
  void Start() override;
  void ResetLoading() override;
  void UpdateLoading(float dt) override;
  void UpdateRotation() override;
};

// A spinner with its own angle that swallows taps while it is shown.
class LoadingAnimSimple : public LoadingAnimBase, public pw::ui::IPointerClickHandler {
 public:
  pw::Ref<pw::Component> raycaster;
  pw::Ref<pw::GameObject> indicator;
  float loadingRotationSpeed = 500.0f;

  void Show() override;
  void Hide() override;
  void ResetLoading() override;
  void UpdateLoading(float dt) override;
  void UpdateRotation() override;
  void OnPointerClick(pw::ui::PointerEventData&) override {}
  float angle() const { return _loadingRotationAngle; }

 private:
  float _loadingRotationAngle = 0.0f;
};

// Builds a spinner under `parent` (its layer): a dim layer when `dim`, then the four pieces.
LoadingAnim* BuildLoadingAnim(pw::GameObject* parent, float radius, bool dim);
