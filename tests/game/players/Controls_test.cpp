/*
 * Feeds touch, key and pad input to the match controls over a fake pitch and checks which orders
 * reach the user's footballer. Input enters as pointer events, fed axes and keys, or direct calls
 * on the manager; it comes out as moves, passes, shots and dives logged by a recording controller,
 * as the footballer's focus, or as switches logged by the fake match. The stick and button are
 * first tested alone, then wired together by a shared fixture. A footballer has to be made current
 * before orders can reach him, and the state of the match decides what the same key or stick does.
 */
#include "game/players/PlayerInputManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameControls.h"
#include "engine/ui/Slider.h"
#include "game/match/Branka.h"
#include "game/players/ControlButton.h"
#include "game/players/ControlButtons.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PowerBooster.h"
#include "PlayerDoubles.h"
#include "support/FramePlatform.h"

using namespace doubles;
using pw::Vector3;

namespace {

// Stands in for the real manager next to a stick handler and counts the notices it gets. The test
// sets current by hand, since the handler asks for it before it reports a release.
class CountingManager : public pw::Component, public IPlayerInputManager {
 public:
  int joy = 0, pad = 0, ups = 0;
  AbstractController* current = nullptr;
  void JoyStickEvent() override { ++joy; }
  void GamepadEvent() override { ++pad; }
  AbstractController* CurrentController() const override { return current; }
  void ControllerUp() override { ++ups; }
};

TEST(JoystickEventHandlerTest, FingerNoticesComeAtThirtyASecondAndNeverTwiceInAFrame) {
  // Notices fall due every 1/30 s. At 0.01 s a frame the gaps run 3, 3, 4 frames, so the remainder
  // is carried over and the rate holds on average. At 0.05 s more than one falls due in each
  // frame, yet just one is sent.
  struct Case {
    float frame;
    std::vector<int> noticeFrames;  // 1-based frames with a notice, within the first 21
  } cases[] = {{0.01f, {1, 4, 7, 11, 14, 17, 21}}, {0.05f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}}};
  for (const Case& k : cases) {
    pwtest::TestEngine engine;
    engine->SetPlatform(std::make_unique<pwtest::FramePlatform>(k.frame));
    auto* go = pw::GameObject::Create("Stick");
    // Added before the handler, which looks for its manager when it is first enabled; in the other
    // order there would be nothing to find.
    auto* m = go->AddComponent<CountingManager>();
    auto* j = go->AddComponent<JoystickEventHandler>();
    EXPECT_EQ(j->inputManager, m);  // found on its own object at first enable
    pw::ui::PointerEventData e;
    j->OnPointerDown(e);
    std::vector<int> got;
    for (int f = 1; f <= 21; ++f) {
      int before = m->joy;
      engine.Frames(1);
      EXPECT_LE(m->joy - before, 1);
      if (m->joy > before) got.push_back(f);
    }
    EXPECT_EQ(got, k.noticeFrames) << k.frame;
    m->current = nullptr;
    j->OnPointerUp(e);
    EXPECT_EQ(m->ups, 0);  // no controller: no release notice
  }
}

TEST(JoystickEventHandlerTest, AOneFrameGamepadPushSetsTheFlagAndReleasesWithoutANotice) {
  pwtest::TestEngine engine;
  auto* go = pw::GameObject::Create("Stick");
  auto* m = go->AddComponent<CountingManager>();
  RecordingController* c = pw::GameObject::Create("C")->AddComponent<RecordingController>();
  // The release is reported only while there is a current controller, so the count of ups below
  // depends on this line.
  m->current = c;
  auto* j = go->AddComponent<JoystickEventHandler>();
  engine->input().FeedAxis(GameControls::Horizontal.data(), 1.0f);
  // The first frame of a push only arms the flag. The push is over by the second, so the handler
  // clears the flag and sends the release, and the gamepad notice never comes.
  engine.Frames(1);
  EXPECT_TRUE(j->gamepadEvent);
  engine->input().FeedAxis(GameControls::Horizontal.data(), 0.0f);
  engine.Frames(1);
  EXPECT_FALSE(j->gamepadEvent);
  EXPECT_EQ(m->ups, 1);
  EXPECT_EQ(m->pad, 0);
  // Held: notices every frame from the second.
  engine->input().FeedAxis(GameControls::Horizontal.data(), 1.0f);
  // Of the three frames the first arms and the other two notify, which makes 2.
  engine.Frames(3);
  EXPECT_EQ(m->pad, 2);
  j->inputEnabled = false;
  engine.Frames(2);
  EXPECT_EQ(m->pad, 2);
}

TEST(ControlButtonTest, DownHoldExitAndReEnterWhilePressed) {
  pwtest::TestEngine engine;
  auto* b = pw::GameObject::Create("Button")->AddComponent<ControlButton>();
  std::vector<std::string> log;
  b->SetDownDelegate([&] { log.push_back("down"); });
  b->SetHoldDelegate([&] { log.push_back("hold"); });
  b->SetExitDelegate([&] { log.push_back("exit"); });
  b->SetUpDelegate([&] { log.push_back("up"); });
  pw::ui::PointerEventData e;
  // The pointer enters before it presses, and entering without a press logs nothing.
  b->OnPointerEnter(e);
  b->OnPointerDown(e);
  engine.Frames(2);
  b->OnPointerExit(e);
  engine.Frames(2);
  // Leaving the button does not end the press. It only pauses the hold notices, which is why
  // coming back resumes them without a second down.
  EXPECT_TRUE(b->PointerDown());
  b->OnPointerEnter(e);
  engine.Frames(1);
  b->OnPointerUp(e);
  engine.Frames(1);
  // Traced: the press gives down, two frames inside give two holds, leaving gives exit, two frames
  // outside give nothing, one frame back inside gives one hold, and the release gives up. The last
  // frame adds no hold after it.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "hold", "exit", "hold", "up"}));
  // Captions switch only when both are present.
  auto* with = pw::GameObject::Create("With");
  b->hasBallText = with;
  // With a single caption there is nothing to swap to, so it stays shown even though the ball is
  // gone.
  b->SetHasBall(false);
  EXPECT_TRUE(with->activeSelf());
  auto* without = pw::GameObject::Create("Without");
  b->hasNoBallText = without;
  b->SetHasBall(false);
  EXPECT_FALSE(with->activeSelf());
  EXPECT_TRUE(without->activeSelf());
}

// The controls over a pitch: the user's footballer with the ball or without it, mates, opponents.
struct ControlsFixture : ::testing::Test, PitchFixture {
  PlayerInputManager* controls = nullptr;
  PowerBooster* bar = nullptr;
  ControlButton *pass = nullptr, *shoot = nullptr, *special = nullptr, *diveL = nullptr, *diveR = nullptr;
  SoccerPlayer* me = nullptr;

  void SetUp() override {
    GameControls::Register(engine->input().bindings());
    home->isPlayerControlled = true;
    auto* go = pw::GameObject::Create("Controls");
    // The object stays inactive while its parts are added and wired. Buttons, stick and bar are
    // its children, so they wake together at SetActive(true), when every reference is already in
    // place. A reference set after that would be missed by code that runs on waking.
    go->SetActive(false);
    controls = go->AddComponent<PlayerInputManager>();
    controls->mainCanvas = go->AddComponent<pw::ui::Canvas>();
    auto button = [&](const char* n) {
      // Each button carries both captions, as the swap between them needs the pair.
      auto* b = pw::GameObject::Create(n, &go->transform())->AddComponent<ControlButton>();
      b->hasBallText = pw::GameObject::Create("with", &b->transform());
      b->hasNoBallText = pw::GameObject::Create("without", &b->transform());
      return b;
    };
    controls->passButton = pass = button("Pass");
    controls->shootButton = shoot = button("Shoot");
    controls->specialButton = special = button("Special");
    controls->jumpLeftButton = diveL = button("DiveL");
    controls->jumpRightButton = diveR = button("DiveR");
    controls->joystick = pw::GameObject::Create("Stick", &go->transform())->AddComponent<JoystickEventHandler>();
    auto* barGo = pw::GameObject::Create("Bar", &go->transform());
    bar = barGo->AddComponent<PowerBooster>();
    bar->mainCanvas = barGo->AddComponent<pw::ui::Canvas>();
    bar->shotPowerSlider = pw::GameObject::Create("Slider", &barGo->transform())->AddComponent<pw::ui::Slider>();
    controls->powerBooster = bar;
    go->SetActive(true);
    controls->SetTeams(home, away);
    // He stands at the origin and looks along +x, so in the tests below a larger x means further
    // ahead of him.
    me = Player(home, {0, 0.355f, 0}, false);
    Face(me, 90);
    controls->SetCurrentController(me->Controller(), true);
    engine.Frames(1);
  }
  // Yaw is in degrees about the vertical axis: 0 looks along +z and 90 along +x.
  void Face(SoccerPlayer* p, float yaw) { p->transform().SetRotation(pw::Quat::Euler(0, yaw, 0)); }
  bool Shown(ControlButton* b) { return b->gameObject()->activeSelf(); }
};

TEST_F(ControlsFixture, TheLayoutFollowsTheMatchState) {
  // One row for each state. The stick is not in the table because it must stay shown in all of
  // these states.
  struct Case {
    GameState s;
    bool pass, shoot, special, dives;
  } cases[] = {{GameState::Kickoff, false, false, false, false},   {GameState::Match, true, true, true, false},
               {GameState::PenaltyAttacking, false, true, false, false}, {GameState::PenaltyDefending, false, false, false, true},
               {GameState::Corner, false, true, false, false},    {GameState::MatchPreview, false, false, false, false}};
  for (const Case& k : cases) {
    // The layout is driven by the argument alone here; the state held by the fake match is left as
    // it was.
    controls->SwitchByState(k.s);
    EXPECT_EQ(Shown(pass), k.pass) << static_cast<int>(k.s);
    EXPECT_EQ(Shown(shoot), k.shoot);
    EXPECT_EQ(Shown(special), k.special);
    EXPECT_EQ(Shown(diveL), k.dives);
    EXPECT_EQ(Shown(diveR), k.dives);
    EXPECT_TRUE(controls->Joystick()->gameObject()->activeSelf());
  }
  // The caption is put on the without-ball side first, so that the check below proves the switch
  // to a corner turned it back.
  shoot->SetHasBall(false);
  controls->SwitchByState(GameState::Corner);
  EXPECT_TRUE(shoot->hasBallText->activeSelf());  // set pieces show the with-ball caption
  // The limit is clamped to 0..1: 1.7 becomes 1 and -0.2 becomes 0.
  controls->SetShootMaxPower(1.7f);
  EXPECT_FLOAT_EQ(controls->ShootMaxPower(), 1.0f);
  controls->SetShootMaxPower(-0.2f);
  EXPECT_FLOAT_EQ(controls->ShootMaxPower(), 0.0f);
}

TEST_F(ControlsFixture, TheStickRunsTheFootballerPastTheThresholdAndKeepsRunningBelowIt) {
  // The rows are one continuous gesture and their order matters. 0.5 is too weak to start a run
  // and 0.8 starts it; 0.3 is weaker than the first push but still moves him, because the run has
  // already begun.
  struct Step {
    float x, y;
    bool moves;
  } steps[] = {{0.5f, 0.0f, false}, {0.8f, 0.0f, true}, {0.3f, 0.0f, true}};
  for (const Step& s : steps) {
    // Moves are counted against the number before the step, since the log grows over the whole
    // test.
    size_t before = C(me)->moves.size();
    engine->input().FeedAxis("Horizontal", s.x);
    engine->input().FeedAxis("Vertical", s.y);
    engine.Frames(1);  // the handler arms on the first frame
    engine.Frames(1);
    EXPECT_EQ(C(me)->moves.size() > before, s.moves) << s.x;
  }
  ASSERT_FALSE(C(me)->moves.empty());
  EXPECT_TRUE(C(me)->moves.back().isDirection);
  // The stick still rests at 0.3 here. Ending the gesture makes that too weak again, so the next
  // frame adds no move.
  controls->ControllerUp();
  size_t before = C(me)->moves.size();
  engine.Frames(1);
  EXPECT_EQ(C(me)->moves.size(), before);  // a new gesture needs the threshold again
  // In a corner any deflection aims the arrow instead.
  match->state = GameState::Corner;
  engine.Frames(2);
  EXPECT_EQ(C(me)->moves.size(), before);
}

TEST(ControlsCases, PassPicksTheNearestMateAheadWithinFourToSixtyMetres) {
  // Each row builds its own pitch, with the passer at the origin looking along +x. In the first
  // row the mate at 4 m is closer but falls on the excluded limit, so the one at 10 m gets the
  // ball. In the third both are 13 m away and the one added first wins.
  struct Case {
    std::vector<Vector3> mates;
    int receiver;  // index into mates, -1: nobody
    bool ahead = false;  // the ball goes to the point 30 m ahead
  } cases[] = {
      {{{4.0f, 0.355f, 0}, {10, 0.355f, 0}}, 1},       // exactly 4 m does not qualify
      {{{-8, 0.355f, 0}, {20, 0.355f, 0}}, 1},         // behind never wins
      {{{12, 0.355f, 5}, {12, 0.355f, -5}}, 0},        // a tie keeps the lower slot
      {{{65, 0.355f, 0}}, -1, true},                         // out of reach, and he is nearest the point ahead
      {{{3.5f, 0.355f, 0}}, 0, true},                        // too near, but nearest the point 30 m ahead
  };
  for (const Case& k : cases) {
    PitchFixture f;
    f.home->isPlayerControlled = true;
    // This manager has no buttons, stick or bar. The pass is asked for directly, so only the
    // choice of the receiver is tested.
    auto* controls = pw::GameObject::Create("Controls")->AddComponent<PlayerInputManager>();
    controls->SetTeams(f.home, f.away);
    SoccerPlayer* p = f.Player(f.home, {0, 0.355f, 0}, false);
    p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
    std::vector<SoccerPlayer*> mates;
    for (const Vector3& m : k.mates) mates.push_back(f.Player(f.home, m, false));
    controls->SetCurrentController(p->Controller(), true);
    f.Hand(p);
    controls->PassToBest();
    ASSERT_EQ(PitchFixture::C(p)->passes.size(), 1u);
    // The chosen mate is read from the passer, who keeps him as the one to switch to; the pass
    // itself records just a point.
    SoccerPlayer* rec = p->SwitchTarget();
    EXPECT_EQ(rec, k.receiver < 0 ? nullptr : mates[static_cast<size_t>(k.receiver)]);
    // From the origin and facing +x, the point 30 m ahead has x = 30.
    if (k.ahead) EXPECT_NEAR(PitchFixture::C(p)->passes[0].x, 30.0f, 1e-3f);
  }
}

TEST_F(ControlsFixture, ShootingWithoutTheBallPressesTheCarrierButNotAKeeperHoldingIt) {
  SoccerPlayer* carrier = Player(away, {6, 0.355f, 0}, false);
  Hand(carrier);
  controls->ShootButtonHeld();
  EXPECT_EQ(me->FocusTarget(), carrier);
  // The old focus has to go first, or the check for no focus below would see the earlier carrier
  // instead of the answer to the new order.
  me->ClearFocus();
  SoccerPlayer* keeper = Player(away, {8, 0.355f, 0}, false, PlayerGeneration::Second, FieldObjectType::Goalkeeper);
  ball->transform().SetPosition(keeper->Position());
  // The second argument puts the ball in his hands. That is the difference from the carrier above,
  // who has it at his feet and may be pressed.
  keeper->GiveBall(ball, true);
  controls->ShootButtonHeld();
  EXPECT_EQ(me->FocusTarget(), nullptr);
  // A free ball that lies still is chased.
  keeper->GiveBall(nullptr);
  controls->ShootButtonHeld();
  EXPECT_EQ(me->FocusTarget(), ball);
}

TEST_F(ControlsFixture, PassWithoutTheBallSwitchesToTheMateNearestTheBall) {
  Player(home, {0, 0.355f, 20}, false, PlayerGeneration::Second, FieldObjectType::Goalkeeper);
  // The ball will lie at x = 10, so this mate is 1 m from it, the next one 5 m and the goalkeeper
  // more than 20 m.
  SoccerPlayer* near = Player(home, {9, 0.355f, 0}, false);
  Player(home, {15, 0.355f, 0}, false);
  ball->transform().SetPosition({10, 0.2f, 0});
  // A press is a down followed by a click, and the two together must cause one switch, not two.
  controls->PassButtonDown();
  controls->PassButtonClick();
  ASSERT_EQ(match->switches.size(), 1u);
  EXPECT_EQ(match->switches[0], near);
}

TEST_F(ControlsFixture, AFullBarShootsWithItsValueCappedAndThePowerModesLeaveAtOnce) {
  Hand(me);
  // Set below a full bar so that the cap shows: the bar fills to 1 but the shot leaves with 0.6.
  controls->SetShootMaxPower(0.6f);
  controls->ShootButtonDown();
  EXPECT_TRUE(bar->HasTarget());
  int frames = 0;
  // The button is never let go, so the shot has to come from the bar filling up. The limit of 120
  // frames ends the loop if it never does.
  while (C(me)->shots.empty() && frames < 120) {
    controls->ShootButtonHeld();
    engine.Frames(1);
    ++frames;
  }
  ASSERT_EQ(C(me)->shots.size(), 1u);
  // Filling takes 1 / 1.5 = 0.667 s, which is 40 frames at 60 a second; the tolerance of 2 covers
  // the first and last frame.
  EXPECT_NEAR(frames, 40, 2);  // 1 / 1.5 s of real time
  EXPECT_FLOAT_EQ(me->ShotPower(), 0.6f);
  EXPECT_FALSE(bar->HasTarget());
}

TEST_F(ControlsFixture, CaptionsFollowPossessionExceptWhileTheUserMayNotControl) {
  auto* go = pw::GameObject::Create("Captions");
  // Inactive until the three buttons are set, so the component wakes with all of them known.
  go->SetActive(false);
  auto* captions = go->AddComponent<ControlButtons>();
  captions->passButton = pass;
  captions->shootButton = shoot;
  captions->specialButton = special;
  go->SetActive(true);
  SoccerPlayer* opponent = Player(away, {5, 0.355f, 0}, false);
  // No frame runs between a change of possession and the check after it, so the captions must
  // follow the change itself and not a later update.
  Hand(me);
  EXPECT_TRUE(pass->hasBallText->activeSelf());
  Hand(opponent);
  EXPECT_FALSE(special->hasBallText->activeSelf());
  // The state is changed before the ball is taken away, so that the captions are worked out again
  // with the penalty already on.
  match->state = GameState::PenaltyAttacking;
  opponent->GiveBall(nullptr);
  EXPECT_TRUE(shoot->hasBallText->activeSelf());  // a penalty of ours reads as with the ball
}

}  // namespace

#include "game/players/FootballerTemplate.h"
#include "game/players/Sipka.h"
#include "game/players/TackleIndicators.h"

namespace {

TEST_F(ControlsFixture, SwitchingFallsBackToSlotZeroAndAnEmptySlotZeroChangesNothing) {
  // Only the keeper besides him: the keeper (slot 0) takes over.
  home->players.insert(home->players.begin(),
                       Player(home, {0, 0.355f, 30}, false, PlayerGeneration::Second, FieldObjectType::Goalkeeper));
  home->players.pop_back();
  controls->ChangePlayer();
  ASSERT_EQ(match->switches.size(), 1u);
  EXPECT_EQ(match->switches[0], home->players[0].Get());
  home->players[0] = nullptr;  // an empty slot 0
  controls->ChangePlayer();
  // Still the one switch from before: with nobody in slot 0 the order is dropped and the current
  // footballer stays.
  EXPECT_EQ(match->switches.size(), 1u);
}

TEST_F(ControlsFixture, InAPenaltyDefenceThePassKeyDivesLeftAndShootDivesRight) {
  auto* k = Player(home, {-45, 0.355f, 0}, false, PlayerGeneration::Second, FieldObjectType::Goalkeeper);
  controls->SetCurrentController(k->Controller(), true);
  match->state = GameState::PenaltyDefending;
  controls->SwitchByState(GameState::PenaltyDefending);
  // A frame runs after the key goes down and another after it comes up, so each press is seen
  // whole and does not overlap the next.
  auto press = [&](const char* key) {
    engine->input().FeedKeyDown(key);
    engine.Frames(1);
    engine->input().FeedKeyUp(key);
    engine.Frames(1);
  };
  press("Space");
  press("K");
  press("L");  // Special is not read in that state
  // Space is the pass key and K the shoot key, so the log reads left, then right. The exact
  // comparison also proves that L added nothing.
  EXPECT_EQ(C(k)->calls, (std::vector<std::string>{"DiveLeft", "DiveRight"}));
  // Outside a penalty defence the dives do nothing.
  match->state = GameState::Match;
  controls->JumpLeftButtonClick();
  EXPECT_EQ(C(k)->calls.size(), 2u);
}

TEST_F(ControlsFixture, InAPenaltyDefenceTheStickSlidesAFirstGenerationKeeperAlongHisLine) {
  // The first generation's own order: straight along the goal line by the stick's x; the second
  // takes the stick through the camera as in play.
  const pw::Vector3 alongTheLine{0.0f, 0.0f, 0.8f};
  match->state = GameState::PenaltyDefending;
  for (PlayerGeneration gen : {PlayerGeneration::First, PlayerGeneration::Second}) {
    SCOPED_TRACE(static_cast<int>(gen));
    auto* k = Player(home, {-45, 0.355f, 0}, false, gen, FieldObjectType::Goalkeeper);
    controls->SetCurrentController(k->Controller(), true);
    controls->SwitchByState(GameState::PenaltyDefending);
    engine->input().FeedAxis("Horizontal", 0.8f);
    engine->input().FeedAxis("Vertical", 0.0f);
    engine.Frames(2);  // the handler arms on the first frame
    ASSERT_FALSE(C(k)->moves.empty());
    const float off = pw::Vec3::Distance(C(k)->moves.back().dest, alongTheLine);
    // Both generations get the same stick. The second has to land clearly elsewhere, which shows
    // that the straight order is special to the first and not what the camera happens to give.
    if (gen == PlayerGeneration::First) EXPECT_LT(off, 1e-4f);
    else EXPECT_GT(off, 0.1f);
    EXPECT_TRUE(C(k)->moves.back().isDirection);
    // Ends the gesture and centres the stick, so the keeper of the next round starts a run of his
    // own.
    controls->ControllerUp();
    engine->input().FeedAxis("Horizontal", 0.0f);
    engine.Frames(1);
  }
}

TEST(FootballerTemplateTest, TheInstalledControllerGetsTheMarkersAndUnknownArtIsPlain) {
  pwtest::TestEngine engine;
  int installs = 0;
  // The installer is called once for each footballer created, with the type he was created as, and
  // it decides which controller he gets.
  SetControllerInstaller([&](pw::GameObject* go, FieldObjectType t) {
    ++installs;
    go->AddComponent<RecordingController>()->type = t;
  });
  SoccerPlayer* p = CreateFootballer("Hrac", FieldObjectType::FieldPlayer);
  SoccerPlayer* k = CreateFootballer("Brankar", FieldObjectType::Goalkeeper);
  // The lambda holds a reference to the local counter, so it must also not stay installed after
  // this test ends.
  SetControllerInstaller(nullptr);  // the bare footballer below is made without one
  EXPECT_EQ(installs, 2);
  ASSERT_NE(p->Controller(), nullptr);
  AbstractController* c = p->Controller();
  EXPECT_NE(c->Indicators(), nullptr);
  EXPECT_NE(c->smeroveSipky.Get(), nullptr);
  EXPECT_NE(c->SelectorTransform(), nullptr);
  EXPECT_NE(c->CameraTransform(), nullptr);
  EXPECT_FALSE(c->smeroveSipky->gameObject()->activeSelf());  // arrows off until he is the user's
  EXPECT_NE(p->Regions(), nullptr);
  EXPECT_EQ(k->Type(), FieldObjectType::Goalkeeper);
  EXPECT_NE(k->transform().Find("CatchZone"), nullptr);
  EXPECT_EQ(p->bodyRenderers.size(), 8u);
  EXPECT_EQ(p->headRenderers.size(), 6u);
  DressFootballer(p, "kit/plain/ffffff/000000", "face/dcae86/3a2412/1");
  auto kit = p->bodyRenderers[0]->sharedMaterial->mainTexture();
  // Asking twice for the same kit gives the same texture object, so footballers in one kit share
  // it.
  EXPECT_EQ(kit, KitTexture("kit/plain/ffffff/000000"));
  DressFootballer(p, "kit/zigzag/nothing", "face/dcae86/3a2412/1");
  auto plain = p->bodyRenderers[0]->sharedMaterial->mainTexture();
  EXPECT_NE(plain, nullptr);
  // Two different unknown names must lead to the same object, not to two textures that look alike.
  EXPECT_EQ(plain, KitTexture("another/unknown"));  // the one plain texture
  // Without an installer the footballer has no controller and takes no order.
  SoccerPlayer* bare = CreateFootballer("Bare", FieldObjectType::FieldPlayer);
  EXPECT_EQ(bare->Controller(), nullptr);
}

}  // namespace

namespace {
// A practice game that allows everything except, when the test says so, shooting. The flag is read
// at each call, so it can be flipped between rounds.
class NoShootPractice : public pw::Component, public IPracticeController {
 public:
  bool canShoot = true;
  PratciseGameMode Mode() const override { return PratciseGameMode::Normal; }
  bool CanAcceptBall() const override { return true; }
  void UpdateBallFlags(bool, bool, bool) override {}
  bool CanShoot() const override { return canShoot; }
};
}  // namespace

// A practice game that switches shooting off (SetCanShoot(false)) keeps it off on every device:
// the on-screen button, both Shoot keys and the pad; switched on, each of them shoots.
TEST_F(ControlsFixture, APracticeThatForbidsShootingStopsTheButtonTheKeysAndThePad) {
  auto* pr = pw::GameObject::Create("Practice")->AddComponent<NoShootPractice>();
  IPracticeController::Register(pr, pr);
  Hand(me);
  struct Device {
    const char* name;
    std::function<void(bool)> press;  // down (true) or up (false)
  };
  // Each entry sends a press and a release along its own route, so a ban enforced on one route
  // alone would fail on the others.
  const std::vector<Device> devices{
      {"button",
       [&](bool down) {
         pw::ui::PointerEventData e;
         if (down) {
           // The pointer enters before it presses, and its release is followed by a click, the
           // order in which a real tap arrives.
           shoot->OnPointerEnter(e);
           shoot->OnPointerDown(e);
         } else {
           shoot->OnPointerUp(e);
           shoot->OnPointerClick(e);
         }
       }},
      {"key K", [&](bool down) { down ? engine->input().FeedKeyDown("K") : engine->input().FeedKeyUp("K"); }},
      {"key Left Ctrl",
       [&](bool down) { down ? engine->input().FeedKeyDown("Left Ctrl") : engine->input().FeedKeyUp("Left Ctrl"); }},
      {"pad x", [&](bool down) { down ? engine->input().FeedButtonDown("Pad x") : engine->input().FeedButtonUp("Pad x"); }},
  };
  for (bool allowed : {false, true}) {
    pr->canShoot = allowed;
    for (const Device& d : devices) {
      SCOPED_TRACE(::testing::Message() << d.name << (allowed ? " allowed" : " forbidden"));
      const size_t before = C(me)->shots.size();
      d.press(true);
      // A full bar takes about 40 frames, so in the allowed round the shot leaves while the device
      // is still held down.
      engine.Frames(50);  // held well past a full bar
      d.press(false);
      engine.Frames(5);
      // Exactly one when allowed: the release after the automatic shot must not fire a second.
      // When forbidden, neither the full bar nor the release may shoot.
      EXPECT_EQ(C(me)->shots.size(), before + (allowed ? 1u : 0u));
      // He needs the ball again for the next device, because without it Shoot presses the carrier
      // or chases the ball.
      Hand(me);
    }
  }
}
