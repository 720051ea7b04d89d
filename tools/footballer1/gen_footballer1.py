#!/usr/bin/env python3
"""Writes the first-generation footballer's animator (assets/Animations/Footballer1.json) and its
procedural turns, tricks and curves (Footballer1Procedural.json). The turn and trick curves are
taken from the clips' root curves, over normalised time; rerun after regenerating the clips."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Animations")
CLIPS = os.path.join(ROOT, "Clips")

TRIGGERS = ["pass_in", "pass_out", "shoot", "tackle", "slide_tackle", "throwin", "otocka 90", "otocka 135",
            "otocka 180", "otocka 22_5", "stagger", "slide_fall", "penalta", "stop", "forcestop",
            # the keeper's
            "obzretie", "dive", "dive_ground", "gk_action", "pick_jump", "pick_jump_stop", "pick_default",
            "pick_default_stop", "pick_ground", "pick_ground_stop", "zakrok", "shoot_hands", "shoot_ground"]
BOOLS = ["running", "celebrate_run", "celebrate", "celebrate2", "protest", "protest2", "hasBall", "mirror",
         "rozcvicka", "gk_mode"]


def dispatcher(**flags):
    return [dict({"type": "AnimatorDispatcher"}, **flags)]


def state(name, motion, **extra):
    s = {"name": name, "motion": motion, "speedParameter": "speed",
         "behaviours": extra.pop("behaviours", dispatcher())}
    s.update(extra)
    return s


def any_to(target, *conds, duration=0.1):
    return {"name": "Any State -> " + target, "conditions": list(conds), "duration": duration,
            "canTransitionToSelf": False}


def trig(name):
    return {"parameter": name, "mode": "if"}


def to_idle(source, duration=0.15):
    return {"name": source + " -> Idle", "hasExitTime": True, "exitTime": 0.95, "duration": duration}


def animator():
    params = [{"name": "speed", "type": "float", "default": 1}, {"name": "xAxis", "type": "float", "default": 1},
              {"name": "zAxis", "type": "float", "default": 0}, {"name": "trick", "type": "int", "default": 0},
              {"name": "gk_action_type", "type": "int", "default": 0}]
    params += [{"name": b, "type": "bool", "default": False} for b in BOOLS]
    params += [{"name": t, "type": "trigger"} for t in TRIGGERS]
    # Steering moves him: locomotion is played in place, blended by the steering's axes.
    locomotion = {"blend": "2D", "parameters": ["zAxis", "xAxis"], "children": [
        {"motion": "idle", "position": [0, 0]}, {"motion": "walk", "position": [0, 0.5]},
        {"motion": "run", "position": [0, 1]}, {"motion": "sprint", "position": [0, 1.2]},
        {"motion": "fb_strafe_right", "position": [1, 0]}, {"motion": "fb_strafe_left", "position": [-1, 0]},
        {"motion": "fb_def_back", "position": [0, -1]}]}
    turn = dispatcher(proceduralUpdate=True, pauseMovementUpdate=True, blockInput=True)
    kick = dispatcher()
    save = dispatcher(goalkeeperMode=True, proceduralUpdate=True)
    states = [
        # Only action states report to the controller: idling and running leave its state stack alone.
        state("Idle", "idle", behaviours=[]), state("locomotion", locomotion, behaviours=[]),
        state("otocka_90", "turn_right_90", mirrorParameter="mirror", behaviours=turn),
        state("otocka_135", "turn_right_90", mirrorParameter="mirror", behaviours=turn),
        state("otocka_180", "turn_right_180", mirrorParameter="mirror", behaviours=turn),
        state("trick_jump", "fb_trick_jump"), state("trick_kruzovka", "fb_trick_roulette"),
        state("trick_lomovka", "fb_trick_feint_r"),
        state("pass_in", "pass", behaviours=kick), state("pass_out", "pass", mirror=True, behaviours=kick),
        state("shoot", "kick", behaviours=kick), state("penalta", "kick", behaviours=kick),
        state("tackle", "tackle", behaviours=kick), state("slide_tackle", "slide", behaviours=kick),
        # No dispatcher: the match asks for the throw twice (the set-up, then the throw), and leaving the
        # first must not unlock the thrower before his real throw.
        state("throwin", "throwin", behaviours=[]),
        state("stagger", "fb_stagger"), state("slide_fall", "fb_fall"),
        state("celebrate_run", "fb_celebrate_run"), state("celebrate", "celebrate_jump"),
        state("celebrate2", "fb_celebrate"), state("protest", "fb_cry_0"), state("protest2", "fb_cry_1"),
        state("rozcvicka", "fb_stretch_0"),
        # The keeper's: saves lie along the goal line, catches by height, the sweep and the kicks.
        state("gk_idle", "idle", behaviours=[]),
        state("obzretie", "gk_look_round", mirrorParameter="mirror", behaviours=save),
        state("dive", "dive_catch", mirrorParameter="mirror", behaviours=save),
        state("dive_ground", "dive_low", mirrorParameter="mirror", behaviours=save),
    ]
    catches = {"pick_jump": "gk_jump_catch", "pick_jump_stop": "gk_jump_catch", "pick_default": "gk_body_catch",
               "pick_default_stop": "gk_body_catch", "pick_ground": "gk_pick_up", "pick_ground_stop": "gk_pick_up"}
    for name, clip in catches.items():
        states.append(state(name, clip, mirrorParameter="mirror", behaviours=save))
    states += [state("zakrok", "gk_run_out_catch", behaviours=save),
               state("shoot_hands", "gk_kick_hands", behaviours=save),
               state("shoot_ground", "kick", behaviours=save)]

    tr = [any_to("Idle", trig("forcestop"), duration=0.1),
          any_to("stagger", trig("stagger")), any_to("slide_fall", trig("slide_fall")),
          any_to("otocka_90", trig("otocka 90")), any_to("otocka_135", trig("otocka 135")),
          any_to("otocka_180", trig("otocka 180"))]
    for n, num in (("trick_jump", 1), ("trick_kruzovka", 2), ("trick_lomovka", 3)):
        tr.append(any_to(n, {"parameter": "trick", "mode": "equals", "threshold": num}))
    for n in ("pass_in", "pass_out", "shoot", "penalta", "tackle", "slide_tackle", "throwin", "obzretie", "dive",
              "dive_ground", "zakrok", "shoot_hands", "shoot_ground", *catches):
        tr.append(any_to(n, trig(n)))
    for t, gk in ((1, "pick_ground"), (2, "pick_jump"), (3, "pick_default"), (4, "pick_ground_stop"),
                  (5, "pick_jump_stop"), (6, "pick_default_stop"), (7, "dive_ground"), (8, "dive")):
        tr.append({"name": "Any State -> " + gk, "conditions": [trig("gk_action"), {
            "parameter": "gk_action_type", "mode": "equals", "threshold": t}], "duration": 0.1,
            "canTransitionToSelf": False})
    for b in ("celebrate_run", "celebrate", "celebrate2", "protest", "protest2", "rozcvicka"):
        tr.append(any_to(b, {"parameter": b, "mode": "if"}, duration=0.2))
        tr.append({"name": b + " -> Idle", "conditions": [{"parameter": b, "mode": "ifNot"}], "duration": 0.2})
    tr.append({"name": "Idle -> locomotion", "conditions": [{"parameter": "running", "mode": "if"}], "duration": 0.15})
    tr.append({"name": "locomotion -> Idle", "conditions": [{"parameter": "running", "mode": "ifNot"}],
               "duration": 0.2})
    tr.append({"name": "locomotion -> Idle", "conditions": [trig("stop")], "duration": 0.2})
    for s in states:
        if s["name"] not in ("Idle", "locomotion", "gk_idle", "celebrate_run", "celebrate", "celebrate2", "protest",
                             "protest2", "rozcvicka"):
            tr.append(to_idle(s["name"]))
    # Names must be unique: the second stop transition is told apart.
    seen = {}
    for t in tr:
        n = t["name"]
        if n in seen:
            seen[n] += 1
            src, dst = n.split(" -> ")
            t["from"], t["to"] = src, dst
            t["name"] = "%s -> %s (%d)" % (src, dst, seen[n])
        else:
            seen[n] = 1
    return {"name": "Footballer1", "parameters": params,
            "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": tr}]}


def clip(name):
    with open(os.path.join(CLIPS, name + ".json")) as f:
        return json.load(f)


def normalised(keys, length, scale=1.0):
    return [[round(t / length, 5), round(v * scale, 5)] for t, v in keys]


def procedural(state_name, clip_name, turn=None, rotation=True, mirrored=False):
    c = clip(clip_name)
    r, length = c["root"], c["length"]
    p = {"stateName": state_name, "clipName": clip_name, "positionScale": 1.0, "rotationChange": rotation,
         "sourceIsMirrored": mirrored, "xCurve": normalised(r["x"], length), "zCurve": normalised(r["z"], length)}
    if rotation:
        yaw_keys = r.get("yaw", [[0, 0], [length, 0]])
        full = yaw_keys[-1][1] or 1.0
        scale = (turn / full) if turn else 1.0
        half = [[t, math.radians(v * scale) / 2.0] for t, v in yaw_keys]
        p["rotYCurve"] = normalised([[t, math.sin(a)] for t, a in half], length)
        p["rotWCurve"] = normalised([[t, math.cos(a)] for t, a in half], length)
        p["rotXCurve"] = [[0, 0]]
        p["rotZCurve"] = [[0, 0]]
    return p


def curve_of(fn, n=11):
    return [[round(i / (n - 1), 4), round(fn(i / (n - 1)), 4)] for i in range(n)]


def procedural_asset():
    otocky = [procedural("otocka_90", "turn_right_90", 90), procedural("otocka_135", "turn_right_90", 135),
              procedural("otocka_180", "turn_right_180", 180),
              procedural("trick_jump", "fb_trick_jump", rotation=False),
              procedural("trick_kruzovka", "fb_trick_roulette", 360),
              procedural("trick_lomovka", "fb_trick_feint_r", rotation=False)]
    # The keeper's saves: lateral curves in metres as the clip covers them (its base distance), so a
    # dive stretched by distance / base distance carries him that distance; catches with their types.
    dives = []
    for name, clip_name, unit, kind in (("dive", "dive_catch", 2.5, 8), ("dive_ground", "dive_low", 1.5, 7)):
        c = clip(clip_name)
        r, length = c["root"], c["length"]
        dives.append({"stateName": name, "clipName": clip_name, "typeParam": kind, "baseDistanceUnit": unit,
                      "positionScale": 1.0, "rotationChange": False, "xCurve": normalised(r["x"], length),
                      "zCurve": [[0, 0]]})
    for name, clip_name, kind in (("pick_ground", "gk_pick_up", 1), ("pick_jump", "gk_jump_catch", 2),
                                  ("pick_default", "gk_body_catch", 3), ("pick_ground_stop", "gk_pick_up", 4),
                                  ("pick_jump_stop", "gk_jump_catch", 5), ("pick_default_stop", "gk_body_catch", 6)):
        dives.append({"stateName": name, "clipName": clip_name, "typeParam": kind, "baseDistanceUnit": 1.0,
                      "positionScale": 1.0, "rotationChange": False, "positionChange": False,
                      "kickinAfterFinish": name.startswith("pick_ground"), "xCurve": [[0, 0]], "zCurve": [[0, 0]]})
    return {"otocky": otocky,
            # Quick off the mark, full speed after a second of running.
            "speedCurve": curve_of(lambda t: 1 - (1 - t) ** 2.2),
            "proceduralAnimations": dives,
            # He reads three shots in four wherever they are hit from, the highest chance his reading
            # allows. A misread is a dive the wrong way at once, so a misread shot that nobody blocks
            # is a goal, even one hit straight at him: his misreads alone make how often he is beaten.
            # Distance still tells: close in the ball reaches him before his catch does. At half
            # close in he let in almost half the shots on target, real keepers about three in ten.
            "hitChanceCurve": [[0.0, 1.0], [1.0, 1.0]],
            "zaBranouMask": ["Goal"]}


def write(name, data):
    path = os.path.join(ROOT, name + ".json")
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print(path)


if __name__ == "__main__":
    write("Footballer1", animator())
    write("Footballer1Procedural", procedural_asset())
