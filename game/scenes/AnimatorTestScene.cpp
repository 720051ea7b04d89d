// Developer scene AnimatorTest: a pitch, a camera and one second-generation figure driven straight
// from the keyboard and a pad by NewCharacterController.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/players/HumanoidFigure.h"
#include "game/players/NewCharacterController.h"
#include "game/players/PlayerStateBehaviours.h"

namespace {
void BuildAnimatorTestScene() {
  pw::RenderSettings::SetAmbientLight(pw::Color(0.45f, 0.47f, 0.52f));
  auto* cam = pw::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<pw::Camera>();
  c->fieldOfView = 40.0f;
  c->backgroundColor = pw::Color(0.45f, 0.62f, 0.86f);
  cam->transform().SetPosition({4.5f, 2.6f, 5.5f});
  // The camera stands about 7 units off and looks 0.9 above the origin, where Character starts.
  cam->transform().LookAt(pw::Vector3(0.0f, 0.9f, 0.0f));
  auto* sun = pw::GameObject::Create("Sun");
  sun->AddComponent<pw::Light>()->intensity = 0.9f;
  sun->transform().SetRotation(pw::Quat::Euler(50.0f, -30.0f, 0.0f));

  auto* pitch = pw::GameObject::Create("Pitch");
  pitch->AddComponent<pw::MeshRenderer>(pw::Mesh::Plane(60.0f, 40.0f),
                                        pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.22f, 0.55f, 0.24f)));

  // Runs before LoadController, so any state behaviour the controller refers to is already
  // registered when it loads.
  RegisterPlayerStateBehaviours();
  auto* character = pw::GameObject::Create("Character");
  pw::GameObject* figure = HumanoidFigure::Create("Figure", {}, &character->transform());
  auto* animator = character->AddComponent<pw::Animator>();
  animator->LoadController("Animations/Footballer2");
  // The animator sits on Character while the bones are in the figure below it, so it is given the
  // figure's transform to find them.
  animator->BindBones(figure->transform());
  // Root motion moves the object that holds the animator, so Character travels and the figure goes
  // along as its child.
  animator->applyRootMotion = true;
  // Nothing here makes the camera follow, so the figure can leave the view. Its animation has to
  // keep running there, because the root motion that brings it back comes from it.
  animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  auto* driver = character->AddComponent<NewCharacterController>();
  driver->animator = animator;
  driver->tr = character;
}
}  // namespace

void RegisterAnimatorTestScene(pw::SceneSystem& scenes) {
  scenes.Register(105, "AnimatorTest", [](pw::Scene&) { BuildAnimatorTestScene(); });
}
