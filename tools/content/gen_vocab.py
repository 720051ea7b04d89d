# Vocabularies of the seven languages. Executed by gen_content.py after gen_levels.py (uses
# its tables); texts come from texts.py.
import texts as T

vocab = {lang: [] for lang in T.LANGS}
_seen = set()


def put(key, values):
    assert len(values) == len(T.LANGS), key
    assert key not in _seen, "key defined twice: " + key
    _seen.add(key)
    for lang, v in zip(T.LANGS, values):
        assert v, (key, lang)
        vocab[lang].append({"key": key, "val": v})


def put_unless_given(key, values):
    # A game's own module may word a long text itself; the generated one is the fallback.
    if key not in _seen:
        put(key, values)


def joined(a, b):
    return tuple(x + " " + y for x, y in zip(a, b))


for nid, names in T.NATIONS.items():
    put("nation_%d" % nid, names)
    put("nation_%d_short" % nid, T.NATION_CODES[nid])
for key, values in T.MISC.items():
    put(key, values)

# Each area of the game keeps its screen texts in a module of its own, texts_<area>.py, with a
# TEXTS dictionary shaped like MISC; one file per area keeps parallel work from colliding.
HINTS = {}  # tips shown in play, put before the '|' of a practice's long text
import glob as _glob
import importlib.util as _ilu
for _path in sorted(_glob.glob(os.path.join(os.path.dirname(__file__), "texts_*.py"))):
    _spec = _ilu.spec_from_file_location(os.path.basename(_path)[:-3], _path)
    _mod = _ilu.module_from_spec(_spec)
    _spec.loader.exec_module(_mod)
    for key, values in _mod.TEXTS.items():
        put(key, values)
    T.UNITS.update(getattr(_mod, "UNITS", {}))  # an area may retell its games
    HINTS.update(getattr(_mod, "HINTS", {}))

CHALLENGE_TYPE = {p: t for (_, p, t, *_rest) in CHALLENGES}
CHALLENGE_TYPE.update({p: t for (_, p, t, *_rest) in VUD_PRACTICES})
REWARD_TROPHY = {c: t for (t, c, _, kind) in TROPHIES if kind == "Pratcise"}


def practice_texts(pid):
    title, short = T.UNITS[pid]
    if pid == 15 or pid >= 50:
        suffix = T.SUFFIX["match"]
    elif 16 <= pid <= 23:
        suffix = T.SUFFIX["special"]
    elif pid in CHALLENGE_TYPE:
        suffix = T.SUFFIX[CHALLENGE_TYPE[pid]]
    else:
        suffix = T.SUFFIX["basics"]
    long = joined(short, suffix)
    if pid in HINTS:
        long = tuple(h + "|" + l for h, l in zip(HINTS[pid], long))
    return title, short, long


career_practices = set()
for (cid, kind, _, pr, _, _) in CAREER:
    if kind in ("Pratcise", "Special"):
        title, short, long = practice_texts(pr)
        career_practices.add(pr)
    elif kind == "Reward":
        tid = REWARD_TROPHY[cid]
        title, short = T.TROPHIES[tid], T.REWARD_SHORT[tid]
        long = joined(short, T.SUFFIX["reward"])
    else:
        title, short = T.PICK_CLUB
        long = joined(short, T.SUFFIX["interactive"])
    put("career_%d_title" % cid, title)
    put("career_%d_short" % cid, short)
    put("career_%d_long" % cid, long)

for pid in PRACTICES:
    if pid not in T.UNITS:
        continue  # the texts come from the game's own module (texts_<area>.py)
    title, short, long = practice_texts(pid)
    put("pratcise_%d_title" % pid, title)
    put("pratcise_%d_desc" % pid, short)
    if pid not in career_practices:
        put_unless_given("pratcise_%d_desclong" % pid, long)
for rid in range(1, 8):
    put("pratcise_reward_%d_title" % rid, T.TROPHIES[rid])
    put("pratcise_reward_%d_desc" % rid, T.REWARD_SHORT[rid])
    put("pratcise_reward_%d_desclong" % rid, joined(T.REWARD_SHORT[rid], T.SUFFIX["reward"]))

for (cid, pid, ctype, *_rest) in CHALLENGES:
    title, short, _ = practice_texts(pid)
    put("challenge_%d_title" % cid, title)
    put_unless_given("challenge_%d_long" % cid, joined(short, T.SUFFIX[ctype]))  # a game may serve rows of several types
for (sid, _, _, pid, _) in SPECIALS:
    title, _, long = practice_texts(pid)
    put("specialchallenge_%d_title" % sid, title)
    put("specialchallenge_%d_long" % sid, long)
for (lvl, pid, *_rest) in VUD_PRACTICES:
    title, _, long = practice_texts(pid)
    put("champions_%d_title" % (lvl - 1), title)  # VuD keys count from 0
    put_unless_given("champions_%d_long" % (lvl - 1), long)

for i, values in enumerate(T.ACHIEVEMENTS, start=1):
    put("achievement_%d_desc" % i, values)
for tid, values in T.TROPHIES.items():
    put("trophy_%d_title" % tid, values)
for n, values in T.LEVEL_REWARDS.items():
    put("level_%d_reward" % n, values)

for lang, terms in vocab.items():
    write("Localization/" + lang, {"langKey": lang, "terms": terms})
