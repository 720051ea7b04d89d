#pragma once
// A lit material that also gives off light of its own: its emission is "_Color" times
// "_GlowPower", so a game pulses or fades the glow by setting that one property at run time.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace pw {

class ShaderLibrary;

namespace GlowMaterial {
inline constexpr std::string_view Name = "Glow";
// Registers the program in the library (again: replaced).
void Register(ShaderLibrary& library);
// A material of the program (registered in the current engine's library when missing).
std::shared_ptr<Material> Create(Color color, float glowPower = 0.5f);
}  // namespace GlowMaterial

}  // namespace pw
