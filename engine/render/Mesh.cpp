/*
 * Builds triangle meshes on the CPU and keeps their bounds and version in step with the arrays.
 * The primitives fill vertices, normals, uvs and indices through shared helpers or their own
 * loops, then pass through Finish, which settles the winding from the normals and calls Changed.
 * Append merges meshes and leaves Changed to the caller. GPU handles are only held here: the
 * destructor hands them to a release queue.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace pw {

namespace {
// Every vertex array and the indices emptied; their room stays for the next fill.
void EmptyArrays(Mesh& m) {
  m.vertices.clear();
  m.normals.clear();
  m.uvs.clear();
  m.colors.clear();
  m.partIndices.clear();
  m.indices.clear();
}
}  // namespace

// The copy keeps GPU handles of 0 and a version of 1; sharing handles would make both destructors
// queue the same ids for release.
Mesh::Mesh(const Mesh& o)
    : name(o.name), vertices(o.vertices), normals(o.normals), uvs(o.uvs), colors(o.colors), partIndices(o.partIndices), indices(o.indices),
      dynamic(o.dynamic), bounds_(o.bounds_) {}

Mesh::~Mesh() {
  if (gpuVao == 0) return;
  // The handles are queued rather than deleted here; if the queue itself is gone, nothing is
  // queued.
  if (auto q = gpuOwner.lock()) {
    q->vertexArrays.push_back(gpuVao);
    q->buffers.push_back(gpuVbo);
    q->buffers.push_back(gpuIbo);
  }
}

void Mesh::Changed() {
  ++version_;
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_.min = lo;
  bounds_.max = hi;
}

void Mesh::Clear() {
  EmptyArrays(*this);
  Changed();
}

// Unlike Clear this does not call Changed, so bounds and version still describe the previous fill
// until the caller does.
void Mesh::BeginRefill() {
  dynamic = true;
  EmptyArrays(*this);
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Clockwise winding: the outward normal is (c-a) x (b-a).
    Vector3 n = glm::cross(vertices[c] - vertices[a], vertices[b] - vertices[a]);
    // The cross product is not normalised first: its length is twice the triangle's area, so
    // larger faces weigh more at shared vertices.
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = Vec3::Normalized(n);
}

// Relies on normals pointing outward and does nothing unless there is one per vertex. The cross
// product is taken in the opposite order to RecalculateNormals, so a positive dot means
// counter-clockwise. With a=(0,0,0), b=(1,0,0), c=(0,1,0) and normals (0,0,1), face is (0,0,1),
// the dot is 3, and b and c swap.
void Mesh::FixWinding() {
  if (normals.size() != vertices.size()) return;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    Vector3 n = normals[a] + normals[b] + normals[c];
    if (glm::dot(face, n) > 0.0f) std::swap(indices[i + 1], indices[i + 2]);
  }
}

void Mesh::Append(const Mesh& o, const Matrix4& m, const Color* tint) {
  uint32_t base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to the surface under uneven scale, such as
  // Tube's stretch along y; m must be invertible.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  bool wantColors = tint || !o.colors.empty() || !colors.empty();
  // Colours must stay parallel to vertices, so once either side has them the earlier vertices are
  // filled with white.
  if (wantColors && colors.size() < vertices.size()) colors.resize(vertices.size(), Color::White());
  for (size_t i = 0; i < o.vertices.size(); ++i) {
    vertices.push_back(Vector3(m * Vector4(o.vertices[i], 1.0f)));
    normals.push_back(i < o.normals.size() ? Vec3::Normalized(nm * o.normals[i]) : Vec3::Up);
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vector2(0));
    if (wantColors) colors.push_back(tint ? *tint : (i < o.colors.size() ? o.colors[i] : Color::White()));
  }
  for (uint32_t idx : o.indices) indices.push_back(base + idx);
}

namespace {
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m, const char* name) {
  m->name = name;
  m->FixWinding();
  m->Changed();
  return m;
}

// Corners run around the edge, with a at uv (0,0) and c at (1,1). Four fresh vertices per quad
// keep the edges hard where Box faces meet.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), {n, n, n, n});
  m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution about y from a profile of (radius, y) points with their normals.
void Lathe(Mesh& m, const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals, int slices) {
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  int rows = static_cast<int>(profile.size());
  for (int r = 0; r < rows; ++r) {
    // The first column is repeated at s == slices because the seam needs both u = 0 and u = 1; 24
    // slices give 25 vertices a row.
    for (int s = 0; s <= slices; ++s) {
      float a = 2.0f * Mathf::PI * s / slices;
      float cs = std::cos(a), sn = std::sin(a);
      m.vertices.push_back({profile[r].x * sn, profile[r].y, profile[r].x * cs});
      m.normals.push_back(Vec3::Normalized({profileNormals[r].x * sn, profileNormals[r].y, profileNormals[r].x * cs}));
      m.uvs.push_back({static_cast<float>(s) / slices, rows > 1 ? static_cast<float>(r) / (rows - 1) : 0.0f});
    }
  }
  uint32_t stride = static_cast<uint32_t>(slices + 1);
  for (int r = 0; r + 1 < rows; ++r)
    for (int s = 0; s < slices; ++s) {
      // With base 0 and 4 slices the stride is 5, so r = 1, s = 2 gives i0 to i3 as 7, 8, 12, 13.
      uint32_t i0 = base + r * stride + s, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
      m.indices.insert(m.indices.end(), {i0, i2, i1, i1, i2, i3});
    }
}

// The rim gets its own vertices so the flat normal does not blend with a side wall. Both facings
// list their triangles alike; FixWinding reverses the upward one.
void Disc(Mesh& m, float radius, float y, bool up, int slices) {
  uint32_t c = static_cast<uint32_t>(m.vertices.size());
  Vector3 n = up ? Vec3::Up : Vec3::Down;
  m.vertices.push_back({0, y, 0});
  m.normals.push_back(n);
  m.uvs.push_back({0.5f, 0.5f});
  for (int s = 0; s <= slices; ++s) {
    float a = 2.0f * Mathf::PI * s / slices;
    m.vertices.push_back({radius * std::sin(a), y, radius * std::cos(a)});
    m.normals.push_back(n);
    m.uvs.push_back({0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  for (int s = 0; s < slices; ++s) m.indices.insert(m.indices.end(), {c, c + 1 + s, c + 2 + s});
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Quad(float w, float h) {
  auto m = std::make_shared<Mesh>();
  float x = w * 0.5f, y = h * 0.5f;
  AddQuad(*m, {-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, Vec3::Back);
  return Finish(m, "Quad");
}

std::shared_ptr<Mesh> Mesh::Plane(float w, float d, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(1, segments);
  for (int j = 0; j <= segments; ++j)
    for (int i = 0; i <= segments; ++i) {
      float u = static_cast<float>(i) / segments, v = static_cast<float>(j) / segments;
      m->vertices.push_back({(u - 0.5f) * w, 0, (v - 0.5f) * d});
      m->normals.push_back(Vec3::Up);
      m->uvs.push_back({u, v});
    }
  uint32_t stride = segments + 1;
  for (int j = 0; j < segments; ++j)
    for (int i = 0; i < segments; ++i) {
      uint32_t a = j * stride + i;
      m->indices.insert(m->indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
    }
  return Finish(m, "Plane");
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 s) {
  auto m = std::make_shared<Mesh>();
  Vector3 h = s * 0.5f;
  auto P = [&](float x, float y, float z) { return Vector3(x * h.x, y * h.y, z * h.z); };
  AddQuad(*m, P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), Vec3::Forward);
  AddQuad(*m, P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), Vec3::Back);
  AddQuad(*m, P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), Vec3::Right);
  AddQuad(*m, P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), Vec3::Left);
  AddQuad(*m, P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1), Vec3::Up);
  AddQuad(*m, P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), Vec3::Down);
  return Finish(m, "Box");
}

std::shared_ptr<Mesh> Mesh::Sphere(float r, int slices, int stacks) {
  auto m = std::make_shared<Mesh>();
  std::vector<Vector2> prof, nor;
  for (int i = 0; i <= stacks; ++i) {
    float a = Mathf::PI * i / stacks;  // 0 at the bottom pole
    float sn = std::sin(a), cs = -std::cos(a);
    prof.push_back({r * sn, r * cs});
    nor.push_back({sn, cs});
  }
  Lathe(*m, prof, nor, slices);
  return Finish(m, "Sphere");
}

std::shared_ptr<Mesh> Mesh::Capsule(float r, float height, int slices) {
  auto m = std::make_shared<Mesh>();
  // Half the straight part: radius 0.5 and height 2 give 0.5, so the tips reach y = -1 and 1. A
  // height below the diameter clamps to 0 and yields a sphere.
  float half = std::max(0.0f, height * 0.5f - r);
  std::vector<Vector2> prof, nor;
  int cap = std::max(2, slices / 4);
  for (int i = 0; i <= cap; ++i) {
    float a = 0.5f * Mathf::PI * i / cap;
    prof.push_back({r * std::sin(a), -half - r * std::cos(a)});
    nor.push_back({std::sin(a), -std::cos(a)});
  }
  // This arc starts at full radius, where the lower one ended; Lathe joins those two rows into the
  // straight wall.
  for (int i = 0; i <= cap; ++i) {
    float a = 0.5f * Mathf::PI * i / cap;
    prof.push_back({r * std::cos(a), half + r * std::sin(a)});
    nor.push_back({std::cos(a), std::sin(a)});
  }
  Lathe(*m, prof, nor, slices);
  return Finish(m, "Capsule");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float r, float height, int slices, bool caps) {
  auto m = std::make_shared<Mesh>();
  float h = height * 0.5f;
  Lathe(*m, {{r, -h}, {r, h}}, {{1, 0}, {1, 0}}, slices);
  if (caps) {
    Disc(*m, r, h, true, slices);
    Disc(*m, r, -h, false, slices);
  }
  return Finish(m, "Cylinder");
}

std::shared_ptr<Mesh> Mesh::Cone(float r, float height, int slices) {
  auto m = std::make_shared<Mesh>();
  float len = std::sqrt(r * r + height * height);
  // Perpendicular to the slope (-r, height): r = 3 and height = 4 give (0.8, 0.6).
  Vector2 n{height / len, r / len};
  // The tiny top radius, instead of 0, keeps triangles at the apex from having zero area.
  Lathe(*m, {{r, 0}, {0.0001f, height}}, {n, n}, slices);
  Disc(*m, r, 0, false, slices);
  return Finish(m, "Cone");
}

std::shared_ptr<Mesh> Mesh::Ring(float inner, float outer, int slices) {
  auto m = std::make_shared<Mesh>();
  for (int s = 0; s <= slices; ++s) {
    float a = 2.0f * Mathf::PI * s / slices;
    float sn = std::sin(a), cs = std::cos(a);
    m->vertices.push_back({inner * sn, 0, inner * cs});
    m->vertices.push_back({outer * sn, 0, outer * cs});
    m->normals.insert(m->normals.end(), {Vec3::Up, Vec3::Up});
    float u = static_cast<float>(s) / slices;
    m->uvs.insert(m->uvs.end(), {{u, 0}, {u, 1}});
  }
  for (int s = 0; s < slices; ++s) {
    uint32_t a = s * 2;
    m->indices.insert(m->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  return Finish(m, "Ring");
}

std::shared_ptr<Mesh> Mesh::Tube(const std::vector<Vector3>& pts, float radius, int slices) {
  auto m = std::make_shared<Mesh>();
  auto cyl = Cylinder(radius, 1.0f, slices, true);
  auto ball = Sphere(radius, slices, slices / 2 + 1);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector3 a = pts[i], b = pts[i + 1];
    Vector3 d = b - a;
    float len = glm::length(d);
    // Coincident points give no direction, and d / len would divide by about zero; their balls are
    // still added below.
    if (len < 1e-5f) continue;
    Quaternion q = glm::rotation(Vec3::Up, d / len);
    // Applied right to left: stretch to len, turn y onto d, move to the midpoint. From (0,0,0) to
    // (0,0,2) the cylinder spans z = 0 to 2.
    Matrix4 t = glm::translate(Matrix4(1), (a + b) * 0.5f) * glm::mat4_cast(q) * glm::scale(Matrix4(1), {1, len, 1});
    m->Append(*cyl, t);
  }
  // Round joints so corners look solid.
  for (const auto& p : pts) m->Append(*ball, glm::translate(Matrix4(1), p));
  return Finish(m, "Tube");
}

}  // namespace pw
