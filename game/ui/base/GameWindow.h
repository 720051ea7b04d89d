#pragma once
// A window made of canvases, shown and hidden by enabling and disabling them. Match and practice
// screens, overlays and popups derive from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// A child widget that the window enables and disables together with itself.
class GameWindowChild : public pw::Component {};
class GameWindowChildButton : public GameWindowChild {};

class GameWindow : public pw::Component {
 public:
  void Start() override;

  // Prepares the window once; its owner may call it before the window first runs.
  virtual void PreSetup();
  virtual void Show();
  // Takes effect at the next Show.
  virtual void SetBgImage(pw::ui::Image* i) { bgImage = i; }
  virtual void Hide();
  // True when the main canvas is missing or disabled.
  virtual bool IsHidden() const;
  bool PresetupDone() const { return _presetupDone; }

  // Scene settings.
  pw::Ref<pw::ui::Canvas> mainCanvas;
  std::vector<pw::Ref<pw::ui::Canvas>> subCanvases;
  std::vector<pw::Ref<GameWindowChild>> children;
  pw::Ref<pw::ui::Image> bgImage;
  pw::ui::SpritePtr bgSprite;
  bool bgSpriteIsTiled = false;

 private:
  bool _presetupDone = false;
};
