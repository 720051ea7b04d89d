#include "game/scenes/StadiumVisuals.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/scenes/PitchMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/match/NetShader.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Vector3;

namespace {
std::shared_ptr<pw::Material> FrameMaterial() {
  static std::weak_ptr<pw::Material> shared;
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
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (x < 2 || y < 2) tex->SetPixel(x, y, pw::Color::White());
  tex->wrapMode = pw::WrapMode::Repeat;
  tex->mipmaps = false;
  auto mat = NetShader::CreateMaterial(pw::Color(0.95f, 0.95f, 0.95f));
  mat->SetMainTexture(tex);
  mat->SetMainTextureScale({24.0f, 10.0f});
  return mat;
}

}  // namespace

std::shared_ptr<pw::Material> BuildGoalVisuals(float s, pw::Transform* root, const PitchGeometry& g) {
  auto white = FrameMaterial();
  const float line = s * g.halfLength, back = s * (g.halfLength + g.goalDepth);
  const float hw = g.goalHalfWidth + g.postThickness * 0.5f, top = g.goalHeight + g.postThickness * 0.5f;
  Visual("GoalFrame", root, pw::Mesh::Tube({{0, 0, -hw}, {0, top, -hw}, {0, top, hw}, {0, 0, hw}}, 0.06f), white,
         {line + s * g.postThickness * 0.5f, 0, 0});
  auto net = NetMaterial();
  // Back, roof and sides as divided planes, so the net shader can bulge them.
  auto* backGo = Visual("NetBack", root, pw::Mesh::Plane(g.goalHeight, 2.0f * hw, 12), net, {back, g.goalHeight * 0.5f, 0});
  backGo->transform().SetRotation(pw::Quat::Euler(0, 0, s * 90.0f));
  Visual("NetRoof", root, pw::Mesh::Plane(g.goalDepth, 2.0f * hw, 8), net, {(line + back) * 0.5f, top, 0});
  for (float zs : {1.0f, -1.0f}) {
    auto* side = Visual("NetSide", root, pw::Mesh::Plane(g.goalDepth, g.goalHeight, 8), net,
                        {(line + back) * 0.5f, g.goalHeight * 0.5f, zs * hw});
    side->transform().SetRotation(pw::Quat::Euler(90.0f, 0, 0));
  }
  return net;
}

std::shared_ptr<pw::Material> BuildPitchVisuals(pw::Transform* r, const StadiumLook& look, const PitchGeometry& g) {
  // The pitch with its lines, the grass beyond and plain stands.
  PitchMarkings marks;
  marks.length = 2.0f * g.halfLength;
  marks.width = 2.0f * g.halfWidth;
  marks.penaltyAreaDepth = g.halfLength - g.penaltyLine;
  marks.penaltyAreaWidth = 2.0f * g.penaltyHalfWidth;
  marks.penaltySpot = 11.0f;
  marks.grassLight = pw::Color(look.grass[0] + 0.05f, look.grass[1] + 0.05f, look.grass[2] + 0.03f);
  marks.grassDark = pw::Color(look.grass[0], look.grass[1], look.grass[2]);
  auto pitchMat = PitchMesh::CreateMaterial(marks);
  Visual("PitchSurface", r, PitchMesh::CreateMesh(marks), pitchMat, {0, 0, 0});
  auto grassBeyond = pw::Material::Create(pw::ShaderKind::Lit, marks.grassDark);
  Visual("Grass", r, pw::Mesh::Plane(2.0f * g.halfLength + 40.0f, 2.0f * g.halfWidth + 40.0f, 1), grassBeyond,
         {0, -0.02f, 0});
  auto standMat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.35f, 0.36f, 0.42f));
  for (float s : {1.0f, -1.0f}) {
    Visual("Stand", r, pw::Mesh::Box({1.0f, 10.0f, 2.0f * g.halfWidth + 42.0f}), standMat,
           {s * (g.halfLength + 20.5f), 5.0f, 0.0f});
    Visual("Stand", r, pw::Mesh::Box({2.0f * g.halfLength + 42.0f, 10.0f, 1.0f}), standMat,
           {0.0f, 5.0f, s * (g.halfWidth + 20.5f)});
  }
  return pitchMat;
}
