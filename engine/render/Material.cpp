/*
 * Interns property names as small ids and stores values under them. Ids come from one process-wide
 * table that only grows, so an id stays valid until exit. The overloads taking a name go through
 * that table and then into the flat lists of PropertySet, and a new Material fills those lists
 * with its defaults.
 */
#include "engine/render/Material.h"

#include <deque>
#include <unordered_map>

namespace pw {

namespace PropertyIds {
namespace {
struct Table {
  // is_transparent, here and in equal_to<>, lets find take a string_view without building a
  // std::string.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, PropertyId, Hash, std::equal_to<>> ids;
  std::deque<std::string> names;  // by id; a deque keeps names in place as it grows
};
Table& Ids() {
  static Table t;
  return t;
}
}  // namespace

PropertyId Of(std::string_view name) {
  Table& t = Ids();
  auto it = t.ids.find(name);
  if (it != t.ids.end()) return it->second;
  // Ids are dense from 0: the id is the index the name is about to take, so it is read before the
  // append.
  auto id = static_cast<PropertyId>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(t.names.back(), id);
  return id;
}

const std::string& Name(PropertyId id) {
  static const std::string kNone;
  const Table& t = Ids();
  return id < t.names.size() ? t.names[id] : kNone;
}
}  // namespace PropertyIds

float PropertySet::GetFloat(PropertyId id, float fb) const {
  const float* v = Find(floats_, id);
  return v ? *v : fb;
}
Vector4 PropertySet::GetVector(PropertyId id, Vector4 fb) const {
  const Vector4* v = Find(vectors_, id);
  return v ? *v : fb;
}
Color PropertySet::GetColor(PropertyId id, Color fb) const {
  // Colours share the vector list, so SetVector and SetColor on one id overwrite each other.
  const Vector4* v = Find(vectors_, id);
  return v ? Color(v->x, v->y, v->z, v->w) : fb;
}
std::shared_ptr<Texture> PropertySet::GetTexture(PropertyId id) const {
  const std::shared_ptr<Texture>* v = Find(textures_, id);
  return v ? *v : nullptr;
}
void PropertySet::Clear() {
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

Material::Material(ShaderKind s, Color c) : shader(s) {
  bool blended = s == ShaderKind::Transparent || s == ShaderKind::Additive || s == ShaderKind::UnlitTransparent;
  // transparent() tests for 2500 and up, so Custom counts as opaque at 2000 until renderQueue is
  // changed.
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
