/*
 * Hosts a practice level in a headless engine so a test can drive it frame by frame. The
 * constructor prepares the engine and data folder, Start chooses the level and loads its scene,
 * and Frame feeds pending input, runs the engine and picks new results out of the trace. Axis,
 * button and tap input also goes, with its frame number, into a script that can be saved and
 * replayed. Enter, Exit, RollBallOff, BallFlags and GiveBall act on the game directly, so the
 * script holds nothing of them.
 */
#include "support/MiniGameRig.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/Ball.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/match/GameInfo.h"
#include "game/practice/PratciseGame.h"
#include "game/scenes/GameApp.h"
#include "support/SteeringController.h"
#include "support/TestEngine.h"

namespace pwtest {

RigLevel ChallengeLevel(std::string data, LevelChallengeType type, int objectives, std::vector<int> ranks, int attempts) {
  using LF = LevelChallengeTypeFlag;
  RigLevel l;
  l.data = std::move(data);
  l.challenge = type;
  // Types other than Time and Score fall back to the Attempts flag.
  l.flags = type == LevelChallengeType::Time ? LF::Time : type == LevelChallengeType::Score ? LF::Score : LF::Attempts;
  l.objectives = objectives;
  l.attempts = attempts;
  l.ranks = std::move(ranks);
  return l;
}

struct RigTemp {
  TempDir dir;
};

MiniGameRig::MiniGameRig() : MiniGameRig(Options{}) {}

MiniGameRig::MiniGameRig(Options o) : _o(std::move(o)) {
  _dataDir = _o.dataDir;
  if (_dataDir.empty()) {
    _temp = std::make_unique<RigTemp>();
    _dataDir = _temp->dir.path();
  }
  std::filesystem::create_directories(_dataDir);
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = _dataDir;
  cfg.seed = _o.seed;
  _engine = std::make_unique<pw::Engine>(cfg);
  _engine->trace().KeepInMemory(true);
  // Pinned before the profile is seeded, so its daily cycle starts on the pinned day.
  PinGameClock();
  if (_o.steeringDouble) SteeringController::Install();  // before the scenes install the real ones
  GameOptions opt;
  opt.headless = true;
  opt.dataDir = _dataDir.string();
  std::string error;
  PrepareEngine(*_engine, opt, error);
  if (!_o.profile.empty()) DevProfiles::Seed(_o.profile, _dataDir.string(), error);
}

MiniGameRig::~MiniGameRig() {
  // The engine goes first, while the level definitions and any temporary folder, destroyed after
  // this body, still exist.
  _engine.reset();
}

pw::Engine& MiniGameRig::engine() { return *_engine; }

void MiniGameRig::UseTemplate(MiniGameRegistry::Builder builder) {
  _template = std::move(builder);
  MiniGameRegistry::SetOverride(_template);
}

// True means the options were accepted; whether a game came up is seen from Game().
bool MiniGameRig::Start(const std::string& practiceArg) {
  GameOptions opt;
  opt.practice = practiceArg;
  std::string error;
  if (!ApplyPracticeOptions(opt, error)) return false;
  if (_template) MiniGameRegistry::SetOverride(_template);  // the options clear any override
  pw::SceneManager::LoadScene(Core::ScenePratcise);
  return true;
}

bool MiniGameRig::Start(const RigLevel& level) {
  // The rig owns the definition and the row because the start override carries only raw pointers,
  // which must stay valid while the level runs.
  _def = std::make_unique<PratciseDefinition>();
  _def->id = 999;
  _def->data = level.data;
  _def->name = level.data;
  _def->numObjectives = level.objectives;
  _def->numAttempts = level.attempts;
  PracticeStartOverride start{level.type, nullptr, _def.get()};
  if (level.type != ::GameType::Pratcise) {
    auto row = std::make_unique<DailyChallengeDefinition>();
    row->id = level.rowId;
    row->pratciseId = _def->id;
    row->type = level.challenge;
    row->typeFlag = level.flags;
    row->numObjectives = level.objectives;
    row->numAttempts = level.attempts;
    for (int t : level.ranks) {
      auto r = std::make_unique<LevelChallengeRank>();
      r->threshold = t;
      row->ranks.push_back(std::move(r));
    }
    start.row = row.get();
    _row = std::move(row);
  }
  GameInfo::Instance()->SetPracticeStart(start);
  pw::SceneManager::LoadScene(Core::ScenePratcise);
  return true;
}

PratciseGame* MiniGameRig::Game() const { return PratciseGame::Instance(); }
PratciseData* MiniGameRig::MiniGame() const { return Game() ? Game()->Data() : nullptr; }
SoccerPlayer* MiniGameRig::Player() const { return Game() ? Game()->ControlledPlayer() : nullptr; }

void MiniGameRig::Feed(const char* axis, float v) {
  _engine->input().FeedAxis(axis, v);
  // Input fed now belongs to the coming frame: fed while the count is 99, it is recorded for frame
  // 100.
  _script.push_back({{"frame", _engine->time().frameCount + 1}, {"axis", {{"name", axis}, {"value", v}}}});
}

pw::Vector2 MiniGameRig::StickFor(const pw::Vector3& d) {
  pw::Vector3 w(d.x, 0.0f, d.z);
  if (pw::Vec3::Magnitude(w) < 1e-4f) return {0.0f, 0.0f};
  pw::Camera* cam = pw::Camera::main();
  // The controls run along the camera's right (stick x) and up (stick y), laid flat.
  pw::Vector3 r = cam ? cam->transform().TransformDirection({1, 0, 0}) : pw::Vector3(1, 0, 0);
  pw::Vector3 u = cam ? cam->transform().TransformDirection({0, 1, 0}) : pw::Vector3(0, 0, 1);
  // Solves ax * r + ay * u = w on the ground plane by Cramer's rule. With no camera, a direction
  // of (3, 0, 4) gives ax 3 and ay 4, and dividing by the larger yields a stick of (0.75, 1).
  const float det = r.x * u.z - r.z * u.x;
  // Both camera axes fall on one ground line here, as when it looks level and its up has no ground
  // part, so no single answer exists.
  if (std::fabs(det) < 1e-5f) return {0.0f, 0.0f};
  float ax = (w.x * u.z - w.z * u.x) / det;
  float ay = (r.x * w.z - r.z * w.x) / det;
  const float m = std::max(std::fabs(ax), std::fabs(ay));
  return {ax / m, ay / m};
}

void MiniGameRig::Frame() {
  if (_tapNext) {
    _engine->input().FeedTouchDown(0, {640.0f, 360.0f});
    _script.push_back({{"frame", _engine->time().frameCount + 1}, {"tap", {640, 360}}});
  }
  if (_steer) {
    pw::Vector2 s{0.0f, 0.0f};
    if (std::optional<pw::Vector3> goal = _steer(*this); goal && Player()) {
      pw::Vector3 d = *goal - Player()->transform().position();
      // Within 0.2 of the goal on the ground the stick stays centred, so a player who has arrived
      // is not steered further.
      if (pw::Vec3::Magnitude(pw::Vector3(d.x, 0, d.z)) > 0.2f) s = StickFor(d);
    }
    // Two decimals: the file replays what was fed.
    s = {std::round(s.x * 100.0f) / 100.0f, std::round(s.y * 100.0f) / 100.0f};
    if (s.x != _axisX) Feed("Horizontal", _axisX = s.x);
    if (s.y != _axisY) Feed("Vertical", _axisY = s.y);
  }
  _engine->Frame();
  if (_tapNext) {
    // Released after the engine frame, so the press lasts through one whole frame.
    _engine->input().FeedTouchUp(0, {640.0f, 360.0f});
    _tapNext = false;
  }
  Collect();
}

void MiniGameRig::Special(bool down) { Button("Special", down); }

void MiniGameRig::Button(const char* name, bool down) {
  const char* kind = down ? "buttonDown" : "buttonUp";
  if (down) _engine->input().FeedButtonDown(name);
  else _engine->input().FeedButtonUp(name);
  _script.push_back({{"frame", _engine->time().frameCount + 1}, {kind, name}});
}

void MiniGameRig::Stick(float x, float y) {
  // Rounded before comparing, so 0.401 after 0.4 counts as no change and the script holds the
  // exact value fed.
  x = std::round(x * 100.0f) / 100.0f;
  y = std::round(y * 100.0f) / 100.0f;
  if (x != _axisX) Feed("Horizontal", _axisX = x);
  if (y != _axisY) Feed("Vertical", _axisY = y);
}

void MiniGameRig::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool MiniGameRig::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // The frame runs before the check, so a condition that is already true still costs one frame.
    Frame();
    if (pred()) return true;
  }
  return false;
}

// Only a request: the next Frame does the press, and calling twice before it still gives one tap.
void MiniGameRig::Tap() { _tapNext = true; }

void MiniGameRig::Collect() {
  const auto& lines = _engine->trace().lines();
  // _traceSeen remembers where the last call stopped, so each line is handled once; this relies on
  // lines only being added at the end.
  for (; _traceSeen < lines.size(); ++_traceSeen) {
    const nlohmann::json& j = lines[_traceSeen];
    const std::string e = j.value("event", "");
    if (e == "practice_report") {
      RigReport r;
      r.success = j.value("report", "") == "success";
      r.value = j.value("value", 0.0f);
      r.checkpoint = j.value("checkpoint", false);
      r.force = j.value("force", false);
      r.frame = j.value("frame", int64_t{0});
      // Read from the live game after the frame, not from the trace line, and 0 when there is no
      // game.
      r.attempt = Game() ? Game()->ActualAttempts() : 0;
      _reports.push_back(r);
    } else if (e == "practice_complete") {
      _end = RigEnd{j.value("win", false), j.value("rank", 0)};
    }
  }
}

namespace {
// Prefers the body's own collider over a child's; a null result makes Enter and Exit do nothing.
pw::Collider* BodyCollider(pw::GameObject* body) {
  if (!body) return nullptr;
  if (auto* c = body->GetComponent<pw::Collider>()) return c;
  return body->GetComponentInChildren<pw::Collider>(true);
}
}  // namespace

// Calls the zone's handler directly, so the body need not be anywhere near the zone.
void MiniGameRig::Enter(PratciseCheckpoint* zone, pw::GameObject* body) {
  if (pw::Collider* c = BodyCollider(body); zone && c) zone->OnChildTriggerEnter(*c);
}

void MiniGameRig::RollBallOff(const pw::Vector3& offset) {
  ::Ball* b = ::Ball::Instance();
  if (!b) return;
  // Owner and parent are cleared before the position is read and the pass made. The offset's
  // height is ignored: from (10, 0.2, 5) an offset of (2, 9, -1) aims at (12, 0, 4).
  b->GiveTo(nullptr);
  b->SetParent(nullptr);
  const pw::Vector3 at = b->transform().position();
  b->PassTo({at.x + offset.x, 0.0f, at.z + offset.z}, 1.0f);
}

void MiniGameRig::Exit(PratciseCheckpoint* zone, pw::GameObject* body) {
  if (pw::Collider* c = BodyCollider(body); zone && c) zone->OnChildTriggerExit(*c);
}

void MiniGameRig::BallFlags(bool goal, bool behindGoal, bool aut) {
  if (PratciseGame* g = Game()) g->UpdateBallFlags(goal, behindGoal, aut);
}

void MiniGameRig::GiveBall(BallOwner* owner) {
  if (::Ball* b = ::Ball::Instance()) b->GiveTo(owner);
}

bool MiniGameRig::SaveScript(const std::filesystem::path& file) const {
  std::ofstream out(file);
  if (!out) return false;
  out << "[\n";
  for (size_t i = 0; i < _script.size(); ++i) out << "  " << _script[i].dump() << (i + 1 < _script.size() ? ",\n" : "\n");
  out << "]\n";
  // Also false when a write has failed by this point.
  return static_cast<bool>(out);
}

int MiniGameRig::Successes() const {
  int n = 0;
  for (const auto& r : _reports) n += r.success;
  return n;
}

int MiniGameRig::Failures() const { return static_cast<int>(_reports.size()) - Successes(); }

const std::vector<nlohmann::json>& MiniGameRig::Trace() const { return _engine->trace().lines(); }

std::vector<nlohmann::json> MiniGameRig::TraceOf(const std::string& event) const {
  std::vector<nlohmann::json> out;
  // The matching lines are copied, so the result stays as it is while later frames add to the
  // trace.
  for (const auto& j : Trace())
    if (j.value("event", "") == event) out.push_back(j);
  return out;
}

}  // namespace pwtest
