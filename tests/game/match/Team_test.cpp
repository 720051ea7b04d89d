/*
 * Takes a real Team through its life: creation, dressing, set pieces, position queries, a change
 * of sides, the run-out and destruction. MakeTeam only starts the creation; footballers arrive one
 * a frame, so a test has to run eleven frames before it reads them. The match, the AI and the
 * footballers' controllers are doubles that write down what the team asks of them, while squads,
 * faces and jerseys come from the game's own tables. Expected values are therefore mostly looked
 * up in those tables and not written out.
 */
#include "game/match/Team.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/Branka.h"
#include "game/match/ITeamAI.h"
#include "game/match/Stadium.h"
#include "game/players/PlayerDoubles.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Vector3;

namespace {
// Logs the calls in order, so one comparison shows both what the team called and that it called
// nothing else.
class RecordingAI : public pw::Component, public ITeamAI {
 public:
  std::vector<std::string> calls;
  void Setup(Team*) override { calls.push_back("Setup"); }
  void SetAI(AI*) override { calls.push_back("SetAI"); }
  void SetupPlayers() override { calls.push_back("SetupPlayers"); }
  void InitAI() override { calls.push_back("InitAI"); }
};

// Keeps the squad row of each footballer handed over for setup and each team that reports its
// creation done. The row is read without a null check, so a slot without a squad row must not
// reach SetupPlayer.
class TeamMatch : public doubles::PlayerMatch {
 public:
  std::vector<int> setupRows;
  std::vector<TeamBase*> finished;
  void SetupPlayer(BallOwner*, int, const TeamPlayerDefinition* row) override { setupRows.push_back(row->PlayerId()); }
  void CreatingPlayersFinished(TeamBase* t) override { finished.push_back(t); }
};

// The members are initialised in the order they are declared, and that order matters: the engine
// has to exist before objects are created in it, and body before the ball made from it.
struct TeamFixture : ::testing::Test {
  pwtest::TestEngine engine;
  doubles::FakeBody body;
  Ball* ball = doubles::MakeBall(body);
  Stadium* stadium = BuildStadium({"Stadium", 0, {0.2f, 0.5f, 0.2f}});
  TeamMatch* match = nullptr;
  std::shared_ptr<FormationSO> formation = FormationSO::Load("442");

  void SetUp() override {
    match = pw::GameObject::Create("Game")->AddComponent<TeamMatch>();
    // Teams get this same factory through MakeTeam, so the grid cells the tests turn into world
    // positions agree with the ones the team works in.
    match->factory = CreatePitchRegionFactory();
  }

  // Gives the team a builder to call, not a finished footballer. The builder runs in later frames,
  // after this function has returned, so it captures type and generation by value. It activates
  // the object last, once the components and fields are in place.
  static Team::PlayerTemplate Template(FieldObjectType type, PlayerGeneration gen = PlayerGeneration::Second) {
    return {[type, gen](pw::Transform* parent) {
              auto* go = pw::GameObject::Create(type == FieldObjectType::Goalkeeper ? "Keeper" : "Player", parent);
              go->SetActive(false);
              go->AddComponent<doubles::RecordingController>()->type = type;
              go->AddComponent<Regions>();
              auto* p = go->AddComponent<SoccerPlayer>();
              p->type = type;
              p->generation = gen;
              // A first-generation figure is one mesh wearing one material.
              if (gen == PlayerGeneration::First)
                p->_meshRenderer = pw::GameObject::Create("Mesh", &go->transform())->AddComponent<pw::MeshRenderer>();
              go->SetActive(true);
              return p;
            },
            gen};
  }

  // Makes a team, enters it in the match and starts its creation. It returns with the slots still
  // empty. keeper = false passes an empty keeper template, and gen decides between one mesh with
  // one material and the later kind of figure.
  Team* MakeTeam(int teamId, TeamSide side, FieldSide half, bool keeper = true, bool withAi = false,
                 PlayerGeneration gen = PlayerGeneration::Second) {
    auto* go = pw::GameObject::Create(side == TeamSide::Home ? "HomeTeam" : "AwayTeam");
    go->SetActive(false);
    // The AI goes on before the Team and before the object is activated, so it is already there
    // when the team is set up.
    if (withAi) go->AddComponent<RecordingAI>();
    auto* t = go->AddComponent<Team>();
    t->playerMaterial = pw::Material::Create();
    t->playerSkinMaterial = pw::Material::Create();
    t->goalieMaterial = pw::Material::Create();
    t->skinMaterialShader = pw::Material::Create();
    go->SetActive(true);
    t->Setup(teamId, side, half);
    (side == TeamSide::Home ? match->home : match->away) = t;
    const TeamDefinition* def = Database::Teams()->GetTeamById(teamId);
    // The two keeper jerseys differ by side, which lets the dressing test tell the keepers'
    // materials apart.
    auto jersey = DescriptorArt::Texture(side == TeamSide::Home ? "kit/goalie2/43a047/111111" : "kit/goalie2/fbc02d/111111");
    t->CreatePlayers(formation, Template(FieldObjectType::FieldPlayer, gen),
                     keeper ? Template(FieldObjectType::Goalkeeper, gen) : Team::PlayerTemplate{}, match->factory, def,
                     {4, 0, -33.5f}, jersey, side == TeamSide::Home ? KitType::Home : KitType::Away);
    return t;
  }
  // The cast holds because Template puts a RecordingController on every footballer it builds; a
  // footballer made in another way must not be passed here.
  static doubles::RecordingController* C(SoccerPlayer* p) { return static_cast<doubles::RecordingController*>(p->Controller()); }
};

// Counts filled slots. PlayerCount gives the number of slots, which is 11 before the first
// footballer has arrived.
int Present(const Team* t) {
  int n = 0;
  for (const auto& p : t->Players()) n += p.Get() != nullptr;
  return n;
}
}  // namespace

TEST_F(TeamFixture, OneFootballerAFrameKeeperFirstNumbersTwoToEleven) {
  ASSERT_NE(formation, nullptr);
  Team* t = MakeTeam(2, TeamSide::Home, FieldSide::Left, true, true);
  EXPECT_TRUE(t->IsCreatingPlayers());
  EXPECT_EQ(t->PlayerCount(), 11);
  std::vector<int> perFrame;
  for (int f = 0; f < 12; ++f) {
    // The count is taken before the frame runs, so the first entry is 0 and twelve samples are
    // needed to see 11.
    perFrame.push_back(Present(t));
    engine.Frames(1);
  }
  EXPECT_EQ(perFrame, std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(t->IsCreatingPlayers());
  ASSERT_EQ(match->finished.size(), 1u);
  EXPECT_EQ(match->finished[0], t);
  EXPECT_EQ(match->setupRows.size(), 11u);
  auto rows = Database::Players()->GetPlayersByTeamId(2);
  int slot = 0;
  for (const TeamPlayerDefinition& row : rows) {
    SoccerPlayer* p = t->GetPlayerAt(slot++);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ID(), row.PlayerId()) << "squad rows fill the slots in order";
    EXPECT_EQ(p->PlayerNumber(), row.JerseyNumber());
  }
  EXPECT_EQ(t->Brankar()->Type(), FieldObjectType::Goalkeeper);
  EXPECT_EQ(stadium->Branka(FieldSide::Left)->Brankar(), t->Brankar()) << "the keeper stands in his goal";
  auto* ai = t->GetComponent<RecordingAI>();
  // InitAI is missing here on purpose: creating the players sets the AI up, and StartPlaying
  // starts it.
  EXPECT_EQ(ai->calls, std::vector<std::string>({"Setup", "SetupPlayers"}));
  t->StartPlaying();
  t->StartPlaying();
  EXPECT_EQ(ai->calls.back(), "InitAI");
  EXPECT_EQ(ai->calls.size(), 3u) << "the team starts playing once per match";
  t->CreatePlayers(formation, {}, {}, nullptr, nullptr, {}, nullptr, KitType::Home);  // done: allowed again, empty
}

// An empty keeper template does not move the others up: the outfield players keep slots 1 to 10,
// and slot 0 holds null. Code that walks the slots has to allow for that.
TEST_F(TeamFixture, WithoutAKeeperTemplateSlotZeroStaysEmptyAndIsSkipped) {
  Team* t = MakeTeam(2, TeamSide::Home, FieldSide::Left, false);
  engine.Frames(11);
  EXPECT_EQ(t->Brankar(), nullptr);
  EXPECT_EQ(Present(t), 10);
  // Slot 0 is empty, so the choice falls on slot 1, the first footballer there is.
  EXPECT_EQ(t->GetRandomPlayer(nullptr, true), t->GetPlayerAt(1));
  EXPECT_EQ(t->GetPenaltyShooter(), t->GetPlayerAt(10));
  t->ResetAllPlayers();  // loops skip the empty slot
  t->SeciHet();
  EXPECT_NE(t->TrophyCelebration(), nullptr);
}

TEST_F(TeamFixture, DressingBySquadRowAndKitKeepersDiffer) {
  Team* home = MakeTeam(2, TeamSide::Home, FieldSide::Left);
  Team* away = MakeTeam(32, TeamSide::Away, FieldSide::Right);
  engine.Frames(11);
  const auto& skins = home->SkinMaterials();
  ASSERT_EQ(skins.size(), 11u);
  auto rows = Database::Players()->GetPlayersByTeamId(2);
  size_t j = 0;
  for (const TeamPlayerDefinition& row : rows) {
    // A row has a face of its own when its id is above 0 and the face table knows it. An id
    // missing from the table falls back to the team's shared skin material, just as 0 does.
    const bool ownFace = row.FaceId() > 0 && Database::Faces()->GetLevelDataById(row.FaceId());
    EXPECT_EQ(skins[j] == home->playerSkinMaterial, !ownFace) << "row " << j;
    ++j;
  }
  const auto& bodies = home->BodyMaterials();
  ASSERT_EQ(bodies.size(), 11u);
  // Body materials are indexed by slot, so entry 0 is the keeper. His name colour is fixed, while
  // the outfield players take theirs from the jersey.
  EXPECT_EQ(bodies[0]->GetColor("_TextColor"), pw::Color(0, 0, 0, 1)) << "the keeper's name is black";
  const pw::Color nameColour = home->Jersey()->NameColor();
  for (size_t i = 1; i < 11; ++i) EXPECT_EQ(bodies[i]->GetColor("_TextColor"), nameColour) << i;
  EXPECT_NE(bodies[0]->mainTexture(), away->BodyMaterials()[0]->mainTexture()) << "keepers' jerseys differ";
  EXPECT_EQ(bodies[1]->mainTexture(), DescriptorArt::Texture(home->GetTeamDefinition()->HomeJersey().Texture()));
  EXPECT_EQ(away->BodyMaterials()[1]->mainTexture(),
            DescriptorArt::Texture(away->GetTeamDefinition()->AwayJersey().Texture()));
}

// Here the materials are compared by identity, not by look: ten outfield meshes share
// playerMaterial itself, so a change to it shows on all of them. The keeper wears goalieMaterial
// with the jersey MakeTeam passed in.
TEST_F(TeamFixture, FirstGenerationFootballersWearTheTeamsOneKitMaterialAndTheKeeperHisJersey) {
  Team* home = MakeTeam(2, TeamSide::Home, FieldSide::Left, true, false, PlayerGeneration::First);
  engine.Frames(11);
  SoccerPlayer* keeper = home->Brankar();
  ASSERT_TRUE(keeper && keeper->_meshRenderer);
  EXPECT_EQ(keeper->_meshRenderer->sharedMaterial, home->goalieMaterial);
  EXPECT_EQ(home->goalieMaterial->mainTexture(), DescriptorArt::Texture("kit/goalie2/43a047/111111"));
  const auto kit = DescriptorArt::Texture(home->GetTeamDefinition()->HomeJersey().Texture());
  for (int i = 1; i < 11; ++i) {
    SoccerPlayer* p = home->GetPlayerAt(i);
    ASSERT_TRUE(p && p->_meshRenderer) << i;
    EXPECT_EQ(p->_meshRenderer->sharedMaterial, home->playerMaterial) << i;
  }
  EXPECT_EQ(home->playerMaterial->mainTexture(), kit);
}

namespace {
// An edited roster entry. The surname has letters outside ASCII, so upper-casing byte by byte
// would leave the small ü as it is and fail the name test.
class EditLine : public IRosterLine {
 public:
  int id = 0, team = 0;
  int PlayerId() const override { return id; }
  std::string FirstName() const override { return "Jo"; }
  std::string Surname() const override { return "Müller-Élan"; }
  int JerseyNumber() const override { return 77; }
  int TeamId() const override { return team; }
};
}  // namespace

TEST_F(TeamFixture, AnEditedFootballerWearsHisEditedNameAndNumber) {
  auto rows = Database::Players()->GetPlayersByTeamId(2);
  auto it = rows.begin();
  ++it;
  EditLine edit;
  edit.id = (*it).PlayerId();
  edit.team = 2;
  // The edit has to be stored before the team is made, because name and number go onto the shirt
  // while the footballer is dressed.
  TeamCustomizationProgress::Instance().SetPlayer(edit.id, edit);
  Team* t = MakeTeam(2, TeamSide::Home, FieldSide::Left);
  engine.Frames(11);
  // The second squad row fills slot 1, so its shirt is material 1. The material is named after
  // surname and number; the first name does not appear.
  EXPECT_EQ(t->BodyMaterials()[1]->name, "MÜLLER-ÉLAN 77");
  // The keeper was not edited, so he shows that the other rows still take name and number from the
  // table.
  const TeamPlayerDefinition& keeperRow = *rows.begin();
  std::string keeperName = keeperRow.LastName();
  EXPECT_EQ(t->BodyMaterials()[0]->name, pw::ui::Utf8::ToUpper(keeperName) + " " + std::to_string(keeperRow.JerseyNumber()));
}

TEST_F(TeamFixture, PenaltyPlacingTurnsTheTeamToTheOtherSidesStart) {
  Team* t = MakeTeam(32, TeamSide::Away, FieldSide::Right);
  engine.Frames(11);
  t->PenaltyPosition(FieldSide::Left, true);
  const float expected = stadium->StartRotation(FieldSide::Left);
  for (int i = 1; i < 11; ++i) {
    const float yaw = t->GetPlayerAt(i)->transform().eulerAngles().y;
    // DeltaAngle measures the short way round: yaws of 359.8 and 0.1 differ by 0.3, where plain
    // subtraction would give 359.7.
    EXPECT_NEAR(pw::Mathf::DeltaAngle(yaw, expected), 0.0f, 0.5f) << i;
  }
}

TEST_F(TeamFixture, ASlotWithoutASquadRowTakesTheSharedSkinAndTheDefaultSkin) {
  // A team with no footballers in the table: every slot is beyond the rows.
  Team* t = MakeTeam(9999, TeamSide::Away, FieldSide::Right);
  engine.Frames(11);
  EXPECT_EQ(Present(t), 11);
  // Skin materials are listed per squad row, not per slot, so the list is empty although eleven
  // footballers stand there. Do not index it by slot without checking its size.
  EXPECT_TRUE(t->SkinMaterials().empty());
  EXPECT_EQ(t->playerSkinMaterial->mainTexture(), DescriptorArt::Texture(Database::Faces()->DefaultAwaySkin()));
}

TEST_F(TeamFixture, SetPieceOrderAndPlacements) {
  Team* t = MakeTeam(2, TeamSide::Home, FieldSide::Left);
  engine.Frames(11);
  t->ResetPenaltyShooters();
  std::vector<SoccerPlayer*> order;
  // Twelve calls for eleven footballers: the order runs from slot 10 down to slot 1, then the
  // keeper, and the twelfth call starts again at slot 10.
  for (int i = 0; i < 12; ++i) order.push_back(t->GetPenaltyShooter());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], t->GetPlayerAt(10 - i)) << i;
  EXPECT_EQ(order[10], t->GetPlayerAt(0));
  EXPECT_EQ(order[11], t->GetPlayerAt(10));
  EXPECT_EQ(t->GetKickoffPlayer(), t->GetPlayerAt(10));
  EXPECT_EQ(t->GetRandomPlayer(nullptr, false), t->GetPlayerAt(1));

  SoccerPlayer* wide = t->GetPlayerAt(3);
  SoccerPlayer* inside = t->GetPlayerAt(4);
  // Only z is beyond the limit here, so it is brought back from 45 to 40 and x stays 10. The
  // footballer at z = 12 must not be moved at all.
  wide->transform().SetPosition({10, 0, 45});
  inside->transform().SetPosition({10, 0, 12});
  t->EnsureNobodyInAut(nullptr);
  EXPECT_FLOAT_EQ(wide->Position().z, 40.0f);
  EXPECT_FLOAT_EQ(wide->Position().x, 10.0f);
  EXPECT_FLOAT_EQ(inside->Position().z, 12.0f);

  // One marker at (30, 0, 10): a corner at the top corner of the Left half.
  auto* fgo = pw::GameObject::Create("Corner");
  auto* f = fgo->AddComponent<CornerKickFormation>();
  auto* m = pw::GameObject::Create("M0", &fgo->transform());
  m->transform().SetPosition({30, 0, 10});
  f->positions.push_back(m);
  SoccerPlayer* first = t->GetPlayerAt(1);
  SoccerPlayer* second = t->GetPlayerAt(2);
  const Vector3 secondBefore = second->Position();
  // The taker is slot 10 and is returned; the marker goes to slot 1. For the top corner of the
  // Left half both axes change sign, so (30, 0, 10) becomes (-30, 0, -10).
  EXPECT_EQ(t->ApplyCornerFormation(f, {-50, 0, 32}, true, FieldSide::Left, StadiumCornerSide::Top), t->GetPlayerAt(10));
  EXPECT_FLOAT_EQ(first->Position().x, -30.0f);
  EXPECT_FLOAT_EQ(first->Position().z, -10.0f);
  EXPECT_EQ(second->Position(), secondBefore) << "beyond the markers: left where he stands";
  // Without a formation there is no taker, and null comes back.
  EXPECT_EQ(t->ApplyCornerFormation(nullptr, {}, false, FieldSide::Left, StadiumCornerSide::Top), nullptr);
}

TEST_F(TeamFixture, QueriesForTiesLooseBallsAndGridBounds) {
  Team* home = MakeTeam(2, TeamSide::Home, FieldSide::Left);
  Team* away = MakeTeam(32, TeamSide::Away, FieldSide::Right);
  engine.Frames(11);
  // Two at the same distance: the lower slot wins.
  home->GetPlayerAt(5)->transform().SetPosition({5, 0, 0});
  // Both stand 5 from the origin. Slot 5 is placed first, so the answer follows the slot order and
  // not the order of placing.
  home->GetPlayerAt(2)->transform().SetPosition({-5, 0, 0});
  EXPECT_EQ(home->GetClosestPlayer({0, 0, 0}, nullptr, false), home->GetPlayerAt(2));
  EXPECT_FALSE(home->HasBall()) << "a free ball nobody touched";
  EXPECT_EQ(home->HashCode(), 391);
  EXPECT_EQ(away->HashCode(), 392);
  EXPECT_TRUE(*home == *home);
  EXPECT_FALSE(home->Equals(away));
  // An index outside the slots gives null at either end: -1 lies before the first, 11 just past
  // the last.
  EXPECT_EQ(home->GetPlayerAt(-1), nullptr);
  EXPECT_EQ(home->GetPlayerAt(11), nullptr);
  EXPECT_EQ(home->GetPlayerByID(home->GetPlayerAt(7)->ID()), home->GetPlayerAt(7));

  // Every away outfield player in column 0: the home line is 0; the away line starts at the width.
  for (int i = 1; i < 11; ++i) away->GetPlayerAt(i)->transform().SetPosition(match->factory->RegionToWorldPos(0, i));
  EXPECT_EQ(home->OffsideLineX(), 0);
  for (int i = 1; i < 11; ++i) home->GetPlayerAt(i)->transform().SetPosition(match->factory->RegionToWorldPos(30, i));
  // One away footballer goes to column 20 while the other outfield players stay in column 0. The
  // home line follows the highest of these columns, 20; the away line follows the lowest home
  // column, 30.
  away->GetPlayerAt(1)->transform().SetPosition(match->factory->RegionToWorldPos(20, 1));
  EXPECT_EQ(away->OffsideLineX(), 30);
  EXPECT_EQ(home->OffsideLineX(), 20);

  SoccerPlayer* attacker = nullptr;
  for (const auto& r : home->Players())
    if (r && r->FormationPosition()->Role().Position() == PlayerRolePosition::Attacker) attacker = r.Get();
  ASSERT_NE(attacker, nullptr);
  // -1 means there is no bound. The attacker has a lower one only with the flag set, taken from
  // the midfielders, who all stand in column 30; he has no upper bound, and the keeper has none
  // either.
  EXPECT_EQ(home->GetFormationLowerY(attacker, false), -1);
  EXPECT_EQ(home->GetFormationLowerY(attacker, true), 30) << "the midfielders' furthest column";
  EXPECT_EQ(home->GetFormationUpperY(attacker, true), -1);
  EXPECT_EQ(home->GetFormationUpperY(home->Brankar(), true), -1);

  // No midfielders left: the bounds stay at their extremes.
  SoccerPlayer* awayAttacker = nullptr;
  for (const auto& r : away->Players()) {
    if (!r) continue;
    const PlayerRolePosition role = r->FormationPosition()->Role().Position();
    // Destruction takes effect when the frame runs, so the loop can go on over the same list, and
    // the query has to wait for Frames(1) below.
    if (role == PlayerRolePosition::Midfielder) pw::Destroy(r->gameObject());
    if (role == PlayerRolePosition::Attacker) awayAttacker = r.Get();
  }
  engine.Frames(1);
  // The two teams search in opposite directions. Away looks for the lowest midfield column and
  // starts from INT_MAX, home for the highest and starts from INT_MIN; with no midfielder left the
  // start value is returned, so a caller must be ready for it.
  EXPECT_EQ(away->GetFormationLowerY(awayAttacker, true), INT_MAX);
  for (const auto& r : home->Players())
    if (r && r->FormationPosition()->Role().Position() == PlayerRolePosition::Midfielder) pw::Destroy(r->gameObject());
  engine.Frames(1);
  EXPECT_EQ(home->GetFormationLowerY(attacker, true), INT_MIN);
}

TEST_F(TeamFixture, DestroyingTheTeamClearsItsMaterials) {
  Team* t = MakeTeam(2, TeamSide::Away, FieldSide::Right);
  engine.Frames(11);
  // These copies let the materials be looked at after the team's object is gone.
  auto field = t->playerMaterial, keeper = t->goalieMaterial, skin = t->playerSkinMaterial;
  // Second-generation footballers wear their own body materials, so these two are given a texture
  // by hand. The null expected afterwards then proves they were cleared.
  for (const auto& m : {field, keeper}) m->SetMainTexture(DescriptorArt::Texture("kit/plain/ffffff/000000"));
  auto shirt = t->BodyMaterials()[3];
  // A texture under another name than the main one, to show that clearing a shirt covers its other
  // textures too.
  shirt->SetTexture("_Detail", DescriptorArt::Texture("skin/home/d9a77f"));
  ASSERT_NE(skin->mainTexture(), nullptr);
  pw::Destroy(t->gameObject());
  engine.Frames(1);
  EXPECT_EQ(field->mainTexture(), nullptr);
  EXPECT_EQ(keeper->mainTexture(), nullptr);
  EXPECT_EQ(skin->mainTexture(), nullptr);
  EXPECT_EQ(shirt->GetTexture("_Detail"), nullptr);
}

TEST_F(TeamFixture, SideSwitchMovesTheKeeperToTheOtherGoal) {
  Team* t = MakeTeam(2, TeamSide::Home, FieldSide::Left);
  engine.Frames(11);
  // The switch has to change the half, the goal the team reports and the keeper registered at that
  // goal together; the three checks below would catch one left behind.
  t->SwitchSide();
  EXPECT_EQ(t->FieldSide(), FieldSide::Right);
  EXPECT_EQ(t->Branka(), stadium->Branka(FieldSide::Right));
  EXPECT_EQ(stadium->Branka(FieldSide::Right)->Brankar(), t->Brankar());
  EXPECT_GT(t->Brankar()->Position().x, 0.0f) << "in his new defence cell until the kick-off reset";
  t->Vybeh({4, 0, -33.5f});
  engine.Frames(5);
  EXPECT_TRUE(t->IsVybeh());
  t->StopVybeh();
  EXPECT_FALSE(t->IsVybeh());
}

// The stretch that ends a run-out holds a footballer on the spot until the team ends the run-out;
// one whose walk ends after that (a person slow to tap, the walk's callback firing late from a
// move in play) must not start one, or nothing would ever release him.
TEST_F(TeamFixture, OnlyARunOutStillUnderWayEndsInAStretch) {
  Team* t = MakeTeam(2, TeamSide::Home, FieldSide::Left);
  engine.Frames(11);
  t->Vybeh({4, 0, -33.5f});
  engine.Frames(200);  // all ten sent, 0.2 s apart
  SoccerPlayer* early = t->GetPlayerAt(1);
  SoccerPlayer* late = t->GetPlayerAt(2);
  // pathDone is the callback the controller was given with the walk. The double does not fire it,
  // so the test calls it by hand and decides whether a footballer arrives before or after the
  // run-out ends.
  ASSERT_TRUE(C(early)->pathDone && C(late)->pathDone);
  C(early)->pathDone();
  EXPECT_TRUE(C(early)->Called("Stretch")) << "arrived during the run-out";
  t->StopVybeh();
  EXPECT_TRUE(C(early)->Called("StretchOff"));
  // The log is emptied so that the check below sees just what the late arrival causes.
  C(late)->calls.clear();
  C(late)->pathDone();
  EXPECT_FALSE(C(late)->Called("Stretch")) << "still walking when the run-out ended";
  // The next run-out stretches again.
  t->Vybeh({4, 0, -33.5f});
  engine.Frames(200);
  // Stretch has not been logged for him since the log was emptied, so finding it now proves that
  // the second run-out caused it.
  C(late)->pathDone();
  EXPECT_TRUE(C(late)->Called("Stretch"));
}
