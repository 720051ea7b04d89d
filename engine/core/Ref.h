#pragma once
// Weak handles: a Ref reads as null once its target has been destroyed.
#include <memory>
#include <type_traits>

namespace pw {

class Object;

// Shared by an object and every handle to it; cleared when the object dies.
struct LifeToken {
  Object* target = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) { Reset(obj); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.Token()), ptr_(other.Raw()) {}

  void Reset(T* obj);
  T* Get() const { return (token_ && token_->target) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  const std::shared_ptr<LifeToken>& Token() const { return token_; }
  T* Raw() const { return ptr_; }

 private:
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

// A handle to an interface whose implementation lives exactly as long as some object (often the
// implementing component itself): reads as null once that object is destroyed.
template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  InterfaceRef(I* impl, Object* lifetime) : impl_(lifetime ? impl : nullptr), life_(impl ? lifetime : nullptr) {}

  I* Get() const { return life_.Get() ? impl_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  I* impl_ = nullptr;
  Ref<Object> life_;
};

}  // namespace pw
