#pragma once
// The device services of one run (ads, notifications, analytics, store links, connectivity,
// application notices),
// made on first use and torn down with the Engine. Callbacks are delivered at the start of a
// frame, on the main thread.
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdCardView.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/StoreLinks.h"

namespace pw {

class Engine;

class PlatformServices : public EngineSystem {
 public:
  explicit PlatformServices(PlatformSettings settings);
  // The current Engine's services; added to it on first use.
  static PlatformServices& Get();

  // Last: a system added during a frame must not shift the ones already running.
  int Priority() const override { return 100000; }
  void BeginFrame() override;

  const PlatformSettings& settings() const { return settings_; }
  AdMediation& ads() { return *ads_; }
  LocalNotifications& notifications() { return *notifications_; }
  Analytics& analytics() { return *analytics_; }
  StoreLinks& store() { return *store_; }
  Connectivity& connectivity() { return *connectivity_; }
  AppEvents& app() { return app_; }
  // The ad card's words in the current language, asked each time a card opens.
  void SetAdCardTexts(std::function<AdCardTexts()> texts) { adCardTexts_ = std::move(texts); }
  // The clock (seconds since 1970 UTC) the notification and analytics stand-ins of this engine
  // schedule and stamp by, whether their services are made yet or not; the system clock unless set.
  static void UseClock(Engine& engine, std::function<int64_t()> now);

 private:
  PlatformSettings settings_;
  std::unique_ptr<AdMediation> ads_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<StoreLinks> store_;
  std::unique_ptr<Connectivity> connectivity_;
  AppEvents app_;
  Ref<AdCardView> cardView_;
  std::function<AdCardTexts()> adCardTexts_;
  Subscription cardOpened_;
};

}  // namespace pw
