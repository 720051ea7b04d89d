/*
 * Runs a path of numbered tiles that turn to lava one after another behind the footballer, who
 * must step on them in order. Init draws the path, and Restart tags and colours the tiles and
 * starts the countdown. UpdateProgress follows his steps through _expectedCheckpointNum, while
 * CheckpointsEnd burns tiles on its own count, checkpointPosition. The two meet in
 * actualCheckpoint, the tile he stands on: once its tag is Lava, Update fails the run.
 */
#include "game/minigames/challenge/FloorIsLava.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Core.h"
#include "game/match/Effects.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
const pw::Color Blush{1.0f, 0.75f, 0.75f, 1.0f};  // red and white mixed at 0.75
const pw::Color LavaRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void FloorIsLava::Init(const PratciseDefinition* def) {
  // Set-up 1-2, the path once per level, then the footballer on the stick alone.
  pattern = pw::Random::IntInclusive(1, 3);
  checkpoints = pattern == 1 ? pattern1 : pattern == 2 ? pattern2 : pattern3;
  if (Effects* a = arrow.Get()) {
    // pattern is 1 to 3, so the index is 0 to 2. The arrow's parent takes the pose, which leaves
    // the arrow's own local placement alone.
    const Pose& pose = ArrowPoses[pattern - 1];
    a->transform().parent()->SetLocalPosition(pose.at);
    a->transform().parent()->SetLocalEulerAngles({0.0f, pose.yaw, 0.0f});
  }
  MiniGameTrace::Event(Name, "path", {{"pattern", pattern}, {"tiles", checkpoints.size()}});
  SetUp(def, Core::CameraModeDefaultNoTilt, false, true, false);
  if (Effects* a = arrow.Get()) a->SetAlphaLerp(1.0f, true);
}

bool FloorIsLava::MarkerShown() const { return timerTr && timerTr->activeSelf(); }

void FloorIsLava::ShowMarker(bool on) {
  if (pw::GameObject* m = timerTr.Get()) m->SetActive(on);
  if (pw::ui::Image* i = timerImg.Get()) i->gameObject()->SetActive(on);
}

// Shows the share of time left as fill and colour: 1 s left of 4 gives a quarter fill and the
// colour (1, 0.25, 0.25). The clamp matters because the timer can end a frame slightly below 0.
void FloorIsLava::FillMarker() {
  pw::ui::Image* img = timerImg.Get();
  if (!img) return;
  const float f = timerMax > 0.0f ? pw::Mathf::Clamp01(timer / timerMax) : 0.0f;
  img->SetFillAmount(f);
  img->SetColor({1.0f, f, f, 1.0f});  // red at 0, white at 1
}

void FloorIsLava::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  if (!p) return;
  p->StopAll(true);
  if (!checkpoints.empty() && checkpoints[0]) p->SetPosition(checkpoints[0]->transform().position(), true);
  if (checkpoints.size() > 1 && checkpoints[1] && p->Controller())
    p->Controller()->LookAt(checkpoints[1]->transform().position());
  Steps::GiveBallBack(_pratcise.Get(), p);
}

void FloorIsLava::Restart(bool first) {
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, true, true);
    if (Effects* a = arrow.Get()) a->SetAlphaLerp(1.0f, true);
  } else {
    Play();
  }
  RestartPlayerPosition();
  checkpointPosition = 0;
  _expectedCheckpointNum = 1;
  if (pw::GameObject* m = timerTr.Get(); m && !checkpoints.empty() && checkpoints[0])
    m->transform().SetPosition(checkpoints[0]->transform().position());
  timer = timerMax = FirstCountdown;
  ShowMarker(true);
  FillMarker();
  // The order of these loops matters: all tiles become lava first, then the path tiles get their
  // index as tag. The other way round, path tiles that are also in allCheckpoints would end up as
  // lava.
  for (auto& t : allCheckpoints)
    if (t) {
      t->RedColors();
      t->SetIntData(Lava);
    }
  for (size_t i = 0; i < checkpoints.size(); ++i)
    if (checkpoints[i]) checkpoints[i]->SetIntData(static_cast<int>(i));
  // The start tile counts as already stepped on, so contact with it reports nothing and tile 1 is
  // the first one expected. Only the next two tiles are shown, white and pale red; the rest of the
  // path looks like lava.
  actualCheckpoint = checkpoints.empty() ? nullptr : checkpoints[0].Get();
  if (PratciseCheckpoint* t = actualCheckpoint.Get()) t->GreenColors(false);
  if (checkpoints.size() > 1 && checkpoints[1]) checkpoints[1]->WhiteColors();
  if (checkpoints.size() > 2 && checkpoints[2]) checkpoints[2]->SetColors(Blush);
}

void FloorIsLava::Play() {
  PratciseGame* game = _pratcise.Get();
  PratciseBubble* b = game ? game->bubble.Get() : nullptr;
  if (b && !b->IsHidden())
    if (Effects* a = arrow.Get()) a->AlphaLerp(1.0f, 0.0f);
  Steps::Play(game, blockAll, false);
}

void FloorIsLava::Update() {
  if (blockAll.IsSet()) return;
  // Looks at the tags before CheckpointsEnd changes them, so a tile that burns now is noticed in
  // the next Update, and a step onto another tile in between still saves him. checkpointPosition
  // has already moved on by then, hence the -1 in the trace.
  if (PratciseCheckpoint* t = actualCheckpoint.Get(); t && t->IntData() == Lava) {
    MiniGameTrace::Event(Name, "burnt", {{"tile", checkpointPosition - 1}});
    Fail();
    return;  // the countdown freezes with the report
  }
  CheckpointsEnd(pw::Time::deltaTime());
}

// Burning waits for the frame after the timer runs out: 0.01 s left with a dt of 0.016 becomes
// -0.006 and shows an empty marker, and the next call burns the tile. The new countdown starts in
// full, without the overshoot. After the last tile neither branch applies and nothing more burns.
void FloorIsLava::CheckpointsEnd(float dt) {
  if (timer > 0.0f) {
    timer -= dt;
  } else if (checkpointPosition < static_cast<int>(checkpoints.size())) {
    if (PratciseCheckpoint* t = checkpoints[static_cast<size_t>(checkpointPosition)].Get()) {
      t->ColorLerp(LavaRed);
      t->SetIntData(Lava);
    }
    timer = timerMax = Countdown;
    ++checkpointPosition;
    if (checkpointPosition < static_cast<int>(checkpoints.size()) && checkpoints[static_cast<size_t>(checkpointPosition)]) {
      if (pw::GameObject* m = timerTr.Get())
        m->transform().SetPosition(checkpoints[static_cast<size_t>(checkpointPosition)]->transform().position());
    } else {
      ShowMarker(false);
    }
  }
  FillMarker();
}

void FloorIsLava::LateUpdate() {
  // The screen image stands over the marker on the pitch.
  pw::GameObject* m = timerTr.Get();
  pw::ui::Image* img = timerImg.Get();
  pw::Camera* cam = pw::Camera::main();
  if (!m || !img || !cam || !m->activeInHierarchy()) return;
  auto* canvas = img->GetComponentInParent<pw::ui::Canvas>();
  auto* rt = img->GetComponent<pw::ui::RectTransform>();
  if (!canvas || !canvas->rectTransform() || !rt) return;
  const pw::Vector2 size = canvas->rectTransform()->size();
  const pw::Vector3 v = cam->WorldToViewportPoint(m->transform().position() + pw::Vector3(0.0f, 3.5f, 0.0f));
  // Viewport coordinates run from 0 to 1 from a corner, the anchored position from the canvas
  // centre. On a canvas 1920 wide, v.x 0.75 gives 1440 - 960 = 480.
  rt->SetAnchoredPosition(pw::Vector2(v.x * size.x, v.y * size.y) - size * 0.5f);
}

void FloorIsLava::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint || checkpoint == actualCheckpoint.Get()) return;
  const int tag = checkpoint->IntData();
  // A numbered tile out of turn does not fail the run, but he now stands on it and can burn with
  // it. With 3 expected, a step on 5 leaves 3 expected.
  if (tag != _expectedCheckpointNum) {
    MiniGameTrace::Zone(Name, checkpoint, body, tag < 0 ? "lava" : "out_of_order");
    if (tag < 0) Fail();
    else actualCheckpoint = checkpoint;
    return;
  }
  actualCheckpoint = checkpoint;
  // Tags start at 0, so on a path of 8 tiles the one tagged 7 is the finish.
  if (_expectedCheckpointNum + 1 == static_cast<int>(checkpoints.size())) {
    MiniGameTrace::Zone(Name, checkpoint, body, "finish");
    Success();
    checkpoint->GreenColors(false);
    return;
  }
  MiniGameTrace::Zone(Name, checkpoint, body, "step");
  ++_expectedCheckpointNum;
  checkpoint->GreenColors(false);
  // After a step on tile 3 the expected number is 4: tile 3 is green, 4 turns from pale red to
  // white and 5 becomes pale red. The bounds tests cover the end of the path, where no further
  // tile is left to reveal.
  const size_t next = static_cast<size_t>(_expectedCheckpointNum);
  if (next + 1 < checkpoints.size() && checkpoints[next + 1]) checkpoints[next + 1]->ColorLerp(Blush);
  if (next < checkpoints.size() && checkpoints[next]) checkpoints[next]->ColorLerp(pw::Color::White());
}

void FloorIsLava::Success() {
  if (blockAll.IsSet()) return;
  if (SoccerPlayer* p = Player()) p->StopAll(true);
  Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, true);
}

// Reached by touching lava or by standing on a tile as it burns. The whole path turns red, the
// tiles already walked included, until Restart colours it again.
void FloorIsLava::Fail() {
  if (blockAll.IsSet()) return;
  if (SoccerPlayer* p = Player()) p->StopAll(true);
  Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, false);
  for (auto& t : checkpoints)
    if (t) t->RedColors();
  ShowMarker(false);
}
