#pragma once
// What the rating prompt and the cross-promotion window share: a canvas shown and hidden as a
// whole, an input catcher enabled only while shown, "show"/"hide" animation triggers and the
// end-of-hide callback, and the up flag that gates their buttons.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PromptWindow : public pw::Component {
 public:
  // How long the hide animation takes before HideFinished is called.
  static constexpr float HideSeconds = 0.25f;

  pw::Ref<pw::GameObject> mainCanvas;
  pw::Ref<pw::Component> raycaster;

  bool IsUp() const { return isUp; }
  virtual void Show();
  virtual void Hide();
  virtual bool IsHidden() const;
  const std::string& lastTrigger() const { return _lastTrigger; }
  // Called when the hide animation ends.
  virtual void HideFinished() = 0;

 protected:
  void SetTrigger(const std::string& trigger);
  bool isUp = false;

 private:
  pw::Routine HideAnimation();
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
