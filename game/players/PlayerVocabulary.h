#pragma once
// Animator names of the first-generation footballer and keeper (Animations/Footballer1).
#include <cstdint>

#include "engine/anim/AnimHash.h"

namespace PlayerVocabulary {
using pw::AnimHash;
// Triggers.
inline constexpr int32_t kPassIn = AnimHash("pass_in"), kPassOut = AnimHash("pass_out"), kShoot = AnimHash("shoot"),
                         kTackle = AnimHash("tackle"), kSlideTackle = AnimHash("slide_tackle"),
                         kThrowin = AnimHash("throwin"), kOtocka90 = AnimHash("otocka 90"),
                         kOtocka135 = AnimHash("otocka 135"), kOtocka180 = AnimHash("otocka 180"),
                         kOtocka22 = AnimHash("otocka 22_5"), kStagger = AnimHash("stagger"),
                         kSlideFall = AnimHash("slide_fall"), kPenalta = AnimHash("penalta"), kStop = AnimHash("stop"),
                         kForceStop = AnimHash("forcestop");
// Bools.
inline constexpr int32_t kRunning = AnimHash("running"), kCelebrateRun = AnimHash("celebrate_run"),
                         kCelebrate = AnimHash("celebrate"), kCelebrate2 = AnimHash("celebrate2"),
                         kProtest = AnimHash("protest"), kProtest2 = AnimHash("protest2"), kHasBall = AnimHash("hasBall"),
                         kMirror = AnimHash("mirror"), kRozcvicka = AnimHash("rozcvicka");
// Floats and the trick number.
inline constexpr int32_t kSpeed = AnimHash("speed"), kXAxis = AnimHash("xAxis"), kZAxis = AnimHash("zAxis"),
                         kTrick = AnimHash("trick");
// States.
inline constexpr int32_t kTrickJump = AnimHash("trick_jump"), kTrickKruzovka = AnimHash("trick_kruzovka"),
                         kTrickLomovka = AnimHash("trick_lomovka"), kShootHands = AnimHash("shoot_hands"),
                         kShootGround = AnimHash("shoot_ground");
// The keeper's.
inline constexpr int32_t kObzretie = AnimHash("obzretie"), kDive = AnimHash("dive"), kDiveGround = AnimHash("dive_ground"),
                         kGkAction = AnimHash("gk_action"), kGkActionType = AnimHash("gk_action_type"),
                         kGkMode = AnimHash("gk_mode"), kPickJump = AnimHash("pick_jump"),
                         kPickJumpStop = AnimHash("pick_jump_stop"), kPickDefault = AnimHash("pick_default"),
                         kPickDefaultStop = AnimHash("pick_default_stop"), kPickGround = AnimHash("pick_ground"),
                         kPickGroundStop = AnimHash("pick_ground_stop"), kZakrok = AnimHash("zakrok");
}  // namespace PlayerVocabulary
