/*
 * Build lays the ground and the box tops out as triangles, then takes them through Recast's
 * stages: heightfield, compact heightfield, regions, contours, polygon mesh and detail mesh.
 * Detour packs the last two into the navigation mesh that the query searches. FindPath depends on
 * that query and gives an empty path until it exists. The Recast intermediates last only for the
 * Build call, while the mesh and the query stay with the object.
 */
#include "game/devtools/PitchNavMesh.h"

#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace {
// Recast's triangles face up with this winding: (x0, z0), (x0, z1), (x1, z0).
void AddQuad(std::vector<float>& v, std::vector<int>& t, float x0, float x1, float y, float z0, float z1) {
  // Index of the first new vertex: the list holds three floats per vertex, so 12 floats already
  // stored make it 4.
  const int b = static_cast<int>(v.size() / 3);
  for (float p : {x0, y, z0, x0, y, z1, x1, y, z0, x1, y, z1}) v.push_back(p);
  // Two triangles share the edge b+1 to b+2. Reversing their order would turn them face down, and
  // the slope test would leave them unwalkable.
  for (int i : {b, b + 1, b + 2, b + 2, b + 1, b + 3}) t.push_back(i);
}

void AddBox(std::vector<float>& v, std::vector<int>& t, const PitchNavMesh::Box& box) {
  const pw::Vector3 lo = box.center - box.size * 0.5f, hi = box.center + box.size * 0.5f;
  AddQuad(v, t, lo.x, hi.x, hi.y, lo.z, hi.z);  // the top; its height keeps it off the ground's mesh
}

// Frees a Recast object when its scope ends, so each early return in Build releases whatever was
// allocated so far.
template <class T>
struct Owned {
  T* p = nullptr;
  void (*free)(T*) = nullptr;
  ~Owned() {
    if (p) free(p);
  }
};
}  // namespace

PitchNavMesh::PitchNavMesh() = default;

PitchNavMesh::~PitchNavMesh() {
  // The query goes first because it refers to the mesh. Both Detour calls accept null, which
  // covers an object that was never built.
  dtFreeNavMeshQuery(_query);
  dtFreeNavMesh(_mesh);
}

bool PitchNavMesh::Build(float width, float depth, const std::vector<Box>& obstacles, float agentRadius, std::string& error) {
  std::vector<float> verts;
  std::vector<int> tris;
  AddQuad(verts, tris, -width * 0.5f, width * 0.5f, 0.0f, -depth * 0.5f, depth * 0.5f);
  for (const Box& b : obstacles) AddBox(verts, tris, b);
  const int nverts = static_cast<int>(verts.size() / 3), ntris = static_cast<int>(tris.size() / 3);

  rcConfig cfg{};
  cfg.cs = 0.25f;
  cfg.ch = 0.2f;
  cfg.walkableSlopeAngle = 45.0f;
  // Recast takes these limits in cells: 2.0 of headroom is 10 cells, a climb of 0.4 is 2, and a
  // radius of 0.5 would be 2. Height and radius round up and climb rounds down, so rounding never
  // makes the agent more able than asked.
  cfg.walkableHeight = static_cast<int>(std::ceil(2.0f / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(0.4f / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  // With no boxes every vertex lies at y = 0 and the bounds would have no height; this adds room
  // above the highest surface.
  cfg.bmax[1] += 3.0f;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
  if (!solid.p || !rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "no heightfield";
    return false;
  }
  // Area 0 means unwalkable; the next call marks just the triangles within the slope limit.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid.p, cfg.walkableClimb)) {
    error = "the pitch could not be rasterised";
    return false;
  }
  // These filters work on the solid spans, so they must run before the compact heightfield is
  // built from them.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);
  Owned<rcCompactHeightfield> chf{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  // Erosion pulls the walkable area back from edges and obstacles by the agent's radius, so paths
  // can treat the agent as a point. Regions need the distance field built just before them.
  if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p) || !rcBuildDistanceField(&ctx, *chf.p) ||
      !rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "no walkable regions";
    return false;
  }
  Owned<rcContourSet> cset{rcAllocContourSet(), rcFreeContourSet};
  Owned<rcPolyMesh> pmesh{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> dmesh{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
  if (!cset.p || !rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p) || !pmesh.p ||
      !rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pmesh.p) || !dmesh.p ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh.p)) {
    error = "no polygon mesh";
    return false;
  }
  // The default query filter passes only polygons with at least one flag set, so without this
  // FindPath would find nothing.
  for (int i = 0; i < pmesh.p->npolys; ++i)
    if (pmesh.p->areas[i] == RC_WALKABLE_AREA) pmesh.p->flags[i] = 1;

  dtNavMeshCreateParams params{};
  params.verts = pmesh.p->verts;
  params.vertCount = pmesh.p->nverts;
  params.polys = pmesh.p->polys;
  params.polyAreas = pmesh.p->areas;
  params.polyFlags = pmesh.p->flags;
  params.polyCount = pmesh.p->npolys;
  params.nvp = pmesh.p->nvp;
  params.detailMeshes = dmesh.p->meshes;
  params.detailVerts = dmesh.p->verts;
  params.detailVertsCount = dmesh.p->nverts;
  params.detailTris = dmesh.p->tris;
  params.detailTriCount = dmesh.p->ntris;
  // Detour takes these three in world units, unlike the cell counts in cfg.
  params.walkableHeight = 2.0f;
  params.walkableRadius = agentRadius;
  params.walkableClimb = 0.4f;
  std::memcpy(params.bmin, pmesh.p->bmin, sizeof params.bmin);
  std::memcpy(params.bmax, pmesh.p->bmax, sizeof params.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "Detour refused the mesh";
    return false;
  }
  _mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA hands the data to the mesh once init succeeds; on failure it still belongs
  // to this function, hence the dtFree.
  if (!_mesh || dtStatusFailed(_mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "Detour could not load the mesh";
    return false;
  }
  _query = dtAllocNavMeshQuery();
  if (!_query || dtStatusFailed(_query->init(_mesh, 2048))) {
    error = "no path query";
    return false;
  }
  _polys = pmesh.p->npolys;
  return true;
}

std::vector<pw::Vector3> PitchNavMesh::FindPath(const pw::Vector3& start, const pw::Vector3& end) const {
  std::vector<pw::Vector3> out;
  if (!_query) return out;
  dtQueryFilter filter;
  // Half-sizes of the search box: a point may lie up to 2 from the mesh along x and z and 4 in
  // height. Beyond that the reference stays 0 and the path is empty.
  const float extents[3] = {2.0f, 4.0f, 2.0f};
  const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  dtPolyRef startRef = 0, endRef = 0;
  float sp[3], ep[3];
  _query->findNearestPoly(s, extents, &filter, &startRef, sp);
  _query->findNearestPoly(e, extents, &filter, &endRef, ep);
  if (!startRef || !endRef) return out;
  dtPolyRef path[256];
  int count = 0;
  // An end that can't be reached is not a failure to Detour: the path then leads to the nearest
  // polygon the search found.
  if (dtStatusFailed(_query->findPath(startRef, endRef, sp, ep, &filter, path, &count, 256)) || count == 0) return out;
  float straight[3 * 64];
  int n = 0;
  // Pulls the polygon corridor tight into at most 64 corners, three floats each. The first is the
  // snapped start, which NavAgent drops.
  _query->findStraightPath(sp, ep, path, count, straight, nullptr, nullptr, &n, 64);
  for (int i = 0; i < n; ++i) out.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return out;
}
