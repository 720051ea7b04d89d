#include "game/services/IAdFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/services/MediationAds.h"

IAdProvider* IAdFactory::_instance = nullptr;

namespace {
// The cached provider is usually a component: once it is destroyed the cache is stale.
pw::Ref<pw::Component> g_owner;
bool g_ownedByComponent = false;
bool g_hookAdded = false;

void Cache(IAdProvider* provider) {
  if (!g_hookAdded) {
    g_hookAdded = true;
    pw::Engine::AddResetHook([] { IAdFactory::SetInstance(nullptr); });
  }
  auto* component = dynamic_cast<pw::Component*>(provider);
  g_ownedByComponent = component != nullptr;
  g_owner = pw::Ref<pw::Component>(component);
}
}  // namespace

IAdProvider* IAdFactory::Instance() {
  if (_instance && g_ownedByComponent && !g_owner) _instance = nullptr;
  if (!_instance) SetInstance(MediationAds::Instance());
  return _instance;
}

void IAdFactory::SetInstance(IAdProvider* provider) {
  _instance = provider;
  Cache(provider);
}
