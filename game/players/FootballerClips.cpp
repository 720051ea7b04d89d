/*
 * Puts together the footballer's full list of animation clips from the generic generators in
 * ClipGen. Each group function appends its clips to one shared vector, and StandardSet runs the
 * groups in table order. Shot and Pass turn general strike parameters into the two kinds of kick
 * and tie them to the events the controllers listen for.
 */
#include "game/players/FootballerClips.h"

#include <string>

#include "game/players/Footballer2Clips.h"

namespace FootballerClips {

namespace ClipGen = pw::ClipGen;
using Clips = std::vector<pw::AnimationClip>;

// The name "strike" counts as not chosen and becomes "kick"; another name, such as "kick_left", is
// kept. Both events are overwritten, whatever the caller put in them.
pw::AnimationClip Shot(ClipGen::StrikeParams p) {
  if (p.name == "strike") p.name = "kick";
  p.contactEvent = Events::Shoot;
  p.doneEvent = Events::ShootingDone;
  return ClipGen::Kick(p);
}

pw::AnimationClip Pass(ClipGen::StrikeParams p) {
  if (p.name == "strike") p.name = "pass";
  p.contactEvent = Events::Pass;
  p.doneEvent = Events::PassingDone;
  p.backSwing *= 0.6f;
  p.followThrough *= 0.5f;
  p.step *= 0.5f;
  return ClipGen::Kick(p);
}

namespace {

void Locomotion(Clips& out) {
  out.push_back(ClipGen::Idle());
  out.push_back(ClipGen::Walk());
  out.push_back(ClipGen::Run());
  out.push_back(ClipGen::Sprint());
  out.push_back(ClipGen::Turn("turn_left_90", -90, 0.6f, 2.0f));
  out.push_back(ClipGen::Turn("turn_right_90", 90, 0.6f, 2.0f));
  out.push_back(ClipGen::Turn("turn_left_180", -180, 0.8f, 0.0f));
  out.push_back(ClipGen::Turn("turn_right_180", 180, 0.8f, 0.0f));
  out.push_back(ClipGen::Stop("stop", 4.5f, 0.6f, std::string(Events::StoppingDone)));
}

void Strikes(Clips& out) {
  out.push_back(Shot({}));
  ClipGen::StrikeParams left;
  // Needs its own name, or Shot would call it "kick" like the right-footed one.
  left.name = "kick_left";
  left.rightFoot = false;
  out.push_back(Shot(left));
  out.push_back(Pass({}));
}

void ThrowIns(Clips& out) {
  out.push_back(ClipGen::Throw("throwin", 1.4f, 0.55f, std::string(Events::Throw), std::string(Events::ThrowinDone)));
}

void Goalkeeping(Clips& out) {
  ClipGen::DiveParams high;
  high.catchEvent = Events::Catch;
  out.push_back(ClipGen::Dive(high));
  // Copied after catchEvent is set, so the low dive fires the same catch event; the fields not
  // changed below stay as in the high dive.
  ClipGen::DiveParams low = high;
  low.name = "dive_low";
  low.lateral = 1.5f;
  low.height = 0.2f;
  low.duration = 1.1f;
  out.push_back(ClipGen::Dive(low));
}

void Tackles(Clips& out) {
  out.push_back(ClipGen::Tackle("tackle", false, 1.0f, 0.8f, std::string(Events::Tackle), std::string(Events::TackleDone)));
  out.push_back(ClipGen::Tackle("slide", true, 3.5f, 1.2f, std::string(Events::SlideTackle), std::string(Events::SlideDone)));
}

void Celebrations(Clips& out) {
  out.push_back(ClipGen::Celebration("celebrate_jump", 0, 1.2f));
  out.push_back(ClipGen::Celebration("celebrate_kneeslide", 1, 2.0f));
  out.push_back(ClipGen::Celebration("celebrate_fist", 2, 1.0f));
}

// The second-generation footballer's and keeper's clips (Animations/Footballer2).
void SecondGeneration(Clips& out) {
  for (pw::AnimationClip& c : Footballer2Clips::Set()) out.push_back(std::move(c));
}

// The groups of the set; a new group goes here.
constexpr void (*kGroups[])(Clips&) = {Locomotion, Strikes, ThrowIns, Goalkeeping, Tackles, Celebrations,
                                       SecondGeneration};

}  // namespace

// The order of kGroups is the order of the result. Names are not compared, so a new clip needs one
// that no other group uses.
Clips StandardSet() {
  Clips out;
  for (auto group : kGroups) group(out);
  return out;
}

}  // namespace FootballerClips
