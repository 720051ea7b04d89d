#pragma once
// What the cup maps' level panels (the Zeri map's CopaInfo, the VuD map's VuDInfo) share: the
// four layouts (a practice with its picture, challenge line and ranks; the team pick with the
// chosen team's flag; a match with both flags; the trophy to claim), each layout's title and
// play button text, and the play button, plain or, for a replay, after a rewarded video. The
// play button shimmers now and then through its animator ("default", "gradient").
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/ui/modes/CareerModeInfoWindow.h"

namespace pw {
class Animator;
}
class BaseChallengeDefinition;
class TeamDefinition;

class CupInfoPanel : public CareerModeInfoWindow {
 public:
  static constexpr int PlayFontSize = 60, TeamPickFontSize = 44;

  void Update() override;

  bool Replay() const { return playAdButtonObj && playAdButtonObj->activeSelf(); }
  bool Shimmering() const { return playButtonAnimation; }

  pw::Ref<pw::GameObject> normalModeCanvas, teamModeCanvas, matchModeCanvas, rewardModeCanvas;
  pw::Ref<pw::ui::Image> teamLogo, homeFlag, awayFlag;
  pw::Ref<pw::ui::Text> matchDesc;
  pw::ui::SpritePtr emptyTeamIcon;
  pw::Ref<pw::Animator> playButtonAnimator;
  float gradientTimer = 0.0f;
  bool playButtonAnimation = false;

 protected:
  // The play button's text at its plain size.
  void Begin();
  // One layout: its title and play button text.
  void ShowPractice(const std::string& title);
  void ShowTeamPick(const char* buttonKey, pw::ui::SpritePtr flag);
  void ShowMatch(const std::string& title);
  void ShowTrophy(const std::string& title);
  // The team of an id, none for 0 or an unknown one.
  static const TeamDefinition* TeamOf(int id);
  // A flag at `alpha`.
  static void Flag(pw::ui::Image* img, pw::ui::SpritePtr sprite, float alpha);
  // The end of every layout: the shimmer (none on the trophy), the plain or replay button, and
  // for a practice (`practice` set) its picture, challenge line and ranks.
  void Finish(bool shimmer, bool replay, bool interactable, bool adInteractable, const char* adInfoKey,
              const BaseChallengeDefinition* practice);

 private:
  void Layouts(bool normal, bool team, bool match, bool reward);
};
