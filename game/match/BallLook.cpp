/*
 * Hangs a lit, near-white sphere under the ball as a child object, so the mesh follows the ball's
 * transform without any per-frame code.
 */
#include "game/match/BallLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

void AddBallLook(pw::GameObject* ball, float radius) {
  auto* look = pw::GameObject::Create("BallMesh", &ball->transform());
  look->AddComponent<pw::MeshRenderer>(pw::Mesh::Sphere(radius),
                                       pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.98f, 0.98f, 0.95f)));
}
