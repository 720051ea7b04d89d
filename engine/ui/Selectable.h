#pragma once
// Base of the controls: interactable flag (also gated by canvas groups), the normal /
// highlighted / pressed / disabled states, and their look by colour tint or animator trigger.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace pw::ui {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint, Animation };
  enum class State { Normal, Highlighted, Pressed, Disabled };
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };
  struct AnimationTriggers {
    std::string normal = "Normal", highlighted = "Highlighted", pressed = "Pressed", disabled = "Disabled";
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  AnimationTriggers animationTriggers;
  Ref<Graphic> targetGraphic;
  // Fired with the trigger name for the animation transition; the object's animator listens.
  Event<const std::string&> onAnimationTrigger;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool i);
  // Interactable here and allowed by every canvas group above.
  bool IsInteractable() const;
  State currentState() const { return state_; }
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  virtual void DoStateTransition(State s);
  void Refresh();

 private:
  bool interactable_ = true;
  bool inside_ = false;
  bool down_ = false;
  State state_ = State::Normal;
  bool applied_ = false;
};

}  // namespace pw::ui
