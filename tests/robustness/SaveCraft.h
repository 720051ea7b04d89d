#pragma once
// Hostile save files made from real ones: the stream is parsed for a map of where each record's
// metadata and first values lie, then a few bytes are changed so the result is still a well-formed
// stream (except for the huge count) that only the binding or the holder's checks can refuse.
// Each craft checks its own result and gives nothing when the save has no place for it.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/Document.h"

namespace savecraft {

using pw::nrbf::BinaryType;
using pw::nrbf::Document;
using pw::nrbf::PrimitiveType;
using pw::nrbf::Record;
using pw::nrbf::RecordType;
using pw::nrbf::Value;

inline std::string Lp(const std::string& s) {
  std::string out;
  uint32_t n = static_cast<uint32_t>(s.size());
  do {
    uint8_t b = n & 0x7F;
    n >>= 7;
    out.push_back(static_cast<char>(n ? (b | 0x80) : b));
  } while (n);
  return out + s;
}

inline std::string I32(int32_t v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

inline std::string U8(RecordType t) { return std::string(1, static_cast<char>(t)); }

// Where a record with full metadata sits in the bytes.
struct ClassSite {
  const Record* record = nullptr;
  size_t start = 0;                // the record type byte
  size_t nameAt = 0;               // the length-prefixed class name
  std::vector<size_t> typeInfoAt;  // per member: its additional type info (when it has one)
  size_t valuesAt = 0;             // the first member value
};

struct Stream {
  std::string bytes;
  Document doc;
  std::vector<ClassSite> classes;  // in stream order

  bool Read(std::string b) {
    bytes = std::move(b);
    if (!pw::nrbf::ParseDocument(bytes, doc)) return false;
    size_t cursor = 0;
    for (const Record& r : doc.arena) {
      if (r.type != RecordType::ClassWithMembersAndTypes && r.type != RecordType::SystemClassWithMembersAndTypes) continue;
      const auto& m = *r.meta;
      const std::string head = U8(r.type) + I32(r.objectId) + Lp(m.name) + I32(static_cast<int32_t>(m.memberNames.size()));
      size_t at = bytes.find(head, cursor);
      if (at == std::string::npos) return false;
      ClassSite s;
      s.record = &r;
      s.start = at;
      s.nameAt = at + 5;
      size_t p = at + head.size();
      for (const auto& n : m.memberNames) p += Lp(n).size();
      p += m.memberNames.size();
      for (const auto& t : m.memberTypes) {
        s.typeInfoAt.push_back(p);
        switch (t.type) {
          case BinaryType::Primitive:
          case BinaryType::PrimitiveArray: p += 1; break;
          case BinaryType::SystemClass: p += Lp(t.className).size(); break;
          case BinaryType::Class: p += Lp(t.className).size() + 4; break;
          default: break;
        }
      }
      if (!m.system) p += 4;
      s.valuesAt = p;
      classes.push_back(s);
      cursor = p;
    }
    return true;
  }

  static bool Parses(const std::string& b) {
    Document d;
    return pw::nrbf::ParseDocument(b, d);
  }
  static bool ParsesWithCycle(const std::string& b) {
    Document d;
    return pw::nrbf::ParseDocument(b, d) && !pw::nrbf::CheckAcyclic(d);
  }

  // The first array claims two thousand million elements; the parser must refuse it without
  // reserving room for them.
  std::optional<std::string> HugeArrayLength() const {
    for (const Record& r : doc.arena) {
      if (!r.IsArray()) continue;
      std::string head = U8(r.type) + I32(r.objectId);
      size_t at = bytes.find(head);
      if (at == std::string::npos) continue;
      size_t lengthAt = r.type == RecordType::BinaryArray ? at + 5 + 1 + 4 : at + 5;
      std::string out = bytes;
      out.replace(lengthAt, 4, I32(INT32_MAX));
      if (out != bytes && !Parses(out)) return out;
    }
    return std::nullopt;
  }

  // A generic list whose count runs far past its backing array.
  std::optional<std::string> ListSizePastItems() const {
    for (const ClassSite& s : classes) {
      const auto& m = *s.record->meta;
      if (m.name.rfind("System.Collections.Generic.List`1", 0) != 0 || m.memberNames.size() != 3) continue;
      const uint8_t first = static_cast<uint8_t>(bytes[s.valuesAt]);
      size_t sizeAt = s.valuesAt + (first == static_cast<uint8_t>(RecordType::MemberReference) ? 5
                                    : first == static_cast<uint8_t>(RecordType::ObjectNull) ? 1 : 0);
      if (sizeAt == s.valuesAt) continue;
      std::string out = bytes;
      out.replace(sizeAt, 4, I32(INT32_MAX));
      if (Parses(out)) return out;
    }
    return std::nullopt;
  }

  // A member declared as another primitive of the same size (an int read as a float, a bool
  // as a byte), so the stream stays well-formed.
  std::optional<std::string> WrongMemberType() const {
    for (int pass = 0; pass < 2; ++pass)
      for (const ClassSite& s : classes) {
        const auto& m = *s.record->meta;
        if (pass == 0 && m.system) continue;  // the game's own classes first
        for (size_t k = 0; k < m.memberTypes.size(); ++k) {
          const auto& t = m.memberTypes[k];
          if (t.type != BinaryType::Primitive) continue;
          PrimitiveType to = t.primitive == PrimitiveType::Int32   ? PrimitiveType::Single
                             : t.primitive == PrimitiveType::Boolean ? PrimitiveType::Byte
                                                                     : PrimitiveType::None;
          if (to == PrimitiveType::None) continue;
          std::string out = bytes;
          out[s.typeInfoAt[k]] = static_cast<char>(to);
          if (Parses(out)) return out;
        }
      }
    return std::nullopt;
  }

  // The first enum value written (an enum is a record with the one member "value__").
  std::optional<std::string> EnumOutOfRange() const {
    for (const ClassSite& s : classes) {
      const auto& m = *s.record->meta;
      if (m.memberNames != std::vector<std::string>{"value__"} || m.memberTypes.empty() ||
          m.memberTypes[0].primitive != PrimitiveType::Int32)
        continue;
      std::string out = bytes;
      out.replace(s.valuesAt, 4, I32(9999));
      if (Parses(out)) return out;
    }
    return std::nullopt;
  }

  // The root, when it is one of the game's classes, else the first of them, renamed to a
  // class that is none of the game's.
  std::optional<std::string> ForeignClassName() const {
    const ClassSite* pick = nullptr;
    for (const ClassSite& s : classes)
      if (s.record->objectId == doc.rootId && !s.record->meta->system) pick = &s;
    for (const ClassSite& s : classes)
      if (!pick && !s.record->meta->system) pick = &s;
    if (!pick) return std::nullopt;
    std::string out = bytes;
    out.replace(pick->nameAt, Lp(pick->record->meta->name).size(), Lp("System.Diagnostics.ProcessStartInfo"));
    if (Parses(out)) return out;
    return std::nullopt;
  }

  // A reference deep in the graph turned back to the root.
  std::optional<std::string> ReferenceCycle() const {
    for (auto it = doc.arena.rbegin(); it != doc.arena.rend(); ++it)
      for (const Value& v : it->values) {
        if (v.kind != Value::Kind::Reference || v.number == doc.rootId) continue;
        const Record* target = doc.Find(v.number);
        if (!target || !(target->IsClass() || target->IsArray())) continue;
        const std::string site = U8(RecordType::MemberReference) + I32(v.number);
        for (size_t at = bytes.find(site); at != std::string::npos; at = bytes.find(site, at + 1)) {
          std::string out = bytes;
          out.replace(at + 1, 4, I32(doc.rootId));
          if (ParsesWithCycle(out)) return out;
        }
      }
    return std::nullopt;
  }

  std::string RootClass() const { return doc.root() && doc.root()->meta ? doc.root()->meta->name : std::string(); }
};

}  // namespace savecraft
