/*
 * InitCoin draws a random height, direction and speeds, and Update then spins the coin and bobs
 * its body while the shadow narrows as it rises. InitCoin does not release the coin; that takes
 * SetBlockCoin(false).
 */
#include "game/practice/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

float Coin::Height() const {
  pw::GameObject* b = coinTr.Get();
  return b ? b->transform().localPosition().y : 0.0f;
}

void Coin::SetHeight(float y) {
  if (pw::GameObject* b = coinTr.Get()) {
    pw::Vector3 p = b->transform().localPosition();
    b->transform().SetLocalPosition({p.x, y, p.z});
  }
}

void Coin::ScaleShadow(float t) {
  if (pw::GameObject* s = shadowTr.Get()) s->transform().SetLocalScale({0.3f, pw::Mathf::Lerp(0.6f, 0.25f, t), 1.0f});
}

void Coin::InitCoin() {
  dirUp = pw::Random::IntInclusive(0, 1) == 0;
  speed = pw::Random::Float(1.0f, 1.25f);
  rotationSpeed = pw::Random::Float(0.5f, 1.25f);
  const float h = pw::Random::Float(LowY, HighY);
  SetHeight(h);
  ScaleShadow(h - 1.0f);
}

void Coin::Update() {
  if (block) return;
  transform().Rotate({0, rotationSpeed, 0});
  float h = Height() + pw::Time::deltaTime() * speed * (dirUp ? 1.0f : -1.0f);
  if (dirUp && h > HighY) {
    h = HighY;
    dirUp = false;
  } else if (!dirUp && h < LowY) {
    h = LowY;
    dirUp = true;
  }
  SetHeight(h);
  // HighY - LowY is 1, so the difference is already the fraction: height 0.75 gives 0.5 and a
  // shadow y scale of 0.425.
  ScaleShadow(h - LowY);
}
