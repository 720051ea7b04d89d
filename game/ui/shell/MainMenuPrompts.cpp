// The rating and cross-promotion pop-ups: loaded by address when due, shown once, released when
// they close.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/GameData.h"
#include "game/ui/base/CrossPromo.h"
#include "game/ui/base/RateWindow.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/PopupAddresses.h"

namespace {
// Both windows go through one shared loader: FetchPopupWindow waits, builds the component and
// hands it to a callback, which stores it in rateWindow or crossPromoWindow. The show routines
// read that member again after the wait, so when it is still empty nothing is shown. Clearing the
// member on close lets a later request load a fresh window.
int ReadHashed(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) ? v : 0;
}
constexpr const char* CrossPromoSessionsKey = "crossPromoSessions";
}  // namespace

pw::Routine MainMenu::FetchPopupWindow(bool held, std::string address, pw::Ref<LoadingAnimBase> anim,
                                       std::function<void(pw::Component*)> callback) {
  // A window that is already held is not built twice. The callback is skipped and the caller goes
  // on with the one it has.
  if (held || address.empty()) co_return;
  if (LoadingAnimBase* a = anim.Get()) {
    a->Show();
    a->UpdateRotation();
  }
  // Capturing by reference works because anim is a parameter and lives in the coroutine frame
  // across both waits.
  auto spin = [&anim] {
    if (LoadingAnimBase* a = anim.Get()) a->UpdateLoading(pw::Time::unscaledDeltaTime());
  };
  // Loading the window's asset, then instantiating it, each answer a frame later.
  spin();
  co_await pw::NextFrame();
  const bool found = PopupAddresses::Has(address);
  if (found) {
    spin();
    co_await pw::NextFrame();
    pw::Component* window = PopupAddresses::Build(address);
    if (window && callback) callback(window);
  } else {
    pw::Trace::Write("menu_popup_missing", {{"address", address}});
  }
  if (LoadingAnimBase* a = anim.Get()) a->Hide();
}

void MainMenu::RateWindowLoaded(pw::Component* w) {
  if (!w) return;
  rateWindow = pw::Ref<RateWindow>(dynamic_cast<RateWindow*>(w));
}

void MainMenu::CrossPromoLoaded(pw::Component* w) {
  if (!w) return;
  auto* promo = dynamic_cast<CrossPromo*>(w);
  crossPromoWindow = pw::Ref<pw::Component>(promo);
  if (promo) _crossPromoReleased = promo->released.Subscribe([this] { CloseCrossPromo(); });
}

CrossPromo* MainMenu::HeldCrossPromo() const { return dynamic_cast<CrossPromo*>(crossPromoWindow.Get()); }

pw::Routine MainMenu::RateDialogShow() {
  co_await FetchPopupWindow(static_cast<bool>(rateWindow), rateWindowAddress, loadingAnim,
                            [this](pw::Component* w) { RateWindowLoaded(w); });
  if (RateWindow* w = rateWindow.Get()) {
    _waitForRateDialog = true;
    w->Show();
    w->Setup(this, this);
  }
}

void MainMenu::DialogRatePopupHideCallback() {
  if (RateWindow* w = rateWindow.Get()) {
    w->Hide();
    pw::Destroy(w->gameObject());
    rateWindow = nullptr;
  }
  // Cleared even when no window is held, because StartMenu loops on this flag until it drops.
  _waitForRateDialog = false;
}

pw::Routine MainMenu::ShowCrossPromo(bool force) {
  const int counter = ReadHashed(CrossPromo::CounterKey);
  // Counts 0 and 1 pass and 2 stops here, so unforced calls stop once the window has been shown
  // twice.
  if (!force && counter > 1) co_return;
  const int sessions = ReadHashed(CrossPromoSessionsKey) + 1;
  GameData::SetInt(CrossPromoSessionsKey, sessions);
  // From zero, the first unforced call stores 1 and stops; the second stores 2, shows the window
  // and puts the count back to 0. If loading fails, the 2 stays and the next call tries again.
  if (!force && sessions < 2) co_return;
  co_await FetchPopupWindow(static_cast<bool>(crossPromoWindow), crossPromoAddress, gameModeLoadingAnim,
                            [this](pw::Component* w) { CrossPromoLoaded(w); });
  if (CrossPromo* promo = HeldCrossPromo()) {
    GameData::SetInt(CrossPromo::CounterKey, counter + 1);
    GameData::SetInt(CrossPromoSessionsKey, 0);
    promo->Setup();
    promo->Show();
  }
}

void MainMenu::CloseCrossPromo() {
  CrossPromo* promo = HeldCrossPromo();
  if (!promo) return;
  _crossPromoReleased.Reset();
  pw::Destroy(promo->gameObject());
  crossPromoWindow = nullptr;
}
