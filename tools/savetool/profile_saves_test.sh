#!/usr/bin/env bash
# A profile-seeded data folder: every save in it is one the game would load, the career file
# holds the finished career, and seeding the same folder again is refused.
set -euo pipefail
game="$1"
tool="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
d="$tmp/data"
"$game" --headless --data-dir "$d" --profile career-complete --frames 1 --trace "$tmp/trace.jsonl"
grep -q '"event":"profile_seeded"' "$tmp/trace.jsonl" || { echo "no profile_seeded in the trace"; exit 1; }
for f in "$d"/*.save; do
  "$tool" check "$f" | grep -q "the game would load it" || { echo "the game would not load $f"; exit 1; }
done
"$tool" dump "$d/careerProgress.save" >"$tmp/career.json"
python3 - "$tmp/career.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
records, pairs = {}, []
def walk(x):
    if isinstance(x, dict):
        if "objectId" in x and "record" in x:
            records[x["objectId"]] = x
            if x.get("name", "").startswith("System.Collections.Generic.KeyValuePair"):
                pairs.append(x)
        for v in x.values():
            walk(v)
    elif isinstance(x, list):
        for v in x:
            walk(v)
walk(doc["records"])
def members(r):
    return {m["name"]: m["value"] for m in r["members"]}
def deref(v):
    return records[v["idRef"]] if isinstance(v, dict) and v.get("record") == "MemberReference" else v
nodes = {members(p)["key"]: deref(members(p)["value"]) for p in pairs}
names = {n["name"] for n in nodes.values() if "name" in n}
assert names == {"CareerProgressNode"}, names
assert [m["name"] for m in nodes[11]["members"]] == ["levelId", "open", "completed", "seen"]
assert members(nodes[11])["completed"] is True, members(nodes[11])
PY
set +e
"$game" --headless --data-dir "$d" --profile career-complete --frames 1 2>"$tmp/err"
rc=$?
set -e
[ "$rc" = 2 ] || { echo "seeding a folder with saves: exit $rc, wanted 2"; exit 1; }
[ "$(wc -l <"$tmp/err")" = 1 ] || { echo "wanted one line of error"; cat "$tmp/err"; exit 1; }
"$game" --headless --data-dir "$tmp/daily" --profile daily-midcycle --now 1700000000 --frames 1
grep -q '"dailyChallengeCycleTimeout": "133445600000000000"' "$tmp/daily/prefs.json" || { echo "deadline not stored"; exit 1; }
"$tool" check "$tmp/daily/dailyChallengeProgress.save" | grep -q "the game would load it"
echo "profile saves: all checked"
