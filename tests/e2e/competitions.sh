#!/usr/bin/env bash
# Competitions end to end on the progress tool: a season, a tournament and both cups played
# through twice with one seed give identical files; every file is one the game loads, laid out as
# the save format says; a developer profile starts the game.
# usage: competitions.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
seed=20261227

fail() { echo "competitions: $*" >&2; exit 1; }
json() { python3 -c "import json,sys; j=json.load(sys.stdin); print($1)"; }
prefs() { python3 -c "import json; print(json.load(open('$1/prefs.json'))['ints'].get('$2', 0))"; }

journey() {
  local dir="$1"
  mkdir -p "$dir"
  p() { "$build/pitchwise-progress" --data-dir "$dir" --seed "$seed" "$@"; }

  p season start 105 >/dev/null
  for round in 1 2 3 4 5 6 7 8 9; do p season play "$round" 2 1 >/dev/null; done
  [ "$(prefs "$dir" finished)" = 3 ] || fail "a season of nine rounds did not finish"
  set +e; p season play 9 1 0 >/dev/null 2>&1; rc=$?; set -e
  [ "$rc" = 1 ] || fail "a round recorded twice gave exit $rc, wanted 1"

  p tournament start 5 >/dev/null
  for _ in $(seq 1 7); do
    stage="$(p tournament show | json "j['tournament']['stage']")"
    [ "$stage" = -1 ] && break
    p tournament play "$stage" 2 0 >/dev/null
  done
  [ "$(p tournament show | json "j['tournament']['ended']")" = True ] || fail "the tournament did not end"
  [ "$(prefs "$dir" finished)" = 1 ] || fail "the tournament's final did not finish it"
  [ "$(prefs "$dir" reward)" = 1 ] || fail "the won final gave no reward"

  p zeri pick 32 >/dev/null
  for level in 7 19 20 9 23 22 18 21; do p zeri level "$level" 2 >/dev/null; done
  for level in 11 12 13 14 15 16; do p zeri match "$level" 2 0 >/dev/null; done
  [ "$(p zeri claim | json "j['trophyClaimed']")" = True ] || fail "the Zeri trophy was not claimed"

  p vud pick 101 >/dev/null
  for level in 2 3 4 5 6 7; do p vud level "$level" 3 >/dev/null; done
  for slot in 0 1 2 3 4 5 6; do p vud match "$slot" 2 0 >/dev/null; done
  [ "$(p vud claim | json "j['trophyClaimed']")" = True ] || fail "the VuD trophy was not claimed"
}

journey "$tmp/a"
journey "$tmp/b"
files="seasonProgress.save seasonSchedule.save seasonScheduler.save seasonTeamStats.save tournamentProgress.save
       tournamentTeamStats.save copaProgress.save vudProgress.save"
for f in $files prefs.json; do
  cmp -s "$tmp/a/$f" "$tmp/b/$f" || fail "$f differs between two runs with one seed"
done

# Each file loads in the game and holds the classes and members of the save format.
for f in $files; do
  "$build/pitchwise-savetool" check "$tmp/a/$f" >/dev/null || fail "the game would not load $f"
  "$build/pitchwise-savetool" dump "$tmp/a/$f" >"$tmp/$f.json"
done
python3 - "$tmp" <<'PY' || fail "a file's layout is not the save format's"
import json, sys
tmp = sys.argv[1]
stats = {"TeamStats": ["teamId", "gameType", "playerStats"],
         "PlayerStats": ["playerId", "matchesPlayed", "goals", "assists"], "GameType": ["value__"]}
base = ["levelId", "open", "completed", "seen"]
match = ["stage", "enemyTeamId", "myScore", "theirScore", "wasShootout", "wasPlayed", "stars"] + base
want = {
    "seasonProgress.save": ({"SeasonProgressTeam": ["clubId", "numWins", "numLoses", "numDraws", "goalsForward", "goalsAgainst"]}, 10),
    "seasonSchedule.save": ({"SeasonScheduleGame": ["round", "homeTeamId", "awayTeamId", "homeScore", "awayScore", "wasPlayed"]}, 9),
    "seasonScheduler.save": ({"SeasonScheduler": ["numTeams", "numMutualMatches", "idToSlot", "slotToId"]}, None),
    "seasonTeamStats.save": (stats, 1),
    "tournamentTeamStats.save": (stats, 1),
    "tournamentProgress.save": ({"TournamentProgressMatch": ["stage", "firstTeamGroupNum", "firstTeamGroupPos",
                                 "secondTeamGroupNum", "secondTeamGroupPos", "firstTeamID", "secondTeamID", "winnerID",
                                 "firstGame", "secondGame", "hasTwoMatches"],
                                 "TournamentProgressMatchResult": ["homeGoals", "awayGoals", "winner"]}, None),
    "copaProgress.save": ({"CopaProgressSave": ["nodes", "matchNodes"], "CopaProgressNode": ["stars"] + base,
                           "CopaMatchProgressNode": match, "CopaMatchStage": ["value__"]}, None),
    "vudProgress.save": ({"VuDProgressSave": ["nodes", "matchNodes"], "VuDProgressNode": ["stars"] + base,
                          "VuDMatchProgressNode": match, "VuDMatchStage": ["value__"]}, None),
}
def walk(node):
    # Every record, the ones written inline in a member or element too.
    if isinstance(node, dict):
        if "record" in node:
            yield node
        for v in node.values():
            yield from walk(v)
    elif isinstance(node, list):
        for v in node:
            yield from walk(v)

for name, (classes, rootLength) in want.items():
    doc = json.load(open(f"{tmp}/{name}.json"))
    records = list(walk(doc["records"]))
    seen = {r["name"]: [m["name"] for m in r["members"]] for r in records
            if r["record"] in ("ClassWithMembersAndTypes", "SystemClassWithMembersAndTypes") and "members" in r}
    for cls, members in classes.items():
        if seen.get(cls) != members:
            sys.exit(f"{name}: {cls} has {seen.get(cls)}")
    root = next(r for r in doc["records"] if r.get("objectId") == doc["header"]["rootId"])
    if rootLength is not None and root.get("lengths") != [rootLength]:
        sys.exit(f"{name}: root {root.get('record')} of lengths {root.get('lengths')}")
    if name == "tournamentProgress.save":
        items = next(r for r in records if r["record"] == "BinaryArray")
        if items["lengths"] != [15]:
            sys.exit(f"{name}: the ties' item array holds {items['lengths']} slots")
    if name in ("copaProgress.save", "vudProgress.save"):
        lengths = sorted(r["lengths"][0] for r in records if r["record"] == "BinaryArray")
        expect = [7, 10] if name.startswith("copa") else [8, 10]
        if lengths != expect:
            sys.exit(f"{name}: slot arrays of {lengths}")
PY

set +e
"$build/pitchwise-progress" season show >/dev/null 2>&1; rc=$?
set -e
[ "$rc" = 2 ] || fail "a call without --data-dir gave exit $rc, wanted 2"

mkdir -p "$tmp/profile"
"$build/pitchwise" --headless --now 1700000000 --data-dir "$tmp/profile" --profile vud-qualified --frames 1 >/dev/null 2>&1 ||
  fail "the game did not start on the vud-qualified profile"
"$build/pitchwise-savetool" check "$tmp/profile/vudProgress.save" >/dev/null || fail "the profile's VuD file does not load"
echo "competitions: season, tournament, Zeri and VuD played through; files identical and loadable"
