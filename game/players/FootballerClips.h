#pragma once
// The footballer's clip set: the generic clip shapes with the footballer's names, timings and
// the animation events its controllers answer. `clipgen` writes this set under
// assets/Animations/Clips; a test checks the committed files still match it.
//
// To add clips, add them to the group they belong to in FootballerClips.cpp (or add a group to
// the table there), run `clipgen`, and commit the new files.
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipGenerator.h"

namespace FootballerClips {

// Animation events of the footballer's clips.
namespace Events {
inline constexpr std::string_view Shoot = "Shoot";  // the foot meets the ball of a shot
inline constexpr std::string_view ShootingDone = "ShootingDoneEvent";
inline constexpr std::string_view Pass = "Pass";  // the foot meets the ball of a pass
inline constexpr std::string_view PassingDone = "PassingBall";
inline constexpr std::string_view Throw = "Throw";  // the ball leaves the hands of a throw-in
inline constexpr std::string_view ThrowinDone = "ThrowinDoneEvent";
inline constexpr std::string_view Catch = "Dummy";  // the keeper's hands reach the ball in a dive
inline constexpr std::string_view Tackle = "Tackle";
inline constexpr std::string_view TackleDone = "TackleDoneEvent";
inline constexpr std::string_view SlideTackle = "SlideTackle";
inline constexpr std::string_view SlideDone = "SlideDoneEvent";
inline constexpr std::string_view StoppingDone = "StoppingDone";
}  // namespace Events

// A shot with "Shoot" at contact and "ShootingDoneEvent" at the end.
pw::AnimationClip Shot(pw::ClipGen::StrikeParams p);
// A softer strike with "Pass" at contact and "PassingBall" at the end.
pw::AnimationClip Pass(pw::ClipGen::StrikeParams p);

// Every clip of the footballer, by name, in the order of the groups.
std::vector<pw::AnimationClip> StandardSet();

}  // namespace FootballerClips
