#pragma once
// The cross-promotion window: one of two pictures of another game of the same maker with its name
// and a line about it; only its button opens that game's store page, the close mark or a tap
// beside the window closes it.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "game/ui/base/PromptWindow.h"

namespace pw::ui {
class Text;
}

class CrossPromo : public PromptWindow {
 public:
  static constexpr const char* MarketLinkFormat = "market://details?id={0}";
  static constexpr const char* CounterKey = "crossPromoCounter";
  // The store id of the promoted game.
  static inline const std::string promotedAppId = "com.corvane.keeperduel";

  pw::Ref<pw::GameObject> firstPicture, secondPicture;
  pw::Ref<pw::ui::Text> line;
  // Raised when the window has hidden and may be released (the menu hub forgets it).
  pw::Event<> released;

  static CrossPromo* Instantiate();

  void Setup();
  void ButtonClicked();
  void Cancel();
  void HideFinished() override;
  int promoType() const { return _promoType; }

 private:
  pw::Routine ShowAtEndOfFrame();
  int _promoType = 1;
};
