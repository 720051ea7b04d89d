/*
 * Turns a byte stream into a Document in one forward pass, then checks what can be known only at
 * its end. ParseDocument runs a Parser, which recurses from record to value to nested record and
 * stores the records in the document's arena. Library ids and class metadata must be known at the
 * point of use, while object references are noted and looked up once the id table is sorted. The
 * first error message is kept and false or null is passed up to the caller. ParseDocument does not
 * call CheckAcyclic, so a document that parses may still hold cycles.
 */
#include "engine/nrbf/Document.h"

#include <cstring>
#include <unordered_set>

#include "engine/nrbf/ByteIO.h"
#include "engine/nrbf/Utf8.h"

namespace pw::nrbf {

float Primitive::AsFloat() const {
  uint32_t b = static_cast<uint32_t>(bits);
  float f;
  // Copies the low 32 bits as a pattern; a cast would convert the integer's value instead.
  std::memcpy(&f, &b, 4);
  return f;
}

double Primitive::AsDouble() const {
  // A Single fills only the low half of bits. 1.0f is kept as 0x3F800000, which read as eight
  // bytes of a double would be a tiny number, so it is widened by value.
  if (type == PrimitiveType::Single) return AsFloat();
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

namespace {

// Holds the state of one parse: the cursor, the document being filled and the tables needed on the
// way. Run is called once, and after a failure the document is left half filled for ParseDocument
// to clear.
class Parser {
 public:
  Parser(std::string_view bytes, Document& doc) : in_(bytes), doc_(doc) {
    // A starting guess to save regrowth, not a limit: 2400 bytes reserve room for 108 entries.
    doc_.objects.reserve(bytes.size() / 24 + 8);
  }

  bool Run() {
    uint8_t t;
    // Read directly and not through NextRecordType, which would accept library records ahead of
    // the header.
    if (!in_.U8(t)) return Fail("empty stream");
    if (t != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return Fail("stream does not start with a header");
    if (!in_.I32(doc_.rootId) || !in_.I32(doc_.headerId) || !in_.I32(doc_.majorVersion) ||
        !in_.I32(doc_.minorVersion))
      return Truncated();
    if (doc_.majorVersion != 1 || doc_.minorVersion != 0) return Fail("unsupported format version");
    for (;;) {
      RecordType type;
      if (!NextRecordType(type)) return false;
      if (type == RecordType::MessageEnd) break;
      if (!IsObjectRecord(type)) return Fail(std::string("unexpected top-level ") + Name(type));
      Record* rec = ParseObject(type, 0);
      if (!rec) return false;
      doc_.records.push_back(rec);
    }
    if (!in_.atEnd()) return Fail("bytes after message end");
    auto& objs = doc_.objects;
    // Document::Find does a binary search, so it gives no usable answer until this sort is done.
    // Sorting also puts equal ids side by side, which lets the loop below find duplicates by
    // comparing neighbours.
    std::stable_sort(objs.begin(), objs.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < objs.size(); ++i)
      if (objs[i].first == objs[i - 1].first)
        return Fail("object id " + std::to_string(objs[i].first) + " used twice");
    // Done at the end because a reference may name an object that comes later in the stream. The
    // saved offset lets the message point at the reference and not at the end of the stream.
    for (auto& [id, at] : references_)
      if (!doc_.Find(id)) return FailAt(at, "dangling reference to id " + std::to_string(id));
    if (!doc_.root()) return Fail("root id " + std::to_string(doc_.rootId) + " names no object");
    return true;
  }

  std::string error;

 private:
  static bool IsObjectRecord(RecordType t) {
    switch (t) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return true;
      default: return false;
    }
  }

  bool Fail(std::string msg) { return FailAt(in_.offset(), std::move(msg)); }
  // Callers up the chain may fail again after an inner fault, so a later message never replaces
  // the first.
  bool FailAt(size_t at, std::string msg) {
    if (error.empty()) error = msg + " (at byte " + std::to_string(at) + ")";
    return false;
  }
  bool Truncated() { return Fail("stream ends inside a record"); }

  bool ReadString(std::string& out) {
    std::string_view v;
    bool tooLong = false;
    if (!in_.String(v, tooLong)) return tooLong ? Fail("string length larger than the bytes left") : Truncated();
    // Copies the text, so the document does not depend on the input bytes after the parse.
    out = SanitizeUtf8(v);
    return true;
  }

  bool ReadCount(int32_t& n, const char* what, size_t minBytesEach) {
    if (!in_.I32(n)) return Truncated();
    if (n < 0) return Fail(std::string("negative ") + what);
    // Stops a forged count before anything is sized by it. With minBytesEach 1 and 200 bytes left,
    // a count of 1000 is refused. The product is taken in 64 bits so that it cannot wrap.
    if (static_cast<uint64_t>(n) * minBytesEach > in_.left())
      return Fail(std::string(what) + " larger than the bytes left");
    return true;
  }

  // Reads the next record type, taking in any library records on the way.
  bool NextRecordType(RecordType& type) {
    for (;;) {
      uint8_t t;
      if (!in_.U8(t)) return Truncated();
      // Codes 18 to 20 and those above 22 are refused before the cast, so type holds no value from
      // those ranges.
      if (t > 22 || (t > 17 && t < 21)) return Fail("unknown record type " + std::to_string(t));
      type = static_cast<RecordType>(t);
      if (type == RecordType::MethodCall || type == RecordType::MethodReturn)
        return Fail("remoting call records are not object graphs");
      // Libraries can stand before a nested value as well as at top level. Taking them in here
      // means the callers see only the record they have to handle.
      if (type != RecordType::BinaryLibrary) return true;
      Library lib;
      if (!in_.I32(lib.id)) return Truncated();
      if (!ReadString(lib.name)) return false;
      if (!doc_.libraryNames.emplace(lib.id, lib.name).second)
        return Fail("library id " + std::to_string(lib.id) + " used twice");
      doc_.libraries.push_back(std::move(lib));
    }
  }

  // Stores a pointer to the record, which stays valid because the arena is a deque that grows only
  // at its end. Negative ids are accepted.
  bool Register(int32_t id, const Record* rec) {
    if (id == 0) return Fail("object id 0");
    // Duplicates are found once the ids are sorted at the end of the stream.
    doc_.objects.emplace_back(id, rec);
    return true;
  }

  bool ReadPrimitive(PrimitiveType t, Primitive& p) {
    p.type = t;
    switch (t) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte: {
        uint8_t v;
        if (!in_.U8(v)) return Truncated();
        p.bits = v;
        return true;
      }
      case PrimitiveType::SByte: {
        uint8_t v;
        if (!in_.U8(v)) return Truncated();
        // The step through int8_t and int64_t extends the sign: byte 0xFF becomes 64 one bits,
        // which AsInt64 reads as -1. A direct copy would give 255.
        p.bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(v)));
        return true;
      }
      case PrimitiveType::Int16: {
        int16_t v;
        if (!in_.Raw(&v, 2)) return Truncated();
        p.bits = static_cast<uint64_t>(static_cast<int64_t>(v));
        return true;
      }
      case PrimitiveType::UInt16: {
        uint16_t v;
        if (!in_.Raw(&v, 2)) return Truncated();
        p.bits = v;
        return true;
      }
      case PrimitiveType::Int32: {
        int32_t v;
        if (!in_.Raw(&v, 4)) return Truncated();
        p.bits = static_cast<uint64_t>(static_cast<int64_t>(v));
        return true;
      }
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: {
        uint32_t v;
        if (!in_.Raw(&v, 4)) return Truncated();
        p.bits = v;
        return true;
      }
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: {
        uint64_t v;
        if (!in_.Raw(&v, 8)) return Truncated();
        p.bits = v;
        return true;
      }
      case PrimitiveType::Char: {
        uint8_t lead;
        if (!in_.U8(lead)) return Truncated();
        // The lead byte gives the length in UTF-8, so 0xE2 takes two more bytes. A stray
        // continuation byte such as 0x80 counts as one byte and is left to SanitizeUtf8.
        size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::string raw(1, static_cast<char>(lead));
        std::string_view rest;
        if (n > 1) {
          if (!in_.Bytes(n - 1, rest)) return Truncated();
          raw.append(rest);
        }
        p.text = SanitizeUtf8(raw);
        return true;
      }
      case PrimitiveType::Decimal: return ReadString(p.text);
      default: return Fail("invalid primitive type");
    }
  }

  bool ReadPrimitiveCode(PrimitiveType& t) {
    uint8_t c;
    if (!in_.U8(c)) return Truncated();
    if (!IsValidPrimitive(c)) return Fail("invalid primitive type " + std::to_string(c));
    t = static_cast<PrimitiveType>(c);
    return true;
  }

  bool ReadLibraryRef(int32_t& id) {
    if (!in_.I32(id)) return Truncated();
    // Looked up at once, unlike object references, so a library has to be declared before the
    // class or type entry that names it.
    if (!doc_.LibraryName(id)) return Fail("library id " + std::to_string(id) + " was never declared");
    return true;
  }

  bool ReadTypeInfo(TypeEntry& e) {
    switch (e.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: return ReadPrimitiveCode(e.primitive);
      case BinaryType::SystemClass: return ReadString(e.className);
      case BinaryType::Class: return ReadString(e.className) && ReadLibraryRef(e.libraryId);
      default: return true;
    }
  }

  bool ReadBinaryType(BinaryType& t) {
    uint8_t c;
    if (!in_.U8(c)) return Truncated();
    if (c > 7) return Fail("invalid member type " + std::to_string(c));
    t = static_cast<BinaryType>(c);
    return true;
  }

  bool ReadClassInfo(Record& rec, ClassMeta& meta) {
    if (!in_.I32(rec.objectId)) return Truncated();
    if (!ReadString(meta.name)) return false;
    int32_t count;
    // A member name takes at least the one byte of its length prefix, hence the minimum of 1.
    if (!ReadCount(count, "member count", 1)) return false;
    meta.memberNames.resize(count);
    for (auto& n : meta.memberNames)
      if (!ReadString(n)) return false;
    return true;
  }

  bool ReadMemberTypes(ClassMeta& meta) {
    meta.hasTypes = true;
    meta.memberTypes.resize(meta.memberNames.size());
    // Two passes, because the stream lists the type bytes of the whole class first and the extra
    // information after them. For an Int32 member followed by a system class member, the order is
    // both type bytes, then the primitive code, then the class name. A single loop would read the
    // second type byte as a primitive code.
    for (auto& e : meta.memberTypes)
      if (!ReadBinaryType(e.type)) return false;
    for (auto& e : meta.memberTypes)
      if (!ReadTypeInfo(e)) return false;
    return true;
  }

  bool ReadMembers(Record& rec, int depth) {
    const ClassMeta& meta = *rec.meta;
    rec.values.resize(meta.memberNames.size());
    for (size_t i = 0; i < rec.values.size(); ++i) {
      Value& v = rec.values[i];
      // A member declared primitive is stored as a bare value with no record type byte in front.
      // Other members, and those of a class without type information, start with a record type.
      if (meta.hasTypes && meta.memberTypes[i].type == BinaryType::Primitive) {
        v.kind = Value::Kind::Primitive;
        if (!ReadPrimitive(meta.memberTypes[i].primitive, v.primitive)) return false;
      } else if (!ReadValue(v, depth, false)) {
        return false;
      }
    }
    return true;
  }

  // A member value or array element that is itself a record.
  bool ReadValue(Value& v, int depth, bool inArray) {
    // Taken before the record type is read, so a dangling reference is reported where its value
    // begins.
    size_t at = in_.offset();
    RecordType type;
    if (!NextRecordType(type)) return false;
    switch (type) {
      case RecordType::ObjectNull: v.kind = Value::Kind::Null; return true;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        // A run stands for several slots, while a class member is exactly one.
        if (!inArray) return Fail("null run outside an array");
        v.kind = Value::Kind::NullRun;
        v.wideRun = type == RecordType::ObjectNullMultiple;
        if (v.wideRun) {
          if (!in_.I32(v.number)) return Truncated();
        } else {
          uint8_t n;
          if (!in_.U8(n)) return Truncated();
          v.number = n;
        }
        // The wide count is signed. A negative one would move the fill count in ReadElements
        // backwards, and zero would add an entry that fills no slot.
        if (v.number < 1) return Fail("empty null run");
        return true;
      }
      case RecordType::MemberReference:
        v.kind = Value::Kind::Reference;
        if (!in_.I32(v.number)) return Truncated();
        references_.emplace_back(v.number, at);
        return true;
      case RecordType::MemberPrimitiveTyped: {
        v.kind = Value::Kind::Primitive;
        v.typed = true;
        PrimitiveType t;
        return ReadPrimitiveCode(t) && ReadPrimitive(t, v.primitive);
      }
      default:
        if (!IsObjectRecord(type)) return Fail(std::string("unexpected ") + Name(type) + " as a value");
        v.kind = Value::Kind::Inline;
        // Depth grows here, once for each level of inline nesting; top-level records start at 0.
        v.record = ParseObject(type, depth + 1);
        return v.record != nullptr;
    }
  }

  // Adds up the slots of the whole stream. The check against the bytes left is made for one array
  // at a time, and nested arrays could each pass it against the same remaining bytes.
  bool ClaimSlots(int64_t n) {
    slots_ += n;
    if (slots_ > kMaxArraySlots) return Fail("arrays hold more slots than a save file can");
    return true;
  }

  bool ReadElements(Record& rec, int depth) {
    if (rec.elementType.type == BinaryType::Primitive) {
      // A size of 0 is counted as one byte per element. With size 4, an array of 1000 slots needs
      // 4000 bytes left, and this is known before the vector is sized.
      int size = FixedSize(rec.elementType.primitive);
      uint64_t need = static_cast<uint64_t>(rec.slots) * static_cast<uint64_t>(size ? size : 1);
      if (need > in_.left()) return Fail("array length larger than the bytes left");
      if (!ClaimSlots(rec.slots)) return false;
      rec.primitives.resize(static_cast<size_t>(rec.slots));
      for (auto& p : rec.primitives)
        if (!ReadPrimitive(rec.elementType.primitive, p)) return false;
      return true;
    }
    // A null run packs many slots in a few bytes; beyond that every slot costs a byte.
    if (static_cast<uint64_t>(rec.slots) > static_cast<uint64_t>(in_.left()) * 255)
      return Fail("array length larger than the bytes left");
    if (!ClaimSlots(rec.slots)) return false;
    int64_t filled = 0;
    // Counts slots, not entries, since a run stays one Value. Ten slots given as a reference, a
    // run of eight and a string take filled through 1, 9 and 10 and leave three values, so
    // values.size() can be less than slots.
    while (filled < rec.slots) {
      Value v;
      if (!ReadValue(v, depth, true)) return false;
      if (v.kind == Value::Kind::NullRun) {
        if (v.number > rec.slots - filled) return Fail("null run longer than the array");
        filled += v.number;
      } else {
        ++filled;
      }
      rec.values.push_back(std::move(v));
    }
    return true;
  }

  Record* ParseObject(RecordType type, int depth) {
    // ParseObject, ParseBody, ReadMembers or ReadElements, and ReadValue call one another, so this
    // limit is what bounds the call stack on nested input.
    if (depth > kMaxDepth) {
      Fail("records nested too deep");
      return nullptr;
    }
    // Later records are added to the arena while this one is still being filled. A deque keeps the
    // reference valid; a vector could move the record.
    Record& rec = doc_.arena.emplace_back();
    rec.type = type;
    if (!ParseBody(rec, depth)) return nullptr;
    return &rec;
  }

  bool ParseBody(Record& rec, int depth) {
    switch (rec.type) {
      case RecordType::ClassWithId: {
        if (!in_.I32(rec.objectId) || !in_.I32(rec.metadataId)) return Truncated();
        // The id must belong to an earlier record that carried its own class description. Naming
        // another ClassWithId fails, because such records are not entered in metas_.
        auto it = metas_.find(rec.metadataId);
        if (it == metas_.end()) return Fail("class metadata id " + std::to_string(rec.metadataId) + " unknown");
        rec.meta = it->second;
        if (!Register(rec.objectId, &rec)) return false;
        return ReadMembers(rec, depth);
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        auto meta = std::make_shared<ClassMeta>();
        if (!ReadClassInfo(rec, *meta)) return false;
        bool typed = rec.type == RecordType::SystemClassWithMembersAndTypes ||
                     rec.type == RecordType::ClassWithMembersAndTypes;
        if (typed && !ReadMemberTypes(*meta)) return false;
        meta->system = rec.type == RecordType::SystemClassWithMembers ||
                       rec.type == RecordType::SystemClassWithMembersAndTypes;
        // In the stream the class's own library id follows the member types, so it can be read
        // only after them.
        if (!meta->system && !ReadLibraryRef(meta->libraryId)) return false;
        rec.meta = meta;
        if (!Register(rec.objectId, &rec)) return false;
        // Entered before the members are read, so that an object nested inside this one can reuse
        // its class. A list node whose next node is stored inline as ClassWithId needs this.
        metas_[rec.objectId] = meta;
        return ReadMembers(rec, depth);
      }
      case RecordType::BinaryObjectString:
        if (!in_.I32(rec.objectId)) return Truncated();
        if (!ReadString(rec.text)) return false;
        return Register(rec.objectId, &rec);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        int32_t length;
        if (!in_.I32(rec.objectId)) return Truncated();
        if (!in_.I32(length)) return Truncated();
        if (length < 0) return Fail("negative array length");
        // Filled in as for a BinaryArray of rank one, so that later code can use lengths, slots
        // and elementType for both.
        rec.lengths = {length};
        rec.slots = length;
        if (rec.type == RecordType::ArraySinglePrimitive) {
          rec.elementType.type = BinaryType::Primitive;
          if (!ReadPrimitiveCode(rec.elementType.primitive)) return false;
        } else {
          rec.elementType.type = rec.type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        if (!Register(rec.objectId, &rec)) return false;
        return ReadElements(rec, depth);
      }
      case RecordType::BinaryArray: {
        uint8_t at;
        int32_t rank;
        if (!in_.I32(rec.objectId) || !in_.U8(at) || !in_.I32(rank)) return Truncated();
        if (at > 5) return Fail("invalid array kind " + std::to_string(at));
        rec.arrayType = static_cast<BinaryArrayType>(at);
        if (rank < 1 || rank > kMaxRank) return Fail("invalid array rank " + std::to_string(rank));
        // These four kinds have one dimension by definition; the rectangular ones may have any
        // rank the check above allows.
        bool single = rec.arrayType == BinaryArrayType::Single || rec.arrayType == BinaryArrayType::SingleOffset ||
                      rec.arrayType == BinaryArrayType::Jagged || rec.arrayType == BinaryArrayType::JaggedOffset;
        if (single && rank != 1) return Fail("single-dimension array with rank " + std::to_string(rank));
        rec.lengths.resize(rank);
        rec.slots = 1;
        for (auto& l : rec.lengths) {
          if (!in_.I32(l)) return Truncated();
          if (l < 0) return Fail("negative array length");
          // Lengths 2, 3 and 4 give 24 slots, and a zero length gives none. The limit is tested
          // after each factor so that the product does not go on growing with the remaining
          // lengths.
          rec.slots *= l;
          if (rec.slots > kMaxArraySlots) return Fail("array length larger than the bytes left");
        }
        bool offset = rec.arrayType == BinaryArrayType::SingleOffset ||
                      rec.arrayType == BinaryArrayType::JaggedOffset ||
                      rec.arrayType == BinaryArrayType::RectangularOffset;
        if (offset) {
          // Lower bounds follow the complete list of lengths. For kinds without an offset the
          // vector stays empty, and the JSON output relies on that to leave the field out.
          rec.lowerBounds.resize(rank);
          for (auto& b : rec.lowerBounds)
            if (!in_.I32(b)) return Truncated();
        }
        if (!ReadBinaryType(rec.elementType.type) || !ReadTypeInfo(rec.elementType)) return false;
        if (!Register(rec.objectId, &rec)) return false;
        return ReadElements(rec, depth);
      }
      default: return Fail("not an object record");
    }
  }

  ByteReader in_;
  Document& doc_;
  // Class descriptions by the id of the object that brought them; objects of the same class share
  // one ClassMeta.
  std::unordered_map<int32_t, std::shared_ptr<const ClassMeta>> metas_;
  // Referenced id and the byte offset where it was read.
  std::vector<std::pair<int32_t, size_t>> references_;
  int64_t slots_ = 0;
};

}  // namespace

// Whatever out held before is dropped, even if the parse fails. On failure out is empty and error,
// when given, has the message; on success error is left untouched.
bool ParseDocument(std::string_view bytes, Document& out, std::string* error) {
  out = Document{};
  Parser p(bytes, out);
  if (p.Run()) return true;
  if (error) *error = p.error;
  out = Document{};
  return false;
}

namespace {

// Iterative depth-first walk with colours; a grey node reached again closes a cycle.
bool Acyclic(const Document& doc, std::string* error) {
  enum : uint8_t { White, Grey, Black };
  // An absent record gets 0 from operator[], which is White, so unvisited nodes need no setup.
  std::unordered_map<const Record*, uint8_t> colour;
  struct Frame {
    const Record* rec;
    std::vector<const Record*> next;
    size_t i = 0;
  };
  // Collects the references that leave a record, including those held by records nested in it. If
  // A contains B inline and B refers to A, the edge counts as A to A and is seen as a cycle.
  auto children = [&](const Record* r) {
    std::vector<const Record*> out;
    std::vector<const Record*> stack{r};
    // Inline records belong to their parent; their references count as the parent's.
    while (!stack.empty()) {
      const Record* x = stack.back();
      stack.pop_back();
      for (const Value& v : x->values) {
        if (v.kind == Value::Kind::Reference) out.push_back(doc.Find(v.number));
        else if (v.kind == Value::Kind::Inline) stack.push_back(v.record);
      }
    }
    return out;
  };
  // An explicit stack, because a chain of references between top-level records is not bounded by
  // the parser's depth limit and could exhaust the call stack if followed by recursion.
  std::vector<Frame> stack;
  const Record* root = doc.root();
  if (!root) return true;
  stack.push_back({root, children(root)});
  colour[root] = Grey;
  while (!stack.empty()) {
    Frame& f = stack.back();
    // Black means that everything reachable from here has been walked without closing a cycle.
    if (f.i == f.next.size()) {
      colour[f.rec] = Black;
      stack.pop_back();
      continue;
    }
    const Record* n = f.next[f.i++];
    if (!n) continue;
    uint8_t& c = colour[n];
    // Grey nodes are those on the current path. If 1 refers to 2 and 3 and both refer to 4, then 4
    // is already Black at the second visit and passes as a shared object.
    if (c == Grey) {
      if (error) *error = "cyclic reference through id " + std::to_string(n->objectId);
      return false;
    }
    if (c == White) {
      c = Grey;
      // The push may move the frames and leave f dangling, so f.i is advanced above and f is not
      // used after this.
      stack.push_back({n, children(n)});
    }
  }
  return true;
}

}  // namespace

bool CheckAcyclic(const Document& doc, std::string* error) { return Acyclic(doc, error); }

}  // namespace pw::nrbf
