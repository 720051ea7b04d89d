#pragma once
// Desktop stand-in for an ad mediation service: interstitials and rewarded videos by placement,
// with the service's load, show and availability calls and its thirteen callbacks. Callbacks are
// delivered on the main thread at the start of a frame. A shown ad is a full-screen
// "Advertisement" card that stays up for a few seconds and has a close button; a rewarded video
// grants its reward when the countdown runs out (closing it early forfeits the reward).
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/PlatformSettings.h"

namespace pw {

class InputState;

class AdMediation {
 public:
  struct Card {
    bool showing = false;
    bool rewarded = false;
    std::string placement;
    double shownAt = 0.0;
    float duration = 0.0f;
    float secondsLeft = 0.0f;
  };
  // Close button of the card in screen pixels (origin bottom left).
  struct Rect {
    float x, y, w, h;
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
  };

  AdMediation(const PlatformSettings& settings, uint64_t seed);

  // Service calls.
  void Init(const std::string& appKey);
  bool initialized() const { return initialized_; }
  void LoadInterstitial(const std::string& placement);
  bool IsInterstitialReady(const std::string& placement) const;
  void ShowInterstitial(const std::string& placement);
  bool IsRewardedVideoAvailable(const std::string& placement) const;
  void ShowRewardedVideo(const std::string& placement);
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // Interstitial callbacks.
  Event<> interstitialReady;
  Event<std::string> interstitialLoadFailed;  // reason
  Event<> interstitialShowSucceeded;
  Event<std::string> interstitialShowFailed;
  Event<> interstitialClicked;
  Event<> interstitialOpened;
  Event<> interstitialClosed;
  // Rewarded callbacks.
  Event<bool> rewardedAvailabilityChanged;
  Event<> rewardedClicked;
  Event<> rewardedOpened;
  Event<> rewardedClosed;
  Event<std::string> rewarded;  // placement
  Event<std::string> rewardedShowFailed;
  // The card went up (raised inside the show call, so a view can be built in the caller's phase).
  Event<> cardOpened;

  // The card.
  const Card& card() const { return card_; }
  static Rect CloseButtonRect(float screenW, float screenH);
  // The close button (or the back key): closes the card; a rewarded video closed before its
  // countdown ends earns nothing.
  void CloseCard();
  // The card's body was tapped.
  void ClickCard();

  // Advances loads, the card's countdown and delivers due callbacks; once per frame.
  void Tick(double now);
  // Close button taps and the back key while the card is up.
  void HandleInput(const InputState& input, float screenW, float screenH);

  const PlatformSettings& settings() const { return settings_; }
  void SetFill(AdFill fill) { settings_.adFill = fill; }

 private:
  struct Pending {
    double due;
    std::function<void()> fire;
  };
  bool DrawFill();
  void Later(double delay, std::function<void()> fire);
  void ScheduleRewardedAvailability();
  void Open(bool rewardedVideo, const std::string& placement);
  void FinishCard(bool earned);

  PlatformSettings settings_;
  std::mt19937_64 rng_;
  bool initialized_ = false;
  bool paused_ = false;
  double now_ = 0.0;
  bool interstitialLoading_ = false;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  bool rewardedRequesting_ = false;
  Card card_;
  std::vector<Pending> pending_;
};

}  // namespace pw
