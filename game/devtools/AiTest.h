#pragma once
// Driver of the AI test harness scene: sets the teams up, keeps every pair's distance, and runs the
// teams' steering each frame while playing (Space starts and stops). Draws the steering rays in
// the developer overlay when one is up.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/devtools/PlayerInfo.h"

class AiTestBall;
class AiTestPlayer;
class AiTestTeam;

class AiTest : public pw::Component {
 public:
  pw::Ref<AiTestBall> ball;
  std::vector<pw::Ref<AiTestTeam>> teams;
  std::unordered_map<int, PlayerInfo> playerInfo;
  int numTotalPlayers = 0;

  std::vector<AiTestTeam*> Teams() const;
  // Every footballer, team by team in order.
  std::vector<AiTestPlayer*> AllPlayers() const;
  int PlayerInfoKey(int myId, int hisId) const { return myId + hisId * numTotalPlayers; }
  bool GetPlayerInfo(int myId, int hisId, PlayerInfo*& info);
  bool IsPlaying() const { return _isPlaying; }

  // The set-up of the first activation (public so tests can run it on a fixture).
  void SetupHarness();
  // One simulated frame: distances, then each team's steering and movement.
  void Simulate(float dt);
  // Every ordered pair's distance (the first half of a simulated frame).
  void UpdateDistances();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void DrawOverlay() const;
  bool _isPlaying = false;
  bool _setUp = false;
};
