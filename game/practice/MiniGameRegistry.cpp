#include "game/practice/MiniGameRegistry.h"

#include <map>

namespace {
std::map<std::string, MiniGameRegistry::Builder>& Builders() {
  static std::map<std::string, MiniGameRegistry::Builder> builders;
  return builders;
}
MiniGameRegistry::Builder& Override() {
  static MiniGameRegistry::Builder b;
  return b;
}
}  // namespace

void MiniGameRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool MiniGameRegistry::Has(const std::string& name) {
  if (Override()) return true;
  auto it = Builders().find(name);
  return it != Builders().end() && it->second;
}

PratciseData* MiniGameRegistry::Build(const std::string& name, pw::GameObject* go) {
  if (!go) return nullptr;
  if (Override()) return Override()(go);
  auto it = Builders().find(name);
  return it != Builders().end() && it->second ? it->second(go) : nullptr;
}

void MiniGameRegistry::SetOverride(Builder builder) { Override() = std::move(builder); }
bool MiniGameRegistry::HasOverride() { return static_cast<bool>(Override()); }
