/*
 * Supplies the goal net's shader program and materials that use it. The standard vertex source is
 * extended with a function that pulls the net along x near the ball, driven by two uniforms that
 * start at zero and so leave the net undeformed.
 */
#include "game/match/NetShader.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

namespace NetShader {

namespace {
// Distance is measured in y and z only, and the pull fades smoothly with it: with _MoveNet at 1 a
// vertex level with the ball moves by the full b.x, one a unit away by exp(-1.2), about 0.30 of
// it.
const char* kDeform = R"(
uniform vec4 _BallPosition;
uniform float _MoveNet;
vec3 DeformVertex(vec3 p) {
  vec3 b = _BallPosition.xyz;
  float d = length(p.yz - b.yz);
  float w = _MoveNet * exp(-d * d * 1.2);
  p.x += b.x * w;
  return p;
}
)";
}  // namespace

void Register(pw::ShaderLibrary& library) {
  pw::ShaderProgramSource src;
  src.defines = "#define LIT\n#define ALPHATEST\n#define DEFORM\n";
  src.vertex = std::string(pw::ShaderLibrary::StandardVertex()) + kDeform;
  src.fragment = pw::ShaderLibrary::StandardFragment();
  src.state = pw::ShaderKind::Lit;
  src.defaults.SetFloat("_MoveNet", 0.0f);
  src.defaults.SetVector("_BallPosition", pw::Vector4(0.0f));
  library.Register(Name, std::move(src));
}

std::shared_ptr<pw::Material> CreateMaterial(pw::Color color) {
  pw::ShaderLibrary& library = pw::ShaderLibrary::Current();
  // Looking the name up first registers the program once per library, however many nets are made.
  if (!library.Find(Name)) Register(library);
  auto mat = pw::Material::CreateCustom(std::string(Name), color);
  // Seen from inside the goal as well; drawn after the solid world, before the blended one.
  mat->doubleSided = true;
  mat->renderQueue = 2450;
  mat->SetFloat("_Shininess", 0.0f);
  mat->SetVector("_BallPosition", pw::Vector4(0.0f));
  mat->SetFloat("_MoveNet", 0.0f);
  return mat;
}

}  // namespace NetShader
