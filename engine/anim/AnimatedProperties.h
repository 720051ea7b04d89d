#pragma once
// Named properties that property clips animate (UI alpha, scale, anchored position, colour;
// camera position and rotation). A component opts in by implementing IAnimatedProperties.
#include <string_view>

#include "engine/core/Math.h"

namespace pw {

// One to four floats: a float property uses x; a vector uses x, y, z; a colour uses x, y, z, w
// as r, g, b, a. `size` says how many channels the clip animates.
struct AnimatedValue {
  float x = 0, y = 0, z = 0, w = 0;
  int size = 1;

  float AsFloat() const { return x; }
  Vector2 AsVector2() const { return {x, y}; }
  Vector3 AsVector3() const { return {x, y, z}; }
  Color AsColor() const { return {x, y, z, w}; }
  static AnimatedValue Float(float v) { return {v, 0, 0, 0, 1}; }
  static AnimatedValue Vec2(const Vector2& v) { return {v.x, v.y, 0, 0, 2}; }
  static AnimatedValue Vec3(const Vector3& v) { return {v.x, v.y, v.z, 0, 3}; }
  static AnimatedValue Colour(const Color& c) { return {c.r, c.g, c.b, c.a, 4}; }
};

// Implemented by components whose properties an Animator may drive by name. The animator
// offers each animated value to every component of the target object that implements this,
// in component order, until one accepts it. Property names are the clip's, e.g. "alpha",
// "color", "scale", "anchoredPosition", "fieldOfView".
class IAnimatedProperties {
 public:
  virtual ~IAnimatedProperties() = default;
  // Applies the value. Returns false when this component has no such property.
  virtual bool SetAnimatedProperty(std::string_view name, const AnimatedValue& value) = 0;
  // Current value: during a blend the share of states that leave the property alone keeps it.
  virtual bool GetAnimatedProperty(std::string_view /*name*/, AnimatedValue& /*out*/) const { return false; }
};

}  // namespace pw
