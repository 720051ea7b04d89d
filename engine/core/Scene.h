#pragma once
#include <string>
#include <vector>

namespace pw {

class GameObject;

// A loaded (or once-loaded) scene. Scene records are kept for the engine's life so that
// pointers to them stay valid; an unloaded scene reads isLoaded false.
class Scene {
 public:
  int handle() const { return handle_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

 private:
  friend class SceneSystem;
  friend class Engine;
  int handle_ = 0;
  int buildIndex_ = -1;
  std::string name_;
  bool loaded_ = false;
};

}  // namespace pw
