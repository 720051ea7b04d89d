/*
 * Draws the pitch texture at low resolution and samples it at positions given in metres.
 */
#include "game/scenes/PitchMesh.h"

#include <gtest/gtest.h>

namespace {

TEST(PitchMesh, TextureHasLinesOnGrass) {
  PitchMarkings m;
  m.pixelsPerMetre = 4;
  m.lineWidth = 0.5f;  // two pixels at this resolution
  auto tex = PitchMesh::CreateTexture(m);
  auto at = [&](float x, float z) {
    int px = static_cast<int>((x + m.length / 2 + m.margin) * m.pixelsPerMetre);
    int pz = static_cast<int>((z + m.width / 2 + m.margin) * m.pixelsPerMetre);
    return tex->GetPixel(px, pz);
  };
  // On the halfway line z = 20 is well outside the 9.15 m circle, so only that line can brighten
  // the first sample.
  pw::Color line = at(0, 20), grass = at(20, 20), centre = at(9.15f, 0);
  EXPECT_GT(line.r, 0.5f);  // the halfway line
  EXPECT_LT(grass.r, 0.4f);
  EXPECT_GT(grass.g, grass.r);
  EXPECT_GT(centre.r, 0.5f);  // the centre circle
}

}  // namespace
