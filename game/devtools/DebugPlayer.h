#pragma once
// Developer button: the footballer the user drives now staggers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerInputManager;

class DebugPlayer : public pw::Component {
 public:
  void PlayerStagger();
  void Draw();

 private:
  pw::Ref<PlayerInputManager> _im;
};
