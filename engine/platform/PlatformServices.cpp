/*
 * Builds the device services of the current Engine on the first Get() and drives them once a
 * frame. Get() loads the settings, logs their warnings and adds the object as an engine system;
 * the constructor hands each service its share of the settings. A clock passed to UseClock is kept
 * in the engine's state as well, so it takes effect whether it is set before or after the services
 * exist.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AdCardView.h"

namespace pw {

namespace {
struct ServicesClock {
  std::function<int64_t()> now;
};
}  // namespace

PlatformServices::PlatformServices(PlatformSettings settings) : settings_(std::move(settings)) {
  Engine& e = Engine::Current();
  // A generator of its own, so ad fill draws never shift the game's random sequence.
  uint64_t seed = e.config().seed ? *e.config().seed ^ 0x5eedad5ULL : e.random().Next();
  // With a configured seed the ad seed is derived from it and the engine's generator is left
  // untouched; without one, a single number is drawn from that generator.
  ads_ = std::make_unique<AdMediation>(settings_, seed);
  notifications_ = std::make_unique<LocalNotifications>(e.dataDir() / "notifications.json", settings_.notificationsAvailable);
  notifications_->SetLaunchNotificationId(settings_.launchNotificationId);
  analytics_ = std::make_unique<Analytics>(e.dataDir() / "analytics.jsonl");
  analytics_->SetPrivacyUrl(settings_.privacyUrl);
  store_ = std::make_unique<StoreLinks>(settings_.openUrls && !e.headless());
  connectivity_ = std::make_unique<Connectivity>(settings_.online);
  connectivity_->SetForceTimeout(settings_.connectivityTimeout);
  if (const auto* clock = e.FindState<ServicesClock>(); clock && clock->now) {
    notifications_->SetClock(clock->now);
    analytics_->SetClock(clock->now);
  }
  // While cardView_ still refers to a view, another event opens no second one. The lambda reads
  // members through this; cardOpened_ is declared last, so it is destroyed before ads_ and
  // cardView_.
  cardOpened_ = ads_->cardOpened.Subscribe([this] {
    if (!cardView_) cardView_ = Ref<AdCardView>(AdCardView::Open(*ads_, adCardTexts_ ? adCardTexts_() : AdCardTexts{}));
  });
}

PlatformServices& PlatformServices::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.GetSystem<PlatformServices>()) return *s;
  std::vector<std::string> warnings;
  PlatformSettings settings = PlatformSettings::Load(e.dataDir(), &warnings);
  for (auto& w : warnings) Log::Warn(w);
  return e.AddSystem<PlatformServices>(std::move(settings));
}

void PlatformServices::UseClock(Engine& engine, std::function<int64_t()> now) {
  engine.State<ServicesClock>().now = now;
  if (auto* s = engine.GetSystem<PlatformServices>()) {
    s->notifications_->SetClock(now);
    s->analytics_->SetClock(std::move(now));
  }
}

void PlatformServices::BeginFrame() {
  Engine& e = Engine::Current();
  ads_->HandleInput(e.input(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  ads_->Tick(e.time().unscaledTime);
  connectivity_->Tick(e.time().unscaledTime);
  app_.Tick();
  if (!e.headless()) app_.PollWindow();
}

}  // namespace pw
