#pragma once
// The help section: how to play, the credits and the version.
#include "engine/core/Ref.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class RectTransform;
class Text;
}  // namespace pw::ui

class Help : public MenuWindow {
 public:
  void PreSetup() override;
  void PrivacyPolicyClicked() {}

  pw::Ref<pw::GameObject> logo;
  pw::Ref<pw::ui::Text> instructions;
  pw::Ref<pw::ui::RectTransform> creditsRect;
  pw::Ref<pw::ui::Text> versionText;
  pw::Ref<pw::ui::RectTransform> versionRect;
};
