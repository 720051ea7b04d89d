// A computer footballer stuck on the ball plays it on: a shot within range of the goal he
// attacks, a pass to the nearest mate elsewhere; never while he cannot kick (a first-generation
// footballer turning with the ball), but as soon as he can.
#include <gtest/gtest.h>

#include "GameTestAccess.h"
#include "game/match/Stadium.h"
#include "game/players/PlayerDoubles.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Vector3;

namespace {
struct HeldBall : ::testing::Test {
  pwtest::TestEngine engine;
  doubles::FakeBody body;
  Ball* ball = doubles::MakeBall(body);
  Stadium* stadium = BuildStadium({"Stadium", 0, {0.2f, 0.5f, 0.2f}});
  Game* game = pw::GameObject::Create("Game")->AddComponent<Game>();
  Team* home = pw::GameObject::Create("Home")->AddComponent<Team>();
  Team* away = pw::GameObject::Create("Away")->AddComponent<Team>();

  void SetUp() override {
    home->Setup(2, TeamSide::Home, FieldSide::Left);  // attacks the goal at x = +50
    away->Setup(32, TeamSide::Away, FieldSide::Right);
    GameTestAccess::Sides(*game, home, away);
  }
  SoccerPlayer* Player(Vector3 at) {
    auto* go = pw::GameObject::Create("Footballer");
    go->SetActive(false);
    go->AddComponent<doubles::RecordingController>();
    auto* p = go->AddComponent<SoccerPlayer>();
    p->generation = PlayerGeneration::First;
    p->type = FieldObjectType::FieldPlayer;
    go->SetActive(true);
    p->SetupData(home, static_cast<int>(home->players.size()) + 1, nullptr);
    home->players.push_back(p);
    go->transform().SetPosition(at);
    return p;
  }
  void ClearSide() {
    for (auto& p : home->players) pw::Destroy(p->gameObject());
    home->players.clear();
    engine.Frames(1);
  }
  void Hand(SoccerPlayer* holder) {
    ball->transform().SetPosition(holder->Position());
    holder->GiveBall(ball);
  }
  static doubles::RecordingController* C(SoccerPlayer* p) { return static_cast<doubles::RecordingController*>(p->Controller()); }
  // Frames of the held-ball step; the seconds until he first kicked, or -1.
  float Hold(SoccerPlayer* p, float seconds) {
    float t = 0.0f;
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
      engine.Frames(1);
      GameTestAccess::HeldBall(*game);
      t += pw::Time::deltaTime();
      if (!C(p)->shots.empty() || !C(p)->passes.empty()) return t;
    }
    return -1.0f;
  }
};
}  // namespace

TEST_F(HeldBall, AKickFallsDueOnlyWhileHeCanKickAndComesAsSoonAsHeCan) {
  struct Case {
    const char* name;
    Vector3 at;
    bool shot;        // in range: the quick shot; else the pass to his mate
    float blocked;    // seconds he cannot kick (turning) from the start
    float earliest, latest;
  } cases[] = {
      {"in range, free to shoot: after a second", {40, 0.355f, 0}, true, 0.0f, 0.95f, 1.1f},
      {"in range, turning for 2.5 s: at the turn's end", {40, 0.355f, 0}, true, 2.5f, 2.5f, 2.6f},
      {"midfield, free to pass: after four seconds", {0, 0.355f, 0}, false, 0.0f, 3.95f, 4.1f},
      {"midfield, turning for 6 s: at the turn's end", {0, 0.355f, 0}, false, 6.0f, 6.0f, 6.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSide();
    SoccerPlayer* holder = Player(c.at);
    Player(c.at + Vector3(-8, 0, 6));  // his nearest mate
    Hand(holder);
    C(holder)->canShoot = C(holder)->canPass = c.blocked <= 0.0f;
    GameTestAccess::HeldBall(*game);  // takes note of the holder
    float t = 0.0f;
    if (c.blocked > 0.0f) {
      EXPECT_LT(Hold(holder, c.blocked), 0.0f) << "kicked while he could not";
      t = c.blocked;
      C(holder)->canShoot = C(holder)->canPass = true;
    }
    const float kicked = Hold(holder, 2.0f + (c.shot ? 1.0f : 4.0f));
    ASSERT_GE(kicked, 0.0f) << "no kick";
    EXPECT_GE(t + kicked, c.earliest);
    EXPECT_LE(t + kicked, c.latest);
    EXPECT_EQ(C(holder)->shots.size(), c.shot ? 1u : 0u);
    EXPECT_EQ(C(holder)->passes.size(), c.shot ? 0u : 1u);
  }
}

TEST_F(HeldBall, InHisOwnEndThePassGoesToNoMateNearerHisOwnLine) {
  struct Case {
    const char* name;
    Vector3 at, behind, ahead;  // the nearest mate stands behind him, toward his own line
    bool toAhead;
  } cases[] = {
      {"beside his own post", {-46, 0.355f, 5}, {-48.5f, 0.355f, 2}, {-36, 0.355f, 12}, true},
      {"on the edge of his own box", {-36, 0.355f, -8}, {-40, 0.355f, -6}, {-28, 0.355f, -14}, true},
      {"in midfield: the nearest mate", {0, 0.355f, 0}, {-3, 0.355f, 2}, {10, 0.355f, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSide();
    SoccerPlayer* holder = Player(c.at);
    SoccerPlayer* behind = Player(c.behind);
    SoccerPlayer* ahead = Player(c.ahead);
    Hand(holder);
    GameTestAccess::HeldBall(*game);
    ASSERT_GE(Hold(holder, 5.0f), 0.0f) << "no kick";
    ASSERT_EQ(C(holder)->passes.size(), 1u);
    EXPECT_EQ(ahead->IsPasee(), c.toAhead);
    EXPECT_EQ(behind->IsPasee(), !c.toAhead);
  }
}

// The throw goes to the nearest mate on the pitch: players may wait up to 8 m past the touch line,
// and one standing out there would take it outside and play on off the pitch.
TEST_F(HeldBall, TheThrowInGoesToTheNearestMateOnThePitch) {
  struct Case {
    const char* name;
    float side;  // the touch line's side
  } cases[] = {{"bottom touch line", -1.0f}, {"top touch line", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSide();
    SoccerPlayer* thrower = Player({-20, 0.355f, c.side * 35.0f});
    SoccerPlayer* outside = Player({-17, 0.355f, c.side * 35.0f});
    SoccerPlayer* inside = Player({-14, 0.355f, c.side * 27.0f});
    Hand(thrower);
    GameTestAccess::TakeThrowIn(*game);
    EXPECT_TRUE(inside->IsPasee()) << "the mate on the pitch receives";
    EXPECT_FALSE(outside->IsPasee()) << "not the nearer one past the line";
  }
}
