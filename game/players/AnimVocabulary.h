/*
 * Builds a constant table of animation names with their hashes and lets code turn a name into its
 * hash during compilation. The one-letter helpers fill kTable, each Entry hashing its own name. Id
 * searches that table and returns the stored hash; Names runs Id over several names and packs the
 * results into a Set, whose Contains can then test a hash at run time. Table exposes the same
 * entries to code that walks them. It is all constant data, so no set-up call has to come first.
 */
#pragma once
// The second-generation footballer's animation vocabulary: every parameter, state, transition
// and clip event the controllers use, with its kind and layer. The one table the code reads;
// hashes are made from it at compile time, and a name missing from it does not compile:
//   constexpr int32_t kSpeed = AnimVocabulary::Id("speed");
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/anim/AnimHash.h"

namespace AnimVocabulary {

// Kind keeps apart entries that share a name: "defending" is both a Bool parameter and a Base
// state, and both carry the same hash, so the hash alone does not tell which is meant.
enum class Kind : uint8_t { Float, Int, Bool, Trigger, State, Transition, Event };

// Layers by index.
inline constexpr int Base = 0;
inline constexpr int BallActions = 1;
inline constexpr int NoBallActions = 2;
inline constexpr int GoalkeeperActions = 3;
inline constexpr int NoLayer = -1;

// The name is a view and owns no text, so the characters must outlive the entry; the string
// literals in kTable last for the whole program.
struct Entry {
  std::string_view name;
  Kind kind;
  int layer;  // states and transitions; NoLayer for parameters and events
  int32_t hash;
  // The helpers return braced lists, so this constructor must stay non-explicit. AnimHash must
  // stay usable in constant expressions, or kTable would not compile.
  constexpr Entry(std::string_view n, Kind k, int l = NoLayer) : name(n), kind(k), layer(l), hash(pw::AnimHash(n)) {}
};

namespace detail {
constexpr Entry F(std::string_view n) { return {n, Kind::Float}; }
constexpr Entry I(std::string_view n) { return {n, Kind::Int}; }
constexpr Entry B(std::string_view n) { return {n, Kind::Bool}; }
constexpr Entry T(std::string_view n) { return {n, Kind::Trigger}; }
// The layer is a required argument, so a state cannot enter the table without one. A name is
// entered once for each layer it is on, as "out_wait" is for Base and BallActions.
constexpr Entry S(std::string_view n, int layer) { return {n, Kind::State, layer}; }
// A transition's name is one string, arrow and spaces included: Id accepts "None -> slide" but
// would reject "None->slide".
constexpr Entry X(std::string_view n, int layer) { return {n, Kind::Transition, layer}; }
constexpr Entry E(std::string_view n) { return {n, Kind::Event}; }
}  // namespace detail

using namespace detail;
// Names recur across layers: "None" stands under three of them. The repeats hash alike, so it does
// not matter that Id stops at the first one. A new name must be added here before Id or Names
// accepts it.
inline constexpr Entry kTable[] = {
    // Parameters of the field player.
    F("animationSpeed"), F("animationOffset"), F("speed"), F("direction"), F("angle"),
    F("xDot"), F("zDot"), F("passangle"), F("rohspeed"), F("throwspeed"),
    I("kicknum"), I("tricknum"), I("other"), I("celebrationnum"),
    B("defending"), B("strafing"), B("waitForTurn"), B("celebration"),
    T("stop"), T("forcestop"), T("pass"), T("kick"), T("trick"), T("tackle"), T("slide"),
    T("throwin"), T("rohl"), T("rohr"), T("stagger"), T("fall"),
    // Parameters of the goalkeeper.
    T("gkVybeh"), I("gkVybehNum"), T("vykop"), T("passhands"), B("mirrored"), T("gkJump"),
    I("gkJumpNum"), T("obzretie"),

    // Base layer.
    S("Idle", Base), S("locomotion", Base), S("TurnLeft", Base), S("TurnRight", Base),
    S("IdleTurnLeft", Base), S("IdleTurnRight", Base), S("Stopping", Base), S("defending", Base),
    S("strafing", Base), S("roh_L", Base), S("roh_R", Base), S("out_wait", Base),
    S("out_vhod", Base),
    // Pivots: locomotion from, locomotion back, idle back, idle from.
    X("locomotion -> TurnLeft", Base), X("locomotion -> TurnRight", Base),
    X("TurnLeft -> locomotion", Base), X("TurnRight -> locomotion", Base), X("TurnLeft -> Idle", Base),
    X("TurnRight -> Idle", Base),
    X("IdleTurnLeft -> locomotion", Base), X("IdleTurnRight -> locomotion", Base),
    X("IdleTurnLeft -> Idle", Base), X("IdleTurnRight -> Idle", Base),
    X("Idle -> IdleTurnLeft", Base), X("Idle -> IdleTurnRight", Base),
    X("locomotion -> Stopping", Base), X("Stopping -> Idle", Base),

    // Ball-action layer.
    S("None", BallActions),
    S("prihravka_180_left", BallActions), S("prihravka_90_left", BallActions), S("prihravka", BallActions),
    S("prihravka_RF_R", BallActions), S("prihravka_90_right", BallActions),
    S("prihravka_180_right", BallActions),
    S("KickLeftFoot", BallActions), S("KickRightFoot", BallActions), S("kop_90", BallActions),
    S("kop_90_R", BallActions), S("kop_180_R", BallActions),
    S("skok", BallActions), S("finta_R", BallActions), S("finta_L", BallActions),
    S("prekop_180", BallActions), S("prehadzovacka", BallActions), S("kruzovka", BallActions),
    S("out_wait", BallActions), S("out_vhod", BallActions),
    X("None -> prihravka_180_left", BallActions), X("None -> prihravka_90_left", BallActions),
    X("None -> prihravka", BallActions), X("None -> prihravka_RF_R", BallActions),
    X("None -> prihravka_90_right", BallActions), X("None -> prihravka_180_right", BallActions),
    X("prihravka_180_left -> None", BallActions), X("prihravka_90_left -> None", BallActions),
    X("prihravka -> None", BallActions), X("prihravka_RF_R -> None", BallActions),
    X("prihravka_90_right -> None", BallActions), X("prihravka_180_right -> None", BallActions),
    X("None -> KickLeftFoot", BallActions), X("None -> KickRightFoot", BallActions),
    X("None -> kop_90", BallActions), X("None -> kop_90_R", BallActions), X("None -> kop_180_R", BallActions),
    X("KickLeftFoot -> None", BallActions), X("KickRightFoot -> None", BallActions),
    X("kop_90 -> None", BallActions), X("kop_90_R -> None", BallActions), X("kop_180_R -> None", BallActions),
    X("None -> out_wait", BallActions), X("out_wait -> out_vhod", BallActions),
    X("out_vhod -> None", BallActions),
    X("None -> skok", BallActions), X("None -> finta_R", BallActions), X("None -> finta_L", BallActions),
    X("None -> prekop_180", BallActions), X("None -> prehadzovacka", BallActions),
    X("None -> kruzovka", BallActions), X("finta_R -> None", BallActions), X("finta_L -> None", BallActions),
    X("prekop_180 -> None", BallActions), X("prehadzovacka -> None", BallActions),
    X("kruzovka -> None", BallActions), X("skok -> None", BallActions),

    // No-ball-action layer.
    S("None", NoBallActions), S("tackle_L_move_R", NoBallActions), S("tackle_R_move_L", NoBallActions),
    S("slide", NoBallActions), X("None -> slide", NoBallActions), X("slide -> None", NoBallActions),

    // Goalkeeper-action layer.
    S("None", GoalkeeperActions), S("vybeh_catch", GoalkeeperActions), S("vybeh_fail", GoalkeeperActions),
    S("vybeh_standup", GoalkeeperActions), S("vykop_z_ruk", GoalkeeperActions),
    S("master_catch", GoalkeeperActions), S("dive_catch", GoalkeeperActions),
    S("catch_easy_jump", GoalkeeperActions), S("medium_jump_catch", GoalkeeperActions),
    S("jumptoside_fail_backup", GoalkeeperActions), S("easycatch", GoalkeeperActions),
    S("zdvihnutie_lopty", GoalkeeperActions), S("stand_with_ball", GoalkeeperActions),
    S("rozohravka_rukou", GoalkeeperActions), S("goalkeeper_obzretie", GoalkeeperActions),
    X("None -> vybeh_catch", GoalkeeperActions), X("None -> vybeh_fail", GoalkeeperActions),
    X("vybeh_fail -> None", GoalkeeperActions), X("vybeh_catch -> vybeh_standup", GoalkeeperActions),
    X("vybeh_standup -> None", GoalkeeperActions),
    X("None -> rozohravka_rukou", GoalkeeperActions), X("rozohravka_rukou -> None", GoalkeeperActions),
    X("None -> master_catch", GoalkeeperActions), X("None -> dive_catch", GoalkeeperActions),
    X("None -> catch_easy_jump", GoalkeeperActions), X("None -> medium_jump_catch", GoalkeeperActions),
    X("None -> jumptoside_fail_backup", GoalkeeperActions),
    X("medium_jump_catch -> stand_with_ball", GoalkeeperActions), X("master_catch -> None", GoalkeeperActions),
    X("catch_easy_jump -> None", GoalkeeperActions), X("stand_with_ball -> None", GoalkeeperActions),
    X("jumptoside_fail_backup -> None", GoalkeeperActions), X("dive_catch -> None", GoalkeeperActions),

    // Clip events the controllers handle (the animator test harness's "ThrowinDone" too).
    E("Pass"), E("Shoot"), E("Tackle"), E("SlideTackle"), E("DoPenaltyKick"), E("Throw"),
    E("Trick"), E("StoppingDone"), E("ThrowinDoneEvent"), E("RohDone"), E("PassingBall"),
    E("ShootingDoneEvent"), E("PenaltyDoneEvent"), E("TackleDoneEvent"), E("SlideDoneEvent"),
    E("TrickDoneEvent"), E("Zakrok"), E("Dummy"), E("PassHands"), E("ShootHands"),
    E("ThrowinDone"),
};

// The span points at kTable itself and copies nothing; the array has static storage, so the view
// may be kept.
inline constexpr std::span<const Entry> Table() { return kTable; }

// The hash of a name the table holds; a name it lacks stops the build.
consteval int32_t Id(std::string_view name) {
  // The search is linear but runs only in the compiler, since Id is consteval, so the table's
  // length adds nothing to a lookup at run time.
  for (const Entry& e : kTable)
    if (e.name == name) return e.hash;
  // Reaching a throw stops the call from being a constant expression, which a consteval call must
  // be, so the build fails and nothing is thrown in the running program.
  throw "animation name missing from the vocabulary";
}

// A fixed set of hashes (a query's names), compared against the per-frame cache.
template <size_t N>
struct Set {
  int32_t ids[N];
  constexpr bool Contains(int32_t h) const {
    // Zero is refused before the loop, so it gives false even if ids held a zero.
    if (h == 0) return false;
    for (int32_t id : ids)
      if (id == h) return true;
    return false;
  }
  // The index is not checked and must be below N. The order is that of the arguments to Names:
  // Names("TurnLeft", "TurnRight")[1] is the hash of "TurnRight".
  constexpr int32_t operator[](size_t i) const { return ids[i]; }
  static constexpr size_t size() { return N; }
};
template <class... S>
consteval auto Names(S... names) {
  // The argument count sets N, so three names give a Set<3>. The outer braces fill the aggregate
  // and the inner ones its array, which works only while Set has no constructor of its own.
  return Set<sizeof...(S)>{{Id(names)...}};
}

}  // namespace AnimVocabulary
