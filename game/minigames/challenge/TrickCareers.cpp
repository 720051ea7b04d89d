/*
 * Runs four small drills in which a footballer must do a move in a marked zone, then finish at the
 * last zone or with a goal. The shared base builds the scene, restarts attempts and keeps the
 * state: counter holds the moves done, while actualCheckpoint and inCheckpoint say where he
 * stands. Zone callbacks write that state, and each game's Update reads it to count the move or
 * fail the attempt. The blockAll lock ties it together: while it is set, updates, zone events and
 * further results are ignored. Init must run before the first Restart, which needs the player,
 * ball and input manager found there.
 */
#include "game/minigames/challenge/TrickCareers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/BrankarController.h"
#include "game/players/IBrankarController.h"
#include "game/players/NewBrankarController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
// Null on either side gives false, so a missing player never matches a missing body.
bool IsBodyOf(const SoccerPlayer* p, const pw::GameObject* body) { return p && body && body == p->gameObject(); }
}  // namespace

// ---- what the four share ----

std::vector<std::string> TrickCareerGame::Cut(const std::string& text) {
  // Starting with one piece means the result is never empty: empty text gives one empty piece, and
  // "a||b" gives "a", an empty piece and "b".
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '|') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// The separator goes before each piece but the first, so a single piece comes back unchanged.
std::string TrickCareerGame::Join(const std::vector<std::string>& pieces, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) out += (i ? sep : std::string()) + pieces[i];
  return out;
}

void TrickCareerGame::Init(const PratciseDefinition* def) {
  const Look k = Kind();
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  Steps::InitSparks(this, sparks);
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true, 1);
  if (Team* a = teamA.Get()) {
    a->players = _player;
    a->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  if (k.setUpTeamB)
    if (Team* o = teamB.Get()) {
      o->players = _enemyPlayer;  // nobody: the trick games have no opponents
      o->Setup(1, TeamSide::Away, FieldSide::Right);
    }
  // Team B has to be filled before SetTeams below passes it on. The field b is set only on the
  // next line, so an override cannot count on the ball yet.
  MakeOpponents();
  b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefaultNoTilt, nullptr);
  // hideMarker picks which of three points in this sequence hides the marker, so keep the three
  // tests in place when moving setup steps.
  if (k.hideMarker == HideMarker::AfterCamera && playerSelector) playerSelector->Show(false);
  const bool shoot = k.shoot;
  if (PlayerInputManager* c = game ? game->gameControls.Get() : nullptr) c->SetupControls(false, shoot, true, false, false, true);
  if (k.hideMarker == HideMarker::AfterControls && playerSelector) playerSelector->Show(false);
  inputManager = PlayerInputManager::instance();
  if (PlayerInputManager* im = inputManager.Get()) {
    im->LockJoystick(false);
    // These flags match the ones given to gameControls above; change both calls together.
    im->SetupControls(false, shoot, true, false, false, true);
    if (p) im->SetCurrentController(p->Controller(), true);
    im->SetTeams(teamA.Get(), teamB.Get());
  }
  Steps::SetControlled(game, p);
  if (k.hideMarker == HideMarker::AfterControlled && playerSelector) playerSelector->Show(false);
  const std::string longText = def ? def->DescriptionLong() : std::string();
  std::string text = longText;
  // Without the cut descLongArray is not filled here, and MaybeHint starts no timed hint while it
  // is empty.
  if (k.cutDescription) {
    descLongArray = Cut(longText);
    text = Join(descLongArray, k.join);
  }
  if (game) {
    if (PratciseBubble* bubble = game->bubble.Get()) {
      bubble->Show();
      bubble->Setup(text, bubble->TransformPos(bubbleFocusPoint), true, PratciseBubbleDirection::LeftBottom, false);
    }
    if (PratciseBubble* h = game->hintBubble.Get()) {
      // Prepared hidden and with the whole text; HintBubbleOnboarding later swaps in the first
      // piece alone.
      h->Hide();
      h->Setup(text, {20.0f, -140.0f}, false, PratciseBubbleDirection::TopLeft, false);
    }
    game->PratciseFluff(0);
  }
}

AbstractController* TrickCareerGame::Current() const {
  PlayerInputManager* im = inputManager.Get();
  return im ? im->CurrentController() : nullptr;
}

bool TrickCareerGame::Busy() const {
  AbstractController* c = Current();
  return c && (c->IsSpecialMove() || c->IsSprinting());
}

// Clears the shared state, then lets the game reset its own parts, and only then returns ball and
// player and repaints the zones. Clearing actualCheckpoint also stops a hint still waiting from
// the last attempt, unless he has entered a zone again by the time it looks.
void TrickCareerGame::ResetState() {
  actualCheckpoint = nullptr;
  inCheckpoint = false;
  doingTrick = false;
  counter = 0;
  ResetOwn();
  SoccerPlayer* p = Player();
  if (p && !p->HasBall()) Steps::GiveBall(_pratcise.Get(), p);
  RestartPlayerPosition();
  WhiteAndMoveZones();
}

void TrickCareerGame::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  if (!p) return;
  p->StopAll(true);
  Steps::PutBack(p, playerPos.Get());
}

void TrickCareerGame::WhiteAndMoveZones() {
  const int objectives = _pratcise ? _pratcise->ActualObjectives() : 0;
  nlohmann::json zs = nlohmann::json::array();
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    z->WhiteColors();
    // The last zone is the finish and keeps its place, so with two zones only index 0 moves.
    if (!Kind().moveZones || i + 1 == checkpoints.size()) continue;
    // The move zone changes sides with every objective, at a fresh distance each attempt.
    float side = pw::Random::Float(ZoneZMin, ZoneZMax);
    // The two flips combine. With 0 objectives done index 0 keeps the drawn sign and index 1 is
    // negated; with 1 done index 0 is negated and index 1, negated twice, keeps its sign.
    // Neighbours therefore always differ by one flip.
    if (i % 2 == 1) side = -side;
    if (objectives % 2 == 1) side = -side;
    pw::Vector3 at = z->transform().position();
    at.z = side;
    z->transform().SetPosition(at);
    zs.push_back(side);
  }
  pw::Trace::Write("minigame_layout", {{"game", Kind().name},
                                       {"what", "attempt"},
                                       {"attempt", _pratcise ? _pratcise->ActualAttempts() : 0},
                                       {"zoneZ", zs}});
}

// A first start locks blockAll, so nothing counts while the game waits for the tap, and allows the
// hint again. Later restarts go straight into play and leave hintShown alone, so the hint is not
// repeated.
void TrickCareerGame::WaitOrPlay(bool first) {
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, false, true);
    hintShown = false;
    blockAll.Set();
  } else {
    Play();
  }
}

void TrickCareerGame::Restart(bool first) { RestartNow(first, true); }

// Does the restart now, or hands it to RestartAfter when he is in the middle of a trick or sprint.
// The resetBeforeWait setting decides whether the state is reset before or after WaitOrPlay.
void TrickCareerGame::RestartNow(bool first, bool mayWait) {
  const Look k = Kind();
  // The extra call is dropped, not queued: the waiting routine keeps the value of first it was
  // started with.
  if (restartPending && mayWait) return;  // a deferred restart is on its way
  // With this setting a deferred restart resets here and again after the wait, so moving zones are
  // drawn twice and the second draw stands.
  if (k.resetBeforeWait) ResetState();
  if (mayWait && Busy()) {
    restartPending = true;
    StartRoutine(RestartAfter(first));
    return;
  }
  WaitOrPlay(first);
  if (!k.resetBeforeWait) ResetState();
  AfterRestart();
}

// Waits frame by frame until the move ends, but no longer than RestartWaitCap, so an endless move
// cannot hold up the restart.
pw::Routine TrickCareerGame::RestartAfter(bool first) {
  float waited = 0.0f;
  while (Busy() && waited < RestartWaitCap) {
    co_await pw::NextFrame();
    waited += pw::Time::deltaTime();
  }
  if (Busy()) {
    MiniGameTrace::Event(Kind().name, "restart_forced");
    if (SoccerPlayer* p = Player()) p->StopAll(true);
  }
  // Cleared before the call, so later restarts are accepted again. Passing false for mayWait keeps
  // this pass from deferring a second time.
  restartPending = false;
  RestartNow(first, false);
}

void TrickCareerGame::Play() { Steps::Play(_pratcise.Get(), blockAll, false); }

// Entering a zone out of order fails, as does anything entering a hazard (tag -1).
void TrickCareerGame::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint) return;
  if (IsBodyOf(Player(), body)) {
    actualCheckpoint = checkpoint;
    MaybeHint(checkpoint);
    // counter + 1 is the highest zone number open to him. With counter 0 zone 1 is allowed, but
    // zone 2 fails because 1 < 2; zones already done may be entered again.
    if (counter + 1 < checkpoint->IntData()) {
      MiniGameTrace::Zone(Kind().name, checkpoint, body, "skipped");
      Fail();
    }
    inCheckpoint = true;
  }
  if (checkpoint->IntData() == -1) Fail();
}

void TrickCareerGame::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !actualCheckpoint || !checkpoint || !IsBodyOf(Player(), body)) return;
  inCheckpoint = false;
  actualCheckpoint = nullptr;
}

// Zone numbers start at 1 and indices at 0, so counter is also the index of the first zone not yet
// done. Failing with counter 1 of two zones leaves index 0 green and paints index 1 red.
void TrickCareerGame::RedFrom(int index) {
  for (size_t i = static_cast<size_t>(index < 0 ? 0 : index); i < checkpoints.size(); ++i)
    if (checkpoints[i]) checkpoints[i]->RedColors();
}

void TrickCareerGame::Smile(bool happy) {
  if (PratciseGame* g = _pratcise.Get(); g && Player()) g->CreateSmile(Player()->transform().position(), happy, 3.0f, 1.0f);
}

// Adds to counter without a test of its own; callers must check first that the zone's move is
// still open, or a second trick there would count twice.
void TrickCareerGame::CountMove(PratciseCheckpoint* zone) {
  zone->GreenColors(false);
  ++counter;
  MiniGameTrace::Zone(Kind().name, zone, Player() ? Player()->gameObject() : nullptr, "move");
  Smile(true);
}

void TrickCareerGame::LastZone(PratciseCheckpoint* zone) {
  const int n = static_cast<int>(checkpoints.size());
  // With two zones this asks for counter 1, the move from zone 1. Only zone 1 adds a move in the
  // games that call this, so a third zone would need a new way to raise counter.
  if (counter + 1 == n) {
    zone->GreenColors(false);
    Success();
  } else {
    ++counter;
    Fail();
  }
}

// The flag is set even when there is no text to show, so this acts at most once per first start.
void TrickCareerGame::MaybeHint(PratciseCheckpoint* zone) {
  if (hintShown || zone->IntData() != 1) return;
  hintShown = true;
  if (!descLongArray.empty()) StartRoutine(HintBubbleOnboarding(descLongArray[0]));
}

// The text is taken by value because the coroutine keeps its own copy across the waits; a
// reference into descLongArray could dangle.
pw::Routine TrickCareerGame::HintBubbleOnboarding(std::string text) {
  float waited = 0.0f;
  while (waited < HintDelay) {
    co_await pw::NextFrame();
    waited += pw::Time::deltaTime();
  }
  PratciseCheckpoint* z = actualCheckpoint.Get();
  PratciseGame* game = _pratcise.Get();
  // The hint is only for a player still in a zone whose move is open. In zone 1 with counter 0 it
  // shows; once the move has raised counter to 1 the routine ends silently.
  if (!z || counter >= z->IntData() || !game) co_return;
  if (PratciseBubble* h = game->hintBubble.Get()) {
    h->Setup(text, {20.0f, -140.0f}, false, PratciseBubbleDirection::TopLeft, false);
    MiniGameTrace::Event(Kind().name, "hint");
    game->HintClicked();
  }
}

bool TrickCareerGame::BallFree() const { return b && !b->HasOwner(); }
// A ball at someone's feet never counts as lying, even if it does not move.
bool TrickCareerGame::BallLiesStill() const { return BallFree() && !b->IsMoving(); }

// The first result wins. The return value tells the caller whether this call ended the attempt, so
// colours and smiles are not applied for a late one.
bool TrickCareerGame::Report(bool success, bool forcedStop) {
  if (blockAll.IsSet()) return false;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) {
    if (success) g->PratciseSuccess(0.0f, false, false);
    else g->PratciseFailed(0.0f, false, false);
  }
  blockAll.Set();
  if (SoccerPlayer* p = Player())
    if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.15f, forcedStop);
  return true;
}

// ---- TrickCareer1: a trick in zone 1, then the last zone ----

void TrickCareer1::Update() {
  if (!b || blockAll.IsSet()) return;
  AbstractController* c = Current();
  const bool trick = c && c->IsSpecialMove();
  const bool sprint = c && c->IsSprinting();
  PratciseCheckpoint* zone = actualCheckpoint.Get();
  if (zone && inCheckpoint) {
    const int t = zone->IntData();
    if (t == 1) {
      // doingTrick makes one long trick count once, though Update sees it many times. A trick
      // already running when he enters zone 1 counts too, as the flag is raised only inside the
      // zone.
      if (trick && !doingTrick) {
        doingTrick = true;
        if (counter < t) CountMove(zone);
      } else if (!trick && doingTrick) {
        doingTrick = false;
      }
    }
    if (t == static_cast<int>(checkpoints.size())) LastZone(zone);
  } else if (!trick && !sprint && doingTrick) {
    // Outside the zones the flag clears only when neither trick nor sprint is running; in zone 1
    // the end of the trick is enough.
    doingTrick = false;
  }
}

void TrickCareer1::Success() {
  if (Report(true, true)) Smile(true);
}

void TrickCareer1::Fail() {
  if (!Report(false, true)) return;
  RedFrom(counter);
  Smile(false);
}

// ---- TrickCareer2: a sprint in zone 1, then the last zone, the ball never left lying ----

void TrickCareer2::Update() {
  if (!b || blockAll.IsSet()) return;
  if (BallLiesStill()) Fail();
  // The Fail above sets blockAll; without this second test the same update could still count a
  // move or reach the last zone.
  if (blockAll.IsSet()) return;
  AbstractController* c = Current();
  const bool trick = c && c->IsSpecialMove();
  const bool sprint = c && c->IsSprinting();
  PratciseCheckpoint* zone = actualCheckpoint.Get();
  if (zone && inCheckpoint) {
    const int t = zone->IntData();
    if (t == 1 && sprint && counter < 1) CountMove(zone);
    if (t == static_cast<int>(checkpoints.size())) {
      // Read before LastZone, which raises counter when it fails: with two zones and counter 0 the
      // test is false now, but would be true afterwards.
      const bool won = counter + 1 == t;
      LastZone(zone);
      if (won) Smile(true);
    }
  } else if (!trick && !sprint && doingTrick) {
    doingTrick = false;
  }
}

// No smile here, since Update adds it after LastZone.
void TrickCareer2::Success() { Report(true, false); }

void TrickCareer2::Fail() {
  if (!Report(false, false)) return;
  RedFrom(counter);
  Smile(false);
}

// ---- TrickCareer3: a sprint in zone 1, then score from the shooting zone ----

void TrickCareer3::AfterRestart() {
  // A failure paints the goal red and a win starts its particles, so both are undone at each
  // restart.
  if (PratciseCheckpoint* g = goalCheckpoint.Get()) {
    g->GreenColors(false);
    g->StopParticles();
  }
}

void TrickCareer3::Update() {
  if (!b || blockAll.IsSet()) return;
  AbstractController* c = Current();
  const bool sprint = c && c->IsSprinting();
  const int n = static_cast<int>(checkpoints.size());
  PratciseCheckpoint* zone = actualCheckpoint.Get();
  if (zone && inCheckpoint) {
    const int t = zone->IntData();
    // The last zone can only fail here; the win comes from a goal, through CheckFlags.
    if (t == 1 && sprint && counter < 1) CountMove(zone);
    else if (t == n && counter + 1 != n) Fail();
  }
  // This holds after the shot as well, so a shot that comes to rest on the pitch ends the attempt.
  if (BallLiesStill()) Fail();
  // The ball may leave his feet only as the shot from the shooting zone.
  if (BallFree() && counter < n && !shootCheck) Fail();
}

void TrickCareer3::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint) return;
  SoccerPlayer* p = Player();
  if (IsBodyOf(p, body)) {
    const int n = static_cast<int>(checkpoints.size());
    // The shot is armed only if he brings the ball in with the move done. With two zones that
    // means counter 1: zone 2 equals both n and counter + 1. Arming does not raise counter.
    if (p->HasBall() && checkpoint->IntData() == n && checkpoint->IntData() == counter + 1) {
      checkpoint->GreenColors(false);
      shootCheck = true;
    }
    inCheckpoint = true;
    actualCheckpoint = checkpoint;
    if (counter + 1 < checkpoint->IntData()) Fail();
  }
  if (checkpoint->IntData() == -1) Fail();
}

void TrickCareer3::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  SoccerPlayer* p = Player();
  if (blockAll.IsSet() || !actualCheckpoint || !checkpoint || !IsBodyOf(p, body)) return;
  // Leaving after the shot (without the ball) keeps the shot valid.
  if (p->HasBall() && checkpoint->IntData() == static_cast<int>(checkpoints.size())) {
    // Carrying the ball back out disarms the shot, and he has to enter with it again to arm it.
    checkpoint->WhiteColors();
    shootCheck = false;
  }
  inCheckpoint = false;
  actualCheckpoint = nullptr;
}

void TrickCareer3::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal) {
    // A goal alone is not enough: it fails unless the shot was armed in the last zone and not
    // disarmed since.
    if (shootCheck) Success();
    else Fail();
  } else if (behindGoal || aut) {
    Fail();
  }
}

void TrickCareer3::Success() {
  // Repeats the steps of Report, with the goal's colours and particles put in before the lock, so
  // a change to Report's success path has to be made here too.
  if (blockAll.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) g->PratciseSuccess(0.0f, false, false);
  if (PratciseCheckpoint* g = goalCheckpoint.Get()) {
    g->GreenColors(false);
    g->PlayParticles();
  }
  blockAll.Set();
  if (SoccerPlayer* p = Player())
    if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.15f, false);
  Smile(true);
}

void TrickCareer3::Fail() {
  if (!Report(false, false)) return;
  RedFrom(counter);
  if (PratciseCheckpoint* g = goalCheckpoint.Get()) g->RedColors();
  Smile(false);
}

// ---- TrickCareer4: a trick beats the keeper, then score ----

void TrickCareer4::MakeOpponents() {
  PratciseGame* game = _pratcise.Get();
  Team* o = teamB.Get();
  // With no team or template the game goes on without a keeper, which is why the keeper methods
  // below test for null.
  if (!game || !o || !game->goalieTemplate) return;
  SoccerPlayer* k = game->goalieTemplate.create(&o->transform());
  if (!k) return;
  k->SetupDataPratcise(o, 1);
  game->SetPlayerTexture(k, false);
  _enemyPlayer = {pw::Ref<SoccerPlayer>(k)};
  // He has to be in the list before Setup runs on the team.
  o->players = _enemyPlayer;
  o->Setup(1, TeamSide::Away, FieldSide::Right);
  Stadium* s = Stadium::Instance();
  Branka* goal = s ? s->Branka(FieldSide::Right) : nullptr;
  o->SetBranka(goal);
  if (goal) goal->SetBrankar(k);
  RestoreKeeper();
}

namespace {
// The field sits in a different controller class for each generation, and the generation alone
// picks the cast. A controller that does not fit its generation gives null, and callers then leave
// the collider alone.
pw::Collider* DefaultCollider(SoccerPlayer* keeper) {
  AbstractController* c = keeper ? keeper->Controller() : nullptr;
  if (!c) return nullptr;
  if (keeper->Generation() == PlayerGeneration::Second) {
    if (auto* k = dynamic_cast<NewBrankarController*>(c)) return k->defaultCollider.Get();
  } else if (auto* k = dynamic_cast<BrankarController*>(c)) {
    return k->defaultCollider.Get();
  }
  return nullptr;
}

IBrankarController* KeeperBrain(SoccerPlayer* keeper) {
  return keeper ? dynamic_cast<IBrankarController*>(keeper->Controller()) : nullptr;
}
}  // namespace

// The reward for the trick: he is locked, his brain blocked and his default collider switched off,
// so he no longer guards the goal. RestoreKeeper must undo each of these; add any new step to
// both.
void TrickCareer4::TakeKeeperOut() {
  SoccerPlayer* k = Keeper();
  keeperOut = true;
  if (!k) return;
  AbstractController* c = k->Controller();
  if (c) c->LockMovement(true);
  if (IBrankarController* brain = KeeperBrain(k)) brain->SetCompleteBlock(true);
  if (pw::Collider* col = DefaultCollider(k)) col->SetEnabled(false);
  if (c) c->StopCharacter(true, false);
  MiniGameTrace::Event(Name, "keeper_out");
}

// Also places the keeper for the first time, from MakeOpponents. Without a goal he stays where he
// is but is still unlocked.
void TrickCareer4::RestoreKeeper() {
  keeperOut = false;
  SoccerPlayer* k = Keeper();
  Stadium* s = Stadium::Instance();
  Branka* goal = s ? s->Branka(FieldSide::Right) : nullptr;
  if (!k) return;
  AbstractController* c = k->Controller();
  k->StopAll(true);
  if (c) c->StopCharacter(true, false);
  if (goal) {
    k->SetPosition(goal->BrankarSpot(), true);
    k->SetAngle(goal->BrankarAngle());
  }
  if (c) {
    // The base position and rotation are updated after he is put on the goal spot and before
    // movement is unlocked; keep that order, or they would be refreshed while he still stands
    // where the last attempt left him.
    c->UpdateBasePosition();
    c->UpdateBaseRotation();
    c->LockMovement(false);
  }
  if (IBrankarController* brain = KeeperBrain(k)) brain->SetCompleteBlock(false);
  if (pw::Collider* col = DefaultCollider(k)) col->SetEnabled(true);
}

// ResetState calls this before it returns ball and player, so the keeper is back in goal by then.
void TrickCareer4::ResetOwn() {
  if (Keeper()) RestoreKeeper();
}

void TrickCareer4::Update() {
  if (!b || blockAll.IsSet()) return;
  AbstractController* c = Current();
  const bool trick = c && c->IsSpecialMove();
  const bool sprint = c && c->IsSprinting();
  const int n = static_cast<int>(checkpoints.size());
  PratciseCheckpoint* zone = actualCheckpoint.Get();
  if (zone && inCheckpoint) {
    if (zone->IntData() == 1) {
      if (trick && !doingTrick) {
        doingTrick = true;
        // Only the first trick of an attempt takes the keeper out; later ones in the zone just
        // toggle doingTrick.
        if (counter < 1) {
          TakeKeeperOut();
          CountMove(zone);
        }
      } else if (!trick && doingTrick) {
        doingTrick = false;
      }
    }
  } else if (!trick && !sprint && doingTrick) {
    doingTrick = false;
  }
  if (BallLiesStill()) Fail();
  // The ball reaching the keeper's possession ends the attempt, whether or not the trick has been
  // done.
  if (SoccerPlayer* k = Keeper(); k && b->Owner() == k) Fail();
  // With one zone, losing the ball at counter 0 fails, while after the trick counter is 1 and the
  // ball may leave his feet as a shot.
  if (BallFree() && counter < n) Fail();
}

void TrickCareer4::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint) return;
  if (IsBodyOf(Player(), body)) {
    // If this fails the attempt, the two fields below are still written, but Update ignores them
    // until the lock is lifted, and ResetState clears them.
    if (counter + 1 < checkpoint->IntData()) Fail();
    inCheckpoint = true;
    actualCheckpoint = checkpoint;
  }
  if (checkpoint->IntData() == -1) Fail();
}

// Game 1's exit, not game 3's: here the trick zone is also the last one, and game 3's exit would
// paint it white again when he leaves it with the ball after the trick.
void TrickCareer4::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  TrickCareerGame::UpdateProgressExit(checkpoint, body);
}

void TrickCareer4::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal) {
    // A goal before the trick fails: with one zone counter must have reached 1.
    if (counter < static_cast<int>(checkpoints.size())) Fail();
    else Success();
  } else if (behindGoal || aut) {
    Fail();
  }
}
