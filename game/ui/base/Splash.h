#pragma once
// Controller of the splash scene (build index 0): puts the engine's globals into their known
// state, starts the ad provider, counts the start for the rating prompt, then waits for the
// first touch or key and loads the menu behind the loading animation.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/LoadingAnimBase.h"

class MediationAds;

class Splash : public pw::Component {
 public:
  pw::Ref<pw::GameObject> bgTr;             // the backdrop; scene content only
  pw::Ref<LoadingAnimBase> loadingAnim;     // may be missing
  pw::Ref<pw::GameObject> tapCanvas;        // may be missing

  void Awake() override;
  void Start() override;
  void Update() override;
  void LoadScene(int buildIndex);
  bool isLoading() const { return _isLoading; }

 private:
  pw::Routine StartRoutineBody();
  pw::Routine LoadRoutine(int buildIndex);
  bool _isLoading = false;
  pw::Ref<MediationAds> _ads;  // a single object that may go before the splash does
};
