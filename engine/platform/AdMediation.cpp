/*
 * Simulates an ad service on a clock that Tick feeds. Loads and most callbacks wait in pending_
 * with a due time and fire from Tick, not inside the call that caused them. A finished load sets a
 * ready or available flag, a show call uses it up and opens the single card_, and FinishCard ends
 * that card whether the countdown, the close button or the back key asked for it. A rewarded video
 * is requested by the first Init and after each rewarded close, while an interstitial needs its
 * own LoadInterstitial.
 */
#include "engine/platform/AdMediation.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"

namespace pw {

AdMediation::AdMediation(const PlatformSettings& settings, uint64_t seed) : settings_(settings), rng_(seed) {}

// Without a key nothing fills, whatever the fill setting says. Random compares a draw between 0
// and 1 with the chance, so 0.25 fills about one request in four; the constructor's seed makes the
// sequence repeatable.
bool AdMediation::DrawFill() {
  if (settings_.adAppKey.empty()) return false;
  switch (settings_.adFill) {
    case AdFill::Always: return true;
    case AdFill::Never: return false;
    case AdFill::Random: return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < settings_.adFillChance;
  }
  return false;
}

// The due time counts from the last Tick. Even a delay of 0 waits for Tick, so callers get their
// callback after the call has returned.
void AdMediation::Later(double delay, std::function<void()> fire) {
  pending_.push_back({now_ + delay, std::move(fire)});
}

void AdMediation::Init(const std::string& appKey) {
  settings_.adAppKey = appKey;
  // A later Init replaces the key but starts no further availability request.
  bool first = !initialized_;
  initialized_ = true;
  // The key itself is never written anywhere. A desktop build without a key is the normal case,
  // so it is noted once in the trace, not on stderr.
  Trace::Write("ad_init", {{"hasKey", !appKey.empty()}, {"fill", AdFillName(settings_.adFill)}});
  if (first && appKey.empty())
    Trace::Write("ad_note", {{"note", "no application key set (PW_AD_APP_KEY or adAppKey); no ad will fill"}});
  if (first) ScheduleRewardedAvailability();
}

void AdMediation::ScheduleRewardedAvailability() {
  if (rewardedRequesting_) return;
  rewardedRequesting_ = true;
  Later(settings_.adLoadSeconds, [this] {
    rewardedRequesting_ = false;
    // Drawn when the load ends, so a key or fill setting changed during the wait still counts.
    bool fill = DrawFill();
    rewardedAvailable_ = fill;
    Trace::Write("ad_rewarded_availability", {{"available", fill}});
    rewardedAvailabilityChanged.Invoke(fill);
  });
}

void AdMediation::LoadInterstitial(const std::string& placement) {
  // A call before Init or during a running load is dropped without a callback.
  if (!initialized_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  Trace::Write("ad_load", {{"kind", "interstitial"}, {"placement", placement}});
  Later(settings_.adLoadSeconds, [this, placement] {
    interstitialLoading_ = false;
    if (DrawFill()) {
      interstitialReady_ = true;
      Trace::Write("ad_ready", {{"kind", "interstitial"}, {"placement", placement}});
      interstitialReady.Invoke();
    } else {
      // A failed reload also discards an interstitial still ready from an earlier load.
      interstitialReady_ = false;
      std::string reason = settings_.adAppKey.empty() ? "no application key" : "no fill";
      Trace::Write("ad_load_failed", {{"kind", "interstitial"}, {"placement", placement}, {"reason", reason}});
      interstitialLoadFailed.Invoke(reason);
    }
  });
}

bool AdMediation::IsInterstitialReady(const std::string&) const { return initialized_ && interstitialReady_; }

bool AdMediation::IsRewardedVideoAvailable(const std::string&) const { return initialized_ && rewardedAvailable_; }

void AdMediation::Open(bool rewardedVideo, const std::string& placement) {
  card_ = Card{};
  card_.showing = true;
  card_.rewarded = rewardedVideo;
  card_.placement = placement;
  card_.shownAt = now_;
  card_.duration = settings_.adCardSeconds;
  card_.secondsLeft = settings_.adCardSeconds;
  Trace::Write("ad_shown", {{"kind", rewardedVideo ? "rewarded" : "interstitial"}, {"placement", placement}});
  // Raised at once, before the opened callbacks, which wait for a Tick.
  cardOpened.Invoke();
}

void AdMediation::ShowInterstitial(const std::string& placement) {
  if (card_.showing || !IsInterstitialReady(placement)) {
    std::string reason = card_.showing ? "an ad is already showing" : "no interstitial loaded";
    Trace::Write("ad_show_failed", {{"kind", "interstitial"}, {"placement", placement}, {"reason", reason}});
    Later(0.0, [this, reason] { interstitialShowFailed.Invoke(reason); });
    return;
  }
  interstitialReady_ = false;  // one load serves one show
  Open(false, placement);
  Later(0.0, [this] {
    interstitialOpened.Invoke();
    interstitialShowSucceeded.Invoke();
  });
}

void AdMediation::ShowRewardedVideo(const std::string& placement) {
  if (card_.showing || !IsRewardedVideoAvailable(placement)) {
    std::string reason = card_.showing ? "an ad is already showing" : "no rewarded video available";
    Trace::Write("ad_show_failed", {{"kind", "rewarded"}, {"placement", placement}, {"reason", reason}});
    Later(0.0, [this, reason] { rewardedShowFailed.Invoke(reason); });
    return;
  }
  rewardedAvailable_ = false;
  Open(true, placement);
  Later(0.0, [this] {
    // Listeners hear that the video is used up before they hear that it opened.
    rewardedAvailabilityChanged.Invoke(false);
    rewardedOpened.Invoke();
  });
}

void AdMediation::SetPaused(bool paused) { paused_ = paused; }

AdMediation::Rect AdMediation::CloseButtonRect(float screenW, float screenH) {
  // A tenth of the screen height but at least 32 pixels, with a gap of half its size to the top
  // and right edges: 1920x1080 gives size 108 at (1758, 918).
  float size = std::max(32.0f, screenH * 0.1f);
  return Rect{screenW - size * 1.5f, screenH - size * 1.5f, size, size};
}

void AdMediation::FinishCard(bool earned) {
  // Makes a second close of the same card do nothing.
  if (!card_.showing) return;
  // Copied, and showing cleared, before any event is raised: a listener may show the next ad,
  // which overwrites card_.
  bool rewardedVideo = card_.rewarded;
  std::string placement = card_.placement;
  card_.showing = false;
  card_.secondsLeft = 0.0f;
  Trace::Write("ad_closed", {{"kind", rewardedVideo ? "rewarded" : "interstitial"}, {"placement", placement},
                             {"rewarded", rewardedVideo && earned}});
  if (rewardedVideo) {
    // The reward comes before the closed event, so a closed listener already knows the result.
    if (earned) rewarded.Invoke(placement);
    rewardedClosed.Invoke();
    ScheduleRewardedAvailability();  // the service fetches the next video by itself
  } else {
    interstitialClosed.Invoke();
  }
}

// The flag matters only for rewarded videos; secondsLeft is the value from the last Tick.
void AdMediation::CloseCard() { FinishCard(card_.rewarded ? card_.secondsLeft <= 0.0f : true); }

void AdMediation::ClickCard() {
  if (!card_.showing) return;
  Trace::Write("ad_clicked", {{"placement", card_.placement}});
  if (card_.rewarded) rewardedClicked.Invoke();
  else interstitialClicked.Invoke();
}

void AdMediation::Tick(double now) {
  now_ = now;
  if (card_.showing) {
    // Subtracting in double before the cast keeps the precision when now is large. Shown at 100
    // for 5 seconds, the card has 1.5 left at 103.5.
    card_.secondsLeft = std::max(0.0f, card_.duration - static_cast<float>(now - card_.shownAt));
    if (card_.secondsLeft <= 0.0f) FinishCard(true);
  }
  // Callbacks may queue more; those wait for their own due time.
  for (int round = 0; round < 8; ++round) {
    std::vector<Pending> due;
    // Moves due entries out before firing, since a callback may push to pending_ and invalidate
    // iterators into it. The stable split fires them in the order they were queued, not by due
    // time, and the small tolerance absorbs rounding.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now_ + 1e-9; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    // A zero-delay callback queued while firing runs in the next round of this Tick. The limit of
    // eight rounds stops callbacks that keep requeueing themselves; the rest wait for the next
    // Tick.
    if (due.empty()) break;
    for (auto& p : due) p.fire();
  }
}

void AdMediation::HandleInput(const InputState& input, float screenW, float screenH) {
  if (!card_.showing) return;
  if (input.backPressed()) {
    CloseCard();
    return;
  }
  Rect close = CloseButtonRect(screenW, screenH);
  for (const Touch& t : input.touches()) {
    // Only the start of a touch counts, so a held finger does not click again every frame.
    if (t.phase != TouchPhase::Began) continue;
    if (close.Contains(t.position.x, t.position.y)) {
      CloseCard();
      // The card is gone, so further touches of this frame must not count as clicks on it.
      return;
    }
    ClickCard();
  }
}

}  // namespace pw
