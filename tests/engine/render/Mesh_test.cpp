/*
 * Builds the primitive meshes and checks their geometry by arithmetic alone, without drawing. A
 * shared helper tests the winding of a mesh against its own normals, a table compares bounds with
 * expected half sizes, and a sphere then shows that the normals themselves point outwards.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace {

// Every triangle winds clockwise seen from the side its normals face.
void ExpectOutwardWinding(const pw::Mesh& m) {
  ASSERT_EQ(m.normals.size(), m.vertices.size()) << m.name;
  ASSERT_EQ(m.indices.size() % 3, 0u) << m.name;
  int bad = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    auto a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
    pw::Vector3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
    // For clockwise winding, cross(b - a, c - a) points away from the normals, so a good triangle
    // gives a negative dot product. Only the sign matters, so the summed normals need no
    // normalising, and a zero-area triangle gives 0 and passes.
    if (glm::dot(glm::cross(b - a, c - a), n) > 1e-9f) ++bad;
  }
  EXPECT_EQ(bad, 0) << m.name;
}

TEST(Mesh, PrimitivesHaveOutwardFacesAndTheirSizes) {
  struct Case {
    std::shared_ptr<pw::Mesh> mesh;
    // Half sizes: Quad(2, 1) gives {1, 0.5, 0}. The tube's path is 2 long and its ends reach 0.1
    // further, so its half height is 1.1.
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
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c.mesh->bounds().extents()[k], c.extents[k], 0.02f) << c.mesh->name << " axis " << k;
  }
  // Outward means away from the centre for a closed shape.
  auto s = pw::Mesh::Sphere(1.0f);
  for (size_t i = 0; i < s->vertices.size(); ++i) EXPECT_GT(glm::dot(s->normals[i], s->vertices[i]), 0.0f);
}

}  // namespace
