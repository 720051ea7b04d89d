#pragma once
// A grass pitch with mown stripes and white line markings, as a textured plane in the XZ plane
// centred on the origin, x along the pitch.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

struct PitchMarkings {
  float length = 105.0f, width = 68.0f;  // inside the touchlines
  float margin = 4.0f;                   // grass beyond the lines
  float lineWidth = 0.12f;
  float centreCircleRadius = 9.15f;
  float penaltyAreaDepth = 16.5f, penaltyAreaWidth = 40.32f;
  float goalAreaDepth = 5.5f, goalAreaWidth = 18.32f;
  float penaltySpot = 11.0f;
  float cornerArcRadius = 1.0f;
  int stripes = 12;
  float pixelsPerMetre = 12.0f;
  pw::Color grassLight = pw::Color(0.30f, 0.58f, 0.22f);
  pw::Color grassDark = pw::Color(0.25f, 0.50f, 0.18f);
  pw::Color line = pw::Color(0.95f, 0.95f, 0.95f);
  bool operator==(const PitchMarkings&) const = default;
};

class PitchMesh {
 public:
  static std::shared_ptr<pw::Mesh> CreateMesh(const PitchMarkings& m = {});
  static std::shared_ptr<pw::Texture2D> CreateTexture(const PitchMarkings& m = {});
  // One texel of light grass: what a headless run gets, as nothing is drawn there.
  static std::shared_ptr<pw::Texture2D> PlainTexture(const PitchMarkings& m = {});
  // The texture for these markings, made once per run (scenes reload it often).
  static std::shared_ptr<pw::Texture2D> SharedTexture(const PitchMarkings& m = {});
  // A lit material with the pitch texture and a little shine ("_Shininess" 1).
  static std::shared_ptr<pw::Material> CreateMaterial(const PitchMarkings& m = {});
};

