// The older keeper on one object with the first-generation keeper controller, over a fake match.
#include "game/players/Brankar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/match/Ball.h"
#include "game/players/BrankarController.h"
#include "game/players/Footballer1Installer.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {

// The keeper stands at x = -50 with a yaw of 90, which looks along +x into the pitch. Every test
// starts from this pose with no ball given to him.
struct Legacy : ::testing::Test {
  doubles::PitchFixture pitch;
  Brankar* keeper = nullptr;
  Legacy() {
    // Runs before the keeper is created, because the constructor already calls through K() a few
    // lines on and would crash on a keeper without a controller.
    InstallFootballer1Controllers();
    keeper = CreateLegacyKeeper("Legacy");
    keeper->SetPlayerData(pitch.home, 1, nullptr);
    keeper->transform().SetPosition({-50.0f, 0.0f, 0.0f});
    keeper->transform().SetRotation(pw::Quat::Euler(0.0f, 90.0f, 0.0f));
    Frames(1);
    // The base pose is taken last, once he has been placed, turned and run for a frame, so it
    // belongs to the goal line and not to the spot where he was created.
    K()->UpdateBasePosition();
    K()->UpdateBaseRotation();
  }
  BrankarController* K() const { return keeper->Keeper(); }
  void Frames(int n) { pitch.engine.Frames(n); }
  void Hold() {
    // The offset is in world axes: 1 m up and 0.3 m along z, which is to his side since he faces
    // +x.
    pitch.ball->transform().SetPosition(keeper->Position() + Vector3(0.0f, 1.0f, 0.3f));
    keeper->GiveBall(pitch.ball, true);
  }
};

TEST_F(Legacy, HolderAndControllerServeEachOther) {
  ASSERT_NE(K(), nullptr);
  EXPECT_EQ(keeper->Controller(), K());
  EXPECT_EQ(K()->GetPlayerComponent(), keeper);
  EXPECT_EQ(keeper->GetComponent<SoccerPlayer>(), nullptr);
  EXPECT_EQ(keeper->Type(), FieldObjectType::Goalkeeper);
  EXPECT_EQ(keeper->Generation(), PlayerGeneration::First);
}

TEST_F(Legacy, IdentityPlaceAndMovement) {
  EXPECT_EQ(keeper->ID(), 0);  // no squad row: the holder's own
  TeamPlayerDefinition row(77, 2, 12);
  keeper->SetPlayerData(pitch.away, 12, &row);
  EXPECT_EQ(keeper->ID(), 77);
  EXPECT_EQ(keeper->PlayerNumber(), 12);
  EXPECT_TRUE(TeamBase::Same(keeper->ParentTeam(), pitch.away));
  // Both values of the flag must end alike: x and z are kept, and the height of 3 passed in gives
  // way to the controller's DefaultY().
  for (bool useDefaultY : {false, true}) {
    keeper->SetPosition({-48.0f, 3.0f, 2.0f}, useDefaultY);
    EXPECT_EQ(keeper->Position(), Vector3(-48.0f, K()->DefaultY(), 2.0f)) << useDefaultY;
  }
  const std::pair<GameState, bool> states[] = {
      {GameState::Match, false}, {GameState::PenaltyAttacking, false}, {GameState::PenaltyDefending, true}};
  for (auto [state, moves] : states) {
    pitch.match->state = state;
    EXPECT_EQ(keeper->CanMove(), moves) << static_cast<int>(state);
  }
}

TEST_F(Legacy, IsLockedByHimselfOrByADive) {
  EXPECT_FALSE(keeper->IsLocked());
  K()->JumpRight();  // the user's dive locks the controller
  EXPECT_TRUE(K()->IsLocked());
  // He was given no order of his own, so the lock he reports here can only come from his
  // controller.
  EXPECT_TRUE(keeper->IsLocked());
}

TEST_F(Legacy, ACatchInPlayTellsTheMatch) {
  Hold();
  EXPECT_TRUE(keeper->HasBall());
  EXPECT_TRUE(keeper->BallInHands());
  EXPECT_TRUE(pitch.match->keeperHasBall);
  EXPECT_TRUE(BallOwner::Same(pitch.ball->Owner(), keeper));
}

TEST_F(Legacy, AKickFromTheHandsPassesToItsTargetAndHandsControlToTheNearestMate) {
  pitch.home->isPlayerControlled = true;
  // Nearest is meant from the target, not from the kicker. This mate is about 2.8 m from (-18, 10)
  // and the other about 26 m, although the other stands closer to the keeper (18 m against 31 m).
  SoccerPlayer* near = pitch.Player(pitch.home, {-20.0f, 0.0f, 8.0f});
  pitch.Player(pitch.home, {-35.0f, 0.0f, -10.0f});
  Hold();
  keeper->ShootBall({-18.0f, 0.0f, 10.0f}, false);
  EXPECT_TRUE(keeper->IsLocked());
  const Vector3 from = keeper->Position();
  // The kick has two steps. ShootBall locks him and stores the target, and the ball is released
  // when ShootFinished is called.
  keeper->ShootFinished(false);
  EXPECT_FALSE(keeper->HasBall());
  EXPECT_EQ(pitch.ball->Owner(), nullptr);
  // A pass of full power along the line to the stored target.
  const Vector3 aim = pw::Vec3::Normalized(Vector3(-18.0f - from.x, 0.0f, 10.0f - from.z));
  const Vector3 flight = pw::Vec3::Normalized(Vector3(pitch.ball->Target().x - from.x, 0.0f, pitch.ball->Target().z - from.z));
  // Only the direction on the ground is compared, with heights dropped and lengths normalised;
  // 0.999 allows about 2.5 degrees.
  EXPECT_GT(glm::dot(aim, flight), 0.999f);
  ASSERT_FALSE(pitch.match->switches.empty());
  EXPECT_EQ(pitch.match->switches.back(), near);
}

TEST_F(Legacy, WithoutTheBallOnlyAGroundKickIsTaken) {
  // With the flag false the kick is from the hands, so a keeper without the ball must ignore it
  // and stay unlocked.
  keeper->ShootBall({-20.0f, 0.0f, 0.0f}, false);
  EXPECT_FALSE(keeper->IsLocked());
  pitch.ball->transform().SetPosition(keeper->Position() + Vector3(0.0f, 0.11f, 0.5f));
  keeper->ShootBall({-20.0f, 0.0f, 0.0f}, true);
  EXPECT_TRUE(keeper->IsLocked());
  EXPECT_EQ(keeper->ShootPosition(), Vector3(-20.0f, 0.0f, 0.0f));
}

}  // namespace
