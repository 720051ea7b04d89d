// The practice controller's services for mini-games and the reacting and challenge bases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/content/Database.h"
#include "game/content/FaceDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/GameInfo.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PitchMarkers.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/DailyChallengePratcise.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseWithEmotions.h"
#include "game/progress/Leveling.h"
#include "support/TestEngine.h"

namespace {

// Every reaction and arrow order a footballer gets, by his object's name.
std::map<std::string, std::vector<std::string>>* orders = nullptr;

// Stands in for a footballer's real controller: it moves nobody and writes down each reaction and
// arrow order, with its flags in the text, so that a test can compare whole lists of orders in
// their order.
class RecController : public AbstractController {
 public:
  FieldObjectType type = FieldObjectType::FieldPlayer;
  FieldObjectType Type() const override { return type; }
  BallOwner* GetPlayerComponent() const override { return GetComponent<BallOwner>(); }
  // Reports success without moving him, and never calls the callback.
  bool MovePlayerTo(const pw::Vector3&, bool, bool, Callback) override { return true; }
  // Orders are kept under the object's name, so two footballers of one test must not share a name.
  // Without a running test there is no log and the order is dropped.
  void Note(const std::string& s) {
    if (orders) (*orders)[gameObject()->name()].push_back(s);
  }
  void Celebrate(bool c, bool run, float) override { Note(std::string("Celebrate(") + (c ? "on" : "off") + (run ? ",run)" : ")")); }
  void Cry(bool c, bool rootMotion) override { Note(std::string("Cry(") + (c ? "on" : "off") + (rootMotion ? ",root)" : ")")); }
  void EnableArrow(bool e) override { Note(e ? "arrow on" : "arrow off"); }
};

// Records which objects the mini-game hears of as the ball's new owner.
class OwnerLog : public DailyChallengePratcise {
 public:
  std::vector<pw::GameObject*> owners;
  void UpdateOnOwnerChanged(pw::GameObject* p) override { owners.push_back(p); }
};

// Gives each test an engine, two teams and an empty log. Footballers made here get the recording
// controller and levels get the recording mini-game, so a test acts on the real practice
// controller and reads what came out at both ends.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orders = &log;
    // Both hooks have to be in place before the first footballer or level is made, since they
    // decide which components those get.
    SetControllerInstaller([](pw::GameObject* go, FieldObjectType t) { go->AddComponent<RecController>()->type = t; });
    MiniGameRegistry::SetOverride([](pw::GameObject* go) -> PratciseData* { return go->AddComponent<OwnerLog>(); });
    home = Side("Home", true);
    away = Side("Away", false);
  }
  // The log dies before the engine does, as members go in reverse order. With the pointer cleared,
  // a controller that gets an order while the engine shuts down writes nothing.
  void TearDown() override { orders = nullptr; }
  TeamBase* Side(const char* name, bool user) {
    auto* t = pw::GameObject::Create(name)->AddComponent<TeamBase>();
    t->isPlayerControlled = user;
    t->teamSide = user ? TeamSide::Home : TeamSide::Away;
    return t;
  }
  // Each footballer takes the next shirt number, so no two in a test share one.
  SoccerPlayer* Footballer(const std::string& name, TeamBase* team, bool keeper = false) {
    SoccerPlayer* p = CreateFootballer(name, keeper ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer);
    p->SetupDataPratcise(team, ++shirts);
    return p;
  }
  // A career level with its controller, selectors, arrow and ball, the start routine run.
  PratciseGame* StartLevel(::GameType type = ::GameType::Pratcise, int row = 1) {
    ball = CreateBall({0, 0.25f, 0});
    pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
    if (type == ::GameType::Zeri) GameInfo::Instance()->SetCopaGame(row);
    else GameInfo::Instance()->SetPratciseGame(row);
    auto* go = pw::GameObject::Create("PratciseGame");
    // Kept inactive while the component is added and its selectors and arrow are filled in, so
    // that its start routine finds them set when the object is switched on.
    go->SetActive(false);
    game = go->AddComponent<PratciseGame>();
    game->playerSelector = CreatePlayerSelector();
    game->enemyPlayerSelector = CreatePlayerSelector();
    game->shootingArrow = PitchMarkers::CreatePenaltyArrow();
    go->SetActive(true);
    // The start routine runs over several frames; the mini-game and the controls are used only
    // after these.
    te.Frames(3);
    return game;
  }
  // Asking for a name with no orders adds an empty entry to the log, so a check that the log is
  // empty must not follow such a question.
  const std::vector<std::string>& Orders(const std::string& name) { return log[name]; }

  // Declared before everything that lives in it, so it is built first and destroyed last.
  pwtest::TestEngine te;
  std::map<std::string, std::vector<std::string>> log;
  TeamBase* home = nullptr;
  TeamBase* away = nullptr;
  Ball* ball = nullptr;
  PratciseGame* game = nullptr;
  int shirts = 0;
};

using Orders_t = std::vector<std::string>;

TEST_F(ServicesTest, ReactionsFollowTheReportAndAKeeperWithTheBallHoldsIt) {
  auto* mg = pw::GameObject::Create("MiniGame")->AddComponent<PratciseWithEmotions>();
  mg->_player = {pw::Ref<SoccerPlayer>(Footballer("Me", home))};
  SoccerPlayer* keeper = Footballer("TheirKeeper", away, true);
  mg->_enemyPlayer = {pw::Ref<SoccerPlayer>(Footballer("Them", away)), pw::Ref<SoccerPlayer>(keeper)};
  Ball* b = CreateBall({0, 0.25f, 0});
  // Their keeper holds the ball in his hands, the one case in which a footballer gets no reaction.
  keeper->GiveBall(b, true);

  // True means the user won: his side celebrates and the other one cries. The call with false
  // below swaps the two.
  mg->StartEmocie(true);
  EXPECT_EQ(Orders("Me"), Orders_t{"Celebrate(on)"});
  EXPECT_EQ(Orders("Them"), Orders_t{"Cry(on)"});
  EXPECT_TRUE(Orders("TheirKeeper").empty());
  mg->StopEmocie();
  EXPECT_EQ(Orders("TheirKeeper"), (Orders_t{"Celebrate(off)", "Cry(off)"}));  // told to stop all the same
  // Orders pile up over the test, so the log is emptied before each new round.
  log.clear();
  mg->StartEmocie(false);
  EXPECT_EQ(Orders("Me"), Orders_t{"Cry(on)"});
  EXPECT_EQ(Orders("Them"), Orders_t{"Celebrate(on)"});

  log.clear();
  // With both switches off neither the start nor the stop may reach anyone, so the log stays
  // wholly empty.
  mg->playerEmotions = false;
  mg->enemyEmotions = false;
  mg->StartEmocie(true);
  mg->StopEmocie();
  EXPECT_TRUE(log.empty());
}

TEST_F(ServicesTest, WinParticlesAtEachAnchorFallAtTwiceTheirLookAndStopAtRestart) {
  auto* mg = pw::GameObject::Create("MiniGame")->AddComponent<PratciseWithEmotions>();
  // No anchors, and further down no way to make particles: either one missing leaves the list
  // empty instead of half filled.
  mg->InitParticles({}, PracticePrefabs::CelebrationParticles);
  EXPECT_TRUE(mg->_particles.empty());
  std::vector<pw::Transform*> anchors = {&pw::GameObject::Create("A")->transform(), &pw::GameObject::Create("B")->transform()};
  // Moved away from the origin, so that a system left at the origin would not pass for one placed
  // at its anchor.
  anchors[1]->SetPosition({5, 0, 3});
  mg->InitParticles(anchors, nullptr);
  EXPECT_TRUE(mg->_particles.empty());
  mg->InitParticles(anchors, PracticePrefabs::CelebrationParticles);
  ASSERT_EQ(mg->_particles.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(mg->_particles[i]->transform().parent(), anchors[i]);
    EXPECT_EQ(mg->_particles[i]->transform().position(), anchors[i]->position());
  }
  // A loss sets off no particles.
  mg->StartEmocie(false);
  EXPECT_FALSE(mg->_particles[0]->isPlaying());
  // Gravity is fixed before the start, so that the factor of 2 is checked under a known pull.
  pw::Physics::SetGravity({0, -9.81f, 0});
  mg->StartEmocie(true);
  for (auto& p : mg->_particles) {
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->gravityModifier, 2.0f);
  }
  te.Frames(2);
  mg->StopEmocie();
  for (auto& p : mg->_particles) {
    EXPECT_FALSE(p->isPlaying());
    // Stopping also removes the particles already in the air, so none are left when the game
    // starts again.
    EXPECT_EQ(p->particleCount(), 0);
  }
}

TEST_F(ServicesTest, AChallengeGameIsRankedByItsTypesValue) {
  auto* mg = pw::GameObject::Create("MiniGame")->AddComponent<DailyChallengePratcise>();
  // Three different values, so that a reward read from the wrong field cannot match by chance. A
  // game of unknown type is worth 0.
  mg->_timer = 41.5f;
  mg->_score = 250;
  mg->_objectives = 3;
  const std::pair<LevelChallengeType, float> cases[] = {{LevelChallengeType::Time, 41.5f},
                                                        {LevelChallengeType::Score, 250.0f},
                                                        {LevelChallengeType::Attempts, 3.0f},
                                                        {LevelChallengeType::Unknown, 0.0f}};
  for (auto [type, value] : cases) {
    mg->_challengeType = type;
    EXPECT_FLOAT_EQ(mg->GetReward(), value) << static_cast<int>(type);
  }
  EXPECT_EQ(mg->LongDescription(), "");  // no controller
}

TEST_F(ServicesTest, LongDescriptionOfAZeriLevelComesFromItsRow) {
  StartLevel(::GameType::Zeri, 7);  // a Zeri practice level
  auto* mg = dynamic_cast<DailyChallengePratcise*>(game->Data());
  ASSERT_NE(mg, nullptr);
  // The link to the controller is set by hand here; without one the description is empty, as the
  // test above shows.
  mg->_pratcise = pw::Ref<PratciseGame>(game);
  ASSERT_NE(game->CareerDef(), nullptr);
  EXPECT_EQ(mg->LongDescription(), game->CareerDef()->LocalizedLongDescription());
  // Two empty texts would be equal too, so the match above counts only together with this.
  EXPECT_FALSE(mg->LongDescription().empty());
}

TEST_F(ServicesTest, ControlGoesToTheUsersFootballersAndAKeeperNeverGetsArrowOrMarker) {
  StartLevel();
  SoccerPlayer* a = Footballer("A", home);
  SoccerPlayer* b = Footballer("B", home);
  SoccerPlayer* keeper = Footballer("Keeper", home, true);
  SoccerPlayer* them = Footballer("Them", away);

  // The last argument forces the switch; without it, a switch to the footballer already under
  // control does nothing.
  game->SwitchControlledPlayer(a, false, false);
  EXPECT_EQ(game->ControlledPlayer(), a);
  EXPECT_TRUE(a->IsPlayerControlled());
  EXPECT_EQ(Orders("A"), Orders_t{"arrow on"});
  EXPECT_TRUE(game->playerSelector->HasAnchor());

  // A keeper can be controlled like anyone else, and the last man loses his control and his arrow,
  // but the keeper himself gets no arrow order at all.
  game->SwitchControlledPlayer(keeper, false, false);
  EXPECT_EQ(game->ControlledPlayer(), keeper);
  EXPECT_FALSE(a->IsPlayerControlled());
  EXPECT_EQ(Orders("A"), (Orders_t{"arrow on", "arrow off"}));
  EXPECT_TRUE(Orders("Keeper").empty());

  game->SwitchControlledPlayer(them, false, false);  // not the user's: only the marker goes
  EXPECT_EQ(game->ControlledPlayer(), keeper);
  EXPECT_FALSE(game->playerSelector->HasAnchor());

  // From here B's list starts afresh, so the single order below shows that the second, equal call
  // did nothing.
  log.clear();
  game->SwitchControlledPlayer(b, false, false);
  game->SwitchControlledPlayer(b, false, false);  // already his: nothing
  EXPECT_EQ(Orders("B"), Orders_t{"arrow on"});
  // Forcing goes through the whole handover again, even from B to himself: his arrow goes off and
  // then on.
  game->SwitchControlledPlayer(b, false, true);  // forced: redone
  EXPECT_EQ(Orders("B"), (Orders_t{"arrow on", "arrow off", "arrow on"}));

  // With arrows switched off, control still passes to A, but B is not even told to take his arrow
  // down, so his list stays as it was.
  game->ShowPlayerArrow(false);
  game->SwitchControlledPlayer(a, false, false);
  EXPECT_EQ(Orders("B"), (Orders_t{"arrow on", "arrow off", "arrow on"}));  // arrows left alone
}

// No test code asks for a switch here: giving the ball is enough, and the controller follows the
// change of owner, hands over control and passes the news on to the mini-game.
TEST_F(ServicesTest, TheBallsOwnerIsHandedControlAndOnlyAnOwnerReachesTheMiniGame) {
  StartLevel();
  // The level made its mini-game through the override, so it is the recording one.
  auto* mg = dynamic_cast<OwnerLog*>(game->Data());
  ASSERT_NE(mg, nullptr);
  SoccerPlayer* a = Footballer("A", home);
  SoccerPlayer* b = Footballer("B", home);
  SoccerPlayer* them = Footballer("Them", away);
  SoccerPlayer* theirKeeper = Footballer("TheirKeeper", away, true);

  a->GiveBall(ball);
  EXPECT_EQ(game->ControlledPlayer(), a);
  b->GiveBall(ball);  // a pass received: control follows
  EXPECT_EQ(game->ControlledPlayer(), b);
  b->GiveBall(nullptr);  // loose
  // An opponent with the ball gets the enemy marker, but the user keeps B, his last man.
  them->GiveBall(ball);
  EXPECT_EQ(game->ControlledPlayer(), b);
  EXPECT_TRUE(game->enemyPlayerSelector->HasAnchor());
  theirKeeper->GiveBall(ball, true);
  EXPECT_FALSE(game->enemyPlayerSelector->HasAnchor());  // a keeper gets no marker
  // One entry for each owner in the order they got the ball, opponents and keepers included.
  const std::vector<pw::GameObject*> expected = {a->gameObject(), b->gameObject(), them->gameObject(),
                                                 theirKeeper->gameObject()};
  EXPECT_EQ(mg->owners, expected);  // the loose ball in between was not news
}

TEST_F(ServicesTest, MarkersShowOnlyUnderTheDefaultPresets) {
  StartLevel();
  // Goes through the presets in a row, so the markers must come back after being hidden and hide
  // again after being shown.
  for (int preset = 0; preset < 22; ++preset) {
    game->OnCameraChanged(preset);
    const bool shown = preset == 2 || preset == 17 || preset == 20;
    EXPECT_EQ(game->playerSelector->gameObject()->activeSelf(), shown) << preset;
    EXPECT_EQ(game->enemyPlayerSelector->gameObject()->activeSelf(), shown) << preset;
  }
}

TEST_F(ServicesTest, TheAimStaysInsideTheArrowsLimits) {
  StartLevel();
  // The aim starts straight ahead and 25 up. Sideways it may go from -30 to 30 and upwards from 5
  // to 40, so both values of the next call are cut, to 30 and 5.
  EXPECT_FLOAT_EQ(game->ShootingArrowX(), 0.0f);
  EXPECT_FLOAT_EQ(game->ShootingArrowY(), 25.0f);
  game->SetShootingArrow(100.0f, -100.0f);
  EXPECT_FLOAT_EQ(game->ShootingArrowX(), 30.0f);
  EXPECT_FLOAT_EQ(game->ShootingArrowY(), 5.0f);
  game->SetShootingArrow(0.0f, 25.0f);
  game->UpdateShootingArrow(1.0f, 0.0f);  // one frame at full stick: 75 degrees a second
  // 75 degrees a second over one frame of 1/60 s is 1.25 degrees.
  EXPECT_NEAR(game->ShootingArrowX(), 75.0f / 60.0f, 1e-3f);
  // 600 steps of 1.25 degrees would be 750 sideways, far past the limit, so the aim must rest on
  // the edge and not wrap or drift.
  for (int i = 0; i < 600; ++i) game->UpdateShootingArrow(-1.0f, 1.0f);
  EXPECT_FLOAT_EQ(game->ShootingArrowX(), -30.0f);
  EXPECT_FLOAT_EQ(game->ShootingArrowY(), 40.0f);
  EXPECT_NEAR(game->ShootingAngle().y, 40.0f, 1e-4f);
}

TEST_F(ServicesTest, SpawnedFootballersWearTheSelectedTeamsKitsAndFaces) {
  TeamDefinition* team = Database::Teams()->GetTeamById(4);
  ASSERT_NE(team, nullptr);
  // The face choice is fixed before FaceId is read, so the face set looked up here and the one
  // used for the footballers agree.
  team->selectionFaceId = 0;
  const FaceDefinition* faces = Database::Faces()->GetLevelDataById(team->FaceId());
  ASSERT_NE(faces, nullptr);
  // The chosen team has to be stored before the level starts, as the level has it as its selected
  // team once it is running.
  GameData::SetInt(Core::SelectedCareerTeamIDKey, 4);
  StartLevel();
  ASSERT_EQ(game->SelectedTeam(), team);
  SoccerPlayer* mine = Footballer("Mine", home);
  SoccerPlayer* theirs = Footballer("Theirs", away);
  SoccerPlayer* keeper = Footballer("Keeper", away, true);
  // The flag tells whether he is one of the user's own: he gets the home kit, while the opponent
  // gets the away kit of that same team.
  for (SoccerPlayer* p : {mine, theirs, keeper}) game->SetPlayerTexture(p, p == mine);
  auto body = [](SoccerPlayer* p) { return p->bodyRenderers[0]->material()->GetTexture("_MainTex"); };
  auto skin = [](SoccerPlayer* p) { return p->headRenderers[0]->material()->GetTexture("_MainTex"); };
  EXPECT_EQ(body(mine), KitTexture(team->HomeJersey().Texture()));
  EXPECT_EQ(body(theirs), KitTexture(team->AwayJersey().Texture()));
  bool teamFace = false;
  // Which face of the set he gets is left open, so a match with one of them is enough. The
  // keeper's kit below is checked in the same way against the list of goalkeeper jerseys.
  for (const std::string& f : faces->faceTextures) teamFace |= skin(mine) == KitTexture(f);
  EXPECT_TRUE(teamFace) << "a face of the team's face set";
  bool goalieKit = false;
  for (const std::string& k : Database::Teams()->goalieJerseys2ndGen) goalieKit |= body(keeper) == KitTexture(k);
  EXPECT_TRUE(goalieKit);
  // With one shared material, the kit set last would show on both footballers.
  EXPECT_NE(mine->bodyRenderers[0]->material(), theirs->bodyRenderers[0]->material());  // a material each
}

}  // namespace
