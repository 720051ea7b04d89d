/*
 * Translates optionals, vectors, List and std::map to and from the nullable, array, generic list
 * and dictionary records of the .NET binary format. Writers hand the encoder a callback and a
 * pointer to the container, and the callback emits the header and then the contents. Readers
 * resolve a value to a record, turn null into an empty container or optional, and otherwise decode
 * the record. ArrayCodec does the element work for both vectors and lists, while elements, keys
 * and values go through their own Codec, so containers can nest.
 */
#pragma once
// Codecs of containers: nullable wrappers, arrays, generic lists, dictionaries. Part of the save binding: include engine/nrbf/Binding.h.
#include "engine/nrbf/BindingClasses.h"

namespace pw::nrbf {

// ---- Nullable wrappers ------------------------------------------------------------------

template <class X>
struct Codec<std::optional<X>> {
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string& lib) { return Codec<X>::TypeOf(lib); }
  static std::string FullName(const std::string& lib) { return Codec<X>::FullName(lib); }
  static bool IsSystem() { return Codec<X>::IsSystem(); }
  static bool UsesLibrary() { return Codec<X>::UsesLibrary(); }
  static bool IsNull(const std::optional<X>& v) { return !v.has_value(); }
  static void Write(Encoder& e, const std::optional<X>& v) {
    // An absent value becomes a null reference. A present but empty string or vector is still
    // written as an object, so the two stay distinct when read back.
    if (!v) return e.WriteNull();
    Codec<X>::Write(e, *v);
  }
  static bool WriteRoot(Encoder& e, const std::optional<X>& v) { return v && Codec<X>::WriteRoot(e, *v); }
  static bool ReadRecord(Decoder& d, const Record& rec, std::optional<X>& out) {
    out.emplace();
    return Codec<X>::ReadRecord(d, rec, *out);
  }
  static bool Read(Decoder& d, const Value& v, std::optional<X>& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.reset();
      return true;
    }
    // Codec<std::string> has no ReadRecord, so a string's record is decoded here directly.
    if constexpr (std::is_same_v<X, std::string>) {
      out.emplace();
      return ReadStringRecord(d, rec, *out);
    } else {
      return ReadRecord(d, *rec, out);
    }
  }
};

// ---- Arrays -------------------------------------------------------------------------------

template <class E>
constexpr bool IsStringElement = std::is_same_v<E, std::string> || std::is_same_v<E, std::optional<std::string>>;

// Codec<std::vector<E>> inherits this, and Codec<List<E>> uses it for the backing array. The
// element form is chosen at compile time: bare primitives, strings, or values whose declared type
// comes from their own Codec.
template <class E>
struct ArrayCodec {
  using Vec = std::vector<E>;
  // The type of the whole array, as a member that holds it declares it; ElementSpec gives the type
  // of a single slot. For int32_t this is PrimitiveArray with Int32, while ElementSpec is
  // Primitive with Int32.
  static TypeSpec TypeOf(const std::string& lib) {
    if constexpr (PrimitiveValue<E>) return {BinaryType::PrimitiveArray, PrimitiveCode<E>::value, {}};
    else if constexpr (IsStringElement<E>) return {BinaryType::StringArray, PrimitiveType::None, {}};
    else
      return {Codec<E>::IsSystem() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
              FullName(lib)};
  }
  static std::string FullName(const std::string& lib) { return Codec<E>::FullName(lib) + "[]"; }
  static bool IsSystem() { return Codec<E>::IsSystem(); }
  static bool UsesLibrary() { return !Codec<E>::IsSystem(); }

  // Writes `count` slots: the elements, then default slots up to `count` (a list's capacity).
  static void WriteSlots(Encoder& e, int32_t id, const E* items, size_t size, size_t count) {
    // Comes before the header because the header's element type can name the library.
    if (UsesLibrary()) e.UseLibrary();
    if constexpr (PrimitiveValue<E>) {
      e.WritePrimitiveArrayHeader(id, static_cast<int32_t>(count), PrimitiveCode<E>::value);
      // Primitive slots cannot be null, so spare ones hold zero: with size 3 and count 4, three
      // elements and one E{} are written.
      for (size_t i = 0; i < count; ++i) Codec<E>::Write(e, i < size ? items[i] : E{});
      return;
    } else {
      if constexpr (IsStringElement<E>) e.WriteStringArrayHeader(id, static_cast<int32_t>(count));
      else e.WriteClassArrayHeader(id, static_cast<int32_t>(count), Codec<E>::TypeOf(e.libraryName()));
      // Static, so that item below can bind to either an element or the filler without copying.
      // For pointers and optionals the filler is null; an enum's IsNull is false, so its spare
      // slots are written as full values of zero.
      static const E fill{};
      for (size_t i = 0; i < count; ++i) {
        const E& item = i < size ? items[i] : fill;
        bool isNull;
        if constexpr (std::is_same_v<E, std::string>) isNull = i >= size;  // a list's spare slots are null
        else isNull = Codec<E>::IsNull(item);
        // Nulls are only counted here and come out as a run before the next real item. For a,
        // null, null, b the encoder gets two pending nulls, a flush, then b. The flush after the
        // loop covers nulls at the end, without which the array would fall short of its declared
        // count.
        if (isNull) {
          e.PendingNull();
          continue;
        }
        e.FlushNulls();
        Codec<E>::Write(e, item);
      }
      e.FlushNulls();
    }
  }
  static void WriteObj(Encoder& e, int32_t id, const void* obj) {
    const Vec& v = *static_cast<const Vec*>(obj);
    WriteSlots(e, id, v.data(), v.size(), v.size());
  }

  static bool CheckHeader(Decoder& d, const Record& rec) {
    if (!rec.IsArray()) return d.Fail("expected an array");
    if (rec.arrayType != BinaryArrayType::Single || rec.lengths.size() != 1)
      return d.Fail("expected a single-dimension array from index 0");
    if (!d.TypeMatches(rec.elementType, ElementSpec(d.libraryName()))) return d.Fail("array of another element type");
    // The slot count is charged to the decoder before ReadElements reserves memory for it, so a
    // refused count costs no allocation.
    return d.Spend(rec.slots);
  }
  static TypeSpec ElementSpec(const std::string& lib) {
    if constexpr (PrimitiveValue<E>) return {BinaryType::Primitive, PrimitiveCode<E>::value, {}};
    else if constexpr (IsStringElement<E>) return {BinaryType::String, PrimitiveType::None, {}};
    else return Codec<E>::TypeOf(lib);
  }
  // The output is cleared first, so a record with the wrong header leaves it empty rather than
  // holding old elements. Enter and Leave bracket the element reads on success and failure alike.
  static bool ReadRecord(Decoder& d, const Record& rec, Vec& out) {
    out.clear();
    if (!CheckHeader(d, rec)) return false;
    if (!d.Enter()) return false;
    bool ok = ReadElements(d, rec, out);
    d.Leave();
    return ok;
  }
  static bool ReadElements(Decoder& d, const Record& rec, Vec& out) {
    if constexpr (PrimitiveValue<E>) {
      // Primitive arrays arrive already split into rec.primitives; other element types are found
      // in rec.values, where one entry can stand for several nulls.
      out.resize(rec.primitives.size());
      for (size_t i = 0; i < out.size(); ++i)
        if (!ReadPrimitiveValue(d, rec.primitives[i], out[i])) return false;
      return true;
    } else {
      out.reserve(static_cast<size_t>(rec.slots));
      for (const Value& v : rec.values) {
        if (v.kind == Value::Kind::NullRun) {
          if constexpr (std::is_enum_v<E>) return d.Fail("null in an array of enum values");
          // One run entry fills several slots with value-initialised elements: null pointers,
          // empty optionals, empty strings. The values a, run of 3, b give five elements, with b
          // at index 4.
          out.resize(out.size() + static_cast<size_t>(v.number));
          continue;
        }
        // The element is created first and read in place, so a failed read can leave a partly
        // filled element at the end of the output.
        out.emplace_back();
        if (!Codec<E>::Read(d, v, out.back())) return false;
      }
      return true;
    }
  }
};

// A vector has no null state: an empty one is written as an array of length zero, and a null
// reference loads as empty. Wrap it in std::optional where null has to survive a round trip.
template <class E>
struct Codec<std::vector<E>> : ArrayCodec<E> {
  using Vec = std::vector<E>;
  static constexpr bool kPrimitive = false;
  static bool IsNull(const Vec&) { return false; }
  // Owned by value, so never shared: no identity key.
  static void Write(Encoder& e, const Vec& v) { e.WriteReference(nullptr, &ArrayCodec<E>::WriteObj, &v); }
  static bool WriteRoot(Encoder& e, const Vec& v) {
    e.Begin(nullptr, &ArrayCodec<E>::WriteObj, &v);
    return true;
  }
  static bool Read(Decoder& d, const Value& v, Vec& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.clear();
      return true;
    }
    return ArrayCodec<E>::ReadRecord(d, *rec, out);
  }
};

// ---- Generic list -------------------------------------------------------------------------

template <class E>
struct Codec<List<E>> {
  using L = List<E>;
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string& lib) { return {BinaryType::SystemClass, PrimitiveType::None, FullName(lib)}; }
  static std::string FullName(const std::string& lib) {
    return "System.Collections.Generic.List`1[[" + AssemblyQualifiedName<E>(lib) + "]]";
  }
  static bool IsSystem() { return true; }
  static bool UsesLibrary() { return false; }
  static bool IsNull(const L&) { return false; }
  // Cached for each element type and rebuilt when the library name changes, since that name can be
  // part of the type names. The rebuild overwrites the same static object, so do not hold the
  // reference across calls with different libraries.
  static const ClassShape& Shape(const std::string& lib) {
    static std::string cachedLib;
    static ClassShape shape;
    if (shape.name.empty() || cachedLib != lib) {
      shape = {FullName(lib), true, {"_items", "_size", "_version"},
               {ArrayCodec<E>::TypeOf(lib), Codec<int32_t>::TypeOf(lib), Codec<int32_t>::TypeOf(lib)}};
      cachedLib = lib;
    }
    return shape;
  }
  // Writes the capacity, not just the elements: a list grown from empty to 5 elements has 8 slots,
  // so 3 spare ones follow.
  static void WriteItems(Encoder& e, int32_t id, const void* obj) {
    const L& l = *static_cast<const L*>(obj);
    ArrayCodec<E>::WriteSlots(e, id, l.data(), l.size(), l.ItemSlots());
  }
  static void WriteEmptyItems(Encoder& e, int32_t id, const void*) { ArrayCodec<E>::WriteSlots(e, id, nullptr, 0, 0); }
  static void WriteObj(Encoder& e, int32_t id, const void* obj) {
    const L& l = *static_cast<const L*>(obj);
    if (ArrayCodec<E>::UsesLibrary()) e.UseLibrary();
    e.WriteClassHeader(id, Shape(e.libraryName()));
    // Every empty list of one element type shares a single empty backing array.
    static const char emptyItems = 0;
    // The address of emptyItems is the shared identity key. The test is on slots, not on size: an
    // empty list with room for 10 still writes its own array of 10 spare slots. Other arrays pass
    // no key because each belongs to one list.
    if (l.ItemSlots() == 0) e.WriteReference(&emptyItems, &WriteEmptyItems, nullptr);
    else e.WriteReference(nullptr, &WriteItems, &l);
    // The element count is written twice, as _size and as _version. Reading uses the first; the
    // second must be an Int32, but its value is dropped.
    int32_t n = static_cast<int32_t>(l.size());
    e.out().I32(n);
    e.out().I32(n);
  }
  static void Write(Encoder& e, const L& l) { e.WriteReference(nullptr, &WriteObj, &l); }
  static bool WriteRoot(Encoder& e, const L& l) {
    e.Begin(nullptr, &WriteObj, &l);
    return true;
  }
  static bool ReadRecord(Decoder& d, const Record& rec, L& out) {
    out.clear();
    // Must come before the indexing below, which relies on the record having the three members in
    // this order.
    if (!d.CheckShape(rec, Shape(d.libraryName()))) return false;
    int32_t size = 0, version = 0;
    if (!Codec<int32_t>::Read(d, rec.values[1], size) || !Codec<int32_t>::Read(d, rec.values[2], version)) return false;
    const Record* items;
    if (!d.Resolve(rec.values[0], items)) return false;
    if (!items) return d.Fail("list without its item array");
    if (!d.Enter()) return false;
    // The backing array holds spare slots too, so it is read whole into a temporary and cut down
    // to _size afterwards.
    std::vector<E> all;
    bool ok = ArrayCodec<E>::ReadRecord(d, *items, all);
    d.Leave();
    if (!ok) return false;
    if (size < 0 || static_cast<size_t>(size) > all.size()) return d.Fail("list size outside its item array");
    // Taken before the resize, to keep the stream's capacity. With 8 slots and a _size of 5, the
    // list gets 5 elements and remembers 8, so saving it unchanged writes 8 slots again.
    size_t slots = all.size();
    all.resize(static_cast<size_t>(size));
    out.assign(std::make_move_iterator(all.begin()), std::make_move_iterator(all.end()));
    out.SetItemSlots(slots);
    return true;
  }
  static bool Read(Decoder& d, const Value& v, L& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.clear();
      return true;
    }
    return ReadRecord(d, *rec, out);
  }
};

// ---- Dictionary ---------------------------------------------------------------------------

// Bucket count of a hash table that grew by single inserts: 3, 7, 17, 37, 89, 197, ...
int32_t DictionaryHashSize(size_t count);
// The same for a table made with room for `capacity` entries (buckets exist even while empty).
int32_t DictionaryHashSize(size_t count, size_t capacity);

// Pairs are written in the map's key order, whatever order they had in the stream they were loaded
// from. As with vectors, null loads as an empty map.
template <class K, class V>
struct Codec<std::map<K, V>> {
  using M = std::map<K, V>;
  static_assert(PrimitiveValue<K> || std::is_same_v<K, std::string>, "dictionary keys are primitives or strings");
  static constexpr bool kPrimitive = false;
  // The generic arguments shared by the dictionary and pair names, each with its assembly. For
  // string keys it starts with [[System.String, followed by the system assembly's name.
  static std::string Args(const std::string& lib) {
    return "[[" + AssemblyQualifiedName<K>(lib) + "],[" + AssemblyQualifiedName<V>(lib) + "]]";
  }
  static std::string FullName(const std::string& lib) { return "System.Collections.Generic.Dictionary`2" + Args(lib); }
  static std::string PairName(const std::string& lib) { return "System.Collections.Generic.KeyValuePair`2" + Args(lib); }
  static std::string ComparerName(const std::string& lib) {
    return "System.Collections.Generic.GenericEqualityComparer`1[[" + AssemblyQualifiedName<K>(lib) + "]]";
  }
  static TypeSpec TypeOf(const std::string& lib) { return {BinaryType::SystemClass, PrimitiveType::None, FullName(lib)}; }
  static bool IsSystem() { return true; }
  static bool UsesLibrary() { return false; }
  static bool IsNull(const M&) { return false; }

  // The record layouts of one dictionary type, all built for the library named in lib.
  struct Shapes {
    std::string lib;
    ClassShape empty, filled, comparer, pair;
  };
  static const Shapes& GetShapes(const std::string& lib) {
    static Shapes s;
    // An empty name marks the first use. The layouts are rebuilt together, so that they agree on
    // one library.
    if (s.empty.name.empty() || s.lib != lib) {
      TypeSpec i32 = Codec<int32_t>::TypeOf(lib);
      TypeSpec cmp{BinaryType::SystemClass, PrimitiveType::None, ComparerName(lib)};
      TypeSpec pairs{BinaryType::SystemClass, PrimitiveType::None, PairName(lib) + "[]"};
      s.lib = lib;
      // An empty dictionary leaves out the KeyValuePairs member altogether instead of storing
      // null, hence two layouts under one class name.
      s.empty = {FullName(lib), true, {"Version", "Comparer", "HashSize"}, {i32, cmp, i32}};
      s.filled = {FullName(lib), true, {"Version", "Comparer", "HashSize", "KeyValuePairs"}, {i32, cmp, i32, pairs}};
      s.comparer = {ComparerName(lib), true, {}, {}};
      s.pair = {PairName(lib), true, {"key", "value"}, {Codec<K>::TypeOf(lib), Codec<V>::TypeOf(lib)}};
    }
    return s;
  }

  // The comparer has no members, so its header is the whole record.
  static void WriteComparer(Encoder& e, int32_t id, const void*) {
    e.WriteClassHeader(id, GetShapes(e.libraryName()).comparer);
  }
  static void WritePairs(Encoder& e, int32_t id, const void* obj) {
    const M& m = *static_cast<const M*>(obj);
    const Shapes& s = GetShapes(e.libraryName());
    e.WriteClassArrayHeader(id, static_cast<int32_t>(m.size()), {BinaryType::SystemClass, PrimitiveType::None, s.pair.name});
    for (const auto& [k, v] : m) {
      // Pairs are values: each is written in place in the array with an id of its own, not through
      // WriteReference.
      int32_t pid = e.NewValueId();
      if (Codec<K>::UsesLibrary() || Codec<V>::UsesLibrary()) e.UseLibrary();
      e.WriteClassHeader(pid, s.pair);
      Codec<K>::Write(e, k);
      Codec<V>::Write(e, v);
    }
  }
  static void WriteObj(Encoder& e, int32_t id, const void* obj) {
    const M& m = *static_cast<const M*>(obj);
    const Shapes& s = GetShapes(e.libraryName());
    // The writes below must follow the member order of the chosen layout: Version, Comparer,
    // HashSize, then KeyValuePairs if there are entries.
    e.WriteClassHeader(id, m.empty() ? s.empty : s.filled);
    int32_t n = static_cast<int32_t>(m.size());
    e.out().I32(n);  // version: one change per insert
    e.WriteReference(nullptr, &WriteComparer, nullptr);
    // ReadRecord accepts zero only without pairs and a nonzero size only with them, so the
    // function must return 0 for an empty map and a positive number otherwise.
    e.out().I32(DictionaryHashSize(m.size()));
    if (!m.empty()) e.WriteReference(nullptr, &WritePairs, &m);
  }
  static void Write(Encoder& e, const M& m) { e.WriteReference(nullptr, &WriteObj, &m); }
  static bool WriteRoot(Encoder& e, const M& m) {
    e.Begin(nullptr, &WriteObj, &m);
    return true;
  }

  static bool ReadRecord(Decoder& d, const Record& rec, M& out) {
    out.clear();
    const Shapes& s = GetShapes(d.libraryName());
    if (!rec.IsClass()) return d.Fail("expected a dictionary");
    // The member count picks the expected layout and CheckShape then verifies it, so values[3] is
    // touched only in a four-member record. The class test comes first because meta describes a
    // class.
    bool filled = rec.meta->memberNames.size() == 4;
    if (!d.CheckShape(rec, filled ? s.filled : s.empty)) return false;
    int32_t version = 0, hashSize = 0;
    if (!Codec<int32_t>::Read(d, rec.values[0], version) || !Codec<int32_t>::Read(d, rec.values[2], hashSize))
      return false;
    const Record* cmp;
    if (!d.Resolve(rec.values[1], cmp)) return false;
    if (!cmp || !d.CheckShape(*cmp, s.comparer)) return d.Fail("dictionary without its key comparer");
    if (hashSize < 0) return d.Fail("negative dictionary hash size");
    if (!filled) {
      // Without a pairs member, a nonzero hash size means the table had buckets whose contents
      // were not stored, so the load fails instead of returning an empty map.
      if (hashSize != 0) return d.Fail("the keys of this dictionary are missing");
      return true;
    }
    if (hashSize == 0) return d.Fail("dictionary pairs without a hash size");
    const Record* pairs;
    if (!d.Resolve(rec.values[3], pairs)) return false;
    if (!pairs) return d.Fail("the keys of this dictionary are missing");
    if (!pairs->IsArray() || pairs->arrayType != BinaryArrayType::Single ||
        !d.TypeMatches(pairs->elementType, {BinaryType::SystemClass, PrimitiveType::None, s.pair.name}))
      return d.Fail("dictionary pairs of another type");
    // The pair count is charged once, before any pair is decoded.
    if (!d.Spend(pairs->slots) || !d.Enter()) return false;
    for (const Value& v : pairs->values) {
      const Record* pair;
      if (!d.Resolve(v, pair)) return false;
      if (!pair) return d.Fail("null key/value pair");
      if (!d.CheckShape(*pair, s.pair)) return false;
      K key{};
      if (!Codec<K>::Read(d, pair->values[0], key)) return false;
      V value{};
      if (!Codec<V>::Read(d, pair->values[1], value)) return false;
      // emplace leaves an existing key alone and reports false, so a second pair with key 7 fails
      // the load instead of being silently dropped.
      if (!out.emplace(std::move(key), std::move(value)).second) return d.Fail("a dictionary key appears twice");
    }
    d.Leave();
    return true;
  }
  static bool Read(Decoder& d, const Value& v, M& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.clear();
      return true;
    }
    return ReadRecord(d, *rec, out);
  }
};

}  // namespace pw::nrbf
