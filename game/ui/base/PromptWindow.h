#pragma once
// What the rating prompt and the cross-promotion window share: a window whose object is active
// only while shown, an input catcher enabled only while shown, "show"/"hide" played on the
// toolkit's window animator with the end of "hide" reported, and the up flag that gates their
// buttons.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"

namespace pw::ui {
class WindowAnimator;
}

class PromptWindow : public GameWindow {
 public:
  // How long the show and hide animations take.
  static constexpr float AnimationSeconds = 0.25f;

  pw::Ref<pw::Component> raycaster;

  void Awake() override;
  bool IsUp() const { return isUp; }
  void Show() override;
  void Hide() override;
  bool IsHidden() const override;
  const std::string& lastTrigger() const { return _lastTrigger; }
  pw::ui::WindowAnimator* windowAnimator() const { return _animator.Get(); }
  // The animated object under the canvas that holds the window's widgets.
  pw::GameObject* body() const { return _body.Get(); }
  // Called when the hide animation ends.
  virtual void HideFinished() = 0;

 protected:
  void SetTrigger(const std::string& trigger);
  bool isUp = false;

 private:
  void AnimationFinished(bool shown);
  pw::Ref<pw::GameObject> _body;
  pw::Ref<pw::ui::WindowAnimator> _animator;
  pw::Subscription _finished;
  bool _hiding = false;
  std::string _lastTrigger;
};

// The cross on a close button.
void CloseMark(pw::GameObject* button);

// Keeps a button's click subscription alive as long as the button's object.
class ButtonBinding : public pw::Component {
 public:
  explicit ButtonBinding(pw::Subscription s) : subscription(std::move(s)) {}
  pw::Subscription subscription;
};
