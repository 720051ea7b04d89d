/*
 * Builds state behaviours by type name through factories kept in a table owned by the current
 * ResourceCache, so registration and lookup must happen under the same cache to meet.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

#include "engine/core/ResourceCache.h"

namespace pw {

namespace {
// Each run registers its behaviours (before its animators bind their assets' hooks).
struct FactoryTable {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> factories;
};
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Factories() {
  return ResourceCache::Current().One<FactoryTable>([] { return new FactoryTable(); }).factories;
}
}  // namespace

// Registering a type again replaces its earlier factory.
void StateBehaviourRegistry::Register(std::string type, Factory f) { Factories()[std::move(type)] = std::move(f); }

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view type,
                                                                      const nlohmann::json& fields) {
  // Checked before Factories(), which needs a current cache.
  if (!Engine::HasCurrent()) return nullptr;
  auto it = Factories().find(type);
  if (it == Factories().end()) return nullptr;
  return it->second(fields);
}

bool StateBehaviourRegistry::Has(std::string_view type) {
  return Engine::HasCurrent() && Factories().find(type) != Factories().end();
}

}  // namespace pw
