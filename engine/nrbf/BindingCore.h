#pragma once
// The binding's declarations: the generic list, class descriptions and their bindings, type
// names. Part of the save binding: include engine/nrbf/Binding.h.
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

}  // namespace pw::nrbf
