#pragma once
// A navigation mesh built at start from the pitch's ground and its obstacle boxes (Recast), with a
// path query over it (Detour), for the path-finding prototype.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

class PitchNavMesh {
 public:
  struct Box {
    pw::Vector3 center, size;
  };
  PitchNavMesh();
  ~PitchNavMesh();
  PitchNavMesh(const PitchNavMesh&) = delete;
  PitchNavMesh& operator=(const PitchNavMesh&) = delete;

  // A ground of width (x) by depth (z) centred at the origin, with boxes standing on it. False with
  // a message when Recast or Detour refuses.
  bool Build(float width, float depth, const std::vector<Box>& obstacles, float agentRadius, std::string& error);
  // The corners of the path from start to end (both snapped onto the mesh); empty when none.
  std::vector<pw::Vector3> FindPath(const pw::Vector3& start, const pw::Vector3& end) const;
  int PolygonCount() const { return _polys; }

 private:
  dtNavMesh* _mesh = nullptr;
  dtNavMeshQuery* _query = nullptr;
  int _polys = 0;
};
