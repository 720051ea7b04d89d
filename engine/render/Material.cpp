#include "engine/render/Material.h"

namespace pw {

bool PropertySet::HasProperty(std::string_view n) const {
  return floats_.find(n) != floats_.end() || vectors_.find(n) != vectors_.end() || textures_.find(n) != textures_.end();
}
float PropertySet::GetFloat(std::string_view n, float fb) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? fb : it->second;
}
Vector4 PropertySet::GetVector(std::string_view n, Vector4 fb) const {
  auto it = vectors_.find(n);
  return it == vectors_.end() ? fb : it->second;
}
Color PropertySet::GetColor(std::string_view n, Color fb) const {
  auto it = vectors_.find(n);
  if (it == vectors_.end()) return fb;
  return {it->second.x, it->second.y, it->second.z, it->second.w};
}
std::shared_ptr<Texture> PropertySet::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second;
}
void PropertySet::Clear() {
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

Material::Material(ShaderKind s, Color c) : shader(s) {
  bool blended = s == ShaderKind::Transparent || s == ShaderKind::Additive || s == ShaderKind::UnlitTransparent;
  renderQueue = s == ShaderKind::Skybox ? 1000 : (blended ? 3000 : 2000);
  doubleSided = s == ShaderKind::Additive || s == ShaderKind::UnlitTransparent;
  SetColor("_Color", c);
  SetVector("_MainTex_ST", {1, 1, 0, 0});
  SetFloat("_Shininess", s == ShaderKind::Lit ? 0.2f : 0.0f);
}

Vector2 Material::mainTextureOffset() const {
  Vector4 st = GetVector("_MainTex_ST", {1, 1, 0, 0});
  return {st.z, st.w};
}
Vector2 Material::mainTextureScale() const {
  Vector4 st = GetVector("_MainTex_ST", {1, 1, 0, 0});
  return {st.x, st.y};
}
void Material::SetMainTextureOffset(Vector2 o) {
  Vector4 st = GetVector("_MainTex_ST", {1, 1, 0, 0});
  SetVector("_MainTex_ST", {st.x, st.y, o.x, o.y});
}
void Material::SetMainTextureScale(Vector2 s) {
  Vector4 st = GetVector("_MainTex_ST", {1, 1, 0, 0});
  SetVector("_MainTex_ST", {s.x, s.y, st.z, st.w});
}

}  // namespace pw
