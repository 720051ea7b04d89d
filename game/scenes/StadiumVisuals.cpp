/*
 * Builds the static look of the pitch and goals from the sizes in PitchGeometry and hands the
 * pitch and net materials back so the caller can change them. BuildPitchVisuals lays the pitch,
 * the grass and the stands and then calls BuildBoards; BuildGoalVisuals makes one goal, with s as
 * 1 or -1 choosing the end. Both hang their pieces under the caller's root through Visual.
 * Positions are measured from the centre of the pitch, x along its length and z across it.
 */
#include "game/scenes/StadiumVisuals.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/scenes/PitchMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/match/NetShader.h"
#include "game/match/BannerScript.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Vector3;

namespace {
// The weak pointer lets the goal frames share one material without keeping it alive: once the last
// user is gone, lock() fails and the next call creates a fresh one. It lives in the engine's
// state, not in a static, so it belongs to the running engine. The local struct gives that state a
// type of its own to look up.
std::shared_ptr<pw::Material> FrameMaterial() {
  struct Frames {
    std::weak_ptr<pw::Material> material;
  };
  std::weak_ptr<pw::Material>& shared = pw::Engine::Current().State<Frames>().material;
  if (auto m = shared.lock()) return m;
  auto m = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.97f, 0.97f, 0.97f));
  shared = m;
  return m;
}

pw::GameObject* Visual(const std::string& name, pw::Transform* parent, std::shared_ptr<pw::Mesh> mesh,
                       std::shared_ptr<pw::Material> mat, const Vector3& p) {
  auto* go = pw::GameObject::Create(name, parent);
  go->transform().SetPosition(p);
  go->AddComponent<pw::MeshRenderer>(std::move(mesh), std::move(mat));
  return go;
}

// A white mesh of 4 cm threads on 12 cm squares.
std::shared_ptr<pw::Material> NetMaterial() {
  const int n = 16;
  auto tex = pw::Texture2D::Create(n, n, pw::Color::Clear());
  // Painting only two edges of the tile is enough, because repeating it closes the lines into a
  // grid.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (x < 2 || y < 2) tex->SetPixel(x, y, pw::Color::White());
  // The texture scale below runs far past 1, so the tile has to repeat. Mipmaps would average the
  // two-pixel threads into the clear pixels around them and fade the net at a distance.
  tex->wrapMode = pw::WrapMode::Repeat;
  tex->mipmaps = false;
  auto mat = NetShader::CreateMaterial(pw::Color(0.95f, 0.95f, 0.95f));
  mat->SetMainTexture(tex);
  mat->SetMainTextureScale({24.0f, 10.0f});
  return mat;
}

// Eight advertising banners stacked in one strip, the first at the bottom: bold colours and
// shapes a spectator reads from the stands.
std::shared_ptr<pw::Texture2D> BannerStrip() {
  const int w = 256, h = 32, n = 8;
  // Banner b fills rows b * 32 to b * 32 + 31, so banner 3 takes rows 96 to 127. BuildBoards shows
  // one banner by scaling to 1/8, so a change of n must be made there too.
  auto t = pw::Texture2D::Create(w, h * n);
  const pw::Color back[n] = {{0.8f, 0.1f, 0.12f}, {0.05f, 0.25f, 0.6f}, {0.98f, 0.8f, 0.1f}, {0.1f, 0.55f, 0.25f},
                             {0.12f, 0.12f, 0.15f}, {0.95f, 0.45f, 0.1f}, {0.45f, 0.15f, 0.55f}, {0.0f, 0.6f, 0.7f}};
  const pw::Color fore[n] = {pw::Color::White(), {0.98f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.12f}, pw::Color::White(),
                             {0.98f, 0.3f, 0.2f}, pw::Color::White(), {0.98f, 0.8f, 0.1f}, pw::Color::White()};
  for (int b = 0; b < n; ++b)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Both run from 0 to just under 1 within one banner, whatever its row in the strip. In
        // case 1, u * 8 makes cells 32 pixels wide, as wide as the banner is high, so the discs
        // come out round with a radius of 0.6 * 16 = 9.6 pixels.
        const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
        bool on = false;
        switch (b) {
          case 0: on = std::fabs(v - 0.5f) < 0.12f || (x / 16) % 4 == 0; break;                      // bars
          case 1: on = std::hypot((std::fmod(u * 8.0f, 1.0f) - 0.5f) * 2.0f, (v - 0.5f) * 2.0f) < 0.6f; break;  // balls
          case 2: on = std::fabs(std::fmod(u * 10.0f + v, 1.0f) - 0.5f) < 0.2f; break;             // chevrons
          case 3: on = v > 0.3f && v < 0.7f && (x / 8) % 3 != 0; break;                             // ribbon
          case 4: on = std::fabs(std::fmod(u * 6.0f, 1.0f) - 0.5f) + std::fabs(v - 0.5f) < 0.35f; break;  // diamonds
          case 5: on = (x / 32 + y / 8) % 2 == 0; break;                                             // checks
          case 6: on = std::fabs(v - 0.5f - 0.3f * std::sin(u * 25.0f)) < 0.12f; break;            // wave
          default: on = std::fmod(u * 12.0f, 1.0f) < 0.5f && v > 0.2f && v < 0.8f; break;          // blocks
        }
        // The edge wins over the pattern, which leaves four pale rows between neighbouring
        // banners.
        const bool edge = y < 2 || y >= h - 2;
        t->SetPixel(x, b * h + y, edge ? pw::Color(0.95f, 0.95f, 0.95f) : on ? fore[b] : back[b]);
      }
  t->wrapMode = pw::WrapMode::Repeat;
  t->name = "Banners";
  t->Apply();
  return t;
}

// The advertising boards around the pitch, each scrolling through the strip on its own.
void BuildBoards(pw::Transform* r, const PitchGeometry& g) {
  auto strip = BannerStrip();
  struct Board {
    Vector3 pos;
    float yaw, length;
    float start;
  };
  // Behind the spot a throw-in is taken from, so the thrower stands in front of the boards.
  const float zLine = g.halfWidth + 4.5f, xLine = g.halfLength + 4.0f;
  // Only the distance from the lines follows the geometry; places along them and lengths are
  // fixed. The end boards cover z from 5 to 23 on either side, leaving 10 units open behind each
  // goal.
  const Board boards[] = {{{-30, 0.45f, zLine}, 0, 38, 0},        {{30, 0.45f, zLine}, 0, 38, 0.25f},
                          {{0, 0.45f, zLine + 0.01f}, 0, 20, 0.5f}, {{-30, 0.45f, -zLine}, 180, 38, 0.125f},
                          {{30, 0.45f, -zLine}, 180, 38, 0.375f},   {{-xLine, 0.45f, 14}, -90, 18, 0.625f},
                          {{-xLine, 0.45f, -14}, -90, 18, 0.75f},   {{xLine, 0.45f, 14}, 90, 18, 0.875f},
                          {{xLine, 0.45f, -14}, 90, 18, 0.0f}};
  for (const Board& b : boards) {
    // The strip is shared, but the texture scale depends on the board's length, so each board
    // needs its own material.
    auto mat = pw::Material::Create(pw::ShaderKind::Lit);
    mat->SetMainTexture(strip);
    // One repeat covers 9 units of length, so a board of 38 shows about 4.2 banners side by side.
    mat->SetMainTextureScale({b.length / 9.0f, 1.0f / 8.0f});
    mat->SetFloat("_Shininess", 0.05f);
    auto* go = Visual("Board", r, pw::Mesh::Box({b.length, 0.9f, 0.15f}), mat, b.pos);
    go->transform().SetRotation(pw::Quat::Euler(0, b.yaw, 0));
    auto* banner = go->AddComponent<BannerScript>();
    banner->basePos = b.start;
    banner->minValueBeforeRewind = 0.0f;
  }
}

}  // namespace

std::shared_ptr<pw::Material> BuildGoalVisuals(float s, pw::Transform* root, const PitchGeometry& g) {
  auto white = FrameMaterial();
  const float line = s * g.halfLength, back = s * (g.halfLength + g.goalDepth);
  // Measured to the centre line of posts and bar, half a thickness outside the goal's opening.
  const float hw = g.goalHalfWidth + g.postThickness * 0.5f, top = g.goalHeight + g.postThickness * 0.5f;
  Visual("GoalFrame", root, pw::Mesh::Tube({{0, 0, -hw}, {0, top, -hw}, {0, top, hw}, {0, 0, hw}}, 0.06f), white,
         {line + s * g.postThickness * 0.5f, 0, 0});
  auto net = NetMaterial();
  // Back, roof and sides as divided planes, so the net shader can bulge them.
  auto* backGo = Visual("NetBack", root, pw::Mesh::Plane(g.goalHeight, 2.0f * hw, 12), net, {back, g.goalHeight * 0.5f, 0});
  // Stands the flat plane upright, turning its goalHeight side vertical; s mirrors the turn for
  // the other goal.
  backGo->transform().SetRotation(pw::Quat::Euler(0, 0, s * 90.0f));
  Visual("NetRoof", root, pw::Mesh::Plane(g.goalDepth, 2.0f * hw, 8), net, {(line + back) * 0.5f, top, 0});
  for (float zs : {1.0f, -1.0f}) {
    auto* side = Visual("NetSide", root, pw::Mesh::Plane(g.goalDepth, g.goalHeight, 8), net,
                        {(line + back) * 0.5f, g.goalHeight * 0.5f, zs * hw});
    side->transform().SetRotation(pw::Quat::Euler(90.0f, 0, 0));
  }
  // All four panels use this one material, so a change to it moves the whole net of this goal and
  // leaves the other goal's alone.
  return net;
}

std::shared_ptr<pw::Material> BuildPitchVisuals(pw::Transform* r, const StadiumLook& look, const PitchGeometry& g) {
  // The pitch with its lines, the grass beyond and plain stands.
  PitchMarkings marks;
  marks.length = 2.0f * g.halfLength;
  marks.width = 2.0f * g.halfWidth;
  // penaltyLine is measured from the centre, the marking from the goal line: 52.5 and 36 would
  // give 16.5.
  marks.penaltyAreaDepth = g.halfLength - g.penaltyLine;
  marks.penaltyAreaWidth = 2.0f * g.penaltyHalfWidth;
  marks.penaltySpot = g.penaltySpot;
  marks.grassLight = pw::Color(look.grass[0] + 0.05f, look.grass[1] + 0.05f, look.grass[2] + 0.03f);
  marks.grassDark = pw::Color(look.grass[0], look.grass[1], look.grass[2]);
  auto pitchMat = PitchMesh::CreateMaterial(marks);
  Visual("PitchSurface", r, PitchMesh::CreateMesh(marks), pitchMat, {0, 0, 0});
  auto grassBeyond = pw::Material::Create(pw::ShaderKind::Lit, marks.grassDark);
  // Reaches 20 units past each line and lies slightly lower, so it doesn't flicker through the
  // pitch surface.
  Visual("Grass", r, pw::Mesh::Plane(2.0f * g.halfLength + 40.0f, 2.0f * g.halfWidth + 40.0f, 1), grassBeyond,
         {0, -0.02f, 0});
  auto standMat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.35f, 0.36f, 0.42f));
  for (float s : {1.0f, -1.0f}) {
    // One unit thick and centred 20.5 out, a stand's inner face meets the grass edge at 20. The
    // extra 42 of length reaches the outer faces at 21, which closes the corners.
    Visual("Stand", r, pw::Mesh::Box({1.0f, 10.0f, 2.0f * g.halfWidth + 42.0f}), standMat,
           {s * (g.halfLength + 20.5f), 5.0f, 0.0f});
    Visual("Stand", r, pw::Mesh::Box({2.0f * g.halfLength + 42.0f, 10.0f, 1.0f}), standMat,
           {0.0f, 5.0f, s * (g.halfWidth + 20.5f)});
  }
  BuildBoards(r, g);
  return pitchMat;
}
