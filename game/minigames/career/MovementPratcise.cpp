/*
 * Runs one footballer through numbered zones and judges each zone entry against the number
 * expected next. Init creates him, wires up camera and controls, and records where the zones
 * stand; Restart puts him and the ball back and draws new places from that record. Zone entries
 * arrive in UpdateProgress, which either moves the expected number on or ends the attempt through
 * Success or Fail. Both report with the same guard, and while it is set further entries are
 * ignored. A separate counter, backed by a stored preference, decides whether the bubble shows the
 * welcome or the instructions.
 */
#include "game/minigames/career/MovementPratcise.h"

#include "engine/core/GameObject.h"
#include "game/match/CameraFollowTarget.h"
#include "game/players/PlayerSelector.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/Team.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/services/Vud.h"

namespace Steps = CareerDrillSteps;

SoccerPlayer* MovementPratcise::Player() const { return _player.empty() ? nullptr : _player[0].Get(); }

void MovementPratcise::Init(const PratciseDefinition* def) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  // Recorded before any Restart moves a zone. Lanes are offsets from these places, so they do not
  // add up from one attempt to the next.
  defaultPositions = Steps::DefaultPositions(checkpoints);
  _player = Steps::MakeFootballers(game, team.Get(), 1, true);
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, p ? p->gameObject() : nullptr);
  Steps::SetControlled(game, p);
  Steps::SetupControls(game, DrillControls{}, p);
  // In place of the bubble step: the welcome on the very first run, else the instructions.
  const int stored = pw::Prefs::Current().GetInt(FirstRunKey, 0);
  if (PratciseBubble* b = game ? game->bubble.Get() : nullptr) b->Show();
  // Any stored value other than 0 means the welcome has been seen. The preference is only read
  // here; Prepare writes it.
  _onboardingCounter = stored != 0 ? 1 : 0;
  FillBubble();
}

// Shows the text for the current counter: 0 is the welcome, 1 the instructions, and any other
// value leaves the bubble as it is. Both placeholders must stay in the format, since for a missing
// one find returns npos and replace then throws.
void MovementPratcise::FillBubble() {
  PratciseBubble* b = _pratcise ? _pratcise->bubble.Get() : nullptr;
  if (!b) return;
  if (_onboardingCounter == 0) {
    std::string text = OnboardingTextFormat;
    text.replace(text.find("{0}"), 3, Vud::Get("menu_tutorial_0"));
    text.replace(text.find("{1}"), 3, Vud::Get("onboarding_welcome"));
    b->Setup(text, {0.0f, 0.0f}, false, PratciseBubbleDirection::Center, true);
  } else if (_onboardingCounter == 1) {
    b->Setup(_def ? _pratcise->HintBubbleDefaultText() : std::string(), b->TransformPos(bubbleFocusPoint), true,
             PratciseBubbleDirection::LeftBottom, false);
  }
}

// False means the tap was used up by the bubble and play should not begin yet; the next tap finds
// the counter at 1 and gets true.
bool MovementPratcise::Prepare() {
  if (_onboardingCounter != 0) return true;
  // The first tap of the first run only turns the welcome into the instructions.
  _onboardingCounter = 1;
  FillBubble();
  // Written on the tap and not in Init, so a player who leaves before tapping sees the welcome
  // again next time.
  pw::Prefs::Current().SetInt(FirstRunKey, 1);
  return false;
}

void MovementPratcise::Play() { Steps::Play(_pratcise.Get(), blockAll, true); }

void MovementPratcise::Restart(bool first) {
  PratciseGame* game = _pratcise.Get();
  if (first) Steps::WaitForFirstTap(game, true, true, false);
  else Play();
  SoccerPlayer* p = Player();
  Steps::PutBack(p, startPosition.Get());
  // The ball comes back too: without it any ball flag of the last attempt would fail the next.
  Steps::GiveBallBack(game, p);
  // Has to go back to 1 with the zones: left at 4 by a failed attempt, it would make the first
  // zone count as wrong.
  _expectedCheckpointNum = 1;
  std::optional<int> previous;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    z->Unmark();
    z->WhiteColors();
    if (i + 1 == checkpoints.size() || i >= defaultPositions.size()) continue;  // the finish keeps its place
    // The lane number runs between -2 and 2 and is scaled by 7.5 m: lane -2 shifts the zone by -15
    // m in z, lane 1 by 7.5 m. The lane just drawn is handed to the next draw, and the first draw
    // has none.
    const int c = CourseDraws::DrawLane(previous, LaneMin, LaneMax);
    pw::Vector3 pos = defaultPositions[i];
    pos.z += LaneStep * static_cast<float>(c);
    z->transform().SetPosition(pos);
    MiniGameTrace::Layout(Name, z->gameObject()->name(), pos);
    previous = c;
  }
}

void MovementPratcise::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint) return;
  checkpoint->Mark();
  const int tag = checkpoint->IntData();
  MiniGameTrace::Zone(Name, checkpoint, body, tag != _expectedCheckpointNum ? "wrong" : tag == 5 ? "finish" : "next");
  // Only the expected number moves the run on. With 1 expected, tag 1 sets it to 2; tag 3 now
  // fails, and so does tag 1 again. Tag 5 can therefore succeed only after 1 to 4 were met in
  // order.
  if (tag == _expectedCheckpointNum) {
    if (tag == 5) Success();
    else _expectedCheckpointNum = tag + 1;
    checkpoint->GreenColors(false);
  } else {
    Fail();
    checkpoint->RedColors();
  }
}

// Success and Fail differ only in the last argument. Both pass the guard that UpdateProgress tests
// and that Play hands on for the next attempt.
void MovementPratcise::Success() { Steps::Report(_pratcise.Get(), blockAll, DrillStop::S1, _player, true, true); }
void MovementPratcise::Fail() { Steps::Report(_pratcise.Get(), blockAll, DrillStop::S1, _player, true, false); }
