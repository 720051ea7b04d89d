// The practice scene (build index 7): the practice controller with its HUD, banners, hint,
// result screen, controls and ball. The stadium and the level's mini-game come at start.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/CameraMode.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/FootballerTemplates.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PitchMarkers.h"
#include "game/players/TackleLine.h"
#include "engine/render/ParticleSystem.h"
#include "game/players/PlayerNameDisplay.h"
#include "game/players/PlayerSelector.h"
#include "game/players/PowerBooster.h"
#include "game/players/ControlsWindow.h"
#include "game/players/PlayerInputManager.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PracticeResultUI.h"
#include "game/practice/PratciseBlock.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseTapToContinue.h"
#include "game/progress/Leveling.h"
#include "game/scenes/AchievementPopupBridge.h"
#include "game/scenes/GameApp.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"

using pw::Color;
using pw::Vector2;
namespace ui = pw::ui;

namespace {
// One counter box of the top HUD: a label over a value.
pw::GameObject* Counter(pw::GameObject* hud, const char* name, const char* labelKey, Vector2 pos,
                        pw::Ref<ui::Text>& value) {
  // The box is placed from the top left corner, so x grows to the right and a negative y moves
  // down. Boxes are 170 wide and the callers step by 180 (16, 196, 376, 556), which leaves a gap
  // of 10. The box is returned so that the game can show or hide it whole, while the text to
  // update comes back through `value`.
  ui::RectTransform* box = ui::Place(ui::CreateUiObject(name, hud), {0.0f, 1.0f}, {0.0f, 1.0f}, pos, {170, 86});
  ui::Image* bg = ui::CreateImage("Bg", box->gameObject(), ui::Sprites::Get("RoundedRect"), Color(0, 0, 0, 0.55f), {170, 86});
  bg->rectTransform()->Stretch(0);
  ui::Text* label = ui::CreateText("Label", box->gameObject(), Vud::Get(labelKey), 18, Color::FromBytes(190, 200, 220),
                                   {160, 26});
  ui::Place(label->rectTransform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -6}, {160, 26});
  label->SetAlignment(ui::TextAnchor::MiddleCenter);
  ui::Text* v = ui::CreateText("Value", box->gameObject(), "", 36, Color::White(), {160, 50});
  ui::Place(v->rectTransform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 6}, {160, 50});
  v->SetAlignment(ui::TextAnchor::MiddleCenter);
  value = v;
  return box->gameObject();
}

// Builds the pieces the game refers to first (camera, sound, ball), then the game object while it
// is inactive. Its references are filled in one after another and it is activated on the last
// line. Anything new that the game needs at start has to be assigned before that line.
void BuildPracticeScene() {
  pw::RenderSettings::SetAmbientLight(Color(0.45f, 0.47f, 0.52f));
  // The practice camera follows the ball on the match's presets; the stadium clamps it at start.
  auto* cam = pw::GameObject::Create("Main Camera");
  // The camera stays inactive until the presets and the animator are assigned, so
  // CameraFollowTarget does not wake with them empty.
  cam->SetActive(false);
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<pw::Camera>();
  c->fieldOfView = 50.0f;
  c->nearClipPlane = 0.3f;
  c->farClipPlane = 600.0f;
  c->backgroundColor = Color(0.45f, 0.62f, 0.86f);
  cam->transform().SetPosition({-12.0f, 14.0f, -22.0f});
  // LookAt turns the camera from where it stands, so the position has to be set first.
  cam->transform().LookAt(pw::Vector3(0.0f, 0.0f, 0.0f));
  auto* camAnim = cam->AddComponent<pw::Animator>();
  camAnim->LoadController("Animations/MatchCamera");
  auto* follow = cam->AddComponent<CameraFollowTarget>();
  follow->modes = CameraMode::LoadPresets();
  follow->animator = pw::Ref<pw::Animator>(camAnim);
  cam->SetActive(true);
  auto* sun = pw::GameObject::Create("Sun");
  sun->AddComponent<pw::Light>()->intensity = 0.9f;
  sun->transform().SetRotation(pw::Quat::Euler(55.0f, -30.0f, 0.0f));
  auto* audioGo = pw::GameObject::Create("AudioManager");
  audioGo->AddComponent<pw::AudioSource>();
  audioGo->AddComponent<AudioManager>()->sounds = AudioManager::LoadTable();
  pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
  CreateBall({0.0f, 0.25f, 0.0f});

  auto* go = pw::GameObject::Create("PratciseGame");
  // Inactive while it is being wired; see the activation at the end.
  go->SetActive(false);
  auto* game = go->AddComponent<PratciseGame>();
  game->pratciseCamera = follow;
  game->playerTemplate = FootballerTemplates::FieldPlayer();
  game->goalieTemplate = FootballerTemplates::Goalkeeper();
  game->celebrationParticlesTemplate = PracticePrefabs::CelebrationParticles;
  // Two confetti systems, one to each side at x -3.5 and 3.5, both made with the camera object and
  // the same height and depth.
  for (float x : {-3.5f, 3.5f})
    game->konfetti.emplace_back(PracticePrefabs::Konfetti("Konfetti", cam, {x, 4.0f, 9.0f}));
  game->tackleLine = PitchMarkers::CreateTackleLine();
  game->shootingArrow = PitchMarkers::CreatePenaltyArrow();
  // Two separate selectors, one for the own side and one for the opponents, so both can mark a
  // player at the same time.
  game->playerSelector = CreatePlayerSelector();
  game->enemyPlayerSelector = CreatePlayerSelector();
  {
    // The user's name under his footballer (daily challenges).
    ui::Canvas* labels = ui::CreateCanvas("PlayerNameDisplayDC", 3);
    ui::Text* name = ui::CreateText("PlayerName", labels->gameObject(), "", 20, Color::White(), {320, 30});
    name->SetAlignment(ui::TextAnchor::MiddleCenter);
    ui::Place(name->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 30});
    auto* label = labels->gameObject()->AddComponent<PlayerNameDisplayDC>();
    label->playerNameRect = name->rectTransform();
    label->playerName = name;
    game->playerNameDisplayDC = label;
  }

  // The top HUD: objectives (or goals), attempts, time and score.
  ui::Canvas* hud = ui::CreateCanvas("HorneUI", 4);
  game->horneUi = hud->gameObject();
  // Objectives and Goals take the same slot at {16, -16}, so only one of the two boxes should be
  // visible at a time.
  game->objectivesCanvas = Counter(hud->gameObject(), "Objectives", "pratcise_objectives", {16, -16}, game->objectivesText);
  game->objectivesGoalsCanvas =
      Counter(hud->gameObject(), "Goals", "challenge_result_goals", {16, -16}, game->objectivesGoalsText);
  game->attemptsCanvas = Counter(hud->gameObject(), "Attempts", "pratcise_attempts", {196, -16}, game->attemptsText);
  pw::GameObject* time = Counter(hud->gameObject(), "Time", "challenge_result_time", {376, -16}, game->timerText);
  game->timeCanvas = time;
  ui::Image* warn = ui::CreateImage("TimerBg", time, ui::Sprites::Get("RoundedRect"), Color::FromBytes(235, 29, 35, 160),
                                    {170, 86});
  warn->rectTransform()->Stretch(0);
  // The box already holds Bg, Label and Value at 0, 1 and 2, and the new image would come last and
  // cover the text. Index 1 puts the red sheet over the dark background but under the label and
  // the value.
  warn->transform().SetSiblingIndex(1);
  game->timerBg = warn->gameObject();
  // Hidden at first; the game holds it through timerBg to show it as a warning.
  warn->gameObject()->SetActive(false);
  game->scoreCanvas = Counter(hud->gameObject(), "Score", "challenge_type_score", {556, -16}, game->scoreText);

  game->challengeStars = PracticePrefabs::ChallengeStars();
  auto* popup = AchievementPopupBridge::Attach(go);
  game->achievementPopup = pw::InterfaceRef<IMatchAchievementPopup>(popup, popup);
  game->successBlock = PracticePrefabs::Banner(true);
  // The text is found by child name, Strip and then Text. If either is renamed in the banner,
  // successText stays unset without a message.
  if (pw::Transform* strip = game->successBlock->transform().Find("Strip"))
    if (pw::Transform* t = strip->Find("Text")) game->successText = t->gameObject()->GetComponent<ui::Text>();
  game->failBlock = PracticePrefabs::Banner(false);
  game->tapToContinue = PracticePrefabs::TapPrompt();
  game->hintBubble = PracticePrefabs::Bubble("HintBubble", 6);
  // Over the on-screen stick (20): the first level's instructions lie beside its ring.
  game->bubble = PracticePrefabs::Bubble("DirectionBubble", 21, false);

  PlayerInputManager* controls = CreateControlsWindow();
  // The controls window is built now because the game needs it and its power booster, but it stays
  // hidden.
  controls->gameObject()->SetActive(false);  // shown when play starts
  game->gameControls = controls;
  // The booster belongs to the controls window, so the window must exist before this line.
  game->powerBooster = controls->powerBooster;
  // The result screen receives the game itself, after the HUD and the controls have been assigned.
  game->resultUi = PracticeResultUI::Create(game);
  // Wakes the game with its references complete. Moving this up would let its start code run on
  // empty ones.
  go->SetActive(true);
}
}  // namespace

void RegisterPracticeScene(pw::SceneSystem& scenes) {
  // Only the builder is registered here; nothing is created until the scene system calls it for
  // this scene.
  scenes.Register(Core::ScenePratcise, "Pratcise", [](pw::Scene&) { BuildPracticeScene(); });
}
