#pragma once
// The shot-power bar: fills while Shoot or Pass is held and follows the footballer on screen.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/MatchEnums.h"
#include "game/ui/base/GameWindow.h"

class BallOwner;

class PowerBooster : public GameWindow {
 public:
  static constexpr float ShotPowerSpeed = 1.5f;  // fill per second of real time

  void Start() override;
  void LateUpdate() override;
  void Hide() override;

  float ShotPower() const { return _shotPower; }
  void ResetShotPower();
  // Grows the fill by the real frame time; true once full.
  bool UpdateShotPower();
  void SetMode(PratciseGameMode m, GameState s);
  // Shows the bar under the footballer, or with none stops following.
  void SetTarget(BallOwner* o);
  bool HasTarget() const { return hasTarget; }

  pw::Ref<pw::ui::RectTransform> rect;
  pw::Ref<pw::ui::Slider> shotPowerSlider;
  float positionOffset = 60.0f, penaltyPositionOffset = 90.0f, cornerPositionOffset = 60.0f,
        freekickPositionOffset = 60.0f;

 private:
  pw::Ref<BallOwner> _trackedPlayer;
  bool hasTarget = false;
  float _shotPower = 0.0f;
  bool _isPenaltyMode = false, _isCornerMode = false, _isFreekickMode = false;
};
