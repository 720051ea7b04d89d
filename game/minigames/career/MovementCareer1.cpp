/*
 * Leads the user through a row of zones by keeping one expected index, _expectedCheckpointNum, and
 * comparing it with the tag of each zone entered. Restart lays the zones out in fresh lanes and
 * sets the index to 0; UpdateProgress moves it on and fades in the next zone, until the last one
 * wins or a wrong tag fails.
 */
#include "game/minigames/career/MovementCareer1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Core.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
// Used both for zone 0 in Restart and for later fade-ins, so every zone to be reached looks the
// same.
constexpr float ShownOutline = 0.5f, ShownFill = 0.27f, ShownText = 1.0f;
}

void MovementCareer1::Init(const PratciseDefinition* def) {
  defaultPositions = Steps::DefaultPositions(checkpoints);
  SetUp(def, Core::CameraModeDefaultNoTilt, true);
}

// Two neighbouring zones never share a lane. The loop can end because at most one of the three
// values -1, 0 and 1 equals previous.
int MovementCareer1::DrawLane(int previous) {
  int c = pw::Random::IntInclusive(-2, 2);
  while (c == previous) c = pw::Random::IntInclusive(-1, 1);
  return c;
}

void MovementCareer1::Restart(bool first) {
  if (first) WaitForFirstTap();
  else Play();
  PutUserBack();
  _expectedCheckpointNum = 0;
  // Outside -2..2, so it matches no lane and the first draw stands.
  int previous = -5;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    z->Unmark();
    z->WhiteColors();
    if (i + 1 < checkpoints.size()) {
      z->StopParticles();
      const int c = DrawLane(previous);
      if (i < defaultPositions.size()) {
        // Starts from the position saved in Init, not the current one, so shifts don't add up over
        // attempts. Lane 2 puts the zone 2 * 7.5 = 15 from its default z.
        pw::Vector3 pos = defaultPositions[i];
        pos.z += LaneStep * static_cast<float>(c);
        z->transform().SetPosition(pos);
        MiniGameTrace::Layout(Name, z->gameObject()->name(), pos);
      }
      previous = c;
    }
    // Only zone 0 shows and takes the footballer; a transparent zone's trigger is off.
    if (i == 0) z->SetAlpha(ShownOutline, ShownFill, ShownText, true);
    else z->SetAlpha(0.0f, 0.0f, 0.0f, true);
  }
}

void MovementCareer1::Play() { PlayDrill(); }

void MovementCareer1::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // Any body counts: the ball rolling in ahead of the footballer takes the zone too.
  if (blockAll.IsSet() || !checkpoint) return;
  const int k = _expectedCheckpointNum;
  const bool last = k + 1 == static_cast<int>(checkpoints.size());
  MiniGameTrace::Zone(Name, checkpoint, body, checkpoint->IntData() != k ? "wrong" : last ? "finish" : "next");
  if (checkpoint->IntData() != k) {
    Fail();
    checkpoint->RedColors();
    return;
  }
  checkpoint->Mark();
  if (k >= 1 && k - 1 < static_cast<int>(checkpoints.size()))
    if (PratciseCheckpoint* before = checkpoints[k - 1].Get()) before->PlayParticles();
  if (last) {
    Success();
  } else {
    // The index moves on just when this was not the last zone, so k + 1 is still a valid index
    // below.
    _expectedCheckpointNum = k + 1;
    if (PratciseCheckpoint* next = checkpoints[k + 1].Get()) next->FadeIn(ShownOutline, ShownFill, ShownText);
  }
  checkpoint->GreenColors(false);
}

void MovementCareer1::Success() { Report(true); }
void MovementCareer1::Fail() { Report(false); }
