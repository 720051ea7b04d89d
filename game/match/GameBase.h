#pragma once
// Base of the two game-scene controllers (the match and the practice level): pause by the time
// scale, the device back key, the stadium and crowd hooks, leaving the scene behind a loading
// animation, waiting for an ad, and freeing unused assets on a low-memory notice.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/LoadingAnimBase.h"
#include "game/services/AdWait.h"

class AudioManager;
class BaseCrowd;
class Stadium;

class GameBase : public pw::Component {
 public:
  // The longest wait for an ad to report closed or failed; past it the ad counts as failed to
  // open, so a provider that never answers cannot hold the scene for ever.
  static constexpr double AdWaitLimitSeconds = AdWait::LimitSeconds;

  pw::Ref<pw::GameObject> bgCanvas;  // shown while leaving, when a loading animation exists
  pw::Ref<pw::GameObject> bgEffect;  // tinted by the match controller

  virtual bool IsPaused() const { return _isPaused; }
  virtual void SetIsPaused(bool paused);
  virtual void SetupStadion(Stadium* /*stadium*/) {}
  virtual void AssignCrowd(BaseCrowd* /*crowd*/) {}
  virtual void SetupCrowd() {}
  virtual void ResumeClicked() { SetIsPaused(false); }
  virtual void PauseClicked() { SetIsPaused(!IsPaused()); }
  virtual void ShowPauseUi() {}
  virtual void PauseTimeUi() {}
  virtual void BgLoaded(LoadingAnimBase* anim);
  virtual void BeforeLoadingMenu(bool /*finished*/) {}
  virtual void AfterLoadingMenu(bool /*finished*/) {}
  virtual void QuitClicked(bool finished);
  virtual pw::Routine BeforeLoadScene(bool finished);
  virtual void StopSounds() {}
  virtual pw::Routine LoadScene(bool finished, int scene);
  void Awake() override;
  virtual void DeviceBackClicked();
  void OnEnable() override;
  void OnDisable() override;

  pw::Routine WaitForAd(bool rewarded);
  pw::Routine ClearAssets();
  void OnLowMemory();

  bool isLoading() const { return _isLoading; }
  bool adFinished() const { return _adFinished; }
  bool isClearing() const { return _isClearing; }
  LoadingAnimBase* loadingAnim() const { return _loadingAnim.Get(); }

 protected:
  bool _isPaused = false;
  pw::Ref<LoadingAnimBase> _loadingAnim;
  bool _waitingForAdFocus = false;
  bool _adFinished = true;
  bool _isLoading = false;
  pw::Ref<AudioManager> _audio;
  bool _isClearing = false;

 private:
  pw::Subscription _lowMemory;
};
