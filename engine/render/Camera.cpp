/*
 * Turns a camera's transform and lens settings into view and projection matrices, and maps points
 * and rays between the world, the viewport and target pixels. The screen-space methods go through
 * pixelRect and then the viewport ones. Enabled cameras sit in a list held by the current engine
 * run, which main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace pw {

namespace {
// The enabled cameras of a run, in the order they were enabled (the first tagged one is main).
struct CameraList {
  std::vector<Camera*> items;
};
std::vector<Camera*>& Cameras() { return Engine::Current().State<CameraList>().items; }
}  // namespace

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }
// This is the live list, so enabling or disabling a camera while iterating over it invalidates the
// iteration.
const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->CompareTag("MainCamera")) return c;
  // The fallback passes over cameras that render into a texture; with only such cameras enabled,
  // the result is nullptr.
  for (Camera* c : Cameras())
    if (!c->targetTexture) return c;
  return nullptr;
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

ScreenRect Camera::pixelRect() const {
  float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  ScreenRect r = rect.Intersect({0, 0, 1, 1});
  return {r.x * w, r.y * h, r.width * w, r.height * h};
}

float Camera::aspect() const {
  ScreenRect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  Matrix4 camToWorld = glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The z flip comes after the inverse, so it acts in camera space: a point 5 in front has z = 5
  // before it and -5 after. The transform's scale is left out.
  return glm::scale(Matrix4(1), {1, 1, -1}) * glm::inverse(camToWorld);
}

Matrix4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic)
    return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane,
                      farClipPlane);
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
  Vector4 view = worldToCameraMatrix() * Vector4(p, 1.0f);
  Vector4 clip = projectionMatrix() * view;
  float w = std::fabs(clip.w) < 1e-9f ? 1e-9f : clip.w;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
  Vector3 v = WorldToViewportPoint(p);
  ScreenRect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  // Unproject a point on the near plane and walk to the requested distance along the view axis.
  Matrix4 inv = glm::inverse(viewProjectionMatrix());
  Vector2 ndc{v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f};
  Vector4 nearP = inv * Vector4(ndc, -1.0f, 1.0f);
  Vector4 farP = inv * Vector4(ndc, 1.0f, 1.0f);
  Vector3 a = Vector3(nearP) / nearP.w, b = Vector3(farP) / farP.w;
  Vector3 fwd = transform().forward();
  Vector3 dir = b - a;
  float along = glm::dot(dir, fwd);
  if (std::fabs(along) < 1e-9f) return a;
  float da = glm::dot(a - transform().position(), fwd);
  // da is the near point's depth and along the depth from near to far plane. With planes at 0.3
  // and 1000 and v.z = 10, the step is 9.7 / 999.7 of dir.
  return a + dir * ((v.z - da) / along);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
  ScreenRect r = pixelRect();
  return ViewportToWorldPoint({(s.x - r.x) / std::max(1.0f, r.width), (s.y - r.y) / std::max(1.0f, r.height), s.z});
}

ViewRay Camera::ViewportPointToRay(Vector2 v) const {
  Vector3 a = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  // Two depths on one viewport point give the direction for both projections; orthographic rays
  // come out parallel.
  Vector3 b = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
  return {a, Vec3::Normalized(b - a)};
}

ViewRay Camera::ScreenPointToRay(Vector2 s) const {
  ScreenRect r = pixelRect();
  return ViewportPointToRay({(s.x - r.x) / std::max(1.0f, r.width), (s.y - r.y) / std::max(1.0f, r.height)});
}

}  // namespace pw
