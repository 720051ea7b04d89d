/*
 * Waits until the timer passes timeCycle, then slides the texture offset from basePos to the next
 * banner as progress runs from 0 to 1, and starts waiting again.
 */
#include "game/match/BannerScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void BannerScript::Start() {
  if (auto* r = GetComponent<pw::MeshRenderer>()) material = r->material();
  if (material) material->SetMainTextureOffset({0.0f, basePos});
  offset = 1.0f / static_cast<float>(numberOfBanners);
  // Offset of the last banner: with 8 banners a step is 0.125 and this is 0.875.
  maxValueBeforeRewind = (1.0f / static_cast<float>(numberOfBanners)) * static_cast<float>(numberOfBanners - 1);
}

void BannerScript::Update() {
  if (timer <= static_cast<float>(timeCycle)) {
    timer += pw::Time::deltaTime();
    return;
  }
  // Drawn before progress advances, so the full landing is shown before basePos moves on.
  if (material) material->SetMainTextureOffset({0.0f, pw::Mathf::Lerp(basePos, basePos + offset, progress)});
  if (progress == 1.0f) {
    basePos += offset;
    // Only an exact landing on an end turns the strip round.
    if (basePos == maxValueBeforeRewind || basePos == minValueBeforeRewind) offset = -offset;
    timer = 0.0f;
    progress = 0.0f;
  } else {
    progress = std::min(progress + pw::Time::deltaTime() * scrollSpeed, 1.0f);
  }
}
