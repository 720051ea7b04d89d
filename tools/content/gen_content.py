#!/usr/bin/env python3
"""Generates the game's content tables (assets/Databases, assets/Formations) and vocabularies
(assets/Localization) from the definitions below and in texts.py.

Run from the repository root: python3 tools/content/gen_content.py
The output is committed; the build does not run this script. The draw is seeded, so running it
again gives the same files.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from names import POOLS, FAMOUS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
rng = random.Random(20190612)


def write(rel, data):
    path = os.path.join(ROOT, "assets", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# Nations: id, code, pool, flags, rating, flag descriptor "flag/<layout>/<colours>", kit colours
# (home primary, home secondary, away primary, away secondary), face mix.
EUROPE, AMERICA, OTHER, ZERI, VUD = 2, 4, 8, 1, 16
NATIONS = [
    # id, code, pool, region, rating, flag, home kit, away kit, faces
    (1, "ENG", "en", EUROPE, 85, "centrecross/ffffff/ce1124", ("ffffff", "1e2a5a"), ("c8102e", "ffffff"), "light"),
    (2, "GER", "de", EUROPE, 87, "h3/000000/dd0000/ffce00", ("ffffff", "000000"), ("1b1b1b", "d4af37"), "light"),
    (3, "FRA", "fr", EUROPE, 87, "v3/0055a4/ffffff/ef4135", ("1b2a6b", "ffffff"), ("f4f4f4", "1b2a6b"), "mixed"),
    (4, "ESP", "es", EUROPE, 86, "h121/aa151b/f1bf00/aa151b", ("c60b1e", "ffc400"), ("f2e6c9", "c60b1e"), "medium"),
    (5, "ITA", "it", EUROPE, 84, "v3/009246/ffffff/ce2b37", ("1f4fa3", "ffffff"), ("ffffff", "1f4fa3"), "medium"),
    (6, "POR", "pt", EUROPE, 84, "v23+sphere/006600/ff0000", ("a50021", "0b6e3a"), ("f5f5f5", "a50021"), "medium"),
    (7, "NED", "nl", EUROPE, 83, "h3/ae1c28/ffffff/21468b", ("ff6f00", "000000"), ("1c2f5e", "ff6f00"), "light"),
    (8, "BEL", "be", EUROPE, 83, "v3/000000/fdda24/ef3340", ("d21034", "000000"), ("f5f5f5", "d21034"), "mixed"),
    (9, "CRO", "hr", EUROPE, 80, "h3+chequy/ff0000/ffffff/171796", ("ffffff", "e30613"), ("0b2a6f", "ffffff"), "light"),
    (10, "SRB", "rs", EUROPE, 76, "h3+arms/c6363c/0c4076/ffffff", ("c6363c", "ffffff"), ("ffffff", "0c4076"), "light"),
    (11, "RUS", "ru", EUROPE, 74, "h3/ffffff/0039a6/d52b1e", ("ffffff", "0039a6"), ("d52b1e", "ffffff"), "light"),
    (12, "UKR", "ua", EUROPE, 73, "h2/0057b7/ffd700", ("ffd700", "0057b7"), ("0057b7", "ffd700"), "light"),
    (13, "TUR", "tr", EUROPE, 74, "crescent+star/e30a17/ffffff", ("e30a17", "ffffff"), ("ffffff", "e30a17"), "medium"),
    (14, "GRE", "gr", EUROPE, 70, "stripes9+cantoncross/0d5eaf/ffffff", ("ffffff", "0d5eaf"), ("0d5eaf", "ffffff"), "medium"),
    (15, "AUT", "at", EUROPE, 72, "h3/ed2939/ffffff/ed2939", ("ed2939", "ffffff"), ("1a1a1a", "ed2939"), "light"),
    (16, "CZE", "cz", EUROPE, 72, "wedge/ffffff/d7141a/11457e", ("d7141a", "ffffff"), ("ffffff", "11457e"), "light"),
    (17, "JPN", "jp", OTHER, 75, "disc/ffffff/bc002d", ("1a2b8c", "ffffff"), ("ffffff", "1a2b8c"), "asian"),
    (18, "KOR", "kr", OTHER, 73, "taegeuk/ffffff/cd2e3a/0047a0", ("d32f2f", "101820"), ("ffffff", "d32f2f"), "asian"),
    (19, "NGA", "ng", OTHER, 72, "v3/008751/ffffff/008751", ("0f8a4a", "ffffff"), ("ffffff", "0f8a4a"), "dark"),
    (20, "AUS", "us", OTHER, 70, "plain+cantonunion+stars/00008b", ("ffcd00", "00843d"), ("00205b", "ffcd00"), "light"),
    (21, "CAN", "us", AMERICA, 68, "v121+leaf/ff0000/ffffff/ff0000", ("d80621", "ffffff"), ("ffffff", "d80621"), "mixed"),
    (22, "CRC", "la", AMERICA, 67, "h11211/002b7f/ffffff/ce1126/ffffff/002b7f", ("ce1126", "002b7f"), ("ffffff", "ce1126"), "medium"),
    (23, "PAR", "la", AMERICA, 69, "h3+arms/d52b1e/ffffff/0038a8", ("d52b1e", "ffffff"), ("0038a8", "ffffff"), "medium"),
    (24, "ECU", "la", AMERICA, 70, "h211+arms/ffd100/034ea2/ed1c24", ("ffd100", "034ea2"), ("034ea2", "ffd100"), "mixed"),
    (25, "PER", "la", AMERICA, 71, "v3/d91023/ffffff/d91023", ("ffffff", "d91023"), ("d91023", "ffffff"), "medium"),
    (26, "CHI", "la", AMERICA, 74, "h2+cantonstar/ffffff/d52b1e", ("d52b1e", "0039a6"), ("ffffff", "d52b1e"), "medium"),
    (27, "USA", "us", AMERICA, 75, "stripes13+cantonstars/b22234/ffffff", ("ffffff", "0a3161"), ("0a3161", "b22234"), "mixed"),
    (28, "MEX", "la", AMERICA, 77, "v3+eagle/006847/ffffff/ce1126", ("006847", "ffffff"), ("1a1a1a", "006847"), "medium"),
    (29, "COL", "la", AMERICA, 78, "h211/fcd116/003893/ce1126", ("fcd116", "003893"), ("003893", "fcd116"), "mixed"),
    (30, "URU", "la", AMERICA, 80, "stripes9+cantonsun/ffffff/0038a8", ("5cbfeb", "000000"), ("ffffff", "5cbfeb"), "light"),
    (31, "ARG", "la", AMERICA, 86, "h3+sun/74acdf/ffffff/74acdf", ("74acdf", "ffffff"), ("1c2f5e", "74acdf"), "light"),
    (32, "BRA", "br", AMERICA, 88, "diamond/009c3b/ffdf00/002776", ("ffdf00", "009c3b"), ("002776", "ffffff"), "mixed"),
]

# Clubs: id, name, short, association, country nation id (for nationality), pool, rating, crest, kits.
CLUBS = [
    (101, "Montalba CF", "MON", "Spain", 4, "es", 86, ("f1f1f1", "6b2c91"), ("6b2c91", "f1f1f1")),
    (102, "Deportivo Calvera", "CAL", "Spain", 4, "es", 78, ("1565c0", "ffffff"), ("ffeb3b", "1565c0")),
    (103, "Ashbury Rovers", "ASH", "England", 1, "en", 84, ("0d47a1", "ffffff"), ("ffffff", "0d47a1")),
    (104, "Kingsmere United", "KIN", "England", 1, "en", 81, ("b71c1c", "ffffff"), ("212121", "b71c1c")),
    (105, "FC Eisenwald", "EIS", "Germany", 2, "de", 85, ("c62828", "ffffff"), ("ffffff", "c62828")),
    (106, "SV Rheinhafen", "RHE", "Germany", 2, "de", 76, ("2e7d32", "ffffff"), ("ffffff", "2e7d32")),
    (107, "Dinamo Severograd", "SEV", "Russia", 11, "ru", 75, ("1e88e5", "ffffff"), ("ffffff", "1e88e5")),
    (108, "Zvezda Volgoretsk", "ZVE", "Russia", 11, "ru", 71, ("d32f2f", "212121"), ("eeeeee", "d32f2f")),
    (109, "RC Vlaanderhoek", "VLA", "Belgium", 8, "be", 74, ("5e35b1", "ffffff"), ("ffffff", "5e35b1")),
    (110, "Sporting Ardenval", "ARD", "Belgium", 8, "be", 70, ("1b5e20", "fdd835"), ("fdd835", "1b5e20")),
    (111, "FK Dunavac", "DUN", "Serbia", 10, "rs", 73, ("c62828", "ffffff"), ("ffffff", "c62828")),
    (112, "OFK Sremgrad", "SRE", "Serbia", 10, "rs", 66, ("000000", "ffffff"), ("ffffff", "000000")),
    (113, "Olympique Lavandes", "LAV", "France", 3, "fr", 83, ("7e57c2", "ffffff"), ("ffffff", "7e57c2")),
    (114, "AS Montreval", "MTV", "France", 3, "fr", 75, ("00838f", "ffffff"), ("ff7043", "00838f")),
    (115, "AC Vellaterra", "VEL", "Italy", 5, "it", 84, ("000000", "e53935"), ("ffffff", "000000")),
    (116, "Sporting Castelmarino", "CAS", "Italy", 5, "it", 77, ("0277bd", "000000"), ("ffffff", "0277bd")),
    (117, "FK Stepove", "STE", "Ukraine", 12, "ua", 74, ("ff8f00", "000000"), ("ffffff", "ff8f00")),
    (118, "FK Lisovyi", "LIS", "Ukraine", 12, "ua", 67, ("2e7d32", "ffffff"), ("ffffff", "2e7d32")),
    (119, "FC Dijkstede", "DIJ", "Netherlands", 7, "nl", 80, ("e53935", "ffffff"), ("212121", "e53935")),
    (120, "SV Havenlaan", "HAV", "Netherlands", 7, "nl", 72, ("1565c0", "ffffff"), ("ffffff", "1565c0")),
    (121, "Yıldızkent SK", "YIL", "Turkey", 13, "tr", 78, ("fdd835", "0d47a1"), ("0d47a1", "fdd835")),
    (122, "Bozkırspor", "BOZ", "Turkey", 13, "tr", 70, ("6d4c41", "ffffff"), ("ffffff", "6d4c41")),
    (123, "União Serramar", "USE", "Portugal", 6, "pt", 79, ("00897b", "ffffff"), ("ffffff", "00897b")),
    (124, "CD Ribeirinha", "RIB", "Portugal", 6, "pt", 72, ("c62828", "ffffff"), ("1a237e", "ffffff")),
    (125, "PAS Kyanos", "KYA", "Greece", 14, "gr", 73, ("0288d1", "ffffff"), ("ffffff", "0288d1")),
    (126, "AE Thalassina", "THA", "Greece", 14, "gr", 66, ("006064", "ffffff"), ("ffffff", "006064")),
    (127, "NK Jadranac", "JAD", "Croatia", 9, "hr", 74, ("1565c0", "ffffff"), ("ffffff", "1565c0")),
    (128, "HNK Zvonik", "ZVO", "Croatia", 9, "hr", 68, ("ad1457", "ffffff"), ("ffffff", "ad1457")),
    (129, "SC Alpental", "ALP", "Austria", 15, "at", 72, ("558b2f", "ffffff"), ("ffffff", "558b2f")),
    (130, "SV Bergheimat", "BER", "Austria", 15, "at", 65, ("4527a0", "ffffff"), ("ffffff", "4527a0")),
    (131, "FK Vltavan", "VLT", "CzechRepublic", 16, "cz", 73, ("d84315", "ffffff"), ("ffffff", "d84315")),
    (132, "SK Hradov", "HRA", "CzechRepublic", 16, "cz", 67, ("37474f", "ffeb3b"), ("ffeb3b", "37474f")),
]

# Clubs of the other two regions (the quick match's America and Other grids): id, name, short,
# country nation id, pool, rating, kits, faces. Drawn with a generator of their own, so the rows
# above keep their numbers.
REGION_CLUBS = [
    ("America", [
        (133, "Atlético Serrano", "SER", 32, "br", 80, ("1b5e20", "ffeb3b"), ("ffffff", "1b5e20"), "mixed"),
        (134, "Club Río Plateado", "RPL", 31, "la", 79, ("1565c0", "fdd835"), ("fdd835", "1565c0"), "light"),
        (135, "Deportivo Cordillera", "COR", 29, "la", 74, ("c62828", "1a237e"), ("ffffff", "c62828"), "medium"),
        (136, "Real Tenochca", "TEN", 28, "la", 76, ("004d40", "ffffff"), ("ffffff", "004d40"), "medium"),
        (137, "Bayfront FC", "BAY", 27, "us", 72, ("0d47a1", "ff7043"), ("ff7043", "0d47a1"), "mixed"),
        (138, "Nacional Costero", "NCO", 30, "la", 75, ("ffffff", "0d47a1"), ("0d47a1", "ffffff"), "light"),
    ]),
    ("Other", [
        (139, "Sakuragawa FC", "SAK", 17, "jp", 74, ("e91e63", "ffffff"), ("ffffff", "e91e63"), "asian"),
        (140, "Hanseong United", "HAN", 18, "kr", 72, ("b71c1c", "000000"), ("ffffff", "b71c1c"), "asian"),
        (141, "Lagoon Stars", "LAG", 19, "ng", 71, ("2e7d32", "ffffff"), ("ffffff", "2e7d32"), "dark"),
        (142, "Harbourside City", "HAR", 20, "us", 70, ("01579b", "ffd600"), ("ffd600", "01579b"), "light"),
        (143, "Kaminari SC", "KAM", 17, "jp", 69, ("311b92", "ffeb3b"), ("ffeb3b", "311b92"), "asian"),
        (144, "Savanna Rangers", "SAV", 19, "ng", 68, ("ff6f00", "000000"), ("000000", "ff6f00"), "dark"),
    ]),
]

# Face sets. Ids 1-4 by complexion, 5 the default set for a role-less lookup, 6 goalkeepers.
FACES = [
    (1, "Light", "None", "None", ["face/f2d3bd/5a3b1c/1", "face/f0cfb4/2b1d10/2", "face/f5dcc8/b58a3c/3", "face/ecc7ad/7a4a21/4"]),
    (2, "Medium", "None", "None", ["face/d9a77f/20140c/1", "face/cf9a70/3a2412/2", "face/dcae86/110b07/3", "face/c98f63/2a1a0e/4"]),
    (3, "Dark", "None", "None", ["face/8d5a3b/0b0705/1", "face/7a4a2e/0b0705/2", "face/6b3e26/0b0705/3", "face/9c6644/1a0f08/4"]),
    (4, "East Asian", "None", "None", ["face/efd2b0/0b0705/1", "face/e8c8a4/0b0705/2", "face/f1d6b8/1a0f08/3", "face/e3c09a/0b0705/4"]),
    (5, "Default", "None", "None", ["face/dcae86/3a2412/1"]),
    (6, "Goalkeepers", "Goalkeeper", "Center", ["face/e2b48c/2b1d10/1", "face/a8714a/0b0705/2"]),
]
FACE_MIX = {"light": [1, 1, 1, 2], "medium": [2, 2, 1, 3], "mixed": [1, 2, 3, 3], "dark": [3, 3, 3, 2], "asian": [4, 4, 4, 4]}
CLUB_FACES = [1, 1, 2, 2, 3, 1, 2, 3, 4]


def jittered(rating, gen=None):
    gen = gen or rng
    a = max(50, min(95, rating + gen.randint(-4, 4)))
    m = max(50, min(95, rating + gen.randint(-4, 4)))
    d = max(50, min(95, 3 * rating - a - m))
    return {"attack": a, "midfield": m, "defense": d}


def kit(colours, dark):
    primary, secondary = colours
    return {"type": "Dark" if dark else "Light", "texture": "kit/plain/%s/%s" % (primary, secondary),
            "nameColor": hex_rgb(secondary)}


def luminance(hexc):
    r, g, b = (int(hexc[i:i + 2], 16) for i in (0, 2, 4))
    return 0.299 * r + 0.587 * g + 0.114 * b


def hex_rgb(hexc):
    return [int(hexc[i:i + 2], 16) for i in (0, 2, 4)]


def kits(home, away):
    # The darker of the two kits is the dark one, so the match preview can always find a contrast.
    home_dark = luminance(home[0]) < luminance(away[0])
    return kit(home, home_dark), kit(away, not home_dark)


teams = []
for (nid, code, pool, region, rating, flag, home, away, faces) in NATIONS:
    h, a = kits(home, away)
    flags = [n for n, bit in (("Europe", EUROPE), ("America", AMERICA), ("Other", OTHER)) if region & bit]
    if region == AMERICA:
        flags.insert(0, "Zeri")
    teams.append({
        "name": "", "shortName": "nation_%d_short" % nid, "id": nid,
        "faceId": FACE_MIX[faces][0], "selectionFaceId": FACE_MIX[faces][0], "nationality": nid,
        "association": "Unknown", "type": "Nation", "typeFlag": flags,
        "flag": "flag/" + flag, "alternateFlag": "flag/" + flag + "/round",
        "color": hex_rgb(home[0]) + [80], "alternateColor": hex_rgb(home[1]) + [80],
        "homeJersey": h, "awayJersey": a, "stats": jittered(rating)})
for (cid, name, short, assoc, nation, pool, rating, home, away) in CLUBS:
    h, a = kits(home, away)
    teams.append({
        "name": name, "shortName": short, "id": cid, "faceId": CLUB_FACES[cid % len(CLUB_FACES)],
        "selectionFaceId": 1 + cid % 4, "nationality": nation, "association": assoc, "type": "Club",
        "typeFlag": ["Europe", "VuD"], "flag": "crest/shield/%s/%s" % home, "alternateFlag": "crest/round/%s/%s" % home,
        "color": hex_rgb(home[0]) + [80], "alternateColor": hex_rgb(home[1]) + [80],
        "homeJersey": h, "awayJersey": a, "stats": jittered(rating)})

rng_regions = random.Random(20261228)
for region, rows in REGION_CLUBS:
    for (cid, name, short, nation, pool, rating, home, away, faces) in rows:
        h, a = kits(home, away)
        stats = jittered(rating, rng_regions)
        teams.append({
            "name": name, "shortName": short, "id": cid, "faceId": FACE_MIX[faces][0],
            "selectionFaceId": FACE_MIX[faces][1], "nationality": nation, "association": "Unknown", "type": "Club",
            "typeFlag": [region], "flag": "crest/shield/%s/%s" % home, "alternateFlag": "crest/round/%s/%s" % home,
            "color": hex_rgb(home[0]) + [80], "alternateColor": hex_rgb(home[1]) + [80],
            "homeJersey": h, "awayJersey": a, "stats": stats})

write("Databases/teams_v3", {
    "goalieJerseys": ["kit/goalie/2e7d32/000000", "kit/goalie/fdd835/000000", "kit/goalie/6a1b9a/ffffff",
                      "kit/goalie/ff6f00/000000"],
    "goalieJerseys2ndGen": ["kit/goalie2/43a047/111111", "kit/goalie2/fbc02d/111111", "kit/goalie2/8e24aa/ffffff",
                            "kit/goalie2/f4511e/111111", "kit/goalie2/00acc1/111111"],
    "teams": teams})

# ---------------------------------------------------------------------------------------------
# Players: eleven per team, the goalkeeper first with shirt 1, then the field players in the
# formation's order with the usual numbers.
SHIRTS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
players, memberships = [], []
used_names = set()
pid = 0


def invent(pool):
    firsts, lasts = POOLS[pool]
    for _ in range(200):
        first, last = rng.choice(firsts), rng.choice(lasts)
        if last in FAMOUS or (first, last) in used_names:
            continue
        used_names.add((first, last))
        return first, last
    raise SystemExit("name pool %s is exhausted" % pool)


def squad(team_id, pool, nationality, face_mix, foreign=None):
    global pid
    for i, shirt in enumerate(SHIRTS):
        pid += 1
        nat, p = nationality, pool
        if foreign and i in (3, 7, 9):  # clubs field a few players from abroad
            nat, p = foreign[i % len(foreign)]
        first, last = invent(p)
        face = 6 if i == 0 else (face_mix[rng.randrange(len(face_mix))] if rng.random() < 0.8 else 0)
        players.append({"id": pid, "faceId": face, "defName": {"firstName": first, "lastName": last, "nationality": nat}})
        memberships.append({"playerId": pid, "teamId": team_id, "jerseyNumber": shirt})


for (nid, code, pool, region, rating, flag, home, away, faces) in NATIONS:
    squad(nid, pool, nid, FACE_MIX[faces])
nation_pool = {n[0]: n[2] for n in NATIONS}
for (cid, name, short, assoc, nation, pool, rating, home, away) in CLUBS:
    others = [n for n in (32, 31, 3, 19, 30, 17, 29, 2) if n != nation]
    foreign = [(n, nation_pool[n]) for n in rng.sample(others, 3)]
    squad(cid, pool, nation, CLUB_FACES, foreign)

# The other regions' clubs, drawn last so every earlier footballer keeps his name.
rng = rng_regions
for region, rows in REGION_CLUBS:
    for (cid, name, short, nation, pool, rating, home, away, faces) in rows:
        squad(cid, pool, nation, FACE_MIX[faces])

write("Databases/players_v2", {"players": players, "playersToTeams": memberships})

# Nationalities (the nation ids): flags for the profile screens; names are in the vocabularies.
import texts as _texts  # noqa: E402
write("Databases/nationalities", {"nationalities": [
    {"name": _texts.NATIONS[n[0]][0], "id": n[0], "flag": "flag/" + n[5], "nameDictionaryId": 0} for n in NATIONS]})

write("Databases/faces", {
    "defaultHomeSkin": "skin/home/d9a77f", "defaultAwaySkin": "skin/away/d9a77f",
    "levels": [{"name": n, "id": i, "position": pos, "side": side, "faceTextures": tex} for (i, n, pos, side, tex) in FACES]})

# Stadiums: the quick match's two locations.
write("Databases/stadiums", {"levels": [
    {"name": "Rio de Janeiro", "id": 1, "sceneId": 11},
    {"name": "London", "id": 2, "sceneId": 8}]})

# ---------------------------------------------------------------------------------------------
# Formations on the 43 x 25 region grid (index = x + 43 * y), for a side on the Left half: it
# defends column 0 and attacks towards column 42; rows 0-24 run across the pitch and the goals
# sit on rows 11-13. Each slot gives its defence cell (also its place at a restart), its attack
# cell and the corners of its movement area, which the computer's brain walks cell by cell into a
# 256-cell list, so no area may hold more. The field slots' areas together cover the whole grid,
# so a ball that stops anywhere has a chaser. The back four defend close to their goal, which
# keeps the other side's offside column deep enough for its forwards to reach shooting range, and
# the forwards' attack cells lie within three columns of the goal line, so the goal cells share
# the bonus of the cells round their target. In attack the wide midfielders run on down their
# wings to the goal line (their areas reach the last column, their attack cells sit in its last
# ten metres outside the box), where a pass from them finds the forwards in the box, and the
# full-backs go past halfway behind them; the other side's full-backs and wide men meet them there.
GRID_X, GRID_Y = 43, 25
MAX_AREA_CELLS = 256


def cell(x, y):
    assert 0 <= x < GRID_X and 0 <= y < GRID_Y, (x, y)
    return x + GRID_X * y


def slot(pos, side, defend, attack, move_from, move_to):
    area = (move_to[0] - move_from[0] + 1) * (move_to[1] - move_from[1] + 1)
    assert area <= MAX_AREA_CELLS, (pos, side, area)
    return {"position": pos, "side": side, "defenseRegionIndex": cell(*defend), "attackRegionIndex": cell(*attack),
            "moveStartIndex": cell(*move_from), "moveEndIndex": cell(*move_to)}


GK = slot("Goalkeeper", "Center", (1, 12), (4, 12), (0, 9), (5, 15))
BACK_FOUR = [slot("Defender", "Left", (3, 20), (16, 22), (0, 15), (23, 24)),
             slot("Defender", "Center", (2, 14), (13, 14), (0, 8), (18, 19)),
             slot("Defender", "Center", (2, 10), (13, 10), (0, 5), (18, 16)),
             slot("Defender", "Right", (3, 4), (16, 2), (0, 0), (23, 9))]
FORMATIONS = {
    "442": [GK] + BACK_FOUR + [
            slot("Midfielder", "Left", (16, 18), (38, 21), (16, 16), (42, 24)),
            slot("Midfielder", "Center", (15, 14), (26, 14), (10, 7), (30, 18)),
            slot("Midfielder", "Center", (15, 10), (26, 10), (10, 6), (30, 17)),
            slot("Midfielder", "Right", (16, 6), (38, 3), (16, 0), (42, 8)),
            slot("Attacker", "Center", (24, 14), (40, 14), (24, 12), (42, 24)),
            slot("Attacker", "Center", (24, 10), (40, 10), (24, 0), (42, 12))],
    "433": [GK] + BACK_FOUR + [
            slot("Midfielder", "Left", (16, 18), (27, 21), (10, 13), (30, 24)),
            slot("Midfielder", "Center", (13, 12), (24, 12), (10, 6), (28, 18)),
            slot("Midfielder", "Right", (16, 6), (27, 3), (10, 0), (30, 11)),
            slot("Attacker", "Left", (25, 20), (39, 20), (22, 13), (42, 24)),
            slot("Attacker", "Center", (25, 12), (40, 12), (22, 7), (42, 18)),
            slot("Attacker", "Right", (25, 4), (39, 4), (22, 0), (42, 11))],
}
for name, slots in FORMATIONS.items():
    # Every cell lies in some field slot's area, so a ball that stops anywhere has a chaser.
    covered = set()
    for sl in slots[1:]:
        a, b = sl["moveStartIndex"], sl["moveEndIndex"]
        covered |= {cell(x, y) for x in range(a % GRID_X, b % GRID_X + 1) for y in range(a // GRID_X, b // GRID_X + 1)}
    assert len(covered) == GRID_X * GRID_Y, (name, GRID_X * GRID_Y - len(covered))
for name, slots in FORMATIONS.items():
    write("Formations/" + name, {"positions": slots})

exec(open(os.path.join(os.path.dirname(__file__), "gen_levels.py"), encoding="utf-8").read())

# ---------------------------------------------------------------------------------------------
# Team-AI role settings (assets/AI): every asset carries all 66 fields at their defaults; only
# useMovementBoundaryRegions differs by role. Every field role weighs its movement area: without
# those weights a footballer on the ball rates his team-mates' cells above any cell he could carry
# it to, and stands still with it when none of them can take a pass. A keeper's turn does nothing,
# so his asset keeps the default off.
AI_DEFAULTS = json.load(open(os.path.join(os.path.dirname(__file__), "ai_defaults.json"), encoding="utf-8"))
AI_MOVEMENT = {"Default": True,
               "GoalkeeperCenter": False,
               "DefenderLeft": True, "DefenderCenter": True, "DefenderRight": True,
               "MidfielderLeft": True, "MidfielderCenter": True, "MidfielderRight": True,
               "AttackerLeft": True, "AttackerCenter": True, "AttackerRight": True}
for name, movement in AI_MOVEMENT.items():
    asset = dict(AI_DEFAULTS)
    asset["useMovementBoundaryRegions"] = movement
    write("AI/" + name, asset)
