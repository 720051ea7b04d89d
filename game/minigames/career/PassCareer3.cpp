/*
 * Holds two drills in which a footballer passes to a team-mate past sliding rows of walls, along
 * with the steps they share. In both, Update lets the judge settle the pass first and moves the
 * walls only while it is pending; a touched wall or a footballer leaving his zone ends the attempt
 * through the callbacks. The first drill moves the footballers apart as objectives are reached,
 * limits how long the ball may be free and dims a guide arrow when a wall is in the way. The
 * second adds posts that turn about the passer. The passer changes after each accepted success.
 */
#include "game/minigames/career/PassCareer3.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Effects.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

// ---- shared ----

bool PassWallGame::RotationDown() const { return !_pratcise || _pratcise->ActualObjectives() != 1; }

void PassWallGame::Play() { PlayPass(); }

// The direction comes from the objective count each time: 0 gives down, 1 gives up, 2 gives down
// again. SlideWall is passed the same value, so new rows and their movement agree within an
// attempt.
void PassWallGame::NewRows() {
  for (auto& w : walls) PassDrill::NewRow(w.Get(), RotationDown());
}

// True means a verdict was reached, and the callers then leave Update at once, so the walls stay
// put for that frame and no second outcome is reported. A dead ball fails here wherever it lies.
bool PassWallGame::JudgePass(const char* game) {
  switch (judge.Step(b.Get())) {
    case PassJudge::Verdict::Received: Success(); return true;
    case PassJudge::Verdict::Returned:
      MiniGameTrace::Event(game, "pass_returned");
      Fail();
      return true;
    case PassJudge::Verdict::Dead: Fail(); return true;
    case PassJudge::Verdict::Pending: return false;
  }
  return false;
}

// ---- PassCareer3 ----

float PassCareer3::MarkerX(int n, int marker) {
  // The two markers lie on opposite sides of x 0 and swap sides between objectives. For n 0 both
  // are at 0; for n 1 marker 0 is at -Spread and marker 1 at +Spread; for n 2 marker 0 is at twice
  // Spread and marker 1 at minus twice Spread.
  float x = static_cast<float>(n) * Spread;
  if (n == 1) x = -x;
  return marker == 1 ? -x : x;
}

void PassCareer3::Init(const PratciseDefinition* def) {
  Setup s;
  s.count = static_cast<int>(playersPos.size());
  s.controls.pass = true;
  s.controls.move = false;
  s.cameraPreset = Core::CameraModeDefault;
  SetUp(def, s);
  // Its bubble stays put with the tail at the bottom right.
  PratciseGame* game = _pratcise.Get();
  // Comes after SetUp so that these bubble settings are the last ones applied. Without a
  // definition the text is empty.
  if (PratciseBubble* bub = game ? game->bubble.Get() : nullptr)
    bub->Setup(def ? game->HintBubbleDefaultText() : std::string(), bub->TransformPos(bubbleFocusPoint), false,
               PratciseBubbleDirection::BottomRight, false);
}

// Needs the markers in their new places. Each footballer is turned to the other's marker and not
// to the other footballer, who may not have been moved yet when the first one is handled.
void PassCareer3::RestartPlayerPosition() {
  for (size_t i = 0; i < _player.size(); ++i) {
    SoccerPlayer* p = _player[i].Get();
    PratciseCheckpoint* m = Marker(i);
    PratciseCheckpoint* other = Marker(i == 0 ? 1 : 0);
    if (!p || !m) continue;
    p->StopAll(true);
    p->SetPosition(m->transform().position(), true);
    if (other) PassDrill::Face(p, other->transform().position());
  }
}

void PassCareer3::PlaceArrow() {
  Effects* a = arrow.Get();
  SoccerPlayer* from = Footballer(Passer());
  SoccerPlayer* to = Footballer(Passer() == 0 ? 1 : 0);
  PratciseCheckpoint* toMarker = Marker(Passer() == 0 ? 1 : 0);
  if (!a || !from || !to || !toMarker) return;
  // The arrow's art points along its holder's yaw.
  pw::Transform* holder = a->transform().parent() ? a->transform().parent() : &a->transform();
  // A quarter of the way from passer to receiver: with 20 m between them the arrow lies 5 m in
  // front of the passer. The footballers' positions are read here, so they must have been put back
  // before.
  pw::Vector3 at = pw::Vec3::Lerp(from->transform().position(), to->transform().position(), 0.25f);
  at.y = 0.01f;
  holder->SetPosition(at);
  // The yaw is taken from the arrow's own place to the receiver's marker, with 0 along +z: an
  // offset of (0, 0, 5) gives 0 degrees and (5, 0, 0) gives 90.
  const pw::Vector3 d = toMarker->transform().position() - at;
  holder->SetRotation(pw::Quat::Euler(0.0f, std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg, 0.0f));
  a->SetAlphaLerp(ArrowBright, true);
  // Both flags have to match the bright state just set, because UpdateWalls starts a fade only
  // when they say the state has changed.
  arrowVisible = true;
  arrowAlpha = true;
}

void PassCareer3::Restart(bool first) {
  if (first) {
    WaitForFirstTap();
    firstPlayerBall = true;
  } else {
    Play();
  }
  const int n = _pratcise ? _pratcise->ActualObjectives() : 0;
  for (size_t i = 0; i < playersPos.size(); ++i) {
    PratciseCheckpoint* m = playersPos[i].Get();
    if (!m) continue;
    m->GreenColors(false);
    pw::Vector3 p = m->transform().position();
    // Only x changes, so the markers keep their distance along the pitch. This has to come before
    // the footballers are placed, as they are put on the markers.
    p.x = MarkerX(n, static_cast<int>(i));
    m->transform().SetPosition(p);
  }
  RestartPlayerPosition();
  NewRows();
  nlohmann::json rows = nlohmann::json::array();
  for (auto& w : walls) rows.push_back(w ? w->PanaciActive() : 0);
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "markers"},
                                       {"x0", Marker(0) ? Marker(0)->transform().position().x : 0.0f},
                                       {"x1", Marker(1) ? Marker(1)->transform().position().x : 0.0f},
                                       {"rows", rows},
                                       {"rotationDown", RotationDown()}});
  judge.Reset();
  // The full time is given once per attempt. It runs down only while nobody owns the ball and is
  // not refilled when someone takes it.
  failTimer = FreeBallTime;
  // After a success the receiver owns the ball and is also the new passer, so nothing is handed
  // over. A loose ball goes to whoever is to pass.
  if (b && !b->HasOwner()) Steps::GiveBall(_pratcise.Get(), Footballer(Passer()));
  PlaceArrow();
}

void PassCareer3::Update() {
  if (blocked) return;
  const float dt = pw::Time::deltaTime();
  if (b) {
    if (JudgePass(Name)) return;
    // The test for a positive timer lets the timeout fire once: with 0.01 s left and a step of
    // 0.02 s it drops to -0.01 and fails, and later frames skip the block.
    if (!b->HasOwner() && failTimer > 0.0f) {
      failTimer -= dt;
      if (failTimer <= 0.0f) {
        MiniGameTrace::Event(Name, "free_ball_timeout");
        Fail();
        return;
      }
    }
    // The pass has left the foot. The fade starts from the current alpha because the arrow may be
    // dimmed, and clearing arrowVisible keeps UpdateWalls from lighting it up again.
    if (Effects* a = arrow.Get(); a && arrowVisible && !b->HasOwner()) {
      arrowVisible = false;
      a->AlphaLerp(a->GetImageAlpha(), 0.0f);
    }
  }
  UpdateWalls(dt);
}

void PassCareer3::UpdateWalls(float dt) {
  bool covered = false;
  for (auto& ref : walls) {
    PratciseCheckpoint* w = ref.Get();
    if (!w) continue;
    PassDrill::SlideWall(Name, w, dt, WrapX, RotationDown());
    // Read after the slide, so it judges where the wall stands now. One covering wall is enough
    // for the whole set.
    covered = covered || PassDrill::CoversMiddle(w->transform().localPosition().x, w->PanaciActive());
  }
  Effects* a = arrow.Get();
  if (!a || !arrowVisible) return;
  // arrowAlpha remembers which way the last fade went, so a fade starts only when cover begins or
  // ends. Without it every covered frame would start the fade afresh.
  if (covered && arrowAlpha) {
    a->AlphaLerp(ArrowBright, ArrowDim);
    arrowAlpha = false;
  } else if (!covered && !arrowAlpha) {
    a->AlphaLerp(ArrowDim, ArrowBright);
    arrowAlpha = true;
  }
}

void PassCareer3::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blocked || !checkpoint || checkpoint->IntData() != 1 || !IsMover(body)) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "wall");
  Fail();
}

// The zone's tag is not looked at: either footballer leaving any zone that reports here fails the
// attempt. The ball has no such index, so it may leave freely.
void PassCareer3::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blocked || !checkpoint) return;
  const int i = FootballerIndex(body);
  if (i != 0 && i != 1) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "left");
  Fail();
  checkpoint->RedColors();
}

void PassCareer3::Success() {
  if (!Report(true)) return;
  // Reached only with an accepted report, so the passer changes once per success and stays the
  // same after a failure.
  firstPlayerBall = !firstPlayerBall;
}

void PassCareer3::Fail() {
  if (!Report(false)) return;
  for (auto& z : playersPos)
    if (z) z->RedColors();
}

// ---- PassCareer4 ----

void PassCareer4::Init(const PratciseDefinition* def) {
  Setup s;
  s.count = static_cast<int>(playersPos.size());
  s.controls.pass = true;
  s.controls.move = false;
  s.cameraPreset = Core::CameraModeDefault;
  SetUp(def, s);
}

void PassCareer4::Restart(bool first) {
  if (first) {
    WaitForFirstTap();
    firstPlayerBall = true;
  } else {
    Play();
  }
  judge.Reset();
  for (size_t i = 0; i < _player.size(); ++i) {
    SoccerPlayer* p = _player[i].Get();
    PratciseCheckpoint* m = Marker(i);
    if (!p || !m) continue;
    p->StopAll(true);
    Steps::PutBack(p, m->gameObject());
  }
  for (auto& z : playersPos)
    if (z) z->WhiteColors();
  NewRows();
  // Must come before the loop below, which asks each footballer whether he has the ball.
  if (b && !b->HasOwner()) Steps::GiveBall(_pratcise.Get(), Footballer(Passer()));
  // The posts turn about the passer; his own zone is hidden.
  for (size_t i = 0; i < _player.size(); ++i) {
    SoccerPlayer* p = _player[i].Get();
    PratciseCheckpoint* m = Marker(i);
    if (!p || !m) continue;
    const bool holds = p->HasBall();
    if (holds)
      if (pw::GameObject* r = rotatingColliders.Get()) {
        // The body is given the same place as the transform, so the posts' colliders and their
        // object do not part.
        r->transform().SetPosition(m->transform().position());
        if (auto* rb = r->GetComponent<pw::Rigidbody>()) rb->MovePosition(m->transform().position());
      }
    // Switches one zone off and the other back on. After footballer 0's pass succeeds, footballer
    // 1 has the ball: his zone is hidden and zone 0, hidden until now, shows again as the target.
    m->gameObject()->SetActive(!holds);
  }
}

void PassCareer4::Update() {
  if (blocked) return;
  if (b && JudgePass(Name)) return;
  UpdateWalls(pw::Time::deltaTime());
}

// The walls follow the objective's direction, whereas the posts turn at one fixed speed whatever
// the objective.
void PassCareer4::UpdateWalls(float dt) {
  for (auto& w : walls) PassDrill::SlideWall(Name, w.Get(), dt, WrapX, RotationDown());
  PassDrill::TurnBody(rotatingColliders.Get(), TurnSpeed, dt);
}

void PassCareer4::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blocked || !checkpoint || checkpoint->IntData() != 1 || !IsMover(body)) return;
  const int i = FootballerIndex(body);
  // Footballers touching a wall or post zone are let off, so it is the ball's contact that counts
  // here, unlike in the drill above.
  if (i == 0 || i == 1) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "wall");
  Fail();
}

void PassCareer4::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // Tag 0 marks the footballers' zones in this drill, so leaving a wall zone, which has tag 1,
  // does not fail anyone.
  if (blocked || !checkpoint || checkpoint->IntData() != 0) return;
  const int i = FootballerIndex(body);
  if (i != 0 && i != 1) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "left");
  Fail();
  checkpoint->RedColors();
}

void PassCareer4::StopPlayers() {
  for (auto& p : _player)
    if (p) p->StopAll(false);
}

void PassCareer4::Success() {
  if (!Report(true)) return;
  firstPlayerBall = !firstPlayerBall;
  StopPlayers();
  // Both zones are coloured, the passer's hidden one as well; the next Restart makes them white
  // before it decides which one to show.
  for (auto& z : playersPos)
    if (z) z->GreenColors(false);
}

void PassCareer4::Fail() {
  // A report that is turned down leaves everything as it was, so a late wall contact after a
  // success cannot turn the green zones red.
  if (!Report(false)) return;
  StopPlayers();
  for (auto& z : playersPos)
    if (z) z->RedColors();
}
