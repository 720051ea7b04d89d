#pragma once
// Reads a save file back as its record tree (no classes bound), so tests can check the layout a
// file has on disk: class names, member order, null slots, dictionary shape.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/nrbf/Document.h"
#include "engine/storage/AtomicFile.h"

namespace savetree {

using pw::nrbf::Record;
using pw::nrbf::Value;

struct Tree {
  pw::nrbf::Document doc;
  std::string bytes;

  bool Read(const std::string& path) {
    return pw::ReadWholeFile(path, bytes) && pw::nrbf::ParseDocument(bytes, doc);
  }
  const Record* Root() const { return doc.root(); }
  const Record* Deref(const Value& v) const {
    if (v.kind == Value::Kind::Inline) return v.record;
    if (v.kind == Value::Kind::Reference) return doc.Find(v.number);
    return nullptr;
  }
  static std::vector<std::string> Members(const Record* r) {
    return r && r->meta ? r->meta->memberNames : std::vector<std::string>{};
  }
  static const Value* Member(const Record* r, const std::string& name) {
    if (!r || !r->meta) return nullptr;
    for (size_t i = 0; i < r->meta->memberNames.size(); ++i)
      if (r->meta->memberNames[i] == name) return &r->values[i];
    return nullptr;
  }
  static std::string ClassName(const Record* r) { return r && r->meta ? r->meta->name : std::string(); }
  static int64_t Int(const Record* r, const std::string& name) {
    const Value* v = Member(r, name);
    return v && v->kind == Value::Kind::Primitive ? v->primitive.AsInt64() : -999999;
  }
  static bool Bool(const Record* r, const std::string& name) {
    const Value* v = Member(r, name);
    return v && v->kind == Value::Kind::Primitive && v->primitive.AsBool();
  }
  const Record* Object(const Record* r, const std::string& name) const {
    const Value* v = Member(r, name);
    return v ? Deref(*v) : nullptr;
  }
  // Array elements with null runs spread out (null entries for empty slots).
  std::vector<const Record*> Elements(const Record* array) const {
    std::vector<const Record*> out;
    if (!array) return out;
    for (const Value& v : array->values) {
      if (v.kind == Value::Kind::NullRun) out.insert(out.end(), static_cast<size_t>(v.number), nullptr);
      else out.push_back(Deref(v));
    }
    return out;
  }
  // A standard dictionary's pairs in stored order: key and the value's record.
  std::vector<std::pair<int64_t, const Record*>> Pairs(const Record* dict) const {
    std::vector<std::pair<int64_t, const Record*>> out;
    for (const Record* pair : Elements(Object(dict, "KeyValuePairs"))) {
      if (!pair) continue;
      out.push_back({Int(pair, "key"), Object(pair, "value")});
    }
    return out;
  }
};

}  // namespace savetree
