#pragma once
// Binding-time state over a parsed stream: resolves values to records, checks record shapes
// against the bound classes, remembers built objects by id and keeps the work bounded.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/Encoder.h"

namespace pw::nrbf {

class Decoder {
 public:
  Decoder(const Document& doc, std::string libraryName) : doc_(doc), libraryName_(std::move(libraryName)) {
    built_.reserve(doc.objects.size());
  }

  const Document& doc() const { return doc_; }
  const std::string& libraryName() const { return libraryName_; }

  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  const std::string& error() const { return error_; }

  // Null gives true with rec == nullptr; a reference or an inline record gives its record.
  bool Resolve(const Value& v, const Record*& rec);
  // The record has exactly this class's name, home (system or the game's library), member
  // names and member types.
  bool CheckShape(const Record& rec, const ClassShape& shape);
  bool TypeMatches(const TypeEntry& file, const TypeSpec& expected) const;

  // Objects already built, by id: shared references stay shared, a cycle is refused.
  struct Built {
    const void* binding = nullptr;
    std::shared_ptr<void> object;
  };
  std::unordered_map<int32_t, Built>& built() { return built_; }

  bool Enter() {
    if (++depth_ > kMaxDepth) return Fail("object graph nested too deep");
    return true;
  }
  void Leave() { --depth_; }
  // Each decoded element and member costs one unit; a stream that names the same big array
  // from many places cannot make the binder copy it without bound.
  bool Spend(int64_t n) {
    budget_ -= n;
    if (budget_ < 0) return Fail("object graph larger than a save file can be");
    return true;
  }

 private:
  const Document& doc_;
  std::string libraryName_;
  std::string error_;
  std::unordered_map<int32_t, Built> built_;
  std::unordered_map<const ClassMeta*, const ClassShape*> checked_;  // metadata already matched
  int depth_ = 0;
  int64_t budget_ = int64_t{1} << 24;
};

}  // namespace pw::nrbf
