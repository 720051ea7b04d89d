// 22 second-generation footballers (two keepers) with their controllers and animators on the
// footballer asset, headless: one whole frame of the engine while the field players run to
// points all over their half and back, and the keepers hold their goals.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/TeamBase.h"
#include "game/players/Footballer2Installer.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/NewPlayerController.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {

void BM_Footballers22(benchmark::State& state) {
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.seed = 7;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-players-bench";
  pw::Engine engine(cfg);
  InstallFootballer2Controllers();
  CreateBall({0.0f, 0.25f, 0.0f});
  std::vector<NewPlayerController*> runners;
  for (int side = 0; side < 2; ++side) {
    auto* team = pw::GameObject::Create(side ? "Away" : "Home")->AddComponent<TeamBase>();
    team->teamSide = side ? TeamSide::Away : TeamSide::Home;
    team->fieldSide = side ? FieldSide::Right : FieldSide::Left;
    const float s = side ? 1.0f : -1.0f;
    for (int i = 0; i < 11; ++i) {
      const bool keeper = i == 0;
      SoccerPlayer* p = CreateFootballer(keeper ? "Keeper" : "Player",
                                         keeper ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer);
      p->SetupDataPratcise(team, i + 1);
      team->players.push_back(p);
      // Field players have i from 1 to 10, so they start between 11 and 38 m from the halfway
      // line, with z from -16 to 20.
      p->transform().SetPosition(keeper ? Vector3(s * 49.0f, 0, 0) : Vector3(s * (8.0f + 3.0f * i), 0, -20.0f + 4.0f * i));
      // Called after SetPosition, so the keeper already stands at its goal when the base position
      // is updated.
      if (keeper)
        if (AbstractController* c = p->Controller()) c->UpdateBasePosition();
      // The cast is unchecked: the controller of each field player has to be a NewPlayerController
      // by this point.
      if (!keeper) runners.push_back(static_cast<NewPlayerController*>(p->Controller()));
    }
  }
  // A few untimed frames let the new objects start before measuring.
  engine.RunFrames(5);
  for (auto _ : state) {
    // Choosing new targets is kept out of the timing, so the result covers RunFrames alone.
    state.PauseTiming();
    for (NewPlayerController* c : runners)
      if (!c->HasTarget() && !c->IsMoving()) {
        // The new point lies in the half where the runner stands now: from x = -12 it gets an x
        // between -45 and -3. Since targets keep 3 m from the halfway line, the two sides stay
        // apart.
        const float side = c->Position().x < 0 ? -1.0f : 1.0f;
        c->MovePlayerTo({side * pw::Random::Float(3.0f, 45.0f), 0, pw::Random::Float(-30.0f, 30.0f)}, true, false);
      }
    state.ResumeTiming();
    engine.RunFrames(1);
  }
  state.SetLabel("22 footballers, one engine frame");
}

}  // namespace

BENCHMARK(BM_Footballers22)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
