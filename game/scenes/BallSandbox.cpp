/*
 * Builds a practice scene with two short sides and a ball, and runs it through two components.
 * BallSandbox reads the keys each frame and kicks or resets the ball directly, while SandboxHost
 * passes changes of ball owner to its hand-over object and traces goals and outs. The scene
 * builder fills the goal and keeper arrays in the order left, right, and the keeper swap relies on
 * that index. Code that moves or kicks the ball first takes it from its owner and detaches it.
 */
#include "game/scenes/BallSandbox.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/FaceDatabase.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/Branka.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/ControlsWindow.h"
#include "game/players/Brankar.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/FootballerTemplates.h"
#include "game/players/PitchMarkers.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerNameDisplay.h"
#include "game/players/PlayerNameRender.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleLine.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/Regions.h"
#include "game/scenes/StadiumBuilder.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizedUIText.h"

using pw::Vector3;

namespace {
// The values index the name table in KindName, so a new kind needs a name at the same place;
// KindName does not check its argument.
enum Kind { Shot = 0, Pass = 1, Chip = 2, Penalty = 3 };
const char* KindName(int k) {
  static const char* const names[] = {"shot", "pass", "chip", "penalty"};
  return names[k];
}
}  // namespace

// ---- ball-only kicks ----

void BallSandbox::Start() {
  // A ball wired by the scene builder wins; the global instance is only the fallback.
  if (!ball) ball = Ball::Instance();
  if (Ball* b = ball.Get()) b->Init();
}

// Works on BallOwner, the type both keeper generations share. A missing keeper or one without a
// controller is skipped, and the regular keepers are reset even while one of them is swapped out.
void BallSandbox::ResetKeepers() {
  auto reset = [](BallOwner* k) {
    if (AbstractController* c = k ? k->Controller() : nullptr) {
      c->StopCharacter(true, true);
      c->ResetPosition(true);
    }
  };
  for (auto& k : keepers) reset(k.Get());
  if (_legacySide >= 0) reset(legacyKeeper.Get());
}

void BallSandbox::ToggleLegacyKeeper() {
  // While the older keeper is in, his own goal decides the side, not the current aim. If he went
  // in at the right goal (1) and Tab then turned play to the left, the next G still takes him out
  // of goal 1, and the one after puts him in goal 0.
  const int side = _legacySide >= 0 ? _legacySide : (towardsRight ? 1 : 0);
  Branka* goal = goals[side].Get();
  SoccerPlayer* regular = keepers[side].Get();
  if (!goal) return;
  Ball* b = ball.Get();
  // A keeper about to be hidden must not take the ball with him, so if either keeper of this goal
  // holds it, it goes back to its spot before anything is switched.
  if (b && b->Owner() && (BallOwner::Same(b->Owner(), regular) || BallOwner::Same(b->Owner(), legacyKeeper.Get()))) ResetBall();
  const bool in = _legacySide < 0;
  // Made on the first swap and kept from then on; later swaps only place him and show or hide him.
  // His team and player data come from the keeper he replaces, when there is one.
  if (in && !legacyKeeper) {
    Brankar* k = CreateLegacyKeeper("LegacyBrankar");
    k->SetPlayerData(regular ? regular->ParentTeam() : nullptr, 1, regular ? regular->PlayerDef() : nullptr);
    DressFootballer(k, side == 1 ? "kit/goalie2/43a047/111111" : "kit/goalie2/fbc02d/111111", "face/dcae86/3a2412/1");
    legacyKeeper = k;
  }
  Brankar* legacy = legacyKeeper.Get();
  if (!legacy) return;
  _legacySide = in ? side : -1;
  if (regular) regular->gameObject()->SetActive(!in);
  legacy->gameObject()->SetActive(in);
  if (in) {
    // He is placed before the base position and rotation are recorded, so a later ResetKeepers
    // returns him to this goal. The yaw turns him to face the pitch: -90 degrees looks towards -x
    // from the right goal.
    legacy->SetPosition(goal->BrankarSpot(), true);
    legacy->transform().SetRotation(pw::Quat::Euler(0.0f, side == 1 ? -90.0f : 90.0f, 0.0f));
    if (AbstractController* c = legacy->Controller()) {
      c->UpdateBasePosition();
      c->UpdateBaseRotation();
    }
  }
  // The goal has to know who stands in it now. The cast gives both branches the common type
  // BallOwner*.
  goal->SetBrankar(in ? static_cast<BallOwner*>(legacy) : regular);
  pw::Trace::Write("sandbox_keeper", {{"legacy", in}, {"goal", side == 1 ? "Right" : "Left"}});
}

// Takes the ball from whoever has it and gives it to the user's first footballer; without a ball
// or a footballer nothing changes. Clearing _kicked matters, since a timer still running from an
// earlier kick would soon take the ball away from him again.
void BallSandbox::BallToFootballer() {
  Ball* b = ball.Get();
  SoccerPlayer* p = footballer.Get();
  if (!b || !p) return;
  if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
  b->Stop();
  b->SetParent(nullptr);
  b->ResetFlags(true);
  ResetKeepers();
  p->GiveBall(b);
  _kicked = false;
}

void BallSandbox::ResetBall() {
  Ball* b = ball.Get();
  if (!b) return;
  if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
  ResetKeepers();
  b->Stop();
  b->SetParent(nullptr);
  // The spot is stored for the right goal and mirrored in x for the left: 28 becomes -28, with
  // height and z kept.
  Vector3 p = towardsRight ? spot : Vector3(-spot.x, spot.y, spot.z);
  b->SetPosition(p);
  b->ResetFlags(true);
  _kicked = false;
}

// Kicks the ball from where it lies, with no footballer involved, towards the goal line at x = 50
// or -50 and across to aimZ. The owner is released first, as a held ball would still belong to him
// after the kick.
void BallSandbox::Kick(int kind) {
  Ball* b = ball.Get();
  if (!b) return;
  if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
  b->SetParent(nullptr);  // free physics before a kick
  const float goalX = towardsRight ? 50.0f : -50.0f;
  const Vector3 from = b->Position();
  switch (kind) {
    case Shot:
      b->ShootTo({goalX, 1.0f, aimZ}, shotPower);
      break;
    case Pass:
      // The pass covers 60% of the way to the goal line: from x = 28 towards 50 it is aimed at 28
      // + 22 * 0.6 = 41.2.
      b->PassTo({from.x + (goalX - from.x) * 0.6f, 0.01f, aimZ}, 0.6f);
      break;
    case Chip:
      // A lofted ball dropping onto the goal mouth.
      b->PassTo({goalX, 0.01f, aimZ}, 0.75f);
      break;
    default: {
      // A penalty from the spot: yaw towards the aim, low elevation.
      b->SetPosition({towardsRight ? 39.0f : -39.0f, spot.y, 0.0f});
      Vector3 d = Vector3(goalX, 0, aimZ) - b->Position();
      // Yaw 0 points along +x and a positive yaw turns towards -z, hence the minus sign. With aimZ
      // = 3 at the right goal, d is 11 along x and 3 along z, which gives about -15.3 degrees.
      b->PenaltyShoot({std::atan2(-d.z, d.x) * pw::Mathf::Rad2Deg, 6.0f, 0.0f}, 0.3f, false);
      break;
    }
  }
  const Vector3 land = b->Target();
  pw::Trace::Write("sandbox_kick", {{"kind", KindName(kind)}, {"landX", land.x}, {"landZ", land.z}});
  // Starts the countdown to the automatic reset in Update; another kick before it ends starts it
  // again from zero.
  _kicked = true;
  _sinceKick = 0.0f;
}

void BallSandbox::Update() {
  // The aim moves 6 units a second whatever the frame rate and stops at 6 either side of the
  // centre, so a full sweep takes two seconds.
  if (pw::Input::GetKey("Z")) aimZ = std::max(aimZ - 6.0f * pw::Time::deltaTime(), -6.0f);
  if (pw::Input::GetKey("X")) aimZ = std::min(aimZ + 6.0f * pw::Time::deltaTime(), 6.0f);
  if (pw::Input::GetKeyDown("Tab")) {
    // The side is flipped before the reset, so the ball lands on the spot for the new goal.
    towardsRight = !towardsRight;
    ResetBall();
  }
  if (pw::Input::GetKeyDown("R")) ResetBall();
  if (pw::Input::GetKeyDown("F")) BallToFootballer();
  if (pw::Input::GetKeyDown("G")) ToggleLegacyKeeper();
  if (pw::Input::GetKeyDown("B")) Kick(Shot);
  if (pw::Input::GetKeyDown("P")) Kick(Pass);
  if (pw::Input::GetKeyDown("C")) Kick(Chip);
  if (pw::Input::GetKeyDown("N")) Kick(Penalty);
  // Back on the spot a while after each ball-only kick.
  if (_kicked) {
    _sinceKick += pw::Time::deltaTime();
    if (_sinceKick > 4.0f) ResetBall();
  }
}

// ---- the practice host ----

void SandboxHost::OnEnable() {
  // The callback captures this, so the subscription is kept in a member and dropped in OnDisable.
  // It is made only if the ball already exists when the host is enabled; the scene builder creates
  // the ball first.
  if (Ball* b = Ball::Instance()) _ownerChanged = b->OwnerChanged.Subscribe([this](BallOwner* o) { handOver.OwnerChanged(o); });
}

void SandboxHost::OnDisable() { _ownerChanged.Reset(); }

// At most one event is traced a call: a goal outranks a ball behind the goal, which outranks an
// out. The goal's side comes from the sign of the ball's x.
void SandboxHost::UpdateBallFlags(bool goal, bool behindGoal, bool aut) {
  Ball* b = Ball::Instance();
  if (goal)
    pw::Trace::Write("ball_goal", {{"goal", b && b->Position().x < 0.0f ? "Left" : "Right"}});
  else if (behindGoal)
    pw::Trace::Write("ball_behind_goal", {});
  else if (aut)
    pw::Trace::Write("ball_aut", {});
}

// ---- the scene ----

namespace {
// The number of spots decides how many footballers the side fields.
struct Side {
  int teamId;
  bool home;
  std::vector<Vector3> spots;  // the keeper's first
};

// Creates one team and its footballers. The index in spots ties everything together: index 0 is
// the keeper, i also picks the row of the squad, and the shirt number is i + 1.
TeamBase* BuildSide(const Side& s, RegionFactory* grid, PlayerNameRender* names) {
  auto* team = pw::GameObject::Create(s.home ? "HomeTeam" : "AwayTeam")->AddComponent<TeamBase>();
  team->teamSide = s.home ? TeamSide::Home : TeamSide::Away;
  team->fieldSide = s.home ? FieldSide::Left : FieldSide::Right;
  team->isPlayerControlled = s.home;
  const TeamDefinition* def = Database::Teams() ? Database::Teams()->GetTeamById(s.teamId) : nullptr;
  std::vector<const TeamPlayerDefinition*> squad;
  if (Database::Players())
    for (const TeamPlayerDefinition& tp : Database::Players()->GetPlayersByTeamId(s.teamId)) squad.push_back(&tp);
  const std::string kit = def ? (s.home ? def->HomeJersey() : def->AwayJersey()).Texture() : std::string();
  const std::string keeperKit = s.home ? "kit/goalie2/fbc02d/111111" : "kit/goalie2/43a047/111111";
  for (size_t i = 0; i < s.spots.size(); ++i) {
    const bool keeper = i == 0;
    // Each of the generation this run asks for (--player-generation, --keeper-generation).
    SoccerPlayer* p = CreateFootballer(keeper ? "Brankar" : "Hrac",
                                       keeper ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer, nullptr,
                                       keeper ? FootballerTemplates::KeeperGeneration() : FootballerTemplates::FieldGeneration());
    // A squad shorter than the list of spots leaves row null; that footballer is still created,
    // but without player data or a printed name.
    const TeamPlayerDefinition* row = i < squad.size() ? squad[i] : nullptr;
    p->SetupData(team, static_cast<int>(i) + 1, row);
    if (Regions* r = p->Regions()) r->Setup(grid);
    p->transform().SetPosition(s.spots[i]);
    // The home side stands on the left and faces +x, the away side faces -x, so the two look at
    // each other.
    p->transform().SetRotation(pw::Quat::Euler(0.0f, s.home ? 90.0f : -90.0f, 0.0f));
    std::string face = "face/dcae86/3a2412/1";
    if (Database::Faces())
      if (const std::string* f = Database::Faces()->DefaultFace()) face = *f;
    // The printed name: the surname in capitals over the shirt number, in the kit's name colour.
    std::shared_ptr<pw::Material> shirt;
    // The shirt material stays null when there is no row or no name renderer, and DressFootballer
    // is then called without one.
    if (row && names) {
      std::shared_ptr<pw::Texture2D> rt;
      const pw::Color ink = keeper ? pw::Color::Black()
                                   : (def ? (s.home ? def->HomeJersey() : def->AwayJersey()).NameColor() : pw::Color::White());
      shirt = names->GetMaterial(s.home, row->LastName(), p->PlayerNumber(), ink, rt);
    }
    DressFootballer(p, keeper ? keeperKit : kit, face, shirt);
    team->players.push_back(p);
  }
  return team;
}
}  // namespace

// Builds everything in order of need: the stadium and ball first, then the teams, then the host
// that refers to their controls and markers, and last the sandbox component that ties ball, goals
// and keepers together.
void BuildBallSandboxScene() {
  pw::RenderSettings::SetAmbientLight(pw::Color(0.45f, 0.47f, 0.52f));
  auto* cam = pw::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<pw::Camera>();
  c->fieldOfView = 50.0f;
  c->nearClipPlane = 0.3f;
  c->farClipPlane = 500.0f;
  c->backgroundColor = pw::Color(0.45f, 0.62f, 0.86f);
  cam->transform().SetPosition({21.0f, 10.0f, -17.0f});
  cam->transform().LookAt(Vector3(28.0f, 0.0f, 1.5f));
  auto* sun = pw::GameObject::Create("Sun");
  sun->AddComponent<pw::Light>()->intensity = 0.9f;
  sun->transform().SetRotation(pw::Quat::Euler(55.0f, -30.0f, 0.0f));

  Stadium* stadium = BuildStadium({"SandboxStadium", 0, {0.2f, 0.55f, 0.22f}});
  auto* audioGo = pw::GameObject::Create("AudioManager");
  audioGo->AddComponent<pw::AudioSource>();
  audioGo->AddComponent<AudioManager>()->sounds = AudioManager::LoadTable();
  Ball* ball = CreateBall({22.0f, 0.25f, 0.0f});
  auto* marker = pw::GameObject::Create("BallTargetMarker");
  marker->AddComponent<pw::MeshRenderer>(pw::Mesh::Ring(0.5f, 0.8f),
                                         pw::Material::Create(pw::ShaderKind::Unlit, pw::Color(1.0f, 0.85f, 0.1f)));
  ball->ballTargetMarker = marker;
  marker->SetActive(false);

  // One region grid is shared by the footballers of both sides.
  RegionFactory* grid = CreatePitchRegionFactory();
  auto* names = pw::GameObject::Create("PlayerNameRender")->AddComponent<PlayerNameRender>();
  TeamBase* home = BuildSide({2, true, {{-46.5f, 0, 2.5f}, {21.0f, 0, 0}, {24.0f, 0, 9.0f}, {16.0f, 0, -7.0f}, {30.0f, 0, -4.0f}}},
                             grid, names);
  TeamBase* away =
      BuildSide({32, false, {{47.0f, 0, -2.5f}, {36.0f, 0, -5.0f}, {36.0f, 0, 6.0f}, {31.0f, 0, 4.0f}}}, grid, names);

  auto* hostGo = pw::GameObject::Create("PratciseGame");
  // Kept inactive while its fields are filled, so that OnEnable, which starts listening to the
  // ball, runs with the selectors already set.
  hostGo->SetActive(false);
  auto* host = hostGo->AddComponent<SandboxHost>();
  host->tackleLine = PitchMarkers::CreateTackleLine();
  PlayerInputManager* controls = CreateControlsWindow();
  controls->SetTeams(home, away);
  controls->SwitchByState(GameState::Match, true);
  host->powerBooster = controls->powerBooster;
  host->handOver.selector = CreatePlayerSelector();
  host->handOver.opponentSelector = CreatePlayerSelector();
  hostGo->SetActive(true);

  pw::ui::Canvas* hud = pw::ui::CreateCanvas("SandboxHint", 5);
  pw::ui::Text* hint = pw::ui::CreateText("Hint", hud->gameObject(), "", 22, pw::Color::White(), {900, 40});
  pw::ui::Place(hint->rectTransform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -16}, {900, 40});
  hint->SetAlignment(pw::ui::TextAnchor::MiddleCenter);
  auto* hintText = hint->gameObject()->AddComponent<LocalizedUIText>();
  hintText->SetLocalizationKey("sandbox_hint");
  hintText->Refresh();

  // The practice label under the user's footballer, named once as a practice level names it.
  pw::ui::Canvas* labels = pw::ui::CreateCanvas("PlayerNameDisplayDC", 6);
  pw::ui::Text* name = pw::ui::CreateText("PlayerName", labels->gameObject(), "", 20, pw::Color::White(), {320, 30});
  name->SetAlignment(pw::ui::TextAnchor::MiddleCenter);
  pw::ui::Place(name->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 30});
  auto* label = labels->gameObject()->AddComponent<PlayerNameDisplayDC>();
  label->playerNameRect = name->rectTransform();
  label->playerName = name;
  host->handOver.label = label;

  // The user's footballer starts on the ball.
  if (SoccerPlayer* first = home->players.size() > 1 ? home->players[1].Get() : nullptr) {
    if (const TeamPlayerDefinition* d = first->PlayerDef()) label->SetPlayerName(d->FirstName() + " " + d->LastName());
    ball->SetPosition(first->Position() + Vector3(0.0f, 0.11f, 0.45f));
    // Control is handed over before he gets the ball. The host is already listening, so an owner
    // change raised by GiveBall finds him in control.
    host->SwitchControlledPlayer(first, true, true);
    first->GiveBall(ball);
  }
  auto* sandbox = pw::GameObject::Create("BallSandbox")->AddComponent<BallSandbox>();
  sandbox->ball = ball;
  // Each goal predicts every kick for its side's keeper.
  int k = 0;
  // The order home, away must stay: it puts the left goal and its keeper at index 0 and the right
  // at 1, the indices ToggleLegacyKeeper works with.
  for (TeamBase* team : {home, away}) {
    SoccerPlayer* keeper = team->players.empty() ? nullptr : team->players[0].Get();
    if (Branka* goal = stadium ? stadium->Branka(team->FieldSide()) : nullptr) goal->SetBrankar(keeper);
    if (AbstractController* c = keeper ? keeper->Controller() : nullptr) {
      c->UpdateBasePosition();  // placed after the template made him
      c->UpdateBaseRotation();
    }
    // Without a stadium the goal stays null, and ToggleLegacyKeeper then returns without doing
    // anything.
    sandbox->goals[k] = stadium ? stadium->Branka(team->FieldSide()) : nullptr;
    sandbox->keepers[k++] = keeper;
  }
  if (home->players.size() > 1) sandbox->footballer = home->players[1];
}
