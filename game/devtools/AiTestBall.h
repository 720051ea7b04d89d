#pragma once
// The harness's ball: it sticks to its owner (a child at the owner's origin) and announces a new
// owner to every team.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class AiTestPlayer;

class AiTestBall : public pw::Component {
 public:
  // Raised with the new owner (never with none).
  static pw::Event<AiTestPlayer*>& OwnerChanged();

  void GiveTo(AiTestPlayer* o);
  AiTestPlayer* Owner() const { return owner.Get(); }

  pw::Ref<AiTestPlayer> owner;
};
