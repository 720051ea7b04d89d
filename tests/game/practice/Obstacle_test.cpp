// The stations of a race course.
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/practice/Coin.h"
#include "game/practice/Gate.h"
#include "game/practice/ObstacleAroundCones.h"
#include "game/practice/ObstacleCoins.h"
#include "game/practice/ObstacleCoins2.h"
#include "game/practice/ObstacleDummies.h"
#include "game/practice/ObstacleMinigoal.h"
#include "game/practice/ObstacleRotator.h"
#include "game/practice/PracticeFixtures.h"
#include "game/practice/Target.h"

namespace {

using pw::Vector3;

// Builds each station by hand in an empty scene and drives it through Setup, UpdateObstacle,
// UpdateAll and ResetAll, with no real mini-game in between. The helpers only wire fields; nothing
// counts as set up until a test calls Setup, so lists and the type are filled in before that call.
struct StationTest : pktest::PracticeTest {
  // The base fixture is built before this member, so the test engine and the game object already
  // exist when the racer is created.
  pw::GameObject* racer = pw::GameObject::Create("Racer");

  // A coin zone: the zone with a bobbing coin below it.
  PratciseCheckpoint* CoinZone(pw::GameObject* station, int i) {
    PratciseCheckpoint* z = Zone("Coin" + std::to_string(i), {0, 0, 0});
    z->transform().SetParent(&station->transform(), false);
    z->checkpointType = CheckpointType::Coin;
    auto* coinGo = pw::GameObject::Create("CoinSpin", &z->transform());
    auto* coin = coinGo->AddComponent<Coin>();
    coin->coinTr = pw::GameObject::Create("Body", &coinGo->transform());
    coin->shadowTr = pw::GameObject::Create("Shadow", &coinGo->transform());
    return z;
  }
  // The tag is the zone's IntData before Setup runs. Setup may overwrite it: the first test passes
  // in 5 and finds -1 afterwards, while -2 and -3 stay.
  PratciseCheckpoint* BadZone(pw::GameObject* station, const std::string& name, CheckpointType kind, int tag) {
    PratciseCheckpoint* z = Zone(name, {0, 0, 0});
    z->transform().SetParent(&station->transform(), false);
    z->checkpointType = kind;
    z->SetIntData(tag);
    return z;
  }
  Gate* MakeGate(pw::GameObject* station) {
    auto* go = pw::GameObject::Create("Gate", &station->transform());
    go->transform().SetLocalPosition({5, 1, 0});
    auto* box = go->AddComponent<pw::BoxCollider>();
    // Without gravity the gate does not drop by itself while frames run.
    go->AddComponent<pw::Rigidbody>()->SetUseGravity(false);
    auto* g = go->AddComponent<Gate>();
    g->boxCollider = box;
    return g;
  }
  // Wires a coin station but does not set it up. S must have the fields filled here. The gate's
  // zone is pushed first, so tests can read it as badCheckpoints[0]; zones that a test adds itself
  // must go after it.
  template <class S>
  S* Station(const char* name, int coins, int blockades) {
    auto* go = pw::GameObject::Create(name);
    auto* s = go->template AddComponent<S>();
    for (int i = 0; i < coins; ++i) s->goodCheckpoints.push_back(CoinZone(go, i));
    s->badCheckpoints.push_back(BadZone(go, "GateZone", CheckpointType::Gate, -1));
    s->gate = MakeGate(go);
    s->mat = pw::Material::Create(pw::ShaderKind::Lit);
    for (int i = 0; i < blockades; ++i) {
      auto* b = pw::GameObject::Create("Blockade" + std::to_string(i), &go->transform());
      // No material is given, so one found on the renderer after Setup was put there by the
      // station.
      b->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(), nullptr);
      s->blockades.push_back(b);
    }
    s->text = pw::GameObject::Create("Counter", &go->transform())->template AddComponent<pw::TextMesh>();
    s->text2 = pw::GameObject::Create("Counter2", &go->transform())->template AddComponent<pw::TextMesh>();
    return s;
  }
  // Reads each blockade's own active flag in list order, so {true, true, true, false} means that
  // the last one in the list is gone.
  std::vector<bool> BlockadesShown(const CoinStation* s) {
    std::vector<bool> out;
    for (auto& b : s->blockades) out.push_back(b->activeSelf());
    return out;
  }
  // What a coin mini-game does when a coin's zone is entered.
  void Collect(Obstacle* s, PratciseCheckpoint* zone) {
    // The zone goes off before the station is told. Stations with a single zone bring it back for
    // the next coin, so a test calls this repeatedly with the same pointer.
    zone->gameObject()->SetActive(false);
    s->UpdateObstacle();
  }
};

// The tag decides what a reset may touch: -2 and -3 survive both Setup and ResetAll, while an
// ordinary cone goes back to -1 whether it held 5 or 0. Good zones follow the challenge type given
// to Setup.
TEST_F(StationTest, ResetPaintsTagsAndShowsGoodZonesByChallengeAndType) {
  auto* go = pw::GameObject::Create("Lane");
  auto* s = go->AddComponent<Obstacle>();
  s->type = ObstacleType::Slalom;
  PratciseCheckpoint* good = Zone("Good", {0, 0, 0});
  s->goodCheckpoints.push_back(good);
  PratciseCheckpoint* special = BadZone(go, "Special", CheckpointType::Cone, -2);
  PratciseCheckpoint* side = BadZone(go, "Side", CheckpointType::Cone, -3);
  PratciseCheckpoint* cone = BadZone(go, "Cone", CheckpointType::Cone, 5);
  s->badCheckpoints = {special, side, cone};
  s->Setup(game, LevelChallengeType::Attempts, racer);
  EXPECT_FALSE(good->gameObject()->activeSelf());  // an attempts challenge hides them
  EXPECT_EQ(special->IntData(), -2);
  EXPECT_EQ(side->IntData(), -3);
  EXPECT_EQ(cone->IntData(), -1);
  EXPECT_EQ(cone->Fill()->color, PratciseCheckpoint::Red);
  EXPECT_EQ(cone->Parent(), game);
  EXPECT_EQ(cone->ParentObstacle(), s);
  cone->SetIntData(0);  // hit
  s->ResetAll();
  EXPECT_EQ(cone->IntData(), -1);
  EXPECT_EQ(special->IntData(), -2);
  EXPECT_FALSE(good->gameObject()->activeSelf());

  // A second Setup on the same station replaces the first challenge type, so zones hidden for
  // Attempts must come back for Time.
  s->Setup(game, LevelChallengeType::Time, racer);
  EXPECT_TRUE(good->gameObject()->activeSelf());
  EXPECT_EQ(good->IntData(), 1);
  EXPECT_EQ(good->Fill()->color.r, 1.0f);
}

TEST_F(StationTest, DummyZonesWearTheArmedLookAndTheHitLook) {
  auto* go = pw::GameObject::Create("Lane");
  auto* s = go->AddComponent<Obstacle>();
  auto* dummy = pw::GameObject::Create("Dummy");
  // The renderer starts without a mesh and sits on the zone's parent, not on the zone. The armed
  // look can therefore only come from Setup reaching up from the zone to the dummy.
  auto* look = dummy->AddComponent<pw::MeshRenderer>(nullptr, nullptr);
  PratciseCheckpoint* zone = BadZone(go, "DummyZone", CheckpointType::Panak, -1);
  zone->transform().SetParent(&dummy->transform());
  s->badCheckpoints = {zone};
  // Two different shapes, so comparing the mesh tells which look is worn.
  s->yellowPanakMesh = pw::Mesh::Capsule();
  s->redPanakMesh = pw::Mesh::Box();
  s->Setup(game, LevelChallengeType::Score, racer);
  EXPECT_EQ(look->mesh, s->yellowPanakMesh);
  // The hit is reported with the zone's transform, though it is the dummy above it that changes
  // its mesh.
  s->PanakHit(&zone->transform());
  EXPECT_EQ(look->mesh, s->redPanakMesh);
  s->ResetAll();
  EXPECT_EQ(look->mesh, s->yellowPanakMesh);
}

// Four coins against four blockades, so each coin collected takes away one blockade, starting with
// the highest index. The gate holds until the fourth coin, and one ResetAll must undo all of it.
TEST_F(StationTest, ScatteredCoinsCountDropBlockadesFromTheEndAndLowerTheGateOnce) {
  // Switched on before Setup, so that the finish lines counted further down are kept to be read.
  te->trace().KeepInMemory(true);
  auto* s = Station<ObstacleCoins>("Coins", 4, 4);
  s->type = ObstacleType::Coins;
  s->Setup(game, LevelChallengeType::Time, racer);
  EXPECT_EQ(s->text->text(), "0/4");
  EXPECT_EQ(BlockadesShown(s), (std::vector<bool>{true, true, true, true}));
  // Each blockade has its own shade of red, made once.
  auto* m0 = s->blockades[0]->GetComponent<pw::MeshRenderer>()->sharedMaterial.get();
  auto* m3 = s->blockades[3]->GetComponent<pw::MeshRenderer>()->sharedMaterial.get();
  // An assertion rather than an expectation, since both pointers are dereferenced right after it.
  ASSERT_TRUE(m0 && m3 && m0 != m3);
  EXPECT_NEAR(m0->color().r, 0.6f, 1e-5f);
  // The factor 0.75 is index 3 over 4 blockades, which gives a red of 0.825. Index 0 gets no
  // addition and stays at 0.6.
  EXPECT_NEAR(m3->color().r, 0.6f + 0.3f * 0.75f, 1e-5f);
  // Coins in the 10 x 15 area, 5 m apart, released.
  for (size_t i = 0; i < s->goodCheckpoints.size(); ++i) {
    // The area is measured in the station's local space: x from -10 to 0 and z from -7.5 to 7.5.
    Vector3 p = s->goodCheckpoints[i]->transform().localPosition();
    EXPECT_TRUE(p.x >= -10 && p.x <= 0 && p.z >= -7.5f && p.z <= 7.5f);
    // Compares each coin only with those before it, so four coins make six pairs and no coin is
    // measured against itself.
    for (size_t j = 0; j < i; ++j) {
      Vector3 q = s->goodCheckpoints[j]->transform().localPosition();
      EXPECT_GE(std::hypot(p.x - q.x, p.z - q.z), 5.0f);
    }
    EXPECT_FALSE(s->goodCheckpoints[i]->GetComponentInChildren<Coin>()->BlockCoin());
  }

  Collect(s, s->goodCheckpoints[0].Get());
  EXPECT_EQ(s->text->text(), "1/4");
  EXPECT_EQ(s->text2->text(), "1/4");
  EXPECT_EQ(BlockadesShown(s), (std::vector<bool>{true, true, true, false}));
  Collect(s, s->goodCheckpoints[1].Get());
  EXPECT_EQ(BlockadesShown(s), (std::vector<bool>{true, true, false, false}));
  Collect(s, s->goodCheckpoints[2].Get());
  // Three of four coins are in, so the gate must still stand.
  EXPECT_TRUE(s->GateActive());
  Collect(s, s->goodCheckpoints[3].Get());
  EXPECT_FALSE(s->GateActive());
  // Opening the gate also moves its zone's tag from -1 to 0; the reset below must bring back -1.
  EXPECT_EQ(s->badCheckpoints[0]->IntData(), 0);
  EXPECT_TRUE(s->GetGate()->Sinking());
  EXPECT_EQ(s->text->color(), pw::Color(0, 1, 0, 1));
  // The last coin has already finished the station. Finishing it again must not write a second
  // station_finished line, which the count below would show as 2.
  s->ObstacleState(false);  // only once
  int finished = 0;
  for (auto& l : te->trace().lines()) finished += l["event"] == "station_finished";
  EXPECT_EQ(finished, 1);

  // The next attempt: everything back, the same materials.
  s->ResetAll();
  EXPECT_TRUE(s->GateActive());
  EXPECT_EQ(s->text->text(), "0/4");
  EXPECT_EQ(s->text->color(), pw::Color::White());
  EXPECT_EQ(BlockadesShown(s), (std::vector<bool>{true, true, true, true}));
  // Comparing the pointer, not the colour, shows that ResetAll reuses the material instead of
  // making an equal one.
  EXPECT_EQ(s->blockades[0]->GetComponent<pw::MeshRenderer>()->sharedMaterial.get(), m0);
  EXPECT_EQ(s->badCheckpoints[0]->IntData(), -1);
  EXPECT_TRUE(s->goodCheckpoints[0]->gameObject()->activeSelf());
  EXPECT_FALSE(s->GetGate()->Sinking());

  // Gone with the station, so are its materials.
  std::weak_ptr<pw::Material> kept = s->blockades[0]->GetComponent<pw::MeshRenderer>()->sharedMaterial;
  // Destroyed at once because the next line already looks at the result. The weak pointer does not
  // keep the material alive; a shared one would, and the check could not pass.
  pw::DestroyImmediate(s->gameObject());
  EXPECT_TRUE(kept.expired());
}

// Guards against a scatter that keeps drawing for a free place. Only the bounds and distinct
// places are checked here, not the 5 m spacing.
TEST_F(StationTest, TenCoinsThatCannotAllFitFiveMetresApartStillGetPlaced) {
  auto* s = Station<ObstacleCoins>("Crowded", 10, 0);
  s->type = ObstacleType::Coins;
  s->Setup(game, LevelChallengeType::Time, racer);  // returns: the scatter gives up after bounded draws
  // Holds exact x and z pairs, so two coins on the same point would leave fewer than ten entries.
  std::set<std::pair<float, float>> spots;
  for (auto& z : s->goodCheckpoints) {
    Vector3 p = z->transform().localPosition();
    EXPECT_TRUE(p.x >= -10 && p.x <= 0 && p.z >= -7.5f && p.z <= 7.5f);
    spots.insert({p.x, p.z});
  }
  EXPECT_EQ(spots.size(), 10u);
  EXPECT_EQ(s->text->text(), "0/10");
}

// One coin zone is moved from spot to spot while the ghost stands on the spot after it. The order
// is random, so the test reads it from SpawnedCoins and checks that it is a permutation, not which
// one.
TEST_F(StationTest, CoinsInRandomOrderVisitEverySpotOnceWithTheGhostShowingTheNext) {
  auto* s = Station<ObstacleCoins2>("Coins2", 1, 3);
  s->type = ObstacleType::Coins;
  for (int i = 0; i < 3; ++i) {
    auto* spot = pw::GameObject::Create("Spot" + std::to_string(i));
    // The spots lie at x = 0, -3 and -6, so a position gives away its index: -3 times the index.
    spot->transform().SetPosition({-3.0f * i, 0, 4});
    s->positions.push_back(spot);
  }
  auto* ghostGo = pw::GameObject::Create("Ghost");
  auto* ghost = ghostGo->AddComponent<Coin>();
  ghost->coinTr = pw::GameObject::Create("GhostBody", &ghostGo->transform());
  s->ghostCoin = ghost;
  s->ghostCoinMesh = ghost->coinTr->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(), nullptr);
  s->ghostCoinShadow = pw::GameObject::Create("GhostShadow")->AddComponent<pw::SpriteRenderer>();
  s->ghostMat = pw::Material::Create(pw::ShaderKind::Transparent);
  // Far from each spot, where the preview is invisible: PreviewAlpha already gives 0 at 30.
  racer->transform().SetPosition({50, 0, 0});
  // The first run starts with Setup, the next two with ResetAll. Both must empty the list of
  // visited spots and deal a full new order.
  for (int run = 0; run < 3; ++run) {
    if (run == 0)
      s->Setup(game, LevelChallengeType::Time, racer);
    else
      s->ResetAll();
    PratciseCheckpoint* zone = s->goodCheckpoints[0].Get();
    std::vector<int> order;
    for (int k = 0; k < 3; ++k) {
      // The current coin is already in the list before it is collected, so the size is k + 1 and
      // the last entry is the spot in use.
      ASSERT_EQ(s->SpawnedCoins().size(), size_t(k + 1));
      const int at = s->SpawnedCoins().back();
      order.push_back(at);
      EXPECT_EQ(zone->transform().position().x, -3.0f * at);
      EXPECT_EQ(zone->IntData(), 1);
      // The third coin has no successor, so the ghost must be off. NextCoinIndex is read only
      // while there is a next coin.
      if (k < 2) {
        ASSERT_TRUE(ghostGo->activeSelf());
        EXPECT_EQ(ghostGo->transform().position().x, -3.0f * s->NextCoinIndex());
      } else {
        EXPECT_FALSE(ghostGo->activeSelf());
      }
      // The total is the number of spots, 3, not the number of coin zones, which is 1.
      EXPECT_EQ(s->text->text(), std::to_string(k) + "/3");
      Collect(s, zone);
    }
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 3u);
    EXPECT_EQ(s->text->text(), "3/3");
    EXPECT_FALSE(s->GateActive());
  }
  // The ghost's material is made once; it shows as the racer comes near the coin.
  auto* ghostMat = s->ghostCoinMesh->sharedMaterial.get();
  // The renderer must wear a material other than the one assigned to ghostMat, so fading the ghost
  // leaves that one alone.
  ASSERT_NE(ghostMat, s->ghostMat.get());
  s->ResetAll();
  EXPECT_EQ(s->ghostCoinMesh->sharedMaterial.get(), ghostMat);
  Vector3 coin = s->goodCheckpoints[0]->transform().position();
  // Places the racer 4.5 m to the side and 3 m up. The straight distance would be about 5.4 and
  // give roughly 0.32; the expected 0.5 belongs to 4.5, so height must not count.
  racer->transform().SetPosition(coin + Vector3(4.5f, 3, 0));
  s->UpdateAll();
  EXPECT_NEAR(s->PreviewShown(), 0.5f, 1e-5f);
  EXPECT_NEAR(ghostMat->color().a, 0.5f, 1e-5f);
  EXPECT_EQ(ghostMat->color().g, 1.0f);
  // The expected values fit 1 - (d - 2) / 5, held between 0 and 1: at 6 m this is 1 - 4/5 = 0.2,
  // at 2 m or nearer it is 1, and from 7 m on it is 0.
  for (auto [d, a] : {std::pair{1.0f, 1.0f}, {2.0f, 1.0f}, {6.0f, 0.2f}, {7.0f, 0.0f}, {30.0f, 0.0f}})
    EXPECT_NEAR(PreviewCoinStation::PreviewAlpha(d), a, 1e-5f) << d;
}

// Here the single coin zone visits the spots in the order of the list, so positions are compared
// exactly and no order has to be read back.
TEST_F(StationTest, CoinsAroundConesFollowTheirPatternAndClearTheConesAtTheEnd) {
  auto* s = Station<ObstacleAroundCones>("Cones", 1, 2);
  s->type = ObstacleType::Coins;
  for (int i = 0; i < 3; ++i) {
    auto* spot = pw::GameObject::Create("Spot" + std::to_string(i));
    spot->transform().SetPosition({2.0f * i, 0, -1});
    s->pattern.push_back(spot);
  }
  PratciseCheckpoint* cone = BadZone(s->gameObject(), "Cone", CheckpointType::Cone, -1);
  // Added after the gate's zone. Both are bad zones, and finishing the station has to tell them
  // apart by more than the list they are in.
  s->badCheckpoints.push_back(cone);
  s->Setup(game, LevelChallengeType::Score, racer);
  PratciseCheckpoint* zone = s->goodCheckpoints[0].Get();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(zone->transform().position(), Vector3(2.0f * k, 0, -1));
    Collect(s, zone);
  }
  EXPECT_FALSE(cone->gameObject()->activeSelf());
  EXPECT_TRUE(s->badCheckpoints[0]->gameObject()->activeSelf());  // the gate's zone stays
  EXPECT_TRUE(s->GetGate()->Sinking());
  // Counts coins collected, not zones: one zone was entered three times.
  EXPECT_EQ(s->CollectedCoins(), 3);
}

// The station moves the targets itself in UpdateAll. Target i and bad zone i belong to the same
// dummy, and the zone's tag decides whether that dummy still patrols.
TEST_F(StationTest, PatrollingDummiesTurnAtThirteenAndStopWhenHit) {
  auto* go = pw::GameObject::Create("Dummies");
  auto* s = go->AddComponent<ObstacleDummies>();
  s->type = ObstacleType::Dummies;
  for (int i = 0; i < 3; ++i) {
    auto* d = pw::GameObject::Create("Dummy" + std::to_string(i), &go->transform());
    d->transform().SetLocalPosition({4.0f * i, 0, 0});
    auto* t = d->AddComponent<Target>();
    t->maxHeight = 0;  // moved by the station, never judged
    PratciseCheckpoint* z = Zone("DummyZone" + std::to_string(i), {0, 0, 0});
    z->checkpointType = CheckpointType::Panak;
    z->transform().SetParent(&d->transform(), false);
    s->targets.push_back(t);
    s->badCheckpoints.push_back(z);
  }
  s->Setup(game, LevelChallengeType::Time, racer);
  ASSERT_EQ(s->Speeds(), (std::vector<float>{12, 15, 18}));
  // Only neighbours are compared, so the starting side may vary as long as it alternates along the
  // row.
  EXPECT_NE(s->Directions()[0], s->Directions()[1]);
  EXPECT_NE(s->Directions()[1], s->Directions()[2]);
  for (auto& t : s->targets) {
    Vector3 p = t->transform().localPosition();
    EXPECT_EQ(p.y, 2.85f);
    // The start is anywhere within 8 of the middle, well inside the turning points at 13.
    EXPECT_TRUE(p.z >= -8 && p.z <= 8);
    EXPECT_NEAR(t->transform().localEulerAngles().y, 90.0f, 1e-3f);
  }
  // Starts beyond the reachable range, so the first frame's position replaces both limits.
  float lo[3] = {99, 99, 99}, hi[3] = {-99, -99, -99};
  int turns[3] = {0, 0, 0};
  std::vector<bool> dir = s->Directions();
  // 240 frames are 4 seconds at 60 a second. Taking speed as metres a second, the slowest dummy
  // covers 48 m. Its worst start, 8 m on one side while heading for the other, needs 21 + 26 = 47
  // m to touch both ends, so a shorter loop could miss one.
  for (int f = 0; f < 240; ++f) {
    te.Frames(1);
    s->UpdateAll();
    for (int i = 0; i < 3; ++i) {
      float z = s->targets[i]->transform().localPosition().z;
      lo[i] = std::min(lo[i], z);
      hi[i] = std::max(hi[i], z);
      if (s->Directions()[i] != dir[i]) ++turns[i];
    }
    // Refreshed after each frame, so a turn is counted once and not again in every later frame.
    dir = s->Directions();
  }
  for (int i = 0; i < 3; ++i) {
    // Exact equality holds only if the position is stopped at the limit; a step that ran past it
    // would leave a value beyond 13.
    EXPECT_EQ(lo[i], -13.0f) << i;
    EXPECT_EQ(hi[i], 13.0f) << i;
    EXPECT_GE(turns[i], 2) << i;
  }
  // Tag 0 marks the middle dummy as hit. The first one is the control: it must keep moving in the
  // same frame.
  s->badCheckpoints[1]->SetIntData(0);
  float z1 = s->targets[1]->transform().localPosition().z;
  float z0 = s->targets[0]->transform().localPosition().z;
  te.Frames(1);
  s->UpdateAll();
  EXPECT_EQ(s->targets[1]->transform().localPosition().z, z1);
  EXPECT_NE(s->targets[0]->transform().localPosition().z, z0);
  s->ResetAll();
  EXPECT_EQ(s->badCheckpoints[1]->IntData(), -1);
}

TEST_F(StationTest, RotatorStartsAtItsYawAndTurnsFortyDegreesASecond) {
  auto* go = pw::GameObject::Create("Rotator");
  auto* s = go->AddComponent<ObstacleRotator>();
  s->collidersParent = pw::GameObject::Create("Bars", &go->transform());
  s->baseRotation = 30;
  s->Setup(game, LevelChallengeType::Time, racer);
  EXPECT_NEAR(s->collidersParent->transform().eulerAngles().y, 30.0f, 1e-3f);
  // Thirty frames are half a second, so 40 degrees a second adds 20 to the starting 30 and gives
  // 50.
  for (int f = 0; f < 30; ++f) {
    te.Frames(1);
    s->UpdateAll();
  }
  EXPECT_NEAR(s->collidersParent->transform().eulerAngles().y, 50.0f, 0.05f);
  s->ResetAll();
  EXPECT_NEAR(s->collidersParent->transform().eulerAngles().y, 30.0f, 1e-3f);
  // Zero does not mean a yaw of 0 here; it asks for a random one.
  s->baseRotation = 0;  // a fresh random start each attempt
  s->ResetAll();
  float y = s->collidersParent->transform().eulerAngles().y;
  // Angles read back between 0 and 360, so a start between -90 and 90 shows up as at most 90 or at
  // least 270.
  EXPECT_TRUE(y <= 90.0f || y >= 270.0f) << y;
}

TEST_F(StationTest, MinigoalFinishesOnceAndHidesItsGoalMouth) {
  auto* go = pw::GameObject::Create("Minigoal");
  auto* s = go->AddComponent<ObstacleMinigoal>();
  s->type = ObstacleType::Minigoal;
  PratciseCheckpoint* mouth = BadZone(go, "Mouth", CheckpointType::Minigoal, 1);
  s->goodCheckpoints.push_back(mouth);
  s->badCheckpoints.push_back(BadZone(go, "GateZone", CheckpointType::Gate, -1));
  s->gate = MakeGate(go);
  s->Setup(game, LevelChallengeType::Attempts, racer);
  EXPECT_TRUE(mouth->gameObject()->activeSelf());  // a mini-goal always shows its mouth
  // A single report finishes this station; there is no count to reach.
  s->UpdateObstacle();
  EXPECT_FALSE(mouth->gameObject()->activeSelf());
  EXPECT_FALSE(s->GateActive());
  EXPECT_TRUE(s->GetGate()->Sinking());
  s->ResetAll();
  EXPECT_TRUE(s->GateActive());
}

}  // namespace
