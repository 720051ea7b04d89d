#pragma once
// Points from a part of the footballer's model back to the footballer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BallOwner;

class PlayerTackle : public pw::Component {
 public:
  BallOwner* ParentPlayer() const { return parentPlayer.Get(); }
  pw::Ref<BallOwner> parentPlayer;  // a template setting
};
