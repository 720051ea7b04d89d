#pragma once
// One card of the career strip: title, description, a state line at its bottom, a pulsing badge,
// an attention mark and a new-mode label; greyed and locked until its mode is unlocked. A tap opens
// the mode through the strip; a press shrinks it a little. Its clips ("shine", "unlock", "text")
// call UnlockEvent, UnlockEndEvent, BottomTextEvent and StopBlock.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/shell/GameModeType.h"

namespace pw {
class Animator;
}
namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class Effects;
class GameMode;
class MainMenu;
class ModesUI;

class CareerMode : public pw::Component,
                   public pw::ui::IPointerClickHandler,
                   public pw::ui::IPointerDownHandler,
                   public pw::ui::IPointerUpHandler {
 public:
  virtual int Id() const { return id; }
  virtual void Setup();
  virtual void SetState(bool active);
  virtual void SetInfo(bool /*active*/) {}
  void OnPointerClick(pw::ui::PointerEventData& eventData) override;
  void OnPointerDown(pw::ui::PointerEventData& eventData) override;
  void OnPointerUp(pw::ui::PointerEventData& eventData) override;
  void Update() override;
  virtual void UpdateHeaderHeight();
  virtual void UpdateNewLabel();
  virtual void Show();
  virtual void Hide();
  virtual void UnlockEvent() {}
  virtual void UnlockEndEvent() {}
  virtual void BottomTextEvent() {}
  virtual void StopBlock() { block = false; }
  virtual void OnLanguageChanged() {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  void ShineAnimation();
  void UnlockAnimation();
  void BottomTextAnimation();
  // The shake of a tapped locked card; its state line already says what unlocks it.
  void LockedAnimation();

  GameModeType Type() const { return type; }
  bool Block() const { return block; }
  void Block(bool b) { block = b; }
  float Grayscale() const { return grayscale; }
  float ScaleFactor() const { return tmp; }
  bool Locked() const;
  const std::string& LastTrigger() const { return _lastTrigger; }

  pw::Ref<MainMenu> mainMenu;
  pw::Ref<ModesUI> parent;
  int id = 0;
  GameModeType type = GameModeType::Unknown;
  pw::Ref<pw::ui::Text> title, desc, bottomText;
  pw::Ref<pw::ui::Image> bottomGradient, lockImg, art;
  pw::Ref<pw::GameObject> serpa;
  pw::Ref<Effects> serpaEffects, exclamationMark;
  pw::Ref<pw::ui::RectTransform> headerTr, newTr;
  bool isPlaceholder = false;
  pw::Ref<GameMode> modeWindow;

 protected:
  // The press feedback of every card.
  void PressFeedback();
  void ResetPress();
  // A badge's shine countdown on unscaled time; restarts in [lo, hi] s after each shine.
  void ShineCountdown(float& timer, bool shineEffect, float lo, float hi);
  void ShowNotify(bool on);
  void SetBadge(bool on, bool pingPong);
  bool ParentHidden() const;
  // "<unlock hint>" of the locked cards.
  static std::string UnlockHint();

  bool block = false;
  bool heldDown = false;
  float scaleProgress = 1.0f;
  float tmp = 1.0f;
  float grayscale = 0.0f;

 private:
  pw::Subscription _language;
  std::string _lastTrigger;
};
