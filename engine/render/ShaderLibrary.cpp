/*
 * Keeps shader programs in a table by name and supplies the two GLSL bodies that such programs can
 * build on. Register stores a source and raises its revision; a caller that remembers the revision
 * it built from can compare it with Revision and fetch the new source through Find. The table
 * belongs to an engine system, which Of adds to the engine when it is first asked for.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/Engine.h"

namespace pw {

namespace {
// With PARTS, aPart arrives as a float, so 0.5 is added before truncation: 2.9999 still selects
// part 3. The arrays hold 24 entries, so part numbers must stay within 0 to 23. vUV carries the
// main texture's tiling and offset while vUV2 stays raw for the detail texture. With SKY, z is
// replaced by w, so depth after the divide is exactly 1; the depth test must accept equality for
// the sky to show on cleared pixels.
const char* kVertex = R"(
layout(location=0) in vec3 aPos;
layout(location=1) in vec3 aNormal;
layout(location=2) in vec2 aUV;
layout(location=3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 _MainTex_ST;
#ifdef PARTS
// Rigid parts in one draw: each vertex names the part that places it.
layout(location=4) in float aPart;
uniform mat4 uPartModel[24];
uniform mat3 uPartNormal[24];
uniform vec4 uPartST[24];
// Each part's colour, and its shininess (x) and detail weight (y).
uniform vec4 uPartColor[24];
uniform vec4 uPartLook[24];
flat out vec4 vPartColor;
flat out vec2 vPartLook;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec2 vUV2;
out vec4 vColor;
#ifdef DEFORM
vec3 DeformVertex(vec3 p);
#endif
void main() {
  vec3 p = aPos;
#ifdef DEFORM
  p = DeformVertex(p);
#endif
#ifdef PARTS
  int part = int(aPart + 0.5);
  vec4 world = uPartModel[part] * vec4(p, 1.0);
  vNormal = normalize(uPartNormal[part] * aNormal);
  vUV = aUV * uPartST[part].xy + uPartST[part].zw;
  vPartColor = uPartColor[part];
  vPartLook = uPartLook[part].xy;
#else
  vec4 world = uModel * vec4(p, 1.0);
  vNormal = normalize(uNormalMat * aNormal);
  vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
  vWorld = world.xyz;
  vUV2 = aUV;
  vColor = aColor;
  gl_Position = uViewProj * world;
#ifdef SKY
  // On the far plane: drawn after the solid world, the sky only shades the pixels it left.
  gl_Position = gl_Position.xyww;
#endif
}
)";

// Detail is mixed in before lighting, so it is lit like the base colour, while specular is added
// afterwards and keeps the light's own colour. Shininess drives both the exponent and the
// strength: 0.5 gives exponent 36 at half strength, and 0 gives no highlight. Point lights fade
// with the square of the remaining range, so at half range a quarter is left. uPointCount must not
// exceed 4, the size of the light arrays.
const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec2 vUV2;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform sampler2D _Detail;
uniform vec4 _Color;
uniform vec4 _TextColor;
uniform float _Shininess;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 fragColor;
#ifdef PARTS
flat in vec4 vPartColor;
flat in vec2 vPartLook;
#define MATERIAL_COLOR vPartColor
#define SHININESS vPartLook.x
#else
#define MATERIAL_COLOR _Color
#define SHININESS _Shininess
#endif
void main() {
#ifdef NO_VERTEX_COLOR
  vec4 base = texture(_MainTex, vUV) * MATERIAL_COLOR;
#else
  vec4 base = texture(_MainTex, vUV) * MATERIAL_COLOR * vColor;
#endif
#ifndef NO_DETAIL
  vec4 detail = texture(_Detail, vUV2);
#ifdef PARTS
  detail *= vPartLook.y;
#endif
  base.rgb = mix(base.rgb, detail.rgb * _TextColor.rgb, detail.a * _TextColor.a);
#endif
#ifdef ALPHATEST
  if (base.a < 0.4) discard;
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = uAmbient;
  float nl = max(dot(n, uLightDir), 0.0);
  light += uLightColor * nl;
#ifndef NO_SPECULAR
  vec3 v = normalize(uCameraPos - vWorld);
  vec3 h = normalize(uLightDir + v);
  float specTerm = pow(max(dot(n, h), 0.0), 8.0 + 56.0 * SHININESS) * SHININESS * step(0.0, nl);
  vec3 specular = uLightColor * specTerm * 0.5;
#else
  const vec3 specular = vec3(0.0);
#endif
#ifndef NO_POINT_LIGHTS
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPos[i] - vWorld;
    float dist = length(d);
    float att = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
    att *= att;
    light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att;
  }
#endif
  fragColor = vec4(base.rgb * light + specular, base.a);
#else
  fragColor = base;
#endif
}
)";
}  // namespace

const char* ShaderLibrary::StandardVertex() { return kVertex; }
const char* ShaderLibrary::StandardFragment() { return kFragment; }

ShaderLibrary& ShaderLibrary::Of(Engine& e) {
  if (auto* s = e.GetSystem<ShaderLibrary>()) return *s;
  return e.AddSystem<ShaderLibrary>();
}

ShaderLibrary& ShaderLibrary::Current() { return Of(Engine::Current()); }

// try_emplace leaves an existing entry in place, so replacing a program keeps its count: the first
// registration gives revision 1, the next 2.
void ShaderLibrary::Register(std::string_view name, ShaderProgramSource source) {
  auto [it, added] = programs_.try_emplace(std::string(name));
  it->second.source = std::move(source);
  ++it->second.revision;
}

// The pointer refers to the stored entry itself. Adding other names does not move it, but
// registering the same name again changes the source behind it.
const ShaderProgramSource* ShaderLibrary::Find(std::string_view name) const {
  auto it = programs_.find(std::string(name));
  return it == programs_.end() ? nullptr : &it->second.source;
}

// 0 means the name is unknown, since a registered program has at least revision 1.
int ShaderLibrary::Revision(std::string_view name) const {
  auto it = programs_.find(std::string(name));
  return it == programs_.end() ? 0 : it->second.revision;
}

}  // namespace pw
