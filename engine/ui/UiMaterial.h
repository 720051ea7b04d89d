#pragma once
// A material of UI graphics: a shader name and float properties ("_GrayscaleAmount").
// Shared between graphics; a change shows on every graphic that uses it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pw::ui {

class UiMaterial {
 public:
  explicit UiMaterial(std::string shader = "UI/Default") : shader_(std::move(shader)) {}
  const std::string& shader() const { return shader_; }
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name, float fallback = 0.0f) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
  }
  bool HasProperty(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  // The UI shader with a greyscale blend, "_GrayscaleAmount" from 0 (colour) to 1 (grey).
  static std::shared_ptr<UiMaterial> Grayscale() {
    auto m = std::make_shared<UiMaterial>("UI/Grayscale");
    m->SetFloat("_GrayscaleAmount", 0.0f);
    return m;
  }

 private:
  std::string shader_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace pw::ui
