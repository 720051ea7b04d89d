#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace pw {

namespace {
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> f;
  return f;
}
}  // namespace

void StateBehaviourRegistry::Register(std::string type, Factory f) { Factories()[std::move(type)] = std::move(f); }

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view type,
                                                                      const nlohmann::json& fields) {
  auto it = Factories().find(type);
  if (it == Factories().end()) return nullptr;
  return it->second(fields);
}

bool StateBehaviourRegistry::Has(std::string_view type) { return Factories().find(type) != Factories().end(); }

}  // namespace pw
