/*
 * Turns objects into an NRBF byte stream through a work queue. Begin writes the stream header and
 * queues the root; Finish pops entries and runs their write functions, which call back into the
 * Write methods and may queue more. Objects, strings and the library draw ids from one counter, so
 * the order of calls fixes the numbers in the output.
 */
#include "engine/nrbf/Encoder.h"

namespace pw::nrbf {

Encoder::Encoder(std::string libraryName) : libraryName_(std::move(libraryName)) {}

// For keys A, B, A on a fresh encoder the ids are 1, 2, 1; the third call still uses up 3, so the
// next new key gets 4.
int32_t Encoder::Lookup(const void* key, bool& isNew) {
  // After a null key lastKey_ is null too; without the null test, two unshared objects in a row
  // would get one id.
  if (key && !lastWasString_ && key == lastKey_) {
    isNew = false;
    return lastId_;
  }
  int32_t id = nextId_++;
  isNew = true;
  if (key) {
    auto [it, inserted] = objectIds_.emplace(key, id);
    isNew = inserted;
    id = it->second;
  }
  lastKey_ = key;
  lastWasString_ = false;
  lastId_ = id;
  return id;
}

int32_t Encoder::LookupString(std::string_view s, bool& isNew) {
  if (lastWasString_ && s == lastString_) {
    isNew = false;
    return lastId_;
  }
  int32_t id = nextId_++;
  auto [it, inserted] = stringIds_.emplace(std::string(s), id);
  isNew = inserted;
  lastString_.assign(s);
  lastWasString_ = true;
  lastKey_ = nullptr;
  lastId_ = it->second;
  return it->second;
}

void Encoder::Begin(const void* rootKey, WriteFn write, const void* root) {
  bool isNew;
  rootId_ = Lookup(rootKey, isNew);
  out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
  out_.I32(rootId_);
  out_.I32(-1);
  out_.I32(1);
  out_.I32(0);
  queue_.push_back({rootId_, write, root});
}

bool Encoder::Finish(std::string& bytes, std::string* error) {
  while (!queue_.empty() && !failed()) {
    // Copied and popped first, because the writer may append to the queue.
    Pending p = queue_.front();
    queue_.pop_front();
    p.write(*this, p.id, p.object);
  }
  // A failed run leaves bytes untouched and gets no MessageEnd.
  if (failed()) {
    if (error) *error = error_;
    return false;
  }
  out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
  bytes = std::move(out_.bytes());
  return true;
}

void Encoder::UseLibrary() {
  if (libraryId_) return;
  bool isNew;
  // The library's id comes from the same counter as the objects'.
  static const char libraryKey = 0;
  libraryId_ = Lookup(&libraryKey, isNew);
  out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
  out_.I32(libraryId_);
  out_.String(libraryName_);
}

// The id is fixed now and the record follows later, so references may point forward, and a cycle
// of keyed objects ends: the second visit finds the id and queues nothing.
void Encoder::WriteReference(const void* key, WriteFn write, const void* object) {
  bool isNew;
  int32_t id = Lookup(key, isNew);
  if (isNew) queue_.push_back({id, write, object});
  out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
  out_.I32(id);
}

void Encoder::WriteString(std::string_view s) {
  bool isNew;
  int32_t id = LookupString(s, isNew);
  if (isNew) {
    out_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    out_.I32(id);
    out_.String(s);
  } else {
    out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
    out_.I32(id);
  }
}

void Encoder::WriteTypeInfo(const TypeSpec& t) {
  switch (t.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: out_.U8(static_cast<uint8_t>(t.primitive)); break;
    case BinaryType::SystemClass: out_.String(t.className); break;
    case BinaryType::Class:
      UseLibrary();
      out_.String(t.className);
      out_.I32(libraryId_);
      break;
    default: break;
  }
}

void Encoder::WriteClassHeader(int32_t objectId, const ClassShape& shape) {
  // Shapes are recognised by address, so one must stay alive and unchanged while the encoder is in
  // use.
  if (auto it = shapeIds_.find(&shape); it != shapeIds_.end()) {
    out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
    out_.I32(objectId);
    out_.I32(it->second);
    return;
  }
  // Same name, other members (an empty and a filled dictionary): full metadata again.
  if (classIds_.emplace(shape.name, objectId).second) shapeIds_.emplace(&shape, objectId);
  // Must come before the class record's first byte, since it may write a whole record of its own.
  if (!shape.system) UseLibrary();
  out_.U8(static_cast<uint8_t>(shape.system ? RecordType::SystemClassWithMembersAndTypes
                                            : RecordType::ClassWithMembersAndTypes));
  out_.I32(objectId);
  out_.String(shape.name);
  // Only the names are counted, so memberTypes must match them in length and order.
  out_.I32(static_cast<int32_t>(shape.memberNames.size()));
  for (auto& n : shape.memberNames) out_.String(n);
  for (auto& t : shape.memberTypes) out_.U8(static_cast<uint8_t>(t.type));
  for (auto& t : shape.memberTypes) WriteTypeInfo(t);
  if (!shape.system) out_.I32(libraryId_);
}

void Encoder::WritePrimitiveArrayHeader(int32_t id, int32_t length, PrimitiveType t) {
  out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
  out_.I32(id);
  out_.I32(length);
  out_.U8(static_cast<uint8_t>(t));
}

void Encoder::WriteStringArrayHeader(int32_t id, int32_t length) {
  out_.U8(static_cast<uint8_t>(RecordType::ArraySingleString));
  out_.I32(id);
  out_.I32(length);
}

void Encoder::WriteClassArrayHeader(int32_t id, int32_t length, const TypeSpec& element) {
  out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
  out_.I32(id);
  out_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
  out_.I32(1);
  out_.I32(length);
  out_.U8(static_cast<uint8_t>(element.type));
  WriteTypeInfo(element);
}

// Picks the shortest form: 3 nulls become two bytes, the record code and 3. A count of 255 still
// fits one byte; 256 would wrap to 0, so it takes the 32-bit form.
void Encoder::FlushNulls() {
  if (pendingNulls_ == 0) return;
  if (pendingNulls_ == 1) {
    out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
  } else if (pendingNulls_ < 256) {
    out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
    out_.U8(static_cast<uint8_t>(pendingNulls_));
  } else {
    out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
    out_.I32(pendingNulls_);
  }
  pendingNulls_ = 0;
}

}  // namespace pw::nrbf
