/*
 * Renders a target object through a private camera into a texture that a RawImage on this object
 * shows. Awake builds the camera, and LateUpdate matches the texture to the rectangle and copies
 * the public fields to the camera, so changes to them take effect on the next pass. The camera's
 * object is created without a parent, so enabling, disabling and destroying it are passed on by
 * hand.
 */
#include "engine/ui/UiModelView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

void UiModelView::Awake() {
  RawImage* img = GetComponent<RawImage>();
  if (!img) img = gameObject()->AddComponent<RawImage>();
  image_ = img;
  GameObject* camGo = GameObject::Create(gameObject()->name() + " Camera");
  Camera* cam = camGo->AddComponent<Camera>();
  // The clamp keeps the shift within the 32 bits of the mask; a larger or negative shift would be
  // undefined.
  cam->cullingMask = 1u << std::clamp(layer, 0, 31);
  cam->clearFlags = CameraClearFlags::SolidColor;
  camera_ = cam;
}

void UiModelView::OnEnable() {
  if (Camera* c = camera_.Get()) c->SetEnabled(true);
}
void UiModelView::OnDisable() {
  if (Camera* c = camera_.Get()) c->SetEnabled(false);
}
void UiModelView::OnDestroy() {
  if (Camera* c = camera_.Get()) Destroy(c->gameObject());
}

void UiModelView::LateUpdate() {
  Camera* cam = camera_.Get();
  RectTransform* rt = GetComponent<RectTransform>();
  if (!cam || !rt) return;
  Canvas* canvas = rt->canvas();
  float scale = canvas ? canvas->scaleFactor() : 1.0f;
  Rect r = rt->rect();
  // A 200 by 100 rectangle at scale 1.5 needs 300 by 150 pixels; an empty one still gets a 1 by 1
  // texture.
  int w = std::max(1, int(std::lround(r.width * scale))), h = std::max(1, int(std::lround(r.height * scale)));
  // A new texture must reach both the camera and the image, or the image would go on showing the
  // old one.
  if (!texture_ || texture_->width() != w || texture_->height() != h) {
    texture_ = RenderTexture::Create(w, h, true);
    texture_->name = gameObject()->name() + " View";
    cam->targetTexture = texture_;
    if (RawImage* img = image_.Get()) img->SetTexture(texture_);
  }
  cam->cullingMask = 1u << std::clamp(layer, 0, 31);
  cam->fieldOfView = fieldOfView;
  cam->backgroundColor = background;
  if (GameObject* t = target.Get()) {
    Vector3 at = t->transform().position();
    cam->transform().SetPosition(at + cameraOffset);
    cam->transform().LookAt(at);
  }
}

}  // namespace pw::ui
