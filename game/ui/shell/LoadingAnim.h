#pragma once
// The menu's ring spinner: four pieces orbiting a faint ring at different speeds. Their angles
// are shared by every spinner and kept across scene loads, so the spinner of the next scene goes
// on where this one stopped; they go back to the start with the Engine.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LoadingAnimBase.h"

class LoadingAnim : public LoadingAnimBase {
 public:
  static constexpr int Pieces = 4;
  // Degrees per second of each piece.
  static constexpr std::array<float, Pieces> Speeds = {360.0f, 300.0f, 240.0f, 180.0f};
  static std::array<float, Pieces>& Angles();

  void Show() override;
  void UpdateRotation() override;
  void ResetLoading() override;
  void UpdateLoading(float dt) override;

  // Scene settings: the pieces and the radius they orbit at.
  std::vector<pw::Ref<pw::ui::RectTransform>> pieces;
  float radius = 40.0f;
};

// A spinner without shared state: one piece turning with its own angle.
class LoadingAnimSimple : public LoadingAnimBase {
 public:
  void UpdateRotation() override;
  void ResetLoading() override;
  void UpdateLoading(float dt) override;
  float angle() const { return _angle; }

  pw::Ref<pw::ui::RectTransform> piece;
  float radius = 18.0f;
  float speed = 360.0f;

 private:
  float _angle = 0.0f;
};

// Builds a spinner under `parent`: a dim layer when `dim`, the ring and its pieces, centred.
LoadingAnim* BuildLoadingAnim(pw::GameObject* parent, float radius, bool dim);
