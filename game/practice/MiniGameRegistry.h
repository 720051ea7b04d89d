#pragma once
// The mini-games by the `data` name of their practice row. Each mini-game registers a builder
// that adds its component to the given object; an unknown name has no template, so the level
// runs without a mini-game. A developer override stands in for every row's mini-game. The
// running Engine keeps the registry: each run registers its mini-games anew.
#include <functional>
#include <string>

namespace pw {
class GameObject;
}
class PratciseData;

namespace MiniGameRegistry {
using Builder = std::function<PratciseData*(pw::GameObject*)>;

void Register(const std::string& name, Builder builder);
bool Has(const std::string& name);
// Builds the template of `name` on `go`; null when no mini-game has that name.
PratciseData* Build(const std::string& name, pw::GameObject* go);
// A builder used for every row while set (the developer harness); an empty one clears it.
void SetOverride(Builder builder);
bool HasOverride();
// No mini-game and no override registered in this run.
bool Empty();
}  // namespace MiniGameRegistry
