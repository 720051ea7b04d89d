/*
 * Builds a test ground for the practice pieces, where a ball is kicked from the keyboard at zones,
 * targets and obstacle stations. PracticeKitGame receives the zone and target events, traces them,
 * answers with colours, bursts and score text, and updates the stations. PracticeKitControls turns
 * keys into kicks, resets and HUD changes. Both work on the ball held by the game object, and they
 * share the success banner. The scene builder has to set the game's ball before it makes the
 * stations, because the coin station takes it during setup.
 */
#include "game/scenes/PracticeKitScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/practice/Bublinka.h"
#include "game/practice/ChallengeBar.h"
#include "game/practice/Coin.h"
#include "game/practice/Gate.h"
#include "game/practice/ObstacleAroundCones.h"
#include "game/practice/ObstacleDummies.h"
#include "game/practice/ObstacleRotator.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseBlock.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseTapToContinue.h"
#include "game/practice/Target.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/StadiumBuilder.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"

using pw::Color;
using pw::GameObject;
using pw::Vector3;

// ---- the recording mini-game ----

bool PracticeKitGame::IsBall(GameObject* body) const {
  // With no ball set, no body counts as the ball, so zones are still traced but don't react.
  Ball* b = ball.Get();
  return b && body == b->gameObject();
}

// The entry is traced for whatever body came in, before the filter, so the trace also shows bodies
// that have no effect. After that the zone's type and its IntData decide the reaction.
void PracticeKitGame::UpdateProgress(PratciseCheckpoint* zone, GameObject* body) {
  pw::Trace::Write("zone_enter", {{"zone", zone->gameObject()->name()}, {"tag", zone->IntData()},
                                  {"kind", CheckpointTypeName(zone->GetCheckpointType())}, {"body", body->name()}});
  if (!IsBall(body)) return;
  Obstacle* station = zone->ParentObstacle();
  switch (zone->GetCheckpointType()) {
    case CheckpointType::Coin:
      // A coin counts when its zone carries 1 and belongs to a station, as the station has to move
      // the pattern on.
      if (zone->IntData() != 1 || !station) return;
      ++_coins;
      // The burst is created without a parent and removed after 1.5 seconds, so hiding the zone
      // below doesn't cut it short.
      if (pw::ParticleSystem* burst = PracticePrefabs::ZoneBurst(nullptr)) {
        burst->transform().SetPosition(zone->transform().position() + Vector3(0, 0.6f, 0));
        burst->Play();
        pw::Destroy(burst->gameObject(), 1.5f);
      }
      // Hidden before the station is updated, so that if UpdateObstacle shows this zone again,
      // that isn't undone here.
      zone->gameObject()->SetActive(false);
      station->UpdateObstacle();
      return;
    case CheckpointType::Panak:
      // In a station, the first touch reports the hit and sets the value to 0, so a second touch
      // fails this test. A zone without a station keeps -1 and flashes red on each touch.
      if (zone->IntData() != -1) return;
      if (station) {
        station->PanakHit(&zone->transform());
        zone->SetIntData(0);
      } else {
        zone->RedColors();
        zone->ColorLerp(Color::White());
      }
      return;
    case CheckpointType::Gate:
      // The gate zone flashes red and fades back to white whatever its value is.
      zone->RedColors();
      zone->ColorLerp(Color::White());
      return;
    default:
      // Cone zones come here too, but the coin station makes them with -1, so they get no colour.
      if (zone->IntData() == 1) zone->GreenColors(true);
      return;
  }
}

// Undoes the green of a plain zone by fading it to white once the ball leaves. The condition
// mirrors the default case of UpdateProgress, narrowed to type None.
void PracticeKitGame::UpdateProgressExit(PratciseCheckpoint* zone, GameObject* body) {
  pw::Trace::Write("zone_exit", {{"zone", zone->gameObject()->name()}, {"tag", zone->IntData()},
                                 {"kind", CheckpointTypeName(zone->GetCheckpointType())}, {"body", body->name()}});
  if (IsBall(body) && zone->GetCheckpointType() == CheckpointType::None && zone->IntData() == 1)
    zone->ColorLerp(Color::White());
}

// The score text appears 1.5 above _lastHit, not above the object, so that field must already hold
// this hit's position when the call comes.
void PracticeKitGame::UpdateObject(GameObject* obj) {
  pw::Trace::Write("target_hit", {{"target", obj->name()}, {"x", _lastHit.x}, {"z", _lastHit.z}});
  PracticePrefabs::ScoreText(_lastHit + Vector3(0, 1.5f, 0), 100, Color(1.0f, 0.85f, 0.1f));
}

void PracticeKitGame::Update() {
  // Stations are added after the game is created, so the flags grow to match here. New entries
  // start as not down, and existing ones keep their state.
  _gateWasDown.resize(stations.size(), false);
  for (size_t i = 0; i < stations.size(); ++i) {
    Obstacle* o = stations[i].Get();
    if (!o) continue;
    o->UpdateAll();
    // A station's gate went down since the last frame: the attempt's banner.
    const bool down = o->GetGate() && o->GetGate()->Sinking();
    // Reacts to the change, not the state: the banner comes up once as the gate starts to sink,
    // and again only after a frame in which it wasn't sinking.
    if (down && !_gateWasDown[i])
      if (PratciseBlock* b = successBanner.Get()) b->CanvasActive(true);
    _gateWasDown[i] = down;
  }
}

// Puts the stations and targets back and clears the coin count. The ball isn't touched; ResetBall
// does that.
void PracticeKitGame::ResetKit() {
  _coins = 0;
  for (auto& s : stations)
    if (Obstacle* o = s.Get()) o->ResetAll();
  // Targets that belong to a station are left to its ResetAll; this loop handles the loose
  // skittles and boxes.
  for (Target* t : GameObject::FindObjectsOfType<Target>())
    if (!t->ParentObstacle()) t->ResetPosition();
}

// ---- keys ----

namespace {
// The values also index the names array in Kick, so the order of both must stay the same.
enum Kind { Shot = 0, Pass = 1, Chip = 2, Penalty = 3 };
constexpr Vector3 kSpot{8.0f, 0.25f, 0.0f};
}  // namespace

void PracticeKitControls::Start() {
  // The scene builder sets the ball already; the lookup covers a game object that was given none.
  if (game && !game->ball) game->ball = Ball::Instance();
  if (Ball* b = game ? game->ball.Get() : nullptr) b->Init();
  // Comes after Init, so the ball is placed once it has been initialised.
  ResetBall();
  if (PratciseBubble* h = hint.Get()) {
    // Hints break into lines at "|".
    std::string text = Vud::Get("practice_kit_hint");
    // The inserted text has no "|" in it, so the loop ends: "a|b" becomes "a \nb" and the next
    // search finds nothing.
    for (size_t at; (at = text.find('|')) != std::string::npos;) text.replace(at, 1, " \n");
    h->Setup(text, {-610, -330}, false, PratciseBubbleDirection::BottomLeft, false);
    h->Show();
  }
  if (PratciseChallengeStars* s = stars.Get()) {
    s->Init(GameType::Zeri, LevelChallengeType::Score);
    s->UpdateIcons(1);
  }
  if (PratciseTapToContinue* t = tapPrompt.Get()) t->CanvasActive(true);
  FillRankBar();
}

// Stops and detaches the ball before placing it, so neither old motion nor a parent carries over
// to the spot. Clearing kicked also ends the countdown in Update. The aim is kept.
void PracticeKitControls::ResetBall() {
  Ball* b = game ? game->ball.Get() : nullptr;
  if (!b) return;
  b->Stop();
  b->SetParent(nullptr);
  // Facing left mirrors x alone, so the ball starts at -8 instead of 8.
  b->SetPosition(towardsRight ? kSpot : Vector3(-kSpot.x, kSpot.y, kSpot.z));
  b->ResetFlags(true);
  kicked = false;
}

// Expects a kind from 0 to 3, as it indexes the names array at the end. The target comes from the
// direction of play and aimZ, with the goal line at x = ±50.
void PracticeKitControls::Kick(int kind) {
  Ball* b = game ? game->ball.Get() : nullptr;
  if (!b) return;
  b->SetParent(nullptr);
  const float goalX = towardsRight ? 50.0f : -50.0f;
  const Vector3 from = b->Position();
  switch (kind) {
    case Shot: b->ShootTo({goalX, 1.0f, aimZ}, 0.5f); break;
    // A pass covers 60 percent of the way to the goal line: from x = 8 it aims at 8 + 42 * 0.6 =
    // 33.2. The coins are laid out along this path.
    case Pass: b->PassTo({from.x + (goalX - from.x) * 0.6f, 0.01f, aimZ}, 0.6f); break;
    case Chip: b->PassTo({goalX, 0.01f, aimZ}, 0.75f); break;
    default: {
      // The ball moves to 11 m from the goal line first, because the direction below is measured
      // from its position.
      b->SetPosition({towardsRight ? 39.0f : -39.0f, kSpot.y, 0.0f});
      Vector3 d = Vector3(goalX, 0, aimZ) - b->Position();
      // The angle is in degrees, with z negated: playing right with aimZ = 6 gives atan2(-6, 11),
      // about -28.6.
      b->PenaltyShoot({std::atan2(-d.z, d.x) * pw::Mathf::Rad2Deg, 6.0f, 0.0f}, 0.3f, false);
      break;
    }
  }
  static const char* const names[] = {"shot", "pass", "chip", "penalty"};
  pw::Trace::Write("kit_kick", {{"kind", names[kind]}, {"aimZ", aimZ}});
  // Starts the countdown that Update uses to bring the ball back.
  kicked = true;
  sinceKick = 0.0f;
}

void PracticeKitControls::NextBubble() {
  PratciseBubble* b = bubble.Get();
  if (!b) return;
  // Steps through values 0 to 10 and wraps to 0. The step comes before the display, so a press
  // shows the direction after the current one.
  bubbleDir = (bubbleDir + 1) % 11;
  const auto dir = static_cast<PratciseBubbleDirection>(bubbleDir);
  b->Setup(PratciseBubbleDirectionName(dir), {120, -40}, false, dir, bubbleDir >= 4 && bubbleDir <= 6);
  b->Show();
}

// Builds a sample level with thresholds at 100, 200 and 300. The 250 passed to Setup lies halfway
// between the last two. Start calls this once, and L runs it again.
void PracticeKitControls::FillRankBar() {
  ChallengeBar* bar = rankBar.Get();
  if (!bar) return;
  BaseChallengeDefinition level;
  for (int t : {100, 200, 300}) {
    auto r = std::make_unique<LevelChallengeRank>();
    r->threshold = t;
    level.ranks.push_back(std::move(r));
  }
  bar->Setup(&level, GameType::DailyChallenge, 1, 2, 250, false);
  bar->Show();
  bar->StartLerp();
}

void PracticeKitControls::Update() {
  using pw::Input;
  // Aiming uses unscaled time, so it keeps its speed of 6 units a second when game time is slowed
  // or stopped.
  const float dt = pw::Time::unscaledDeltaTime();
  if (Input::GetKey("Left")) aimZ = std::max(aimZ - 6.0f * dt, -6.0f);
  if (Input::GetKey("Right")) aimZ = std::min(aimZ + 6.0f * dt, 6.0f);
  if (Input::GetKeyDown("Tab")) {
    // The side has to flip before the reset, which places the ball according to it.
    towardsRight = !towardsRight;
    ResetBall();
  }
  if (Input::GetKeyDown("R")) ResetBall();
  if (Input::GetKeyDown("Space")) Kick(Shot);
  if (Input::GetKeyDown("P")) Kick(Pass);
  if (Input::GetKeyDown("C")) Kick(Chip);
  if (Input::GetKeyDown("K")) Kick(Penalty);
  if (Input::GetKeyDown("X") && game) game->ResetKit();
  if (Input::GetKeyDown("B")) NextBubble();
  if (Input::GetKeyDown("H") && hint) hint->Clicked();
  if (Input::GetKeyDown("W") && warning) warning->ShowBublinka(true, 3.0f, false, false, PratciseBubbleDirection::LeftBottom);
  if (Input::GetKeyDown("G") && successBanner) successBanner->CanvasActive(true);
  if (Input::GetKeyDown("F") && failBanner) failBanner->CanvasActive(true);
  if (Input::GetKeyDown("T") && tapPrompt) tapPrompt->CanvasActive(tapPrompt->Pulsing() ? false : true);
  if (Input::GetKeyDown("I") && stars) {
    static const GameType modes[] = {GameType::DailyChallenge, GameType::Zeri, GameType::VuD};
    static const LevelChallengeType types[] = {LevelChallengeType::Time, LevelChallengeType::Score, LevelChallengeType::Attempts};
    ++starStep;
    // Mode and type advance together in steps of three and the icon count in steps of four, so the
    // sequence repeats after 12 presses.
    stars->Init(modes[starStep % 3], types[starStep % 3]);
    stars->UpdateIcons(starStep % 4);
  }
  if (Input::GetKeyDown("L")) FillRankBar();
  if (Input::backPressed()) pw::Engine::Current().RequestQuit();
  // The warning bubble is advanced from here each frame, in addition to being opened by W.
  if (warning) warning->UpdateBublinka();
  if (kicked) {
    // Counts scaled time, unlike the aim, so a slowed game also delays the return. More than 4
    // seconds after a kick the ball goes back to its spot.
    sinceKick += pw::Time::deltaTime();
    if (sinceKick > 4.0f) ResetBall();
  }
}

// ---- the scene ----

namespace {

// Where a pass aimed at z = 6 from the ball's spot runs: the coins lie on its line.
float OnCoinLane(float x) { return 6.0f * (x - kSpot.x) / (0.6f * (50.0f - kSpot.x)); }

// Makes the root object of a station; the pieces are then attached under it.
GameObject* Lane(const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  return go;
}

// A coin station across the lane at z = 4: three coins in a row, a gate and two blockades.
ObstacleAroundCones* BuildCoinStation(PracticeKitGame* game) {
  GameObject* go = Lane("CoinStation", {0, 0, 0});
  auto* s = go->AddComponent<ObstacleAroundCones>();
  s->type = ObstacleType::Coins;
  // The one live coin zone starts on the first spot of the pattern, at x = 18.
  s->goodCheckpoints.push_back(PracticePrefabs::CoinZone("Coin", go, {18, 0, OnCoinLane(18)}));
  for (int i = 0; i < 3; ++i) {
    GameObject* spot = GameObject::Create("CoinSpot" + std::to_string(i), &go->transform());
    // The spots lie at x = 18, 22 and 26, where OnCoinLane gives z of about 2.38, 3.33 and 4.29. A
    // pass with aimZ at its limit of 6 runs through the three; moving the ball's spot or changing
    // the pass length shifts the line with them.
    const float x = 18.0f + 4.0f * i;
    spot->transform().SetLocalPosition({x, 0, OnCoinLane(x)});
    s->pattern.push_back(spot);
  }
  s->ghostCoin = PracticePrefabs::GhostCoin(go);
  // Both renderers are looked up through the ghost coin, so it has to be made first.
  s->ghostCoinMesh = s->ghostCoin->coinTr->GetComponent<pw::MeshRenderer>();
  s->ghostCoinShadow = s->ghostCoin->shadowTr->GetComponent<pw::SpriteRenderer>();
  // Starts with alpha 0, so the ghost is invisible until something raises it.
  s->ghostMat = pw::Material::Create(pw::ShaderKind::Transparent, Color(0, 1, 1, 0));
  s->ghostMat->renderQueue = 3000;
  const float gz = OnCoinLane(30);
  // The zone lies one unit in front of the bar at x = 30, at the same z and with the same width of
  // 5.
  s->badCheckpoints.push_back(PracticePrefabs::Zone("GateZone", go, {29, 0, gz}, {1.5f, 5}, CheckpointType::Gate, -1));
  // Two cone zones flank the second coin, 2.2 to each side of its z.
  for (int side : {-1, 1})
    s->badCheckpoints.push_back(PracticePrefabs::Zone(side < 0 ? "ConeA" : "ConeB", go, {22, 0, OnCoinLane(22) + side * 2.2f},
                                                      {1.0f, 1.0f}, CheckpointType::Cone, -1));
  s->gate = PracticePrefabs::GateBar("Gate", go, {30, 0.35f, gz}, 5);
  s->mat = pw::Material::Create(pw::ShaderKind::Lit);
  for (int i = 0; i < 2; ++i)
    s->blockades.push_back(PracticePrefabs::Blockade("Blockade" + std::to_string(i), go, {26.0f + 2.0f * i, 0.6f, gz + 3.4f},
                                                     {1.6f, 1.2f, 0.5f}));
  // The counter twice: flat on the grass beside the coins and standing over the gate.
  for (int i = 0; i < 2; ++i) {
    GameObject* board = GameObject::Create(i == 0 ? "Counter" : "Counter2", &go->transform());
    board->transform().SetLocalPosition(i == 0 ? Vector3(22, 0.05f, OnCoinLane(22) + 4.0f) : Vector3(30, 1.6f, gz));
    // Turned 90 degrees about x, so the first counter lies flat; the second stays upright.
    if (i == 0) board->transform().SetLocalEulerAngles({90, 0, 0});
    auto* t = board->AddComponent<pw::TextMesh>();
    t->SetBold(true);
    t->SetCharacterSize(i == 0 ? 0.3f : 0.25f);
    (i == 0 ? s->text : s->text2) = t;
  }
  // Setup comes last, when the lists, the ghost, the gate and the counters are filled in. This
  // station is also given the ball's object, or null if the game has none.
  s->Setup(game, LevelChallengeType::Time, game->ball ? game->ball->gameObject() : nullptr);
  return s;
}

ObstacleDummies* DummyStation(PracticeKitGame* game) {
  GameObject* go = Lane("DummyStation", {2, 0, 0});
  auto* s = go->AddComponent<ObstacleDummies>();
  s->type = ObstacleType::Dummies;
  s->yellowPanakMesh = PracticePrefabs::DummyMesh(false);
  s->redPanakMesh = PracticePrefabs::DummyMesh(true);
  // The dummies stand 3 apart going back from the station's origin. A target and its checkpoint
  // are added in the same step, so index i means the same dummy in both lists.
  for (int i = 0; i < 3; ++i) {
    Target* t = PracticePrefabs::PatrolDummy("PatrolDummy" + std::to_string(i), go, {-3.0f * i, 2.85f, 0});
    s->targets.push_back(t);
    s->badCheckpoints.push_back(t->GetComponentInChildren<PratciseCheckpoint>());
  }
  s->Setup(game, LevelChallengeType::Time, nullptr);
  return s;
}

ObstacleRotator* RotatorStation(PracticeKitGame* game) {
  GameObject* go = Lane("RotatorStation", {15, 0, -9});
  auto* s = go->AddComponent<ObstacleRotator>();
  s->type = ObstacleType::Rotators;
  // The bars get a parent of their own, which is handed over as collidersParent. The hub is its
  // sibling, so it isn't among the children of that object.
  GameObject* bars = GameObject::Create("Bars", &go->transform());
  bars->transform().SetLocalPosition({0, 0.6f, 0});
  auto mat = pw::Material::Create(pw::ShaderKind::Lit, Color(0.2f, 0.45f, 0.95f));
  for (int i = 0; i < 2; ++i) {
    GameObject* bar = GameObject::Create("Bar" + std::to_string(i), &bars->transform());
    // The second bar is turned by 90 degrees, so the two form a cross.
    bar->transform().SetLocalEulerAngles({0, 90.0f * i, 0});
    bar->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({7, 0.5f, 0.5f}), mat);
    // The collider repeats the size of the mesh; change both together.
    bar->AddComponent<pw::BoxCollider>()->SetSize({7, 0.5f, 0.5f});
  }
  GameObject* hub = GameObject::Create("Hub", &go->transform());
  hub->transform().SetLocalPosition({0, 0.6f, 0});
  hub->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(0.5f, 1.2f), pw::Material::Create(pw::ShaderKind::Lit, Color(0.9f, 0.9f, 0.9f)));
  s->collidersParent = bars;
  s->baseRotation = 30;
  s->Setup(game, LevelChallengeType::Time, nullptr);
  return s;
}

}  // namespace

void BuildPracticeKitScene() {
  pw::RenderSettings::SetAmbientLight(Color(0.45f, 0.47f, 0.52f));
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<pw::Camera>();
  cam->fieldOfView = 55.0f;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 500.0f;
  cam->backgroundColor = Color(0.45f, 0.62f, 0.86f);
  camGo->transform().SetPosition({3.0f, 13.0f, -17.0f});
  camGo->transform().LookAt(Vector3(20.0f, 0.0f, 0.5f));
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<pw::Light>()->intensity = 0.9f;
  sun->transform().SetRotation(pw::Quat::Euler(55.0f, -30.0f, 0.0f));
  BuildStadium({"PracticeKitStadium", 0, {0.2f, 0.55f, 0.22f}});
  GameObject* audioGo = GameObject::Create("AudioManager");
  audioGo->AddComponent<pw::AudioSource>();
  audioGo->AddComponent<AudioManager>()->sounds = AudioManager::LoadTable();
  Ball* ball = CreateBall(kSpot);

  auto* game = GameObject::Create("PracticeKitGame")->AddComponent<PracticeKitGame>();
  // Must be set before BuildCoinStation below, which reads the ball from the game.
  game->ball = ball;

  // The lane ahead of the ball: a zone to pass through, then skittles and boxes to knock over.
  PratciseCheckpoint* zone = PracticePrefabs::Zone("PassZone", nullptr, {14, 0, -0.5f}, {3, 3}, CheckpointType::None, 1, "1");
  // A plain zone with value 1: the game turns it green as the ball enters and fades it to white as
  // it leaves.
  zone->SetParent(game);
  for (int i = 0; i < 3; ++i) {
    Target* t = PracticePrefabs::Skittle("Skittle" + std::to_string(i), {24.0f + 0.6f * i, 0.6f, -0.7f + 0.7f * i});
    t->SetParent(game);
    // The place where the target was built becomes its default, with zero angles. The parent is
    // the game and no station is set, so ResetKit handles it directly.
    t->SetDefaultPos(t->transform().position(), {0, 0, 0});
  }
  for (int i = 0; i < 2; ++i) {
    // The second box stands 0.8 higher at the same x and z, so the two form a stack.
    Target* t = PracticePrefabs::BoxTarget("Box" + std::to_string(i), {22.0f, 0.4f + 0.8f * i, -3.4f});
    t->SetParent(game);
    t->SetDefaultPos(t->transform().position(), {0, 0, 0});
  }
  // A zone with dummies standing on it, to the left of the lane.
  PratciseCheckpoint* dummies = PracticePrefabs::DummyZone("DummyZone", nullptr, {30, 0, -6}, {6, 2});
  dummies->SetParent(game);
  dummies->SetPanaci(3, true);

  game->stations.emplace_back(BuildCoinStation(game));
  game->stations.emplace_back(DummyStation(game));
  game->stations.emplace_back(RotatorStation(game));

  // HUD.
  auto* controls = GameObject::Create("PracticeKitControls")->AddComponent<PracticeKitControls>();
  // Start and Update read the references filled in from here on, and they skip the HUD pieces that
  // are null.
  controls->game = game;
  controls->hint = PracticePrefabs::Bubble("HintBubble", 6);
  controls->bubble = PracticePrefabs::Bubble("DirectionBubble", 7, false);
  controls->warning = PracticePrefabs::WarningBubble();
  controls->successBanner = PracticePrefabs::Banner(true);
  controls->failBanner = PracticePrefabs::Banner(false);
  controls->tapPrompt = PracticePrefabs::TapPrompt();
  // The prompt's animated part is moved to the lower right corner, if it has a RectTransform to
  // move.
  if (auto* pulse = controls->tapPrompt->effectTr.Get()) {
    auto* rt = pulse->GetComponent<pw::ui::RectTransform>();
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetSizeDelta({460, 80});
    rt->SetAnchoredPosition({-270, 70});  // room for its breathing
  }
  controls->stars = PracticePrefabs::ChallengeStars();
  controls->rankBar = PracticePrefabs::RankBar();
  // Out of the kit's way in the corner.
  if (auto* frame = controls->rankBar->transform().Find("Frame"))
    if (auto* rt = frame->gameObject()->GetComponent<pw::ui::RectTransform>()) {
      rt->SetAnchors({1, 0}, {1, 0});
      rt->SetAnchoredPosition({-250, 200});
      frame->SetLocalScale({0.65f, 0.65f, 1});
    }
  // The same banner that G opens, so a sinking gate and the key show one object. It is set here
  // because the banners are made after the game.
  game->successBanner = controls->successBanner;
}

// The scene is registered under index 104, and the builder ignores the scene it is given.
void RegisterPracticeKitScene(pw::SceneSystem& scenes) {
  scenes.Register(104, "PracticeKit", [](pw::Scene&) { BuildPracticeKitScene(); });
}
