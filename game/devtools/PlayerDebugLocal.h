#pragma once
// Developer label over one footballer (a child of its object): its state's name, with a marker
// coloured by its side once it starts playing. Drawn in screen space, so it always faces the camera.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SoccerPlayer;

class PlayerDebugLocal : public pw::Component {
 public:
  static const char* StateName(int state);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw() const;

  std::string label;
  pw::Color marker{1.0f, 1.0f, 1.0f, 0.0f};  // none until the footballer starts playing

 private:
  void OnStateChanged();
  void OnStartedPlaying();
  pw::Ref<SoccerPlayer> _parentPlayer;
  pw::Subscription _changed, _started;
};
