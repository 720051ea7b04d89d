#pragma once
// The sampling scene of the penalty trajectories: a stadium with the ball on the Right half's
// penalty spot, kicked straight at the goal for every grid point.
#include <memory>

class TrajectorySampleData;

std::shared_ptr<TrajectorySampleData> RecordStadiumPenaltySamples(int onlyFirst = 0);
