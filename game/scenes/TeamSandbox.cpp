/*
 * Runs a match between two computer teams by acting as the match controller that the other match
 * objects talk to. BuildTeamSandboxScene wires camera, teams, host, clock and score and loads the
 * stadium last; SetupStadion then sets the weather and creates both teams. When a team's players
 * exist, CreatingPlayersFinished sends it on its run-out, and the host starts play once both are
 * done. Whether play is live is known only to the host, so goals and balls out of play are passed
 * on to it.
 */
#include "game/scenes/TeamSandbox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/FormationSO.h"
#include "game/content/StadiumDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/match/BallTemplate.h"
#include "game/match/BaseCrowd.h"
#include "game/match/Branka.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/FollowShadow.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameStats.h"
#include "game/match/GameTime.h"
#include "game/match/MatchTopBar.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/match/Weather.h"
#include "game/players/PlayerNameRender.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AI.h"
#include "game/players/ai/RegionFactory.h"
#include "game/scenes/MatchCameraRig.h"
#include "game/scenes/MatchTeamObject.h"
#include "game/scenes/SandboxFootballer.h"
#include "game/scenes/TeamSandboxHost.h"

void TeamSandbox::Awake() {
  GameBase::Awake();
  // From here on other objects can reach this scene through IMatchController, so OnDestroy has to
  // take it out again.
  IMatchController::Register(this, this);
}

// The leading colons are needed because the member function RegionFactory() hides the class of
// that name inside this class.
void TeamSandbox::SetupHrisko(::RegionFactory* f) { _factory = pw::Ref<::RegionFactory>(f); }

void TeamSandbox::OnDestroy() { IMatchController::Unregister(this); }

TeamBase* TeamSandbox::OtherTeam(TeamBase* t) const {
  // Whatever isn't the home team gets home as its opponent, so the argument is expected to be one
  // of the two.
  return TeamBase::Same(t, home.Get()) ? static_cast<TeamBase*>(away.Get()) : home.Get();
}

TeamBase* TeamSandbox::TeamDefending(FieldSide s) const {
  for (Team* t : {home.Get(), away.Get()})
    if (t && t->FieldSide() == s) return t;
  return nullptr;
}

// False until the host has started play; State() then reports the preview and BallIsLocked() stays
// true.
bool TeamSandbox::IsPlaying() const { return host && host->IsPlaying(); }

// The own-goal flag isn't used: the host credits the team passed as scoring, and a null team still
// brings a restart.
void TeamSandbox::Goal(TeamBase* scoring, bool) {
  if (TeamSandboxHost* h = host.Get()) h->Goal(scoring);
}

// Leaving behind the goal and leaving over the side are treated alike: the host puts the ball back
// on the centre spot in a later Update, with no corner, goal kick or throw-in.
void TeamSandbox::BehindGoal(::BehindGoal*, BallOwner*) {
  if (TeamSandboxHost* h = host.Get()) h->BallLeft();
}

void TeamSandbox::Aut() {
  if (TeamSandboxHost* h = host.Get()) h->BallLeft();
}

::AI* TeamSandbox::AI() const { return host ? host->AI() : nullptr; }

// Sound counts as on while no preference has been stored.
bool TeamSandbox::Sounds() const { return pw::Prefs::Current().GetInt(Core::SoundToggleKey, 1) == 1; }

pw::Camera* TeamSandbox::Camera() const {
  CameraFollowTarget* c = camera.Get();
  return c ? c->GetComponent<pw::Camera>() : nullptr;
}

// Expects GameInfo to exist and the builder to have set home, away and host, since the teams
// created here take their AI from the host.
void TeamSandbox::SetupStadion(Stadium* s) {
  GameInfo* info = GameInfo::Instance();
  if (CameraFollowTarget* cam = camera.Get())
    if (StadiumField* f = s->Field()) cam->SetupClampByField(f->CameraClampMin(), f->CameraClampMax());
  if (auto* weather = s->GetComponent<Weather>()) {
    // Settings 1 to 3 are sunny, rain and snow; 0 draws one of them.
    const int setting = info->WeatherID();
    weather->SetWeather(Weather::GetWeatherTypeByID(setting == 0 ? pw::Random::IntInclusive(0, 2) : setting - 1), false);
  }
  // An id of 0 or less means the stadium has no crowd scene. Loading additively keeps the stadium
  // and the match objects in place.
  if (s->CrowdSceneId() > 0) pw::SceneManager::LoadScene(s->CrowdSceneId(), pw::LoadSceneMode::Additive);
  // Shared by both calls: the first keeper's draw replaces -1, and the second call passes that
  // value on as the shirt to avoid. Swapping the calls would only change who draws first.
  int jersey = -1;
  CreateTeam(home.Get(), info->HomeTeamId(), TeamSide::Home, FieldSide::Left, info->HomeTeamKitType(), jersey);
  CreateTeam(away.Get(), info->AwayTeamId(), TeamSide::Away, FieldSide::Right, info->AwayTeamKitType(), jersey);
  if (GameScore* sc = score.Get()) {
    TeamDatabase* teams = Database::Teams();
    if (const TeamDefinition* d = teams ? teams->GetTeamById(info->HomeTeamId()) : nullptr) sc->SetHomeTeam(*d);
    if (const TeamDefinition* d = teams ? teams->GetTeamById(info->AwayTeamId()) : nullptr) sc->SetAwayTeam(*d);
  }
  if (GameTime* c = clock.Get()) {
    // Lengths 1 to 5 become indices 0 to 4; a stored 0 gives 0 and a stored 9 gives 4.
    c->Setup(std::clamp(info->MatchLength(), 1, 5) - 1);
    c->StartPlaying();
  }
}

void TeamSandbox::CreateTeam(Team* t, int teamId, TeamSide side, FieldSide half, KitType kit, int& goalieJersey) {
  TeamDatabase* teams = Database::Teams();
  Stadium* stadium = Stadium::Instance();
  // Without a team object, the team database or a stadium no players are created, and the host,
  // which waits for players on both sides, doesn't start play.
  if (!t || !teams || !stadium) return;
  const TeamDefinition* def = teams->GetTeamById(teamId);
  // The second keeper's shirt is another one than the first's.
  const std::string& jersey = teams->GetRandomGoalieJersey(goalieJersey, goalieJersey, PlayerGeneration::Second);
  t->Setup(teamId, side, half);
  t->SetAI(AI());
  // The players appear at the entry of their own half, or at the origin when the stadium has none.
  pw::GameObject* entry = stadium->FieldEntryPosition(half).Get();
  ++_teamsCreating;
  t->CreatePlayers(FormationSO::Load("442"), SandboxFootballerTemplate(FieldObjectType::FieldPlayer),
                   SandboxFootballerTemplate(FieldObjectType::Goalkeeper), RegionFactory(), def,
                   entry ? entry->transform().position() : pw::Vector3(0.0f), DescriptorArt::Texture(jersey), kit);
}

void TeamSandbox::CreatingPlayersFinished(TeamBase* t) {
  _teamsCreating = std::max(0, _teamsCreating - 1);
  Stadium* stadium = Stadium::Instance();
  auto* team = dynamic_cast<Team*>(t);
  if (!team || !stadium) return;
  // Without an entry position the run-out is skipped. Otherwise the host's readiness check holds
  // play back until IsVybeh() turns false for both teams.
  if (pw::GameObject* entry = stadium->FieldEntryPosition(team->FieldSide()).Get()) team->Vybeh(entry->transform().position());

}

void TeamSandbox::AssignCrowd(BaseCrowd* crowd) {
  _crowd = pw::Ref<BaseCrowd>(crowd);
  crowd->SetEnabled(true);
}

void TeamSandbox::SetupCrowd() {
  BaseCrowd* crowd = _crowd.Get();
  // Nothing to show until AssignCrowd has handed over a crowd.
  if (!crowd) return;
  crowd->Show();
  TeamDatabase* teams = Database::Teams();
  GameInfo* info = GameInfo::Instance();
  const TeamDefinition* h = teams ? teams->GetTeamById(info->HomeTeamId()) : nullptr;
  const TeamDefinition* a = teams ? teams->GetTeamById(info->AwayTeamId()) : nullptr;
  // A side whose team or database can't be found gets white.
  crowd->SetupParticles(h ? h->FlagColor() : pw::Color::White(), a ? a->FlagColor() : pw::Color::White());
  crowd->PlayParticles(true, true, true);
}

void TeamSandbox::Update() {
  if (pw::Input::GetKeyDown("C"))
    if (CameraFollowTarget* c = camera.Get()) c->SwitchCamera();
}

void BuildTeamSandboxScene() {
  pw::RenderSettings::SetAmbientLight(pw::Color(0.42f, 0.45f, 0.5f));
  GameInfo* info = GameInfo::Instance();

  CameraFollowTarget* follow = BuildMatchCameraRig();

  auto* gameGo = pw::GameObject::Create("TeamSandbox");
  // Kept inactive while it is wired, so its components don't run with empty refs to teams, host,
  // clock or score.
  gameGo->SetActive(false);
  auto* game = gameGo->AddComponent<TeamSandbox>();
  gameGo->AddComponent<GameStats>();
  game->names = pw::Ref<PlayerNameRender>(gameGo->AddComponent<PlayerNameRender>());
  game->camera = pw::Ref<CameraFollowTarget>(follow);
  for (TeamSide side : {TeamSide::Home, TeamSide::Away}) {
    Team* t = BuildMatchTeam(side == TeamSide::Home ? "HomeTeam" : "AwayTeam");
    (side == TeamSide::Home ? game->home : game->away) = pw::Ref<Team>(t);
  }
  game->host = pw::Ref<TeamSandboxHost>(gameGo->AddComponent<TeamSandboxHost>());
  // The AI given here is what TeamSandbox::AI() returns and CreateTeam passes to both teams.
  game->host->Setup(game->home.Get(), game->away.Get(), CreateMatchAI(&gameGo->transform()));
  MatchTopBar bar = BuildMatchTopBar();
  game->clock = pw::Ref<GameTime>(bar.time);
  game->score = pw::Ref<GameScore>(bar.score);
  gameGo->SetActive(true);

  // Has to come before the teams are created, as CreateTeam hands RegionFactory() to them.
  CreatePitchRegionFactory();
  CreateBall({0.0f, Core::BallZeroY, 0.0f});

  // The stadium of GameInfo; 0 takes Rio de Janeiro's.
  int scene = Core::SceneStadionDruhy;
  if (StadiumDatabase* stadiums = Database::Stadiums())
    if (const StadiumDefinition* s = stadiums->GetLevelDataById(info->StadiumID())) scene = s->SceneId();
  // Loaded last because SetupStadion relies on everything built above.
  pw::SceneManager::LoadScene(scene, pw::LoadSceneMode::Additive);
}
