#pragma once
// A start-up loader that keeps exactly one additive scene loaded and swaps it on request.
// No scene of the game carries it; a developer scene may.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

class Bootstrap : public pw::Component, public pw::SceneInstance<Bootstrap> {
 public:
  static Bootstrap* Instance() { return pw::SceneInstance<Bootstrap>::Instance(); }
  bool IsLoading() const { return _loading; }
  int currentSceneId() const { return _currentSceneId; }
  // Ignored while a load runs.
  void LoadScene(int buildIndex);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  pw::Routine LoadRoutine(int buildIndex);
  int _currentSceneId = -1;
  bool _loading = false;
  pw::Subscription _loaded, _unloaded;
};

// Fixes a window resolution and loads the splash scene by name.
class GameSetup : public pw::Component {
 public:
  void Start() override;
};
