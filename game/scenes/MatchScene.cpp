// The match scene (build index 2): the match controller with both teams and their team AI, the
// region grid, the camera rig, the ball, the footballer templates (a dummy keeper for matches
// without goalies), formation 4-4-2, the AI settings, the match rules, the controls, the markers,
// the top bar, the prompts, the confetti canvas and the experience levels. The stadium, its crowd
// and the line-up come from the controller's start routine.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/FormationSO.h"
#include "game/content/TrophyDatabase.h"
#include "game/core/Core.h"
#include "game/match/BallTemplate.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Game.h"
#include "game/match/GameSettings.h"
#include "game/match/GameStats.h"
#include "game/match/GameScore.h"
#include "game/match/GameTime.h"
#include "game/match/MatchTopBar.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/TackleLine.h"
#include "game/match/Team.h"
#include "game/match/ui/FieldCanvas.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/PauseWindow.h"
#include "game/match/ui/GoalScorerCopa.h"
#include "game/match/ui/MatchUi.h"
#include "game/match/ui/TransitionScreen.h"
#include "game/players/ControlsWindow.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/FootballerTemplates.h"
#include "game/players/PitchMarkers.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerNameDisplay.h"
#include "game/players/PlayerNameRender.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AI.h"
#include "game/players/ai/RegionFactory.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseBubble.h"
#include "game/progress/Leveling.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/MatchCameraRig.h"
#include "game/scenes/MatchTeamObject.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/scenes/AchievementPopupBridge.h"
#include "game/ui/screens/OverlayArt.h"

using pw::Color;
namespace ui = pw::ui;

namespace {
// The practice bubble as the match controller drives it.
class MatchBubble : public pw::Component, public IMatchBubble {
 public:
  pw::Ref<PratciseBubble> bubble;
  void Setup(const std::string& text, pw::Vector2 pos) override {
    if (PratciseBubble* b = bubble.Get()) b->Setup(text, pos, false, PratciseBubbleDirection::TopLeft, false);
  }
  void Show() override {
    if (PratciseBubble* b = bubble.Get()) {
      b->Show();
      _shown = true;
    }
  }
  void Hide() override {
    if (PratciseBubble* b = bubble.Get()) b->Hide();
    _shown = false;
  }
  bool IsShown() const override { return _shown && bubble; }

 private:
  bool _shown = false;
};

// The cup a carrier lifts: the trophy room's procedural cup at hand size, raised from his chest
// locator up between his lifted hands (its place under the locator is kept when it is handed over).
constexpr float HeldTrophyScale = 0.44f;
const pw::Vector3 HeldTrophyRaise{0.0f, 1.15f, -0.3f};
pw::Transform* HeldTrophy(const TrophyDefinition& row) {
  std::shared_ptr<pw::Mesh> mesh = OverlayArt::TrophyMesh(row.Mesh());
  if (!mesh) return nullptr;
  auto* go = pw::GameObject::Create(row.MatchTemplate());
  go->AddComponent<pw::MeshRenderer>(std::move(mesh), OverlayArt::TrophyMaterial(row.Material()));
  go->transform().SetLocalScale(pw::Vector3(HeldTrophyScale));
  go->transform().SetLocalPosition(HeldTrophyRaise);
  return &go->transform();
}

// The shower over a won competition's trophy carrier: four colours of paper pieces raining
// through the camera's view from just above its top edge, where the trophy preset frames the
// carrier. The pieces are flat quads seen from either side, so the material is double-sided.
struct ConfettiColour {
  Color from, to;
};
const ConfettiColour kConfettiColours[] = {
    {Color::FromBytes(255, 196, 20), Color::FromBytes(255, 228, 70)},   // gold
    {Color::FromBytes(230, 25, 55), Color::FromBytes(255, 70, 120)},    // red
    {Color::FromBytes(25, 100, 245), Color::FromBytes(60, 170, 255)},   // blue
    {Color::FromBytes(30, 190, 70), Color::FromBytes(110, 225, 60)},    // green
};
pw::GameObject* TrophyConfetti(pw::Transform* camera) {
  auto* root = pw::GameObject::Create("FinalKonfetti", camera);
  auto paper = pw::Material::Create(pw::ShaderKind::Unlit);
  paper->name = "Confetti";
  paper->doubleSided = true;
  for (const ConfettiColour& c : kConfettiColours) {
    auto* go = pw::GameObject::Create("Konfetti", &root->transform());
    go->transform().SetLocalPosition({0.0f, 5.6f, 9.5f});
    auto* ps = go->AddComponent<pw::ParticleSystem>();
    ps->playOnAwake = false;
    ps->duration = 2.0f;
    ps->rateOverTime = 45;
    ps->bursts = {{0.0f, 40}};
    ps->maxParticles = 300;
    ps->startLifetime = {2.5f, 3.5f};
    ps->startSpeed = {0.2f, 1.0f};
    ps->startSize = {0.1f, 0.18f};
    ps->startRotation = {0.0f, 360.0f};
    ps->startColor = c.from;
    ps->startColorMax = c.to;
    ps->shape = pw::ParticleShape::Box;
    ps->shapeBox = {19.0f, 3.0f, 7.0f};
    ps->simulationSpace = pw::SimulationSpace::Local;
    ps->cullingMode = pw::ParticleCullingMode::PauseWhereNothingDraws;
    ps->SetMaterial(paper);
  }
  root->SetActive(false);
  return root;
}

// A tap prompt shown and hidden by its object.
pw::GameObject* Prompt(const char* name, const char* key, float bottom) {
  ui::Canvas* c = MatchUi::BuildTapPrompt(name, key, MatchUi::TapPromptOrder, bottom);
  c->SetEnabled(true);
  c->gameObject()->SetActive(false);
  return c->gameObject();
}

PlayerNameDisplay* NameLabels() {
  ui::Canvas* canvas = ui::CreateCanvas("PlayerNames", 12);
  auto* names = canvas->gameObject()->AddComponent<PlayerNameDisplay>();
  for (int i = 0; i < 2; ++i) {
    ui::Text* t = ui::CreateText(i == 0 ? "PlayerName" : "EnemyPlayerName", canvas->gameObject(), "", 20,
                                 i == 0 ? Color::White() : Color::FromBytes(255, 210, 200), {260, 30});
    t->SetAlignment(ui::TextAnchor::MiddleCenter);
    t->raycastTarget = false;
    ui::Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 30});
    (i == 0 ? names->playerName : names->enemyPlayerName) = t;
    (i == 0 ? names->playerNameRect : names->enemyPlayerNameRect) = t->rectTransform();
  }
  return names;
}

void BuildMatchScene() {
  pw::RenderSettings::SetAmbientLight(Color(0.42f, 0.45f, 0.5f));
  CameraFollowTarget* follow = BuildMatchCameraRig();
  auto* audioGo = pw::GameObject::Create("AudioManager");
  audioGo->AddComponent<pw::AudioSource>();
  audioGo->AddComponent<AudioManager>()->sounds = AudioManager::LoadTable();
  pw::GameObject::Create("Leveling")->AddComponent<Leveling>();

  auto* gameGo = pw::GameObject::Create("Game");
  gameGo->SetActive(false);
  auto* game = gameGo->AddComponent<Game>();
  game->_stats = pw::Ref<GameStats>(gameGo->AddComponent<GameStats>());
  game->playerNameRender = pw::Ref<PlayerNameRender>(gameGo->AddComponent<PlayerNameRender>());
  game->gameSettings = pw::Ref<GameSettings>(gameGo->AddComponent<GameSettings>());
  game->cameraFollow = pw::Ref<CameraFollowTarget>(follow);
  game->selectedFormation = FormationSO::Load("442");
  game->playerTemplate = FootballerTemplates::FieldPlayer();
  game->brankarTemplate = FootballerTemplates::Goalkeeper();
  game->dummyBrankarTemplate = FootballerTemplates::Goalkeeper(true);
  game->ai = pw::Ref<AI>(CreateMatchAI(&gameGo->transform()));
  for (TeamSide side : {TeamSide::Home, TeamSide::Away}) {
    Team* t = BuildMatchTeam(side == TeamSide::Home ? "TeamA" : "TeamB");
    (side == TeamSide::Home ? game->teamA : game->teamB) = pw::Ref<Team>(t);
  }

  MatchTopBar bar = BuildMatchTopBar();
  game->uiGameTime = pw::Ref<GameTime>(bar.time);
  game->uiGameScore = pw::Ref<GameScore>(bar.score);
  if (bar.canvas) game->horneUi = pw::Ref<pw::GameObject>(bar.canvas->gameObject());

  PlayerInputManager* controls = CreateControlsWindow();
  controls->gameObject()->SetActive(true);
  controls->Hide();
  game->ovladanie = pw::Ref<PlayerInputManager>(controls);
  game->powerBooster = controls->powerBooster;
  game->playerSelector = pw::Ref<PlayerSelector>(CreatePlayerSelector());
  game->enemyPlayerSelector = pw::Ref<PlayerSelector>(CreatePlayerSelector());
  game->penaltyArrow = pw::Ref<PenaltyArrow>(PitchMarkers::CreatePenaltyArrow());
  game->tackleLine = pw::Ref<TackleLine>(PitchMarkers::CreateTackleLine());
  game->playerNames = pw::Ref<PlayerNameDisplay>(NameLabels());
  game->tapToPlayUi = pw::Ref<pw::GameObject>(Prompt("TapToPlay", "game_tap_to_play", MatchUi::TapPromptBottom));
  game->tapToContinueUi = pw::Ref<pw::GameObject>(Prompt("TapToContinue", "game_tap_to_continue", MatchUi::ContinuePromptBottom));
  game->uiGameResultWindow = pw::Ref<GameResultWindow>(MatchUi::BuildResultWindow());
  game->uiGameResultWindow->game = pw::Ref<GameBase>(game);
  game->uiGameResultWindow->gameStats = game->_stats;
  game->goalScorerUi = pw::Ref<GoalScorerCopa>(MatchUi::BuildGoalBanner());
  game->transitionScreen = pw::Ref<TransitionScreen>(MatchUi::BuildTransitionScreen());
  game->pauseMenu = pw::Ref<PauseWindow>(MatchUi::BuildPauseWindow());
  game->fieldOverlay = pw::Ref<FieldCanvas>(MatchUi::BuildFieldCanvas());
  MatchUi::AddPenaltyRows(bar.score);
  game->finalKonfettiCanvas = pw::Ref<pw::GameObject>(TrophyConfetti(&follow->transform()));
  game->TrophyFactory = HeldTrophy;
  auto* popup = AchievementPopupBridge::Attach(gameGo);
  game->achievementPopup = pw::InterfaceRef<IMatchAchievementPopup>(popup, popup);

  // The practice bubble of career practice matches, pointing from the top left.
  PratciseBubble* bubble = PracticePrefabs::Bubble("PratciseBubble", 7);
  auto* adapter = bubble->gameObject()->AddComponent<MatchBubble>();
  adapter->bubble = pw::Ref<PratciseBubble>(bubble);
  game->pratciseBubble = pw::InterfaceRef<IMatchBubble>(adapter, adapter);
  game->pratciseBubbleFocus = pw::Vector2(300.0f, -200.0f);
  // The ball first: the controller follows its owner from the moment it is enabled.
  CreateBall({0.0f, Core::BallZeroY, 0.0f}, MatchBallTemplate());
  gameGo->SetActive(true);
  CreatePitchRegionFactory();
}
}  // namespace

void RegisterMatchScene(pw::SceneSystem& scenes) {
  scenes.Register(Core::SceneMain, "Main", [](pw::Scene&) { BuildMatchScene(); });
}
