#pragma once
// Base of every engine object that can be destroyed and weakly referenced.
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace pw {

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) { life_->target = this; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->target = nullptr; }

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  // True from the Destroy call until the object is gone at the end of the frame.
  bool IsDestroying() const { return destroying_; }

 protected:
  std::string name_;
  bool destroying_ = false;
  friend class Engine;
  friend class GameObject;

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
void Ref<T>::Reset(T* obj) {
  if (!obj) {
    token_.reset();
    ptr_ = nullptr;
    return;
  }
  token_ = static_cast<const Object*>(obj)->Life();
  ptr_ = obj;
}

}  // namespace pw
