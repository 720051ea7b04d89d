#pragma once
// The "Advertisement" card on screen while the ad stand-in shows an ad: a full-screen canvas
// above everything with the card, its countdown and the close button where AdMediation
// expects the tap.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {

class AdMediation;
namespace ui {
class Canvas;
class RectTransform;
class Text;
class Image;
}  // namespace ui

// The card's words; the game gives them in the player's language.
struct AdCardTexts {
  std::string title;         // "Advertisement"
  std::string rewarded;      // what a rewarded ad asks of the player
  std::string interstitial;  // that the game goes on after it
  std::string seconds = "s";  // unit after the countdown
};

class AdCardView : public Component {
 public:
  static constexpr int SortingOrder = 32000;
  // Makes the card's object (kept across scene loads) for the ad showing now.
  static AdCardView* Open(AdMediation& ads, const AdCardTexts& texts);
  void Update() override;

 private:
  AdMediation* ads_ = nullptr;
  Ref<ui::Canvas> canvas_;
  Ref<ui::RectTransform> close_;
  Ref<ui::Text> countdown_;
  Ref<ui::Image> bar_;
  std::string seconds_;
};

}  // namespace pw
