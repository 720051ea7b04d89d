/*
 * Checks parsed records against the classes the game binds, before their values are used. Resolve
 * turns a value into its record, and CheckShape then compares that record's metadata with the
 * expected shape, using TypeMatches for the members. Failures go through Fail, which keeps the
 * first message.
 */
#include "engine/nrbf/Decoder.h"

namespace pw::nrbf {

bool Decoder::Resolve(const Value& v, const Record*& rec) {
  rec = nullptr;
  switch (v.kind) {
    case Value::Kind::Null: return true;
    case Value::Kind::Inline: rec = v.record; return true;
    case Value::Kind::Reference:
      rec = doc_.Find(v.number);
      if (!rec) return Fail("dangling reference to id " + std::to_string(v.number));
      return true;
    // A null run also ends here, so array code has to expand runs before it resolves elements.
    default: return Fail("a primitive where an object was expected");
  }
}

bool Decoder::TypeMatches(const TypeEntry& file, const TypeSpec& expected) const {
  if (file.type != expected.type) return false;
  switch (file.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: return file.primitive == expected.primitive;
    case BinaryType::SystemClass: return file.className == expected.className;
    case BinaryType::Class: {
      // Library ids are local to one stream, so the library is compared by name.
      const std::string* lib = doc_.LibraryName(file.libraryId);
      return file.className == expected.className && lib && *lib == libraryName_;
    }
    default: return true;
  }
}

bool Decoder::CheckShape(const Record& rec, const ClassShape& shape) {
  if (!rec.IsClass()) return Fail("expected an object of class " + shape.name + ", found " + Name(rec.type));
  const ClassMeta& m = *rec.meta;
  // Records of one class share their metadata, so it is matched once.
  if (auto it = checked_.find(&m); it != checked_.end() && it->second == &shape)
    return Spend(static_cast<int64_t>(m.memberNames.size()) + 1);
  if (m.name != shape.name) return Fail("class " + m.name + " where " + shape.name + " was expected");
  if (m.system != shape.system) return Fail("class " + m.name + " from the wrong library");
  if (!m.system) {
    const std::string* lib = doc_.LibraryName(m.libraryId);
    if (!lib || *lib != libraryName_) return Fail("class " + m.name + " is not one of the game's save classes");
  }
  if (!m.hasTypes) return Fail("class " + m.name + " carries no member types");
  // The order of names counts too. Equal name lists also make the index below fit both type lists,
  // given that the shape has one type per name.
  if (m.memberNames != shape.memberNames) return Fail("members of " + m.name + " do not match");
  for (size_t i = 0; i < m.memberTypes.size(); ++i)
    if (!TypeMatches(m.memberTypes[i], shape.memberTypes[i]))
      return Fail("member " + m.name + "." + m.memberNames[i] + " has another type");
  checked_[&m] = &shape;
  // Charged on a repeated match as well: an object with three members costs four units each time,
  // and one with none still costs one.
  return Spend(static_cast<int64_t>(m.memberNames.size()) + 1);
}

}  // namespace pw::nrbf
