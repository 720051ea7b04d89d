// The two crowd scenes loaded beside a stadium: build index 5, a flat crowd painted on the
// stands that flips through cheering frames, and 12, billboard blocks of spectators at marker
// boxes. Both have the crowd loop, smoke in the teams' colours, confetti and camera flashes.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/Core.h"
#include "game/match/Crowd.h"
#include "game/match/Crowd2.h"
#include "game/match/Particles.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Color;
using pw::Vector3;

namespace {
uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 2246822519u;
  return h ^ (h >> 13);
}

const Color Shirts[] = {Color(0.8f, 0.12f, 0.12f), Color(0.12f, 0.25f, 0.75f), Color(0.92f, 0.92f, 0.88f),
                        Color(0.95f, 0.78f, 0.1f),  Color(0.1f, 0.5f, 0.2f),   Color(0.25f, 0.25f, 0.3f),
                        Color(0.55f, 0.15f, 0.5f),  Color(0.95f, 0.5f, 0.12f)};
const Color Skins[] = {Color(0.93f, 0.76f, 0.62f), Color(0.72f, 0.52f, 0.38f), Color(0.45f, 0.3f, 0.2f)};

// The seats between the spectators.
const Color Seats = Color(0.2f, 0.2f, 0.24f);

// Rows of spectators, 8 px a seat; in frame f some stand with arms up, so the stands ripple.
std::shared_ptr<pw::Texture2D> CrowdFrame(int frame, int w, int h) {
  auto t = pw::Texture2D::Create(w, h, Seats);
  for (int row = 0; row * 8 < h; ++row)
    for (int seat = 0; seat * 8 < w; ++seat) {
      const uint32_t k = Hash(static_cast<uint32_t>(seat), static_cast<uint32_t>(row));
      if (k % 11 == 0) continue;  // an empty seat
      const Color shirt = Shirts[k % 8], skin = Skins[(k >> 4) % 3];
      const bool up = ((k >> 8) + static_cast<uint32_t>(frame)) % 4 == 0;
      const int x0 = seat * 8 + 1, y0 = row * 8 + (up ? 2 : 1);
      for (int y = 0; y < 4; ++y)
        for (int x = 1; x < 6; ++x) t->SetPixel(x0 + x, y0 + y, shirt);  // body
      for (int y = 4; y < 6; ++y)
        for (int x = 2; x < 5; ++x) t->SetPixel(x0 + x, y0 + y, skin);  // head
      if (up)
        for (int y = 3; y < 7; ++y) {
          t->SetPixel(x0, y0 + y, skin);
          t->SetPixel(x0 + 6, y0 + y, skin);
        }
    }
  t->filterMode = pw::FilterMode::Point;
  t->wrapMode = pw::WrapMode::Repeat;
  t->name = "CrowdFrame" + std::to_string(frame);
  t->Apply();
  return t;
}

struct StandPlace {
  Vector3 pos;
  float yaw;
};
// In front of the stadium's stand walls, rising away from the pitch: the two long stands, then the
// two behind the goals.
const StandPlace Stands[] = {{{0, 0, 44}, 0}, {{0, 0, -44}, 180}, {{62, 0, 0}, 90}, {{-62, 0, 0}, -90}};
constexpr size_t FarStand = 0;
constexpr size_t NearStand = 1;  // on the cameras' side
// How far round a corner camera the billboard stands keep clear.
constexpr float CornerClearance = 15.5f;

// The stepped concrete of a stand: a slope TierDepth long, rising at TierRise degrees, its middle
// TierLift up and TierOut further from the pitch than the stand's place.
constexpr float TierDepth = 17.0f, TierRise = 34.0f, TierLift = 5.2f, TierOut = 0.5f;

// How far the foot of a stand's steps lies from the middle of the pitch.
float FootDistance(const StandPlace& s) {
  return glm::length(s.pos) + TierOut - 0.5f * TierDepth * std::cos(TierRise * pw::Mathf::Deg2Rad);
}

// A stand's half length at `up` metres up its slope from the middle (-TierDepth / 2 at the foot).
// Each stand's ends are cut along the corners' diagonals, where the steps of the stand beside it
// run at the same height: the four tiers meet edge to edge, with no gap and no concrete poking
// through another stand's.
float HalfLengthAt(size_t stand, float up) {
  const StandPlace& beside = Stands[stand < 2 ? 2 : 0];
  return FootDistance(beside) + (up + 0.5f * TierDepth) * std::cos(TierRise * pw::Mathf::Deg2Rad);
}

// Returns the tier itself: its local x runs along the stand, z up the slope, y out of the steps.
pw::GameObject* Tier(pw::Transform* parent, size_t k, std::shared_ptr<pw::Material> mat) {
  const StandPlace& s = Stands[k];
  auto* stand = pw::GameObject::Create("Stand", parent);
  stand->transform().SetLocalPosition(s.pos);
  stand->transform().SetLocalRotation(pw::Quat::Euler(0, s.yaw, 0));
  auto* tier = pw::GameObject::Create("Tier", &stand->transform());
  tier->transform().SetLocalPosition({0, TierLift, TierOut});
  tier->transform().SetLocalRotation(pw::Quat::Euler(-TierRise, 0, 0));
  // A plane made a trapezoid: the foot's corners in, the top's out. The texture keeps the scale it
  // has along the middle of the slope.
  const float middle = 2.0f * HalfLengthAt(k, 0.0f);
  auto mesh = pw::Mesh::Plane(middle, TierDepth, 1);
  for (size_t v = 0; v < mesh->vertices.size(); ++v) {
    pw::Vector3& p = mesh->vertices[v];
    p.x = (p.x < 0 ? -1.0f : 1.0f) * HalfLengthAt(k, p.z);
    mesh->uvs[v].x = p.x / middle + 0.5f;
  }
  mesh->Changed();
  tier->AddComponent<pw::MeshRenderer>(mesh, std::move(mat));
  return tier;
}

pw::ParticleSystem* Effect(const char* name, pw::Transform* parent, const Vector3& pos, CrowdParticleType type,
                           bool left, std::vector<pw::Ref<Particles>>& list) {
  auto* go = pw::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalRotation(pw::Quat::Euler(-90, 0, 0));  // emit upwards
  auto* ps = go->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->simulationSpace = pw::SimulationSpace::World;
  auto* p = go->AddComponent<Particles>();
  p->type = type;
  p->leftSide = left;
  list.push_back(pw::Ref<Particles>(p));
  return ps;
}

void BuildEffects(pw::Transform* root, BaseCrowd* crowd) {
  auto smokeMat = pw::Material::Create(pw::ShaderKind::UnlitTransparent);
  smokeMat->SetMainTexture(pw::BlobShadow::SoftDiscTexture());
  auto flashMat = pw::Material::Create(pw::ShaderKind::Additive, Color(1, 1, 1, 1));
  flashMat->SetMainTexture(pw::BlobShadow::SoftDiscTexture());
  // Home supporters behind the left half, away supporters behind the right.
  for (float s : {-1.0f, 1.0f}) {
    const bool left = s < 0;
    for (float x : {28.0f, 44.0f}) {
      auto* smoke = Effect("Smoke", root, {s * x, 7, 47}, CrowdParticleType::Smoke, left, crowd->smokeParticles);
      smoke->duration = 6;
      smoke->shapeAngle = 18;
      smoke->shapeRadius = 1.5f;
      smoke->startSpeed = {1.5f, 3};
      smoke->startLifetime = {4, 6};
      smoke->startSize = {3, 5};
      smoke->sizeOverLifetimeEnabled = true;
      smoke->sizeAtEnd = 2.5f;
      smoke->rateOverTime = 10;
      smoke->maxParticles = 80;
      smoke->SetMaterial(smokeMat);
    }
    auto* confetti = Effect("Konfety", root, {s * 36, 9, 46}, CrowdParticleType::Konfety, left, crowd->konfetyParticles);
    confetti->duration = 1.2f;
    confetti->shapeAngle = 35;
    confetti->shapeRadius = 6;
    confetti->startSpeed = {5, 9};
    confetti->startLifetime = {2.5f, 4};
    confetti->startSize = {0.25f, 0.45f};
    confetti->startRotation = {0, 360};
    confetti->gravityModifier = 0.25f;
    confetti->rateOverTime = 120;
    confetti->maxParticles = 300;
    auto* flash = Effect("Flash", root, {s * 30, 8, 48}, CrowdParticleType::Flash, left, crowd->flashParticles);
    flash->shape = pw::ParticleShape::Box;
    flash->shapeBox = {50, 1, 8};
    flash->duration = 0.6f;
    flash->startSpeed = pw::MinMax(0.0f);
    flash->startLifetime = {0.08f, 0.15f};
    flash->startSize = {0.6f, 1.0f};
    flash->rateOverTime = 30;
    flash->maxParticles = 40;
    flash->SetMaterial(flashMat);
  }
}

void AddCrowdSound(pw::GameObject* go) {
  auto* src = go->AddComponent<pw::AudioSource>();
  src->clip = pw::AudioClip::Load("Sounds/CrowdLoop");
  src->loop = true;
  src->playOnAwake = false;
  src->SetVolume(0.6f);
}

void BuildFlatCrowd() {
  auto* go = pw::GameObject::Create("Crowd");
  go->SetActive(false);  // wired before it wakes
  AddCrowdSound(go);
  auto* crowd = go->AddComponent<Crowd>();
  auto* root = pw::GameObject::Create("Spectators", &go->transform());
  crowd->crowdRoot = pw::Ref<pw::GameObject>(root);
  for (int f = 0; f < 4; ++f) crowd->crowdAnimation.push_back(CrowdFrame(f, 256, 64));
  crowd->crowdMaterial = pw::Material::Create(pw::ShaderKind::Lit);
  crowd->crowdMaterial->SetMainTexture(crowd->crowdAnimation[0]);
  crowd->crowdMaterial->SetMainTextureScale({4, 2});
  crowd->crowdMaterial->SetFloat("_Shininess", 0.0f);
  for (size_t k = 0; k < std::size(Stands); ++k) Tier(&root->transform(), k, crowd->crowdMaterial);
  BuildEffects(&go->transform(), crowd);
  go->SetActive(true);
}

void BuildBillboardCrowd() {
  auto* go = pw::GameObject::Create("Crowd");
  go->SetActive(false);
  AddCrowdSound(go);
  auto* crowd = go->AddComponent<BaseCrowd>();
  BuildEffects(&go->transform(), crowd);

  // The stands' steps, then one marker box per block of spectators on them. The steps take the
  // seats' colour: where a view between two rows of billboards reaches them, they read as seats.
  auto concrete = pw::Material::Create(pw::ShaderKind::Lit, Seats);
  auto* container = pw::GameObject::Create("CrowdMeshes", &go->transform());
  // A billboard turns to the camera, so from a broadcast view it leans back about as steeply as
  // the steps rise: a centre under the concrete hides the whole block. Each block's centre sits just
  // in front of the step surface, where at least its upper half always shows. Rows are 5 m apart up
  // the slope (half a billboard: each row's upper half reaches the next row's foot from any view
  // angle), and the top row's heads end about level with the stand wall behind.
  constexpr float RowSlope[] = {-7.25f, -2.25f, 2.75f};  // up the tier from its middle
  constexpr float Lift = 0.3f;                           // out of the steps, so nothing fights the concrete
  constexpr float BlockWidth = 8.0f;                     // along the row; a billboard is a little wider
  // The corner cameras stand among the corners' steps: a billboard beside one turns to it and fills
  // its picture, so the corners stay open (empty seats) around them.
  auto inOpenCorner = [](const Vector3& p) {
    for (float end : {-1.0f, 1.0f})
      for (float side : {-1.0f, 1.0f}) {
        const Vector3 cam = CornerCameraSpot(end, side);
        if (std::hypot(p.x - cam.x, p.z - cam.z) < CornerClearance) return true;
      }
    return false;
  };
  std::vector<pw::Transform*> tiers;
  for (size_t k = 0; k < std::size(Stands); ++k) tiers.push_back(&Tier(&go->transform(), k, concrete)->transform());
  for (size_t k = 0; k < tiers.size(); ++k) {
    pw::Transform* tier = tiers[k];
    for (size_t row = 0; row < std::size(RowSlope); ++row) {
      // Each row runs out to the corners' diagonals, where the next stand's row of that height
      // takes over: its blocks are spaced evenly, no more than a block apart, so the end
      // billboards reach past the diagonal and no concrete shows between the stands.
      const float half = HalfLengthAt(k, RowSlope[row]);
      // The broadcast cameras hang over the near stand's lower steps and look past them at the near
      // touch line: a block there would stand in front of the play, so that stand fills only its
      // top and, beyond the feet of the stands behind the goals, its corners.
      // The throw-in camera stands just behind the far touch line, at the foot of the far stand:
      // a billboard of its lowest row there would turn to it and fill the picture.
      const bool cornersOnly = (k == NearStand && row + 1 < std::size(RowSlope)) || (k == FarStand && row == 0);
      const float from = cornersOnly ? FootDistance(Stands[2]) : -half;
      if (from >= half) continue;
      const int blocks = static_cast<int>(std::ceil((half - from) / BlockWidth));
      const float step = (half - from) / static_cast<float>(blocks);
      for (int i = 0; i < (cornersOnly ? 2 : 1) * blocks; ++i) {
        const float x = from + (static_cast<float>(i % blocks) + 0.5f) * step;
        const Vector3 local{i < blocks ? x : -x, Lift, RowSlope[row]};
        if (inOpenCorner(tier->TransformPoint(local))) continue;
        auto* marker = pw::GameObject::Create("Block", &container->transform());
        marker->transform().SetPosition(tier->TransformPoint(local));
        marker->transform().SetRotation(tier->rotation());
        auto* box = marker->AddComponent<pw::BoxCollider>();
        box->SetSize({BlockWidth, 2 * Lift, 5});  // a block of seats lying on the step
        box->SetIsTrigger(true);
        box->SetEnabled(false);  // a marker only: it takes no part in physics
      }
    }
  }
  auto* system = go->AddComponent<pw::ParticleSystem>();
  system->playOnAwake = false;
  system->rateOverTime = 0;
  system->startSpeed = pw::MinMax(0.0f);
  system->cullingMode = pw::ParticleCullingMode::PauseWhereNothingDraws;  // the spectators are only seen
  system->sheetTilesX = 2;
  system->sheetTilesY = 2;
  auto sheet = pw::Texture2D::Create(256, 128, Color::Clear());
  for (int f = 0; f < 4; ++f) {
    auto frame = CrowdFrame(f, 128, 64);
    const int ox = (f % 2) * 128, oy = (1 - f / 2) * 64;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 128; ++x) sheet->SetPixel(ox + x, oy + y, frame->GetPixel(x, y));
  }
  sheet->filterMode = pw::FilterMode::Point;
  sheet->Apply();
  auto mat = pw::Material::Create(pw::ShaderKind::UnlitTransparent);
  mat->SetMainTexture(sheet);
  system->SetMaterial(mat);
  auto* billboards = go->AddComponent<Crowd2>();
  billboards->crowdMeshContainer = pw::Ref<pw::GameObject>(container);
  go->SetActive(true);
}
}  // namespace

void RegisterCrowdScenes(pw::SceneSystem& scenes) {
  scenes.Register(Core::SceneCrowd, "Crowd", [](pw::Scene&) { BuildFlatCrowd(); });
  scenes.Register(Core::SceneCrowdDruhy, "CrowdDruhy", [](pw::Scene&) { BuildBillboardCrowd(); });
}
