// The demo scene (build index 100, "Demo"): a lit pitch with lines, two goals with nets, a ball
// and 22 figures in two kits under a broadcast camera, with crowd particles and the crowd loop.
// It also serves as the menu's backdrop until the menu shell exists.
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/players/HumanoidFigure.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/PitchMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/NetShader.h"
#include "game/scenes/GameApp.h"

namespace {

using namespace pw;

// The pitch runs along x with its centre at 0, so the goal lines lie at x = -52.5 and 52.5, and z
// measures across it.
constexpr float kHalfLength = 52.5f;
constexpr float kGoalWidth = 7.32f, kGoalHeight = 2.44f, kGoalDepth = 2.0f;

// The demo's kicks strike nothing; their events are acknowledged so the animator stays quiet.
class DemoKickEvents : public Component {
 public:
  // Matches the exact name and ignores the argument. Another event added to the figures' clips
  // needs its name here to be acknowledged.
  bool ReceiveMessage(std::string_view name, const MessageArg&) override {
    return name == "Shoot" || name == "ShootingDoneEvent";
  }
};

// Draws one transparent tile with an opaque strip, 3 texels wide, along two of its edges. Repeated
// side by side, the strips join into the square cords of a net.
std::shared_ptr<Texture2D> NetTexture() {
  const int n = 32;
  auto t = Texture2D::Create(n, n, Color::Clear());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (x < 3 || y < 3) t->SetPixel(x, y, Color(1, 1, 1, 1));
  // BuildGoal scales the net's UVs far beyond 1, so the tile has to repeat rather than clamp.
  t->wrapMode = WrapMode::Repeat;
  // Smaller mip levels would blend the thin cords with the clear texels around them and fade the
  // net at a distance.
  t->mipmaps = false;
  t->name = "Net";
  return t;
}

std::shared_ptr<Texture2D> CrowdTexture() {
  const int w = 256, h = 64;
  auto t = Texture2D::Create(w, h);
  // A fixed seed gives the same crowd on each run.
  uint32_t s = 12345;
  auto rnd = [&] {
    s = s * 1664525u + 1013904223u;
    // Drops the weaker low 8 bits and divides the remaining 24 by 2^24, so the result is at least
    // 0 and below 1.
    return (s >> 8) / 16777216.0f;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float v = rnd();
      // The thresholds give about 30% red, 25% blue, 15% off-white and 30% dark tones. The dark
      // case draws two more numbers, so moving a threshold also changes the pattern of the texels
      // after it.
      Color c = v < 0.3f ? Color(0.75f, 0.15f, 0.15f) : v < 0.55f ? Color(0.15f, 0.25f, 0.7f) : v < 0.7f ? Color(0.9f, 0.9f, 0.85f)
              : Color(0.2f + 0.2f * rnd(), 0.2f + 0.15f * rnd(), 0.22f);
      if ((y % 8) == 0) c = Color(0.25f, 0.25f, 0.28f);  // row steps
      t->SetPixel(x, y, c);
    }
  t->wrapMode = WrapMode::Repeat;
  t->filterMode = FilterMode::Point;
  t->name = "Crowd";
  return t;
}

// Position is local to the parent, or to the scene when there is none. The returned object lets
// callers tilt the part or add components to it.
GameObject* Part(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, Vector3 pos,
                 Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  go->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
  return go;
}

// A goal on the line at x = side * 52.5, opening towards the centre.
void BuildGoal(float side, const std::shared_ptr<Material>& frame, const std::shared_ptr<Material>& net) {
  GameObject* goal = GameObject::Create(side < 0 ? "GoalLeft" : "GoalRight");
  goal->transform().SetLocalPosition({side * kHalfLength, 0, 0});
  // The sign of d carries the side: the left goal gets -2 and the right one 2, so both nets extend
  // away from the pitch. The posts stand at z = -3.66 and 3.66.
  float hw = kGoalWidth * 0.5f, d = side * kGoalDepth;
  Part("Frame", Mesh::Tube({{0, 0, -hw}, {0, kGoalHeight, -hw}, {0, kGoalHeight, hw}, {0, 0, hw}}, 0.06f), frame, {0, 0, 0},
       &goal->transform());
  Part("Stays", Mesh::Tube({{0, kGoalHeight, -hw}, {d * 0.5f, kGoalHeight, -hw}, {d, 0, -hw}, {d, 0, hw},
                            {d * 0.5f, kGoalHeight, hw}, {0, kGoalHeight, hw}},
                           0.025f),
       frame, {0, 0, 0}, &goal->transform());
  // Net panels: back, two sides and the roof, finely divided so the net shader can bulge them.
  auto back = Mesh::Plane(kGoalWidth, kGoalHeight, 16);
  auto side_ = Mesh::Plane(kGoalDepth, kGoalHeight, 8);
  auto roof = Mesh::Plane(kGoalDepth, kGoalWidth, 8);
  auto netObj = GameObject::Create("Net", &goal->transform());
  // All four panels go into one mesh, so a goal's net needs a single renderer and material.
  auto netMesh = std::make_shared<Mesh>();
  netMesh->name = "Net";
  auto addPanel = [&](const Mesh& m, const Matrix4& t, Vector2 uvScale) {
    // Marks where the new panel's UVs start, so that panels appended earlier are not scaled a
    // second time.
    size_t before = netMesh->uvs.size();
    netMesh->Append(m, t);
    for (size_t i = before; i < netMesh->uvs.size(); ++i) netMesh->uvs[i] *= uvScale;
  };
  Matrix4 I(1);
  // The rightmost rotation applies first: the flat plane turns about y until its width lies along
  // z, then about z until it stands upright. Swapping the two would leave the panel facing the
  // wrong way.
  addPanel(*back, glm::translate(I, {d, kGoalHeight * 0.5f, 0}) * glm::rotate(I, Mathf::PI * 0.5f, Vector3(0, 0, 1)) *
                      glm::rotate(I, Mathf::PI * 0.5f, Vector3(0, 1, 0)),
           {kGoalWidth * 8, kGoalHeight * 8});
  for (float s : {-1.0f, 1.0f})
    addPanel(*side_, glm::translate(I, {d * 0.5f, kGoalHeight * 0.5f, s * hw}) * glm::rotate(I, Mathf::PI * 0.5f, Vector3(1, 0, 0)),
             {kGoalDepth * 8, kGoalHeight * 8});
  addPanel(*roof, glm::translate(I, {d * 0.5f, kGoalHeight, 0}), {kGoalDepth * 8, kGoalWidth * 8});
  netMesh->Changed();
  netObj->AddComponent<MeshRenderer>(netMesh, net);
}

void BuildStands(const std::shared_ptr<Material>& crowd, const std::shared_ptr<Material>& concrete,
                 const std::shared_ptr<Material>& boards) {
  // Four tilted stands and advertising boards around the pitch.
  struct Stand {
    Vector3 pos;
    // Yaw is in degrees and turns the stand's local +z away from the pitch; length runs along its
    // local x.
    float yaw, length;
  };
  // No stand on the near side: the broadcast gantry sits there.
  const Stand stands[] = {{{0, 6, 50}, 0, 140}, {{72, 6, 0}, 90, 90}, {{-72, 6, 0}, -90, 90}};
  for (const auto& s : stands) {
    GameObject* st = GameObject::Create("Stand");
    st->transform().SetLocalPosition(s.pos);
    st->transform().SetLocalRotation(Quat::Euler(0, s.yaw, 0));
    auto tier = Part("Tier", Mesh::Box({s.length, 0.5f, 18}), crowd, {0, 0, 0}, &st->transform());
    // The tilt raises the edge away from the pitch. The tier is 18 deep, so its outer edge ends
    // about 4.5 above the stand's origin and its inner edge 4.5 below.
    tier->transform().SetLocalRotation(Quat::Euler(-30, 0, 0));
    // One repeat for each 12 units of length: 140 gives about 11.7 repeats and 90 gives 7.5.
    tier->GetComponent<MeshRenderer>()->material()->SetMainTextureScale({s.length / 12.0f, 3});
    Part("Roof", Mesh::Box({s.length, 0.6f, 14}), concrete, {0, 11, 6}, &st->transform());
    Part("Wall", Mesh::Box({s.length, 6, 1}), concrete, {0, -3, -7.5f}, &st->transform());
  }
  for (float z : {-36.5f, 36.5f}) Part("Boards", Mesh::Box({110, 0.9f, 0.2f}), boards, {0, 0.45f, z});
  for (float x : {-57.5f, 57.5f}) {
    // A board 30 long centred at z = 22 covers 7 to 37. With its twin at -22 this leaves a gap
    // from -7 to 7 behind the goal.
    auto b = Part("Boards", Mesh::Box({0.2f, 0.9f, 30}), boards, {x, 0.45f, 22});
    (void)b;
    Part("Boards", Mesh::Box({0.2f, 0.9f, 30}), boards, {x, 0.45f, -22});
  }
}

void BuildTeams() {
  // 4-4-2 in both halves; the home side (red) defends the left goal.
  const Vector2 shape[11] = {{-50, 0},  {-36, -20}, {-38, -7}, {-38, 7}, {-36, 20}, {-20, -22},
                             {-22, -7}, {-22, 7},   {-20, 22}, {-6, -6}, {-8, 8}};
  HumanoidLook home{Color(0.82f, 0.08f, 0.1f), Color::White(), Color(0.82f, 0.08f, 0.1f)};
  HumanoidLook away{Color(0.1f, 0.25f, 0.85f), Color(0.08f, 0.08f, 0.15f), Color(0.1f, 0.25f, 0.85f)};
  HumanoidLook homeKeeper{Color(0.1f, 0.7f, 0.2f), Color(0.1f, 0.1f, 0.1f), Color(0.1f, 0.7f, 0.2f)};
  HumanoidLook awayKeeper{Color(0.95f, 0.85f, 0.1f), Color(0.1f, 0.1f, 0.1f), Color(0.95f, 0.85f, 0.1f)};
  Color skins[] = {Color(0.87f, 0.68f, 0.55f), Color(0.55f, 0.38f, 0.26f), Color(0.95f, 0.78f, 0.65f), Color(0.36f, 0.24f, 0.16f)};
  for (int team = 0; team < 2; ++team) {
    float s = team == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 11; ++i) {
      HumanoidLook look = i == 0 ? (team == 0 ? homeKeeper : awayKeeper) : (team == 0 ? home : away);
      // Steps of 3 modulo 4 pass through all four skin tones before repeating, and adding the team
      // shifts the away side by one.
      look.skin = skins[(i * 3 + team) % 4];
      look.height = 1.74f + 0.02f * static_cast<float>((i * 7 + team * 3) % 6);
      GameObject* fig = HumanoidFigure::Create((team == 0 ? "Home" : "Away") + std::to_string(i + 1), look);
      // Negating both coordinates turns the formation half a circle about the centre spot: (-20,
      // -22) for home becomes (20, 22) for away.
      fig->transform().SetLocalPosition({shape[i].x * s, 0, shape[i].y * s});
      fig->transform().SetLocalRotation(Quat::Euler(0, team == 0 ? 90.0f : -90.0f, 0));
      fig->AddComponent<BlobShadow>();
      // The sample controller drives the figure's bones: most stand, a few jog on the spot.
      auto* anim = fig->AddComponent<Animator>();
      // When the controller can't be loaded, the figure stays in the scene without bound bones or
      // a kick handler.
      if (anim->LoadController("Animations/SampleCharacter")) {
        anim->BindBones(fig->transform());
        fig->AddComponent<DemoKickEvents>();
        // Indices 1, 5 and 9 jog, three in each team.
        anim->SetFloat("speed", (i % 4 == 1) ? 0.35f : 0.0f);
        if (!Engine::Current().headless()) anim->cullingMode = AnimatorCullingMode::AlwaysAnimate;
      }
    }
  }
}

// Slow rolling of the ball, and now and then a footballer kicks at nothing, so the backdrop is alive.
class DemoMotion : public Component {
 public:
  void Update() override {
    float t = Time::time();
    if (ball) {
      // Position comes from the absolute time, so it doesn't drift with the frame rate. The ball
      // stays within 6 units of the centre in x and 4 in z, and 0.11 is its radius.
      Vector3 p{std::sin(t * 0.3f) * 6.0f, 0.11f, std::sin(t * 0.21f) * 4.0f};
      ball->transform().SetLocalPosition(p);
      ball->transform().SetLocalRotation(Quat::Euler(t * 200.0f, t * 40.0f, 0));
    }
    nextKick_ -= Time::deltaTime();
    if (nextKick_ <= 0.0f) {
      // Restarting from 2.5 instead of adding to the remainder means a long frame causes one kick,
      // not a burst.
      nextKick_ = 2.5f;
      // Looked up once: a steady frame of the demo allocates nothing.
      if (figures_.empty() || std::any_of(figures_.begin(), figures_.end(), [](const Ref<Animator>& a) { return !a; })) {
        // One destroyed animator is enough to rebuild the whole list, so the entry picked below is
        // live.
        figures_.clear();
        for (Animator* a : GameObject::FindObjectsOfType<Animator>()) figures_.emplace_back(a);
      }
      // Figures take turns; with 22 of them the first kicks again after 55 seconds. The empty
      // check also prevents a modulo by zero.
      if (!figures_.empty()) figures_[static_cast<size_t>(kicks_++) % figures_.size()]->SetTrigger("kick");
    }
  }
  Ref<GameObject> ball;  // the scene may drop it; the motion then stops quietly

 private:
  float nextKick_ = 1.0f;
  int kicks_ = 0;
  std::vector<Ref<Animator>> figures_;
};

void BuildDemo(Scene&) {
  RenderSettings::SetAmbientLight(Color(0.42f, 0.45f, 0.5f));

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<Camera>();
  c->fieldOfView = 38.0f;
  c->nearClipPlane = 0.5f;
  c->farClipPlane = 600.0f;
  c->backgroundColor = Color(0.42f, 0.6f, 0.85f);
  c->fieldOfView = 42.0f;
  cam->transform().SetLocalPosition({0, 34, -78});
  cam->transform().LookAt(Vector3(0, 0, 2));

  GameObject* sun = GameObject::Create("Sun");
  auto* l = sun->AddComponent<Light>();
  l->intensity = 0.85f;
  l->color = Color::FromBytes(255, 250, 235);
  sun->transform().SetLocalRotation(Quat::Euler(50, -30, 0));

  GameObject* pitch = GameObject::Create("Pitch");
  pitch->AddComponent<MeshRenderer>(PitchMesh::CreateMesh(), PitchMesh::CreateMaterial());
  auto ground = Material::Create(ShaderKind::Lit, Color(0.22f, 0.42f, 0.17f));
  // Lies 0.02 below the pitch so the two surfaces don't flicker through each other.
  Part("Surround", Mesh::Plane(180, 140, 1), ground, {0, -0.02f, 0});

  auto frame = Material::Create(ShaderKind::Lit, Color(0.97f, 0.97f, 0.97f));
  frame->SetFloat("_Shininess", 0.6f);
  auto net = NetShader::CreateMaterial(Color(0.95f, 0.95f, 0.95f, 1));
  net->SetMainTexture(NetTexture());
  BuildGoal(-1, frame, net);
  BuildGoal(1, frame, net);

  auto crowd = Material::Create(ShaderKind::Lit);
  auto crowdTex = CrowdTexture();
  crowd->SetMainTexture(crowdTex);
  auto concrete = Material::Create(ShaderKind::Lit, Color(0.55f, 0.56f, 0.6f));
  auto boards = Material::Create(ShaderKind::Lit, Color(0.1f, 0.3f, 0.75f));
  BuildStands(crowd, concrete, boards);

  BuildTeams();

  auto ballMat = Material::Create(ShaderKind::Lit, Color::White());
  ballMat->SetFloat("_Shininess", 0.7f);
  auto ballTex = Texture2D::Create(16, 8, Color::White());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      if (((x / 2) + (y / 2)) % 3 == 0) ballTex->SetPixel(x, y, Color(0.1f, 0.1f, 0.12f));
  ballTex->filterMode = FilterMode::Point;
  ballMat->SetMainTexture(ballTex);
  GameObject* ball = Part("Ball", Mesh::Sphere(0.11f, 16, 12), ballMat, {0, 0.11f, 0});
  auto* shadow = ball->AddComponent<BlobShadow>();
  shadow->radius = 0.2f;

  // Confetti over the stands in both teams' colours.
  for (float s : {-1.0f, 1.0f}) {
    GameObject* fx = GameObject::Create("Confetti");
    fx->transform().SetLocalPosition({s * 30, 14, 42});
    fx->transform().SetLocalRotation(Quat::Euler(-90, 0, 0));
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->shape = ParticleShape::Cone;
    ps->shapeAngle = 35;
    ps->shapeRadius = 6;
    ps->startSpeed = {4, 8};
    ps->startLifetime = {2.5f, 4.0f};
    ps->startSize = {0.25f, 0.45f};
    ps->startRotation = {0, 360};
    ps->gravityModifier = 0.25f;
    // At 40 a second and at most 4 seconds of life, about 160 particles are alive at once, below
    // the cap of 300.
    ps->rateOverTime = 40;
    ps->maxParticles = 300;
    ps->simulationSpace = SimulationSpace::World;
    ps->startColor = s < 0 ? Color(0.9f, 0.1f, 0.1f) : Color(0.15f, 0.3f, 0.95f);
    ps->startColorMax = Color(1, 1, 1);
    ps->colorOverLifetimeEnabled = true;
    // White keys leave the start colour unchanged; alpha holds at 1 until 70% of the lifetime,
    // then falls to 0.
    ps->colorOverLifetime.SetKeys({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 0.7f}, {0, 1}});
  }

  GameObject* crowdSound = GameObject::Create("CrowdSound");
  auto* src = crowdSound->AddComponent<AudioSource>();
  src->clip = AudioClip::Load("Sounds/CrowdLoop");
  src->loop = true;
  src->SetVolume(0.6f);
  src->playOnAwake = true;

  GameObject* director = GameObject::Create("DemoDirector");
  director->AddComponent<DemoMotion>()->ball = ball;
}

}  // namespace

// RunGame's start scene option can select this scene by either the name or the number given here.
void RegisterDemoScene(pw::SceneSystem& scenes) { scenes.Register(100, "Demo", BuildDemo); }
