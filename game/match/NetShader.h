#pragma once
// The goal net's program: the lit surface, alpha tested on the thread texture, whose vertices
// near the ball's height and width follow its depth while "_MoveNet" is 1 ("_BallPosition" in
// the net's local frame).
#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace pw {
class Material;
class ShaderLibrary;
}  // namespace pw

namespace NetShader {

inline constexpr std::string_view Name = "Net";

void Register(pw::ShaderLibrary& library);
// A net material; registers the program with the current engine when it is not there yet.
std::shared_ptr<pw::Material> CreateMaterial(pw::Color color);

}  // namespace NetShader
