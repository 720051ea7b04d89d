#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace pw {

// A strip through points that always faces the camera (aiming arrows, trajectories, debug lines).
class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();

  void SetPositions(std::vector<Vector3> p) { positions = std::move(p); }
  int positionCount() const { return static_cast<int>(positions.size()); }
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
  const Mesh& mesh() const { return mesh_; }

 private:
  Mesh mesh_;
};

}  // namespace pw
