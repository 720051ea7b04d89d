/*
 * Maps names to builders in state held by the running Engine. Register and SetOverride write
 * through Current, while the queries use Existing and treat a missing engine or registry as an
 * empty one.
 */
#include "game/practice/MiniGameRegistry.h"

#include <map>

#include "engine/core/Engine.h"

namespace {
// Kept by the running Engine: a run starts with no mini-game and no override.
struct Registry {
  std::map<std::string, MiniGameRegistry::Builder> builders;
  MiniGameRegistry::Builder override;
};
Registry& Current() { return pw::Engine::Current().State<Registry>(); }
const Registry* Existing() { return pw::Engine::HasCurrent() ? pw::Engine::Current().FindState<Registry>() : nullptr; }
}  // namespace

// Registering a name again replaces its earlier builder.
void MiniGameRegistry::Register(const std::string& name, Builder builder) { Current().builders[name] = std::move(builder); }

bool MiniGameRegistry::Has(const std::string& name) {
  const Registry* r = Existing();
  if (!r) return false;
  // An override makes every name count as known, in line with Build.
  if (r->override) return true;
  auto it = r->builders.find(name);
  // Calling an empty std::function throws, so a name registered with one counts as absent here and
  // in Build.
  return it != r->builders.end() && it->second;
}

PratciseData* MiniGameRegistry::Build(const std::string& name, pw::GameObject* go) {
  const Registry* r = Existing();
  if (!go || !r) return nullptr;
  if (r->override) return r->override(go);
  auto it = r->builders.find(name);
  return it != r->builders.end() && it->second ? it->second(go) : nullptr;
}

void MiniGameRegistry::SetOverride(Builder builder) { Current().override = std::move(builder); }
bool MiniGameRegistry::HasOverride() {
  const Registry* r = Existing();
  return r && r->override;
}

bool MiniGameRegistry::Empty() {
  const Registry* r = Existing();
  return !r || (r->builders.empty() && !r->override);
}
