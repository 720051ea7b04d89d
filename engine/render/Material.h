#pragma once
// A shader choice plus named properties ("_Color", "_MainTex", "_Shininess", ...). Every float,
// vector, colour and texture property reaches the shader as the uniform of the same name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace pw {

enum class ShaderKind {
  Lit,          // diffuse + specular from the directional light, point lights and ambient
  Unlit,        // colour times texture
  Transparent,  // lit, alpha blended, no depth write
  Additive,     // unlit, added onto the frame (glows, sparks)
  UnlitTransparent,  // unlit, alpha blended (shadows, billboards, particles)
  Skybox,       // unlit, drawn behind everything
  Custom,       // a program of the ShaderLibrary, named by Material::program
};

// A property or uniform name interned once: per-frame code sets and looks up properties by
// id without building or comparing strings. Ids are the same for the whole process.
using PropertyId = uint32_t;
namespace PropertyIds {
PropertyId Of(std::string_view name);
const std::string& Name(PropertyId id);
}  // namespace PropertyIds

// Property values, shared by materials and per-renderer overrides. A few properties each, so
// kept in small flat lists by id.
class PropertySet {
 public:
  template <class T>
  struct Entry {
    PropertyId id;
    T value;
  };
  void SetFloat(PropertyId id, float v) { Put(floats_, id, v); }
  void SetVector(PropertyId id, Vector4 v) { Put(vectors_, id, v); }
  void SetColor(PropertyId id, Color c) { Put(vectors_, id, Vector4(c.r, c.g, c.b, c.a)); }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> t) { Put(textures_, id, std::move(t)); }
  void SetFloat(std::string_view name, float v) { SetFloat(PropertyIds::Of(name), v); }
  void SetVector(std::string_view name, Vector4 v) { SetVector(PropertyIds::Of(name), v); }
  void SetColor(std::string_view name, Color c) { SetColor(PropertyIds::Of(name), c); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { SetTexture(PropertyIds::Of(name), std::move(t)); }
  bool HasProperty(PropertyId id) const { return Find(floats_, id) || Find(vectors_, id) || Find(textures_, id); }
  bool HasProperty(std::string_view name) const { return HasProperty(PropertyIds::Of(name)); }
  float GetFloat(PropertyId id, float fallback = 0.0f) const;
  Vector4 GetVector(PropertyId id, Vector4 fallback = Vector4(0)) const;
  Color GetColor(PropertyId id, Color fallback = Color::White()) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  float GetFloat(std::string_view name, float fallback = 0.0f) const { return GetFloat(PropertyIds::Of(name), fallback); }
  Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0)) const { return GetVector(PropertyIds::Of(name), fallback); }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const { return GetColor(PropertyIds::Of(name), fallback); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyIds::Of(name)); }
  void Clear();
  bool empty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }

  const std::vector<Entry<float>>& floats() const { return floats_; }
  const std::vector<Entry<Vector4>>& vectors() const { return vectors_; }
  const std::vector<Entry<std::shared_ptr<Texture>>>& textures() const { return textures_; }

 private:
  template <class T>
  static void Put(std::vector<Entry<T>>& list, PropertyId id, T v) {
    for (auto& e : list)
      if (e.id == id) {
        e.value = std::move(v);
        return;
      }
    list.push_back({id, std::move(v)});
  }
  template <class T>
  static const T* Find(const std::vector<Entry<T>>& list, PropertyId id) {
    for (auto& e : list)
      if (e.id == id) return &e.value;
    return nullptr;
  }
  std::vector<Entry<float>> floats_;
  std::vector<Entry<Vector4>> vectors_;
  std::vector<Entry<std::shared_ptr<Texture>>> textures_;
};

// Per-renderer overrides on top of the shared material (kit colours without copying materials).
using MaterialPropertyBlock = PropertySet;

class Material : public PropertySet {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit, Color color = Color::White());
  static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit, Color color = Color::White()) {
    return std::make_shared<Material>(shader, color);
  }
  // A copy that can be changed without touching the original.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // A material drawn with the library program of that name (kind Custom).
  static std::shared_ptr<Material> CreateCustom(std::string program, Color color = Color::White()) {
    auto m = std::make_shared<Material>(ShaderKind::Custom, color);
    m->program = std::move(program);
    return m;
  }

  std::string name;
  ShaderKind shader;
  std::string program;  // kind Custom only
  // Lower queues draw first; transparent kinds default to 3000, opaque to 2000.
  int renderQueue;
  bool doubleSided = false;

  Color color() const { return GetColor("_Color"); }
  void SetColorValue(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  // Texture tiling and offset of the main texture ("_MainTex_ST" = scale xy, offset zw).
  Vector2 mainTextureOffset() const;
  Vector2 mainTextureScale() const;
  void SetMainTextureOffset(Vector2 o);
  void SetMainTextureScale(Vector2 s);
  bool transparent() const { return renderQueue >= 2500; }
};

}  // namespace pw
