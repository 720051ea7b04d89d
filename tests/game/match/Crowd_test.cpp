#include "game/match/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/Core.h"
#include "game/match/Crowd2.h"
#include "game/match/Game.h"
#include "game/match/GameBase.h"
#include "game/match/MatchContracts.h"
#include "game/match/Particles.h"
#include "game/match/Stadium.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/StadiumBuilder.h"
#include "support/TestEngine.h"

namespace {
// A match controller that records what the crowd asks of it.
class CrowdHost : public GameBase, public IMatchController {
 public:
  std::vector<std::string> calls;
  bool sounds = true;
  void AssignCrowd(BaseCrowd*) override { calls.push_back("assign"); }
  void SetupCrowd() override { calls.push_back("setup"); }
  bool Sounds() const override { return sounds; }
  GameState State() const override { return GameState::MatchPreview; }
  bool IsPlaying() const override { return false; }
  bool BallIsLocked() const override { return false; }
  bool IsPenaltyShootout() const override { return false; }
  bool GameShouldFinish() const override { return false; }
  TeamBase* OtherTeam(TeamBase*) const override { return nullptr; }
  TeamBase* TeamDefending(FieldSide) const override { return nullptr; }
  void Goal(TeamBase*, bool) override {}
  void BehindGoal(::BehindGoal*, BallOwner*) override {}
  void Aut() override {}
  void BallStopped() override {}
  void SetupStadion(Stadium*) override {}
};

Particles* Effect(CrowdParticleType type, bool left) {
  auto* go = pw::GameObject::Create("Fx");
  auto* ps = go->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.2f;
  ps->startLifetime = pw::MinMax(0.1f);
  auto* p = go->AddComponent<Particles>();
  p->type = type;
  p->leftSide = left;
  return p;
}
// Loads stadium scene `index` with its own crowd scene: the centres of its blocks of spectators.
std::vector<pw::Vector3> StadiumBlocks(pwtest::TestEngine& engine, int index) {
  pw::SceneManager::LoadScene(index);
  engine.Frames(2);
  std::vector<pw::Vector3> blocks;
  Stadium* s = Stadium::Instance();
  if (!s) return blocks;
  pw::SceneManager::LoadScene(s->CrowdSceneId(), pw::LoadSceneMode::Additive);
  engine.Frames(2);
  for (auto* box : pw::GameObject::FindObjectsOfType<pw::BoxCollider>())
    if (box->gameObject()->name() == "Block") blocks.push_back(box->transform().position());
  return blocks;
}
}  // namespace

TEST(CrowdTest, RegistersWithTheMatchAndFollowsTheSoundSetting) {
  pwtest::TestEngine engine;
  auto* hostGo = pw::GameObject::Create("Game");
  auto* host = hostGo->AddComponent<CrowdHost>();
  IMatchController::Register(host, hostGo);
  host->sounds = false;
  auto* go = pw::GameObject::Create("Crowd");
  auto* src = go->AddComponent<pw::AudioSource>();
  src->clip = pw::AudioClip::Load("Sounds/CrowdLoop");
  auto* crowd = go->AddComponent<BaseCrowd>();
  engine.Frames(1);
  EXPECT_EQ(host->calls, std::vector<std::string>({"assign", "setup"}));
  EXPECT_FALSE(crowd->SoundsOn());
  IMatchController::SoundSettingToggled().Invoke(true);
  EXPECT_TRUE(crowd->SoundsOn());
  EXPECT_TRUE(src->isPlaying());
  crowd->ToggleSounds(true);  // already on: nothing
  EXPECT_TRUE(src->isPlaying());
  crowd->PauseSounds(true);
  EXPECT_TRUE(crowd->SoundPaused());
  crowd->PauseSounds(false);
  EXPECT_FALSE(crowd->SoundPaused());
  go->SetActive(false);
  IMatchController::SoundSettingToggled().Invoke(false);  // unsubscribed while disabled
  EXPECT_TRUE(crowd->SoundsOn());
  IMatchController::Unregister(host);
}

TEST(CrowdTest, ParticlesTakeTheirSideColourAndStopOnce) {
  pwtest::TestEngine engine;
  auto* crowd = pw::GameObject::Create("Crowd")->AddComponent<BaseCrowd>();
  Particles* smokeLeft = Effect(CrowdParticleType::Smoke, true);
  Particles* confettiRight = Effect(CrowdParticleType::Konfety, false);
  Particles* flash = Effect(CrowdParticleType::Flash, true);
  crowd->smokeParticles = {pw::Ref<Particles>(smokeLeft), pw::Ref<Particles>()};  // an empty entry is skipped
  crowd->konfetyParticles = {pw::Ref<Particles>(confettiRight)};
  crowd->flashParticles = {pw::Ref<Particles>(flash)};
  const pw::Color home(1, 0, 0, 0.3f), away(0, 0, 1, 0.3f);
  crowd->SetupParticles(home, away);
  const auto& g = smokeLeft->System()->colorOverLifetime;
  ASSERT_EQ(g.colorKeys.size(), 2u);
  EXPECT_EQ(g.colorKeys[0].color, pw::Color(1, 0, 0, 1));
  EXPECT_EQ(g.colorKeys[1].color, pw::Color(0.5f, 0.5f, 0.5f, 1));
  ASSERT_EQ(g.alphaKeys.size(), 3u);
  EXPECT_FLOAT_EQ(g.alphaKeys[1].alpha, 0.8f);
  EXPECT_EQ(confettiRight->System()->startColor, pw::Color(0, 0, 1, 1));

  crowd->PlayParticles(true, true, true);
  EXPECT_TRUE(crowd->ParticlesPlaying());
  const float delay = confettiRight->System()->startDelay.min;
  EXPECT_GE(delay, 0.5f);
  EXPECT_LE(delay, 3.0f);
  crowd->StopParticles(false, false, false);
  EXPECT_TRUE(crowd->ParticlesPlaying()) << "asking for no kind stops nothing";
  EXPECT_FALSE(smokeLeft->IsStopped());

  engine.Frames(60);  // the short smoke system ran out and started again by itself
  EXPECT_TRUE(smokeLeft->System()->isPlaying());
  crowd->StopParticles(true, true, true);
  EXPECT_FALSE(crowd->ParticlesPlaying());
  EXPECT_TRUE(smokeLeft->IsStopped());
  EXPECT_EQ(smokeLeft->System()->particleCount(), 0) << "smoke is cleared at once";
  engine.Frames(60);
  EXPECT_FALSE(smokeLeft->System()->isPlaying()) << "a stopped effect does not come back";
}

TEST(CrowdTest, FlatCrowdFlipsAFrameEveryTenthOfASecondDroppingTheRemainder) {
  pwtest::TestEngine engine;
  auto* crowd = pw::GameObject::Create("Crowd")->AddComponent<Crowd>();
  crowd->crowdMaterial = pw::Material::Create();
  for (int i = 0; i < 4; ++i) crowd->crowdAnimation.push_back(pw::Texture2D::Create(1, 1));
  pw::Time::State().deltaTime = 0.03125f;
  std::vector<int> changedAt;
  for (int frame = 1; frame <= 16; ++frame) {
    const int before = crowd->CurrentFrame();
    crowd->Update();
    if (crowd->CurrentFrame() != before) changedAt.push_back(frame);
  }
  EXPECT_EQ(changedAt, std::vector<int>({4, 8, 12, 16}));
  EXPECT_EQ(crowd->CurrentFrame(), 0) << "four frames wrap around";
  EXPECT_EQ(crowd->crowdMaterial->mainTexture(), crowd->crowdAnimation[0]);
  crowd->Update();
  crowd->Update();
  crowd->Update();
  crowd->Update();
  ASSERT_EQ(crowd->CurrentFrame(), 1);
  crowd->gameObject()->SetActive(false);
  EXPECT_EQ(crowd->crowdMaterial->mainTexture(), crowd->crowdAnimation[0]) << "disabled: frame 0 back";
}

TEST(CrowdTest, BillboardCrowdPutsOneSpectatorOnEachMarkerBox) {
  pwtest::TestEngine engine;
  auto* container = pw::GameObject::Create("Markers");
  for (int i = 0; i < 4; ++i) {
    auto* m = pw::GameObject::Create("M", &container->transform());
    m->transform().SetPosition({10.0f * i, 5, 40});
    if (i == 2) continue;  // no box: no spectator
    auto* box = m->AddComponent<pw::BoxCollider>();
    box->SetCenter({0, 1, 0});
  }
  auto* go = pw::GameObject::Create("Crowd2");
  auto* ps = go->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  go->AddComponent<Crowd2>()->crowdMeshContainer = pw::Ref<pw::GameObject>(container);
  engine.Frames(2);
  ASSERT_EQ(ps->particleCount(), 3);
  EXPECT_EQ(ps->maxParticles, 4);
  EXPECT_EQ(ps->particles()[2].position, pw::Vector3(30, 6, 40));
  EXPECT_FLOAT_EQ(ps->particles()[0].size, 10.0f);
  engine.Frames(120);
  EXPECT_EQ(ps->particleCount(), 3) << "they stay for the whole match";
}

// A billboard turns to the camera and leans back with it, about as steeply as the steps rise: a
// block whose centre lies under the concrete vanishes from the broadcast view. So each block sits
// on one tier, just in front of its steps, and the rows follow the slope closely enough that every
// row's upper half reaches the next row (and the top row the tier's top edge).
TEST(CrowdTest, BillboardStadiumBlocksSitOnTheStepsAndCoverEveryTier) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  pw::SceneManager::LoadScene(Core::SceneCrowdDruhy);
  engine.Frames(2);
  pw::GameObject* container = pw::GameObject::Find("CrowdMeshes");
  ASSERT_TRUE(container);
  std::vector<pw::MeshRenderer*> tiers;
  for (auto* r : pw::GameObject::FindObjectsOfType<pw::MeshRenderer>())
    if (r->gameObject()->name() == "Tier") tiers.push_back(r);
  ASSERT_EQ(tiers.size(), 4u);
  const float half = Crowd2::SpectatorSize * 0.5f;
  std::vector<std::vector<float>> rows(tiers.size());  // each tier's block heights up its slope
  const auto& markers = container->transform().children();
  for (pw::Transform* m : markers) {
    auto* box = m->gameObject()->GetComponent<pw::BoxCollider>();
    ASSERT_TRUE(box);
    const pw::Vector3 centre = m->TransformPoint(box->center());
    int own = -1;  // the tier it stands on: the nearest one under it
    float ownHeight = 1.0f;
    for (size_t t = 0; t < tiers.size(); ++t) {
      const pw::Vector3 q = tiers[t]->transform().InverseTransformPoint(centre);
      const pw::Vector3 ext = tiers[t]->mesh->bounds().extents();
      if (std::fabs(q.x) > ext.x || std::fabs(q.z) > ext.z || std::fabs(q.y) > 3.0f) continue;  // another stand
      EXPECT_GT(q.y, 0.0f) << "block under the concrete at " << centre.x << "," << centre.y << "," << centre.z;
      if (q.y > 0.0f && q.y < ownHeight) own = static_cast<int>(t), ownHeight = q.y;
    }
    ASSERT_GE(own, 0) << "block off every tier's steps at " << centre.x << "," << centre.y << "," << centre.z;
    rows[own].push_back(tiers[own]->transform().InverseTransformPoint(centre).z);
  }
  for (size_t t = 0; t < tiers.size(); ++t) {
    auto& r = rows[t];
    ASSERT_FALSE(r.empty()) << "tier " << t << " has no spectators";
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end(), [](float a, float b) { return std::fabs(a - b) < 1e-3f; }), r.end());
    const float ext = tiers[t]->mesh->bounds().extents().z;
    // Seen from d degrees down, a block's upper half covers half / sin(slope + d) of the slope above
    // its centre: half from any view; from the broadcast camera (25 degrees down) a little more.
    const float slope = std::asin(tiers[t]->transform().forward().y);
    const float broadcastReach = half / std::sin(slope + 25.0f * pw::Mathf::Deg2Rad);
    // The near stand, under the broadcast cameras, fills its lower rows only in the corners (below);
    // the far one leaves its foot to the throw-in cameras.
    const bool longStand = std::fabs(tiers[t]->transform().position().z) > 30.0f;
    if (!longStand) EXPECT_LE(r.front() + ext, 0.3f * half) << "bare concrete at the foot of tier " << t;
    for (size_t i = 1; i < r.size(); ++i) EXPECT_LE(r[i] - r[i - 1], half + 1e-3f) << "bare concrete between rows, tier " << t;
    EXPECT_LE(ext - r.back(), broadcastReach) << "bare concrete at the top of tier " << t;
  }
  auto* ps = container->transform().parent()->gameObject()->GetComponent<pw::ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_EQ(ps->particleCount(), static_cast<int>(markers.size()));
}

// The four stands meet edge to edge in the corners (a gap shows what lies behind, an overlap pokes
// one stand's bare steps through the other's spectators), and every row of spectators runs into
// the corners but for the open seats round the corner cameras; under the broadcast cameras the near
// stand's lower rows stand only beyond the pitch's ends, in front of no play.
TEST(CrowdTest, BillboardStandsMeetInTheCornersAndTheirRowsRunIntoThem) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  pw::SceneManager::LoadScene(Core::SceneCrowdDruhy);
  engine.Frames(2);
  std::vector<pw::MeshRenderer*> tiers;
  for (auto* r : pw::GameObject::FindObjectsOfType<pw::MeshRenderer>())
    if (r->gameObject()->name() == "Tier") tiers.push_back(r);
  ASSERT_EQ(tiers.size(), 4u);
  auto corners = [](const pw::MeshRenderer* t) {
    std::vector<pw::Vector3> out;
    for (const pw::Vector3& v : t->mesh->vertices) out.push_back(t->transform().TransformPoint(v));
    return out;
  };
  for (size_t t = 0; t < tiers.size(); ++t)
    for (const pw::Vector3& c : corners(tiers[t])) {
      int shared = 0;
      for (size_t o = 0; o < tiers.size(); ++o)
        if (o != t)
          for (const pw::Vector3& d : corners(tiers[o])) shared += glm::length(c - d) < 0.01f;
      EXPECT_EQ(shared, 1) << "tier " << t << "'s corner at " << c.x << "," << c.y << "," << c.z
                           << " is no corner of the stand beside it";
    }
  // A tier's half length at a height up its slope, from its foot's and top's edges.
  auto halfAt = [](const pw::MeshRenderer* t, float z) {
    float foot = 0, top = 0, zFoot = 1e9f, zTop = -1e9f;
    for (const pw::Vector3& v : t->mesh->vertices) {
      if (v.z < zFoot) zFoot = v.z, foot = std::fabs(v.x);
      if (v.z > zTop) zTop = v.z, top = std::fabs(v.x);
    }
    return foot + (top - foot) * (z - zFoot) / (zTop - zFoot);
  };
  const float half = Crowd2::SpectatorSize * 0.5f;
  pw::GameObject* container = pw::GameObject::Find("CrowdMeshes");
  ASSERT_TRUE(container);
  for (const pw::MeshRenderer* t : tiers) {
    std::map<int, std::vector<float>> rows;  // the blocks along each row, by height up the slope (cm)
    for (pw::Transform* m : container->transform().children()) {
      const pw::Vector3 q = t->transform().InverseTransformPoint(m->position());
      if (std::fabs(q.y) < 1.0f && std::fabs(q.x) <= halfAt(t, q.z) + 0.01f) rows[static_cast<int>(std::lround(q.z * 100))].push_back(q.x);
    }
    const bool nearStand = t->transform().position().z < -30.0f, farStand = t->transform().position().z > 30.0f;
    // The near stand's corners are all open seats round the corner cameras: its top row alone stays;
    // the far stand's foot is left to the throw-in cameras.
    ASSERT_EQ(rows.size(), nearStand ? 1u : farStand ? 2u : 3u) << "rows on the tier at " << t->transform().position().z;
    // A row may stop short of its end only where a corner camera keeps the seats open.
    auto openCorner = [&](float x, float z) {
      const pw::Vector3 p = t->transform().TransformPoint({x, 0, z});
      for (float end : {-1.0f, 1.0f})
        for (float side : {-1.0f, 1.0f}) {
          const pw::Vector3 cam = CornerCameraSpot(end, side);
          if (std::hypot(p.x - cam.x, p.z - cam.z) < 2.5f * Crowd2::SpectatorSize) return true;
        }
      return false;
    };
    for (auto& [height, xs] : rows) {
      std::sort(xs.begin(), xs.end());
      const float ends = halfAt(t, height / 100.0f);
      SCOPED_TRACE(testing::Message() << "tier at " << t->transform().position().x << "," << t->transform().position().z
                                      << ", row " << height / 100.0f << " m up its slope, " << ends << " m either way");
      const float z = height / 100.0f;
      EXPECT_TRUE(xs.front() - half <= -ends || openCorner(xs.front() - half - 0.5f, z)) << "bare steps at one end";
      EXPECT_TRUE(xs.back() + half >= ends || openCorner(xs.back() + half + 0.5f, z)) << "bare steps at the other end";
      const bool cornersOnly = nearStand && height != rows.rbegin()->first;
      for (size_t i = 1; i < xs.size(); ++i)
        if (!cornersOnly || xs[i - 1] * xs[i] > 0) EXPECT_LE(xs[i] - xs[i - 1], 2 * half) << "bare steps within the row";
      if (cornersOnly)
        for (float x : xs) EXPECT_GE(std::fabs(x) - half, 50.0f) << "a block in front of the play at " << x;
    }
  }
}

// A corner's camera stands among the corner's steps. No spectator may stand near it (a billboard
// that near turns to it and fills its picture) or between it and what it shows: the taker, the
// ball and the box. In every stadium, at all four corners.
TEST(CrowdTest, EveryStadiumKeepsItsCornerCamerasClearOfSpectators) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  const float half = Crowd2::SpectatorSize * 0.5f;
  auto fromSegment = [](const pw::Vector3& p, const pw::Vector3& a, const pw::Vector3& b) {
    const pw::Vector3 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
  };
  size_t spectators = 0;
  for (int index : {Core::SceneStadionKingdom, Core::SceneStadionDruhy}) {
    const std::vector<pw::Vector3> blocks = StadiumBlocks(engine, index);
    Stadium* s = Stadium::Instance();
    ASSERT_TRUE(s) << index;
    spectators += blocks.size();
    for (FieldSide side : {FieldSide::Left, FieldSide::Right})
      for (StadiumCornerSide cs : {StadiumCornerSide::Bottom, StadiumCornerSide::Top}) {
        const StadiumCorner& c = s->Corner(side, cs);
        ASSERT_TRUE(c.CameraPosition() && c.PlayerPosition() && c.BallPosition() && s->BallPenaltyPoint(side));
        const pw::Vector3 cam = c.CameraPosition()->transform().position();
        const pw::Vector3 sights[] = {c.PlayerPosition()->transform().position() + pw::Vector3(0, 1.8f, 0),
                                      c.BallPosition()->transform().position(),
                                      s->BallPenaltyPoint(side)->transform().position()};
        for (const pw::Vector3& b : blocks) {
          SCOPED_TRACE(testing::Message() << "stadium scene " << index << ", camera at " << cam.x << "," << cam.z
                                          << ", spectators at " << b.x << "," << b.y << "," << b.z);
          EXPECT_GE(std::hypot(b.x - cam.x, b.z - cam.z), 1.5f * Crowd2::SpectatorSize);
          for (const pw::Vector3& sight : sights) EXPECT_GE(fromSegment(b, cam, sight), half);
        }
      }
  }
  EXPECT_GT(spectators, 50u) << "the billboard stadium has lost its crowd";
}

// A throw-in is seen from just behind the thrower: no block of spectators stands in front of that
// camera, between it and the pitch, close enough for its billboard to fill the picture.
TEST(CrowdTest, EveryStadiumKeepsItsThrowInCamerasClearOfSpectators) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  for (int index : {Core::SceneStadionKingdom, Core::SceneStadionDruhy}) {
    const std::vector<pw::Vector3> blocks = StadiumBlocks(engine, index);
    Stadium* s = Stadium::Instance();
    ASSERT_TRUE(s && s->Field()) << index;
    for (float side : {-1.0f, 1.0f})
      for (float x = -45.0f; x <= 45.0f; x += 5.0f) {
        const pw::Vector3 spot =
            Game::ThrowInSpot({x, 0, side * 40.0f}, s->Field()->Width(), s->Field()->Height());
        const pw::Vector3 cam = Game::ThrowInCameraSpot(spot);
        for (const pw::Vector3& b : blocks) {
          if (std::fabs(b.z) >= std::fabs(cam.z)) continue;  // behind the camera
          SCOPED_TRACE(testing::Message() << "stadium scene " << index << ", camera at " << cam.x << "," << cam.z
                                          << ", spectators at " << b.x << "," << b.y << "," << b.z);
          EXPECT_GE(std::hypot(b.x - cam.x, b.z - cam.z), 1.5f * Crowd2::SpectatorSize);
        }
      }
  }
}
