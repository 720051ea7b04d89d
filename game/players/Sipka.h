#pragma once
// The direction arrows under the footballer the user steers: one chevron, three while sprinting.
// The controller switches the whole object (EnableArrow); the first chevron shows whenever it is on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class Sipka : public pw::Component {
 public:
  void Sprint(bool b) {
    if (druhaSipka) druhaSipka->SetEnabled(b);
    if (tretiaSipka) tretiaSipka->SetEnabled(b);
  }

  // Template settings; the second and third may be absent.
  pw::Ref<pw::Renderer> prvaSipka;
  pw::Ref<pw::Renderer> druhaSipka;
  pw::Ref<pw::Renderer> tretiaSipka;
};
