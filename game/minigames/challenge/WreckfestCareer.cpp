/*
 * Runs attempts at knocking down a field of dummies on foot. Init gathers footballer, camera and
 * controls; Restart puts the footballer, dummies, trigger tags and counters back, and Play opens
 * the attempt by clearing blockAll. From then on zone entries arrive in UpdateProgress, which
 * hands a live trigger to Knock, while Update runs the clock, and these lead to Success or Fail.
 * blockAll is the shared gate: while it is set, zone events, the clock and further outcomes are
 * ignored.
 */
#include "game/minigames/challenge/WreckfestCareer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

namespace Steps = CareerDrillSteps;
using T = LevelChallengeType;

bool WreckfestCareer::IsPlayer(const pw::GameObject* go) const {
  SoccerPlayer* p = Player();
  return p && go && go == p->gameObject();
}

void WreckfestCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  InitParticles(CourseProps::Transforms(sparks), game ? game->celebrationParticlesTemplate : ParticleTemplate());
  _player = ChallengeSteps::UserFootballer(game, teamA.Get());
  if (Team* t = teamB.Get()) t->Setup(1, TeamSide::Away, FieldSide::Right);
  b = game ? game->ball.Get() : nullptr;
  // The ball is switched off but its reference is kept, because Update returns at once when b is
  // empty and the clock would then stand still.
  if (b) b->gameObject()->SetActive(false);  // on foot
  SoccerPlayer* p = Player();
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr, true);
  if (playerSelector) playerSelector->Show(false);
  inputManager = game ? game->gameControls.Get() : nullptr;
  if (PlayerInputManager* c = inputManager.Get()) c->LockJoystick(false);
  Steps::SetupControls(game, DrillControls{}, p);
  Steps::SetControlled(game, p);
  ChallengeSteps::ShowBubbles(*this, nullptr);
  if (game) game->PratciseFluff(0);
  // The pose the dummies have at set-up becomes their default, the one Restart counts on when it
  // calls ResetPosition after they were thrown about.
  for (auto& d : panaci)
    if (Target* t = d.Get()) t->SetDefaultPos(t->transform().position(), t->transform().localEulerAngles(), false);
}

void WreckfestCareer::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  if (!p) return;
  if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.0f, false);
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) {
    // Only x and z come from the area zone; the height is set to 0, so a raised zone would not
    // lift the footballer.
    const pw::Vector3 at = z->transform().position();
    p->SetPosition({at.x, 0.0f, at.z}, true);
  }
  p->SetAngle(StartYaw);
}

void WreckfestCareer::SetMesh(pw::GameObject* dummy, const std::shared_ptr<pw::Mesh>& mesh) {
  if (!dummy || !mesh) return;
  if (auto* r = dummy->GetComponent<pw::MeshRenderer>()) r->mesh = mesh;
}

void WreckfestCareer::Restart(bool first) {
  if (first) {
    // The first start leaves the gate shut until Play runs; a later restart goes through Play at
    // once and resets the counters and dummies within the same call.
    ChallengeSteps::WaitForFirstTap(*this, true, {});
    blockAll = true;
  } else {
    Play();
  }
  ChallengeSteps::ResetCounters(*this);
  if (PratciseGame* g = _pratcise.Get()) g->UpdateObjectives(0);
  RestartPlayerPosition();
  // Undoes the red that Fail may have left on the area.
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->GreenColors(false);
  for (auto& d : panaci)
    if (Target* t = d.Get()) {
      SetMesh(t->gameObject(), yellowPanakMesh);
      t->ResetPosition();
    }
  // Knock sets a used trigger's tag to 0; without this step a dummy knocked in the last attempt
  // could not be counted in the next.
  for (auto& c : cps)
    if (c) c->SetIntData(1);
}

void WreckfestCareer::Play() {
  ChallengeSteps::Play(*this, true, {});
  blockAll = false;
}

void WreckfestCareer::Update() {
  if (blockAll || !b) return;
  if (ChallengeSteps::TimerStep(*this, pw::Time::deltaTime())) {
    MiniGameTrace::Event(Name, "time_up", {{"timer", _timer}});
    Fail();
  }
}

void WreckfestCareer::Knock(PratciseCheckpoint* cp) {
  pw::Transform* dummy = cp->transform().parent();
  SetMesh(dummy ? dummy->gameObject() : nullptr, redPanakMesh);
  if (cp->GetCheckpointType() == CheckpointType::Panak && dummy)
    if (SoccerPlayer* p = Player())
      if (auto* rb = dummy->gameObject()->GetComponent<pw::Rigidbody>()) {
        // Heights are levelled so the push is horizontal. With the footballer at x 0, z 0 and the
        // trigger at x 3, z 4 the direction is (0.6, 0, 0.8) and the impulse (60, 0, 80). When
        // both stand on the same spot there is no direction to normalise, and the push is skipped.
        pw::Vector3 from = p->transform().position(), to = cp->transform().position();
        from.y = to.y = 0.0f;
        const pw::Vector3 d = to - from;
        if (pw::Vec3::Magnitude(d) > 1e-4f) rb->AddForce(pw::Vec3::Normalized(d) * Impulse, pw::ForceMode::Impulse);
      }
  // Cleared before anything is reported: a second body entering this trigger finds neither 1 nor
  // -1 and is ignored until Restart.
  cp->SetIntData(0);
  PratciseGame* game = _pratcise.Get();
  const pw::Vector3 above = cp->transform().position() + pw::Vector3(0.0f, ChallengeSteps::TextRise, 0.0f);
  if (_challengeType == T::Score) {
    _score += 100;
    if (game) game->UpdateScore(_score);
    ChallengeSteps::FloatText(*this, above, 100, ChallengeSteps::Green);
    ChallengeSteps::PlayCheckpointSound();
  }
  ++_objectives;
  if (game) game->UpdateObjectives(_objectives);
  MiniGameTrace::Event(Name, "dummy_down", {{"dummy", dummy ? dummy->gameObject()->name() : ""}, {"down", _objectives}});
  if (_challengeType == T::Score) {
    Success(true);
    return;
  }
  ChallengeSteps::FloatText(*this, above, 1, ChallengeSteps::Green);
  ChallengeSteps::PlayCheckpointSound();
  // With eight dummies the last one raises the count to 8, it goes back to 7, and Success is
  // reported with 7.
  if (_objectives >= Dummies()) {
    // The controller counts the last dummy itself.
    --_objectives;
    if (game) game->UpdateObjectives(_objectives);
    Success();
  }
}

void WreckfestCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint) return;
  const int tag = checkpoint->IntData();
  // The body is not checked for tag 1, so a flying dummy can knock another, but a hazard counts
  // for the footballer alone: a dummy landing in one changes nothing.
  if (tag == 1) {
    Knock(checkpoint);
  } else if (tag == -1 && IsPlayer(body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, "hazard");
    Fail();
  }
}

void WreckfestCareer::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint || !IsPlayer(body) || checkpoint->IntData() != -2) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "left_area");
  Fail();
}

void WreckfestCareer::Success(bool checkpoint) {
  if (blockAll) return;
  MiniGameTrace::Event(Name, "report", {{"success", true}, {"checkpoint", checkpoint}, {"down", _objectives},
                                        {"timer", _timer}, {"score", _score}});
  ChallengeSteps::ReportCheckpoint(*this, blockAll, true, checkpoint, CountedSteps::TimeAndScore, false, true, [this] {
    if (AbstractController* c = Player() ? Player()->Controller() : nullptr) c->StopCharacterAfter(0.15f, false);
  });
}

void WreckfestCareer::Fail(bool checkpoint) {
  if (blockAll) return;
  MiniGameTrace::Event(Name, "report", {{"success", false}, {"checkpoint", checkpoint}, {"down", _objectives},
                                        {"timer", _timer}, {"score", _score}});
  const bool counted = ChallengeSteps::IsCountedStep(CountedSteps::TimeAndScore, _challengeType, false, checkpoint);
  ChallengeSteps::ReportCheckpoint(*this, blockAll, false, checkpoint, CountedSteps::TimeAndScore, true, true, [this] {
    if (AbstractController* c = Player() ? Player()->Controller() : nullptr) c->StopCharacterAfter(0.15f, false);
  });
  // The area turns red only for a failure that is not a counted step.
  if (!counted)
    if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->RedColors();
}
