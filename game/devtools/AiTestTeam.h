#pragma once
// A side of the AI test harness: its footballers, formation, whether it holds the ball, and where
// along the pitch it stands (LerpPosition) as the ball moves between its carrier's two points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/devtools/AITeamFormation.h"
#include "game/match/MatchEnums.h"

class AiTest;
class AiTestPlayer;

class AiTestTeam : public pw::Component {
 public:
  int id = 0;
  FieldSide side = FieldSide::Right;
  AITeamFormation formation;
  std::vector<pw::Ref<AiTestPlayer>> players;
  bool hasBall = false;
  pw::Ref<AiTest> game;
  pw::Ref<AiTestTeam> otherTeam;

  const AITeamFormation& Formation() const { return formation; }
  pw::Vector2 Forward() const { return side == FieldSide::Right ? pw::Vector2(1.0f, 0.0f) : pw::Vector2(-1.0f, 0.0f); }
  // 0 at the carrier's defending x, 1 at its attacking x, for the team in possession; 1 minus that
  // for the other; 0 with no carrier.
  float LerpPosition() const;
  AiTestPlayer* GetPlayer(int index) const;
  // The filled slots in order.
  std::vector<AiTestPlayer*> Players() const;

  void Init();
  void Stop();
  void Setup(AiTest* g, int teamId);
  void Tick(float dt);
  void BallOwnerChanged(AiTestPlayer* p);

 private:
  pw::Subscription _ownerChanged;
};
