/*
 * Turns animation names into compile-time constants, so a controller can compare numbers instead
 * of building or comparing strings while the game runs. A name tested alone goes through Id, and
 * names tested together go through Names as one set. Transitions are identified by their text,
 * "source -> target", so renaming a state means changing its own entry and each transition string
 * that mentions it. The constants hold no changing state, and being inline they can be included
 * from many source files without clashing definitions.
 */
#pragma once
// The hashes and name sets the second-generation controllers compare, all taken from the one
// vocabulary table (AnimVocabulary.h).
#include "game/players/AnimVocabulary.h"

namespace NewPlayerVocabulary {
using AnimVocabulary::Id;
using AnimVocabulary::Names;

// Parameters.
inline constexpr int32_t kAnimationSpeed = Id("animationSpeed"), kAnimationOffset = Id("animationOffset"),
                         kSpeed = Id("speed"), kDirection = Id("direction"), kAngle = Id("angle"), kStop = Id("stop"),
                         kXDot = Id("xDot"), kZDot = Id("zDot"), kForcestop = Id("forcestop"), kPass = Id("pass"),
                         kPassangle = Id("passangle"), kKick = Id("kick"), kKicknum = Id("kicknum"),
                         kTrick = Id("trick"), kTricknum = Id("tricknum"), kTackle = Id("tackle"), kSlide = Id("slide"),
                         kThrowin = Id("throwin"), kRohr = Id("rohr"), kRohspeed = Id("rohspeed"),
                         kDefending = Id("defending"), kStrafing = Id("strafing"), kOther = Id("other"),
                         kStagger = Id("stagger"), kFall = Id("fall"), kWaitForTurn = Id("waitForTurn"),
                         kCelebration = Id("celebration"), kCelebrationnum = Id("celebrationnum");
inline constexpr int32_t kGkVybeh = Id("gkVybeh"), kGkVybehNum = Id("gkVybehNum"), kVykop = Id("vykop"),
                         kPasshands = Id("passhands"), kMirrored = Id("mirrored"), kGkJump = Id("gkJump"),
                         kGkJumpNum = Id("gkJumpNum"), kObzretie = Id("obzretie");

// States.
inline constexpr int32_t kIdle = Id("Idle"), kLocomotion = Id("locomotion"), kStopping = Id("Stopping"),
                         kDefendingState = Id("defending"), kStrafingState = Id("strafing"), kNone = Id("None"),
                         kSlideState = Id("slide");
// Turns from standing and turns from running are separate sets because their entry transitions
// start from different states, Idle here and locomotion in the next set.
inline constexpr auto kIdlePivots = Names("IdleTurnLeft", "IdleTurnRight");
inline constexpr auto kLocomotionPivots = Names("TurnLeft", "TurnRight");
inline constexpr auto kRoh = Names("roh_L", "roh_R");
// This order is not the playing order: kThrowinTransitions enters out_wait first and out_vhod
// second.
inline constexpr auto kThrowinStates = Names("out_vhod", "out_wait");
inline constexpr auto kPassStates = Names("prihravka_180_left", "prihravka_90_left", "prihravka", "prihravka_RF_R",
                                          "prihravka_90_right", "prihravka_180_right");
inline constexpr auto kKickStates = Names("KickLeftFoot", "KickRightFoot", "kop_90", "kop_90_R", "kop_180_R");
inline constexpr auto kTrickStates = Names("skok", "finta_R", "finta_L", "prekop_180", "prehadzovacka", "kruzovka");
// "slide" is also the text of kSlideState and of the parameter kSlide. Equal text gives an equal
// id, so only the place where the value is compared tells a state from a parameter.
inline constexpr auto kTackleStates = Names("tackle_L_move_R", "tackle_R_move_L", "slide");

// Transitions.
inline constexpr auto kIdleFrom = Names("Idle -> IdleTurnLeft", "Idle -> IdleTurnRight");
// Each turn has two ways out, to locomotion or to Idle, so leaving a turn has to be tested against
// all four names.
inline constexpr auto kIdleBack = Names("IdleTurnLeft -> locomotion", "IdleTurnRight -> locomotion",
                                        "IdleTurnLeft -> Idle", "IdleTurnRight -> Idle");
inline constexpr auto kLocomotionFrom = Names("locomotion -> TurnLeft", "locomotion -> TurnRight");
inline constexpr auto kLocomotionBack = Names("TurnLeft -> locomotion", "TurnRight -> locomotion", "TurnLeft -> Idle",
                                              "TurnRight -> Idle");
// Covers both the way into Stopping and the way out, so a match alone does not tell whether the
// stop is beginning or ending.
inline constexpr auto kStoppingTransitions = Names("locomotion -> Stopping", "Stopping -> Idle");
// Six entries from None followed by the six matching exits, one pair for each name in kPassStates.
// A state added there needs both of its strings here.
inline constexpr auto kPassTransitions = Names(
    "None -> prihravka_180_left", "None -> prihravka_90_left", "None -> prihravka", "None -> prihravka_RF_R",
    "None -> prihravka_90_right", "None -> prihravka_180_right", "prihravka_180_left -> None",
    "prihravka_90_left -> None", "prihravka -> None", "prihravka_RF_R -> None", "prihravka_90_right -> None",
    "prihravka_180_right -> None");
// Built like the pass set: the five states of kKickStates give five entries and five exits.
inline constexpr auto kKickTransitions =
    Names("None -> KickLeftFoot", "None -> KickRightFoot", "None -> kop_90", "None -> kop_90_R", "None -> kop_180_R",
          "KickLeftFoot -> None", "KickRightFoot -> None", "kop_90 -> None", "kop_90_R -> None", "kop_180_R -> None");
// One chain rather than separate pairs: None to out_wait, on to out_vhod, then back to None. There
// is no direct step from out_wait to None.
inline constexpr auto kThrowinTransitions = Names("None -> out_wait", "out_wait -> out_vhod", "out_vhod -> None");
// Entries and exits are listed in different orders (skok is first among the entries and last among
// the exits), so don't pair them by position.
inline constexpr auto kTrickTransitions =
    Names("None -> skok", "None -> finta_R", "None -> finta_L", "None -> prekop_180", "None -> prehadzovacka",
          "None -> kruzovka", "finta_R -> None", "finta_L -> None", "prekop_180 -> None", "prehadzovacka -> None",
          "kruzovka -> None", "skok -> None");
inline constexpr int32_t kNoneToSlide = Id("None -> slide");

// Goalkeeper states and transitions.
inline constexpr int32_t kMasterCatch = Id("master_catch"), kMediumJumpCatch = Id("medium_jump_catch"),
                         kDiveCatch = Id("dive_catch"), kCatchEasyJump = Id("catch_easy_jump"),
                         kStandWithBall = Id("stand_with_ball"), kFailJump = Id("jumptoside_fail_backup"),
                         kEasyCatch = Id("easycatch"), kPickUp = Id("zdvihnutie_lopty"),
                         kVybehStandup = Id("vybeh_standup"), kRozohravka = Id("rozohravka_rukou");
inline constexpr auto kVybehStates = Names("vybeh_catch", "vybeh_fail", "vybeh_standup");
// roh_R also belongs to kRoh, and rozohravka_rukou is also kRozohravka, so a state can match more
// than one of these constants and the order of tests matters.
inline constexpr auto kVykopStates = Names("vykop_z_ruk", "roh_R", "rozohravka_rukou");
inline constexpr auto kHandPassTransitions = Names("None -> rozohravka_rukou", "rozohravka_rukou -> None");
// medium_jump_catch is the one entry without a direct exit to None: it passes through
// stand_with_ball, which then returns to None.
inline constexpr auto kJumpTransitions = Names(
    "None -> master_catch", "None -> dive_catch", "None -> catch_easy_jump", "None -> medium_jump_catch",
    "None -> jumptoside_fail_backup", "medium_jump_catch -> stand_with_ball", "master_catch -> None",
    "catch_easy_jump -> None", "stand_with_ball -> None", "jumptoside_fail_backup -> None", "dive_catch -> None");
// The two outcomes end differently: vybeh_fail returns straight to None, while vybeh_catch goes
// through vybeh_standup first.
inline constexpr auto kVybehTransitions = Names("None -> vybeh_catch", "None -> vybeh_fail", "vybeh_fail -> None",
                                                "vybeh_catch -> vybeh_standup", "vybeh_standup -> None");
}  // namespace NewPlayerVocabulary
