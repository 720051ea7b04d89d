/*
 * Builds a lit shader program with added emission by wrapping the standard fragment source in a
 * new main. Create registers it in the current library when it is missing, then makes a material
 * by its name.
 */
#include "engine/render/GlowMaterial.h"

#include <string>

#include "engine/render/ShaderLibrary.h"

namespace pw::GlowMaterial {

namespace {
// The standard fragment body with its output renamed, then the emission added on top.
std::string Fragment() {
  std::string body = ShaderLibrary::StandardFragment();
  const std::string main = "void main() {";
  // The search is for this exact text, and renaming it frees the name main for the function
  // appended below.
  if (const size_t at = body.find(main); at != std::string::npos) body.replace(at, main.size(), "void LitMain() {");
  return body + R"(
uniform float _GlowPower;
void main() {
  LitMain();
  fragColor.rgb += _Color.rgb * _GlowPower;
}
)";
}
}  // namespace

void Register(ShaderLibrary& library) {
  ShaderProgramSource src;
  src.defines = "#define LIT\n";
  src.vertex = ShaderLibrary::StandardVertex();
  src.fragment = Fragment();
  src.state = ShaderKind::Lit;
  // Zero adds nothing, so a material that leaves this unset looks plainly lit.
  src.defaults.SetFloat("_GlowPower", 0.0f);
  library.Register(Name, std::move(src));
}

std::shared_ptr<Material> Create(Color color, float glowPower) {
  ShaderLibrary& library = ShaderLibrary::Current();
  if (!library.Find(Name)) Register(library);
  auto mat = Material::CreateCustom(std::string(Name), color);
  mat->SetFloat("_GlowPower", glowPower);
  return mat;
}

}  // namespace pw::GlowMaterial
