#!/usr/bin/env python3
"""Builds the golden MS-NRBF streams byte by byte from the published record layouts.

Each stream is what the game's writer must produce for the matching fixture graph in
nrbf_golden_test.cpp; ids follow the reference serializer (root 1, one counter shared by
objects, strings, inline value types as negative ids, and the library record).
Run from this folder: python3 make_golden.py
"""
import struct

LIB = "Pitchwise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
MSCORLIB = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
INT32_AQN = "System.Int32, " + MSCORLIB

PRIM, STRING, OBJECT, SYSCLASS, CLASS, OBJARRAY, STRARRAY, PRIMARRAY = range(8)
BOOL, BYTE, INT16, INT32, INT64, SINGLE, DOUBLE = 1, 2, 7, 8, 9, 11, 6


def i32(v):
    return struct.pack("<i", v)


def lps(s):
    b = s.encode("utf-8")
    n = len(b)
    out = bytearray()
    while True:
        c = n & 0x7F
        n >>= 7
        out.append(c | 0x80 if n else c)
        if not n:
            return bytes(out) + b


def header(root=1):
    return bytes([0]) + i32(root) + i32(-1) + i32(1) + i32(0)


def library(lib_id):
    return bytes([12]) + i32(lib_id) + lps(LIB)


def end():
    return bytes([11])


def type_info(kind, info, lib_id):
    if kind in (PRIM, PRIMARRAY):
        return bytes([info])
    if kind == SYSCLASS:
        return lps(info)
    if kind == CLASS:
        return lps(info) + i32(lib_id)
    return b""


def class_record(obj_id, name, members, lib_id=None):
    """members: list of (name, kind, info). lib_id None means a system class."""
    rec = bytes([4 if lib_id is None else 5]) + i32(obj_id) + lps(name) + i32(len(members))
    for m in members:
        rec += lps(m[0])
    for m in members:
        rec += bytes([m[1]])
    for m in members:
        # A class-typed member names its library; it defaults to the record's own.
        rec += type_info(m[1], m[2], m[3] if len(m) > 3 else lib_id)
    if lib_id is not None:
        rec += i32(lib_id)
    return rec


def class_with_id(obj_id, meta_id):
    return bytes([1]) + i32(obj_id) + i32(meta_id)


def ref(obj_id):
    return bytes([9]) + i32(obj_id)


def string(obj_id, s):
    return bytes([6]) + i32(obj_id) + lps(s)


def null():
    return bytes([10])


def nulls(n):
    return bytes([13, n])


def binary_array(obj_id, length, kind, info, lib_id=None):
    return bytes([7]) + i32(obj_id) + bytes([0]) + i32(1) + i32(length) + bytes([kind]) + type_info(kind, info, lib_id)


def generic(name, *args):
    return name + "[" + ",".join("[" + a + "]" for a in args) + "]"


golden = {}

# A class with primitive members.
golden["primitives"] = (
    header() + library(2)
    + class_record(1, "PrimitiveSample", [("id", PRIM, INT32), ("flag", PRIM, BOOL), ("ratio", PRIM, SINGLE),
                                          ("precise", PRIM, DOUBLE), ("big", PRIM, INT64), ("small", PRIM, BYTE),
                                          ("shortValue", PRIM, INT16)], 2)
    + i32(42) + bytes([1]) + struct.pack("<f", 0.5) + struct.pack("<d", -2.25) + struct.pack("<q", 1 << 40)
    + bytes([200]) + struct.pack("<h", -300)
    + end())

# One string named by two members: an object string, then a reference to it.
golden["shared_string"] = (
    header() + library(2)
    + class_record(1, "NamedPair", [("first", STRING, None), ("second", STRING, None), ("count", PRIM, INT32)], 2)
    + string(3, "Rio de Janeiro") + ref(3) + i32(7)
    + end())

# An array of records with nulls: [A, null, null, B, null].
golden["record_array"] = (
    header() + library(2)
    + binary_array(1, 5, CLASS, "SeasonTeam", 2)
    + ref(3) + nulls(2) + ref(4) + null()
    + class_record(3, "SeasonTeam", [("clubId", PRIM, INT32), ("numWins", PRIM, INT32)], 2) + i32(11) + i32(3)
    + class_with_id(4, 3) + i32(12) + i32(1)
    + end())

# A generic list of three records (capacity 4, so one spare null slot).
list_name = generic("System.Collections.Generic.List`1", "TieResult, " + LIB)
golden["generic_list"] = (
    header() + library(2)
    + class_record(1, list_name, [("_items", CLASS, "TieResult[]", 2), ("_size", PRIM, INT32), ("_version", PRIM, INT32)])
    + ref(3) + i32(3) + i32(3)
    + binary_array(3, 4, CLASS, "TieResult", 2) + ref(4) + ref(5) + ref(6) + null()
    + class_record(4, "TieResult", [("homeGoals", PRIM, INT32), ("awayGoals", PRIM, INT32)], 2) + i32(2) + i32(1)
    + class_with_id(5, 4) + i32(0) + i32(0)
    + class_with_id(6, 4) + i32(1) + i32(3)
    + end())

node_aqn = "ProgressNode, " + LIB
dict_name = generic("System.Collections.Generic.Dictionary`2", INT32_AQN, node_aqn)
pair_name = generic("System.Collections.Generic.KeyValuePair`2", INT32_AQN, node_aqn)
comparer_name = generic("System.Collections.Generic.GenericEqualityComparer`1", INT32_AQN)

# An empty dictionary: no pairs member, hash size 0.
golden["dictionary_empty"] = (
    header()
    + class_record(1, dict_name, [("Version", PRIM, INT32), ("Comparer", SYSCLASS, comparer_name), ("HashSize", PRIM, INT32)])
    + i32(0) + ref(2) + i32(0)
    + class_record(2, comparer_name, [])
    + end())

# A dictionary of int to record with two pairs; the pairs are value types written in place.
golden["dictionary_filled"] = (
    header()
    + class_record(1, dict_name, [("Version", PRIM, INT32), ("Comparer", SYSCLASS, comparer_name),
                                  ("HashSize", PRIM, INT32), ("KeyValuePairs", SYSCLASS, pair_name + "[]")])
    + i32(2) + ref(2) + i32(3) + ref(3)
    + class_record(2, comparer_name, [])
    + binary_array(3, 2, SYSCLASS, pair_name)
    + library(5)
    + class_record(-4, pair_name, [("key", PRIM, INT32), ("value", CLASS, "ProgressNode", 5)])
    + i32(1) + ref(6)
    + class_with_id(-7, -4) + i32(5) + ref(8)
    + class_record(6, "ProgressNode", [("levelId", PRIM, INT32), ("open", PRIM, BOOL)], 5) + i32(0) + bytes([1])
    + class_with_id(8, 6) + i32(0) + bytes([0])
    + end())

# Enum members: the enum's class name with its underlying value in "value__".
golden["enum_member"] = (
    header() + library(2)
    + class_record(1, "MatchSlot", [("teamId", PRIM, INT32), ("stage", CLASS, "MatchStage"), ("next", CLASS, "MatchStage")], 2)
    + i32(9)
    + class_record(-3, "MatchStage", [("value__", PRIM, INT32)], 2) + i32(2)
    + class_with_id(-4, -3) + i32(3)
    + end())

# Inherited fields: own members first, then the base's visible ones, then its private ones
# under "Base+name".
golden["inherited"] = (
    header() + library(2)
    + class_record(1, "StarNode", [("stars", PRIM, INT32), ("levelId", PRIM, INT32), ("open", PRIM, BOOL),
                                   ("NodeBase+secret", PRIM, INT32)], 2)
    + i32(3) + i32(19) + bytes([1]) + i32(-8)
    + end())

for name, data in golden.items():
    with open(name + ".bin", "wb") as f:
        f.write(data)
print("wrote", len(golden), "streams")
