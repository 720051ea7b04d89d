#pragma once
// The team sandbox's host for computer-against-computer play: play goes live once both teams
// have run out; after a goal or when the ball leaves the pitch the ball goes back to the centre
// spot and both teams reset; a keeper with the ball (in his hands or at his feet) releases it
// after a second of standing ready; and a "sandbox_stats" trace line every 60 s and at the end
// gives both sides' figures.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"

class AI;
class RegionsUI;
class SoccerPlayer;
class Team;
class TeamBase;

class TeamSandboxHost : public pw::Component {
 public:
  static constexpr float StatsInterval = 60.0f;
  static constexpr float KeeperHoldTime = 1.0f;
  // Where a keeper of the Left half releases the ball (the Right half's keeper mirrors it).
  static constexpr float KeeperReleaseX = -25.0f;

  // --ai-overlay: open the region overlay on this footballer once play starts.
  // Kept by the running Engine: the next run opens none unless asked again.
  static void RequestOverlay(TeamSide side, int slot);
  // "home:N" or "away:N" with N from 0 to 10 into side and slot; false when it is neither.
  static bool ParseOverlayRequest(const std::string& text, TeamSide& side, int& slot);

  void Setup(Team* home, Team* away, AI* ai);
  RegionsUI* Overlay() const { return _overlay.Get(); }
  bool IsPlaying() const { return _playing; }
  // Tackles started by the side's footballers since play went live.
  int Tackles(TeamSide side) const { return _tackles[side == TeamSide::Home ? 0 : 1]; }
  ::AI* AI() const { return _ai.Get(); }

  // What the match contract reports to the host.
  void Goal(TeamBase* scoring);
  void BallLeft();

  void Update() override;
  void OnDestroy() override;

 private:
  void StartPlay();
  void Restart();
  void UpdateKeeperRelease();
  void CountTackles();
  void TraceStats(const char* when);
  void ShowOverlay(bool on);
  void ShowFootballer(int step);
  SoccerPlayer* Footballer(int index) const;  // home slots 0-10, then away

  pw::Ref<RegionsUI> _overlay;
  int _overlayIndex = 0;

  pw::Ref<Team> _home;
  pw::Ref<Team> _away;
  pw::Ref<::AI> _ai;
  bool _playing = false;
  bool _restartPending = false;
  float _statsTimer = 0.0f;
  float _keeperHold = 0.0f;
  int _keeperReleases = 0;
  std::array<int, 2> _goals{};
  std::array<int, 2> _tackles{};
  std::array<bool, 22> _wasTackling{};
  bool _traced = false;
};
