/*
 * Draws a weight's box as twelve debug lines, tinted from cyan at weight 0 to red at weight 1.
 */
#include "game/practice/Weight.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

void Weight::DrawGizmos(std::vector<pw::PhysicsDebugLine>& out) {
  const float t = pw::Mathf::Clamp01(weight);
  GizmoColor = pw::Color(pw::Mathf::Lerp(0, 1, t), pw::Mathf::Lerp(1, 0, t), pw::Mathf::Lerp(1, 0, t), 0.5f);
  pw::BoxCollider* col = _col.Get();
  if (!col) return;
  const pw::Vector3 h = col->size() * 0.5f;
  const pw::Vector3 c = transform().position();
  pw::Vector3 v[8];
  // Bits 0, 1 and 2 of the index pick the signs of x, y and z, so corner 5 is (+x, -y, +z). Each
  // edge below joins two corners that differ in one bit.
  for (int i = 0; i < 8; ++i) v[i] = c + pw::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
  static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (auto& e : edges) out.push_back({v[e[0]], v[e[1]], GizmoColor});
}
