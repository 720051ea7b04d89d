/*
 * Moves the ball between owners and tells subscribers about the new one. A handover normally
 * starts in AiTestPlayer::GiveBall, which stores the player's own reference and then calls GiveTo.
 */
#include "game/devtools/AiTestBall.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/devtools/AiTestPlayer.h"

namespace {
struct OwnerEvent {
  pw::Event<AiTestPlayer*> event;
};
}  // namespace

pw::Event<AiTestPlayer*>& AiTestBall::OwnerChanged() { return pw::Engine::Current().State<OwnerEvent>().event; }

void AiTestBall::GiveTo(AiTestPlayer* o) {
  AiTestPlayer* old = owner.Get();
  // Clears the old owner's reference so that his HasBall turns false. A player who takes his own
  // ball again is skipped, or the reference he has just stored would be lost.
  if (old && old != o) old->GiveBall(nullptr, false);
  if (o) {
    transform().SetParent(&o->transform(), false);
    transform().SetLocalPosition(pw::Vector3(0.0f));
  } else {
    transform().SetParent(nullptr, true);
  }
  owner = pw::Ref<AiTestPlayer>(o);
  // Raised after owner is stored, so listeners already see the new one through Owner(). Letting
  // the ball go raises nothing, and teams keep their last hasBall.
  if (o) OwnerChanged().Invoke(o);
}
