/*
 * Sets up a stadium and a match ball on its penalty point, then lets RecordPenaltySamples do the
 * kicking and returns what it recorded.
 */
#include "game/scenes/PenaltySampling.h"

#include "engine/core/GameObject.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BallSampling.h"
#include "game/match/BallTemplate.h"
#include "game/match/Stadium.h"
#include "game/match/TrajectorySample.h"
#include "game/scenes/StadiumBuilder.h"

std::shared_ptr<TrajectorySampleData> RecordStadiumPenaltySamples(int onlyFirst) {
  Stadium* stadium = BuildStadium({"SamplingStadium", 0, {0.2f, 0.55f, 0.22f}});
  pw::Vector3 spot = stadium->BallPenaltyPoint(FieldSide::Right)->transform().position();
  // The point supplies x and z; the height is overwritten with the ball's own ground level.
  spot.y = Core::BallZeroY;
  // The samples the match keepers read: the match ball's penalties.
  return RecordPenaltySamples(CreateBall(spot, MatchBallTemplate()), onlyFirst);
}
