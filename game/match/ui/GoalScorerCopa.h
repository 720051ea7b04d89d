#pragma once
// The goal banner: "<number>    <NAME>" of the scorer, a second line with his goals in the
// match, the assister or the own-goal note, and the team's badge, brought in by six stages on
// scaled time (it stands still while the game is paused): background, name and second-line
// strip, second line and logo frame, logo, glow in, glow out. About 1.78 s in all; then it
// stays until hidden. Names the user typed in the team editor are shown as plain text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace pw::ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class TeamPlayerDefinition;

class GoalScorerCopa : public pw::Component {
 public:
  static constexpr const char* ScorerNameFormat = "{0}    {1}";
  static constexpr const char* ScorerNameFormatOwn = "{0}    {1} ({2})";
  static constexpr const char* AssisterNameFormat = "{0}    {1}";
  static constexpr const char* Space = " ";
  // Names of this many characters or more (number and blanks included) use the small size.
  static constexpr int LongNameChars = 25;
  static constexpr int NameFontSize = 58;
  static constexpr int LongNameFontSize = 40;

  void Update() override;

  // The squad row's name and number, or the user's edit of them; the second line counts goals
  // ("challenge_result_goals") or says "own_goal". `logo` is the team's badge.
  void SetScorer(pw::ui::SpritePtr logo, const TeamPlayerDefinition& playerDef, int numOfGoals, bool ownGoal);
  // A scorer without a squad row (the match's placeholder): the name is upper-cased, the font
  // size stays, the second line is "own_goal" or empty.
  void SetScorer(pw::ui::SpritePtr logo, int jersey, const std::string& name, bool ownGoal);
  // Replaces the goal count with "game_goal_assister" and the assister's name; call after
  // SetScorer. `logo` is not used.
  void SetAssister(pw::ui::SpritePtr logo, const TeamPlayerDefinition& playerDef);

  void Show();
  // Both canvases on at once, no animation (the match resumes with the banner up).
  void ShowCanvas();
  void Hide();
  // True while the banner is still coming in.
  bool IsShowing() const { return showAnim; }

  // Scene references.
  pw::Ref<pw::ui::Canvas> mainCanvas, bgCanvas;
  pw::Ref<pw::ui::Text> scorerName;
  pw::Ref<pw::ui::RectTransform> logoTr;
  pw::Ref<pw::ui::Image> teamLogo;
  pw::Ref<pw::ui::RectTransform> flavourBg;
  pw::Ref<pw::ui::Text> flavourText;
  pw::Ref<pw::ui::Image> glowImg;
  bool test = false;  // plays once with what it holds on the next frame

  float Timer() const { return timer; }

 private:
  // "FIRST LAST" and the shirt number, the user's edit taking precedence.
  static void PlayerName(const TeamPlayerDefinition& def, int& number, std::string& name);
  void Step();

  float animSpeed = 3.0f;
  bool showAnim = false;
  float timer = 0.0f;
  float glowLimit = 0.0f;
  float tmp = 0.0f;
};
