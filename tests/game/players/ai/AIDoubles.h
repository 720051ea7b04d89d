#pragma once
// A pitch for the team AI: the match grid, a ball, two real teams (Left attacks the high-x end)
// each with its team AI, an AI object with one settings asset for everybody, and footballers
// placed by cell with a formation slot of chosen cells.
#include <memory>
#include <string>
#include <vector>

#include "game/content/FormationSO.h"
#include "game/match/Branka.h"
#include "game/match/Team.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/ai/AI.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/TeamAI.h"

namespace doubles {

class AIMatch : public PlayerMatch {
 public:
  ::AI* ai = nullptr;
  bool paused = false, pauseOnAI = false;
  ::AI* AI() const override { return ai; }
  bool IsPaused() const override { return paused; }
  bool PauseOnAIUpdate() const override { return pauseOnAI; }
};

struct AIPitch {
  pwtest::TestEngine engine;
  FakeBody body;
  ::Ball* ball = nullptr;
  AIMatch* match = nullptr;
  ::RegionFactory* factory = nullptr;
  Team* left = nullptr;
  Team* right = nullptr;
  ::AI* ai = nullptr;
  std::shared_ptr<AISettings> settings = std::make_shared<AISettings>();

  explicit AIPitch(uint64_t seed = 1234) : engine(seed) {
    ball = MakeBall(body);
    match = pw::GameObject::Create("Game")->AddComponent<AIMatch>();
    factory = match->factory = CreatePitchRegionFactory();
    left = MakeTeam("Left", TeamSide::Home, FieldSide::Left);
    right = MakeTeam("Right", TeamSide::Away, FieldSide::Right);
    match->home = left;
    match->away = right;
    ai = match->ai = pw::GameObject::Create("AI")->AddComponent<::AI>();
    ai->defaultSettings = settings;
  }
  static Team* MakeTeam(const char* name, TeamSide s, FieldSide f) {
    auto* go = pw::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<TeamAI>();
    Team* t = go->AddComponent<Team>();
    go->SetActive(true);
    t->Setup(s == TeamSide::Home ? 1 : 2, s, f);
    return t;
  }
  int Cell(int x, int y) const { return x + factory->NumRegionsX() * y; }
  pw::Vector3 At(int x, int y) const { return factory->RegionToWorldPos(x, y); }

  // A footballer standing in cell (x, y) facing +x, with his formation cells as given (indexes
  // in the grid as it lies, for either team) and, unless told otherwise, a brain.
  SoccerPlayer* Player(Team* team, int x, int y, int attack, int defense, int moveStart, int moveEnd,
                       PlayerRolePosition role = PlayerRolePosition::Midfielder, bool brained = true,
                       FieldObjectType type = FieldObjectType::FieldPlayer) {
    auto* go = pw::GameObject::Create("Footballer");
    go->SetActive(false);
    auto* c = go->AddComponent<RecordingController>();
    c->type = type;
    go->AddComponent<Regions>();
    if (brained) go->AddComponent<AIController>();
    auto* p = go->AddComponent<SoccerPlayer>();
    p->type = type;
    go->SetActive(true);
    team->players.push_back(p);
    p->SetupData(team, team->PlayerCount(), nullptr);
    // Formation indexes are written for the Left team; turn them so the test's cells stand.
    auto turn = [&](int i) {
      if (team->FieldSide() == FieldSide::Left) return i;
      int cx = i % factory->NumRegionsX(), cy = i / factory->NumRegionsX();
      return Cell(factory->NumRegionsX() - 1 - cx, factory->NumRegionsY() - 1 - cy);
    };
    p->Setup(factory, FormationPosition(turn(attack), turn(defense), turn(moveStart), turn(moveEnd),
                                        PlayerRole(role, PlayerRoleSide::Center)),
             false);
    go->transform().SetPosition(At(x, y));
    go->transform().SetLocalEulerAngles(pw::Vector3(0.0f, 90.0f, 0.0f));
    return p;
  }
  SoccerPlayer* Keeper(Team* team, int x, int y) {
    return Player(team, x, y, Cell(x, y), Cell(x, y), Cell(x, y), Cell(x, y), PlayerRolePosition::Goalkeeper, true,
                  FieldObjectType::Goalkeeper);
  }
  void Hand(SoccerPlayer* p, bool toHands = false) {
    ball->transform().SetPosition(p->Position());
    p->GiveBall(ball, toHands);
  }
  void LooseBall(int x, int y) {
    if (ball->Owner()) ball->Owner()->GiveBall(nullptr);
    ball->transform().SetPosition(At(x, y));
  }
  // Binds every brain to its settings and team-mates, as the team AI does at set-up and start.
  void Bind() {
    for (Team* t : {left, right}) {
      static_cast<TeamAI*>(t->TeamAI())->SetAI(ai);
      static_cast<TeamAI*>(t->TeamAI())->SetupPlayers();
      static_cast<TeamAI*>(t->TeamAI())->InitAISingle();
    }
  }
  static TeamAI* TA(Team* t) { return static_cast<TeamAI*>(t->TeamAI()); }

  // Both teams in the named formation with brains (each one's first slot its keeper), then
  // bound: the Left team's footballers, then the Right's, in slot order; none when the
  // formation does not load.
  std::vector<SoccerPlayer*> LineUp(const std::string& name) {
    const auto formation = FormationSO::Load(name);
    std::vector<SoccerPlayer*> all;
    if (!formation) return all;
    for (Team* t : {left, right})
      for (size_t i = 0; i < formation->positions.size(); ++i) {
        const FormationPosition& f = *formation->positions[i];
        // Formation cells are written for the Left team; Player turns them for the Right.
        const int d = f.DefenseRegionIndex();
        int x = d % 43, y = d / 43;
        if (t == right) {
          x = 42 - x;
          y = 24 - y;
        }
        all.push_back(Player(t, x, y, f.AttackRegionIndex(), d, f.MoveStartIndex(), f.MoveEndIndex(),
                             f.Role().Position(), true,
                             i == 0 ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer));
      }
    Bind();
    return all;
  }
};

}  // namespace doubles
