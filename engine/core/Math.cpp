/*
 * Converts between quaternions, directions and Euler angles in degrees, and limits a turn to a
 * given step.
 */
#include "engine/core/Math.h"

namespace pw::Quat {

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec3::Normalized(forward);
  if (Vec3::SqrMagnitude(f) < 1e-12f) return Identity();
  Vector3 r = glm::cross(up, f);
  // With up parallel to forward the cross product vanishes, so +z stands in; forward +y then gives
  // a right of -x.
  if (Vec3::SqrMagnitude(r) < 1e-12f) r = glm::cross(Vec3::Forward, f);
  r = Vec3::Normalized(r);
  Vector3 u = glm::cross(f, r);
  // Columns are the images of +x, +y, +z.
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Vector3 EulerAngles(const Quaternion& qIn) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m[col][row]
  float sx = -m[2][1];
  // Rounding can push the value just past 1, where asin gives NaN.
  sx = Mathf::Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near a pitch of 90 degrees, y and z turn about the same axis, so y carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    return deg;
  };
  return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Also avoids dividing by zero below.
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace pw::Quat
