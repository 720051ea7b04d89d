#pragma once
// What the menu's celebration overlays share: a shown flag that makes Show and Hide idempotent,
// their clips on an animator of their own (OverlayClips), the hub and the sound player taken when
// first active, and the "menu_overlay" trace of each step.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/services/SoundType.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class Animator;
class ParticleSystem;
}  // namespace pw
class AudioManager;
class MainMenu;

class OverlayWindow : public GameWindow {
 public:
  explicit OverlayWindow(std::string overlayName) : _overlayName(std::move(overlayName)) {}
  void Awake() override;
  bool IsShown() const { return _isShown; }
  const std::string& LastTrigger() const { return _lastTrigger; }
  pw::Animator* animator() const { return _animator.Get(); }
  void Trace(const char* state, nlohmann::json fields = nlohmann::json::object()) const;

 protected:
  // When first active: the hub and the sound player.
  void TakeServices();
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);
  void Click() const;
  void Sound(SoundType type) const;

  pw::Ref<MainMenu> _mainMenu;
  pw::Ref<AudioManager> _audio;
  pw::Ref<pw::Animator> _animator;
  bool _isShown = false;

 private:
  std::string _overlayName, _lastTrigger;
};

// The level-up and division-up overlays: a badge that turns from the old into the new one as
// the show clip calls EventArrowSound, EventParticles and EventSpriteSwap.
class BadgeSwapOverlay : public OverlayWindow {
 public:
  using OverlayWindow::OverlayWindow;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;
  void EventParticles();
  void EventArrowSound();
  void EventSpriteSwap();
  virtual void HideEventOut() = 0;
  pw::ui::SpritePtr OldSprite() const { return oldSprite; }
  pw::ui::SpritePtr NewSprite() const { return newSprite; }

  pw::Ref<pw::ParticleSystem> particle;

 protected:
  // The badge image the clip swaps.
  virtual pw::ui::Image* Badge() const = 0;
  pw::ui::SpritePtr oldSprite, newSprite;
};
