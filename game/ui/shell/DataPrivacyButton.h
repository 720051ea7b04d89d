#pragma once
// The analytics service's privacy-policy button: fetches the service's data-privacy address and
// opens it in the browser, not interactable meanwhile. Only an https page is opened.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace pw::ui {
class Button;
}

class DataPrivacyButton : public pw::Component {
 public:
  void OpenDataPrivacyUrl();
  bool Fetching() const { return _fetching; }
  bool Interactable() const;
  void SetInteractable(bool on);

  pw::Ref<pw::ui::Button> button;

 private:
  pw::Routine FetchAndOpen();
  bool _fetching = false;
};
