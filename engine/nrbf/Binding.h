#pragma once
// Binding of the game's save classes to MS-NRBF streams.
//
// A save class describes itself once: its class name and its members in order with their
// types. The writer emits exactly that layout; the reader rebuilds only described classes and
// refuses anything else (another class name, other members, another member type).
//
//   class BaseCareerProgressItem {
//    public:
//     virtual ~BaseCareerProgressItem() = default;
//     static void DescribeSave(pw::nrbf::ClassDesc<BaseCareerProgressItem>& d) {
//       d.Name("BaseCareerProgressItem")
//           .Field("levelId", &BaseCareerProgressItem::levelId)
//           .Field("open", &BaseCareerProgressItem::open);
//     }
//    protected:
//     int levelId = 0;
//     bool open = false;
//   };
//   class CareerProgressNode : public BaseCareerProgressItem {
//    public:
//     static void DescribeSave(pw::nrbf::ClassDesc<CareerProgressNode>& d) {
//       d.Name("CareerProgressNode").Base<BaseCareerProgressItem>();
//     }
//   };
//   enum class CopaMatchStage { Unknown, Group, PlayOff, Trophy };
//   inline const char* SaveTypeName(CopaMatchStage) { return "CopaMatchStage"; }
//
// Member types: bool, int8/16/32/64 and unsigned, float, double; std::string (null reads as
// empty) or std::optional<std::string> (nullable); enums with a SaveTypeName; std::shared_ptr<C>
// of a described class (nullable; shared pointers stay shared); std::vector<E> (an array),
// nrbf::List<E> (the standard generic list form), std::map<K, V> (the standard dictionary
// form), each also as std::optional<...> when it may be null.
// Inherited members follow the class's own, nearest base first; a base member declared with
// PrivateField is stored under "Base+name" as private fields of a base class are.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/nrbf/Decoder.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Encoder.h"

namespace pw::nrbf {

// The standard library's generic list form (_items, _size, _version). Its backing array is
// written as that list would hold it: made with room for n, it keeps n slots until it outgrows
// them; grown from empty it has 0, 4, 8, 16, ... slots. A loaded list keeps the stream's length.
template <class E>
struct List : std::vector<E> {
  using std::vector<E>::vector;
  void SetItemSlots(size_t n) { itemSlots_ = n; }
  size_t ItemSlots() const {
    size_t c = itemSlots_;
    if (this->size() <= c) return c;
    if (c == 0) c = 4;
    while (c < this->size()) c *= 2;
    return c;
  }

 private:
  size_t itemSlots_ = 0;
};

template <class T, class Enable = void>
struct Codec;  // specialised below for every bindable type

template <class C>
class ClassBinding;

template <class C>
class ClassDesc {
 public:
  ClassDesc& Name(std::string name) {
    name_ = std::move(name);
    return *this;
  }
  template <class F, class Owner>
  ClassDesc& Field(std::string name, F Owner::*member) {
    return Add(std::move(name), member, false);
  }
  // A field that derived classes cannot see: stored as "Name+field" in their records.
  template <class F, class Owner>
  ClassDesc& PrivateField(std::string name, F Owner::*member) {
    return Add(std::move(name), member, true);
  }
  template <class B>
  ClassDesc& Base() {
    static_assert(std::is_base_of_v<B, C>, "Base must be a base class");
    baseChain_ = &ClassBinding<B>::Get().template ChainFor<C>();
    return *this;
  }

  struct FieldEntry {
    std::string name;
    bool isPrivate = false;
    TypeSpec (*typeOf)(const std::string& lib) = nullptr;
    bool usesLibrary = false;
    std::function<void(Encoder&, const C&)> write;
    std::function<bool(Decoder&, const Value&, C&)> read;
  };
  struct ChainLink {
    std::string className;
    std::vector<FieldEntry> fields;
  };

 private:
  friend class ClassBinding<C>;
  template <class F, class Owner>
  ClassDesc& Add(std::string name, F Owner::*member, bool isPrivate) {
    static_assert(std::is_base_of_v<Owner, C> || std::is_same_v<Owner, C>, "member of another class");
    FieldEntry f;
    f.name = std::move(name);
    f.isPrivate = isPrivate;
    f.typeOf = &Codec<F>::TypeOf;
    f.usesLibrary = Codec<F>::UsesLibrary();
    f.write = [member](Encoder& e, const C& c) { Codec<F>::Write(e, c.*member); };
    f.read = [member](Decoder& d, const Value& v, C& c) { return Codec<F>::Read(d, v, c.*member); };
    own_.push_back(std::move(f));
    return *this;
  }
  std::string name_;
  std::vector<FieldEntry> own_;
  const void* baseChain_ = nullptr;  // std::vector<ChainLink>* of this class's base, as seen from C
};

template <class C>
class ClassBinding {
 public:
  using Desc = ClassDesc<C>;
  using FieldEntry = typename Desc::FieldEntry;
  using ChainLink = typename Desc::ChainLink;

  static const ClassBinding& Get() {
    static const ClassBinding binding;
    return binding;
  }

  const std::string& name() const { return name_; }

  // This class's chain (itself, then its bases) with accessors re-typed for a derived class D.
  template <class D>
  const std::vector<typename ClassDesc<D>::ChainLink>& ChainFor() const {
    static const std::vector<typename ClassDesc<D>::ChainLink> chain = [this] {
      std::vector<typename ClassDesc<D>::ChainLink> out;
      for (const ChainLink& link : chain_) {
        typename ClassDesc<D>::ChainLink l;
        l.className = link.className;
        for (const FieldEntry& f : link.fields) {
          typename ClassDesc<D>::FieldEntry g;
          g.name = f.name;
          g.isPrivate = f.isPrivate;
          g.typeOf = f.typeOf;
          g.usesLibrary = f.usesLibrary;
          g.write = [w = f.write](Encoder& e, const D& d) { w(e, static_cast<const C&>(d)); };
          g.read = [r = f.read](Decoder& dec, const Value& v, D& d) { return r(dec, v, static_cast<C&>(d)); };
          l.fields.push_back(std::move(g));
        }
        out.push_back(std::move(l));
      }
      return out;
    }();
    return chain;
  }

  const ClassShape& Shape(const std::string& lib) const {
    if (!shapeReady_ || shapeLib_ != lib) {
      shape_.name = name_;
      shape_.system = false;
      shape_.memberNames.clear();
      shape_.memberTypes.clear();
      for (const FieldEntry* f : fields_) shape_.memberTypes.push_back(f->typeOf(lib));
      for (const std::string& n : names_) shape_.memberNames.push_back(n);
      shapeLib_ = lib;
      shapeReady_ = true;
    }
    return shape_;
  }

  void WriteObject(Encoder& e, int32_t id, const C& obj) const {
    e.UseLibrary();
    e.WriteClassHeader(id, Shape(e.libraryName()));
    for (const FieldEntry* f : fields_) f->write(e, obj);
  }

  bool ReadObject(Decoder& d, const Record& rec, C& obj) const {
    if (!d.CheckShape(rec, Shape(d.libraryName()))) return false;
    for (size_t i = 0; i < fields_.size(); ++i)
      if (!fields_[i]->read(d, rec.values[i], obj)) return false;
    return true;
  }

 private:
  ClassBinding() {
    Desc desc;
    C::DescribeSave(desc);
    name_ = desc.name_;
    chain_.push_back({name_, std::move(desc.own_)});
    if (desc.baseChain_) {
      const auto& base = *static_cast<const std::vector<ChainLink>*>(desc.baseChain_);
      for (const ChainLink& l : base) chain_.push_back(l);
    }
    // Own members, then the bases' visible members, then the bases' private ones, renamed.
    for (const FieldEntry& f : chain_[0].fields) {
      fields_.push_back(&f);
      names_.push_back(f.name);
    }
    for (size_t i = 1; i < chain_.size(); ++i)
      for (const FieldEntry& f : chain_[i].fields)
        if (!f.isPrivate) {
          fields_.push_back(&f);
          names_.push_back(f.name);
        }
    for (size_t i = 1; i < chain_.size(); ++i)
      for (const FieldEntry& f : chain_[i].fields)
        if (f.isPrivate) {
          fields_.push_back(&f);
          names_.push_back(chain_[i].className + "+" + f.name);
        }
  }

  std::string name_;
  std::vector<ChainLink> chain_;
  std::vector<const FieldEntry*> fields_;
  std::vector<std::string> names_;
  mutable ClassShape shape_;
  mutable std::string shapeLib_;
  mutable bool shapeReady_ = false;
};

// ---- Type names -------------------------------------------------------------------------

template <class T>
std::string AssemblyQualifiedName(const std::string& lib) {
  return Codec<T>::FullName(lib) + ", " + (Codec<T>::IsSystem() ? std::string(kSystemAssembly) : lib);
}

// ---- Primitives ---------------------------------------------------------------------------

template <class T>
struct PrimitiveCode;
template <> struct PrimitiveCode<bool> { static constexpr PrimitiveType value = PrimitiveType::Boolean; };
template <> struct PrimitiveCode<int8_t> { static constexpr PrimitiveType value = PrimitiveType::SByte; };
template <> struct PrimitiveCode<uint8_t> { static constexpr PrimitiveType value = PrimitiveType::Byte; };
template <> struct PrimitiveCode<int16_t> { static constexpr PrimitiveType value = PrimitiveType::Int16; };
template <> struct PrimitiveCode<uint16_t> { static constexpr PrimitiveType value = PrimitiveType::UInt16; };
template <> struct PrimitiveCode<int32_t> { static constexpr PrimitiveType value = PrimitiveType::Int32; };
template <> struct PrimitiveCode<uint32_t> { static constexpr PrimitiveType value = PrimitiveType::UInt32; };
template <> struct PrimitiveCode<int64_t> { static constexpr PrimitiveType value = PrimitiveType::Int64; };
template <> struct PrimitiveCode<uint64_t> { static constexpr PrimitiveType value = PrimitiveType::UInt64; };
template <> struct PrimitiveCode<float> { static constexpr PrimitiveType value = PrimitiveType::Single; };
template <> struct PrimitiveCode<double> { static constexpr PrimitiveType value = PrimitiveType::Double; };

template <class T>
concept PrimitiveValue = requires { PrimitiveCode<T>::value; };

template <class T>
bool ReadPrimitiveValue(Decoder& d, const Primitive& p, T& out) {
  if (p.type != PrimitiveCode<T>::value) return d.Fail("primitive of another type");
  if constexpr (std::is_same_v<T, bool>) out = p.AsBool();
  else if constexpr (std::is_same_v<T, float>) out = p.AsFloat();
  else if constexpr (std::is_same_v<T, double>) out = p.AsDouble();
  else out = static_cast<T>(p.bits);
  return true;
}

template <PrimitiveValue T>
struct Codec<T> {
  static constexpr bool kPrimitive = true;
  static TypeSpec TypeOf(const std::string&) { return {BinaryType::Primitive, PrimitiveCode<T>::value, {}}; }
  static std::string FullName(const std::string&) { return SystemTypeName(PrimitiveCode<T>::value); }
  static bool IsSystem() { return true; }
  static bool UsesLibrary() { return false; }
  static bool IsNull(const T&) { return false; }
  static void Write(Encoder& e, const T& v) {
    if constexpr (std::is_same_v<T, bool>) e.out().U8(v ? 1 : 0);
    else e.out().Le(v);
  }
  static bool Read(Decoder& d, const Value& v, T& out) {
    if (v.kind != Value::Kind::Primitive) return d.Fail("expected a primitive value");
    return ReadPrimitiveValue(d, v.primitive, out);
  }
};

// ---- Strings ------------------------------------------------------------------------------

inline bool ReadStringRecord(Decoder& d, const Record* rec, std::string& out) {
  if (rec->type != RecordType::BinaryObjectString) return d.Fail("expected a string");
  out = rec->text;
  return d.Spend(1);
}

template <>
struct Codec<std::string> {
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string&) { return {BinaryType::String, PrimitiveType::None, {}}; }
  static std::string FullName(const std::string&) { return "System.String"; }
  static bool IsSystem() { return true; }
  static bool UsesLibrary() { return false; }
  static bool IsNull(const std::string&) { return false; }
  static void Write(Encoder& e, const std::string& s) { e.WriteString(s); }
  static bool Read(Decoder& d, const Value& v, std::string& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.clear();
      return true;
    }
    return ReadStringRecord(d, rec, out);
  }
};

// ---- Enums --------------------------------------------------------------------------------

template <class E>
concept SaveEnum = std::is_enum_v<E> && requires(E e) {
  { SaveTypeName(e) } -> std::convertible_to<const char*>;
};

template <SaveEnum E>
struct Codec<E> {
  using U = std::underlying_type_t<E>;
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string& lib) { return {BinaryType::Class, PrimitiveType::None, FullName(lib)}; }
  static std::string FullName(const std::string&) { return SaveTypeName(E{}); }
  static bool IsSystem() { return false; }
  static bool UsesLibrary() { return true; }
  static bool IsNull(const E&) { return false; }
  static const ClassShape& Shape() {
    static const ClassShape shape{SaveTypeName(E{}), false, {"value__"},
                                  {{BinaryType::Primitive, PrimitiveCode<U>::value, {}}}};
    return shape;
  }
  // An enum is a value type: written in place with the enum's class name and its value.
  static void Write(Encoder& e, const E& v) {
    int32_t id = e.NewValueId();
    e.WriteClassHeader(id, Shape());
    e.out().Le(static_cast<U>(v));
  }
  static bool Read(Decoder& d, const Value& v, E& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) return d.Fail(std::string("null where enum ") + SaveTypeName(E{}) + " was expected");
    if (!d.CheckShape(*rec, Shape())) return false;
    U raw{};
    if (!Codec<U>::Read(d, rec->values[0], raw)) return false;
    out = static_cast<E>(raw);
    return true;
  }
};

// ---- Described classes ------------------------------------------------------------------

template <class C>
concept SaveClass = requires(ClassDesc<C>& d) { C::DescribeSave(d); };

template <SaveClass C>
struct Codec<std::shared_ptr<C>> {
  using Ptr = std::shared_ptr<C>;
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string& lib) { return {BinaryType::Class, PrimitiveType::None, FullName(lib)}; }
  static std::string FullName(const std::string&) { return ClassBinding<C>::Get().name(); }
  static bool IsSystem() { return false; }
  static bool UsesLibrary() { return true; }
  static bool IsNull(const Ptr& p) { return !p; }
  static void WriteObj(Encoder& e, int32_t id, const void* obj) {
    ClassBinding<C>::Get().WriteObject(e, id, *static_cast<const C*>(obj));
  }
  static bool CheckDynamicType(Encoder& e, const C& c) {
    if constexpr (std::is_polymorphic_v<C>) {
      if (typeid(c) != typeid(C)) {
        e.Fail(std::string("an object derived from ") + ClassBinding<C>::Get().name() +
               " sits where only that class is bound; its extra members would be lost");
        return false;
      }
    }
    return true;
  }
  static void Write(Encoder& e, const Ptr& p) {
    if (!p) return e.WriteNull();
    if (!CheckDynamicType(e, *p)) return;
    e.WriteReference(p.get(), &WriteObj, p.get());
  }
  static bool WriteRoot(Encoder& e, const Ptr& p) {
    if (!p || !CheckDynamicType(e, *p)) return false;
    e.Begin(p.get(), &WriteObj, p.get());
    return true;
  }
  static bool ReadRecord(Decoder& d, const Record& rec, Ptr& out) {
    const void* tag = &ClassBinding<C>::Get();
    auto [it, isNew] = d.built().try_emplace(rec.objectId);
    if (!isNew) {
      // An entry without its object is one still being read: the reference closes a loop.
      if (!it->second.object) return d.Fail("cyclic reference through id " + std::to_string(rec.objectId));
      if (it->second.binding != tag) return d.Fail("one object read as two different classes");
      out = std::static_pointer_cast<C>(it->second.object);
      return true;
    }
    if (!d.Enter()) return false;
    auto obj = std::make_shared<C>();
    bool ok = ClassBinding<C>::Get().ReadObject(d, rec, *obj);
    d.Leave();
    if (!ok) return false;
    // Look the entry up again: reading the members may have grown the table.
    auto& entry = d.built()[rec.objectId];
    entry.binding = tag;
    entry.object = obj;
    out = std::move(obj);
    return true;
  }
  static bool Read(Decoder& d, const Value& v, Ptr& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.reset();
      return true;
    }
    return ReadRecord(d, *rec, out);
  }
};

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

template <class E>
struct ArrayCodec {
  using Vec = std::vector<E>;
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
    if (UsesLibrary()) e.UseLibrary();
    if constexpr (PrimitiveValue<E>) {
      e.WritePrimitiveArrayHeader(id, static_cast<int32_t>(count), PrimitiveCode<E>::value);
      for (size_t i = 0; i < count; ++i) Codec<E>::Write(e, i < size ? items[i] : E{});
      return;
    } else {
      if constexpr (IsStringElement<E>) e.WriteStringArrayHeader(id, static_cast<int32_t>(count));
      else e.WriteClassArrayHeader(id, static_cast<int32_t>(count), Codec<E>::TypeOf(e.libraryName()));
      static const E fill{};
      for (size_t i = 0; i < count; ++i) {
        const E& item = i < size ? items[i] : fill;
        bool isNull;
        if constexpr (std::is_same_v<E, std::string>) isNull = i >= size;  // a list's spare slots are null
        else isNull = Codec<E>::IsNull(item);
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
    return d.Spend(rec.slots);
  }
  static TypeSpec ElementSpec(const std::string& lib) {
    if constexpr (PrimitiveValue<E>) return {BinaryType::Primitive, PrimitiveCode<E>::value, {}};
    else if constexpr (IsStringElement<E>) return {BinaryType::String, PrimitiveType::None, {}};
    else return Codec<E>::TypeOf(lib);
  }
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
      out.resize(rec.primitives.size());
      for (size_t i = 0; i < out.size(); ++i)
        if (!ReadPrimitiveValue(d, rec.primitives[i], out[i])) return false;
      return true;
    } else {
      out.reserve(static_cast<size_t>(rec.slots));
      for (const Value& v : rec.values) {
        if (v.kind == Value::Kind::NullRun) {
          if constexpr (std::is_enum_v<E>) return d.Fail("null in an array of enum values");
          out.resize(out.size() + static_cast<size_t>(v.number));
          continue;
        }
        out.emplace_back();
        if (!Codec<E>::Read(d, v, out.back())) return false;
      }
      return true;
    }
  }
};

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
    if (l.ItemSlots() == 0) e.WriteReference(&emptyItems, &WriteEmptyItems, nullptr);
    else e.WriteReference(nullptr, &WriteItems, &l);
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
    if (!d.CheckShape(rec, Shape(d.libraryName()))) return false;
    int32_t size = 0, version = 0;
    if (!Codec<int32_t>::Read(d, rec.values[1], size) || !Codec<int32_t>::Read(d, rec.values[2], version)) return false;
    const Record* items;
    if (!d.Resolve(rec.values[0], items)) return false;
    if (!items) return d.Fail("list without its item array");
    if (!d.Enter()) return false;
    std::vector<E> all;
    bool ok = ArrayCodec<E>::ReadRecord(d, *items, all);
    d.Leave();
    if (!ok) return false;
    if (size < 0 || static_cast<size_t>(size) > all.size()) return d.Fail("list size outside its item array");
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

template <class K, class V>
struct Codec<std::map<K, V>> {
  using M = std::map<K, V>;
  static_assert(PrimitiveValue<K> || std::is_same_v<K, std::string>, "dictionary keys are primitives or strings");
  static constexpr bool kPrimitive = false;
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

  struct Shapes {
    std::string lib;
    ClassShape empty, filled, comparer, pair;
  };
  static const Shapes& GetShapes(const std::string& lib) {
    static Shapes s;
    if (s.empty.name.empty() || s.lib != lib) {
      TypeSpec i32 = Codec<int32_t>::TypeOf(lib);
      TypeSpec cmp{BinaryType::SystemClass, PrimitiveType::None, ComparerName(lib)};
      TypeSpec pairs{BinaryType::SystemClass, PrimitiveType::None, PairName(lib) + "[]"};
      s.lib = lib;
      s.empty = {FullName(lib), true, {"Version", "Comparer", "HashSize"}, {i32, cmp, i32}};
      s.filled = {FullName(lib), true, {"Version", "Comparer", "HashSize", "KeyValuePairs"}, {i32, cmp, i32, pairs}};
      s.comparer = {ComparerName(lib), true, {}, {}};
      s.pair = {PairName(lib), true, {"key", "value"}, {Codec<K>::TypeOf(lib), Codec<V>::TypeOf(lib)}};
    }
    return s;
  }

  static void WriteComparer(Encoder& e, int32_t id, const void*) {
    e.WriteClassHeader(id, GetShapes(e.libraryName()).comparer);
  }
  static void WritePairs(Encoder& e, int32_t id, const void* obj) {
    const M& m = *static_cast<const M*>(obj);
    const Shapes& s = GetShapes(e.libraryName());
    e.WriteClassArrayHeader(id, static_cast<int32_t>(m.size()), {BinaryType::SystemClass, PrimitiveType::None, s.pair.name});
    for (const auto& [k, v] : m) {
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
    e.WriteClassHeader(id, m.empty() ? s.empty : s.filled);
    int32_t n = static_cast<int32_t>(m.size());
    e.out().I32(n);  // version: one change per insert
    e.WriteReference(nullptr, &WriteComparer, nullptr);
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

// ---- Whole graphs -------------------------------------------------------------------------

template <class T>
concept SaveRoot = requires(Encoder& e, const T& t) { Codec<T>::WriteRoot(e, t); };

// Writes the graph rooted at `root`. False for a null root or a graph that cannot be bound.
template <SaveRoot T>
bool Encode(const T& root, const std::string& libraryName, std::string& bytes, std::string* error = nullptr) {
  Encoder e(libraryName);
  if (!Codec<T>::WriteRoot(e, root)) {
    if (error) *error = e.failed() ? e.error() : "null graph";
    return false;
  }
  return e.Finish(bytes, error);
}

// Rebuilds the graph; on any fault `out` is reset to its empty (null) state.
template <SaveRoot T>
bool Decode(const Document& doc, const std::string& libraryName, T& out, std::string* error = nullptr) {
  Decoder d(doc, libraryName);
  const Record* root = doc.root();
  bool ok = root && Codec<T>::ReadRecord(d, *root, out);
  if (!ok) {
    out = T{};
    if (error) *error = d.error().empty() ? "no root object" : d.error();
  }
  return ok;
}

template <SaveRoot T>
bool Decode(std::string_view bytes, const std::string& libraryName, T& out, std::string* error = nullptr) {
  Document doc;
  if (!ParseDocument(bytes, doc, error)) {
    out = T{};
    return false;
  }
  return Decode(doc, libraryName, out, error);
}

}  // namespace pw::nrbf
