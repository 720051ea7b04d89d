#include "game/match/BallSampling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/match/Ball.h"
#include "game/match/TrajectorySample.h"

using pw::Vector3;

void BallSampling::BuildCurves(const std::vector<Point>& p, KeyedCurve& fx, KeyedCurve& fy) {
  fx = KeyedCurve();
  fy = KeyedCurve();
  const size_t n = p.size();
  if (n == 0) return;
  fx.AddKey(p[0].time, p[0].x);
  fy.AddKey(p[0].time, p[0].y);
  // A distance key every quarter of a long recording would leave the first metres of the flight,
  // the part a keeper's prediction reads, to the interpolation alone; five steps apart at most.
  const size_t s = std::clamp<size_t>(static_cast<size_t>(std::lround(n * 0.25)), 1, MaxDistanceKeyGap);
  bool xDone = false;
  size_t lastXKey = 0;
  for (size_t i = 1; i + 1 < n; ++i) {
    if (std::fabs(p[i].y - p[i - 1].y) > 0.0001f) fy.AddKey(p[i].time, p[i].y);
    if (xDone) continue;
    if (lastXKey > 0 && i > lastXKey + 1 && std::fabs(p[i].x - p[i - 1].x) <= 0.0001f) {
      // The ball stopped travelling: close the distance curve at the last moving point.
      fx.AddKey(p[i - 1].time, p[i - 1].x);
      xDone = true;
      continue;
    }
    if (i % s == 0) {
      fx.AddKey(p[i].time, p[i].x);
      lastXKey = i;
    }
  }
  if (n > 1) {
    fx.AddKey(p[n - 1].time, p[n - 1].x);
    fy.AddKey(p[n - 1].time, p[n - 1].y);
  }
}

void BallSampling::Start() {
  if (Ball* b = ball.Get()) _spot = b->Position();
  if (!sampleData) return;
  if (resetData) {
    sampleData->Clear();
  } else if (auto last = sampleData->LastData()) {
    angleY = last->angleY;
    shotPower = last->shotPower;
    Advance();
  }
}

void BallSampling::Kick() {
  Ball* b = ball.Get();
  if (!b) return;
  b->PenaltyShoot({0.0f, angleY, 0.0f}, shotPower, false);
  _points.clear();
  _points.reserve(600);
  _time = 0.0f;
  _steps = 0;
  _points.push_back({0.0f, 0.0f, b->Position().y});
  _moving = true;
}

void BallSampling::Advance() {
  if (!canAutoPlay) return;
  angleY += angleDelta;
  if (angleY > 40.01f) {
    shotPower += shotPowerDelta;
    if (shotPower <= 1.01f) angleY = 5.0f;
  }
}

void BallSampling::Finish() {
  Ball* b = ball.Get();
  _moving = false;
  const float rest = b ? pw::Vec3::Distance(_spot, b->Position()) : 0.0f;
  if (b) {
    b->Stop();
    b->SetPosition(_spot);
  }
  if (addNewData && sampleData) {
    KeyedCurve fx, fy;
    BuildCurves(_points, fx, fy);
    sampleData->AddData(std::make_shared<TrajectorySample>(angleY, shotPower, rest, fx, fy));
  }
  Advance();
}

void BallSampling::FixedUpdate() {
  if (pw::Input::GetKeyDown("Space")) autoPlay = !autoPlay;
  Ball* b = ball.Get();
  if (!b) return;
  if (!_moving) {
    if (!autoPlay) return;
    if (Finished()) {
      autoPlay = false;
      return;
    }
    // Free the ball one step ahead, so the world has it as a dynamic body when it is kicked.
    if (!_freed) {
      b->SetParent(nullptr);
      b->SetPosition(_spot);
      _freed = true;
      return;
    }
    _freed = false;
    Kick();
    return;
  }
  _time += pw::Time::fixedDeltaTime();
  ++_steps;
  const Vector3 p = b->Position();
  _points.push_back({_time, std::fabs(p.x - _spot.x), p.y});
  if (!b->IsMoving() || _steps >= maxSteps) Finish();
}

std::shared_ptr<TrajectorySampleData> RecordPenaltySamples(Ball* ball, int onlyFirst) {
  auto data = std::make_shared<TrajectorySampleData>();
  if (!ball) return data;
  ball->Init();
  auto* sampler = pw::GameObject::Create("BallSampling")->AddComponent<BallSampling>();
  sampler->ball = ball;
  sampler->sampleData = data;
  sampler->autoPlay = false;
  pw::Engine& engine = pw::Engine::Current();
  engine.RunFrames(2);  // the ball settles into the world before the first kick
  sampler->autoPlay = true;
  while (!sampler->Finished() || !sampler->Idle()) {
    engine.RunFrames(60);
    if (onlyFirst > 0 && static_cast<int>(data->data.size()) >= onlyFirst) break;
  }
  if (onlyFirst > 0 && static_cast<int>(data->data.size()) > onlyFirst) data->data.resize(static_cast<size_t>(onlyFirst));
  return data;
}
