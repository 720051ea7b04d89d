// A free ball nobody reaches at once is chased where it is going: the real ball's flight, bounces
// and roll over the real pitch, footballers who run where the match sends them (sprinting when
// asked) and the match's loose-ball step between the frames.
#include <gtest/gtest.h>

#include <cmath>

#include "GameTestAccess.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/BallTemplate.h"
#include "game/match/Stadium.h"
#include "game/players/PlayerDoubles.h"
#include "game/scenes/StadiumBuilder.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {
// Runs to the last point he was sent to at a second-generation footballer's pace: 4.4 m/s, or
// 7.3 m/s sprinting while the order allows it and the sprint is asked for.
class Runner : public doubles::RecordingController {
 public:
  bool sent = false, sprintAllowed = false, sprintAsked = false;
  Vector3 target{0.0f};
  bool MovePlayerTo(const Vector3& d, bool sprint, bool dir, Callback cb) override {
    RecordingController::MovePlayerTo(d, sprint, dir, std::move(cb));
    sent = true;
    target = d;
    sprintAllowed = sprint;
    return true;
  }
  void UpdateSprint(bool on) override { sprintAsked = on; }
  void Update() override {
    if (!sent) return;
    Vector3 p = transform().position();
    Vector3 to(target.x - p.x, 0.0f, target.z - p.z);
    const float left = std::hypot(to.x, to.z);
    const float step = (sprintAllowed && sprintAsked ? 7.3f : 4.4f) * pw::Time::deltaTime();
    if (left < 0.01f) return;
    p += to * (std::min(step, left) / left);
    transform().SetPosition(p);
  }
};

struct LooseBall : ::testing::Test {
  pwtest::TestEngine engine;
  Stadium* stadium = BuildStadium({"Stadium", 0, {0.2f, 0.5f, 0.2f}});
  Ball* ball = CreateBall({0, Core::BallZeroY, 0}, MatchBallTemplate());
  Game* game = pw::GameObject::Create("Game")->AddComponent<Game>();
  GameSettings* rules = pw::GameObject::Create("Rules")->AddComponent<GameSettings>();
  Team* home = pw::GameObject::Create("Home")->AddComponent<Team>();
  Team* away = pw::GameObject::Create("Away")->AddComponent<Team>();

  void SetUp() override {
    home->Setup(2, TeamSide::Home, FieldSide::Left);
    away->Setup(32, TeamSide::Away, FieldSide::Right);
    GameTestAccess::Sides(*game, home, away);
    GameTestAccess::Rules(*game, rules);
    engine.Frames(3);
    ball->Init();
  }
  SoccerPlayer* Player(Team* team, Vector3 at, FieldObjectType type = FieldObjectType::FieldPlayer) {
    auto* go = pw::GameObject::Create("Footballer");
    go->SetActive(false);
    go->AddComponent<Runner>()->type = type;
    auto* p = go->AddComponent<SoccerPlayer>();
    p->generation = PlayerGeneration::Second;
    p->type = type;
    go->SetActive(true);
    p->SetupData(team, static_cast<int>(team->players.size()) + 1, nullptr);
    team->players.push_back(p);
    at.y = 0.355f;
    go->transform().SetPosition(at);
    return p;
  }
  // The ball leaves `kicker`'s feet at `from` towards `to` at `power`, as his pass does.
  void Kick(SoccerPlayer* kicker, Vector3 from, Vector3 to, float power) {
    from.y = Core::BallZeroY;
    ball->transform().SetPosition(from);
    kicker->GiveBall(ball);
    kicker->GiveBall(nullptr);
    ball->SetPosition(from);
    ball->PassTo(to, power);
  }
  // Seconds until a footballer holds the ball (or -1), the loose-ball step running every frame.
  float UntilTaken(float seconds) {
    float t = 0.0f;
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
      engine.Frames(1);
      GameTestAccess::LooseBall(*game);
      t += pw::Time::deltaTime();
      if (ball->HasOwner()) return t;
    }
    return -1.0f;
  }
};
}  // namespace

// A keeper's kick comes down some 35 m out and bounces on for 20 m more; a lofted pass lands past
// its man and rolls away from him. Whoever is nearest its path must be there when it slows, not
// arrive a few seconds behind it.
TEST_F(LooseBall, ALongKickThatBouncesOnIsTakenSoonAfterItComesDown) {
  struct Case {
    const char* name;
    Vector3 from, to;
    float power;
    std::vector<Vector3> homeMen, awayMen;
    float within;  // seconds from the kick
  } cases[] = {
      {"keeper's kick from the hands", {-47, 0, 0}, {-25, 0, 0}, 1.0f, {{-25, 0, 12}, {-30, 0, -14}},
       {{8, 0, 14}, {14, 0, -10}}, 4.8f},
      {"lofted pass past its man", {-30, 0, -20}, {-5, 0, -20}, 0.9f, {{-5, 0, -12}}, {{20, 0, -2}, {25, 0, 12}},
       5.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoccerPlayer* kicker = Player(home, c.from);
    for (const Vector3& at : c.homeMen) Player(home, at);
    for (const Vector3& at : c.awayMen) Player(away, at);
    Kick(kicker, c.from, c.to, c.power);
    kicker->transform().SetPosition({-49, 0.355f, 30});  // out of the way
    const float taken = UntilTaken(12.0f);
    ASSERT_GE(taken, 0.0f) << "never taken";
    EXPECT_LE(taken, c.within);
    for (auto& p : home->players) pw::Destroy(p->gameObject());
    for (auto& p : away->players) pw::Destroy(p->gameObject());
    home->players.clear();
    away->players.clear();
    ball->Stop();
    ball->SetParent(nullptr);
    engine.Frames(1);
  }
}

// A shot that comes off the keeper flies back the way it came: the chase follows the ball, not
// the shot's aim behind the goal.
TEST_F(LooseBall, ABallOffABodyIsChasedWhereItFliesNotWhereItsKickWasAimed) {
  SoccerPlayer* shooter = Player(away, {-25, 0, 5});
  SoccerPlayer* back = Player(home, {-30, 0, -6});
  SoccerPlayer* mid = Player(away, {-10, 0, 8});
  Kick(shooter, {-25, 0, 5}, {-50, 1, 0}, 0.6f);
  engine.Frames(20);
  // Off the keeper's body: back out at about 15 m/s, climbing.
  ball->body->SetVelocity({14.0f, 7.0f, -2.0f});
  shooter->transform().SetPosition({-49, 0.355f, 30});
  const float taken = UntilTaken(10.0f);
  ASSERT_GE(taken, 0.0f) << "never taken";
  EXPECT_LE(taken, 5.0f);
  for (SoccerPlayer* p : {back, mid}) {
    const Runner* r = static_cast<const Runner*>(p->Controller());
    int towardsGoal = 0;
    for (const auto& m : r->moves) towardsGoal += m.dest.x < -40.0f;
    EXPECT_EQ(towardsGoal, 0) << "orders towards the goal the shot was aimed at";
  }
}

// Nobody follows a ball beyond a line: the one who took it out there would carry it on off the
// pitch to where it was going.
TEST_F(LooseBall, NobodyIsSentPastALine) {
  SoccerPlayer* kicker = Player(home, {-10, 0, 24});
  SoccerPlayer* chaser = Player(away, {-20, 0, 10});
  Kick(kicker, {-10, 0, 24}, {-10, 0, 45}, 0.9f);
  kicker->transform().SetPosition({-49, 0.355f, -30});
  UntilTaken(6.0f);
  const Runner* r = static_cast<const Runner*>(chaser->Controller());
  ASSERT_FALSE(r->moves.empty());
  int beyond = 0;
  for (const auto& m : r->moves) beyond += std::fabs(m.dest.z) > 32.0f;
  EXPECT_EQ(beyond, 0) << "orders past the touch line";
}
