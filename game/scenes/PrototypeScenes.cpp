// Developer scenes of the prototypes: LocomotionTest (111), AnimPreview (112), NavAgentTest (113)
// and ShotBench (114), each a bare pitch with its prototype and the overlay's controls.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "game/devtools/AnimPreviewScript.h"
#include "game/devtools/ControllerProceduralClient.h"
#include "game/devtools/EditorSaveScript.h"
#include "game/devtools/LocomotionTestView.h"
#include "game/devtools/Lopta.h"
#include "game/devtools/NavAgent.h"
#include "game/devtools/NewInputManager.h"
#include "game/devtools/PitchNavMesh.h"
#include "game/devtools/ProceduralTest.h"
#include "game/devtools/RaycastingScript.h"
#include "game/devtools/TestCompression.h"
#include "game/devtools/TestController.h"
#include "game/match/MatchLayers.h"
#include "game/players/HumanoidFigure.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerStateBehaviours.h"
#include "game/scenes/DevToolScenes.h"

namespace {

// Position comes before LookAt, because the rotation is worked out from where the camera stands.
// The tag lets code that searches for the main camera find it.
pw::Camera* MainCamera(const pw::Vector3& at, const pw::Vector3& lookAt) {
  auto* go = pw::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  auto* c = go->AddComponent<pw::Camera>();
  c->fieldOfView = 45.0f;
  c->backgroundColor = pw::Color(0.45f, 0.62f, 0.86f);
  go->transform().SetPosition(at);
  go->transform().LookAt(lookAt);
  return c;
}

// The common ground of the four scenes, called first by each builder. The state behaviours are
// registered here so that they are known before a figure loads its animation controller.
void Stage(float width, float depth) {
  pw::ImGuiHost::Ensure();
  RegisterPlayerStateBehaviours();
  pw::RenderSettings::SetAmbientLight(pw::Color(0.45f, 0.47f, 0.52f));
  auto* sun = pw::GameObject::Create("Sun");
  sun->AddComponent<pw::Light>()->intensity = 0.9f;
  sun->transform().SetRotation(pw::Quat::Euler(50.0f, -30.0f, 0.0f));
  auto* pitch = pw::GameObject::Create("Pitch");
  // The pitch is a picture only and has no collider. Scenes with a falling ball add a Ground box
  // of their own.
  pitch->AddComponent<pw::MeshRenderer>(pw::Mesh::Plane(width, depth),
                                        pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.22f, 0.55f, 0.24f)));
  // These two prototype scripts ride on the pitch, so they are present in each of the scenes.
  pitch->AddComponent<EditorSaveScript>();
  pitch->AddComponent<TestCompression>();
}

// A figure of the second generation with an animator on `controller`.
pw::GameObject* Figure(const std::string& name, const char* controller, const pw::Vector3& at) {
  // The animator sits on the outer object and drives the bones of the body hanging below it.
  // Callers therefore add scripts to, and move, the returned object, and the body follows as its
  // child. A missing controller is only logged and the figure is still returned.
  auto* go = pw::GameObject::Create(name);
  go->transform().SetPosition(at);
  pw::GameObject* body = HumanoidFigure::Create(name + "Figure", {}, &go->transform());
  auto* animator = go->AddComponent<pw::Animator>();
  if (!animator->LoadController(controller)) pw::Log::Warn(std::string("prototype: no animation asset ") + controller);
  animator->BindBones(body->transform());
  // Keeps the animation running while the figure is out of view, so movement and state changes do
  // not depend on where the camera looks.
  animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  return go;
}

// Three nested parts: an invisible touch zone, the ring in it and the knob in the ring. The
// nesting makes the knob move along with its ring.
pw::ui::OnScreenStick* Stick() {
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("StickCanvas", 20);
  pw::ui::RectTransform* zone = pw::ui::CreateUiObject("Joystick", canvas->gameObject());
  // Centred on (200, 170) with a size of 400 by 340, the zone reaches exactly from the lower left
  // corner to (400, 340). Changing the size alone would push it off the corner.
  pw::ui::Place(zone, {0.0f, 0.0f}, {0.5f, 0.5f}, {200.0f, 170.0f}, {400.0f, 340.0f});
  // The image is fully transparent but still receives the touches for the stick, which lives on
  // the same object. Without it the zone would have nothing to hit.
  zone->gameObject()->AddComponent<pw::ui::Image>()->SetColor(pw::Color(1, 1, 1, 0));
  pw::ui::Image* base = pw::ui::CreateImage("Base", zone->gameObject(), pw::ui::Sprites::Get("Circle"),
                                            pw::Color(0, 0, 0, 0.28f), {180, 180});
  // Ring and knob let touches through, so the zone beneath them gets the press.
  base->raycastTarget = false;
  pw::ui::Image* knob = pw::ui::CreateImage("Knob", base->gameObject(), pw::ui::Sprites::Get("Circle"),
                                            pw::Color(1, 1, 1, 0.85f), {76, 76});
  knob->raycastTarget = false;
  auto* stick = zone->gameObject()->AddComponent<pw::ui::OnScreenStick>();
  stick->base = base->rectTransform();
  stick->knob = knob->rectTransform();
  return stick;
}

// Two ways of moving side by side: the figures stand 3 m apart and read the same stick, so one
// push shows both answers at once. The left one is driven by TestController, the right one by
// NewInputManager.
void BuildLocomotionTest() {
  Stage(60.0f, 40.0f);
  pw::Camera* cam = MainCamera({0.0f, 3.5f, -8.0f}, {0.0f, 0.9f, 0.0f});
  pw::ui::OnScreenStick* stick = Stick();
  pw::GameObject* a = Figure("TestController", "Animations/Prototypes/LocomotionTest", {-1.5f, 0.0f, 0.0f});
  auto* tc = a->AddComponent<TestController>();
  tc->stick = pw::Ref<pw::ui::OnScreenStick>(stick);
  // Lets the clips themselves carry the figure forward instead of playing on the spot.
  a->GetComponent<pw::Animator>()->applyRootMotion = true;
  pw::GameObject* b = Figure("NewInputManager", "Animations/Footballer2", {1.5f, 0.0f, 0.0f});
  b->GetComponent<pw::Animator>()->applyRootMotion = true;  // runs beside the left one
  auto* im = b->AddComponent<NewInputManager>();
  im->movementCamera = pw::Ref<pw::Camera>(cam);
  im->playerAnimator = pw::Ref<pw::Animator>(b->GetComponent<pw::Animator>());
  im->playerTransform = pw::Ref<pw::GameObject>(b);
  im->stick = pw::Ref<pw::ui::OnScreenStick>(stick);
  auto* view = cam->gameObject()->AddComponent<LocomotionTestView>();
  view->controller = pw::Ref<TestController>(tc);
  // Despite its name, `light` refers to the right figure's NewInputManager and not to a lamp.
  view->light = pw::Ref<NewInputManager>(im);
}

// Shows two figures: one played by AnimPreviewScript, with two cameras to choose from, and beside
// it one held in a fixed pose by ProceduralTest.
void BuildAnimPreview() {
  Stage(30.0f, 30.0f);
  pw::Camera* third = MainCamera({1.0f, 1.7f, 5.0f}, {1.0f, 1.0f, 0.0f});  // in front, both figures in view
  pw::GameObject* figure = Figure("Preview", "Animations/Prototypes/AnimPreview", {0.0f, 0.0f, 0.0f});
  figure->transform().SetRotation(pw::Quat::LookRotation(pw::Vec3::Back));  // facing the camera
  auto* firstGo = pw::GameObject::Create("FirstPersonCamera", &figure->transform());
  // As a child of the figure this camera moves and turns with it, 1.7 m up and a little in front
  // of the body axis so that it is not inside the head.
  firstGo->transform().SetLocalPosition({0.0f, 1.7f, 0.25f});
  auto* first = firstGo->AddComponent<pw::Camera>();
  first->fieldOfView = 60.0f;
  first->backgroundColor = pw::Color(0.45f, 0.62f, 0.86f);
  // Starts switched off, so the view begins with the third-person camera alone. The driver below
  // gets both.
  first->SetEnabled(false);
  auto* driver = pw::GameObject::Create("AnimPreview")->AddComponent<AnimPreviewScript>();
  driver->player = pw::Ref<pw::GameObject>(figure);
  driver->thirdPersonCamera = pw::Ref<pw::Camera>(third);
  driver->firstPersonCamera = pw::Ref<pw::Camera>(first);

  // A first-generation figure held half way through its 90-degree turn.
  auto* posed = pw::GameObject::Create("ProceduralTest");
  // Inactive until the table is loaded and the test's state, time and rotation flag are set, so
  // its scripts do not wake half configured.
  posed->SetActive(false);
  posed->transform().SetPosition({2.4f, 0.0f, 0.0f});
  posed->transform().SetRotation(pw::Quat::LookRotation(pw::Vec3::Back));
  pw::GameObject* body = HumanoidFigure::Create("ProceduralFigure", {}, &posed->transform());
  auto* animator = posed->AddComponent<pw::Animator>();
  animator->LoadController("Animations/Footballer1");
  animator->BindBones(body->transform());
  auto* controller = posed->AddComponent<PlayerController>();
  controller->SetEnabled(false);  // only its procedural table is used
  std::string error;
  // The table is loaded by a direct call, which works although the component is disabled:
  // disabling stops its updates, not its methods.
  if (!controller->LoadProcedural("Animations/Footballer1Procedural", &error)) pw::Log::Warn("prototype: " + error);
  posed->AddComponent<ControllerProceduralClient>();
  auto* test = posed->AddComponent<ProceduralTest>();
  test->testAnimationState = "otocka_90";
  test->animationNormalizedTime = 0.5f;
  test->changeRotation = true;
  posed->SetActive(true);
}

// The driver of the path-finding scene: builds the navigation mesh from the pitch at start.
class NavAgentTestDriver : public pw::Component {
 public:
  // Both fields must be filled before Awake, which reads them once. An obstacle added later does
  // not change the mesh.
  std::vector<PitchNavMesh::Box> obstacles;
  pw::Ref<NavAgent> agent;
  void Awake() override {
    std::string error;
    // A failed build is logged and the scene carries on; the agent is given the mesh pointer in
    // either case.
    if (!_mesh.Build(60.0f, 40.0f, obstacles, 0.4f, error)) pw::Log::Warn("NavAgentTest: " + error);
    // The agent gets a plain pointer to a member of this driver and does not own it, so the driver
    // has to live as long as the agent uses the mesh.
    if (NavAgent* a = agent.Get()) a->mesh = &_mesh;
  }

 private:
  PitchNavMesh _mesh;
};

void BuildNavAgentTest() {
  Stage(60.0f, 40.0f);
  MainCamera({0.0f, 13.0f, -15.0f}, {0.0f, 0.0f, 1.0f});
  auto* driverGo = pw::GameObject::Create("NavAgentTest");
  // Held inactive until the obstacles and the agent are in place, since Awake builds the mesh from
  // them. The activation is the last line of this function.
  driverGo->SetActive(false);
  auto* driver = driverGo->AddComponent<NavAgentTestDriver>();
  // Each box is a centre and a size, with the centre at half the height so that it stands on the
  // pitch. The first, centre {6, 0.5, 2} and size {2, 1, 8}, covers x 5 to 7, y 0 to 1 and z -2 to
  // 6.
  for (const PitchNavMesh::Box& b : {PitchNavMesh::Box{{6, 0.5f, 2}, {2, 1, 8}}, PitchNavMesh::Box{{-7, 0.5f, -4}, {8, 1, 2}},
                                     PitchNavMesh::Box{{-4, 0.5f, 8}, {3, 1, 3}}}) {
    // The same box feeds the navigation mesh, the visible block and the collider, so what the
    // agent avoids is what is seen and what the ball hits.
    driver->obstacles.push_back(b);
    auto* box = pw::GameObject::Create("Obstacle");
    box->transform().SetPosition(b.center);
    box->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(b.size), pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.7f, 0.7f, 0.75f)));
    box->AddComponent<pw::BoxCollider>()->SetSize(b.size);
  }
  pw::GameObject* figure = Figure("Footballer", "Animations/Prototypes/NavAgentTest", {0.0f, 0.0f, 0.0f});
  auto* agent = figure->AddComponent<NavAgent>();
  driver->agent = pw::Ref<NavAgent>(agent);
  auto* body = figure->AddComponent<pw::Rigidbody>();
  // Kinematic, so contacts and gravity do not move the figure; it goes where scripts and animation
  // put it.
  body->SetIsKinematic(true);
  auto* reach = figure->AddComponent<pw::SphereCollider>();
  reach->SetRadius(0.6f);
  // As a trigger the sphere reports what comes within 0.6 m without pushing the ball away.
  reach->SetIsTrigger(true);
  auto* hold = pw::GameObject::Create("BallTransform", &figure->transform());
  // The holding point lies in front of the feet at 0.11 m, the ball's radius, so a ball put there
  // just touches the ground.
  hold->transform().SetLocalPosition({0.0f, 0.11f, 0.55f});
  auto* script = figure->AddComponent<RaycastingScript>();
  script->BallTransform = pw::Ref<pw::GameObject>(hold);

  // The layers are defined before the ball is put on one of them.
  MatchLayers::Define();
  auto* ball = pw::GameObject::Create("Ball");
  ball->SetLayer(MatchLayers::Ball);
  ball->transform().SetPosition({4.0f, 0.11f, -5.0f});
  ball->AddComponent<pw::MeshRenderer>(pw::Mesh::Sphere(0.11f), pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White()));
  ball->AddComponent<pw::SphereCollider>()->SetRadius(0.11f);
  ball->AddComponent<pw::Rigidbody>()->SetMass(0.43f);
  auto* ground = pw::GameObject::Create("Ground");
  ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
  // One metre thick and centred at -0.5, so its top is level with the pitch at y 0. Without it the
  // ball would fall through the picture.
  ground->AddComponent<pw::BoxCollider>()->SetSize({60.0f, 1.0f, 40.0f});
  driverGo->SetActive(true);
}

// One size serves both the mesh and the collider, so the block looks as big as it is. It has no
// rigidbody and therefore stays put when hit.
pw::GameObject* Solid(const char* name, const pw::Vector3& at, const pw::Vector3& size, pw::Color color) {
  auto* go = pw::GameObject::Create(name);
  go->transform().SetPosition(at);
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(size), pw::Material::Create(pw::ShaderKind::Lit, color));
  go->AddComponent<pw::BoxCollider>()->SetSize(size);
  return go;
}

// A shooting range along x: the ball starts at the origin, the camera stands behind it, and the
// goal is at the far end across z.
void BuildShotBench() {
  Stage(80.0f, 50.0f);
  MainCamera({-7.0f, 2.6f, 0.0f}, {22.0f, 1.2f, 0.0f});
  auto* ground = pw::GameObject::Create("Ground");
  ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<pw::BoxCollider>()->SetSize({80.0f, 1.0f, 50.0f});
  // The goal 22 m out: posts, bar, and a trigger in its mouth tagged for the bench.
  const float gx = 22.0f;
  const pw::Color white(0.95f, 0.95f, 0.95f);
  // A post of 2.44 m centred at 1.22 stands on the ground. With the centres at 3.66 and a
  // thickness of 0.12, the inner faces are at 3.60 and the outer ones at 3.72.
  Solid("PostL", {gx, 1.22f, -3.66f}, {0.12f, 2.44f, 0.12f}, white);
  Solid("PostR", {gx, 1.22f, 3.66f}, {0.12f, 2.44f, 0.12f}, white);
  // 7.44 is twice 3.72, so the bar ends flush with the outer faces of the posts.
  Solid("Bar", {gx, 2.44f, 0.0f}, {0.12f, 0.12f, 7.44f}, white);
  auto* mouth = pw::GameObject::Create("Branka");
  mouth->SetTag(Lopta::BrankaTag);
  // Centred 0.6 behind the goal line and 1 m deep, the trigger runs from x 22.1 to 23.1, just
  // behind the posts, whose back is at 22.06. Its width of 7.2 fits exactly between their inner
  // faces, so a ball hitting a post from the front does not touch it.
  mouth->transform().SetPosition({gx + 0.6f, 1.2f, 0.0f});
  auto* trigger = mouth->AddComponent<pw::BoxCollider>();
  trigger->SetSize({1.0f, 2.4f, 7.2f});
  trigger->SetIsTrigger(true);
  auto* keeper = pw::GameObject::Create("Brankar");
  keeper->SetTag(Lopta::BrankarTag);
  // Stands 0.4 m in front of the line, and 0.9 is half of the 1.8 m capsule, so its foot is on the
  // ground.
  keeper->transform().SetPosition({gx - 0.4f, 0.9f, 0.0f});
  keeper->AddComponent<pw::MeshRenderer>(pw::Mesh::Capsule(0.3f, 1.8f), pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.95f, 0.6f, 0.1f)));
  keeper->AddComponent<pw::CapsuleCollider>();
  auto* target = pw::GameObject::Create("Target");
  // The target has no picture of its own; the red ring below is a separate object that shows where
  // it is.
  target->transform().SetPosition({gx, 0.0f, 0.0f});
  auto* marker = pw::GameObject::Create("TargetMarker");
  // Raised 3 cm so that the flat ring does not flicker against the pitch surface.
  marker->transform().SetPosition({gx, 0.03f, 0.0f});
  marker->AddComponent<pw::MeshRenderer>(pw::Mesh::Ring(0.35f, 0.5f), pw::Material::Create(pw::ShaderKind::Unlit, pw::Color(1, 0.2f, 0.2f)));

  auto* ball = pw::GameObject::Create("Lopta");
  // Inactive until the body is set up and the target and marker are assigned, so Lopta wakes with
  // both.
  ball->SetActive(false);
  ball->transform().SetPosition({0.0f, 0.11f, 0.0f});
  ball->AddComponent<pw::MeshRenderer>(pw::Mesh::Sphere(0.11f), pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White()));
  ball->AddComponent<pw::SphereCollider>()->SetRadius(0.11f);
  auto* body = ball->AddComponent<pw::Rigidbody>();
  body->SetMass(0.43f);
  body->SetDrag(0.1f);
  // Kinematic at first: the ball rests at its spot, and neither gravity nor a force moves it until
  // this is switched off.
  body->SetIsKinematic(true);
  auto* lopta = ball->AddComponent<Lopta>();
  lopta->target = pw::Ref<pw::GameObject>(target);
  lopta->targetMarker = pw::Ref<pw::GameObject>(marker);
  ball->SetActive(true);
}

}  // namespace

// Ties each developer scene's index and name to its builder. The builders run only when their
// scene is loaded, so registering them costs the game nothing else.
void RegisterPrototypeScenes(pw::SceneSystem& scenes) {
  scenes.Register(DevToolScenes::LocomotionTest, "LocomotionTest", [](pw::Scene&) { BuildLocomotionTest(); });
  scenes.Register(DevToolScenes::AnimPreview, "AnimPreview", [](pw::Scene&) { BuildAnimPreview(); });
  scenes.Register(DevToolScenes::NavAgentTest, "NavAgentTest", [](pw::Scene&) { BuildNavAgentTest(); });
  scenes.Register(DevToolScenes::ShotBench, "ShotBench", [](pw::Scene&) { BuildShotBench(); });
}
