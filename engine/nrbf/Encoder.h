#pragma once
// Record emission with the id discipline of the reference serializer: one counter for objects,
// strings, inline value types (negative ids) and the library; reference objects are written
// breadth-first after the object that first names them; a class's metadata is written once and
// named by ClassWithId afterwards.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/ByteIO.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Format.h"

namespace pw::nrbf {

// A member's declared type as the writer emits it; `user` Class entries get the library id.
struct TypeSpec {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className;
  bool operator==(const TypeSpec&) const = default;
};

// The shape of one class record: its name, where it lives and its members in order.
struct ClassShape {
  std::string name;
  bool system = false;
  std::vector<std::string> memberNames;
  std::vector<TypeSpec> memberTypes;
};

class Encoder {
 public:
  using WriteFn = void (*)(Encoder&, int32_t id, const void* object);

  explicit Encoder(std::string libraryName);

  const std::string& libraryName() const { return libraryName_; }
  ByteWriter& out() { return out_; }

  // Starts the stream: the root gets the first id; `write` runs when the queue reaches it.
  void Begin(const void* rootKey, WriteFn write, const void* root);
  // Runs the queue, ends the message; false when a writer reported a fault.
  bool Finish(std::string& bytes, std::string* error);

  // Declares use of the game's library, writing its record the first time.
  void UseLibrary();
  int32_t libraryId() const { return libraryId_; }

  // A member or element that is a reference object: writes a MemberReference to it and queues
  // it when new. Objects with a null key are never shared (containers owned by value).
  void WriteReference(const void* key, WriteFn write, const void* object);
  // A string member or element: inline the first time, a reference to it after that.
  void WriteString(std::string_view s);
  void WriteNull() { out_.U8(static_cast<uint8_t>(RecordType::ObjectNull)); }

  // An inline value type (enum, key/value pair): takes the next negative id.
  int32_t NewValueId() { return -(nextId_++); }

  // The class record header: full metadata the first time a class name is written, ClassWithId
  // after that. The member values follow from the caller.
  void WriteClassHeader(int32_t objectId, const ClassShape& shape);

  // Array headers.
  void WritePrimitiveArrayHeader(int32_t id, int32_t length, PrimitiveType t);
  void WriteStringArrayHeader(int32_t id, int32_t length);
  void WriteClassArrayHeader(int32_t id, int32_t length, const TypeSpec& element);

  // Null runs inside arrays: count them, then flush before the next element and at the end.
  void PendingNull() { ++pendingNulls_; }
  void FlushNulls();

  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  // Id lookup as the reference serializer does it: every lookup but a repeat of the last one
  // advances the counter, even when the object already has its id.
  int32_t Lookup(const void* key, bool& isNew);
  int32_t LookupString(std::string_view s, bool& isNew);
  void WriteTypeInfo(const TypeSpec& t);

  struct Pending {
    int32_t id;
    WriteFn write;
    const void* object;
  };

  std::string libraryName_;
  ByteWriter out_;
  int32_t nextId_ = 1;
  int32_t libraryId_ = 0;
  int32_t rootId_ = 0;
  std::deque<Pending> queue_;
  std::unordered_map<const void*, int32_t> objectIds_;
  std::unordered_map<std::string, int32_t> stringIds_;
  // Metadata already written: by shape (the fast path), and by class name, which a class of the
  // same name but other members must not reuse.
  std::unordered_map<const ClassShape*, int32_t> shapeIds_;
  std::unordered_map<std::string, int32_t> classIds_;
  const void* lastKey_ = nullptr;
  std::string lastString_;
  bool lastWasString_ = false;
  int32_t lastId_ = 0;
  int32_t pendingNulls_ = 0;
  std::string error_;
};

}  // namespace pw::nrbf
