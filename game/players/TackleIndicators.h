#pragma once
// The two rings under a footballer: the one the user controls (tackler) and the opponent the
// user's footballer has targeted (tacklee). At most one shows at a time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class TackleIndicators : public pw::Component {
 public:
  void SetIsTackler(bool t);
  void SetIsTacklee(bool t);
  void Hide() {
    SetIsTackler(false);
    SetIsTacklee(false);
  }
  bool IsTackler() const { return Shown(tackler); }
  bool IsTacklee() const { return Shown(tacklee); }

  // Template settings.
  pw::Ref<pw::Renderer> tackler;
  pw::Ref<pw::Renderer> tacklee;

 private:
  static bool Shown(const pw::Ref<pw::Renderer>& r) { return r && r->enabled(); }
};
