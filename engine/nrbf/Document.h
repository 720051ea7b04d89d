#pragma once
// A parsed MS-NRBF stream: the records as they stand, with every id, length and reference
// checked, but no class bound. ParseDocument never allocates more than the stream's size
// warrants and reports the first fault with its byte offset.
#include <cstdint>
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Format.h"

namespace pw::nrbf {

// One primitive value. Integers are kept sign- or zero-extended in `bits`, reals as their
// IEEE bit patterns, Char and Decimal as text.
struct Primitive {
  PrimitiveType type = PrimitiveType::None;
  uint64_t bits = 0;
  std::string text;

  int64_t AsInt64() const { return static_cast<int64_t>(bits); }
  uint64_t AsUInt64() const { return bits; }
  bool AsBool() const { return bits != 0; }
  float AsFloat() const;
  double AsDouble() const;
};

// A member's declared type: BinaryType plus its additional information.
struct TypeEntry {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string className;                          // SystemClass, Class
  int32_t libraryId = 0;                          // Class
  bool operator==(const TypeEntry&) const = default;
};

struct ClassMeta {
  std::string name;
  std::vector<std::string> memberNames;
  bool hasTypes = false;
  std::vector<TypeEntry> memberTypes;  // one per member when hasTypes
  bool system = true;
  int32_t libraryId = 0;  // user classes only
};

struct Record;

struct Value {
  enum class Kind : uint8_t { Null, NullRun, Primitive, Reference, Inline };
  Kind kind = Kind::Null;
  bool typed = false;      // Primitive: came as a MemberPrimitiveTyped record
  bool wideRun = false;    // NullRun: ObjectNullMultiple (else ObjectNullMultiple256)
  int32_t number = 0;      // Reference: the id; NullRun: the count
  Primitive primitive;
  Record* record = nullptr;  // Inline; owned by the document
};

struct Record {
  RecordType type = RecordType::ObjectNull;
  int32_t objectId = 0;
  // Class records; ClassWithId shares the metadata of the record it names.
  std::shared_ptr<const ClassMeta> meta;
  int32_t metadataId = 0;
  // Class member values in member order, or the elements of a non-primitive array.
  std::vector<Value> values;
  // BinaryObjectString.
  std::string text;
  // Arrays.
  BinaryArrayType arrayType = BinaryArrayType::Single;
  std::vector<int32_t> lengths;
  std::vector<int32_t> lowerBounds;
  TypeEntry elementType;
  int64_t slots = 0;
  std::vector<Primitive> primitives;  // elements of a primitive array

  bool IsClass() const { return meta != nullptr; }
  bool IsArray() const {
    return type == RecordType::BinaryArray || type == RecordType::ArraySinglePrimitive ||
           type == RecordType::ArraySingleObject || type == RecordType::ArraySingleString;
  }
};

struct Library {
  int32_t id = 0;
  std::string name;
};

struct Document {
  Document() = default;
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;
  Document(const Document&) = delete;  // records point into their own document
  Document& operator=(const Document&) = delete;

  int32_t rootId = 0;
  int32_t headerId = 0;
  int32_t majorVersion = 0;
  int32_t minorVersion = 0;
  std::vector<Library> libraries;                      // in stream order
  std::deque<Record> arena;      // every record, in one store that never moves them
  std::vector<Record*> records;  // top-level records in stream order
  // Every record with an id, nested ones too, sorted by id.
  std::vector<std::pair<int32_t, const Record*>> objects;
  std::unordered_map<int32_t, std::string> libraryNames;

  const Record* Find(int32_t id) const {
    auto it = std::lower_bound(objects.begin(), objects.end(), id,
                               [](const std::pair<int32_t, const Record*>& e, int32_t v) { return e.first < v; });
    return it != objects.end() && it->first == id ? it->second : nullptr;
  }
  const Record* root() const { return Find(rootId); }
  const std::string* LibraryName(int32_t id) const {
    auto it = libraryNames.find(id);
    return it == libraryNames.end() ? nullptr : &it->second;
  }
};

// Parses one whole stream: header, records, message end, and nothing after it.
bool ParseDocument(std::string_view bytes, Document& out, std::string* error = nullptr);

// Follows every reference from the root; false on a cycle (the save graphs are trees and DAGs).
bool CheckAcyclic(const Document& doc, std::string* error = nullptr);

}  // namespace pw::nrbf
