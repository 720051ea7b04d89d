#!/usr/bin/env python3
"""Writes the second-generation footballer's animator controller and the keeper's save table:
assets/Animations/Footballer2.json and assets/Animations/Footballer2Saves.json.

Four layers by index: 0 base (locomotion, pivots, stopping, defending, strafing, run-ups,
throw-in, staggers, "other", celebrations), 1 ball actions, 2 no-ball actions, 3 goalkeeper.
A trigger is consumed by the first transition that takes it, so each trigger drives one layer,
and every value of the selecting integers and of "passangle" reaches a state (the last
transition of each choice takes the trigger alone). Run with: python3 gen_footballer2.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ANIM = os.path.join(ROOT, "assets", "Animations")

DISPATCHER = [{"type": "AnimatorDispatcher"}]


def param(name, kind, default=None):
    p = {"name": name, "type": kind}
    if default is not None:
        p["default"] = default
    return p


PARAMETERS = [
    param("animationSpeed", "float", 1), param("animationOffset", "float", 0), param("speed", "float", 0),
    param("direction", "float", 0), param("angle", "float", 0), param("xDot", "float", 0),
    param("zDot", "float", 0), param("passangle", "float", 0), param("rohspeed", "float", 0),
    param("throwspeed", "float", 1),
    param("kicknum", "int", 0), param("tricknum", "int", 0), param("other", "int", -1),
    param("celebrationnum", "int", -1), param("gkVybehNum", "int", 0), param("gkJumpNum", "int", 0),
    param("defending", "bool", False), param("strafing", "bool", False), param("waitForTurn", "bool", False),
    param("celebration", "bool", False), param("mirrored", "bool", False),
] + [param(t, "trigger") for t in (
    "stop", "forcestop", "pass", "kick", "trick", "tackle", "slide", "throwin", "rohl", "rohr", "stagger",
    "fall", "gkVybeh", "vykop", "passhands", "gkJump", "obzretie")]


def cond(p, mode, threshold=0):
    c = {"parameter": p, "mode": mode}
    if mode not in ("if", "ifNot"):
        c["threshold"] = threshold
    return c


def tr(source, target, conditions=(), duration=0.1, exit_time=None, **extra):
    t = {"name": f"{source} -> {target}", "conditions": list(conditions), "duration": duration}
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    t.update(extra)
    return t


def state(name, motion=None, **extra):
    s = {"name": name, "behaviours": DISPATCHER}
    if motion is not None:
        s["motion"] = motion
    s.update(extra)
    # A clip with no speed of its own plays at the match's animation speed (the fast-footballers
    # variant doubles it).
    s.setdefault("speedParameter", "animationSpeed")
    return s


def blend1d(p, children):
    return {"blend": "1D", "parameter": p, "children": [{"motion": m, "threshold": t} for m, t in children]}


def blend2d(px, py, children):
    return {"blend": "2D", "parameters": [px, py],
            "children": [{"motion": m, "position": [x, y]} for m, x, y in children]}


LOCOMOTION = blend1d("speed", [
    (blend1d("direction", [("fb_idle_turn_left", -1), ("fb_idle", 0), ("fb_idle_turn_right", 1)]), 0),
    (blend1d("direction", [("fb_run_left", -1), ("fb_run", 0), ("fb_run_right", 1)]), 1),
    (blend1d("direction", [("fb_sprint_left", -1), ("fb_sprint", 0), ("fb_sprint_right", 1)]), 2),
])
DEFENDING = blend2d("zDot", "xDot", [
    ("fb_idle", 0, 0), ("fb_def_forward", 0, 1), ("fb_def_back", 0, -1),
    ("fb_strafe_right", 1, 0), ("fb_strafe_left", -1, 0)])
STRAFING = blend1d("zDot", [("fb_strafe_left", -1), ("fb_idle", 0), ("fb_strafe_right", 1)])

MOVING = [cond("speed", "greater", 0.05)]
RESTING = [cond("speed", "less", 0.05)]


def base_layer():
    states = [
        state("Idle", "fb_idle"),
        state("locomotion", LOCOMOTION),
        state("TurnLeft", "fb_pivot_left"), state("TurnRight", "fb_pivot_right"),
        state("IdleTurnLeft", "fb_idle_pivot_left"), state("IdleTurnRight", "fb_idle_pivot_right"),
        state("Stopping", "fb_stopping"),
        state("defending", DEFENDING), state("strafing", STRAFING),
        state("roh_L", "fb_roh_L", speedParameter="rohspeed"),
        state("roh_R", "fb_roh_R", speedParameter="rohspeed"),
        state("out_wait", "fb_throw_wait"),
        state("out_vhod", "fb_throwin", speedParameter="throwspeed"),
        state("stagger", "fb_stagger"), state("fall", "fb_fall"),
        state("stretch_0", "fb_stretch_0"), state("stretch_1", "fb_stretch_1"), state("stretch_2", "fb_stretch_2"),
        state("cry_0", "fb_cry_0"), state("cry_1", "fb_cry_1"), state("trophy", "fb_trophy"),
        state("celebrate", "fb_celebrate", cycleOffsetParameter="animationOffset"),
        state("celebrate_run", "fb_celebrate_run", cycleOffsetParameter="animationOffset"),
    ]
    t = []
    # Falling and staggering win over everything.
    t.append(tr("Any State", "fall", [cond("fall", "if")], 0.1, canTransitionToSelf=False))
    t.append(tr("Any State", "stagger", [cond("stagger", "if")], 0.1, canTransitionToSelf=False))
    # Set pieces and the throw-in take their trigger from any state.
    t.append(tr("Any State", "roh_L", [cond("rohl", "if")], 0.15, canTransitionToSelf=False))
    t.append(tr("Any State", "roh_R", [cond("rohr", "if")], 0.15, canTransitionToSelf=False))
    t.append(tr("Any State", "out_wait", [cond("throwin", "if")], 0.15, canTransitionToSelf=False))
    # Celebrations and "other" follow their values while they hold.
    t.append(tr("Any State", "celebrate_run", [cond("celebration", "if"), cond("celebrationnum", "equals", 1)], 0.2,
                canTransitionToSelf=False))
    t.append(tr("Any State", "celebrate", [cond("celebration", "if"), cond("celebrationnum", "notEqual", 1)], 0.2,
                canTransitionToSelf=False))
    for value, name in enumerate(["stretch_0", "stretch_1", "stretch_2", "cry_0", "cry_1", "trophy"]):
        t.append(tr("Any State", name, [cond("other", "equals", value)], 0.25, canTransitionToSelf=False))
    # Locomotion.
    t += [
        tr("Idle", "IdleTurnLeft", [cond("angle", "less", -135)] + MOVING, 0.1),
        tr("Idle", "IdleTurnRight", [cond("angle", "greater", 135)] + MOVING, 0.1),
        tr("Idle", "defending", [cond("defending", "if")] + MOVING, 0.15),
        tr("Idle", "strafing", [cond("strafing", "if")], 0.15),
        tr("Idle", "locomotion", MOVING, 0.15),
        tr("locomotion", "Stopping", [cond("stop", "if")], 0.1),
        tr("locomotion", "TurnLeft", [cond("angle", "less", -135)], 0.1),
        tr("locomotion", "TurnRight", [cond("angle", "greater", 135)], 0.1),
        tr("locomotion", "defending", [cond("defending", "if")], 0.2),
        tr("locomotion", "strafing", [cond("strafing", "if")], 0.2),
        tr("locomotion", "Idle", RESTING, 0.2),
        tr("Stopping", "Idle", [], 0.15, exit_time=0.9),
        tr("TurnLeft", "locomotion", MOVING, 0.1, exit_time=0.85),
        tr("TurnRight", "locomotion", MOVING, 0.1, exit_time=0.85),
        tr("TurnLeft", "Idle", [], 0.1, exit_time=0.95),
        tr("TurnRight", "Idle", [], 0.1, exit_time=0.95),
        tr("IdleTurnLeft", "locomotion", MOVING, 0.1, exit_time=0.85),
        tr("IdleTurnRight", "locomotion", MOVING, 0.1, exit_time=0.85),
        tr("IdleTurnLeft", "Idle", [], 0.1, exit_time=0.95),
        tr("IdleTurnRight", "Idle", [], 0.1, exit_time=0.95),
        tr("defending", "Idle", [cond("defending", "ifNot")], 0.2),
        tr("defending", "Idle", RESTING, 0.2),
        tr("strafing", "Idle", [cond("strafing", "ifNot")], 0.2),
        # Run-ups leave once "rohspeed" has fallen to 0 at their end; the throw-in by itself.
        tr("roh_L", "Idle", [cond("rohspeed", "less", 0.5)], 0.2),
        tr("roh_R", "Idle", [cond("rohspeed", "less", 0.5)], 0.2),
        tr("out_wait", "out_vhod", [], 0.1, exit_time=1.0),
        tr("out_vhod", "Idle", [], 0.2, exit_time=1.0),
        tr("stagger", "Idle", [], 0.2, exit_time=0.95),
        tr("fall", "Idle", [], 0.3, exit_time=0.98),
        tr("celebrate", "Idle", [cond("celebration", "ifNot")], 0.3),
        tr("celebrate_run", "Idle", [cond("celebration", "ifNot")], 0.3),
    ]
    for value, name in enumerate(["stretch_0", "stretch_1", "stretch_2", "cry_0", "cry_1", "trophy"]):
        t.append(tr(name, "Idle", [cond("other", "notEqual", value)], 0.25))
    return {"name": "Base", "ikPass": True, "defaultState": "Idle", "states": states, "transitions": t}


def choice(layer_states, source, trigger, selector, options, duration=0.1):
    """Transitions from `source` on `trigger`, one per option; the last takes any other value."""
    out = []
    for i, (target, conds) in enumerate(options):
        cs = [cond(trigger, "if")]
        if i < len(options) - 1:
            cs += conds
        out.append(tr(source, target, cs, duration))
    return out


def ball_layer():
    passes = ["prihravka_180_left", "prihravka_90_left", "prihravka", "prihravka_RF_R", "prihravka_90_right",
              "prihravka_180_right"]
    pass_clips = ["fb_pass_180_left", "fb_pass_90_left", "fb_pass", "fb_pass_rf_r", "fb_pass_90_right",
                  "fb_pass_180_right"]
    kicks = ["KickRightFoot", "KickLeftFoot", "kop_90_R", "kop_90", "kop_180_R"]  # by "kicknum" 0..4
    kick_clips = ["fb_kick_right_foot", "fb_kick_left_foot", "fb_kick_90_r", "fb_kick_90", "fb_kick_180_r"]
    tricks = ["skok", "finta_R", "finta_L", "prekop_180", "prehadzovacka", "kruzovka"]  # by "tricknum" 0..5
    trick_clips = ["fb_trick_jump", "fb_trick_feint_r", "fb_trick_feint_l", "fb_trick_drag_180", "fb_trick_flick",
                   "fb_trick_roulette"]
    states = [state("None")]
    states += [state(n, c) for n, c in zip(passes, pass_clips)]
    states += [state(n, c) for n, c in zip(kicks, kick_clips)]
    states += [state(n, c) for n, c in zip(tricks, trick_clips)]
    # The throw-in plays on the base layer, which takes "throwin" first; these states mirror it
    # for a ball-action layer that is told of it by "throwspeed" below 0 (never in play).
    states += [state("out_wait"), state("out_vhod")]
    # "forcestop" breaks off the action under way (and is taken even with none, so it never lingers).
    t = [tr("Any State", "None", [cond("forcestop", "if")], 0.1)]
    # "passangle" bands, strictly ordered so every angle in -180..180 has a pass.
    bands = [-120, -45, 15, 45, 120]
    t += choice(states, "None", "pass", "passangle",
                [(p, [cond("passangle", "less", b)]) for p, b in zip(passes[:-1], bands)] + [(passes[-1], [])])
    t += choice(states, "None", "kick", "kicknum",
                [(k, [cond("kicknum", "equals", i)]) for i, k in enumerate(kicks)])
    t += choice(states, "None", "trick", "tricknum",
                [(k, [cond("tricknum", "equals", i)]) for i, k in enumerate(tricks)])
    t += [tr(n, "None", [], 0.15, exit_time=0.95) for n in passes + kicks + tricks]
    t += [tr("None", "out_wait", [cond("throwspeed", "less", 0)], 0.1),
          tr("out_wait", "out_vhod", [], 0.1, exit_time=1.0),
          tr("out_vhod", "None", [], 0.1, exit_time=1.0)]
    return {"name": "BallActions", "defaultState": "None", "states": states, "transitions": t}


def noball_layer():
    states = [state("None"), state("tackle_L_move_R", "fb_tackle_l"), state("tackle_R_move_L", "fb_tackle_r"),
              state("slide", "fb_slide")]
    t = [tr("None", "slide", [cond("slide", "if")], 0.1),
         # The standing tackle goes to the side the body is turning to.
         tr("None", "tackle_L_move_R", [cond("tackle", "if"), cond("direction", "less", 0)], 0.1),
         tr("None", "tackle_R_move_L", [cond("tackle", "if")], 0.1),
         tr("slide", "None", [], 0.2, exit_time=0.95),
         tr("tackle_L_move_R", "None", [], 0.15, exit_time=0.95),
         tr("tackle_R_move_L", "None", [], 0.15, exit_time=0.95)]
    return {"name": "NoBallActions", "defaultState": "None", "states": states, "transitions": t}


# Saves by "gkJumpNum" (the descriptions' type parameters).
SAVES = [  # state, clip, typeParam, baseDistanceUnit, maxDistance, positionScale
    ("master_catch", "gk_dive_full", 1, 2.5, 3.6, 1.0),
    ("dive_catch", "gk_dive_low", 2, 1.5, 3.0, 1.0),
    ("catch_easy_jump", "gk_jump_catch", 3, 0.0, 0.0, 1.0),
    ("medium_jump_catch", "gk_dive_medium", 4, 2.0, 3.2, 1.0),
    ("easycatch", "gk_body_catch", 6, 0.0, 0.0, 1.0),
    ("zdvihnutie_lopty", "gk_pick_up", 7, 0.0, 0.0, 1.0),
    ("jumptoside_fail_backup", "gk_jump_fail", 5, 1.8, 2.5, 1.0),
]


def keeper_layer():
    states = [state("None")]
    states += [state(s, c, mirrorParameter="mirrored") for s, c, *_ in SAVES]
    states += [state("stand_with_ball", "gk_stand_with_ball"),
               state("vybeh_catch", "gk_run_out_catch"), state("vybeh_fail", "gk_run_out_fail"),
               state("vybeh_standup", "gk_run_out_standup"), state("vykop_z_ruk", "gk_kick_hands"),
               state("rozohravka_rukou", "gk_throw_hands"),
               state("goalkeeper_obzretie", "gk_look_round", mirrorParameter="mirrored")]
    t = []
    # Fail (5) last: any other value of "gkJumpNum" falls to it.
    ordered = [s for s in SAVES if s[2] != 5] + [s for s in SAVES if s[2] == 5]
    t += choice(states, "None", "gkJump", "gkJumpNum",
                [(s[0], [cond("gkJumpNum", "equals", s[2])]) for s in ordered], 0.05)
    t += [tr("medium_jump_catch", "stand_with_ball", [], 0.2, exit_time=0.95),
          tr("stand_with_ball", "None", [], 0.2, exit_time=0.95)]
    t += [tr(s[0], "None", [], 0.2, exit_time=0.95) for s in SAVES if s[0] != "medium_jump_catch"]
    t += choice(states, "None", "gkVybeh", "gkVybehNum",
                [("vybeh_catch", [cond("gkVybehNum", "equals", 1)]), ("vybeh_fail", [])], 0.1)
    t += [tr("vybeh_catch", "vybeh_standup", [], 0.15, exit_time=0.95),
          tr("vybeh_standup", "None", [], 0.2, exit_time=0.95),
          tr("vybeh_fail", "None", [], 0.2, exit_time=0.95),
          tr("None", "vykop_z_ruk", [cond("vykop", "if")], 0.1),
          tr("vykop_z_ruk", "None", [], 0.2, exit_time=0.95),
          tr("None", "rozohravka_rukou", [cond("passhands", "if")], 0.1),
          tr("rozohravka_rukou", "None", [], 0.2, exit_time=0.95),
          tr("None", "goalkeeper_obzretie", [cond("obzretie", "if")], 0.1),
          tr("goalkeeper_obzretie", "None", [], 0.2, exit_time=0.95)]
    return {"name": "GoalkeeperActions", "defaultState": "None", "states": states, "transitions": t}


def controller():
    return {"name": "Footballer2", "parameters": PARAMETERS,
            "layers": [base_layer(), ball_layer(), noball_layer(), keeper_layer()]}


def saves():
    descs = []
    for s, clip, type_param, unit, max_dist, scale in SAVES:
        descs.append({"stateName": s, "clipName": clip, "typeParam": type_param, "baseDistanceUnit": unit,
                      "maxDistance": max_dist, "positionScale": scale, "rotationChange": False, "speed": 1})
    # Save factor over the keeper-ball distance (0 at 15 m and nearer, 1 at 100 m and farther).
    return {"proceduralAnimations": descs, "hitChanceCurve": [[0, 0], [0.5, 0.7], [1, 1]]}


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(ANIM, "Footballer2.json"), controller())
    write(os.path.join(ANIM, "Footballer2Saves.json"), saves())
