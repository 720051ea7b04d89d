#include "game/scenes/TeamSandboxHost.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/core/Trace.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"  // before Team.h, which holds a Ref to it
#include "game/match/GameStats.h"
#include "game/match/GameTeamStats.h"
#include "game/match/MatchContracts.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AI.h"
#include "game/players/ai/RegionsUI.h"
#include "game/players/ai/TeamAI.h"

namespace {
size_t Slot(TeamSide s) { return s == TeamSide::Home ? 0 : 1; }
TeamAI* AIOf(Team* t) { return t ? dynamic_cast<TeamAI*>(t->TeamAI()) : nullptr; }
bool Ready(Team* t) { return t && t->PlayerCount() > 0 && !t->IsCreatingPlayers() && !t->IsVybeh(); }
}  // namespace

namespace {
struct OverlayRequest {
  TeamSide side = TeamSide::Home;
  int slot = -1;
};
}  // namespace

void TeamSandboxHost::RequestOverlay(TeamSide side, int slot) {
  pw::Engine::Current().State<OverlayRequest>() = OverlayRequest{side, slot};
}

bool TeamSandboxHost::ParseOverlayRequest(const std::string& text, TeamSide& sideOut, int& slotOut) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  const std::string side = text.substr(0, colon), slot = text.substr(colon + 1);
  if (side != "home" && side != "away") return false;
  int n = -1;
  auto [end, ec] = std::from_chars(slot.data(), slot.data() + slot.size(), n);
  if (slot.empty() || ec != std::errc() || end != slot.data() + slot.size() || n < 0 || n > 10) return false;
  sideOut = side == "home" ? TeamSide::Home : TeamSide::Away;
  slotOut = n;
  return true;
}

void TeamSandboxHost::Setup(Team* home, Team* away, ::AI* ai) {
  _home = home;
  _away = away;
  _ai = ai;
}

void TeamSandboxHost::Goal(TeamBase* scoring) {
  if (scoring) ++_goals[Slot(scoring->Side())];
  _restartPending = true;
}

void TeamSandboxHost::BallLeft() { _restartPending = true; }

// Footballers report a tackle to the match only when the user's footballer makes it, so the
// computer's tackles are counted here, as each footballer starts one.
void TeamSandboxHost::CountTackles() {
  for (int i = 0; i < 22; ++i) {
    SoccerPlayer* p = Footballer(i);
    const bool tackling = p && p->State() == PlayerState::Tackling;
    if (tackling && !_wasTackling[static_cast<size_t>(i)]) ++_tackles[i < 11 ? 0 : 1];
    _wasTackling[static_cast<size_t>(i)] = tackling;
  }
}

void TeamSandboxHost::StartPlay() {
  _playing = true;
  if (GameStats* s = GameStats::Instance()) s->StartLogging();
  for (Team* t : {_home.Get(), _away.Get()}) {
    t->StopVybeh();  // ends the stretches of the run-out, which hold a footballer on the spot
    t->StartPlaying();  // starts its team AI
    if (TeamAI* ai = AIOf(t)) ai->StartPlaying();
  }
  if (const OverlayRequest& r = pw::Engine::Current().State<OverlayRequest>(); r.slot >= 0) {
    _overlayIndex = r.slot + (r.side == TeamSide::Away ? 11 : 0);
    ShowOverlay(true);
  }
}

SoccerPlayer* TeamSandboxHost::Footballer(int index) const {
  Team* t = index < 11 ? _home.Get() : _away.Get();
  return t ? t->GetPlayerAt(index % 11) : nullptr;
}

void TeamSandboxHost::ShowOverlay(bool on) {
  if (on && !_overlay) {
    IMatchController* g = IMatchController::Current();
    _overlay = CreateRegionsOverlay(g ? g->RegionFactory() : nullptr);
  }
  RegionsUI* o = _overlay.Get();
  if (!o) return;
  // The canvas carries the panel; hiding it hides tiles and outlines alike.
  pw::Transform* canvas = o->transform().parent();
  if (canvas) canvas->gameObject()->SetActive(on);
  o->SelectPlayer(on ? Footballer(_overlayIndex) : nullptr);
}

void TeamSandboxHost::ShowFootballer(int step) {
  _overlayIndex = (_overlayIndex + step + 22) % 22;
  if (RegionsUI* o = _overlay.Get()) o->SelectPlayer(Footballer(_overlayIndex));
}

void TeamSandboxHost::Restart() {
  _restartPending = false;
  _keeperHold = 0.0f;
  if (Ball* b = Ball::Instance()) {
    if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
    b->Stop();
    b->ResetFlags();
    // A dead ball at the centre is no pass under way: a stale pass flag would weigh it as one.
    b->SetIsPassed(false);
    // The ball disarms the touch line once it reports the ball out; a throw-in re-arms it, and
    // this restart stands in for the throw-in.
    b->BlockAut(false);
    b->SetPosition(pw::Vector3(0.0f), true);
  }
  // As at a throw-in or goal kick, a pass that ended out of play counts neither way.
  if (GameStats* s = GameStats::Instance()) s->ResetPassFlag();
  for (Team* t : {_home.Get(), _away.Get()}) {
    if (!t) continue;
    t->ResetAllPlayers();
    for (const auto& ref : t->Players())
      if (SoccerPlayer* p = ref.Get()) p->StartPlaying();
    if (TeamAI* ai = AIOf(t)) ai->StartPlaying();
  }
}

void TeamSandboxHost::UpdateKeeperRelease() {
  Ball* b = Ball::Instance();
  auto* keeper = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr;
  // A keeper's turn of the brain does nothing, so whether he caught the ball in his hands or
  // took it at his feet, this release is the only way it comes back into play.
  if (!keeper || keeper->Type() != FieldObjectType::Goalkeeper) {
    _keeperHold = 0.0f;
    return;
  }
  // The hold counts only while he stands ready, not while a dive or a catch still plays out.
  AbstractController* c = keeper->Controller();
  if (c && !c->IsReady()) return;
  _keeperHold += pw::Time::deltaTime();
  if (_keeperHold < KeeperHoldTime) return;
  _keeperHold = 0.0f;
  TeamBase* t = keeper->ParentTeam();
  const float x = t && t->FieldSide() == FieldSide::Right ? -KeeperReleaseX : KeeperReleaseX;
  ++_keeperReleases;
  pw::Trace::Write("sandbox_keeper_release", {{"side", t && t->Side() == TeamSide::Away ? "away" : "home"},
                                              {"hands", keeper->BallInHands()}});
  keeper->ShootBall(pw::Vector3(x, 0.0f, 0.0f), false);
}

void TeamSandboxHost::Update() {
  if (!_playing) {
    if (Ready(_home.Get()) && Ready(_away.Get())) StartPlay();
    return;
  }
  if (_restartPending) Restart();
  if (pw::Input::GetKeyDown("O")) ShowOverlay(!_overlay || !_overlay->gameObject()->activeInHierarchy());
  if (pw::Input::GetKeyDown("[")) ShowFootballer(-1);
  if (pw::Input::GetKeyDown("]")) ShowFootballer(1);
  UpdateKeeperRelease();
  CountTackles();
  _statsTimer += pw::Time::deltaTime();
  if (_statsTimer >= StatsInterval) {
    _statsTimer -= StatsInterval;
    TraceStats("interval");
  }
}

void TeamSandboxHost::TraceStats(const char* when) {
  GameStats* stats = GameStats::Instance();
  nlohmann::json fields = {{"when", when}, {"keeper_releases", _keeperReleases}};
  const float hp = stats && stats->Stats(TeamSide::Home) ? stats->Stats(TeamSide::Home)->GetPossessionTotal() : 0.0f;
  const float ap = stats && stats->Stats(TeamSide::Away) ? stats->Stats(TeamSide::Away)->GetPossessionTotal() : 0.0f;
  for (TeamSide side : {TeamSide::Home, TeamSide::Away}) {
    const std::string p = side == TeamSide::Home ? "home_" : "away_";
    const float mine = side == TeamSide::Home ? hp : ap;
    const GameTeamStats* s = stats ? stats->Stats(side) : nullptr;
    fields[p + "passes"] = s ? s->GetPassesTotal() : 0;
    fields[p + "passes_completed"] = s ? s->GetPassesCompleted() : 0;
    fields[p + "shots"] = s ? s->GetShotsTotal() : 0;
    fields[p + "on_target"] = s ? s->GetShotsOnTargetTotal() : 0;
    fields[p + "tackles"] = _tackles[Slot(side)];
    fields[p + "goals"] = _goals[Slot(side)];
    // Per cent of the time either side held the ball.
    fields[p + "possession"] = hp + ap > 0.0f ? static_cast<int>(100.0f * mine / (hp + ap) + 0.5f) : 0;
  }
  pw::Trace::Write("sandbox_stats", fields);
}

void TeamSandboxHost::OnDestroy() {
  if (_playing) TraceStats("exit");
}
