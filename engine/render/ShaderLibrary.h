#pragma once
// Shader programs beyond the built-in kinds, registered by name by whoever needs them (the game's
// goal net, for instance) and drawn for materials of kind Custom that name them. A program gets
// the same inputs and uniforms as the built-in ones (uModel, uViewProj, uNormalMat, lights,
// "_MainTex", "_Color", ...) plus the material's own named properties.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/EngineSystem.h"
#include "engine/render/Material.h"

namespace pw {

class Engine;

struct ShaderProgramSource {
  // GLSL 3.30 bodies; "#version" and `defines` are put in front of both.
  std::string vertex, fragment;
  std::string defines;
  // Blending, depth writes and culling are those of this built-in kind.
  ShaderKind state = ShaderKind::Lit;
  // Values a material may leave unset, set before the material's own properties.
  PropertySet defaults;
};

class ShaderLibrary : public EngineSystem {
 public:
  // The library of that engine, made on first use.
  static ShaderLibrary& Of(Engine& e);
  static ShaderLibrary& Current();

  // Registering a name again replaces its program (revision grows, so backends rebuild it).
  void Register(std::string_view name, ShaderProgramSource source);
  const ShaderProgramSource* Find(std::string_view name) const;
  int Revision(std::string_view name) const;

  // The built-in vertex and fragment bodies, for programs that change one stage only. The
  // vertex body calls `vec3 DeformVertex(vec3 p)` when DEFORM is defined; the fragment body
  // honours LIT and ALPHATEST, and leaves out what NO_DETAIL, NO_SPECULAR and NO_POINT_LIGHTS
  // name (the renderer's cheaper variants for materials and frames that show none of it).
  static const char* StandardVertex();
  static const char* StandardFragment();

 private:
  struct Entry {
    ShaderProgramSource source;
    int revision = 0;
  };
  std::unordered_map<std::string, Entry> programs_;
};

}  // namespace pw
