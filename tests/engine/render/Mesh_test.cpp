#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/PitchMesh.h"

namespace {

// Every triangle winds clockwise seen from the side its normals face.
void ExpectOutwardWinding(const pw::Mesh& m) {
  ASSERT_EQ(m.normals.size(), m.vertices.size()) << m.name;
  ASSERT_EQ(m.indices.size() % 3, 0u) << m.name;
  int bad = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    auto a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
    pw::Vector3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
    if (glm::dot(glm::cross(b - a, c - a), n) > 1e-9f) ++bad;
  }
  EXPECT_EQ(bad, 0) << m.name;
}

TEST(Mesh, PrimitivesHaveOutwardFacesAndTheirSizes) {
  struct Case {
    std::shared_ptr<pw::Mesh> mesh;
    pw::Vector3 extents;
  } cases[] = {
      {pw::Mesh::Quad(2, 1), {1, 0.5f, 0}},         {pw::Mesh::Plane(10, 4, 3), {5, 0, 2}},
      {pw::Mesh::Box({1, 2, 3}), {0.5f, 1, 1.5f}},  {pw::Mesh::Sphere(0.5f), {0.5f, 0.5f, 0.5f}},
      {pw::Mesh::Capsule(0.5f, 2), {0.5f, 1, 0.5f}}, {pw::Mesh::Cylinder(0.5f, 2), {0.5f, 1, 0.5f}},
      {pw::Mesh::Cone(0.5f, 1), {0.5f, 0.5f, 0.5f}}, {pw::Mesh::Ring(1, 2), {2, 0, 2}},
      {pw::Mesh::Tube({{0, 0, 0}, {0, 2, 0}}, 0.1f), {0.1f, 1.1f, 0.1f}},
  };
  for (const auto& c : cases) {
    ExpectOutwardWinding(*c.mesh);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c.mesh->bounds().extents[k], c.extents[k], 0.02f) << c.mesh->name << " axis " << k;
  }
  // Outward means away from the centre for a closed shape.
  auto s = pw::Mesh::Sphere(1.0f);
  for (size_t i = 0; i < s->vertices.size(); ++i) EXPECT_GT(glm::dot(s->normals[i], s->vertices[i]), 0.0f);
}

TEST(Mesh, PitchTextureHasLinesOnGrass) {
  pw::PitchMarkings m;
  m.pixelsPerMetre = 4;
  m.lineWidth = 0.5f;  // two pixels at this resolution
  auto tex = pw::PitchMesh::CreateTexture(m);
  auto at = [&](float x, float z) {
    int px = static_cast<int>((x + m.length / 2 + m.margin) * m.pixelsPerMetre);
    int pz = static_cast<int>((z + m.width / 2 + m.margin) * m.pixelsPerMetre);
    return tex->GetPixel(px, pz);
  };
  pw::Color line = at(0, 20), grass = at(20, 20), centre = at(9.15f, 0);
  EXPECT_GT(line.r, 0.5f);  // the halfway line
  EXPECT_LT(grass.r, 0.4f);
  EXPECT_GT(grass.g, grass.r);
  EXPECT_GT(centre.r, 0.5f);  // the centre circle
}

TEST(Material, PropertiesAndClones) {
  auto mat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(1, 0, 0));
  mat->SetFloat("_Shininess", 0.7f);
  mat->SetMainTextureOffset({0, 0.125f});
  auto copy = mat->Clone();
  copy->SetFloat("_Shininess", 0.3f);
  copy->SetColor("_TextColor", pw::Color(0, 1, 0));
  EXPECT_FLOAT_EQ(mat->GetFloat("_Shininess"), 0.7f);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Shininess"), 0.3f);
  EXPECT_FALSE(mat->HasProperty("_TextColor"));
  EXPECT_EQ(copy->mainTextureOffset(), pw::Vector2(0, 0.125f));
  EXPECT_EQ(copy->mainTextureScale(), pw::Vector2(1, 1));
  EXPECT_FALSE(mat->transparent());
  EXPECT_TRUE(pw::Material(pw::ShaderKind::Additive).transparent());
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/render/HumanoidFigure.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

TEST(HumanoidFigure, PartsHangOnTheRigsBonesWithKitAndSkinSlots) {
  pwtest::TestEngine te;
  pw::HumanoidLook look;
  look.shirt = pw::Color(0, 0, 1);
  auto* fig = pw::HumanoidFigure::Create("P", look);
  auto* h = fig->GetComponent<pw::HumanoidFigure>();
  ASSERT_NE(h->Bone("LeftFoot"), nullptr);
  EXPECT_NEAR(h->Bone("LeftFoot")->position().y, 0.06f, 0.05f);  // feet near the ground
  EXPECT_LT(h->Bone("LeftUpperLeg")->position().x, 0.0f);         // left is -x facing +z
  auto parts = fig->GetComponentsInChildren<pw::MeshRenderer>();
  EXPECT_EQ(parts.size(), 17u);
  int kit = 0;
  for (auto* r : parts) kit += r->sharedMaterial == h->kitMaterial;
  EXPECT_EQ(kit, 3);  // torso and both upper arms
  // Changing the kit slot recolours every shirt part at once.
  h->kitMaterial->SetColorValue(pw::Color(1, 1, 0));
  int yellow = 0;
  for (auto* r : parts) yellow += r->sharedMaterial->color() == pw::Color(1, 1, 0);
  EXPECT_EQ(yellow, 3);

  // An animated rig with the same bone names takes the parts too; missing bones are skipped.
  auto* rigRoot = pw::GameObject::Create("Rig");
  pw::GameObject::Create("Hips", &rigRoot->transform());
  auto* other = pw::GameObject::Create("Other")->AddComponent<pw::HumanoidFigure>();
  EXPECT_EQ(other->AttachParts(rigRoot->transform()), 1);
}

}  // namespace
