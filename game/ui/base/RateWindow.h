#pragma once
// The rating prompt: one to five stars; every rating opens the game's store page.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/base/PromptWindow.h"

namespace pw::ui {
class Image;
class Canvas;
}

class IRateWindowClient {
 public:
  virtual ~IRateWindowClient() = default;
  virtual void DialogRatePopupHideCallback() = 0;
};

class RateWindow : public PromptWindow {
 public:
  static constexpr pw::Color greyColor = pw::Color::FromBytes(50, 50, 50, 255);
  static constexpr const char* AndroidMarketLink = "market://details?id={0}";

  pw::Ref<pw::GameObject> rateWindow;
  pw::Ref<pw::GameObject> thanksWindow;
  std::vector<pw::Ref<pw::ui::Image>> stars;

  // Builds the prompt's widgets on a canvas of its own.
  static RateWindow* Instantiate();

  // The client is told when the prompt has gone, unless its lifetime object is destroyed first.
  void Setup(IRateWindowClient* client, pw::Object* lifetime);
  void RateStar(int rating);
  void Cancel();
  void HideFinished() override;
  void Start() override;

 private:
  pw::Routine Closing();
  pw::InterfaceRef<IRateWindowClient> _client;
};
