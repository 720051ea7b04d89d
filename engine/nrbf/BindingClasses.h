/*
 * Saves and loads shared pointers to classes that provide DescribeSave, leaving the members to
 * ClassBinding<C> and keeping track of object identity here. Writing passes the object's address
 * as the reference key. Reading goes from Read to ReadRecord, which records each object under its
 * id in the decoder's built() table, so two references to one id give the same C++ object.
 */
#pragma once
// The codec of described save classes (shared pointers to them). Part of the save binding: include engine/nrbf/Binding.h.
#include "engine/nrbf/BindingPrimitives.h"

namespace pw::nrbf {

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
  // Compares the runtime type with C exactly: a pointer to a derived object fails the encoder, and
  // Write and WriteRoot then emit no object. A non-polymorphic class has no runtime type to
  // compare, so it passes.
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
    // The binding is one static object per class, so its address serves as a type tag. The table's
    // pointer has lost its static type, and the cast back to C relies on this tag matching.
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
    // Filled in only after every member was read; this is how the test above tells a finished
    // object from one in progress.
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

}  // namespace pw::nrbf
