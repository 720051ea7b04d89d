/*
 * Paints a football pitch into a texture by measuring, for each texel, the distance to the nearest
 * marking. The mesh and the texture both cover the field plus its margin, so they must be made
 * from the same PitchMarkings to line up. CreateMaterial gets its texture through SharedTexture,
 * which keeps one per running engine and swaps the painted version for a single texel when
 * headless.
 */
#include "game/scenes/PitchMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

using pw::Color;
using pw::Material;
using pw::Mesh;
using pw::ShaderKind;
using pw::Texture2D;


std::shared_ptr<Mesh> PitchMesh::CreateMesh(const PitchMarkings& m) {
  // The margin counts on both sides: the defaults give 105 + 8 by 68 + 8, a plane of 113 by 76.
  auto mesh = Mesh::Plane(m.length + 2 * m.margin, m.width + 2 * m.margin, 8);
  mesh->name = "Pitch";
  return mesh;
}

// Texel centres are turned into metres from the centre spot. With the defaults the image is 1356
// by 912 texels, so the cost grows with the square of pixelsPerMetre.
std::shared_ptr<Texture2D> PitchMesh::CreateTexture(const PitchMarkings& m) {
  float totalL = m.length + 2 * m.margin, totalW = m.width + 2 * m.margin;
  int w = static_cast<int>(totalL * m.pixelsPerMetre), h = static_cast<int>(totalW * m.pixelsPerMetre);
  auto tex = Texture2D::Create(w, h);
  tex->name = "Pitch";
  tex->mipmaps = true;
  float L = m.length * 0.5f, W = m.width * 0.5f, hw = m.lineWidth * 0.5f;
  auto segment = [&](float px, float pz, float ax, float az, float bx, float bz) {
    float dx = bx - ax, dz = bz - az;
    // The clamp makes points beyond an end measure to that end, and the lower bound on the divisor
    // avoids dividing by zero for a segment of no length.
    float t = std::clamp(((px - ax) * dx + (pz - az) * dz) / std::max(1e-6f, dx * dx + dz * dz), 0.0f, 1.0f);
    return std::hypot(px - (ax + dx * t), pz - (az + dz * t));
  };
  auto box = [&](float px, float pz, float x0, float x1, float z0, float z1) {
    // Distance to the outline of an axis-aligned rectangle.
    return std::min({segment(px, pz, x0, z0, x1, z0), segment(px, pz, x1, z0, x1, z1), segment(px, pz, x1, z1, x0, z1),
                     segment(px, pz, x0, z1, x0, z0)});
  };
  // Widened to size_t before multiplying, so a large texture can't overflow int.
  std::vector<uint8_t> all(static_cast<size_t>(w) * h * 4);
  float px = 1.0f / m.pixelsPerMetre;
  for (int j = 0; j < h; ++j) {
    float z = (j + 0.5f) * px - totalW * 0.5f;
    for (int i = 0; i < w; ++i) {
      float x = (i + 0.5f) * px - totalL * 0.5f;
      // A stripe is 8.75 m wide by default. The floor matters in the left margin: x = -56 gives
      // -0.4, which becomes stripe -1 and dark, where plain truncation would give 0 and widen the
      // first light stripe.
      int stripe = static_cast<int>(std::floor((x + L) / (m.length / m.stripes)));
      Color g = (stripe & 1) ? m.grassDark : m.grassLight;
      float d = box(x, z, -L, L, -W, W);
      d = std::min(d, segment(x, z, 0, -W, 0, W));
      d = std::min(d, std::fabs(std::hypot(x, z) - m.centreCircleRadius));
      // A filled spot: adding hw cancels the half line width in the edge test below, leaving a
      // radius of 0.15 m.
      d = std::min(d, std::hypot(x, z) - 0.15f + hw);
      for (float s : {-1.0f, 1.0f}) {
        float gx = s * L;
        d = std::min(d, box(x, z, std::min(gx, gx - s * m.penaltyAreaDepth), std::max(gx, gx - s * m.penaltyAreaDepth),
                            -m.penaltyAreaWidth * 0.5f, m.penaltyAreaWidth * 0.5f));
        d = std::min(d, box(x, z, std::min(gx, gx - s * m.goalAreaDepth), std::max(gx, gx - s * m.goalAreaDepth),
                            -m.goalAreaWidth * 0.5f, m.goalAreaWidth * 0.5f));
        // The spot is measured inwards from this goal line, at x = ±41.5 by default, and its arc
        // shares the centre circle's radius.
        float sx = gx - s * m.penaltySpot;
        d = std::min(d, std::hypot(x - sx, z) - 0.12f + hw);
        // The arc outside the penalty area.
        bool outside = s > 0 ? x < gx - s * m.penaltyAreaDepth : x > gx - s * m.penaltyAreaDepth;
        if (outside) d = std::min(d, std::fabs(std::hypot(x - sx, z) - m.centreCircleRadius));
        for (float t : {-1.0f, 1.0f}) {
          float cz = t * W;
          // Keeps the quarter of the corner circle that lies within the field.
          bool inside = (s > 0 ? x <= gx : x >= gx) && (t > 0 ? z <= cz : z >= cz);
          if (inside) d = std::min(d, std::fabs(std::hypot(x - gx, z - cz) - m.cornerArcRadius));
        }
      }
      // Anti-aliased edge over about one pixel.
      float a = std::clamp((hw - d) / px + 0.5f, 0.0f, 1.0f);
      // Blends grass into line by coverage. With a half width of 0.06 m and texels of about 0.083
      // m, a is 1 up to d = 0.018, one half at 0.06 and 0 from about 0.102.
      Color c{g.r + (m.line.r - g.r) * a, g.g + (m.line.g - g.g) * a, g.b + (m.line.b - g.b) * a, 1};
      // Rows are stored in reverse, so the lowest z ends up in the last row.
      uint8_t* p = &all[(static_cast<size_t>(h - 1 - j) * w + i) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = 255;
    }
  }
  tex->SetPixels(0, 0, w, h, all.data());
  return tex;
}

std::shared_ptr<Texture2D> PitchMesh::PlainTexture(const PitchMarkings& m) {
  auto tex = Texture2D::Create(1, 1);
  tex->name = "Pitch";
  const uint8_t texel[4] = {static_cast<uint8_t>(m.grassLight.r * 255), static_cast<uint8_t>(m.grassLight.g * 255),
                            static_cast<uint8_t>(m.grassLight.b * 255), 255};
  tex->SetPixels(0, 0, 1, 1, texel);
  return tex;
}

namespace {
// Remembers which markings the texture was painted for, so that a request with others is noticed.
struct SharedPitchTexture {
  PitchMarkings madeFor;
  std::shared_ptr<Texture2D> texture;
};
}  // namespace

std::shared_ptr<Texture2D> PitchMesh::SharedTexture(const PitchMarkings& m) {
  // Without an engine there is nowhere to keep the texture, so it is painted anew on each call.
  if (!pw::Engine::HasCurrent()) return CreateTexture(m);
  auto& shared = pw::Engine::Current().State<SharedPitchTexture>();
  // There is room for one texture: asking for different markings replaces it, while earlier
  // holders keep theirs through the shared pointer.
  if (!shared.texture || !(shared.madeFor == m)) {
    // Nothing draws a headless run: a plain grass texel stands for the painted markings.
    shared.texture = pw::Engine::Current().headless() ? PlainTexture(m) : CreateTexture(m);
    shared.madeFor = m;
  }
  return shared.texture;
}

// The material is new on each call but its texture is shared, so painting on that texture would
// show on other pitches.
std::shared_ptr<Material> PitchMesh::CreateMaterial(const PitchMarkings& m) {
  auto mat = Material::Create(ShaderKind::Lit);
  mat->name = "Pitch";
  mat->SetMainTexture(SharedTexture(m));
  mat->SetFloat("_Shininess", 1.0f);
  return mat;
}

