#pragma once
// A 3D model shown in a canvas: a camera of its own renders the objects on `layer` into a
// render texture the size of this rectangle in screen pixels, and the RawImage here shows it.
// Put the model's objects on that layer (and keep the layer out of the main camera's mask).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class Camera;
class RenderTexture;
}  // namespace pw

namespace pw::ui {

class RawImage;

class UiModelView : public Component {
 public:
  int layer = 31;
  Ref<GameObject> target;             // what the camera looks at
  Vector3 cameraOffset{0, 1.0f, -3.0f};  // from the target
  float fieldOfView = 30.0f;
  Color background = Color::Clear();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  Camera* camera() const { return camera_.Get(); }

 private:
  Ref<Camera> camera_;
  Ref<RawImage> image_;
  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace pw::ui
