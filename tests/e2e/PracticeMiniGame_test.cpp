// A practice level played through a mini-game-shaped double in the real practice scene: the
// double spawns its footballer through the controller's template and dresses him, lays a zone
// and reports a success when its scripted footballer runs into the zone. Career row 1 on a first
// career visit: three successes, the result, a retry, then on to the next node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/content/BaseCareerDefinition.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/Core.h"
#include "game/core/GameControls.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/GameInfo.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/SoccerPlayer.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PracticeResultUI.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseWithEmotions.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/Leveling.h"
#include "game/scenes/GameApp.h"
#include "support/SteeringController.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string>* calls = nullptr;

// Run from the left end of a lane into the zone at its right end.
class ZoneRun : public PratciseWithEmotions {
 public:
  static constexpr float LaneZ = 6.0f;
  void Note(const std::string& s) {
    if (calls) calls->push_back(s);
  }
  void Init(const PratciseDefinition*) override {
    Note("Init");
    PratciseGame* game = PratciseGame::Instance();
    auto* team = pw::GameObject::Create("MyTeam", &transform())->AddComponent<TeamBase>();
    team->isPlayerControlled = true;
    SoccerPlayer* p = game->playerTemplate.create(&transform());
    p->SetupDataPratcise(team, 9);
    game->SetPlayerTexture(p, true);
    _player = {pw::Ref<SoccerPlayer>(p)};
    game->SwitchControlledPlayer(p, true, true);
    zone = PracticePrefabs::Zone("Finish", gameObject(), {4.0f, 0.0f, LaneZ}, {2.0f, 2.0f}, CheckpointType::None, 2);
    zone->SetParent(this);
    InitParticles({&zone->transform()}, game->celebrationParticlesTemplate);
  }
  void Restart(bool first) override {
    Note(first ? "Restart(true)" : "Restart(false)");
    if (SoccerPlayer* p = _player[0].Get()) {
      p->Controller()->StopCharacter(true, true);
      p->transform().SetPosition({-4.0f, 0.0f, LaneZ});
    }
    if (!first) Run();  // a further attempt starts at once
  }
  bool Prepare() override {
    Note("Prepare");
    return true;
  }
  void Play() override {
    Note("Play");
    Run();
  }
  void StartEmocie(bool winner) override {
    Note(winner ? "StartEmocie(true)" : "StartEmocie(false)");
    PratciseWithEmotions::StartEmocie(winner);
  }
  void StopEmocie() override {
    Note("StopEmocie");
    PratciseWithEmotions::StopEmocie();
  }
  void UpdateProgress(PratciseCheckpoint* z, pw::GameObject* body) override {
    SoccerPlayer* p = _player.empty() ? nullptr : _player[0].Get();
    if (z != zone.Get() || !p || !body || body->GetComponentInParent<SoccerPlayer>() != p) return;
    Note("Entered");
    if (PratciseGame* g = PratciseGame::Instance()) g->PratciseSuccess();
  }

  pw::Ref<PratciseCheckpoint> zone;
  bool autoRun = true;  // off: the user steers the footballer with the stick

 private:
  void Run() {
    if (SoccerPlayer* p = _player[0].Get(); p && autoRun)
      p->Controller()->MovePlayerTo({5.0f, 0.0f, LaneZ}, false, false);
  }
};

struct PracticeMiniGameJourney : ::testing::Test {
  pwtest::TestEngine te;
  std::vector<std::string> log;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(DevProfiles::Seed("career-start", te.dataDir().string(), error)) << error;
    calls = &log;
    GameControls::Register(te->input().bindings());
    pwtest::SteeringController::Install();
    RegisterGameScenes(te->scenes());
    for (const char* name : {"MovementPratcise", "DribblingPratcise"})
      MiniGameRegistry::Register(name, [](pw::GameObject* go) -> PratciseData* { return go->AddComponent<ZoneRun>(); });
  }
  void TearDown() override { calls = nullptr; }
  void Tap() {
    te->input().FeedTouchDown(0, {640, 200});
    te.Frames(1);
    te->input().FeedTouchUp(0, {640, 200});
    te.Frames(1);
  }
  // Holds the stick so that the controlled footballer runs along a world direction.
  void Steer(pw::Vector3 dir) {
    pw::Transform& cam = pw::Camera::main()->transform();
    pw::Vector3 r = cam.right(), u = cam.up();
    r.y = u.y = 0.0f;
    dir = pw::Vec3::Normalized(dir);
    float x = glm::dot(dir, pw::Vec3::Normalized(r)) / pw::Vec3::Magnitude(r);
    float y = glm::dot(dir, pw::Vec3::Normalized(u)) / pw::Vec3::Magnitude(u);
    float m = std::sqrt(x * x + y * y);
    te->input().FeedAxis(GameControls::Horizontal, x / m);
    te->input().FeedAxis(GameControls::Vertical, y / m);
  }
  // Frames until the controller reports that state (at most `limit`).
  bool RunUntil(const char* state, int limit = 600) {
    const size_t from = te->trace().lines().size();
    for (int i = 0; i < limit; ++i) {
      te.Frames(1);
      const auto& lines = te->trace().lines();
      for (size_t k = from; k < lines.size(); ++k)
        if (lines[k]["event"] == "practice_state" && lines[k]["state"] == state) return true;
    }
    return false;
  }
  std::vector<std::string> Events(const char* event, const char* field) {
    std::vector<std::string> out;
    for (const auto& l : te->trace().lines())
      if (l["event"] == event) out.push_back(l[field].is_string() ? l[field].get<std::string>() : l[field].dump());
    return out;
  }
};

TEST_F(PracticeMiniGameJourney, ThreeRunsIntoTheZoneWinRowOneThenRetryAndGoOn) {
  GameInfo::Instance()->SetPratciseGame(1);
  pw::SceneManager::LoadScene(Core::ScenePratcise);
  ASSERT_TRUE(RunUntil("ready"));
  PratciseGame* game = PratciseGame::Instance();
  ASSERT_NE(game, nullptr);
  auto* mg = dynamic_cast<ZoneRun*>(game->Data());
  ASSERT_NE(mg, nullptr);
  SoccerPlayer* runner = mg->_player[0].Get();
  EXPECT_EQ(game->ControlledPlayer(), runner);
  EXPECT_TRUE(runner->IsPlayerControlled());
  ASSERT_FALSE(runner->bodyRenderers.empty());
  EXPECT_NE(runner->bodyRenderers[0]->material()->mainTexture(), nullptr);  // dressed

  Tap();  // play
  for (int run = 1; run <= 3; ++run) {
    ASSERT_TRUE(RunUntil(run < 3 ? "attempt_ended" : "over", 300)) << "run " << run;
    EXPECT_EQ(game->ActualObjectives(), run);
    if (run < 3) Tap();
  }
  EXPECT_TRUE(mg->_particles[0]->isPlaying());  // the win burst at the zone
  ASSERT_TRUE(RunUntil("result", 120));
  PracticeResultUI* screen = game->resultUi.Get();
  ASSERT_FALSE(screen->IsHidden());
  EXPECT_EQ(screen->LeftKey(), "pratcise_retry");
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), 1);
  {
    CareerProgress saved;  // "careerProgress.save" as it stands now
    ASSERT_TRUE(saved.LoadProgress(false));
    std::shared_ptr<CareerProgressNode> one, two;
    ASSERT_TRUE(saved.GetProgressById(1, one));
    ASSERT_TRUE(saved.GetProgressById(2, two));
    EXPECT_TRUE(one->Completed());
    EXPECT_TRUE(two->Open());
  }

  screen->leftButton->Press();  // retry: the screen fades, then the level waits for a tap
  ASSERT_TRUE(RunUntil("ready", 60));
  EXPECT_TRUE(screen->IsHidden());
  EXPECT_EQ(game->ActualObjectives(), 0);
  mg->autoRun = false;  // this time the user runs him in through the on-screen controls
  Tap();
  bool ended = false;
  for (int i = 0; i < 300 && !ended; ++i) {
    Steer({1.0f, 0.0f, 0.0f});
    te.Frames(1);
    ended = game->IsSuccessOrFail();
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(game->ActualObjectives(), 1);
  te->input().FeedAxis(GameControls::Horizontal, 0.0f);
  te->input().FeedAxis(GameControls::Vertical, 0.0f);

  const std::vector<std::string> want = {
      "Init",      "StopEmocie", "Restart(true)", "Prepare", "Play", "Entered", "StartEmocie(true)",
      "StopEmocie", "Restart(false)", "Entered", "StartEmocie(true)", "StopEmocie", "Restart(false)", "Entered",
      "StartEmocie(true)",
      // retry
      "StopEmocie", "Restart(true)", "Prepare", "Play", "Entered", "StartEmocie(true)"};
  EXPECT_EQ(log, want);

  const pw::Ref<PratciseGame> first(game);
  game->ContinueClicked();  // on to node 2, another practice of the double
  log.clear();
  ASSERT_TRUE(RunUntil("ready", 600));
  EXPECT_EQ(GameInfo::Instance()->PratciseId(), 2);
  ASSERT_NE(PratciseGame::Instance(), nullptr);
  // A new controller: the first is gone (its address may come back for the new one).
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(PratciseGame::Instance()->CareerDef()->Id(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"Init", "StopEmocie", "Restart(true)"}));

  EXPECT_EQ(Events("practice_complete", "firstRun"), (std::vector<std::string>{"true"}));
  EXPECT_EQ(Events("practice_leave", "scene"), (std::vector<std::string>{"7"}));
  const std::vector<std::string> kinds = Events("analytics", "kind");
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "tutorial_start"), 2);  // row 1, then row 2
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "tutorial_complete"), 1);
  te->prefs().Flush();
  EXPECT_EQ(te->prefs().GetInt("xpCurrent", -1), 1);
}

}  // namespace
