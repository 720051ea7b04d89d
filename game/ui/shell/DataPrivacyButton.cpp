/*
 * A tap runs one request as a routine: lock the button, wait a frame, read the address, trace it,
 * open the page and unlock. The _fetching flag drops further calls until then.
 */
#include "game/ui/shell/DataPrivacyButton.h"

#include "engine/core/Trace.h"
#include "engine/nrbf/Utf8.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"

bool DataPrivacyButton::Interactable() const { return button && button->interactable(); }

void DataPrivacyButton::SetInteractable(bool on) {
  if (pw::ui::Button* b = button.Get()) b->SetInteractable(on);
}

void DataPrivacyButton::OpenDataPrivacyUrl() {
  if (_fetching) return;
  StartRoutine(FetchAndOpen());
}

pw::Routine DataPrivacyButton::FetchAndOpen() {
  _fetching = true;
  SetInteractable(false);
  // The service answers with the address a frame later, as a real request would.
  co_await pw::NextFrame();
  auto& services = pw::PlatformServices::Get();
  const std::string url = services.analytics().PrivacyUrl();
  // The trace gets a shortened address; the store service below gets the full one.
  pw::Trace::Write("privacy_page", {{"url", pw::CutUtf8(url, 200)}});
  services.store().OpenWebPage(url);
  SetInteractable(true);
  _fetching = false;
}
