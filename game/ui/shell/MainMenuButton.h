#pragma once
// A home tile: opens its section, tints the menu's background flash while pressed, shows its
// lock state, plays its unlock clip once ("unlock": lock sprite, particles, open) and shakes
// when a locked tile is tapped ("locked").
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"
#include "game/ui/shell/MenuContext.h"

namespace pw {
class Animator;
class ParticleSystem;
}  // namespace pw
namespace pw::ui {
class Button;
class Image;
class Text;
}  // namespace pw::ui
class MainMenu;
class MenuWindow;

class MainMenuButton : public pw::Component, public pw::ui::IPointerDownHandler, public pw::ui::IPointerUpHandler {
 public:
  static constexpr const char* UnlockColorFormat = "<color=white>{0}</color>";
  static constexpr pw::Color LockedColor = pw::Color::FromBytes(0, 0, 28, 180);
  static constexpr pw::Color OpenColor = pw::Color::FromBytes(0, 0, 28, 255);
  // The tile's animator: "unlock" (with its three events) and "locked" (a shake).
  static nlohmann::json ControllerJson();

  MenuContext Context() const { return context; }
  pw::Color BaseColor() const { return baseColor; }
  pw::ParticleSystem* Particles() const { return particles.Get(); }
  bool Locked() const { return _locked; }

  void SetState(bool locked);
  void UnlockAnimation();
  void EventLockSprite();
  void EventParticles();
  void EventStateUnlocked();

  void OnPointerDown(pw::ui::PointerEventData& e) override;
  void OnPointerUp(pw::ui::PointerEventData& e) override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  MenuContext context = MenuContext::None;
  pw::Color baseColor = pw::Color::White();
  pw::Ref<MainMenu> mainMenu;
  pw::Ref<MenuWindow> parent;
  pw::Ref<pw::ui::Image> bg;
  pw::Ref<pw::ui::Text> title;
  pw::Ref<pw::ui::Image> lockedImg;
  pw::Ref<pw::ui::Text> lockedText;
  pw::ui::SpritePtr bgSprite;
  pw::ui::SpritePtr unlockSprite;
  pw::Ref<pw::ParticleSystem> particles;
  pw::Ref<pw::ui::Image> odlesk;
  pw::Ref<pw::ui::Button> button;
  pw::Ref<pw::Animator> animator;
  bool trophyRoom = false;

 private:
  MainMenu* Hub() const;
  bool _locked = false;
};

// Hands a tile's press and release to the hub's flash (the scene's press and release bindings).
class MainMenuButtonPress : public pw::Component, public pw::ui::IPointerDownHandler, public pw::ui::IPointerUpHandler {
 public:
  void OnPointerDown(pw::ui::PointerEventData& e) override;
  void OnPointerUp(pw::ui::PointerEventData& e) override;
  pw::Ref<MainMenuButton> tile;
};
