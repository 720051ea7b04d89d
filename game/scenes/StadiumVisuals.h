#pragma once
// What the stadium shows: pitch with lines, grass, stands, goal frames and nets.
#include <memory>

namespace pw {
class Material;
class Transform;
}  // namespace pw
struct StadiumLook;

struct PitchGeometry {
  float halfLength, halfWidth, penaltyLine, penaltyHalfWidth, goalHalfWidth, goalHeight, goalDepth, postThickness;
  float penaltySpot = 11.0f;  // from the goal line
};

// The frame and net of the goal on the line x = s * halfLength; returns the net's own material.
std::shared_ptr<pw::Material> BuildGoalVisuals(float s, pw::Transform* root, const PitchGeometry& g);
// Returns the pitch's material, whose shininess the weather sets.
std::shared_ptr<pw::Material> BuildPitchVisuals(pw::Transform* root, const StadiumLook& look, const PitchGeometry& g);
