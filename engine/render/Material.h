#pragma once
// A shader choice plus named properties ("_Color", "_MainTex", "_Shininess", ...). Every float,
// vector, colour and texture property reaches the shader as the uniform of the same name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

// Property values, shared by materials and per-renderer overrides.
class PropertySet {
 public:
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  void SetVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
  void SetColor(std::string_view name, Color c) { vectors_[std::string(name)] = {c.r, c.g, c.b, c.a}; }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { textures_[std::string(name)] = std::move(t); }
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0)) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void Clear();
  bool empty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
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
