#pragma once
// Developer inspector of a controlled footballer's animation values. It starts on the first
// footballer the user controls and stays on it until Z (or UpdateController) moves it to the one
// controlled now; only second-generation controllers can be inspected.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/devtools/DebugAnimatorValue.h"

class AbstractController;

class DebugAnimator : public pw::Component {
 public:
  static constexpr const char* None = "None";
  // The inspector's lines: every value the controller reports.
  static std::vector<DebugAnimatorValue> DefaultValues();
  static const char* ParamName(DebugAnimatorParam p);

  std::vector<DebugAnimatorValue> values = DefaultValues();
  std::string header = None;
  float padding = 5.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw() const;

  // A switch of user control to the footballer with this controller.
  void ControlSwitched(AbstractController* c);
  void UpdateController();
  NewPlayerController* Current() const { return _currentC.Get(); }
  NewPlayerController* Inspected() const { return inspectedController.Get(); }

  pw::Ref<NewPlayerController> inspectedController;

 private:
  void SetInspected(NewPlayerController* c);
  pw::Ref<NewPlayerController> _currentC;
  pw::Subscription _switched;
};
