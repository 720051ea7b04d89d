# Level tables, trophies, achievements, levelling, ladder names and cup groups. Executed by
# gen_content.py (shares its helpers and random generator).

# Practices: id -> (template, category, match id, objectives, attempts). Basics 1-15 (15 is the
# career's final practice match), special career games 16-23, challenge games 24-44, and the
# special daily-challenge matches 50-54.
PRACTICES = {
    1: ("MovementPratcise", 0, 0, 3, 10), 2: ("DribblingPratcise", 0, 0, 3, 10), 3: ("MovementCareer1", 0, 0, 3, 10),
    4: ("PassPratcise", 0, 0, 3, 10), 5: ("PassCareer1", 1, 0, 3, 10),
    6: ("ShootingPratcise", 1, 0, 3, 10), 7: ("ShootingCareer1", 1, 0, 3, 10), 8: ("ShootingCareer2", 1, 0, 3, 10),
    9: ("FreeKickPratcise", 1, 0, 3, 10), 10: ("PenaltyPratcise", 2, 0, 3, 10), 11: ("CornerPratcise", 2, 0, 3, 10),
    12: ("TacklePratcise", 2, 0, 3, 10), 13: ("DefendingPratcise", 2, 0, 3, 10),
    14: ("AttackingPratcise", 3, 0, 3, 10), 15: ("", 3, 1, 1, 1),
    16: ("DeathOfWall", 3, 0, 3, 10), 17: ("FloorIsLava", 3, 0, 3, 10), 18: ("Invaders", 3, 0, 3, 10),
    19: ("SaveTheBall", 3, 0, 3, 10), 20: ("TrickCareer1", 3, 0, 3, 10), 21: ("TrickCareer2", 3, 0, 3, 10),
    22: ("TrickCareer3", 3, 0, 3, 10), 23: ("TrickCareer4", 3, 0, 3, 10),
    24: ("ConesRunCareer", 1, 0, 3, 10), 25: ("CrossRaceCareer", 1, 0, 3, 10), 26: ("TargetShootCareer", 1, 0, 3, 10),
    27: ("ShootingRangeCareer", 2, 0, 3, 10), 28: ("WreckfestCareer", 2, 0, 3, 10), 29: ("CollectCoinsCareer", 1, 0, 3, 10),
    30: ("EnemyRaceCareer", 2, 0, 3, 10), 31: ("ObstacleRunCareer", 1, 0, 3, 10), 32: ("OneOnOneCareer", 2, 0, 3, 10),
    33: ("ProtectTheMidCareer", 2, 0, 3, 10), 34: ("MiniGoalsCareer", 2, 0, 3, 10), 35: ("BowlingCareer", 1, 0, 3, 10),
    36: ("PianoTilesCareer", 2, 0, 3, 10), 37: ("BoxShootCareer", 2, 0, 3, 10), 38: ("KicksCareer1", 3, 0, 3, 10),
    39: ("PanakShootingCareer", 3, 0, 3, 10), 40: ("ObstacleRunCareer2", 3, 0, 3, 10), 41: ("TargetShootCareer2", 3, 0, 3, 10),
    42: ("DefenceCareer1", 3, 0, 3, 10), 43: ("PassCareer2", 2, 0, 3, 10), 44: ("ObstacleFieldRun", 1, 0, 3, 10),
    45: ("MovementCareer2", 0, 0, 3, 10), 46: ("MovementCareer3", 0, 0, 3, 10),
    # Shooting and set-piece games added later (ids are never renumbered).
    90: ("DefenceCareer3", 3, 0, 3, 10),
    58: ("ShootingCareer3", 1, 0, 3, 10), 59: ("ShootingCareer4", 1, 0, 3, 10), 60: ("KicksCareer2", 2, 0, 3, 10),
    61: ("KicksCareer2Keeping", 2, 0, 3, 10), 62: ("KicksCareer3", 2, 0, 3, 10), 63: ("PenaltyPratciseKeeping", 2, 0, 3, 10),
    # Free-kick challenges: the cone rack and the target grid.
    48: ("TargetShootCareer3", 2, 0, 3, 10), 49: ("TargetShootCareer4", 2, 0, 3, 10),
    # Free kicks past a sliding wall, against a sliding keeper dummy or a real keeper.
    94: ("FreeKickMovingGK", 3, 0, 3, 10), 95: ("FreeKickRealGK", 3, 0, 3, 10),
    # Passing games added later.
    55: ("PassCareer3", 1, 0, 3, 10), 56: ("PassCareer4", 2, 0, 3, 10), 57: ("BagoCareer", 2, 0, 3, 10),
    # Two-on-two defending drills added later.
    91: ("DefenceCareer2", 3, 0, 3, 10), 92: ("DefenceCareer4", 3, 0, 3, 10), 93: ("DefenceCareer5", 3, 0, 3, 10),
    # The cross race against a computer runner (Zeri 20 plays it).
    47: ("CrossRaceRunner", 2, 0, 3, 10),
    50: ("", 2, 2, 1, 1), 51: ("", 2, 3, 1, 1), 52: ("", 2, 4, 1, 1), 53: ("", 2, 5, 1, 1), 54: ("", 2, 6, 1, 1),
}
ZERI_MATCH_ID, VUD_MATCH_ID = 7, 8
PRACTICE_MATCHES = [
    # The career's final test: come back from a goal down with ten minutes to play.
    {"id": 1, "startTime": 80, "gameTimeMult": 1, "homeScore": 0, "awayScore": 1, "homeTeam": 2, "awayTeam": 32, "awayTeamAlt": 31},
] + [
    {"id": m, "startTime": 0, "gameTimeMult": 1, "homeScore": 0, "awayScore": 0, "homeTeam": 2, "awayTeam": a, "awayTeamAlt": b}
    for m, a, b in ((2, 3, 4), (3, 5, 7), (4, 1, 8), (5, 31, 29), (6, 32, 30))
] + [
    # The cups' matches from the kick-off at 0-0; the teams come from the cup's progress.
    {"id": m, "startTime": 0, "gameTimeMult": 0, "homeScore": 0, "awayScore": 0, "homeTeam": 0, "awayTeam": 0, "awayTeamAlt": 0}
    for m in (ZERI_MATCH_ID, VUD_MATCH_ID)
]
write("Databases/careerPratcises", {
    "pratcises": [{"name": t or "PracticeMatch%d" % m, "id": i, "categoryId": c, "matchId": m, "logo": "practice/logo/%d" % i,
                   "image": "practice/image/%d" % i, "numObjectives": o, "numAttempts": a, "data": t}
                  for i, (t, c, m, o, a) in PRACTICES.items()],
    "pratciseMatches": PRACTICE_MATCHES,
    "pratciseRewards": [{"id": i, "position": i, "logoLocked": "reward/%d/locked" % i, "logoUnlocked": "reward/%d/open" % i,
                         "logoDone": "reward/%d/done" % i, "image": "reward/%d" % i} for i in range(1, 8)]})

# Career map: (id, type, skill, practice, previous nodes, required level). Node 11 is the last
# trophy; the special games hang off the map and open by player level: each level-up from 4 opens
# the next closed one in map order, so the k-th special game opens at level 4 + k and its locked
# text names that level.
CAREER = [
    (1, "Pratcise", "Movement", 1, [], 0), (2, "Pratcise", "Movement", 2, [1], 0), (3, "Pratcise", "Movement", 3, [2], 0),
    (32, "Pratcise", "Movement", 45, [3], 0), (33, "Pratcise", "Movement", 46, [32], 0),
    (4, "Reward", "Unknown", 0, [33], 0), (5, "Interactive", "Unknown", 0, [4], 0),
    (6, "Pratcise", "Pass", 4, [5], 0), (7, "Pratcise", "Pass", 5, [6], 0), (8, "Reward", "Unknown", 0, [7], 0),
    (9, "Pratcise", "Shoot", 6, [8], 0), (10, "Pratcise", "Shoot", 7, [9], 0), (12, "Pratcise", "Shoot", 8, [10], 0),
    (13, "Reward", "Unknown", 0, [12], 0),
    (14, "Pratcise", "Kick", 9, [13], 0), (15, "Pratcise", "Kick", 10, [14], 0), (16, "Pratcise", "Kick", 11, [15], 0),
    (17, "Reward", "Unknown", 0, [16], 0),
    (18, "Pratcise", "Defend", 12, [17], 0), (19, "Pratcise", "Defend", 13, [18], 0), (20, "Reward", "Unknown", 0, [19], 0),
    (21, "Pratcise", "Trick", 14, [20], 0), (22, "Pratcise", "Trick", 15, [21], 0), (23, "Reward", "Unknown", 0, [22], 0),
    (11, "Reward", "Unknown", 0, [23], 0),
] + [(24 + k, "Special", "Special", 16 + k, [], 4 + k) for k in range(8)]
career_next = {}
for (cid, _, _, _, prev, _) in CAREER:
    for p in prev:
        career_next[p] = cid
for k in range(24, 31):
    career_next[k] = k + 1
career_next[31] = 11
write("Databases/career", {"levels": [
    {"name": "career %d" % cid, "id": cid, "pratciseId": pr, "title": "", "isLocalized": True, "stadiumId": 0,
     "type": t, "pratciseType": skill, "label": "career_%d_title" % cid, "description": "", "requiredLevel": lvl,
     "nextNodeId": career_next.get(cid, 0), "previousNodes": prev}
    for (cid, t, skill, pr, prev, lvl) in CAREER]})


def ranks(kind, a, b, c, rewards=(0, 0, 0)):
    return [{"reward": r, "threshold": t} for r, t in zip(rewards, (a, b, c))]


# Daily challenges: (id, practice, type, flags, objectives, attempts, thresholds).
CHALLENGES = [
    # 1: eight gates of the cones run against the clock (it starts at the first gate).
    (1, 24, "Time", ["Time"], 8, 0, (60, 48, 40)), (2, 25, "Time", ["Time"], 0, 0, (50, 40, 32)),
    # 3: the four lit targets against the clock (a Score row would never end a shot).
    (3, 26, "Time", ["Time"], 0, 0, (60, 40, 25)), (4, 27, "Score", ["Score", "Attempts"], 0, 10, (1000, 2000, 2750)),
    # 5: all eight dummies down against the clock; 6: ten coins against the clock before the rival takes ten.
    (5, 28, "Time", ["Time"], 0, 0, (30, 22, 16)), (6, 29, "Time", ["Time"], 10, 0, (60, 45, 38)),
    (7, 30, "Time", ["Time"], 0, 0, (40, 32, 26)), (8, 31, "Attempts", ["Goals", "Attempts"], 0, 10, (3, 5, 7)),
    (9, 32, "Attempts", ["Attempts", "Goals"], 0, 10, (3, 5, 7)), (10, 33, "Attempts", ["Attempts", "Goals"], 0, 10, (3, 5, 7)),
    (11, 34, "Score", ["Score", "Attempts"], 0, 5, (1000, 2000, 3000)), (12, 35, "Score", ["Score", "Attempts"], 0, 5, (200, 350, 450)),
    # 13: five shots at a fresh cone rack each; 14: the whole grid lit against the clock; 15: ten
    # shots at the drifting target, ranked by hits (the game itself reports 0).
    (13, 48, "Score", ["Score", "Attempts"], 0, 5, (150, 280, 320)), (14, 49, "Time", ["Time"], 0, 0, (90, 60, 40)),
    (15, 41, "Attempts", ["Goals", "Attempts"], 0, 10, (2, 4, 6)),
    # Outside the ids 1 to 15 that the cycles draw from.
    (18, 44, "Time", ["Time"], 0, 0, (60, 45, 30)),
    # Gate passing: ten gates for points, then ten passes against the clock.
    (16, 57, "Score", ["Score"], 10, 0, (300, 600, 900)), (17, 57, "Time", ["Time"], 10, 0, (90, 60, 45)),
]
SPECIALS = [(1, "MaxPower", 0, 50, 2), (2, "BouncyBall", 1, 51, 3), (3, "NoGoalies", 2, 52, 4),
            (4, "RandomPower", 3, 53, 5), (5, "FastPlayers", 4, 54, 6)]
write("Databases/dailyChallenges", {
    "levels": [{"name": "challenge %d" % i, "id": i, "pratciseId": p, "title": "", "isLocalized": True, "stadiumId": 0,
                "type": t, "typeFlag": f, "numObjectives": o, "numAttempts": a, "ranks": ranks(t, *th)}
               for (i, p, t, f, o, a, th) in CHALLENGES],
    "specialModes": [{"name": "special %s" % m, "id": i, "pratciseId": p, "title": "", "isLocalized": True, "stadiumId": 0,
                      "uniqueID": 1000 + i, "matchId": mid, "division": d, "icon": "special/%s" % m, "modeType": m}
                     for (i, m, d, p, mid) in SPECIALS]})

# Zeri: team pick 1, practice levels 7 19 20 9 23 22 18 21 (based on daily challenges), the
# qualification 10, group matches 11-13, knock-out 14-16 and the trophy 17.
ZERI_PATH = [7, 19, 20, 9, 23, 22, 18, 21]
ZERI_SOURCES = [1, 3, None, 9, 5, 11, 7, 12]
# Levels with a practice of their own instead of a daily source (texts "copa_N_title", "copa_N_long"):
# level -> (practice, type, flags, objectives, attempts, thresholds).
# Level 20: the runner needs about 41 s for his lane, so rank 0's limit lies beyond him and the
# race is lost when he finishes first; a sprinted clean run takes about 20 s.
ZERI_OWN = {20: (47, "Time", ["Time"], 0, 0, (50, 34, 26))}
zeri = [{"name": "team pick", "id": 1, "copaLevelType": "Interactive", "previousNode": 0, "title": "", "isLocalized": False}]
prev = 1
for lvl, src in zip(ZERI_PATH, ZERI_SOURCES):
    if src is None:
        ch = (0,) + ZERI_OWN[lvl]
        th = ch[6]
    else:
        ch = next(c for c in CHALLENGES if c[0] == src)
        th = tuple(int(x * 1.15) if ch[2] == "Time" else max(1, int(round(x * 0.9))) for x in ch[6])
    zeri.append({"name": "zeri %d" % lvl, "id": lvl, "pratciseId": ch[1], "title": "", "isLocalized": True,
                 "type": ch[2], "typeFlag": ch[3], "numObjectives": ch[4], "numAttempts": ch[5], "ranks": ranks(ch[2], *th),
                 "copaLevelType": "NormalMode", "previousNode": prev, "sourceType": "DailyChallenge" if src else "None",
                 "sourceId": src or 0})
    prev = lvl
zeri.append({"name": "qualification", "id": 10, "copaLevelType": "QualifyFinal", "previousNode": 21, "title": "", "isLocalized": False})
for k, lvl in enumerate((11, 12, 13)):
    zeri.append({"name": "group match %d" % (k + 1), "id": lvl, "copaLevelType": "GroupMatch", "previousNode": 0 if k == 0 else lvl - 1,
                 "title": "", "isLocalized": False, "stadiumId": 1, "matchId": ZERI_MATCH_ID})
for k, lvl in enumerate((14, 15, 16)):
    zeri.append({"name": ("quarter-final", "semi-final", "final")[k], "id": lvl, "copaLevelType": "PlayoffMatch",
                 "previousNode": lvl - 1, "title": "", "isLocalized": False, "stadiumId": 1, "matchId": ZERI_MATCH_ID})
zeri.append({"name": "trophy", "id": 17, "copaLevelType": "Trophy", "previousNode": 16, "title": "", "isLocalized": False})
write("Databases/copaLevels", {"levels": zeri})

# VuD: team pick 1, practice levels 2-7, qualification 8, legs 9-14, final 15, trophy 16.
VUD_PRACTICES = [(2, 36, "Score", ["Score"], 0, 0, (800, 900, 950)), (3, 37, "Score", ["Score", "Attempts"], 0, 10, (2500, 4500, 6500)),
                 (4, 94, "Attempts", ["Attempts", "Goals"], 0, 8, (2, 4, 6)), (5, 39, "Score", ["Score", "Attempts"], 0, 8, (1000, 1750, 2500)),
                 (6, 40, "Time", ["Time"], 0, 0, (65, 50, 40)), (7, 41, "Attempts", ["Goals", "Attempts"], 0, 10, (3, 5, 7))]
vud = [{"name": "team pick", "id": 1, "vudLevelType": "Interactive", "previousNode": 0, "title": "", "isLocalized": False}]
for (lvl, p, t, f, o, a, th) in VUD_PRACTICES:
    vud.append({"name": "vud %d" % lvl, "id": lvl, "pratciseId": p, "title": "", "isLocalized": True, "type": t, "typeFlag": f,
                "numObjectives": o, "numAttempts": a, "ranks": ranks(t, *th), "vudLevelType": "NormalMode",
                "previousNode": lvl - 1, "sourceType": "None"})
vud.append({"name": "qualification", "id": 8, "vudLevelType": "QualifyFinal", "previousNode": 7, "title": "", "isLocalized": False})
for lvl in range(9, 16):
    vud.append({"name": "match %d" % lvl, "id": lvl, "vudLevelType": "PlayoffMatch", "previousNode": 0 if lvl == 9 else lvl - 1,
                "title": "", "isLocalized": False, "stadiumId": 2, "matchId": VUD_MATCH_ID})
vud.append({"name": "trophy", "id": 16, "vudLevelType": "Trophy", "previousNode": 15, "title": "", "isLocalized": False})
write("Databases/VudLevels", {"levels": vud})

# Trophies: 1-7 basics (career reward nodes 4 8 13 17 20 23 11; 7 the last), 8 tournament and 9 season
# (career ids 1400 and 1401, so the reward route records them), 10-14 ladder divisions 0-4, 15 Zeri,
# 16 VuD (the reward screen and its achievements know 7, 15, 16).
TROPHIES = [(1, 4, 3, "Pratcise"), (2, 8, 4, "Pratcise"), (3, 13, 5, "Pratcise"), (4, 17, 6, "Pratcise"),
            (5, 20, 7, "Pratcise"), (6, 23, 8, "Pratcise"), (7, 11, 9, "Pratcise"),
            (8, 1400, 49, "Tournament"), (9, 1401, 53, "Season"),
            (10, 1100, 0, "DailyChallenge"), (11, 1101, 20, "DailyChallenge"), (12, 1102, 21, "DailyChallenge"),
            (13, 1103, 22, "DailyChallenge"), (14, 1104, 23, "DailyChallenge"),
            (15, 1217, 32, "Zeri"), (16, 1316, 39, "VuD")]
write("Databases/trophies", {"trophies": [
    {"id": i, "careerId": c, "achievementId": a, "template": "trophy/%d" % i, "title": "trophy_%d_title" % i,
     "matchTemplate": "trophy/%d/match" % i, "mesh": "trophy/%d/mesh" % i, "material": "trophy/%d/material" % i,
     "type": t, "rewardScreenYOffset": 0.0, "rewardScreenScaleMod": 1.0, "hidden": False} for (i, c, a, t) in TROPHIES]})

# Achievements 1-85: (category, stage amounts, rewards per stage).
ONE = ([1], [100])
ACHIEVEMENTS = (
    [("Basics", [1], [50]), ("Basics", [2, 2, 3], [50, 100, 200])] + [("Basics", *ONE)] * 7 + [("Basics", [1], [150])] * 7
    + [("DailyChallenges", [1], [50]), ("DailyChallenges", [1, 4, 10], [100, 200, 400]), ("DailyChallenges", [1, 4, 10], [100, 200, 400])]
    + [("DailyChallenges", [1], [200]), ("DailyChallenges", [1], [300]), ("DailyChallenges", [1], [400]), ("DailyChallenges", [1], [500])]
    # 24-28, 32 and 39 are credited from saved state at every menu start, so they have one stage each.
    + [("DailyChallenges", [1], [300])] * 5 + [("DailyChallenges", [1, 9, 40], [50, 100, 200])]
    + [("Zeri", [24], [300]), ("Zeri", [1], [200]), ("Zeri", [1], [1000]), ("Zeri", [10, 40, 50], [100, 200, 400]),
       ("Zeri", [1, 2, 2], [100, 200, 300]), ("Zeri", [1], [500]), ("Zeri", [1], [50])]
    + [("Champions", [18], [300]), ("Champions", [1], [200]), ("Champions", [1], [1000]),
       ("Champions", [10, 40, 50], [100, 200, 400]), ("Champions", [1, 2, 2], [100, 200, 300]), ("Champions", [1], [500]),
       ("Champions", [1], [50])]
    + [("Tournament", [1, 4, 10], [100, 200, 400])] * 2
    + [("Tournament", [1, 2, 7], [100, 200, 300]), ("Tournament", [1, 2, 7], [150, 250, 400]), ("Tournament", [1, 2, 7], [200, 300, 500]),
       ("Tournament", [1, 2, 7], [300, 500, 800]), ("Tournament", [1], [500]), ("Tournament", [1, 2, 7], [200, 400, 600])]
    + [("Season", [1, 2, 7], [200, 400, 600]), ("Season", [1, 2, 7], [300, 500, 800]), ("Season", [1, 2, 7], [200, 300, 500]),
       ("Season", [1, 2, 7], [100, 200, 400])]
    + [("QuickMatch", [1, 4, 10], [50, 100, 200])] * 11 + [("QuickMatch", [1, 9, 40], [50, 100, 200])]
    + [("General", [1, 6, 23], [50, 100, 200]), ("General", [1, 9, 40, 50], [50, 100, 200, 400]),
       ("General", [1, 9, 40, 50], [50, 100, 200, 400]), ("General", [1, 9, 40], [50, 100, 200]),
       ("General", [3, 4, 7], [100, 200, 400]), ("General", [10, 40, 150, 300], [50, 100, 200, 400]),
       ("General", [50, 200, 750], [50, 100, 200]), ("General", [20, 80, 300], [50, 100, 200]),
       ("General", [10, 40, 150], [50, 100, 200]), ("General", [10, 40, 150], [50, 100, 200]),
       ("General", [10, 40, 150], [50, 100, 200]), ("General", [10, 40, 150], [50, 100, 200]),
       ("General", [5, 20, 75], [50, 100, 200]), ("General", [5, 20, 75], [50, 100, 200]),
       ("General", [1, 4, 10], [50, 100, 200]), ("General", [1, 4, 10], [50, 100, 200]),
       ("General", [1000, 9000, 40000], [50, 100, 200]), ("General", [1], [50])]
)
assert len(ACHIEVEMENTS) == 85, len(ACHIEVEMENTS)
CATEGORIES = ["General", "Basics", "DailyChallenges", "Zeri", "Champions", "QuickMatch", "Tournament", "Season"]
write("Databases/achievements", {
    "icons": ["achievement/%s" % c.lower() for c in CATEGORIES],
    "categories": [{"name": c, "id": k + 1, "categoryType": c} for k, c in enumerate(CATEGORIES)],
    "achievements": [{"name": "achievement %d" % (i + 1), "id": i + 1, "categoryType": cat,
                      "description": "achievement_%d_desc" % (i + 1), "isLocalized": True, "rewardValues": rew,
                      "values": vals, "icon": "achievement/%s" % cat.lower(), "active": True}
                     for i, (cat, vals, rew) in enumerate(ACHIEVEMENTS)]})

# Levelling: one XP per career practice won the first time (17 in all); levels 4 to 11 each open
# one of the eight special games, the last level with the last practice.
LEVELS = [(1, 1), (2, 1), (3, 2), (4, 2), (5, 2), (6, 2), (7, 2), (8, 2), (9, 1), (10, 2), (11, 0)]
assert sum(xp for (_, xp) in LEVELS) == sum(1 for row in CAREER if row[1] == "Pratcise")
assert len(LEVELS) - 3 == sum(1 for row in CAREER if row[1] == "Special")
write("Databases/leveling", {"levels": [
    {"levelNum": n, "xpNeeded": xp, "shieldSprite": "level/shield/%d" % n, "rewardSprite": "level/reward/%d" % n,
     "rewardKey": "level_%d_reward" % n} for (n, xp) in LEVELS]})

LADDER = ["NightOwl", "KickMaster", "SilverBoot", "CornerKing", "TopBins", "LateWinner", "Nutmeg", "Volley99", "PitchPilot",
          "GoldenGlove", "Bicycle", "FarPost", "ThroughBall", "Rabona", "SweeperKeeper", "CounterPress", "Tiki", "OffsideTrap",
          "HatTrick", "Libero", "Panenka", "Chip_Shot", "StoppageTime", "Elastico", "Backheel", "DoubleTap", "Crossbar",
          "BoxToBox", "Maestro", "Wingback", "Rocket", "DeepLying", "Regista", "Playmaker", "Trequartista", "Stopper",
          "FalseNine", "Poacher", "TargetMan", "Dribbler", "Sprinter", "Marathon", "Captain", "Rookie", "Veteran",
          "Whistle", "Kickoff", "Extra_Time", "Shootout", "Curler", "Knuckle", "TopCorner", "Header", "Slider",
          "Overlap", "Tunnel", "BrightStar", "RainMaker", "SnowBall", "SunnySide"]
assert len(set(LADDER)) == len(LADDER)
write("Databases/ladderNames", {"names": LADDER})

# Cup groups: the Zeri's three groups of four American nations, the VuD's eight groups of four
# clubs with four football associations each.
write("Databases/copaTeams2019", {"groups": [{"teamIds": [32, 29, 25, 21]}, {"teamIds": [31, 28, 24, 22]},
                                              {"teamIds": [30, 27, 26, 23]}]})
clubs_by_assoc = {}
for c in CLUBS:
    clubs_by_assoc.setdefault(c[3], []).append(c[0])
assocs = list(clubs_by_assoc)
vud_groups = []
for g in range(4):  # first clubs: four neighbouring associations per group
    vud_groups.append({"teamIds": [clubs_by_assoc[assocs[4 * g + k]][0] for k in range(4)]})
for g in range(4):  # second clubs: associations spread across the first groups
    vud_groups.append({"teamIds": [clubs_by_assoc[assocs[g + 4 * k]][1] for k in range(4)]})
flat = [i for g in vud_groups for i in g["teamIds"]]
assert len(set(flat)) == 32, sorted(flat)
write("Databases/vudTeams2019", {"groups": vud_groups})

exec(open(os.path.join(os.path.dirname(__file__), "gen_vocab.py"), encoding="utf-8").read())
