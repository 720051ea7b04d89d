#pragma once
// Vector types and scalar helpers in the game's own frame (x along, y up, z across, left-handed yaw).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pw {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  }
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Lerp clamps t to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// InverseLerp clamps its result and gives 0 when a == b.
inline float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}
// Equality within a relative tolerance of one millionth.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Critically damped approach of `current` to `target`: reaches it in about `smoothTime` seconds
// without overshooting. `velocity` is the caller's state, kept between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * ex;
  float out = goal + (change + temp) * ex;
  // Never past the original target.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}
}  // namespace Mathf

namespace Vec3 {
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline Vector3 Normalized(const Vector3& v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vector3(0);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
  Vector3 d = target - cur;
  float m = glm::length(d);
  if (m <= maxDelta || m == 0.0f) return target;
  return cur + d / m * maxDelta;
}
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
  float sq = glm::dot(n, n);
  if (sq < 1e-12f) return v;
  return v - n * (glm::dot(v, n) / sq);
}
// Unsigned angle in degrees.
inline float Angle(const Vector3& a, const Vector3& b) {
  float d = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (d < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
// Signed angle in degrees about an axis, positive turning +z toward +x about +y.
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  Vector3 c = glm::cross(from, to);
  float s = Mathf::Sign(glm::dot(axis, c));
  return a * s;
}
// Spherical interpolation between two directions: the angle and the length are interpolated
// separately, t clamped to [0, 1]. A zero vector on either side falls back to a straight lerp.
inline Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const Vector3 ua = a / la, ub = b / lb;
  const float d = Mathf::Clamp(glm::dot(ua, ub), -1.0f, 1.0f);
  const float theta = std::acos(d);
  const float len = la + (lb - la) * t;
  if (theta < 1e-4f) return Normalized(ua + (ub - ua) * t) * len;
  Vector3 axis = glm::cross(ua, ub);
  if (glm::dot(axis, axis) < 1e-10f) {
    // Opposite directions: turn about the up axis (square to a), so flat headings stay flat.
    const Vector3 ref = std::fabs(ua.y) < 0.99f ? Vec3::Up : Vec3::Right;
    axis = ref - ua * glm::dot(ua, ref);
  }
  const Quaternion q = glm::angleAxis(theta * t, glm::normalize(axis));
  return (q * ua) * len;
}
}  // namespace Vec3

namespace Quat {
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
// Rotation by degrees about an axis; about +y a positive angle turns +z toward +x.
inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}
// Euler angles in degrees applied z, then x, then y.
inline Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3::Up) * AngleAxis(x, Vec3::Right) * AngleAxis(z, Vec3::Forward);
}
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
Vector3 EulerAngles(const Quaternion& q);
// Rotation that maps +z onto forward and keeps +y near up.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, Mathf::Clamp01(t));
}
inline float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
}  // namespace Quat

}  // namespace pw
