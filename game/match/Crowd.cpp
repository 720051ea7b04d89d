/*
 * Steps a looping list of textures on the crowd material at cheeringIntensity frames per second
 * and puts the first one back when disabled.
 */
#include "game/match/Crowd.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

void Crowd::Update() {
  frameTimeout += pw::Time::deltaTime();
  // An intensity of 10 waits 0.1 s per frame; zero or less stops the flipping and never reaches
  // the division.
  if (cheeringIntensity <= 0.0f || frameTimeout < 1.0f / cheeringIntensity) return;
  // The time beyond the threshold is dropped, not carried over.
  frameTimeout = 0.0f;
  if (crowdAnimation.empty()) return;
  currentFrame = (currentFrame + 1) % static_cast<int>(crowdAnimation.size());
  if (crowdMaterial) crowdMaterial->SetMainTexture(crowdAnimation[static_cast<size_t>(currentFrame)]);
}

void Crowd::OnDisable() {
  BaseCrowd::OnDisable();
  if (crowdMaterial && !crowdAnimation.empty()) crowdMaterial->SetMainTexture(crowdAnimation[0]);
}

void Crowd::Show() {
  if (pw::GameObject* r = crowdRoot.Get()) r->SetActive(true);
}

void Crowd::Hide() {
  if (pw::GameObject* r = crowdRoot.Get()) r->SetActive(false);
}
