#pragma once
// The full-screen wipe that hides the re-arrangements of the pitch (restarts, goals, shoot-out
// kicks). Its animator ("Animations/TransitionScreen", about 0.8 s of scaled time) calls
// OnTransitionPeak when the band covers the screen; its state's OnClipExit hook reports the end
// when the animator leaves the wipe. Both go to the registered match controller
// (TransitionPeaked, TransitionEnded); in a scene without one the wipe only animates.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
}
namespace pw::ui {
class Canvas;
}
class IMatchController;

class TransitionScreen : public pw::Component {
 public:
  // Seconds from Play to the peak and to the end, as the clip is authored.
  static constexpr float PeakTime = 0.4f;
  static constexpr float Length = 0.8f;

  void Awake() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  void Play();
  bool IsAnimating() const { return _isAnimating; }
  void OnTransitionPeak();
  void OnTransitionEnded();

 private:
  pw::Ref<pw::Animator> _a;
  pw::Ref<pw::ui::Canvas> _c;
  IMatchController* _g = nullptr;  // looked up at Play, used only within the wipe
  bool _isAnimating = false;
  int _playHash = 0;
};
