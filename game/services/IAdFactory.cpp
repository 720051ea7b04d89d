#include "game/services/IAdFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/services/MediationAds.h"

namespace {
// The run's provider. The cached one is usually a component: once it is destroyed the cache is stale.
struct AdProviderSlot {
  IAdProvider* provider = nullptr;
  pw::Ref<pw::Component> owner;
  bool ownedByComponent = false;
};
AdProviderSlot& Slot() { return pw::Engine::Current().State<AdProviderSlot>(); }
}  // namespace

IAdProvider* IAdFactory::Instance() {
  AdProviderSlot& s = Slot();
  if (s.provider && s.ownedByComponent && !s.owner) s.provider = nullptr;
  if (!s.provider) SetInstance(MediationAds::Instance());
  return s.provider;
}

void IAdFactory::SetInstance(IAdProvider* provider) {
  if (!provider && !pw::Engine::HasCurrent()) return;  // nothing to drop: the run has gone
  AdProviderSlot& s = Slot();
  s.provider = provider;
  auto* component = dynamic_cast<pw::Component*>(provider);
  s.ownedByComponent = component != nullptr;
  s.owner = pw::Ref<pw::Component>(component);
}
