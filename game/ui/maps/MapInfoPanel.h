#pragma once
// What the cup maps' level panels share: the play button's shimmer controller, the practice
// layout (picture, challenge line, three ranks) and the replay-by-video offer.
#include <memory>

class BaseChallengeDefinition;
class CareerModeInfoWindow;
namespace pw {
class AnimatorController;
}

namespace MapInfoPanel {
// The play button's controller: "Default" at rest, "Gradient" a light sweep; triggers
// "default" and "gradient". Its clips move the button's "Shine" child.
std::shared_ptr<const pw::AnimatorController> PlayButtonController();
// A practice level: its picture (kept when the level names no practice), the challenge kind
// line, and each rank's reward and threshold when the panel has as many rank rows as the level.
void FillPractice(CareerModeInfoWindow& panel, const BaseChallengeDefinition& level, int practiceId);
// The play button or, for a replay, the video button with its offer line (`adInfoKey`); the
// plain button takes `interactable`, the video one `adInteractable`.
void ShowPlayButtons(CareerModeInfoWindow& panel, bool replay, bool interactable, bool adInteractable, const char* adInfoKey);
}  // namespace MapInfoPanel
