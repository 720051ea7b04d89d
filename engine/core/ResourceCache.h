#pragma once
// The run's made and loaded resources by kind and name: sprites, the default font and the UI
// atlas, shared materials and meshes, sound clips, animation assets, the state-behaviour
// factories. One store kept by the running Engine, so the textures, meshes and clips of a run
// go with it and the next run (or test) makes its own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"

namespace pw {

class ResourceCache {
 public:
  // The running Engine's store.
  static ResourceCache& Current() { return Engine::Current().State<ResourceCache>(); }
  // The run's table of kind T (a cache's own map), made on first use; null with no running
  // Engine (a tool or a plain unit test), whose loads are then not kept.
  template <class T>
  static T* Table() {
    return Engine::HasCurrent() ? &Current().One<T>([] { return new T(); }) : nullptr;
  }

  // The run's shared T named `name`, made by `make(name)` on first use; with no running Engine
  // a new one each call.
  template <class T, class F>
  static std::shared_ptr<T> Shared(std::string_view name, F&& make) {
    if (!Engine::HasCurrent()) return make(std::string(name));
    return Current().GetOrMake<T>(name, make);
  }

  // The entry of kind T named `name`, else null.
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const {
    const Entries* e = KindOf<T>();
    if (!e) return nullptr;
    auto it = e->strong.find(name);
    return it != e->strong.end() ? std::static_pointer_cast<T>(it->second) : nullptr;
  }
  template <class T>
  void Put(std::string_view name, std::shared_ptr<T> value) {
    Kind<T>().strong[std::string(name)] = std::move(value);
  }
  // The entry, made by `make(name)` on first use; a null result is not kept (asked again later).
  template <class T, class F>
  std::shared_ptr<T> GetOrMake(std::string_view name, F&& make) {
    if (auto found = Find<T>(name)) return found;
    std::shared_ptr<T> made = make(std::string(name));
    if (made) Put<T>(name, made);
    return made;
  }
  // Held only while something else holds it (sound clips): a clip no source plays is freed.
  template <class T, class F>
  std::shared_ptr<T> GetOrMakeWeak(std::string_view name, F&& make) {
    Entries& e = Kind<T>();
    if (auto it = e.weak.find(name); it != e.weak.end())
      if (auto live = it->second.lock()) return std::static_pointer_cast<T>(live);
    std::shared_ptr<T> made = make(std::string(name));
    if (made) e.weak[std::string(name)] = made;
    return made;
  }
  // The one object of kind T in this run (the default font, the UI atlas), made on first use.
  template <class T, class F>
  T& One(F&& make) {
    auto& slot = Kind<T>().one;
    if (!slot) slot = std::shared_ptr<T>(make());
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  T* FindOne() const {
    const Entries* e = KindOf<T>();
    return e && e->one ? static_cast<T*>(e->one.get()) : nullptr;
  }
  // Drops every entry of kind T.
  template <class T>
  void Clear() {
    kinds_.erase(typeid(T));
  }

 private:
  struct Entries {
    std::map<std::string, std::shared_ptr<void>, std::less<>> strong;
    std::map<std::string, std::weak_ptr<void>, std::less<>> weak;
    std::shared_ptr<void> one;
  };
  template <class T>
  Entries& Kind() {
    return kinds_[typeid(T)];
  }
  template <class T>
  const Entries* KindOf() const {
    auto it = kinds_.find(typeid(T));
    return it != kinds_.end() ? &it->second : nullptr;
  }
  std::unordered_map<std::type_index, Entries> kinds_;
};

}  // namespace pw
