#pragma once
// Who the user controls on a practice pitch: hands control to a footballer of the user's side
// (markers, arrows, tackle rings, the controls' routing, the name label) and follows the ball's
// owner. The practice controller and the developer ball sandbox share it.
#include "engine/core/Ref.h"

namespace pw {
class GameObject;
class Transform;
}  // namespace pw
class BallOwner;
class PlayerNameDisplayDC;
class PlayerSelector;
class SoccerPlayer;

class PlayerHandOver {
 public:
  // Hands control of `o` to the user; a footballer of the other side only clears the user's marker.
  void Switch(SoccerPlayer* o, bool ignoreTimer, bool force);
  // The ball's new owner (null: loose). Returns the owner's object for the mini-game, null when
  // the ball went loose.
  pw::GameObject* OwnerChanged(BallOwner* owner);
  // Both selection markers shown or hidden (the camera's preset decides).
  void ShowMarkers(bool show);
  // Both markers lose their anchors.
  void ClearMarkers();

  SoccerPlayer* Controlled() const { return controlled.Get(); }
  static pw::Transform* SelectorOf(SoccerPlayer* p);

  pw::Ref<SoccerPlayer> controlled;
  pw::Ref<PlayerSelector> selector;
  pw::Ref<PlayerSelector> opponentSelector;
  pw::Ref<PlayerNameDisplayDC> label;
  bool showArrows = true;
};
