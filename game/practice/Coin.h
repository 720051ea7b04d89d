#pragma once
// The bobbing, spinning coin on a coin zone. Frozen until a station releases it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class GameObject;
}

class Coin : public pw::Component {
 public:
  static constexpr float LowY = 0.25f;
  static constexpr float HighY = 1.25f;

  bool BlockCoin() const { return block; }
  void SetBlockCoin(bool b) { block = b; }
  void InitCoin();
  void Update() override;
  float Height() const;
  bool DirUp() const { return dirUp; }

  pw::Ref<pw::GameObject> coinTr;    // the body that bobs
  pw::Ref<pw::GameObject> shadowTr;  // its shadow
  bool block = true;
  bool dirUp = false;
  float speed = 2.0f;          // units per second
  float rotationSpeed = 1.5f;  // degrees per frame, as the coins always spun

 private:
  void SetHeight(float y);
  void ScaleShadow(float s);
};
