#!/usr/bin/env python3
"""Writes the knock-out tree's layout asset: assets/Animations/TournamentTree.json.

One state "stage{s}_index{i}" per pair widget (stage0_index0..3, stage1_index0..1,
stage2_index0, stage3_index0 for the final), each frozen by the tree at a normalised time:
0 for page 0, 0.5 for page 1, 1 for page 2. Page p shows stage p in the left column and
stage p + 1 in the right one. A clip keys the pair's anchoredPosition and sizeDelta inside the
tree's container, whose origin is its top-left corner (y grows downward as negative values), so
the layout depends on nothing but the page.

Columns are 1055 apart; a tie box is 390 x 150. The left column's ties stand 190 apart from the
top (centred on page 2, which holds only two); each tie of the right column is centred between
its two feeders. A pair holds two ties, the first at its top and the second at its bottom; an
even pair is anchored by its top edge and an odd one by its bottom edge, so that the tip bubble's
offsets from a round-of-16 pair land beside its tie. Run with: python3 gen_tournament_tree.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "assets", "Animations", "TournamentTree.json")

TIE_W, TIE_H = 390.0, 150.0
PITCH = 190.0
COLUMN_X0, COLUMN_STEP = 235.0, 1055.0
TOP = 20.0
OFF_LEFT = 200.0
TIES = {0: 8, 1: 4, 2: 2, 3: 1}
PAGES = (0, 1, 2)


def tie_depths(stage, page):
    """Centre depth (from the container's top) of every tie of `stage` on `page`."""
    if stage <= page:
        # Page 2 holds two ties and the final: its column is centred in the 785 high tree.
        top = TOP + (PITCH if page == 2 else 0.0)
        return [top + TIE_H / 2 + PITCH * k for k in range(TIES[stage])]
    feeders = tie_depths(stage - 1, page)
    return [(feeders[2 * k] + feeders[2 * k + 1]) / 2 for k in range(TIES[stage])]


def pair_layout(stage, index, page):
    """(x, y, w, h) of the pair: y is its top edge (even index) or bottom edge (odd), negated."""
    column = stage - page
    # A column gone to the left waits a little further out, so its lines on to the next column
    # end before the view's edge.
    x = COLUMN_X0 + COLUMN_STEP * column - (OFF_LEFT if column < 0 else 0.0)
    depths = tie_depths(stage, page)
    if stage == 3:
        top, bottom = depths[0] - TIE_H / 2, depths[0] + TIE_H / 2
    else:
        top, bottom = depths[2 * index] - TIE_H / 2, depths[2 * index + 1] + TIE_H / 2
    anchor = top if index % 2 == 0 else bottom
    return x, -anchor, TIE_W, bottom - top


def pairs():
    for stage, count in ((0, 4), (1, 2), (2, 1), (3, 1)):
        for index in range(count):
            yield stage, index


def clip(stage, index):
    keys = [(page * 0.5, pair_layout(stage, index, page)) for page in PAGES]
    def curve(ch):
        return [[t, round(v[ch], 3)] for t, v in keys]
    return {"length": 1.0, "loop": False, "properties": [
        {"path": "", "property": "anchoredPosition", "curves": [curve(0), curve(1)]},
        {"path": "", "property": "sizeDelta", "curves": [curve(2), curve(3)]}]}


def controller():
    names = ["stage%d_index%d" % p for p in pairs()]
    return {
        "parameters": [],
        "clips": {"Layout_" + n: clip(*p) for n, p in zip(names, pairs())},
        "layers": [{
            "name": "Base",
            "defaultState": names[0],
            "states": [{"name": n, "motion": "Layout_" + n, "speed": 1} for n in names],
            "transitions": [],
        }],
    }


def main():
    c = controller()
    lines = ['{', ' "parameters": [],', ' "clips": {']
    clips = list(c["clips"].items())
    for k, (name, body) in enumerate(clips):
        lines.append('  %s: %s%s' % (json.dumps(name), json.dumps(body), "," if k + 1 < len(clips) else ""))
    lines.append(' },')
    lines.append(' "layers": %s' % json.dumps(c["layers"]))
    lines.append('}')
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
