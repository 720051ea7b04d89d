#pragma once
// A footballer's brain as the footballer sees it: bound to him when he joins his team. The
// region-grid brain derives from it and hands him one chosen cell per turn (GiveNextRegion).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoccerPlayer;

class AIController : public pw::Component {
 public:
  virtual void Setup(SoccerPlayer* p) { parentPlayer = p; }
  SoccerPlayer* ParentPlayer() const { return parentPlayer.Get(); }

 protected:
  pw::Ref<SoccerPlayer> parentPlayer;
};
