#pragma once
// Where a computer footballer goes to take a pass meant for him: the first point of the ball's
// roll he can reach no later than the ball, so he meets it instead of trailing it.
#include <vector>

#include "engine/core/Math.h"

namespace PassMeeting {

// A pass flies to its landing point at about its launch speed (a 10 m pass leaves at about 18 m/s
// and comes down at about 16), then slows on the grass by about this much a second (and rests some
// 14 m further on).
constexpr float PassSpeed = 17.0f;
constexpr float RollDeceleration = 8.5f;
// What a footballer covers running to a loose ball, m/s, unless his own pace is given, and the
// moment he takes to set off.
constexpr float RunSpeed = 6.0f;
constexpr float ReactionTime = 0.2f;

// `airborne`: the ball has not come down since the kick, and comes down at `landing`.
// Heights are ignored; the point returned lies on the ground at y 0.
pw::Vector3 MeetPoint(const pw::Vector3& receiver, const pw::Vector3& ball, const pw::Vector3& ballVelocity,
                      bool airborne, const pw::Vector3& landing, float runSpeed = RunSpeed);

// Where a pass for a team-mate at `mate` is best aimed when the passer chose the point `spot`
// (a cell ahead of him): the spot when he can reach it by the time the ball comes down there,
// else the point on his way to it that he can reach by then.
pw::Vector3 LeadPoint(const pw::Vector3& passer, const pw::Vector3& mate, const pw::Vector3& spot,
                      float runSpeed = RunSpeed);

// Whether a pass from `passer` to `target` for the team-mate at `mate` gets there: no opponent,
// running at his pace in `paces` (RunSpeed where it gives none), can step into its line before it
// passes him, and none is nearer the target than the team-mate.
bool PassIsOn(const pw::Vector3& passer, const pw::Vector3& mate, const pw::Vector3& target,
              const std::vector<pw::Vector3>& opponents, const std::vector<float>& paces = {});

}  // namespace PassMeeting
