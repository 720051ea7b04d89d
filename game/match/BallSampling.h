#pragma once
// Developer recorder of the penalty trajectory samples: kicks the ball as a penalty for every grid
// point of elevation and power, records each flight and appends a sample.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/KeyedCurve.h"

class Ball;
class TrajectorySampleData;

class BallSampling : public pw::Component {
 public:
  struct Point {
    float time, x, y;
  };
  // Most recorded points between two keys of the distance curve.
  static constexpr size_t MaxDistanceKeyGap = 5;
  // The fixed curves of one recorded flight.
  static void BuildCurves(const std::vector<Point>& points, KeyedCurve& fixedX, KeyedCurve& fixedY);

  void Start() override;
  void FixedUpdate() override;
  bool Finished() const { return angleY > 40.01f && shotPower > 1.01f; }
  bool Idle() const { return !_moving; }

  pw::Ref<Ball> ball;
  float angleY = 5.0f;
  float shotPower = 0.1f;
  float shotPowerDelta = 0.05f;
  float angleDelta = 5.0f;
  std::shared_ptr<TrajectorySampleData> sampleData;
  bool resetData = false;
  bool addNewData = true;
  bool canAutoPlay = true;
  bool autoPlay = true;
  // A flight longer than this is cut (steps).
  int maxSteps = 6000;

 private:
  void Kick();
  void Finish();
  void Advance();

  bool _moving = false;
  bool _freed = false;
  pw::Vector3 _spot{0.0f};
  float _time = 0.0f;
  int _steps = 0;
  std::vector<Point> _points;
};

// Records the whole grid with the ball where it lies in the current scene (a penalty spot, facing
// +x) and returns the samples. With onlyFirst > 0 only that many grid points are recorded.
std::shared_ptr<TrajectorySampleData> RecordPenaltySamples(Ball* ball, int onlyFirst = 0);
